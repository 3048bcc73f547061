#include "repairs/QXVclsRepairSummary.h"

#include "common/qevClsStringList.h"
#include "deal/qevClsTax.h"
#include "platform/DbConnection.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairParts.h"
#include "support/FakeGridSink.h"

// The repair summary of a month: its period, one row per service line, merged rows
// of one vehicle, and its text form.

using namespace Qt::Literals::StringLiterals;

namespace {

class RepairSummaryTest : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        const auto connection = db.connect();
        connection->execute(QStringLiteral("INSERT INTO tblPerson (ID, Last_Name, First_Name) "
                                           "VALUES (5, 'Adams', 'Ann'), (6, 'Baker', 'Bob')"));
        addDeal(1, 1, QDate(2024, 2, 1));
        addDeal(2, 1, QDate(2024, 2, 1));
        connection->execute(
            QStringLiteral("UPDATE tblDeal SET Buyer_1 = 6 WHERE Stock_Number = 2"));
    }
    // A bill that is not charged, so the charge rules stay out of the way.
    void store(qint32 stock, const QDate& date, double parts, qint32 taxId,
               const QStringList& services)
    {
        qevClsRepair bill;
        bill.stocknum = stock;
        bill.repairDate = date;
        bill.charge = false;
        bill.laborCost = 10;
        bill.towingCost = 5;
        bill.tsalesTax()->setTaxID(taxId);
        bill.parts()->Add(QString(), QStringLiteral("part"), parts, 1);
        for (const QString& service : services)
            bill.services()->Add(service, 1);
        ASSERT_TRUE(bill.addToDB(errors)) << shown();
    }
};

} // namespace

TEST(QXVclsRepairSummaryPeriodTest, ThePeriodIsAMonthLessADay)
{
    const std::pair<QDate, QDate> cases[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 31)},
        {QDate(2024, 3, 15), QDate(2024, 4, 14)},
        {QDate(2023, 1, 31), QDate(2023, 2, 27)},
        {QDate(2024, 1, 31), QDate(2024, 2, 28)},
    };
    for (const auto& [start, end] : cases)
        EXPECT_EQ(QXVclsRepairSummary::endOf(start), end) << start.toString().toStdString();
}

TEST_F(RepairSummaryTest, EachServiceLineIsOneRowAndAVehiclesRunKeepsItsLastRow)
{
    store(1, QDate(2024, 3, 15), 100, kTaxId, {QStringLiteral("Pads"), QStringLiteral("Rotors")});
    store(1, QDate(2024, 4, 14), 20, 0, {});
    store(2, QDate(2024, 4, 1), 50, 99, {QStringLiteral("Oil")}); // no such tax row
    store(2, QDate(2024, 4, 15), 70, kTaxId, {QStringLiteral("Too late")});

    QXVclsRepairSummary report;
    report.setReportdate(QDate(2024, 3, 15));
    report.setEndDate(QDate(2030, 1, 1));
    report.CalculateAll();
    EXPECT_EQ(report.EndDate(), QDate(2024, 4, 14));
    // The bill with two service lines is two rows, each with its amounts.
    ASSERT_EQ(report.cells().size(), 36);
    const QStringList expected{
        u"VIN1"_s, u"Adams"_s, u"Ann"_s, u"20"_s,  u"0"_s, u"10"_s, u"0"_s, u"5"_s, QString(),
        u"VIN1"_s, u"Adams"_s, u"Ann"_s, u"100"_s, u"7"_s, u"10"_s, u"0"_s, u"5"_s, u"Pads"_s,
        u"VIN1"_s, u"Adams"_s, u"Ann"_s, u"100"_s, u"7"_s, u"10"_s, u"0"_s, u"5"_s, u"Rotors"_s,
        u"VIN2"_s, u"Baker"_s, u"Bob"_s, u"50"_s,  u"0"_s, u"10"_s, u"0"_s, u"5"_s, u"Oil"_s};
    EXPECT_EQ(report.cells(), expected);

    FakeGridSink grid;
    report.FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(0, 4), QStringLiteral("Sales Tax on Parts"));
    // The run's last row gives the amounts; the earlier ones are not added.
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("100"));
    EXPECT_EQ(grid.text(1, 4), QStringLiteral("7"));
    EXPECT_EQ(grid.text(1, 5), QStringLiteral("10"));
    EXPECT_EQ(grid.text(1, 7), QStringLiteral("5"));
    // Every row of the run gives its text, the one without services an empty one.
    EXPECT_EQ(grid.text(1, 8), QStringLiteral(", Pads, Rotors"));
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("Baker"));
    EXPECT_EQ(grid.text(2, 3), QStringLiteral("50"));
    EXPECT_EQ(grid.text(2, 8), QStringLiteral("Oil"));
}

