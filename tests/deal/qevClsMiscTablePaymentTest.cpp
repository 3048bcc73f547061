#include "MiscLedgerFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsClosedAmount.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

class MiscPaymentTest : public MiscLedgerTest {
protected:
    const std::shared_ptr<qevClsWayPaid> cash = [] {
        auto way = std::make_shared<qevClsWayPaid>();
        way->setId(qevClsWayPaid::cash);
        return way;
    }();

    void SetUp() override
    {
        MiscLedgerTest::SetUp();
        table.setStocknum(kStock);
        dealInvoice->id = 500;
        dealInvoice->accountTo()->id = kReceivable;
    }

    // Row 0 is a documentary fee of 100.00 scheduled into 50.00 due 1 April
    // and 50.00 due 1 May; a late fee of 15.00 due 15 April was posted
    // between the two instalments and never scheduled.
    void layOutTheExampleLedger()
    {
        MiscLedgerRow scheduled = charge(0, 0, 4, 100, day(4, 1), 0, 100);
        scheduled.paymentDate = day(3, 5);
        scheduled.duePayment = 0.0;
        addRow(scheduled);
        addRow(dueRow(1, 0, 4, 50, day(4, 1), 50, 100));
        addRow(charge(2, 1, 21, 15, day(4, 15), 65, 115));
        addRow(dueRow(3, 0, 4, 50, day(5, 1), 115, 115));
        addInvoice(1, 15, kLateFeeReceivable, u"QB-LATE"_s);
    }

    void pay(double amount, const QDate& date)
    {
        table.makePayment(amount, date, contractSum, code0Sum, payments, paid, dealInvoice, cash);
    }

    // Number, ID, For ID, Date Posted, Date Due, Payment Date, Amount, Misc
    // Due Payment, Misc Due Sum, Misc Total of each row, money in cents.
    QStringList shownRows() const
    {
        const auto cell = [](const std::optional<QDate>& date) {
            return date ? date->toString(Qt::ISODate) : u"-"_s;
        };
        const auto money = [](const std::optional<double>& value) {
            return value ? QString::number(*value, 'f', 2) : u"-"_s;
        };
        QStringList lines;
        for (const MiscLedgerRow& r : rows())
            lines.append(u"%1 %2 %3 %4 %5 %6 %7 %8 %9 %10"_s.arg(r.number)
                             .arg(r.id)
                             .arg(r.forId)
                             .arg(cell(r.datePosted), cell(r.dateDue), cell(r.paymentDate),
                                  money(r.amount), money(r.duePayment), money(r.dueSum))
                             .arg(money(r.total)));
        return lines;
    }

    double openDue() const
    {
        double due = 0;
        for (const auto& r : rows()) {
            if (r.isOpen())
                due += r.duePaymentOrZero();
        }
        return due;
    }

    qevClsMiscTable table;
    std::shared_ptr<qevClsInvoice> dealInvoice = std::make_shared<qevClsInvoice>();
    double contractSum = 0;
    double code0Sum = 0;
    qevClsPaymentList payments;
    qevClsAccountPaymentList paid;
};

} // namespace

// The payment reports to no list: a ledger the database cannot read or
// write ends the call with the failure raised to its caller, which takes
// the whole posting back, and the caller's lists stay as they were.
TEST_F(MiscPaymentTest, ALedgerTheDatabaseFailsRaisesTheFailure)
{
    layOutTheExampleLedger();
    db->connect()->execute(
        u"ALTER TABLE tblcustacctsmisc RENAME COLUMN \"misc total\" TO \"misc sum\""_s);
    EXPECT_THROW(pay(40, day(5, 10)), DbException);
    EXPECT_EQ(payments.Count(), 0);
    EXPECT_EQ(paid.Count(), 0);
}

