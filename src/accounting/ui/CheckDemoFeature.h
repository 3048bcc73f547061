#pragma once

#include "app/ui/MainFormFeatures.h"

#include <memory>
#include <vector>

class qevClsTransaction;

// The main window's check-printing demo buttons of the debug mode: one
// sample check kept for the run, and two fresh sample checks at each press,
// each of 99 split lines, shown in the check preview.
class CheckDemoFeature {
public:
    static void addTo(MainFormFeatures& features);
    // A sample check paid to "<first> <last>", 99 lines of 341.73.
    static std::shared_ptr<qevClsTransaction> sample(const QString& first, const QString& last,
                                                     bool numberedAccounts);
};
