#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// What the Payment Due frame shows for a note account, worked out from what
// the facade says is owed: whether the account is behind or ahead, the note
// amount and date due, and the total due now.
class NoteDueFigures {
public:
    // What the facade answered for the account.
    struct Owed {
        double payoff = 0;
        double notePayment = 0;   // the contract payment
        double noteDueNow = 0;    // N: 0 when nothing is due now
        QDate futurePaymentDate;  // 1/1/1900 unless nothing is due now
        double futureNoteDue = 0; // F
        double behindAhead = 0;   // A: ahead from 0 up, behind below 0
        double miscTotal = 0;     // M: the misc charges due
        QDate firstMiscDueDate;   // 1/1/2075 without misc charges
    };

    NoteDueFigures(const Owed& owed, const QDate& today);

    // True when nothing is due now and the next payment is shown.
    bool nextPayment() const { return m_nextPayment; }
    bool behind() const { return m_owed.behindAhead < 0; }
    // In the language of the switch at the time of asking.
    QString behindAheadCaption() const;
    double amountBehindAhead() const;
    // The date shown as due; invalid when the frame keeps what it showed.
    QDate dateDue() const { return m_dateDue; }
    // The note amount due and the total due now.
    double noteAmountDue() const { return m_noteAmount; }
    double totalDue() const { return m_total; }
    // The note amount as the frame writes it: the next payment as plain
    // money, an amount due now with grouped thousands (0.50, 1,234.50).
    QString noteAmountText() const;

    // Money with two decimals and no grouping (1234.50).
    static QString plainMoney(double amount);
    // The schedule's name by payments per year, empty for another count.
    static QString scheduleName(int paymentsPerYear);
    // The warning shown when the two clocks differ by more than an hour;
    // empty when they do not.
    static QString clockWarning(const QDateTime& workstation, const QDateTime& server);

private:
    Owed m_owed;
    bool m_nextPayment = false;
    QDate m_dateDue;
    double m_noteAmount = 0;
    double m_total = 0;
};
