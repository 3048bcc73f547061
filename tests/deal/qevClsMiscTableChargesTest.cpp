#include "MiscLedgerFixture.h"
#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class MiscChargesTest : public MiscLedgerTest {
protected:
    void SetUp() override
    {
        MiscLedgerTest::SetUp();
        table.setStocknum(kStock);
    }

    bool schedule(qint32 number, qint32 id, const QList<std::pair<double, QDate>>& parts,
                  qevClsErrorMsgs& errors)
    {
        qevClsArray amounts;
        qevClsArray dates;
        for (const auto& [amount, due] : parts) {
            amounts.AddItem(amount);
            dates.AddItem(due);
        }
        return table.scheduleMiscCharge(number, id, amounts, dates, errors);
    }

    QVariant buyerLock() const
    {
        return db->connect()->scalar(
            u"SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"_s, {kStock});
    }

    void expectSums(const QList<std::pair<double, double>>& sums)
    {
        const auto all = rows();
        ASSERT_EQ(all.size(), sums.size());
        for (qsizetype i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].number, i);
            EXPECT_MONEY(all[i].dueSumOrZero(), sums[i].first) << "row " << i;
            EXPECT_MONEY(all[i].totalOrZero(), sums[i].second) << "row " << i;
        }
    }

    qevClsMiscTable table;
};

} // namespace

TEST_F(MiscChargesTest, AChargeIsScheduledIntoInstalments)
{
    addRow(charge(0, 0, 23, 300, day(5, 1), 300, 300));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(schedule(0, 0, {{100, day(5, 1)}, {100, day(6, 1)}, {100, day(7, 1)}}, errors))
        << errors.Display().toStdString();
    const auto all = rows();
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0].paymentDate, QDate::currentDate());
    EXPECT_MONEY(*all[0].duePayment, 0);
    EXPECT_MONEY(*all[0].amount, -300);
    const QList<QDate> dues{day(5, 1), day(6, 1), day(7, 1)};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(all[i].id, 0);
        EXPECT_EQ(all[i].dateDue, dues[i - 1]);
        EXPECT_MONEY(*all[i].duePayment, 100);
        EXPECT_FALSE(all[i].amount);
        EXPECT_FALSE(all[i].paymentDate);
    }
    expectSums({{0, 300}, {100, 300}, {200, 300}, {300, 300}});
}

// The window lets an instalment be edited down to 0.00: it is written as
// an instalment of 0.00 like the others.
TEST_F(MiscChargesTest, AnInstalmentOfNothingIsWrittenWithTheOthers)
{
    addRow(charge(0, 0, 23, 300, day(5, 1), 300, 300));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(schedule(0, 0, {{0, day(5, 1)}, {300, day(6, 1)}}, errors))
        << errors.Display().toStdString();
    const auto all = rows();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].dateDue, day(5, 1));
    EXPECT_MONEY(*all[1].duePayment, 0);
    EXPECT_EQ(all[2].dateDue, day(6, 1));
    EXPECT_MONEY(*all[2].duePayment, 300);
    expectSums({{0, 300}, {0, 300}, {300, 300}});
}

TEST_F(MiscChargesTest, AnInstalmentDueBeforeEveryRowBecomesRowZero)
{
    addRow(charge(0, 0, 23, 50, day(5, 1), 50, 50));
    addRow(charge(1, 1, 23, 40, day(6, 1), 90, 90));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(schedule(1, 1, {{40, day(4, 1)}}, errors)) << errors.Display().toStdString();
    const auto first = row(0);
    EXPECT_EQ(first->id, 1);
    EXPECT_MONEY(*first->dueSum, 40);
    EXPECT_MONEY(*first->total, 0);
    EXPECT_EQ(row(1)->id, 0);
    EXPECT_EQ(row(2)->id, 1);
}

TEST_F(MiscChargesTest, ScheduleRefusesBadRequestsAndChangesNothing)
{
    addRow(charge(0, 0, 23, 300, day(5, 1), 300, 300));
    struct Case {
        qint32 id;
        QList<std::pair<double, QDate>> parts;
        QString message;
    };
    const Case cases[] = {
        {1, {{300, day(5, 1)}}, u"Payment Number does not match payment ID"_s},
        {0, {{300.01, day(5, 1)}, {-0.01, day(6, 1)}}, u"Payments must be zero or greater"_s},
        {0, {}, u"Each instalment needs an amount and a due date."_s},
    };
    for (const Case& c : cases) {
        qevClsErrorMsgs errors;
        EXPECT_FALSE(schedule(0, c.id, c.parts, errors));
        EXPECT_EQ(messages(errors), QStringList{c.message});
        expectSums({{300, 300}});
        EXPECT_FALSE(row(0)->paymentDate);
    }
}

