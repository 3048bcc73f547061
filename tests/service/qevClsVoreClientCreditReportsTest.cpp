#include "platform/DbConnection.h"
#include "reports/QXVclsBadCreditReport.h"
#include "reports/QXVclsGoodCreditReport.h"
#include "service/VoreClientFixture.h"

using namespace Qt::Literals::StringLiterals;

// The credit reports through the facade: only for employees who may see
// reports, and a database failure is told, never answered as a short report.

namespace {

class VoreClientCreditReportsTest : public VoreClientFixture {
protected:
    void addNoteAccount()
    {
        const auto c = db.connect();
        c->execute(u"INSERT INTO tblDeal (Stock_Number, Location_ID, Sale_Type, Our_Sell_Day) "
                   "VALUES (1, '01', 3, ?)"_s,
                   {QDate(2024, 1, 2)});
        c->execute(u"INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
                   "\"actual pmt date\", \"pmt amt\", IntTaxCar, Principal, \"total tax\") "
                   "VALUES (1, 0, ?, ?, 100, 1000, 1000, 0)"_s,
                   {QDate(2024, 1, 2), QDate(2024, 1, 2)});
    }
    template <typename Report>
    static void criteria(Report& report)
    {
        report.ActiveAccounts = true;
        report.StartDate = QDate(2024, 3, 1);
        report.EndDate = QDate(2024, 3, 31);
        report.setToday(QDate(2024, 4, 10));
    }
};

} // namespace

TEST_F(VoreClientCreditReportsTest, OnlyTheReportsPrivilegeCalculatesThem)
{
    addNoteAccount();
    protectWithAdminPassword();
    const qint32 seller = addClerk(u"seller"_s, {u"PrivNoteDeal"_s});
    const qint32 clerk = addClerk(u"clerk"_s, {u"PrivReports"_s});
    for (const qint32 user : {seller, clerk}) {
        const bool may = user == clerk;
        errors.Clear();
        QXVclsBadCreditReport bad;
        criteria(bad);
        EXPECT_EQ(client.getbadCreditREport(user, bad, errors), may);
        EXPECT_EQ(bad.rows(), may ? 1 : 0);
        QXVclsGoodCreditReport good;
        criteria(good);
        EXPECT_EQ(client.getGoodCreditREport(user, good, errors), may);
        EXPECT_EQ(errors.Display().isEmpty(), may) << errors.Display().toStdString();
    }
}

TEST_F(VoreClientCreditReportsTest, ADatabaseFailureIsTold)
{
    addNoteAccount();
    db.connect()->execute(TestDatabase::engineUnderTest() == SqlEngine::Sqlite
                              ? u"DROP TABLE tblStatusChange"_s
                              : u"DROP TABLE tblStatusChange CASCADE"_s);
    QXVclsBadCreditReport bad;
    criteria(bad);
    EXPECT_FALSE(client.getbadCreditREport(admin, bad, errors));
    EXPECT_FALSE(errors.Display().isEmpty());
    errors.Clear();
    QXVclsGoodCreditReport good;
    criteria(good);
    EXPECT_FALSE(client.getGoodCreditREport(admin, good, errors));
    EXPECT_FALSE(errors.Display().isEmpty());
}