TEST_F(MiscPaymentTest, LateFeesArePaidFirstAndARowPaidInPartIsSplit)
{
    layOutTheExampleLedger();
    pay(40, day(5, 10));
    const auto all = rows();
    ASSERT_EQ(all.size(), 6);
    // 1 paid in part, 2 open, 3 the taken-up late fee, 4 the paid late fee, 5 open.
    EXPECT_MONEY(*all[1].amount, 25);
    EXPECT_MONEY(*all[1].duePayment, 25);
    EXPECT_EQ(all[1].paymentDate, day(5, 10));
    EXPECT_TRUE(all[2].isOpen());
    EXPECT_EQ(all[2].id, 0);
    EXPECT_EQ(all[2].dateDue, day(4, 1));
    EXPECT_MONEY(*all[2].duePayment, 25);
    EXPECT_EQ(all[3].forId, 21);
    EXPECT_EQ(all[3].paymentDate, day(5, 10));
    EXPECT_MONEY(*all[3].dueSum, 0);
    EXPECT_MONEY(*all[3].amount, -15);
    EXPECT_EQ(all[4].forId, 21);
    EXPECT_MONEY(*all[4].amount, 15);
    EXPECT_MONEY(*all[4].duePayment, 0);
    EXPECT_TRUE(all[5].isOpen());
    EXPECT_MONEY(*all[5].duePayment, 50);
    EXPECT_MONEY(*all[5].dueSum, 75);
    EXPECT_MONEY(*all[5].total, 75);

    ASSERT_EQ(paid.Count(), 2);
    EXPECT_MONEY(paid.item(0 + 1)->amount, 15);
    EXPECT_EQ(paid.item(0 + 1)->miscID, 1);
    EXPECT_MONEY(paid.item(1 + 1)->amount, 25);
    EXPECT_EQ(paid.item(1 + 1)->paymentType, 2);
    EXPECT_MONEY(contractSum, 25);
    EXPECT_MONEY(code0Sum, 0);
    ASSERT_EQ(payments.Count(), 2);
    EXPECT_EQ(payments.item(0 + 1)->fromAccount->id, kLateFeeReceivable);
    EXPECT_EQ(payments.item(0 + 1)->list->item(0 + 1)->invoice()->qbid, u"QB-LATE"_s);
    EXPECT_EQ(payments.item(1 + 1)->fromAccount->id, kReceivable);
    EXPECT_EQ(payments.item(1 + 1)->list->item(0 + 1)->invoice()->id, 500);
    EXPECT_MONEY(payments.item(1 + 1)->list->item(0 + 1)->amount, 25);
}

TEST_F(MiscPaymentTest, APaymentOfExactlyWhatIsDueAddsNoRemainder)
{
    addRow(dueRow(0, 0, 0, 30, day(4, 1), 30, 30));
    addRow(dueRow(1, 1, 19, 20, day(4, 2), 50, 50));
    pay(50, day(4, 2));
    ASSERT_EQ(rows().size(), 2);
    EXPECT_MONEY(openDue(), 0);
    EXPECT_MONEY(code0Sum, 30);
    EXPECT_MONEY(contractSum, 20);
    // Two rows on the deal invoice: one payment, one line, two paid items.
    ASSERT_EQ(payments.Count(), 1);
    ASSERT_EQ(payments.item(0 + 1)->list->Count(), 1);
    EXPECT_MONEY(payments.item(0 + 1)->list->item(0 + 1)->amount, 50);
    EXPECT_EQ(paid.Count(), 2);
    EXPECT_MONEY(row(1)->totalOrZero(), 0);
}

TEST_F(MiscPaymentTest, NothingWorthACentChangesNothing)
{
    layOutTheExampleLedger();
    const auto before = rows();
    for (const double amount : {0.0, -5.0, 0.004}) {
        pay(amount, day(5, 10));
        EXPECT_EQ(rows().size(), before.size());
    }
    EXPECT_TRUE((paid.Count() == 0));
}

TEST_F(MiscPaymentTest, MoneyBeyondTheOpenRowsIsNotWrittenAnywhere)
{
    addRow(dueRow(0, 0, 23, 30, day(4, 1), 30, 30));
    pay(45, day(4, 2));
    ASSERT_EQ(rows().size(), 1);
    EXPECT_MONEY(*row(0)->amount, 30);
    ASSERT_EQ(paid.Count(), 1);
}

