#include "reports/QXVclsInsuranceSummary.h"

#include "SalesRows.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "reports/ReportCells.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

// Sold note accounts and their insurance on a fresh database.

namespace {

class InsuranceSummary : public SalesRows {
protected:
    void addAccount(qint64 stock, int saleType, int noteStatus, int insurance, const QDate& expires,
                    const QString& location = u"01"_s)
    {
        addPerson(int(500 + stock), u"Last%1"_s.arg(stock), u"First"_s, u"111-22-3333"_s);
        addSale({.stock = stock,
                 .saleType = saleType,
                 .sold = QDate(2024, 1, 10),
                 .location = location,
                 .buyer = int(500 + stock)});
        connection()->execute(u"UPDATE tblDeal SET Note_Status = ?, Old_System_ID = ? "
                              "WHERE Stock_Number = ?"_s,
                              {noteStatus, u"S%1"_s.arg(stock), stock});
        if (insurance != 0)
            connection()->execute(
                u"INSERT INTO tblInsurance (Stock_Number, status, Expiration_Date, "
                "Policy_Number, Agency) VALUES (?, ?, ?, ?, ?)"_s,
                {stock, insurance, expires, u"P%1"_s.arg(stock), QString()});
    }
    // 1: active, full coverage, expired yesterday.
    // 2: inactive, liability, expiring today.
    // 3: in collections (code 3); 4: a retail sale; 5: no insurance row.
    // 6: active, liability, at location O'; 7: active, liability, at no
    // location, which no location pattern takes, "*" included.
    void addBook()
    {
        const QDate today = QDate::currentDate();
        addAccount(1, 3, 1, 2, today.addDays(-1));
        addAccount(2, 3, 2, 1, today);
        addAccount(3, 3, 3, 2, today.addDays(-5));
        addAccount(4, 1, 1, 2, today.addDays(-5));
        addAccount(5, 3, 1, 0, {});
        addAccount(6, 3, 1, 1, today.addDays(30), u"O'"_s);
        addAccount(7, 3, 1, 1, today.addDays(30));
        connection()->execute(u"UPDATE tblDeal SET Location_ID = NULL WHERE Stock_Number = 7"_s);
    }
    QStringList stocks(const QString& location, const QString& type)
    {
        QXVclsInsuranceSummary report;
        report.setlocationID(location);
        report.setInsuranceType(type);
        report.CalculateAll();
        QStringList found;
        for (int first = 0; first < report.itemCount(); first += QXVclsInsuranceSummary::kItems)
            found.append(report.items().at(first));
        return found;
    }
};

} // namespace

TEST_F(InsuranceSummary, TheAccountsOfEachTypeAndLocation)
{
    addBook();
    struct Case {
        const char16_t* location;
        const char16_t* type;
        QStringList stocks;
    };
    const Case cases[] = {
        {u"*", u"*", {u"S1"_s, u"S2"_s, u"S6"_s}},
        {u"*", u"Cancelled", {u"S1"_s}},
        {u"*", u"Full Coverage", {u"S1"_s}},
        {u"*", u"liability", {u"S2"_s, u"S6"_s}},
        {u"*", u"None", {}},
        {u"01", u"*", {u"S1"_s, u"S2"_s}},
        {u"o'", u"*", {u"S6"_s}},
        {u"0%", u"*", {}},
        {u"*", u"%", {}},
        {u"0*", u"*", {u"S1"_s, u"S2"_s}},
        {u"?'", u"liab*", {u"S6"_s}},
        {u"*", u"Full*", {u"S1"_s}},
        {u"*", u"?one", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stocks(QString::fromUtf16(c.location), QString::fromUtf16(c.type)), c.stocks)
            << QString::fromUtf16(c.location).toStdString() << " "
            << QString::fromUtf16(c.type).toStdString();
}

TEST_F(InsuranceSummary, TwoAccountsGiveThirtyFourAndThirtyFiveItems)
{
    addBook();
    QXVclsInsuranceSummary report;
    report.setlocationID(u"01"_s);
    report.CalculateAll();
    EXPECT_EQ(report.itemCount(), 34);
    const QStringList fields = report.ToString().split(ReportCells::separator());
    EXPECT_EQ(fields.size(), 4 + 35 + 1);
    EXPECT_EQ(report.items().at(1), u"Last1"_s);
    EXPECT_EQ(report.items().at(10), u"Full Coverage"_s);
    EXPECT_EQ(report.items().at(11), QDate::currentDate().addDays(-1).toString(u"M/d/yyyy"_s));
    EXPECT_EQ(report.items().at(13), u""_s);
    FakeGridSink grid;
    report.FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(0, 7), u"License Plate"_s);
    EXPECT_EQ(grid.text(1, 8), u"Full Coverage"_s);
    EXPECT_EQ(grid.text(2, 14), u"01"_s);
    QXVclsInsuranceSummary copy;
    copy.FromString(report.ToString());
    EXPECT_EQ(copy.ToString(), report.ToString());
}

TEST_F(InsuranceSummary, NoAccountLeavesTheCountAtMinusOne)
{
    QXVclsInsuranceSummary report;
    report.CalculateAll();
    EXPECT_EQ(report.itemCount(), -1);
    const QString sep = ReportCells::separator();
    EXPECT_EQ(report.ToString(),
              u"QXVclsInsuranceSummary"_s + sep + u"*"_s + sep + u"*"_s + sep + u"-1"_s + sep);
    FakeGridSink grid;
    report.FillGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    QXVclsInsuranceSummary bad;
    EXPECT_THROW(bad.FromString(u"QXVclsInsuranceSummary"_s + sep + u"*"_s + sep + u"*"_s + sep +
                                u"17"_s + sep + u"x"_s + sep),
                 RaisedError);
    EXPECT_THROW(bad.FromString(u"QXVclsInsuranceSummary"_s + sep + u"*"_s + sep), RaisedError);
    EXPECT_EQ(bad.itemCount(), -1);
}
