#pragma once

#include "parties/CompanyChooserMode.h"

#include <memory>

class qevClsCompany;

// A window that takes the company the company chooser hands back; the mode
// it opened the chooser in tells it which member receives the company.
class CompanyReceiver {
public:
    virtual ~CompanyReceiver() = default;
    virtual void receiveCompany(CompanyChooserMode::Mode mode,
                                std::shared_ptr<qevClsCompany> company) = 0;
};