TEST_F(RepairSummaryTest, IdenticalRowsAppearOnceAndRowsWithoutAVehicleAreMergedToo)
{
    store(2, QDate(2024, 3, 2), 40, kTaxId, {QStringLiteral("Belt")});
    store(2, QDate(2024, 3, 9), 40, kTaxId, {QStringLiteral("Belt")});
    store(30, QDate(2024, 3, 4), 15, 0, {QStringLiteral("Wash")}); // no deal
    store(31, QDate(2024, 3, 5), 25, 0, {QStringLiteral("Wax")});  // no deal

    QXVclsRepairSummary report;
    report.setReportdate(QDate(2024, 3, 1));
    report.CalculateAll();
    const QStringList expected{
        QString(), QString(),  QString(), u"15"_s, u"0"_s,   u"10"_s, u"0"_s, u"5"_s, u"Wash"_s,
        QString(), QString(),  QString(), u"25"_s, u"0"_s,   u"10"_s, u"0"_s, u"5"_s, u"Wax"_s,
        u"VIN2"_s, u"Baker"_s, u"Bob"_s,  u"40"_s, u"2.8"_s, u"10"_s, u"0"_s, u"5"_s, u"Belt"_s};
    EXPECT_EQ(report.cells(), expected);

    FakeGridSink grid;
    report.FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(1, 0), QString());
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("25"));
    EXPECT_EQ(grid.text(1, 8), QStringLiteral("Wash, Wax"));
    EXPECT_EQ(grid.text(2, 3), QStringLiteral("40"));
    EXPECT_EQ(grid.text(2, 8), QStringLiteral("Belt"));
}

TEST_F(RepairSummaryTest, AnEmptyPeriodShowsTheHeadingsOnly)
{
    QXVclsRepairSummary report;
    report.setReportdate(QDate(2024, 3, 1));
    report.CalculateAll();
    EXPECT_TRUE(report.cells().isEmpty());
    FakeGridSink grid;
    report.FillGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 9);
}

TEST_F(RepairSummaryTest, TheTextFormCarriesTheCountAndEveryCell)
{
    store(1, QDate(2024, 3, 2), 10, kTaxId, {QStringLiteral("Belt")});
    store(2, QDate(2024, 3, 3), 10, kTaxId, {});
    QXVclsRepairSummary report;
    report.setReportdate(QDate(2024, 3, 1));
    report.CalculateAll();
    const QString text = report.ToString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("3/1/2024^^18^^VIN1^^")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("^^3/31/2024^^")));
    QXVclsRepairSummary back;
    back.FromString(text);
    EXPECT_EQ(back.Reportdate(), QDate(2024, 3, 1));
    EXPECT_EQ(back.EndDate(), QDate(2024, 3, 31));
    EXPECT_EQ(back.cells(), report.cells());

    QXVclsRepairSummary request;
    request.setReportdate(QDate(2024, 3, 1));
    back.FromString(request.ToString());
    EXPECT_EQ(back.cells(), report.cells()); // a count of 0 leaves the cells alone
}
