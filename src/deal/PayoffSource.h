#pragma once

#include <QDate>
#include <QtGlobal>

class qevClsErrorMsgs;

// What the payoff window asks of the facade: the payoffs of a deal at a
// date (which takes the deal's buyer-row lock) and the lock's release.
class PayoffSource {
public:
    struct Owed {
        double payoff = 0;
        // The payoff made by special credit.
        double payoffWSC = 0;
        // The balance still scheduled, to which the payoff is compared.
        double intTaxCar = 0;
    };

    virtual ~PayoffSource() = default;
    virtual bool owed(qint32 stockNumber, const QDate& date, qint32 user, Owed& owed,
                      qevClsErrorMsgs& errmsgs) = 0;
    virtual bool unlock(qint32 stockNumber, qevClsErrorMsgs& errmsgs) = 0;
};
