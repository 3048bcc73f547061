#pragma once

#include <QString>

// What the Payment Results frame shows for the account after a payment was
// posted or taken back: the next payment and the next payment amount, and
// whether the account is ahead (prepaid) or past due.
class PaymentResultFigures {
public:
    struct After {
        double contractPayment = 0; // S
        double nextPayment = 0;     // N
        double miscTotal = 0;       // M: misc charges due with the next payment
        double behindAhead = 0;     // A: ahead from 0 up
    };

    // After a posting.
    static PaymentResultFigures afterPayment(const After& after);
    // After the last payment was taken back.
    static PaymentResultFigures afterRemoval(const After& after);

    double nextPaymentShown() const { return m_next; }
    double nextPaymentAmount() const { return m_total; }
    bool prepaid() const { return m_prepaid; }
    // In the language of the switch at the time of asking.
    QString behindAheadCaption() const;
    double behindAheadShown() const { return m_behindAhead; }

private:
    double m_next = 0;
    double m_total = 0;
    bool m_prepaid = false;
    double m_behindAhead = 0;
};