TEST_F(MiscPaymentTest, AmountDueTakesFeesFirstThenRowsDueWithinSixDays)
{
    addRow(dueRow(0, 0, 23, 10, day(3, 9), 10, 10));
    addRow(dueRow(1, 1, 23, 20, day(3, 10), 30, 30));
    addRow(dueRow(2, 2, 21, 15, day(4, 30), 45, 45));
    MiscLedgerRow settled = dueRow(3, 3, 24, 0, day(3, 1), 45, 45);
    settled.paymentDate = day(3, 2);
    settled.amount = 5.0;
    addRow(settled);
    qevClsMiscRecords list;
    QDate date = day(3, 3);
    EXPECT_MONEY(table.calcMiscPayment(list, date), 25);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(1)->Number, 2);
    EXPECT_EQ(list.item(2)->Number, 0);
    EXPECT_EQ(list.item(2)->paymentDate, ValueText::zeroDate());

    QDate none = EmptyDates::noDate();
    table.calcMiscPayment(list, none);
    EXPECT_EQ(none, QDate::currentDate());
    EXPECT_MONEY(table.calculatePayoff(EmptyDates::noDate()), 45);
    EXPECT_MONEY(table.calculatePayoff(day(3, 3)), 45);
    EXPECT_MONEY(table.calculatePayoff(day(2, 1)), 0);
    QDate after = day(3, 9);
    EXPECT_EQ(table.getNextPaymentDateAfterToday(after), day(3, 10));

    qevClsMiscTable other;
    other.setStocknum(-1);
    QDate date2 = day(3, 3);
    EXPECT_EQ(other.calcMiscPayment(list, date2), 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(other.calculatePayoff(EmptyDates::noDate()), 0);
    EXPECT_EQ(other.getNextPaymentDateAfterToday(date2), EmptyDates::noDate());
}

TEST_F(MiscPaymentTest, RemovingAPaymentRestoresTheLedger)
{
    layOutTheExampleLedger();
    const double dueBefore = openDue();
    pay(40, day(5, 10));
    const double lastDueSum = rows().last().dueSumOrZero();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(table.removepayment(40, day(5, 10), errors)) << errors.Display().toStdString();
    EXPECT_MONEY(rows().last().dueSumOrZero(), lastDueSum + 40);
    EXPECT_MONEY(openDue(), dueBefore);
    // The later instalment of the fee still owes its own 50.00.
    EXPECT_MONEY(rows().last().duePaymentOrZero(), 50);
    for (const auto& r : rows())
        EXPECT_FALSE(r.isPaid());
}

// Taking a payment back gives each row it paid its amount back. The late
// fee the payment took up stays taken up, dated with the payment's day and
// owing nothing itself; the open row the payment opened for it stays right
// after it and owes the whole fee, so the ledger owes what it owed before.
// A row the payment paid in full is open again with an amount of 0; a row
// it paid in part gives its amount back to the open row it left.
TEST_F(MiscPaymentTest, RemovingAPaymentLeavesTheTakenUpFeeAndItsOpenRow)
{
    const auto expected = [](bool instalmentReopened, bool lastReopened) {
        return QStringList{
            u"0 0 4 2024-04-01 2024-04-01 2024-03-05 -100.00 0.00 0.00 100.00"_s,
            u"1 0 4 - 2024-04-01 - %1 50.00 50.00 100.00"_s.arg(instalmentReopened ? u"0.00"_s
                                                                                   : u"-"_s),
            u"2 1 21 2024-04-15 2024-04-15 2024-05-10 -15.00 15.00 0.00 115.00"_s,
            u"3 1 21 - 2024-04-15 - 0.00 15.00 65.00 115.00"_s,
            u"4 0 4 - 2024-05-01 - %1 50.00 115.00 115.00"_s.arg(lastReopened ? u"0.00"_s
                                                                              : u"-"_s),
        };
    };
    // The late fee alone (taken up and paid), the late fee and part of an
    // instalment, the fee and one instalment, everything owed.
    const struct {
        double amount;
        QStringList rows;
    } cases[] = {
        {15.0, expected(false, false)},
        {40.0, expected(false, false)},
        {65.0, expected(true, false)},
        {115.0, expected(true, true)},
    };
    for (const auto& c : cases) {
        for (const QString& name :
             {u"tblcustacctsmisc"_s, u"tblMiscInvoiceLines"_s, u"tblMiscInvoices"_s})
            db->connect()->execute(u"DELETE FROM "_s + name);
        layOutTheExampleLedger();
        pay(c.amount, day(5, 10));
        qevClsErrorMsgs errors;
        ASSERT_TRUE(table.removepayment(c.amount, day(5, 10), errors))
            << c.amount << errors.Display().toStdString();
        EXPECT_EQ(shownRows(), c.rows) << c.amount;
    }
}

