#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountReport.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "service/qevClsVoreClient.h"
#include "platform/ProgressSink.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

using DetailedAccountReportTest = AccountingTest;

namespace {

// Every value, maximum and visibility a report gives its progress bar, in
// order.
class RecordedProgress final : public ProgressSink {
public:
    void setMaximum(int maximum) override { steps.append(u"max "_s + QString::number(maximum)); }
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        m_value = value;
        steps.append(QString::number(value));
    }
    void setVisible(bool visible) override { steps.append(visible ? u"show"_s : u"hide"_s); }

    QStringList steps;

private:
    int m_value = 0;
};

} // namespace

class DetailedAccountReportWithPostingsTest : public AccountingTest {
protected:
    void SetUp() override
    {
        AccountingTest::SetUp();
        bank = addAccount(u"Checking"_s, 2, u"1000"_s);
        sales = addAccount(u"Sales"_s, 8);
        rent = addAccount(u"Rent"_s, 6);
        setColumn(bank, u"OpeningBallance"_s, 1000.0);
        setColumn(bank, u"openingdate"_s, QDate(2024, 1, 1));
        addJournal(1, QDate(2024, 1, 10), bank, sales, 100.0);
        addJournal(2, QDate(2024, 2, 5), bank, sales, 50.0);
        addJournal(3, QDate(2024, 2, 20), rent, bank, 20.0);
        addJournal(4, QDate(2024, 3, 10), bank, sales, 7.0);
    }

    // The balances of the bank's history, in order.
    static QList<double> balances(const qevClsAccount& account)
    {
        QList<double> result;
        const auto& entries = *account.detailedAcctEntryList();
        for (qint32 position = 1; position <= entries.Count(); ++position)
            result.append(entries.item(position)->Balance());
        return result;
    }

    qint32 bank = -1;
    qint32 sales = -1;
    qint32 rent = -1;
};

TEST_F(DetailedAccountReportWithPostingsTest, ADateRangeSetsTheBalancesAndListsEveryPosting)
{
    qevClsAccountList report;
    report.fillWithDetail(QDate(2024, 2, 1), QDate(2024, 2, 28), bank);
    ASSERT_EQ(report.Count(), 1);
    const auto account = report.item(1);
    EXPECT_DOUBLE_EQ(account->startBal, 1100.0);
    EXPECT_DOUBLE_EQ(account->subBallance, 1130.0);
    const auto& entries = *account->detailedAcctEntryList();
    ASSERT_EQ(entries.Count(), 4);
    EXPECT_EQ(entries.item(2)->tDate, QDate(2024, 2, 5));
    EXPECT_EQ(entries.item(2)->EntryTypeDescription(), u"General Journal"_s);
    EXPECT_EQ(entries.item(2)->split, u"Sales"_s);
    EXPECT_DOUBLE_EQ(entries.item(3)->amount(), -20.0);
    EXPECT_EQ(entries.item(3)->split, u"Rent"_s);
    EXPECT_EQ(balances(*account), (QList<double>{1100, 1150, 1130, 1137}));
    EXPECT_EQ(report.CountWithChildrenDetailed(), 11);

    FakeGridSink grid;
    qint32 row = 1;
    report.AddToGridDetailed(grid, nullptr, false, row, 0);
    EXPECT_EQ(grid.rowCount(), 12);
    EXPECT_EQ(grid.row(0), QStringList({u"Type"_s, u"Date"_s, u"Num"_s, u"Name"_s, u"Memo"_s,
                                        u"Split"_s, u"Amount"_s, u"Ballance"_s}));
    EXPECT_EQ(grid.text(1, 0), u"1000 - Checking"_s);
    EXPECT_EQ(grid.text(1, 7), u"1100.00"_s);
    EXPECT_EQ(grid.text(3, 0), u"     General Journal"_s);
    EXPECT_EQ(grid.text(3, 1), u"2/5/2024"_s);
    EXPECT_EQ(grid.text(3, 4), QString());
    EXPECT_EQ(grid.text(3, 6), u"50.00"_s);
    EXPECT_EQ(grid.text(3, 7), u"1150.00"_s);
    EXPECT_EQ(grid.text(4, 7), u"1130.00"_s);
    EXPECT_EQ(grid.text(6, 0), u"Total 1000 - Checking"_s);
    EXPECT_EQ(grid.text(6, 6), u"137.00"_s);
    EXPECT_EQ(row, 8);
}

