#include "platform/DbConnection.h"
#include "reports/QXVclsCashSalesReport.h"
#include "reports/QXVclsInsuranceSummary.h"
#include "reports/QXVclsLocReportList.h"
#include "reports/QXVclsNotePrincipalBalReport.h"
#include "reports/QXVclsReceiptByLocationAndType.h"
#include "reports/QXVclsSNReportList.h"
#include "reports/QXVclsSalesCommissionReport.h"
#include "service/VoreClientFixture.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

// The note-portfolio reports through the facade: only for employees who may
// see reports, and a database failure is told, never shown as a short
// report.

namespace {

class VoreClientReportsTest : public VoreClientFixture {
protected:
    void addNoteAccount()
    {
        const auto c = db.connect();
        c->execute(u"INSERT INTO tblDeal (Stock_Number, Location_ID, Sale_Type, Our_Sell_Day) "
                   "VALUES (1, '01', 3, ?)"_s,
                   {QDate(2024, 3, 2)});
        c->execute(u"INSERT INTO tblcustaccts (stocknum, Number, \"actual pmt date\", "
                   "Principal, IntTaxCar) VALUES (1, 0, ?, 900, 1000)"_s,
                   {QDate(2024, 3, 2)});
    }
    bool locReport(qint32 user, QXVclsLocReportList& list)
    {
        list.setRDate(QDate(2024, 3, 1));
        return client.getLocReport(user, list, errors);
    }
    bool summary(qint32 user, QXVclsSNReportList& list)
    {
        list.setRDate(QDate(2024, 3, 1));
        return client.getDetailedSummaryReport(user, list, errors);
    }
};

} // namespace

TEST_F(VoreClientReportsTest, TheReportsPrivilegeMayCalculateBothReports)
{
    addNoteAccount();
    protectWithAdminPassword();
    const qint32 clerk = addClerk(u"clerk"_s, {u"PrivReports"_s});
    QXVclsLocReportList locations;
    ASSERT_TRUE(locReport(clerk, locations)) << shownErrors();
    ASSERT_EQ(locations.Count(), 1);
    EXPECT_NEAR(locations.item(1)->figures().NoteBalS, 1000, 0.005);
    QXVclsSNReportList accounts;
    ASSERT_TRUE(summary(clerk, accounts)) << shownErrors();
    ASSERT_EQ(accounts.Count(), 1);
    EXPECT_NEAR(accounts.item(1)->figures().CarPrincBalZ, 900, 0.005);
    EXPECT_TRUE(errors.Display().isEmpty());
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientReportsTest, WithoutTheReportsPrivilegeNothingIsCalculated)
{
    addNoteAccount();
    protectWithAdminPassword();
    const qint32 seller = addClerk(u"seller"_s, {u"PrivNoteDeal"_s});
    for (const qint32 user : {seller, nobody}) {
        errors.Clear();
        QXVclsLocReportList locations;
        EXPECT_FALSE(locReport(user, locations));
        EXPECT_EQ(locations.Count(), 0);
        EXPECT_FALSE(errors.Display().isEmpty());
        errors.Clear();
        QXVclsSNReportList accounts;
        EXPECT_FALSE(summary(user, accounts));
        EXPECT_EQ(accounts.Count(), 0);
    }
    EXPECT_EQ(errors.Display(), u"The employee with id 404 cannot do this: there is no such "
                                "current employee."_s);
}

TEST_F(VoreClientReportsTest, ADatabaseFailureIsToldNotShownAsAnEmptyReport)
{
    addNoteAccount();
    db.connect()->execute(TestDatabase::engineUnderTest() == SqlEngine::Sqlite
                              ? u"DROP TABLE tblcustacctsmisc"_s
                              : u"DROP TABLE tblcustacctsmisc CASCADE"_s);
    QXVclsLocReportList locations;
    EXPECT_FALSE(locReport(admin, locations));
    EXPECT_FALSE(errors.Display().isEmpty());
    errors.Clear();
    QXVclsSNReportList accounts;
    EXPECT_FALSE(summary(admin, accounts));
    EXPECT_FALSE(errors.Display().isEmpty());
}

TEST_F(VoreClientReportsTest, CashSalesOnlyForTheReportsPrivilege)
{
    db.connect()->execute(u"INSERT INTO tblDeal (Stock_Number, Location_ID, Sale_Type, "
                          "Our_Sell_Day, Price) VALUES (5, '01', 1, ?, 800)"_s,
                          {QDate(2024, 3, 9)});
    protectWithAdminPassword();
    const qint32 clerk = addClerk(u"clerk"_s, {u"PrivReports"_s});
    const qint32 seller = addClerk(u"seller"_s, {u"PrivNoteDeal"_s});
    QXVclsCashSalesReport report;
    report.setReportdate(QDate(2024, 3, 1));
    EXPECT_FALSE(client.getCashSalesReport(seller, report, errors));
    EXPECT_EQ(report.cells().rows(), 0);
    EXPECT_FALSE(errors.Display().isEmpty());
    errors.Clear();
    ASSERT_TRUE(client.getCashSalesReport(clerk, report, errors)) << shownErrors();
    ASSERT_EQ(report.cells().rows(), 1);
    EXPECT_EQ(report.cells().cell(0, 7), u"800"_s);
}

TEST_F(VoreClientReportsTest, ACashSalesDatabaseFailureIsToldNotAnsweredAsSuccess)
{
    db.connect()->execute(TestDatabase::engineUnderTest() == SqlEngine::Sqlite
                              ? u"DROP TABLE tblPaymentLines"_s
                              : u"DROP TABLE tblPaymentLines CASCADE"_s);
    QXVclsCashSalesReport report;
    report.setReportdate(QDate(2024, 3, 1));
    EXPECT_FALSE(client.getCashSalesReport(admin, report, errors));
    EXPECT_FALSE(errors.Display().isEmpty());
}

TEST_F(VoreClientReportsTest, EverySalesReportAsksForTheReportsPrivilege)
{
    protectWithAdminPassword();
    const qint32 seller = addClerk(u"seller"_s, {u"PrivNoteDeal"_s});
    const qint32 clerk = addClerk(u"clerk"_s, {u"PrivReports"_s});
    for (const qint32 user : {seller, clerk}) {
        const bool may = user == clerk;
        errors.Clear();
        QXVclsSalesCommissionReport sales;
        EXPECT_EQ(client.getSalesCommisionReport(user, sales, errors), may);
        EXPECT_EQ(client.getVehicleSoldReport(user, sales, errors), may);
        QXVclsReceiptByLocationAndType receipts;
        receipts.setReportdate(QDate(2024, 3, 1));
        EXPECT_EQ(client.getMonthlyReceiptSummaryByLocationType(user, receipts, errors), may);
        EXPECT_EQ(receipts.rowCount() > 0, may);
        QXVclsInsuranceSummary insurance;
        EXPECT_EQ(client.getInsuranceSummary(user, insurance, errors), may);
        QXVclsNotePrincipalBalReport principal;
        principal.setReportdate(QDate(2024, 3, 1));
        principal.setCheckListFile(QDir::temp().filePath(u"qxvnoteremaining-service.txt"_s));
        EXPECT_EQ(client.getNotePrincipalBallanceReport(user, principal, errors), may);
        EXPECT_EQ(errors.Display().isEmpty(), may) << errors.Display().toStdString();
    }
}
