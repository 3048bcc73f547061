#include "reports/QXVclsCashSalesReport.h"

#include "SalesRows.h"
#include "common/RaisedError.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

// The cash sales of March 2024 on a fresh database, worked out by hand.

namespace {

class CashSalesReport : public SalesRows {
protected:
    // 1: retail, sold on the last day of March to a person, with two
    //    trade-ins, misc fees, a deposit paid in February, a removed deposit
    //    and a payment of two lines.
    // 2: wholesale, sold on 1 March to a company, at the rates of 0.
    // 3: retail sold on 1 April; 4: a note deal sold in March.
    void addMarch()
    {
        addPerson(50, u"Rivera"_s, u"Dana"_s, u"123-45-6789"_s);
        addCompanyBuyer(51, u"Acme Autos"_s);
        addSalesman(7, u"Smith"_s);
        addSale({.stock = 1,
                 .sold = QDate(2024, 3, 31),
                 .price = 10000,
                 .carTaxRate = 0.0625,
                 .invTaxRate = 0.0025,
                 .vin = u"1FTEX1"_s,
                 .buyer = 50,
                 .salesman = 7});
        addTrade(1, 101, 1000, 400, u"TRADEVIN1"_s);
        addTrade(1, 102, 500, 0, u"TRADEVIN2"_s);
        addItemized(1, 3, 150);
        addItemized(1, 4, 50);
        addGroup(1, 7, QDate(2024, 2, 20), {{.lines = {300}}});
        addGroup(1, 8, QDate(2024, 3, 2), {{.lines = {200}}}, true);
        addGroup(1, 1, QDate(2024, 3, 31), {{.wayPaid = 1, .lines = {100, 50}}});
        addSale({.stock = 2, .saleType = 2, .sold = QDate(2024, 3, 1), .price = 2500, .buyer = 51});
        addSale({.stock = 3, .sold = QDate(2024, 4, 1), .price = 3000, .buyer = 50});
        addSale(
            {.stock = 4, .saleType = 3, .sold = QDate(2024, 3, 15), .price = 4000, .buyer = 50});
    }
    QXVclsCashSalesReport calculated(const QDate& date)
    {
        QXVclsCashSalesReport report;
        report.setReportdate(date);
        report.CalculateAll();
        return report;
    }
};

} // namespace

TEST_F(CashSalesReport, RetailAndWholesaleDealsOfTheMonthToTheCent)
{
    addMarch();
    const QXVclsCashSalesReport report = calculated(QDate(2024, 3, 17));
    const ReportCells& cells = report.cells();
    ASSERT_EQ(cells.rows(), 2);
    EXPECT_EQ(cells.count(), 31);
    const QStringList first = cells.cells().mid(0, 16);
    EXPECT_EQ(first,
              (QStringList{u""_s, u""_s, u""_s, u"1FTEX1"_s, u"3/31/2024"_s, u"Rivera, Dana"_s,
                           u"Retail"_s, u"10000"_s, u"1500"_s, u"531.25"_s, u"200"_s, u"25"_s,
                           u"300"_s, u"450"_s, u"Smith"_s, u"TRADEVIN2"_s}));
    const QStringList second = cells.cells().mid(16, 16);
    EXPECT_EQ(second, (QStringList{u""_s, u""_s, u""_s, u"VIN2"_s, u"3/1/2024"_s, u"Acme Autos"_s,
                                   u"Wholesale"_s, u"2500"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                                   u"0"_s, u"0"_s, u""_s, u""_s}));
}

TEST_F(CashSalesReport, AnyDayOfTheMonthGivesTheSameReport)
{
    addMarch();
    EXPECT_EQ(calculated(QDate(2024, 3, 1)).cells().cells(),
              calculated(QDate(2024, 3, 31)).cells().cells());
    EXPECT_EQ(calculated(QDate(2024, 4, 30)).cells().rows(), 1);
}

TEST_F(CashSalesReport, AMonthWithoutSalesIsEmptyAndFillsNoRows)
{
    addMarch();
    const QXVclsCashSalesReport report = calculated(QDate(2024, 5, 5));
    EXPECT_EQ(report.cells().count(), 0);
    FakeGridSink grid;
    report.FillGrid(grid);
    EXPECT_EQ(grid.rowCount(), 0);
    const QString sep = ReportCells::separator();
    EXPECT_EQ(report.ToString(),
              u"QXVclsCashSalesReport"_s + sep + u"5/5/2024"_s + sep + u"0"_s + sep);
}

TEST_F(CashSalesReport, TheTextFormCarriesTheRows)
{
    addMarch();
    const QXVclsCashSalesReport report = calculated(QDate(2024, 3, 17));
    QXVclsCashSalesReport copy;
    copy.FromString(report.ToString());
    EXPECT_EQ(copy.Reportdate(), QDate(2024, 3, 17));
    EXPECT_EQ(copy.ToString(), report.ToString());
    FakeGridSink grid;
    grid.setColumnCount(16);
    copy.FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(1, 5), u"Acme Autos"_s);
}

TEST_F(CashSalesReport, ATextWithMissingFieldsOrBadNumbersIsRefused)
{
    addMarch();
    const QString text = calculated(QDate(2024, 3, 17)).ToString();
    const QString sep = ReportCells::separator();
    const QStringList bad{text.left(text.size() - 20), u"QXVclsCashSalesReport"_s + sep,
                          u"QXVclsCashSalesReport"_s + sep + u"3/1/2024"_s + sep + u"x"_s + sep,
                          u"QXVclsCashSalesReport"_s + sep + u"nodate"_s + sep + u"0"_s + sep};
    for (const QString& wrong : bad) {
        QXVclsCashSalesReport report;
        report.setReportdate(QDate(2020, 1, 1));
        EXPECT_THROW(report.FromString(wrong), RaisedError) << wrong.toStdString();
        EXPECT_EQ(report.Reportdate(), QDate(2020, 1, 1));
        EXPECT_EQ(report.cells().count(), 0);
    }
}

TEST_F(CashSalesReport, OnlyABuyerWithoutAnySocialSecurityNumberIsNamedByTheCompany)
{
    // A zero-length number is a number given: the person's name shows.
    addPerson(60, u"Lopez"_s, u"Ana"_s, u""_s);
    addSale({.stock = 9, .sold = QDate(2024, 3, 5), .price = 100, .buyer = 60});
    const QXVclsCashSalesReport report = calculated(QDate(2024, 3, 1));
    ASSERT_EQ(report.cells().rows(), 1);
    EXPECT_EQ(report.cells().cells().at(5), u"Lopez, Ana"_s);
}