TEST_F(MiscChargesTest, EditingReordersTheRowsAndKeepsTheirSums)
{
    addRow(charge(0, 0, 23, 10, day(5, 1), 10, 10));
    addRow(charge(1, 1, 23, 20, day(5, 2), 30, 30));
    addRow(charge(2, 2, 23, 30, day(5, 3), 60, 60));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(table.editMiscCharge(0, -1, -1, -1, 0, day(5, 5), errors))
        << errors.Display().toStdString();
    QList<qint32> ids;
    for (const auto& r : rows())
        ids.append(r.id);
    EXPECT_EQ(ids, (QList<qint32>{1, 2, 0}));
    EXPECT_EQ(row(2)->dateDue, day(5, 5));
    // Neither the amounts nor the running sums move with the rows.
    expectSums({{30, 30}, {60, 60}, {10, 10}});
    EXPECT_MONEY(row(2)->amountOrZero(), -10);

    ASSERT_TRUE(table.editMiscCharge(1, -1, -1, -1, 0, ValueText::zeroDate(), errors));
    EXPECT_EQ(row(1)->id, 2);
}

// The callers check due dates against the sale with their own messages; the
// ledger takes the dates it is given.
TEST_F(MiscChargesTest, TheLedgerTakesDueDatesBeforeTheSale)
{
    const auto invoice = newInvoice(day(2, 20), day(2, 28));
    addLine(*invoice, 90, kFeeAccount, 0, qevClsMiscTable::MiscFeeForId, u"Early fee"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(table.postChargeToMisc(*invoice, errors)) << errors.Display().toStdString();
    EXPECT_EQ(row(0)->dateDue, day(2, 28));
    ASSERT_TRUE(schedule(0, 0, {{90, day(2, 10)}}, errors)) << errors.Display().toStdString();
    EXPECT_EQ(row(0)->dateDue, day(2, 10));
    ASSERT_TRUE(table.editMiscCharge(0, -1, -1, -1, 0, day(1, 15), errors))
        << errors.Display().toStdString();
    EXPECT_EQ(row(0)->dateDue, day(1, 15));
    EXPECT_EQ(messages(errors), QStringList{});
}

// The edit takes the buyer lock and leaves it held: the misc-charge window
// lets it go when the dealer moves on to another account.
TEST_F(MiscChargesTest, EditingTakesTheBuyerLockAndLeavesItHeld)
{
    addRow(charge(0, 0, 23, 10, day(5, 1), 10, 10));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(clsQevDBLocker::instance().lockBuyerTable(kStock, errors));
    const QVariant held = buyerLock();
    ASSERT_TRUE(clsQevDBLocker::instance().unlockBuyerTable(kStock, errors, false));
    ASSERT_TRUE(DbValue::isNull(buyerLock()));
    ASSERT_TRUE(table.editMiscCharge(0, -1, -1, -1, 0, day(5, 9), errors));
    EXPECT_EQ(buyerLock(), held);
    ASSERT_TRUE(clsQevDBLocker::instance().unlockBuyerTable(kStock, errors, false));

    // Nothing to move, or a refused edit: the lock is held all the same.
    EXPECT_TRUE(table.editMiscCharge(0, -1, -1, -1, 0, ValueText::zeroDate(), errors));
    EXPECT_EQ(buyerLock(), held);
    ASSERT_TRUE(clsQevDBLocker::instance().unlockBuyerTable(kStock, errors, false));
    EXPECT_FALSE(table.editMiscCharge(9, -1, -1, -1, 0, day(2, 1), errors));
    EXPECT_EQ(buyerLock(), held);
    EXPECT_EQ(row(0)->dateDue, day(5, 9));

    db->connect()->execute(u"UPDATE tblBuyerDeals SET Locked_By = 'ELSEWHERE'"_s);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(table.editMiscCharge(0, -1, -1, -1, 0, day(5, 20), refused));
    EXPECT_EQ(refused.Count(), 1);
    EXPECT_EQ(row(0)->dateDue, day(5, 9));
    EXPECT_EQ(DbValue::toText(buyerLock()), u"ELSEWHERE"_s);
}

TEST_F(MiscChargesTest, OnlyUnpaidFeesCanBeChosenForRemoval)
{
    addRow(charge(0, 0, 21, 15, day(5, 1), 15, 15));
    addRow(charge(1, 1, 4, 150, day(5, 2), 165, 165));
    addRow(charge(2, 2, 25, 108.25, day(5, 3), 273.25, 273.25));
    addRow(charge(3, 3, 23, 40, day(5, 4), 313.25, 313.25));
    MiscLedgerRow paid = dueRow(4, 3, 23, 0, day(5, 4), 303.25, 303.25);
    paid.amount = 10.0;
    paid.paymentDate = day(5, 5);
    addRow(paid);
    addRow(charge(5, 5, 24, 350, day(5, 6), 653.25, 653.25));
    struct Case {
        qint32 number;
        bool check;
        qint32 id;
        QStringList messages;
    };
    const Case cases[] = {
        {0, true, 0, {}},
        {5, true, 5, {}},
        {1,
         true,
         -1,
         {u"This misc charge cannot be removed. \r\n"_s,
          u"This misc charge is associated with the contract."_s}},
        {2,
         true,
         -1,
         {u"This misc charge cannot be removed. \r\n"_s,
          u"Repairs must be removed from the Remove Repair Screen."_s}},
        {1, false, 1, {}},
        {2, false, 2, {}},
        {3, true, -1, {u"This payment has already been paid"_s}},
        {9, true, -1, {u"Invalid misc charge."_s}},
    };
    for (const Case& c : cases) {
        qevClsErrorMsgs errors;
        EXPECT_EQ(table.getidFromNum(c.number, errors, c.check), c.id) << c.number;
        EXPECT_EQ(messages(errors), c.messages) << c.number;
    }
    qevClsMiscTable other;
    other.setStocknum(kStock + 1);
    qevClsErrorMsgs errors;
    EXPECT_EQ(other.getidFromNum(0, errors, true), -1);
    EXPECT_EQ(messages(errors), QStringList{u"Misc table does not exist."_s});
}

TEST_F(MiscChargesTest, RemovingAChargeRemovesItsRowsAndItsInvoice)
{
    addRow(charge(0, 0, 23, 50, day(5, 1), 50, 50));
    addRow(charge(1, 1, 23, 30, day(5, 2), 80, 80));
    addRow(charge(2, 2, 23, 20, day(5, 3), 100, 100));
    const qint32 invoice = addInvoice(1, 30, kReceivable, u"QB-7"_s);
    addInvoice(2, 20, kReceivable, u"QB-8"_s);
    qevClsErrorMsgs errors;
    QString qbid;
    ASSERT_TRUE(table.removeMiscCharge(1, errors, qbid)) << errors.Display().toStdString();
    EXPECT_EQ(qbid, u"QB-7"_s);
    expectSums({{50, 50}, {70, 70}});
    EXPECT_EQ(row(1)->id, 2);
    EXPECT_EQ(count(u"tblMiscInvoices"_s, u"id = ?"_s, {invoice}), 0);
    // Only the invoice rows of the charge go; their lines are left as they
    // are (every reader of the lines reads them through their invoice).
    EXPECT_EQ(count(u"tblMiscInvoiceLines"_s, u"invoiceID = ?"_s, {invoice}), 1);
    EXPECT_EQ(count(u"tblMiscInvoices"_s), 1);
    EXPECT_EQ(count(u"tblMiscInvoiceLines"_s), 2);

    EXPECT_FALSE(table.removeMiscCharge(7, errors, qbid));
    EXPECT_EQ(messages(errors).last(), u"Invalid misc charge."_s);
    expectSums({{50, 50}, {70, 70}});
    qevClsMiscTable other;
    other.setStocknum(kStock + 1);
    qevClsErrorMsgs missing;
    EXPECT_FALSE(other.removeMiscCharge(0, missing, qbid));
    EXPECT_EQ(messages(missing), QStringList{u"Misc table is missing"_s});
}

TEST_F(MiscChargesTest, AfterARemovalTheRowsShowWhatIsChargedLessWhatIsPaid)
{
    addRow(charge(0, 0, 23, 50, day(4, 1), 50, 50));
    addRow(charge(1, 1, 23, 300, day(5, 1), 350, 350));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(schedule(1, 1, {{100, day(5, 1)}, {100, day(6, 1)}, {100, day(7, 1)}}, errors));
    expectSums({{50, 50}, {50, 350}, {150, 350}, {250, 350}, {350, 350}});
    QString qbid;
    ASSERT_TRUE(table.removeMiscCharge(0, errors, qbid)) << errors.Display().toStdString();
    // The rows are recomputed as charged less paid: the scheduled charge row
    // shows 0 due and its own charge, every instalment after it 300.00.
    expectSums({{0, 300}, {300, 300}, {300, 300}, {300, 300}});
}

TEST_F(MiscChargesTest, RemovingAnotherChargeKeepsThePaidRowsSums)
{
    addRow(charge(0, 0, 23, 50, day(4, 1), 50, 50));
    qevClsErrorMsgs errors;
    double contract = 0;
    double code0 = 0;
    qevClsPaymentList payments;
    qevClsAccountPaymentList paid;
    auto cash = std::make_shared<qevClsWayPaid>();
    cash->setId(qevClsWayPaid::cash);
    table.makePayment(20, day(4, 2), contract, code0, payments, paid, nullptr, cash);
    const auto paidLedger = rows();
    ASSERT_EQ(paidLedger.size(), 3);
    const auto fee = newInvoice(EmptyDates::noDate(), day(6, 1));
    addLine(*fee, 30, kFeeAccount, 0, 23, u"Fee"_s);
    ASSERT_TRUE(table.postChargeToMisc(*fee, errors)) << errors.Display().toStdString();
    QString qbid;
    ASSERT_TRUE(table.removeMiscCharge(1, errors, qbid)) << errors.Display().toStdString();
    const auto after = rows();
    ASSERT_EQ(after.size(), paidLedger.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].dueSum, paidLedger[i].dueSum) << "row " << i;
        EXPECT_EQ(after[i].total, paidLedger[i].total) << "row " << i;
    }
}
