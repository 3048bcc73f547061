#pragma once

#include <memory>

class qevClsOtherName;

// The program's other name beside the package's version of it.
class qevClsOtherNameCompare {
public:
    std::shared_ptr<qevClsOtherName> dbOther;
    std::shared_ptr<qevClsOtherName> qbOther;

    // Company, first and last name, address, phone and other phone, without
    // regard to case.
    bool equal() const;
};
