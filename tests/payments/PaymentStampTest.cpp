#include "payments/PaymentStamp.h"

#include "PaymentFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "common/ValueText.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsReciept.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "reports/QXVclsReceiptByLocationAndType.h"
#include "service/DealLetters.h"
#include "service/qevClsVoreClient.h"
#include "support/FakeGridSink.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"

#include <QTemporaryDir>

// A payment taken on the day it is dated keeps the time it was taken at;
// the ledgers and every list of payments by days still see it on its day.

namespace {

class PaymentStampTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        client = std::make_unique<qevClsVoreClient>();
        DealLetters::setPrinter([](const DealLetters::Request&) {});
    }
    void TearDown() override
    {
        DealLetters::setPrinter({});
        client.reset();
        DataFolder::setCurrent(m_previousFolder.path());
        PaymentTest::TearDown();
    }

    // Posts an account payment of 300.00 in cash through the facade.
    std::unique_ptr<qevClsPaymentGroup> pay(qint32 stock, const QDate& day)
    {
        auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
        group->paymentDate = day;
        group->deal->setStocknum(stock);
        group->cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
        qevClsMiscRecords miscAfter;
        qevClsVoreClient::DeskPosition position;
        EXPECT_TRUE(
            client->makePayment(1, *group, position, miscAfter, qevClsMiscRecords(), 300, errors))
            << errors.Display().toStdString();
        return group;
    }
    QDateTime stored(const QString& statement, qint32 id) const
    {
        return DbValue::toDateTime(db->connect()->scalar(statement, {id}));
    }

    QTemporaryDir m_folder;
    DataFolder m_previousFolder{QString()};
    FakePreviewPort previews;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> client;
    qevClsErrorMsgs errors;
};

} // namespace

TEST_F(PaymentStampTest, APaymentDatedTodayIsStoredWithTheTimeItWasPostedAtAndItsLedgersByDay)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA40001"));
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    const auto today = pay(stock, QDate::currentDate());
    const QDateTime after = QDateTime::currentDateTime();

    const QDateTime taken =
        stored(QStringLiteral("SELECT paymentDate FROM tblPaymentGroup WHERE id = ?"), today->id);
    EXPECT_GE(taken, before);
    EXPECT_LE(taken, after);
    EXPECT_EQ(PaymentStamp::moment(today->paymentDate, today->paymentTime), taken);
    // Only the group carries the time: the rows of the note and the
    // break-down are dated by the day.
    const QDateTime brokenDown = stored(
        QStringLiteral("SELECT PaymentDate FROM tblPaymentBreakDown WHERE GroupID = ?"), today->id);
    EXPECT_EQ(brokenDown, taken.date().startOfDay());
    const QDateTime onTheNote = stored(
        QStringLiteral("SELECT MAX(\"actual pmt date\") FROM tblcustaccts WHERE stocknum = ?"),
        stock);
    EXPECT_EQ(onTheNote, taken.date().startOfDay());

    // Read back as the desk lists it, with its time.
    qevClsPaymentGroup found;
    found.id = today->id;
    found.fromID();
    EXPECT_EQ(PaymentStamp::moment(found.paymentDate, found.paymentTime), taken);

    // A payment dated another day keeps its date alone.
    const QDate later = QDate::currentDate().addDays(20);
    const auto dated = pay(stock, later);
    EXPECT_FALSE(dated->paymentTime.isValid());
    EXPECT_EQ(
        stored(QStringLiteral("SELECT paymentDate FROM tblPaymentGroup WHERE id = ?"), dated->id),
        later.startOfDay());
}

