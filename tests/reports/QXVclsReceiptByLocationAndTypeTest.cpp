#include "reports/QXVclsReceiptByLocationAndType.h"

#include "SalesRows.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "reports/ReportCells.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

// The receipts of March 2024 by location, purpose and way paid on a fresh
// database (12 pay types, 7 ways paid), worked out by hand.

namespace {

constexpr int kCash = 3;  // column of way paid 1
constexpr int kCheck = 4; // column of way paid 2

class ReceiptSummary : public SalesRows {
protected:
    void addLocation(const QString& id)
    {
        connection()->execute(u"INSERT INTO tblLocation (Location_ID, Location_Name) "
                              "VALUES (?, ?)"_s,
                              {id, QString(u"Lot "_s + id)});
    }
    // Deal 1 at 01, deal 2 at 02.
    // down (1) on 1, taken at 01 in cash: one payment of two lines, 150.
    // payment to account (3) on 2, taken at 01 by check: 200 on 3/31.
    // down on 2, taken at 02 in cash: 1,234.50.
    // Not in any block: down on 1 taken at NA in cash, 75.
    // Not at all: removed, 500; dated 4/1, 60; a payment without lines, 40.
    void addMarch()
    {
        addLocation(u"02"_s);
        addSale({.stock = 1, .saleType = 3, .location = u"01"_s});
        addSale({.stock = 2, .saleType = 3, .location = u"02"_s});
        addGroup(1, 1, QDate(2024, 3, 1), {{.wayPaid = 1, .lines = {100, 50}}});
        addGroup(2, 3, QDate(2024, 3, 31), {{.wayPaid = 2, .lines = {200}}}, false, u"01"_s);
        addGroup(2, 1, QDate(2024, 3, 12), {{.wayPaid = 1, .lines = {1234.5}}}, false, u"02"_s);
        addGroup(1, 1, QDate(2024, 3, 5), {{.wayPaid = 1, .lines = {75}}}, false, u"NA"_s);
        addGroup(1, 1, QDate(2024, 3, 6), {{.wayPaid = 1, .lines = {500}}}, true);
        addGroup(1, 1, QDate(2024, 4, 1), {{.wayPaid = 1, .lines = {60}}});
        addGroup(1, 1, QDate(2024, 3, 7), {{.wayPaid = 1, .lines = {}}});
    }
    QXVclsReceiptByLocationAndType calculated(const QDate& date = QDate(2024, 3, 15))
    {
        QXVclsReceiptByLocationAndType report;
        report.setReportdate(date);
        report.CalulateAll();
        return report;
    }
    // The row with the label and locations; -1 when there is none.
    static int rowOf(const QXVclsReceiptByLocationAndType& report, const QString& label,
                     const QString& account = {}, const QString& place = {})
    {
        for (int row = 0; row < report.rowCount(); ++row)
            if (report.cell(0, row) == label && report.cell(1, row) == account &&
                report.cell(2, row) == place)
                return row;
        return -1;
    }
};

} // namespace

TEST_F(ReceiptSummary, TwoLocationsTwelvePayTypesSevenWaysGiveTenBySixtyTwo)
{
    addMarch();
    const QXVclsReceiptByLocationAndType report = calculated();
    EXPECT_EQ(report.Reportdate(), QDate(2024, 3, 1));
    EXPECT_EQ(report.colCount(), 10);
    EXPECT_EQ(report.rowCount(), 62);
    EXPECT_EQ(report.cell(0, 0), u"Purpose"_s);
    EXPECT_EQ(report.cell(1, 0), u"Account Location"_s);
    EXPECT_EQ(report.cell(2, 0), u"Received At"_s);
    EXPECT_EQ(report.cell(kCash, 0), u"Cash"_s);
    EXPECT_EQ(report.cell(0, 61), u"TOTAL"_s);
    // The blank rows around each subtotal.
    const int subtotal = rowOf(report, u"SUBTOTAL"_s, u"01"_s, u"01"_s);
    ASSERT_GT(subtotal, 0);
    EXPECT_EQ(report.cell(0, subtotal - 1), QString());
    EXPECT_EQ(report.cell(kCash, subtotal + 1), QString());
}