// On a ledger a removal left with a taken-up fee, a payment of the same day
// pays the fee's open row without taking the dated fee row up again, and its
// removal counts only the rows it paid: the ledger is left as the first
// removal left it.
TEST_F(MiscPaymentTest, APaymentAfterARemovalDoesNotTakeUpTheFeeAgain)
{
    for (const double amount : {15.0, 40.0, 115.0}) {
        SCOPED_TRACE(amount);
        for (const QString& name :
             {u"tblcustacctsmisc"_s, u"tblMiscInvoiceLines"_s, u"tblMiscInvoices"_s})
            db->connect()->execute(u"DELETE FROM "_s + name);
        layOutTheExampleLedger();
        qevClsErrorMsgs errors;
        pay(amount, day(5, 10));
        ASSERT_TRUE(table.removepayment(amount, day(5, 10), errors));
        const QStringList afterFirst = shownRows();
        ASSERT_EQ(afterFirst.size(), 5);
        paid.Clear();
        pay(amount, day(5, 10));
        // The fee row is still the one dated row of its charge; its open row
        // is paid, and nothing new is opened for the fee.
        QList<MiscLedgerRow> fee;
        for (const auto& r : rows()) {
            if (r.id == 1)
                fee.append(r);
        }
        ASSERT_EQ(fee.size(), 2);
        EXPECT_TRUE(fee[0].isCharge());
        EXPECT_EQ(fee[0].paymentDate, day(5, 10));
        EXPECT_MONEY(fee[0].dueSumOrZero(), 0);
        EXPECT_TRUE(fee[1].isPaid());
        EXPECT_MONEY(fee[1].amountOrZero(), 15);
        EXPECT_MONEY(paid.item(1)->amount, 15);
        EXPECT_EQ(paid.item(1)->miscID, 1);
        EXPECT_MONEY(openDue(), 115 - amount);
        ASSERT_TRUE(table.removepayment(amount, day(5, 10), errors))
            << errors.Display().toStdString();
        EXPECT_EQ(shownRows(), afterFirst);
        // A day whose only dated rows are the fee rows has nothing to take back.
        EXPECT_FALSE(table.removepayment(15, day(5, 10), errors));
        EXPECT_EQ(messages(errors), QStringList{u"Misc amount not found"_s});
        EXPECT_EQ(shownRows(), afterFirst);
    }
}

// Once a payment is taken back the ledger owes what it owed before, row by
// row: the charge's later instalment is not given back what the payment
// paid on the earlier one, so paying off what the rows owe (50.00, then the
// rest) brings every running sum down to zero and none below it.
TEST_F(MiscPaymentTest, AfterAPaymentIsTakenBackPayingWhatTheRowsOweClearsTheLedger)
{
    for (const double amount : {15.0, 40.0, 65.0, 115.0}) {
        SCOPED_TRACE(amount);
        for (const QString& name :
             {u"tblcustacctsmisc"_s, u"tblMiscInvoiceLines"_s, u"tblMiscInvoices"_s})
            db->connect()->execute(u"DELETE FROM "_s + name);
        layOutTheExampleLedger();
        pay(amount, day(5, 10));
        qevClsErrorMsgs errors;
        ASSERT_TRUE(table.removepayment(amount, day(5, 10), errors))
            << errors.Display().toStdString();
        EXPECT_MONEY(openDue(), 115);
        EXPECT_MONEY(rows().last().duePaymentOrZero(), 50);
        pay(50, day(5, 20));
        pay(openDue(), day(5, 25));
        EXPECT_MONEY(openDue(), 0);
        EXPECT_MONEY(rows().last().dueSumOrZero(), 0);
        EXPECT_MONEY(rows().last().totalOrZero(), 0);
        for (const auto& r : rows()) {
            EXPECT_GT(r.dueSumOrZero(), -0.005) << r.number;
            EXPECT_GT(r.totalOrZero(), -0.005) << r.number;
        }
    }
}

