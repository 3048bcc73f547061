#pragma once

#include <memory>

class qevClsCompany;
class qevClsOtherName;
class qevClsPerson;

// The party last handed back to a window that has no member of its own for
// it (journal-entry lines, bank deposits). A reader puts new, empty records
// here before opening a chooser and reads them when the chooser has closed.
class SharedParties {
public:
    static SharedParties& program();

    SharedParties();
    // New, empty records (id -1) in all three places.
    void reset();

    std::shared_ptr<qevClsPerson> sharedPerson;
    std::shared_ptr<qevClsCompany> sharedCompany;
    std::shared_ptr<qevClsOtherName> sharedOtherName;
};