TEST_F(DetailedAccountReportWithPostingsTest, AStartOfTheSecondOfJanuaryTakesTheBalanceOfTheFirst)
{
    // Postings on 1 and 2 January: the start balance of a report from
    // 2 January is the balance as of 1 January.
    addJournal(5, QDate(2024, 1, 1), bank, sales, 30.0);
    addJournal(6, QDate(2024, 1, 2), bank, sales, 4.0);
    qevClsAccountList report;
    report.fillWithDetail(QDate(2024, 1, 2), QDate(2024, 1, 31), bank);
    ASSERT_EQ(report.Count(), 1);
    EXPECT_DOUBLE_EQ(report.item(1)->startBal, 1030.0);
}

// The window asks the facade, which sorts the tree once more: the balances
// still run through everything posted before the start date.
TEST_F(DetailedAccountReportWithPostingsTest, TheFacadesReportKeepsTheBalancesOfEarlierPostings)
{
    qevClsVoreClient client;
    qevClsErrorMsgs errors;
    const auto report = client.getAccountReport(QDate(2024, 2, 1), QDate(2024, 2, 28), -1, errors);
    EXPECT_EQ(errors.Count(), 0);
    const auto account = report->detailedAccounts().findItem(bank, {});
    ASSERT_TRUE(account);
    EXPECT_DOUBLE_EQ(account->startBal, 1100.0);
    EXPECT_EQ(balances(*account), (QList<double>{1100, 1150, 1130, 1137}));
    const auto reread = std::make_unique<qevClsAccountReport>();
    reread->FromString(report->ToString());
    const auto copy = reread->detailedAccounts().findItem(bank, {});
    ASSERT_TRUE(copy);
    EXPECT_EQ(balances(*copy), (QList<double>{1100, 1150, 1130, 1137}));
}

TEST_F(DetailedAccountReportTest, SubAccountsComeBeforeTheParentsOwnEntries)
{
    const qint32 assets = addAccount(u"Assets"_s, 12);
    const qint32 bank = addAccount(u"Bank"_s, 12, {}, assets);
    const qint32 sales = addAccount(u"Sales"_s, 8);
    addJournal(1, QDate(2024, 1, 10), bank, sales, 10.0);

    qevClsAccountList report;
    report.fillWithDetail({}, {}, -1);
    const auto top = report.item(1);
    ASSERT_EQ(top->id, assets);
    EXPECT_DOUBLE_EQ(top->startBal, 0.0);
    EXPECT_DOUBLE_EQ(top->totalDetailed(), 10.0);
    FakeGridSink grid;
    qint32 row = 1;
    report.AddToGridDetailed(grid, nullptr, false, row, 0);
    EXPECT_EQ(grid.text(1, 0), u"Assets"_s);
    EXPECT_EQ(grid.text(2, 0), u"     Bank"_s);
    EXPECT_EQ(grid.text(3, 0), u"          General Journal"_s);
    EXPECT_EQ(grid.text(4, 0), u"     Total Bank"_s);
    // No " - Other" rows: Assets has no entries of its own.
    EXPECT_EQ(grid.text(6, 0), u"Total Assets"_s);
    EXPECT_EQ(grid.text(6, 7), u"10.00"_s);
    // The account rows stand out; the columns fit their widest text.
    EXPECT_TRUE(grid.cellBold(1, 0));
    EXPECT_TRUE(grid.cellBold(2, 0));
    EXPECT_FALSE(grid.cellBold(3, 0));
    EXPECT_FALSE(grid.cellBold(4, 0));
    EXPECT_EQ(grid.columnWidth(0), grid.textWidth(u"            General Journal "_s));
    EXPECT_TRUE(grid.cellAlignment(3, 6) == GridSink::Alignment::Right);
}

TEST_F(DetailedAccountReportTest, EveryLevelMovesTheProgressBarToItsOwnPositions)
{
    const qint32 assets = addAccount(u"Assets"_s, 12);
    addAccount(u"Bank"_s, 12, {}, assets);
    addAccount(u"Cash"_s, 12, {}, assets);
    addAccount(u"Sales"_s, 8);

    qevClsAccountList report;
    report.fillWithDetail({}, {}, -1);
    ASSERT_EQ(report.Count(), 2);
    RecordedProgress progress;
    FakeGridSink grid;
    qint32 row = 1;
    report.AddToGridDetailed(grid, &progress, false, row, 0);
    // 4 accounts without entries: 4 * 7 rows and the header.
    EXPECT_EQ(progress.steps, QStringList({u"max 29"_s, u"0"_s, u"show"_s, u"1"_s, u"1"_s,
                                           u"2"_s, u"2"_s, u"hide"_s, u"0"_s}));
}
