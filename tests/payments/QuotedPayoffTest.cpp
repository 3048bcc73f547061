#include "SoldNoteFixture.h"
#include "accounting/qevClsInvoice.h"
#include "common/fuvModMath.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscTable.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "reports/QXVclsAccountExplanation.h"
#include "reports/ReportCells.h"
#include "service/qevClsVoreClient.h"
#include "support/TestDatabase.h"

#include <cmath>
#include <iostream>
#include <random>

using namespace Qt::Literals::StringLiterals;

// A payoff quoted by the payoff window and paid at the desk on the date it
// was quoted for closes the note: every case here once left it open.
class QuotedPayoffTest : public SoldNoteTest {
protected:
    // Principal and tax together on the note's last paid row.
    double leftOnRows(qint32 stock) const
    {
        return value(u"SELECT Principal + \"total tax\" FROM tblcustaccts WHERE stocknum = ? "
                     u"AND \"actual pmt date\" IS NOT NULL ORDER BY Number DESC"_s,
                     {stock})
            .toDouble();
    }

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

// A note whose installments are all paid while a misc charge is left (booked
// as the posting books its own charges, which may fall due after the last
// installment): the quote is that charge, and paying it closes the note.
TEST_F(QuotedPayoffTest, ANoteOwingOnlyAChargeQuotesItAndPayingItClosesTheNote)
{
    Terms terms;
    terms.sold = QDate(2025, 3, 3);
    terms.price = 2400;
    terms.financed = 1800;
    terms.count = 3;
    terms.perYear = 12;
    terms.apr = 0.12;
    const double rate = terms.apr / terms.perYear;
    terms.paymentPT =
        fuvModMath::roundTo(terms.financed * rate / (1 - std::pow(1 + rate, -terms.count)), 2);
    terms.payment = terms.paymentPT;
    terms.firstDue = QDate(2025, 4, 2);
    const qint32 stock = sellNote(u"1FTFW1ET5DFD00004"_s, terms);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(payOn(stock, terms.firstDue, terms.paymentPT, errors))
        << errors.Display().toStdString();
    ASSERT_TRUE(payOn(stock, terms.firstDue.addMonths(1), terms.paymentPT, errors))
        << errors.Display().toStdString();
    const QDate lastDue = terms.firstDue.addMonths(2);
    qevClsInvoice fee;
    ASSERT_TRUE(fee.addMiscFee(85.40, u"Key copy"_s, errors)) << errors.Display().toStdString();
    fee.tDate = lastDue;
    fee.dueDate = lastDue.addDays(10);
    qevClsBuyer buyers;
    buyers.fromStock(stock);
    fee.cust()->setId(buyers.Buyer1().id());
    qevClsMiscTable ledger;
    ledger.setStocknum(stock);
    ASSERT_TRUE(ledger.postChargeToMisc(fee, errors)) << errors.Display().toStdString();
    // The last installment paid on its day takes what the note owes and
    // nothing of the charge, which falls due later.
    double noteOwed = 0;
    {
        qevClsDeal deal;
        deal.fromStock(stock, errors, true);
        QDate day = lastDue;
        noteOwed = fuvModMath::roundTo(deal.acctTable().calculatePayoff(day, false, false), 2);
    }
    ASSERT_TRUE(payOn(stock, lastDue, noteOwed, errors)) << errors.Display().toStdString();
    ASSERT_NE(statusOf(stock), 5);
    ASSERT_NEAR(miscOwed(stock), 85.40, 0.005);
    const QStringList open = payQuoteOf(stock, lastDue.addDays(12), 85.40);
    EXPECT_TRUE(open.isEmpty()) << open.join(u"; "_s).toStdString();
    EXPECT_EQ(bookProblems(), QStringList());
}

// Random notes, paid in part, late, several installments at once and early,
// with misc charges and a status change: the quote on a date is a payment
// the desk takes on that date, and it closes the note, but for the cent its
// split in the ratio of the tax rate may leave.
TEST_F(QuotedPayoffTest, EveryQuoteIsWhatClosesItsNote)
{
    // A few dozen cases on the server engine keep the run short there.
    const int cases = TestDatabase::engineUnderTest() == SqlEngine::Postgres ? 30 : 200;
    int centLeft = 0; // told, for a look at the split
    for (int c = 0; c < cases; ++c) {
        const quint32 seed = 47000 + quint32(c);
        std::mt19937 random(seed);
        const auto uniform = [&random](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        const auto between = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        Terms terms;
        terms.sold = QDate(2025, 1, 6).addDays(between(0, 600));
        terms.taxRate = between(0, 2) > 0 ? 0.07 : 0.0;
        terms.financed = fuvModMath::roundTo(uniform(1500, 9000), 2);
        terms.price =
            fuvModMath::roundTo(terms.financed / (1 + terms.taxRate) + uniform(0, 1500), 2);
        terms.count = between(6, 40);
        terms.perYear = QList<int>{12, 24, 26, 52}.at(between(0, 3));
        terms.apr = fuvModMath::roundTo(uniform(0.03, 0.29), 4);
        const double rate = terms.apr / terms.perYear;
        terms.paymentPT =
            fuvModMath::roundTo(terms.financed * rate / (1 - std::pow(1 + rate, -terms.count)), 2);
        terms.payment = terms.taxRate > 0
                            ? fuvModMath::roundTo(terms.paymentPT / (1 + terms.taxRate), 2)
                            : terms.paymentPT;
        terms.firstDue = terms.sold.addDays(terms.perYear == 12 ? 30 : between(7, 15));
        QString context = u"seed %1: note sold %2, price %3, financed %4, %5 x %6/%7 (%8 a year) "
                          u"at %9, tax %10, first due %11"_s.arg(seed)
                              .arg(terms.sold.toString(Qt::ISODate))
                              .arg(terms.price, 0, 'f', 2)
                              .arg(terms.financed, 0, 'f', 2)
                              .arg(terms.count)
                              .arg(terms.payment, 0, 'f', 2)
                              .arg(terms.paymentPT, 0, 'f', 2)
                              .arg(terms.perYear)
                              .arg(terms.apr)
                              .arg(terms.taxRate)
                              .arg(terms.firstDue.toString(Qt::ISODate));
        const qint32 stock =
            sellNote(u"1FTFW1ET5DF%1"_s.arg(QString::number(c).rightJustified(6, u'0')), terms);
        qevClsErrorMsgs errors;
        QDate date = terms.sold;
        const int payments = between(0, 6);
        for (int p = 0; p < payments; ++p) {
            date = date.addDays(between(0, 50));
            double amount = 0;
            switch (between(0, 3)) {
            case 0:
                amount = uniform(0.01, terms.paymentPT);
                break; // a part
            case 1:
                amount = terms.paymentPT;
                break;
            case 2:
                amount = terms.paymentPT * between(2, 3);
                break; // several
            default:
                amount = uniform(1, 2.5 * terms.paymentPT);
                break;
            }
            amount = fuvModMath::roundTo(amount, 2);
            if (amount >= quote(stock, date) - 1)
                continue;
            context += u"; paid %1 on %2"_s.arg(amount, 0, 'f', 2).arg(date.toString(Qt::ISODate));
            ASSERT_TRUE(payOn(stock, date, amount, errors))
                << context.toStdString() << ": " << errors.Display().toStdString();
        }
        if (between(0, 2) == 0) {
            const QDate due = date.addDays(between(-20, 20));
            const double amount = fuvModMath::roundTo(uniform(5, 400), 2);
            context +=
                u"; misc charge %1 due %2"_s.arg(amount, 0, 'f', 2).arg(due.toString(Qt::ISODate));
            // The desk refuses a charge due after the note's last installment.
            qevClsErrorMsgs refused;
            if (!chargeOn(stock, std::max(due, terms.sold), amount, refused))
                context += u" (refused)"_s;
        }
        if (between(0, 3) == 0) {
            date = date.addDays(between(0, 20));
            const qint32 status = between(3, 4);
            context += u"; status %1 on %2"_s.arg(status).arg(date.toString(Qt::ISODate));
            ASSERT_TRUE(changeStatus(stock, status, date, errors))
                << context.toStdString() << ": " << errors.Display().toStdString();
        }
        date = date.addDays(between(0, 120));
        const double quoted = fuvModMath::roundTo(quote(stock, date), 2);
        context +=
            u"; payoff on %1 quoted %2"_s.arg(date.toString(Qt::ISODate)).arg(quoted, 0, 'f', 2);
        ASSERT_TRUE(payOn(stock, date, quoted, errors))
            << context.toStdString() << ": " << errors.Display().toStdString();
        // The quote adds its parts each rounded to the cent, and the payment
        // splits car principal and tax in the ratio of the tax rate: where the
        // cents of the quote do not split in that ratio, the cent the split
        // cannot take stays on the account, and nothing more.
        const QStringList open = openAfterPayoff(stock, date);
        if (!open.isEmpty()) {
            ++centLeft;
            EXPECT_NEAR(noteQuote(stock, date), 0, 0.0101)
                << context.toStdString() << ": " << open.join(u"; "_s).toStdString();
            EXPECT_NEAR(leftOnRows(stock), 0, 0.0201)
                << context.toStdString() << ": " << open.join(u"; "_s).toStdString();
        }
    }
    if (centLeft > 0)
        std::cout << centLeft << " of " << cases << " quotes left a cent" << std::endl;
}

// A 24-month note, one installment paid, a special credit of 100.00, and
// then the quote paid at the desk: every view of the note paid off owes
// nothing. The receipt once printed the schedule still to come as its
// balance, an amount due and past due and a next due date, and the account
// summary kept the schedule's finance charge as its total balance and the
// next installment as due.
TEST_F(QuotedPayoffTest, EveryViewOfANotePaidOffAfterASpecialCreditOwesNothing)
{
    const QDate today = QDate::currentDate();
    Terms terms;
    terms.sold = today.addMonths(-2);
    terms.price = 6800;
    terms.taxRate = 0.07;
    terms.financed = 7000;
    terms.count = 24;
    terms.perYear = 12;
    terms.apr = 0.18;
    terms.paymentPT = 349.46;
    terms.payment = 326.60;
    terms.firstDue = terms.sold.addMonths(1);
    const qint32 stock = sellNote(u"1FTFW1ET5DFD00118"_s, terms);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(payOn(stock, terms.firstDue, terms.paymentPT, errors))
        << errors.Display().toStdString();
    ASSERT_TRUE(specialCreditOn(stock, today.addDays(-10), 100, errors))
        << errors.Display().toStdString();
    const double quoted = fuvModMath::roundTo(quote(stock, today), 2);

    qevClsVoreClient client;
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, quoted}});
    group->deal->setStocknum(stock);
    group->casher->setId(1);
    qevClsVoreClient::DeskPosition receipt;
    qevClsMiscRecords after;
    ASSERT_TRUE(client.makePayment(1, *group, receipt, after, qevClsMiscRecords(), quoted, errors))
        << errors.Display().toStdString();
    EXPECT_TRUE(receipt.paidOff);
    EXPECT_NEAR(receipt.balance, 0, 0.005);
    EXPECT_NEAR(receipt.nextPayment, 0, 0.005);
    EXPECT_NEAR(receipt.behindAhead, 0, 0.005);
    EXPECT_EQ(receipt.nextDueDate, EmptyDates::noDate());
    const QStringList open = openAfterPayoff(stock, today);
    EXPECT_TRUE(open.isEmpty()) << open.join(u"; "_s).toStdString();

    QXVclsAccountExplanation summary;
    summary.StockNumber = stock;
    summary.ViewDate = today;
    summary.CalculateAll();
    EXPECT_NEAR(summary.PayoffToday, 0, 0.005);
    ASSERT_FALSE(summary.rows().isEmpty());
    // The payoff's row reads a total balance of 0.00, neither behind nor
    // ahead (the payoff is the rest of the note, not money paid in
    // advance), and nothing falls due after it.
    qsizetype payoffRow = -1;
    for (qsizetype i = 0; i < summary.rows().size(); ++i)
        if (summary.rows()[i].value(0) == ValueText::fromDate(today) &&
            summary.rows()[i].value(3) == u" Payment"_s)
            payoffRow = i;
    ASSERT_NE(payoffRow, -1);
    const QString payoffCells = summary.rows()[payoffRow].join(u" | "_s);
    EXPECT_EQ(summary.rows()[payoffRow].value(1), ReportCells::standard(quoted))
        << payoffCells.toStdString();
    EXPECT_EQ(summary.rows()[payoffRow].value(4), QString()) << payoffCells.toStdString();
    EXPECT_EQ(summary.rows()[payoffRow].value(5), QString()) << payoffCells.toStdString();
    EXPECT_EQ(summary.rows()[payoffRow].value(6), u"0.00"_s) << payoffCells.toStdString();
    for (qsizetype i = payoffRow + 1; i < summary.rows().size(); ++i) {
        EXPECT_EQ(summary.rows()[i].value(2), QString()) << summary.rows()[i].join(u" | "_s).toStdString();
        EXPECT_EQ(summary.rows()[i].value(6), QString()) << summary.rows()[i].join(u" | "_s).toStdString();
    }
}
