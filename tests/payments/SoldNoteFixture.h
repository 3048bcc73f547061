#pragma once

#include "PaymentFixture.h"

#include <QDate>
#include <QString>

// Note deals sold on the terms of a case, and the desk's work on them on
// dates of the case: quotes, payments, misc charges, status changes and
// taking the last payment back.
class SoldNoteTest : public PaymentTest {
protected:
    struct Terms {
        QDate sold;
        double price = 0;
        double taxRate = 0; // 0: the note carries no tax
        double financed = 0;
        int count = 0;
        double payment = 0;   // without tax
        double paymentPT = 0; // with tax
        int perYear = 12;
        double apr = 0; // a fraction
        QDate firstDue;
        // A car taken in trade on the sale (none at a credit of 0): its
        // credit lowers the taxed price, its payoff is financed.
        double tradeCredit = 0;
        double tradePayoff = 0;
    };

    void SetUp() override;
    // Sells the note (the down payment pays the sale down to what is
    // financed); its stock number.
    qint32 sellNote(const QString& vin, const Terms& terms);
    // The payoff the payoff window quotes for the date.
    double quote(qint32 stock, const QDate& date);
    // An account payment in cash posted at the desk on the date.
    bool payOn(qint32 stock, const QDate& date, double amount, qevClsErrorMsgs& errors);
    // An account payment by special credit (way paid 6) on the date.
    bool specialCreditOn(qint32 stock, const QDate& date, double amount,
                         qevClsErrorMsgs& errors);
    // The payoff the payoff window quotes for the date with its special-credit
    // box ticked.
    double quoteWithSpecialCredit(qint32 stock, const QDate& date);
    // A misc charge due on the date.
    bool chargeOn(qint32 stock, const QDate& due, double amount, qevClsErrorMsgs& errors);
    bool changeStatus(qint32 stock, qint32 status, const QDate& date, qevClsErrorMsgs& errors);
    // Takes the last payment group of the account back.
    bool removeLast(qint32 stock, qevClsErrorMsgs& errors);
    // What keeps the note from being closed at the date: empty when its
    // status is paid in full, nothing is owed and no row keeps a remainder.
    QStringList openAfterPayoff(qint32 stock, const QDate& date);
    // What the rows of a closed note still quote at the date.
    static double noteQuote(qint32 stock, const QDate& date);
    // Money owed on the misc ledger.
    double miscOwed(qint32 stock) const;
};