// A payment taken in the last second of the last day of a month, read by
// the lists and reports of payments over days: each range that ends that
// day holds it, the range that ends the day before does not.
TEST_F(PaymentStampTest, APaymentAtTheEndOfTheLastDayIsInEveryRangeEndingThatDay)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA40002"));
    const QDate next = QDate::currentDate().addMonths(1);
    const QDate day(next.year(), next.month(), next.daysInMonth());
    auto group = groupOf(qevClsPaymentType::other, {{qevClsWayPaid::cash, 150}});
    group->paymentDate = day;
    group->paymentTime = QTime(23, 59, 59);
    group->cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
    const qint32 cashAccount =
        db->connect()
            ->scalar(QStringLiteral("SELECT toAccount FROM tblPayment WHERE paymentGroupID = ?"),
                     {group->id})
            .toInt();

    const auto listed = [&](const QDate& end) {
        qevClsPaymentGroupList list;
        list.id = group->id;
        list.maxDate = end;
        list.fillList(true);
        return list.Count() == 1 && list.item(1)->paymentTime == QTime(23, 59, 59);
    };
    const auto searched = [&](const QDate& end) {
        qevClsErrorMsgs problems;
        const auto list =
            client->getRecieptList(problems, -1, -1, end, end, -1, -1, {}, stock, {}, {}, false);
        bool found = false;
        for (const auto& row : list->NewEnum())
            found = found || (row->id == group->id && row->tDate.time() == QTime(23, 59, 59));
        return found;
    };
    const auto monthly = [&](const QDate& end) {
        QXVclsReceiptByLocationAndType report;
        report.setReportdate(end);
        report.CalulateAll();
        constexpr int cashColumn = 3;
        return report.cell(0, report.rowCount() - 1) == QStringLiteral("TOTAL") &&
               report.cell(cashColumn, report.rowCount() - 1) == QStringLiteral("150.00");
    };
    const auto reported = [&](const QDate& end) {
        qevClsAccountList tree;
        tree.fillWithDetail(day.addDays(-1), end, cashAccount);
        const auto account = tree.findItem(cashAccount, {});
        if (!account)
            return false;
        const auto& entries = *account->detailedAcctEntryList();
        bool found = false;
        for (qint32 position = 1; position <= entries.Count(); ++position)
            found = found || (entries.item(position)->tDate == day &&
                              qAbs(entries.item(position)->amount() - 150) < 0.005);
        return found && qAbs(account->subBallance - account->startBal - 150) < 0.005;
    };
    const struct {
        const char* read;
        std::function<bool(const QDate&)> holds;
        QDate outside;
    } reads[] = {
        {"receipt search", searched, day.addDays(-1)},
        {"monthly receipt summary", monthly, day.addDays(1)},
        {"account report and balance", reported, day.addDays(-1)},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(read.read);
        EXPECT_TRUE(read.holds(day));
        EXPECT_FALSE(read.holds(read.outside));
    }
    // The payment search compares its last day with the stored moment as it
    // is: the payment later that day is after it, and in the search that
    // ends the day after.
    EXPECT_FALSE(listed(day));
    EXPECT_TRUE(listed(day.addDays(1)));
}

TEST(PaymentStamp, TheTextFormsCarryTheTimeOfDayWhenThereIsOne)
{
    const struct {
        QDate date;
        QTime time;
        QString text;
    } cases[] = {
        {QDate(2026, 12, 17), QTime(15, 42, 7), QStringLiteral("12/17/2026 3:42:07 PM")},
        {QDate(2026, 12, 17), QTime(), QStringLiteral("12/17/2026")},
        {QDate(2026, 12, 17), QTime(0, 0), QStringLiteral("12/17/2026")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(PaymentStamp::text(c.date, c.time), c.text);
        QDate date;
        QTime time(1, 2, 3);
        PaymentStamp::fromText(c.text, date, time);
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(time, c.time == QTime(0, 0) ? QTime() : c.time);

        // The group's and its payment's XML forms keep it.
        qevClsPaymentGroup group;
        group.paymentDate = c.date;
        group.paymentTime = c.time;
        group.paymentList->addTendered(qevClsWayPaid::cash, 10)->paymentTime = c.time;
        group.paymentList->item(1)->paymentDate = c.date;
        qevClsPaymentGroup read;
        read.FromString(group.ToString());
        EXPECT_EQ(ValueText::fromDateTime(PaymentStamp::moment(read.paymentDate, read.paymentTime)),
                  c.text);
        const auto payment = read.paymentList->item(1);
        ASSERT_TRUE(payment);
        EXPECT_EQ(PaymentStamp::text(payment->paymentDate, payment->paymentTime), c.text);
        FakeGridSink grid;
        read.paymentList->addToGrid(grid);
        EXPECT_EQ(grid.text(1, 1), c.text);
    }
}

TEST(PaymentStamp, RemovingAfterAReceiptMomentComparesDateAndTime)
{
    const QDate day(2026, 12, 17);
    const auto paymentsLeft = [&](const QDateTime& after) {
        qevClsPaymentList payments;
        qevClsPaymentGroupList groups;
        for (const QTime& time : {QTime(), QTime(10, 0), QTime(15, 42)}) {
            qevClsPayment payment;
            payment.paymentDate = day;
            payment.paymentTime = time;
            payments.addPayment(payment, true);
            auto group = std::make_shared<qevClsPaymentGroup>();
            group->paymentDate = day;
            group->paymentTime = time;
            groups.addGroup(group);
        }
        payments.removeAfterReciptDate(after);
        groups.removeAfterReciptDate(after);
        EXPECT_EQ(groups.Count(), payments.Count());
        return payments.Count();
    };
    EXPECT_EQ(paymentsLeft(QDateTime(day, QTime(15, 42))), 3);
    EXPECT_EQ(paymentsLeft(QDateTime(day, QTime(15, 41, 59))), 2);
    EXPECT_EQ(paymentsLeft(QDateTime(day, QTime(0, 0))), 1);
    EXPECT_EQ(paymentsLeft(QDateTime(day.addDays(-1), QTime(23, 59, 59))), 0);
}
