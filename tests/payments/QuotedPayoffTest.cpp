#include "SoldNoteFixture.h"
#include "common/fuvModMath.h"

using namespace Qt::Literals::StringLiterals;

// A payoff quoted by the payoff window and paid at the desk on the date it
// was quoted for closes the note: every case here once left it open.
class QuotedPayoffTest : public SoldNoteTest {
protected:
    struct Paid {
        QDate date;
        double amount;
    };

    // Sells the note, takes the payments and pays the quote on the date;
    // what keeps the note open afterwards (empty when it is closed).
    QStringList payQuote(const Terms& terms, const QList<Paid>& payments, const QDate& on,
                         double expectedQuote = 0)
    {
        const qint32 stock = sellNote(
            u"1FTFW1ET5DC%1"_s.arg(QString::number(++m_cars).rightJustified(6, u'0')), terms);
        qevClsErrorMsgs errors;
        for (const Paid& paid : payments)
            if (!payOn(stock, paid.date, paid.amount, errors))
                return {u"payment of %1 on %2 refused: "_s.arg(paid.amount)
                            .arg(paid.date.toString(Qt::ISODate)) +
                        errors.Display()};
        return payQuoteOf(stock, on, expectedQuote);
    }

    QStringList payQuoteOf(qint32 stock, const QDate& on, double expectedQuote = 0)
    {
        const double quoted = quote(stock, on);
        if (expectedQuote > 0) {
            EXPECT_NEAR(quoted, expectedQuote, 0.005);
        }
        qevClsErrorMsgs errors;
        if (!payOn(stock, on, fuvModMath::roundTo(quoted, 2), errors))
            return {u"the quote of %1 refused: "_s.arg(quoted, 0, 'f', 2) + errors.Display()};
        return openAfterPayoff(stock, on);
    }

    int m_cars = 0;
};

// Six payments, the last of them months before the payoff: the posting
// books a late fee of 190.94 on the installments gone by, which the quote
// must hold.
TEST_F(QuotedPayoffTest, ALateFeeBookedByThePayoffIsInItsQuote)
{
    Terms terms;
    terms.sold = QDate(2025, 8, 4);
    terms.price = 9093.09;
    terms.taxRate = 0.07;
    terms.financed = 8385.75;
    terms.count = 37;
    terms.payment = 237.93;
    terms.paymentPT = 254.59;
    terms.perYear = 24;
    terms.apr = 0.1501;
    terms.firstDue = QDate(2025, 8, 19);
    const QList<Paid> paid{{QDate(2025, 8, 25), 10.51},   {QDate(2025, 9, 10), 85.69},
                           {QDate(2025, 9, 21), 254.59},  {QDate(2025, 10, 1), 254.59},
                           {QDate(2025, 10, 30), 254.59}, {QDate(2025, 11, 17), 254.59}};
    const QStringList open = payQuote(terms, paid, QDate(2026, 6, 25));
    EXPECT_TRUE(open.isEmpty()) << open.join(u"; "_s).toStdString();
}

// A weekly note without tax paid three times on the day of its payoff.
TEST_F(QuotedPayoffTest, AWeeklyNotePaidOffOnTheDayOfTwoPaymentsCloses)
{
    Terms terms;
    terms.sold = QDate(2026, 9, 21);
    terms.price = 7777.25;
    terms.financed = 7277.25;
    terms.count = 27;
    terms.payment = 274.42;
    terms.paymentPT = 274.42;
    terms.perYear = 52;
    terms.apr = 0.067;
    terms.firstDue = QDate(2026, 9, 28);
    const QList<Paid> paid{{QDate(2026, 11, 4), 274.42},
                           {QDate(2026, 11, 5), 274.42},
                           {QDate(2026, 12, 17), 244.95},
                           {QDate(2026, 12, 17), 274.42}};
    const QStringList open = payQuote(terms, paid, QDate(2026, 12, 17));
    EXPECT_TRUE(open.isEmpty()) << open.join(u"; "_s).toStdString();
}

// The quote was a cent above what the installments left could take, and the
// desk refused it.
TEST_F(QuotedPayoffTest, AQuoteTheInstallmentsCannotTakeIsNeverGiven)
{
    Terms terms;
    terms.sold = QDate(2026, 5, 2);
    terms.price = 7000;
    terms.taxRate = 0.07;
    terms.financed = 6660.07;
    terms.count = 15;
    terms.payment = 430.74;
    terms.paymentPT = 460.89;
    terms.perYear = 24;
    terms.apr = 0.1128;
    terms.firstDue = QDate(2026, 5, 17);
    const QStringList open = payQuote(terms, {{QDate(2026, 5, 22), 460.89}}, QDate(2026, 12, 17));
    EXPECT_TRUE(open.isEmpty()) << open.join(u"; "_s).toStdString();
}