TEST_F(ReceiptSummary, EachPaymentCountsOnceInItsCellSubtotalAndTotal)
{
    addMarch();
    const QXVclsReceiptByLocationAndType report = calculated();
    struct Case {
        const char* label;
        const char* account;
        const char* place;
        int column;
        const char* amount;
    };
    const Case cases[] = {
        {"down", "01", "01", kCash, "150.00"},
        {"down", "01", "01", kCheck, "0.00"},
        {"SUBTOTAL", "01", "01", kCash, "150.00"},
        {"payment to account", "02", "01", kCheck, "200.00"},
        {"SUBTOTAL", "02", "01", kCheck, "200.00"},
        {"down", "02", "02", kCash, "1,234.50"},
        {"SUBTOTAL", "02", "02", kCash, "1,234.50"},
        {"SUBTOTAL", "01", "02", kCash, "0.00"},
        {"TOTAL", "", "", kCash, "1,459.50"},
        {"TOTAL", "", "", kCheck, "200.00"},
        {"TOTAL", "", "", kCheck + 1, "0.00"},
    };
    for (const Case& c : cases) {
        const int row = rowOf(report, QString::fromUtf8(c.label), QString::fromUtf8(c.account),
                              QString::fromUtf8(c.place));
        ASSERT_GE(row, 0) << c.label << " " << c.account << " " << c.place;
        EXPECT_EQ(report.cell(c.column, row), QString::fromUtf8(c.amount))
            << c.label << " " << c.account << " " << c.place << " " << c.column;
    }
}

TEST_F(ReceiptSummary, SpanishLabelsAreExactAndTheTotalsStayEnglish)
{
    addMarch();
    connection()->execute(u"INSERT INTO tblPaymentTypes (ID, Payment_Type) VALUES (30, 'Down')"_s);
    LanguageSwitch::setSpanish(true);
    const QXVclsReceiptByLocationAndType report = calculated();
    EXPECT_EQ(report.rowCount(), 66);
    EXPECT_GE(rowOf(report, u"Enganche"_s, u"01"_s, u"01"_s), 0);
    EXPECT_GE(rowOf(report, u"Down"_s, u"01"_s, u"01"_s), 0);
    EXPECT_GE(rowOf(report, u"SUBTOTAL"_s, u"01"_s, u"01"_s), 0);
    EXPECT_EQ(report.cell(0, 0), u"Proposito"_s);
    EXPECT_EQ(report.cell(kCash, 0), u"Efectivo"_s);
    EXPECT_EQ(report.cell(kCheck, 0), u"Check"_s);
    EXPECT_EQ(report.cell(0, report.rowCount() - 1), u"TOTAL"_s);
}

TEST_F(ReceiptSummary, ALocationIdWithAnApostropheMatchesItsOwnPaymentsWhateverTheCase)
{
    connection()->execute(u"DELETE FROM tblLocation WHERE Location_ID = '01'"_s);
    addLocation(u"O'"_s);
    addSale({.stock = 1, .saleType = 3, .location = u"o'"_s});
    addGroup(1, 1, QDate(2024, 3, 3), {{.wayPaid = 1, .lines = {80}}}, false, u"O'"_s);
    const QXVclsReceiptByLocationAndType report = calculated();
    EXPECT_EQ(report.rowCount(), 17);
    const int row = rowOf(report, u"down"_s, u"O'"_s, u"O'"_s);
    ASSERT_GE(row, 0);
    EXPECT_EQ(report.cell(kCash, row), u"80.00"_s);
}

TEST_F(ReceiptSummary, AMonthWithoutPaymentsShowsZerosAndTheLabels)
{
    addMarch();
    const QXVclsReceiptByLocationAndType report = calculated(QDate(2024, 6, 30));
    EXPECT_EQ(report.Reportdate(), QDate(2024, 6, 1));
    for (int row = 1; row < report.rowCount(); ++row)
        if (!report.cell(0, row).isEmpty()) {
            for (int column = kCash; column < report.colCount(); ++column) {
                EXPECT_EQ(report.cell(column, row), u"0.00"_s);
            }
        }
}

TEST_F(ReceiptSummary, TheTextFormCarriesTheMatrixAndRefusesAShortOne)
{
    addMarch();
    const QXVclsReceiptByLocationAndType report = calculated();
    QXVclsReceiptByLocationAndType copy;
    copy.FromString(report.ToString());
    EXPECT_EQ(copy.ToString(), report.ToString());
    FakeGridSink a, b;
    report.FillGrid(a);
    copy.FillGrid(b);
    EXPECT_EQ(b.rowCount(), 62);
    EXPECT_EQ(a.text(61, kCash), b.text(61, kCash));
    const QString text = report.ToString();
    const QString sep = ReportCells::separator();
    for (const QString& wrong : QStringList{text.left(text.size() / 2),
                                            u"QXVclsReceiptByLocationAndType"_s + sep +
                                                u"3/1/2024"_s + sep + u"two"_s + sep,
                                            u"QXVclsReceiptByLocationAndType"_s + sep}) {
        QXVclsReceiptByLocationAndType read;
        EXPECT_THROW(read.FromString(wrong), RaisedError);
        EXPECT_EQ(read.rowCount(), 0);
    }
}