// A charge row a payment took up owes nothing itself (the open row after it
// carries the fee): a charge posted due before it moves the running due sums
// of the rows after it, not that row's 0, so a later payment cannot take it
// below zero.
TEST_F(MiscPaymentTest, AChargePostedBeforeATakenUpChargeLeavesItsDueSumAtZero)
{
    layOutTheExampleLedger();
    pay(40, day(5, 10));
    const auto fee = newInvoice(day(5, 12), day(4, 10));
    addLine(*fee, 10, kFeeAccount, 0, qevClsMiscTable::MiscFeeForId, u"Fee"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(table.postChargeToMisc(*fee, errors)) << errors.Display().toStdString();
    // 3 the fee, 4 the taken-up late fee, 5 its paid row.
    ASSERT_TRUE(row(4)->isTakenUp());
    EXPECT_MONEY(row(4)->dueSumOrZero(), 0);
    EXPECT_MONEY(row(5)->dueSumOrZero(), 35);
    pay(20, day(5, 20));
    for (const auto& r : rows()) {
        EXPECT_GT(r.dueSumOrZero(), -0.005) << r.number;
        if (r.isTakenUp()) {
            EXPECT_MONEY(r.dueSumOrZero(), 0) << r.number;
        }
    }
}

// A database failure while a payment is taken back reaches the caller as
// the error itself, with no message added; the ledger stays as it was.
TEST_F(MiscPaymentTest, ADatabaseFailureWhileTakingAPaymentBackReachesTheCaller)
{
    addRow(dueRow(0, 0, 23, 20, day(4, 1), 20, 20));
    pay(20, day(4, 5));
    db->connect()->execute(
        u"ALTER TABLE tblcustacctsmisc RENAME COLUMN \"misc total\" TO misc_total_gone"_s);
    qevClsErrorMsgs errors;
    EXPECT_THROW(table.removepayment(20, day(4, 5), errors), DbException);
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_EQ(count(u"tblcustacctsmisc"_s, u"\"amount paid or charged\" = 20"_s), 1);
}

TEST_F(MiscPaymentTest, OfTwoEqualPaymentsTheLaterOneIsRemoved)
{
    addRow(dueRow(0, 0, 23, 20, day(4, 1), 20, 20));
    addRow(dueRow(1, 1, 23, 20, day(4, 2), 40, 40));
    pay(20, day(4, 5));
    pay(20, day(4, 5));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(table.removepayment(20, day(4, 5), errors)) << errors.Display().toStdString();
    EXPECT_TRUE(row(0)->isPaid());
    EXPECT_TRUE(row(1)->isOpen());
    EXPECT_MONEY(*row(1)->duePayment, 20);
    EXPECT_MONEY(*row(1)->dueSum, 20);
    EXPECT_MONEY(*row(1)->total, 20);
}

TEST_F(MiscPaymentTest, ARemovalThatMatchesNothingIsRefusedAndChangesNothing)
{
    addRow(dueRow(0, 0, 23, 30, day(4, 1), 30, 30));
    addRow(dueRow(1, 1, 23, 20, day(4, 2), 50, 50));
    pay(30, day(4, 5));
    pay(20, day(4, 5));
    const auto before = rows();
    struct Case {
        double amount;
        QDate date;
        QString message;
    };
    const Case cases[] = {
        {60, day(4, 5), u"Misc amount not found"_s},
        {10, day(4, 6), u"Misc amount not found"_s},
        // No combination of the day's rows makes up the amount: refused
        // without a message.
        {25, day(4, 5), QString()},
        {-10, day(4, 5), QString()},
    };
    for (const Case& c : cases) {
        qevClsErrorMsgs errors;
        EXPECT_FALSE(table.removepayment(c.amount, c.date, errors));
        EXPECT_EQ(messages(errors), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        const auto after = rows();
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].amount, before[i].amount);
            EXPECT_EQ(after[i].dueSum, before[i].dueSum);
        }
    }
    qevClsErrorMsgs errors;
    EXPECT_TRUE(table.removepayment(0, day(4, 5), errors));
    qevClsMiscTable other;
    other.setStocknum(kStock + 1);
    EXPECT_TRUE(other.removepayment(0, day(4, 5), errors));
    EXPECT_FALSE(other.removepayment(5, day(4, 5), errors));
    EXPECT_EQ(messages(errors), QStringList{u"The misc table for 101has been deleted."_s});
}

TEST_F(MiscPaymentTest, ContractChargesArePaidOnceTheirRowsAddUpToZero)
{
    struct Case {
        QList<std::pair<qint32, double>> rows; // For ID, amount
        bool paid;
    };
    const Case cases[] = {
        {{}, true},
        {{{4, -150}, {4, 150}}, true},
        {{{4, -150}, {4, 160}}, true},
        {{{4, -150}, {6, 149.99}}, false},
        {{{0, -500}, {19, -0.004}}, true},
        {{{0, -500}}, true},
        {{{13, -10}, {21, 10}}, false},
    };
    qint32 stock = 200;
    for (const Case& c : cases) {
        qint32 number = 0;
        for (const auto& [forId, amount] : c.rows) {
            MiscLedgerRow r = dueRow(number, number, forId, 0, day(4, 1), 0, 0);
            r.amount = amount;
            ++number;
            addRow(r, stock);
        }
        qevClsMiscTable ledger;
        ledger.setStocknum(stock);
        EXPECT_EQ(ledger.isDDPPaid(), c.paid) << stock;
        ++stock;
    }
}

