#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

using DetailedAccountReportTest = AccountingTest;

TEST_F(DetailedAccountReportTest, ListsOnlyThePeriodWithBalancesFromItsStart)
{
    const qint32 bank = addAccount(u"Checking"_s, 2, u"1000"_s);
    const qint32 sales = addAccount(u"Sales"_s, 8);
    const qint32 rent = addAccount(u"Rent"_s, 6);
    setColumn(bank, u"OpeningBallance"_s, 1000.0);
    setColumn(bank, u"openingdate"_s, QDate(2024, 1, 1));
    addJournal(1, QDate(2024, 1, 10), bank, sales, 100.0);
    addJournal(2, QDate(2024, 2, 5), bank, sales, 50.0);
    addJournal(3, QDate(2024, 2, 20), rent, bank, 20.0);
    addJournal(4, QDate(2024, 3, 10), bank, sales, 7.0);

    qevClsAccountList report;
    report.fillWithDetail(QDate(2024, 2, 1), QDate(2024, 2, 28), bank);
    ASSERT_EQ(report.Count(), 1);
    const auto account = report.item(1);
    EXPECT_DOUBLE_EQ(account->startBal, 1100.0);
    EXPECT_DOUBLE_EQ(account->subBallance, 1130.0);
    const auto& entries = *account->detailedAcctEntryList();
    ASSERT_EQ(entries.Count(), 2);
    EXPECT_EQ(entries.item(1)->tDate, QDate(2024, 2, 5));
    EXPECT_EQ(entries.item(1)->EntryTypeDescription(), u"General Journal"_s);
    EXPECT_EQ(entries.item(1)->split, u"Sales"_s);
    EXPECT_DOUBLE_EQ(entries.item(1)->Balance, 1150.0);
    EXPECT_DOUBLE_EQ(entries.item(2)->amount, -20.0);
    EXPECT_EQ(entries.item(2)->split, u"Rent"_s);
    EXPECT_DOUBLE_EQ(entries.item(2)->Balance, 1130.0);
    EXPECT_EQ(report.CountWithChildrenDetailed(), 9);

    FakeGridSink grid;
    qint32 row = 1;
    report.AddToGridDetailed(grid, nullptr, false, row, 0);
    EXPECT_EQ(grid.rowCount(), 10);
    EXPECT_EQ(grid.row(0), QStringList({u"Type"_s, u"Date"_s, u"Num"_s, u"Name"_s, u"Memo"_s,
                                        u"Split"_s, u"Amount"_s, u"Ballance"_s}));
    EXPECT_EQ(grid.text(1, 0), u"1000 - Checking"_s);
    EXPECT_EQ(grid.text(1, 7), u"1100.00"_s);
    EXPECT_EQ(grid.text(2, 0), u"     General Journal"_s);
    EXPECT_EQ(grid.text(2, 1), u"2/5/2024"_s);
    EXPECT_EQ(grid.text(2, 4), QString());
    EXPECT_EQ(grid.text(2, 6), u"50.00"_s);
    EXPECT_EQ(grid.text(3, 7), u"1130.00"_s);
    EXPECT_EQ(grid.text(4, 0), u"Total 1000 - Checking"_s);
    EXPECT_EQ(grid.text(4, 6), u"30.00"_s);
    EXPECT_EQ(row, 6);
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
}
