#pragma once

#include <QSharedPointer>
#include <QString>

class fuvClsPerson;

// Finds a stored customer by Social Security number for the buyers page. The
// contract wizard reads customers but never writes them: a found customer
// keeps its record id, QuickBooks id and edit sequence on the contract.
class fuvClsCustomerLookup {
public:
    enum class Outcome { Found, NotFound, Failed };

    struct Result {
        Outcome outcome = Outcome::NotFound;
        QSharedPointer<fuvClsPerson> person; // a new person unless found
        QString message;                     // why the look-up failed
    };

    // The number in its "###-##-####" form, bound as a value. A customer
    // table that cannot be read is a failure, never "new customer": taking
    // it as new would store the customer a second time.
    static Result lookupBySSN(const QString& ssn);
};
