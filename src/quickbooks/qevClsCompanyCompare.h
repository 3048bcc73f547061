#pragma once

#include <memory>

class qevClsCompany;

// The program's company beside the package's vendor.
class qevClsCompanyCompare {
public:
    std::shared_ptr<qevClsCompany> dbCompany;
    std::shared_ptr<qevClsCompany> qbCompany;

    // Name, address, phone and fax, without regard to case.
    bool equal() const;
};
