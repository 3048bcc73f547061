#include "reports/QXVclsSalesCommissionReport.h"

#include "SalesRows.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "reports/ReportCells.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

// The vehicles sold in March 2024 on a fresh database, worked out by hand.

namespace {

class SalesCommissionReport : public SalesRows {
protected:
    // 1: retail at 01 on 3/1 to a person by Smith, two trade-ins (credits
    //    1,000 and 500, payoffs 400 and 0), a down payment of 750 (code 16).
    // 2: note at O' on 3/31 to a company by SMITH, no trade-in.
    // 3: wholesale at 01 on 4/1; 4: retail at 01 on 2/29.
    void addMarch()
    {
        connection()->execute(u"INSERT INTO tblLocation (Location_ID, Location_Name) "
                              "VALUES ('O''', 'Lot O')"_s);
        addPerson(50, u"Rivera"_s, u"Dana"_s, u"123-45-6789"_s);
        addCompanyBuyer(51, u"Acme Autos"_s);
        addSalesman(7, u"Smith"_s);
        addSalesman(8, u"SMITH"_s);
        addSale(
            {.stock = 1, .sold = QDate(2024, 3, 1), .price = 12500.5, .buyer = 50, .salesman = 7});
        addTrade(1, 101, 1000, 400, u"T1"_s);
        addTrade(1, 102, 500, 0, u"T2"_s);
        addItemized(1, 16, 750);
        addItemized(1, 3, 99);
        addSale({.stock = 2,
                 .saleType = 3,
                 .sold = QDate(2024, 3, 31),
                 .price = 8000,
                 .location = u"O'"_s,
                 .buyer = 51,
                 .salesman = 8});
        addSale({.stock = 3, .saleType = 2, .sold = QDate(2024, 4, 1), .price = 3000});
        addSale({.stock = 4, .sold = QDate(2024, 2, 29), .price = 3000});
    }
    QXVclsSalesCommissionReport calculated(const QString& location, const QString& type)
    {
        QXVclsSalesCommissionReport report;
        report.StartDate = QDate(2024, 3, 1);
        report.EndDate = QDate(2024, 3, 31);
        report.location = location;
        report.TypeOfSale = type;
        report.CalulateAll();
        return report;
    }
};

} // namespace

TEST_F(SalesCommissionReport, TheRowsOfThePeriodToTheCent)
{
    addMarch();
    const QXVclsSalesCommissionReport report = calculated(u"*"_s, u"*"_s);
    ASSERT_EQ(report.rowCount(), 2);
    EXPECT_EQ(report.row(0), (QStringList{u"0"_s, u""_s, u""_s, u""_s, u""_s, u"VIN1"_s,
                                          u"Retail"_s, u"Rivera, Dana"_s, u"12500.5"_s,
                                          u"3/1/2024"_s, u"750"_s, u"1100"_s, u"Smith"_s}));
    EXPECT_EQ(report.row(1), (QStringList{u"0"_s, u""_s, u""_s, u""_s, u""_s, u"VIN2"_s, u"Note"_s,
                                          u"Acme Autos"_s, u"8000"_s, u"3/31/2024"_s, u"0"_s,
                                          u"0"_s, u"SMITH"_s}));
}

