#pragma once

#include <QStringList>

// The fourteen deferrable items as the lists of the wizard and of the
// contract settings show them, in the order of fuvClsDeferredDownpayment::Item.
class fuvClsDeferredItemNames {
public:
    static QStringList english();
    static QStringList spanish();
    // The Spanish names when the language switch is on, else the English ones.
    static QStringList shown();
};
