#include "platform/DbConnection.h"
#include "reports/QXVclsInventoryTaxReport.h"
#include "reports/QXVclsSFTRSingleCounty.h"
#include "reports/SellerFinancedCounties.h"
#include "service/VoreClientFixture.h"

using namespace Qt::Literals::StringLiterals;

// The state tax reports through the facade: only for employees who may see
// reports, and a database failure is told in the list, never answered as
// success.

namespace {

class VoreClientStateTaxTest : public VoreClientFixture {
protected:
    void addSale()
    {
        const auto c = db.connect();
        c->execute(u"UPDATE tblLocation SET County = 3 WHERE Location_ID = '01'"_s);
        c->execute(u"INSERT INTO tblDeal (Stock_Number, Location_ID, Sale_Type, Our_Sell_Day, "
                   "Price) VALUES (5, '01', 2, ?, 800)"_s,
                   {QDate(2024, 3, 9)});
    }
    bool runAll(qint32 user, QXVclsSFTRSingleCounty& county, SellerFinancedCounties& counties,
                QXVclsInventoryTaxReport& statement)
    {
        county.setCountyID(u"3"_s);
        county.setRDate(QDate(2024, 3, 1));
        statement.setLocID(u"01"_s);
        statement.setReportdate(QDate(2024, 3, 1));
        const bool first = client.getSellerFinancedTaxReport(user, county, errors);
        const bool second = client.getSellerFinancedCounties(user, counties, errors);
        const bool third = client.getInventoryTaxReport(user, statement, errors);
        EXPECT_EQ(first, second);
        EXPECT_EQ(second, third);
        return first && second && third;
    }
};

} // namespace

TEST_F(VoreClientStateTaxTest, TheReportsPrivilegeMayCalculateThem)
{
    addSale();
    protectWithAdminPassword();
    const qint32 clerk = addClerk(u"clerk"_s, {u"PrivReports"_s});
    QXVclsSFTRSingleCounty county;
    SellerFinancedCounties counties;
    QXVclsInventoryTaxReport statement;
    ASSERT_TRUE(runAll(clerk, county, counties, statement)) << shownErrors();
    EXPECT_TRUE(county.Valid());
    ASSERT_EQ(counties.counties().size(), 1);
    EXPECT_EQ(counties.counties().first().id, u"3"_s);
    EXPECT_EQ(statement.BreakdownUnitsDealer(), 1);
    EXPECT_TRUE(errors.Display().isEmpty());
}

TEST_F(VoreClientStateTaxTest, WithoutTheReportsPrivilegeNothingIsCalculated)
{
    addSale();
    protectWithAdminPassword();
    const qint32 seller = addClerk(u"seller"_s, {u"PrivNoteDeal"_s});
    for (const qint32 user : {seller, nobody}) {
        errors.Clear();
        QXVclsSFTRSingleCounty county;
        SellerFinancedCounties counties;
        QXVclsInventoryTaxReport statement;
        EXPECT_FALSE(runAll(user, county, counties, statement));
        EXPECT_FALSE(county.Valid());
        EXPECT_TRUE(counties.counties().isEmpty());
        EXPECT_EQ(statement.NumPages(), 3);
        EXPECT_FALSE(errors.Display().isEmpty());
    }
}

TEST_F(VoreClientStateTaxTest, ADatabaseFailureIsToldNotAnsweredAsSuccess)
{
    addSale();
    const auto c = db.connect();
    const bool sqlite = TestDatabase::engineUnderTest() == SqlEngine::Sqlite;
    c->execute(sqlite ? u"DROP TABLE tblCounties"_s : u"DROP TABLE tblCounties CASCADE"_s);
    c->execute(sqlite ? u"DROP TABLE tblcustaccts"_s : u"DROP TABLE tblcustaccts CASCADE"_s);
    QXVclsSFTRSingleCounty county;
    SellerFinancedCounties counties;
    QXVclsInventoryTaxReport statement;
    errors.Clear();
    EXPECT_FALSE(client.getSellerFinancedCounties(admin, counties, errors));
    EXPECT_FALSE(errors.Display().isEmpty());
    errors.Clear();
    statement.setLocID(u"01"_s);
    EXPECT_FALSE(client.getInventoryTaxReport(admin, statement, errors));
    EXPECT_FALSE(errors.Display().isEmpty());
}