TEST_F(MiscPaymentTest, QueriesAnswerPaymentDatesDueItemsAndClosedAmounts)
{
    MiscLedgerRow takenUp = charge(0, 0, 23, 100, day(3, 15), 0, 100);
    takenUp.paymentDate = day(3, 20);
    addRow(takenUp);
    MiscLedgerRow part = dueRow(1, 0, 23, 60, day(3, 15), 60, 60);
    part.amount = 40.0;
    part.paymentDate = day(3, 20);
    addRow(part);
    addRow(dueRow(2, 0, 23, 60, day(3, 15), 60, 60));
    addRow(charge(3, 1, 21, 15, day(4, 1), 75, 75));
    MiscLedgerRow latePaid = dueRow(4, 1, 21, 0, day(4, 1), 60, 60);
    latePaid.amount = 15.0;
    latePaid.paymentDate = day(4, 2);
    addRow(latePaid);
    addRow(charge(5, 2, 24, 0.01, day(4, 3), 60.01, 60.01));
    addInvoice(0, 100, kReceivable, u"QB-FEE"_s);

    EXPECT_EQ(table.getlastpaymentDateMade(), day(4, 2));
    EXPECT_EQ(table.getNextAllowablePaymentDate(), day(4, 2));
    EXPECT_EQ(table.getFirstPaymentPaidDate(), day(3, 20));

    // Items already in the lists stay; the ledger's are added after them.
    qevClsAccountPaymentList due;
    due.Add(200, day(3, 1), 1, -1, QString(), QString());
    table.buildPaymentDueList(due);
    ASSERT_EQ(due.Count(), 4);
    EXPECT_EQ(due.item(1)->paymentType, 1);
    EXPECT_EQ(due.item(2)->DateDue, day(3, 9));
    EXPECT_MONEY(due.item(2)->amount, 60);
    EXPECT_EQ(due.item(2)->paymentType, 2);
    EXPECT_EQ(due.item(2)->invoiceID, QString());
    EXPECT_EQ(due.item(2)->description, u"23"_s);
    EXPECT_EQ(due.item(2)->miscID, 0);
    EXPECT_EQ(due.item(3)->miscID, 1);

    qevClsClosedAmountList closed;
    closed.Add(5, std::make_shared<qevClsInvoice>());
    table.addclosedAmts(closed);
    ASSERT_EQ(closed.Count(), 2);
    EXPECT_MONEY(closed.item(2)->amount, 60);
    EXPECT_EQ(closed.item(2)->invoice->qbid, u"QB-FEE"_s);

    qint16 attempts = 3;
    EXPECT_TRUE(table.deleteTable(attempts));
    EXPECT_EQ(attempts, 4);
    EXPECT_FALSE(table.DoesTableExist());
    EXPECT_EQ(table.getlastpaymentDateMade(), EmptyDates::noDate());
    EXPECT_TRUE(table.isDDPPaid());
}