// A weekly note paid late, with a misc charge and a status change: the
// payoff's parts, each in cents, came to a cent more than the installments
// left could take, and the desk refused the quote.
TEST_F(QuotedPayoffTest, AQuoteAboveTheInstallmentsLeftByItsCentsIsNeverGiven)
{
    Terms terms;
    terms.sold = QDate(2025, 12, 23);
    terms.price = 2495.86;
    terms.taxRate = 0.07;
    terms.financed = 1946.28;
    terms.count = 38;
    terms.payment = 49.20;
    terms.paymentPT = 52.64;
    terms.perYear = 52;
    terms.apr = 0.0734;
    terms.firstDue = QDate(2026, 1, 4);
    const qint32 stock = sellNote(u"1FTFW1ET5DFD00002"_s, terms);
    qevClsErrorMsgs errors;
    const QList<Paid> paid{{QDate(2026, 1, 12), 52.64},
                           {QDate(2026, 2, 14), 96.84},
                           {QDate(2026, 2, 27), 52.64},
                           {QDate(2026, 4, 12), 52.64},
                           {QDate(2026, 4, 20), 105.28}};
    for (const Paid& p : paid)
        ASSERT_TRUE(payOn(stock, p.date, p.amount, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(chargeOn(stock, QDate(2026, 4, 11), 344.68, errors))
        << errors.Display().toStdString();
    ASSERT_TRUE(changeStatus(stock, 3, QDate(2026, 4, 23), errors))
        << errors.Display().toStdString();
    const QStringList open = payQuoteOf(stock, QDate(2026, 7, 13));
    EXPECT_TRUE(open.isEmpty()) << open.join(u"; "_s).toStdString();
}

// A note with a misc charge owed besides: its quote was refused without
// saying why.
TEST_F(QuotedPayoffTest, AQuoteWithAMiscChargeOwedIsTaken)
{
    Terms terms;
    terms.sold = QDate(2025, 12, 18);
    terms.price = 8000;
    terms.taxRate = 0.07;
    terms.financed = 7909.19;
    terms.count = 17;
    terms.payment = 474.59;
    terms.paymentPT = 507.81;
    terms.perYear = 24;
    terms.apr = 0.2377;
    terms.firstDue = QDate(2026, 1, 2);
    const qint32 stock = sellNote(u"1FTFW1ET5DFD00001"_s, terms);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(payOn(stock, QDate(2025, 12, 28), 12.55, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(payOn(stock, QDate(2026, 2, 6), 507.81, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(chargeOn(stock, QDate(2026, 3, 1), 117.51, errors))
        << errors.Display().toStdString();
    const QStringList open = payQuoteOf(stock, QDate(2026, 12, 8));
    EXPECT_TRUE(open.isEmpty()) << open.join(u"; "_s).toStdString();
}

// A weekly note paid off weeks after its last installment, with a misc
// charge and a status change: the desk refused the quote without naming
// what failed.
TEST_F(QuotedPayoffTest, AQuoteAfterTheLastInstallmentIsTaken)
{
    Terms terms;
    terms.sold = QDate(2025, 7, 1);
    terms.price = 5787.09;
    terms.taxRate = 0.07;
    terms.financed = 5722.50;
    terms.count = 12;
    terms.payment = 461.92;
    terms.paymentPT = 494.25;
    terms.perYear = 52;
    terms.apr = 0.2885;
    terms.firstDue = QDate(2025, 7, 12);
    const qint32 stock = sellNote(u"1FTFW1ET5DFD00003"_s, terms);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(payOn(stock, QDate(2025, 7, 18), 621.24, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(payOn(stock, QDate(2025, 7, 26), 297.30, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(chargeOn(stock, QDate(2025, 8, 1), 383.36, errors))
        << errors.Display().toStdString();
    ASSERT_TRUE(changeStatus(stock, 3, QDate(2025, 8, 10), errors))
        << errors.Display().toStdString();
    const QStringList open = payQuoteOf(stock, QDate(2025, 11, 7));
    EXPECT_TRUE(open.isEmpty()) << open.join(u"; "_s).toStdString();
}