TEST_F(SalesCommissionReport, ALocationOrTypeIsAPatternOfTheProgramsWildcards)
{
    addMarch();
    // A March sale at no location: no pattern matches it, "*" included.
    addSale({.stock = 5, .sold = QDate(2024, 3, 5), .price = 100});
    connection()->execute(u"UPDATE tblDeal SET Location_ID = NULL WHERE Stock_Number = 5"_s);
    struct Case {
        const char16_t* location;
        const char16_t* type;
        QStringList vins;
    };
    const Case cases[] = {
        {u"*", u"*", {u"VIN1"_s, u"VIN2"_s}},
        {u"01", u"*", {u"VIN1"_s}},
        {u"O'", u"*", {u"VIN2"_s}},
        {u"o'", u"note", {u"VIN2"_s}},
        {u"*", u"Note", {u"VIN2"_s}},
        {u"*", u"Retail", {u"VIN1"_s}},
        {u"*", u"Wholesale", {}},
        {u"0%", u"*", {}},
        {u"*", u"%", {}},
        {u"0*", u"*", {u"VIN1"_s}},
        {u"?'", u"*", {u"VIN2"_s}},
        {u"*", u"ret*", {u"VIN1"_s}},
        {u"*", u"N?te", {u"VIN2"_s}},
        {u"0?", u"W*", {}},
    };
    for (const Case& c : cases) {
        const QXVclsSalesCommissionReport report =
            calculated(QString::fromUtf16(c.location), QString::fromUtf16(c.type));
        QStringList vins;
        for (int row = 0; row < report.rowCount(); ++row)
            vins.append(report.row(row).at(5));
        EXPECT_EQ(vins, c.vins) << QString::fromUtf16(c.location).toStdString() << " "
                                << QString::fromUtf16(c.type).toStdString();
    }
}

TEST_F(SalesCommissionReport, TheGridHoldsTheHeadingsAndTheRows)
{
    addMarch();
    FakeGridSink grid;
    grid.setRowCount(5);
    calculated(u"*"_s, u"*"_s).FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(0, 12), u"Sales Person"_s);
    EXPECT_EQ(grid.text(2, 7), u"Acme Autos"_s);
    QXVclsSalesCommissionReport empty;
    empty.FillGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
}

TEST_F(SalesCommissionReport, TheTextFormCarriesTheReportAndRefusesABadOne)
{
    addMarch();
    const QXVclsSalesCommissionReport report = calculated(u"01"_s, u"*"_s);
    QXVclsSalesCommissionReport copy;
    copy.FromString(report.ToString());
    EXPECT_EQ(copy.ToString(), report.ToString());
    EXPECT_EQ(copy.location, u"01"_s);
    EXPECT_EQ(copy.EndDate, QDate(2024, 3, 31));
    const QString sep = ReportCells::separator();
    QXVclsSalesCommissionReport none;
    none.StartDate = QDate(2024, 3, 1);
    none.EndDate = QDate(2024, 3, 31);
    EXPECT_EQ(none.ToString(), u"QXVclsSalesCommisionReport"_s + sep + u"3/1/2024"_s + sep +
                                   u"3/31/2024"_s + sep + u"*"_s + sep + u"*"_s + sep + u"0"_s +
                                   sep);
    // The amounts and the year are read as numbers, the sell day as a date,
    // and written back in their own forms.
    QString padded = report.ToString();
    ASSERT_TRUE(padded.contains(sep + u"12500.5"_s + sep));
    padded.replace(sep + u"12500.5"_s + sep, sep + u"12500.50"_s + sep);
    QXVclsSalesCommissionReport read;
    read.FromString(padded);
    EXPECT_EQ(read.ToString(), report.ToString());
    ASSERT_EQ(read.rowCount(), 1);
    const SalesCommissionRow& first = read.sale(0);
    EXPECT_EQ(first.vin, u"VIN1"_s);
    EXPECT_NEAR(first.price, 12500.5, 0.005);
    EXPECT_EQ(first.sellDay, QDate(2024, 3, 1));
    EXPECT_NEAR(first.downPayment, 750, 0.005);
    EXPECT_NEAR(first.tradeCredit, 1100, 0.005);
    EXPECT_EQ(first.year, 0);
    EXPECT_EQ(first.salesperson, u"Smith"_s);
    QString badPrice = report.ToString();
    badPrice.replace(u"12500.5"_s, u"lots"_s);
    const QString text = report.ToString();
    for (const QString& wrong : QStringList{text.left(text.size() - 10), badPrice,
                                            u"QXVclsSalesCommisionReport"_s + sep}) {
        QXVclsSalesCommissionReport read;
        EXPECT_THROW(read.FromString(wrong), RaisedError);
        EXPECT_EQ(read.rowCount(), 0);
        EXPECT_EQ(read.location, u"*"_s);
    }
}