// Whether a charge is still open at closing is judged on its cents: a sum of
// stored doubles can land just past a cent (-100.00 + 99.99 gives
// -0.0100000000000051), and one cent open is not more than a cent.
TEST_F(MiscPaymentTest, ClosedAmountsJudgeWhatIsOpenInCents)
{
    struct Case {
        QList<double> amounts; // the charge first, then its payments
        double open;           // 0 when the charge is not handed on
    };
    const Case cases[] = {
        {{-100.00, 99.99}, 0},          // sums to -0.0100000000000051
        {{-0.07, 0.06}, 0},             // sums to -0.010000000000000009
        {{-10.00, 9.99}, 0},            // sums to -0.0099999999999998
        {{-1000.01, 1000.00}, 0},       // sums to -0.0099999999999909
        {{-250.50, 200.49, 50.00}, 0},  // sums to -0.0099999999999909
        {{-100.00, 99.98}, 0.02},       // sums to -0.0199999999999960
        {{-0.30, 0.10, 0.10}, 0.10},    // sums to -0.0999999999999999
        {{-60.02, 20.01, 20.01}, 20.00},
        {{-100.00, 100.00}, 0},
        {{-50.00, 50.01}, 0},
    };
    for (const Case& c : cases) {
        QStringList shown;
        for (const double amount : c.amounts)
            shown.append(QString::number(amount, 'f', 2));
        SCOPED_TRACE(shown.join(u' ').toStdString());
        db->connect()->execute(u"DELETE FROM tblcustacctsmisc"_s);
        const double charged = -c.amounts.first();
        addRow(charge(0, 0, 23, charged, day(3, 15), 0, charged));
        for (qsizetype i = 1; i < c.amounts.size(); ++i) {
            MiscLedgerRow payment = dueRow(qint32(i), 0, 23, 0, day(3, 15), 0, 0);
            payment.amount = c.amounts.at(i);
            payment.paymentDate = day(3, 20);
            addRow(payment);
        }
        qevClsClosedAmountList closed;
        table.addclosedAmts(closed);
        if (c.open == 0) {
            EXPECT_EQ(closed.Count(), 0);
            continue;
        }
        ASSERT_EQ(closed.Count(), 1);
        EXPECT_MONEY(closed.item(1)->amount, c.open);
        // What is handed on is money: whole cents.
        EXPECT_DOUBLE_EQ(closed.item(1)->amount, c.open);
    }
}

TEST_F(MiscPaymentTest, TheLedgerListShowsOpenRowsAsWhatIsDue)
{
    addRow(dueRow(0, 0, 23, 40, day(4, 1), 40, 40));
    MiscLedgerRow paidRow = dueRow(1, 0, 25, 0, day(4, 1), 15, 15);
    paidRow.amount = 25.0;
    paidRow.paymentDate = day(4, 3);
    addRow(paidRow);
    qevClsErrorMsgs errors;
    qevClsMiscRecords list = table.getMiscTable(errors, false);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.stocknum, kStock);
    EXPECT_MONEY(list.item(1)->amount, -40);
    EXPECT_EQ(list.item(1)->paymentDate, ValueText::zeroDate());
    EXPECT_MONEY(list.item(2)->amount, 25);
    EXPECT_EQ(table.getMiscTable(errors, true).Count(), 1);

    qevClsMiscTable copy;
    copy.setStocknum(9);
    table.setCashDealPayment(150);
    table.setCashDealPaymentDueDate(day(6, 10));
    table.deferredCharges().setAmount(qevClsDeferredCharges::DocumentaryFeeCode, 12);
    copy.FromString(table.ToString());
    EXPECT_EQ(copy.stocknum(), 9);
    EXPECT_EQ(copy.cashDealPayment(), 150);
    EXPECT_EQ(copy.cashDealPaymentDueDate(), day(6, 10));
    EXPECT_EQ(copy.deferredCharges().DocumentaryFee(), 12);
}

// The cash deal's later payment, as the ledger's load reads it back: the
// charges of code 22, not what is left of them, due on the day of the first.
TEST_F(MiscLedgerTest, TheCashDealPaymentIsTheChargeOfItsRows)
{
    struct Case {
        QList<MiscLedgerRow> rows;
        double payment;
        QDate due;
    };
    MiscLedgerRow paidInPart =
        charge(1, 1, qevClsMiscTable::CashDealPaymentForId, 0, day(6, 10), 0, 0);
    paidInPart.amount = 60;
    paidInPart.duePayment = 60;
    paidInPart.paymentDate = day(6, 1);
    const QList<Case> cases{
        {{charge(0, 0, qevClsMiscTable::CashDealPaymentForId, 150, day(6, 10), 150, 150),
          paidInPart},
         150,
         day(6, 10)},
        {{charge(0, 0, qevClsMiscTable::CashDealPaymentForId, 100, day(6, 10), 100, 100),
          charge(1, 1, qevClsMiscTable::CashDealPaymentForId, 50, day(7, 10), 150, 150)},
         150,
         day(6, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment);
        db->connect()->execute(u"DELETE FROM tblcustacctsmisc"_s);
        for (const MiscLedgerRow& row : c.rows)
            addRow(row);
        qevClsMiscTable table;
        table.fromStock(kStock);
        EXPECT_MONEY(table.cashDealPayment(), c.payment);
        EXPECT_EQ(table.cashDealPaymentDueDate(), c.due);
    }
}
