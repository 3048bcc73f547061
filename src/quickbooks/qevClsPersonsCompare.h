#pragma once

#include <memory>

class qevClsPerson;

// The program's customer beside the package's version of it.
class qevClsPersonsCompare {
public:
    std::shared_ptr<qevClsPerson> dbPerson;
    std::shared_ptr<qevClsPerson> qbPerson;

    // Names, work, other and home phone, address and company name, each
    // compared as text without regard to case.
    bool equal() const;
};