TEST(SalesCommissionGrouping, ThreeSalesByTwoSalespeopleGiveFiveRows)
{
    FakeGridSink grid;
    grid.setColumnCount(QXVclsSalesCommissionReport::kColumns);
    grid.setRowCount(1);
    const auto sale = [&grid](const QString& vin, const QString& price, const QString& down,
                              const QString& salesperson) {
        QStringList cells(QXVclsSalesCommissionReport::kColumns);
        cells[5] = vin;
        cells[8] = price;
        cells[10] = down;
        cells[12] = salesperson;
        grid.appendRow(cells);
    };
    sale(u"A"_s, u"1000.25"_s, u"100"_s, u"Smith"_s);
    sale(u"B"_s, u"500"_s, u"0"_s, u"Jones"_s);
    sale(u"C"_s, u"2000.5"_s, u"250.5"_s, u"Smith"_s);
    QXVclsSalesCommissionReport::groupBySalesperson(grid);
    ASSERT_EQ(grid.rowCount(), 6);
    const QStringList vins{grid.text(1, 5), grid.text(2, 5), grid.text(3, 5), grid.text(4, 5),
                           grid.text(5, 5)};
    EXPECT_EQ(vins, (QStringList{u"B"_s, u""_s, u"A"_s, u"C"_s, u""_s}));
    EXPECT_EQ(grid.text(2, 12), u"Jones Total"_s);
    EXPECT_EQ(grid.text(2, 8), u"500"_s);
    EXPECT_EQ(grid.text(5, 12), u"Smith Total"_s);
    EXPECT_EQ(grid.text(5, 8), u"3000.75"_s);
    EXPECT_EQ(grid.text(5, 10), u"350.5"_s);
    EXPECT_EQ(grid.text(5, 11), u""_s);
}

TEST(SalesCommissionGrouping, CaseSeparatesAndAnEmptySalespersonIsTotalled)
{
    FakeGridSink grid;
    grid.setColumnCount(QXVclsSalesCommissionReport::kColumns);
    grid.setRowCount(1);
    for (const QString& salesperson : {u"Smith"_s, u"SMITH"_s, u""_s}) {
        QStringList cells(QXVclsSalesCommissionReport::kColumns);
        cells[8] = u"10"_s;
        cells[10] = u"1"_s;
        cells[12] = salesperson;
        grid.appendRow(cells);
    }
    QXVclsSalesCommissionReport::groupBySalesperson(grid);
    ASSERT_EQ(grid.rowCount(), 7);
    EXPECT_EQ(grid.text(2, 12), u" Total"_s);
    EXPECT_EQ(grid.text(4, 12), u"SMITH Total"_s);
    EXPECT_EQ(grid.text(6, 12), u"Smith Total"_s);
    FakeGridSink numbers;
    numbers.setColumnCount(QXVclsSalesCommissionReport::kColumns);
    numbers.setRowCount(1);
    for (const QString& salesperson : {u"10"_s, u"9"_s}) {
        QStringList cells(QXVclsSalesCommissionReport::kColumns);
        cells[12] = salesperson;
        numbers.appendRow(cells);
    }
    // Salespeople named by numbers are ordered by value, as the grid sorts.
    QXVclsSalesCommissionReport::groupBySalesperson(numbers);
    ASSERT_EQ(numbers.rowCount(), 5);
    EXPECT_EQ(numbers.text(2, 12), u"9 Total"_s);
    EXPECT_EQ(numbers.text(4, 12), u"10 Total"_s);
    FakeGridSink headingsOnly;
    headingsOnly.setRowCount(1);
    QXVclsSalesCommissionReport::groupBySalesperson(headingsOnly);
    EXPECT_EQ(headingsOnly.rowCount(), 1);
}
