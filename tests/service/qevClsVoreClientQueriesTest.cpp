#include "platform/DbConnection.h"
#include "reports/QXVclsGeneralQuery.h"
#include "reports/QXVclsStatusQuery.h"
#include "reports/QXVclsTitleQuery.h"
#include "reports/QXVclsWhereCol.h"
#include "service/VoreClientFixture.h"

using namespace Qt::Literals::StringLiterals;

// The three queries through the facade: only for employees who may query;
// a database failure is told, never shown as an empty answer.

namespace {

class VoreClientQueriesTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        const qint64 stock = addCar(u"QVIN1"_s);
        markSold(stock, 3, QDate(2024, 3, 1));
        addStatus(stock, 1, QDate(2024, 3, 2));
    }
    struct Runs {
        bool status;
        bool title;
        bool general;
        QXVclsStatusQuery statusQuery;
        QXVclsTitleQuery titleQuery;
        QXVclsGeneralQuery generalQuery;
    };
    void runAll(qint32 user, Runs& runs)
    {
        runs.statusQuery.setCurrentStatus(true);
        runs.generalQuery.setFieldsToReturn(u"Vehicle_Identification_Number\t"_s);
        runs.generalQuery.QXVclsWhereCol().Add(u"1"_s, u"Vehicle_Identification_Number"_s, u" LIKE "_s,
                                         u"'"_s, u"QV*"_s, u"1"_s);
        runs.status = client.getStatusQueryResults(user, runs.statusQuery, errors);
        runs.title = client.getTitleQueryResults(user, runs.titleQuery, errors);
        runs.general = client.getGeneralQueryResults(user, runs.generalQuery, errors);
    }
};

} // namespace

TEST_F(VoreClientQueriesTest, TheQueriesPrivilegeMayRunAllThree)
{
    protectWithAdminPassword();
    const qint32 clerk = addClerk(u"clerk"_s, {u"PrivQueries"_s});
    Runs runs{};
    runAll(clerk, runs);
    EXPECT_TRUE(runs.status && runs.title && runs.general) << shownErrors();
    ASSERT_EQ(runs.statusQuery.rowCount(), 1);
    EXPECT_EQ(runs.statusQuery.row(0).at(4), u"QVIN1"_s);
    ASSERT_EQ(runs.titleQuery.rowCount(), 1);
    EXPECT_EQ(runs.titleQuery.row(0).at(0), u"Clear Title"_s);
    EXPECT_EQ(runs.generalQuery.rowCount(), 1);
    EXPECT_TRUE(errors.Display().isEmpty());
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientQueriesTest, WithoutTheQueriesPrivilegeNothingRuns)
{
    protectWithAdminPassword();
    const qint32 seller = addClerk(u"seller"_s, {u"PrivReports"_s});
    for (const qint32 user : {seller, nobody}) {
        errors.Clear();
        Runs runs{};
        runAll(user, runs);
        EXPECT_FALSE(runs.status || runs.title || runs.general);
        EXPECT_EQ(runs.statusQuery.rowCount(), 0);
        EXPECT_EQ(runs.titleQuery.rowCount(), 0);
        EXPECT_EQ(runs.generalQuery.rowCount(), 0);
        EXPECT_FALSE(errors.Display().isEmpty());
    }
}

TEST_F(VoreClientQueriesTest, ADatabaseFailureIsToldAndARefusedQueryStillAnswers)
{
    Runs runs{};
    runs.generalQuery.QXVclsWhereCol().Add(u"2"_s, u"No_Such_Column"_s, u" = "_s, u"'"_s, u"x"_s, u"2"_s);
    EXPECT_TRUE(client.getGeneralQueryResults(admin, runs.generalQuery, errors));
    EXPECT_EQ(runs.generalQuery.FieldsToReturn(), u"error"_s);
    EXPECT_TRUE(errors.Display().isEmpty());

    // Without the status history the statement cannot run.
    db.connect()->execute(db.engine() == SqlEngine::Postgres
                              ? u"DROP TABLE tblStatusChange CASCADE"_s
                              : u"DROP TABLE tblStatusChange"_s);
    QXVclsStatusQuery status;
    status.setCurrentStatus(true);
    EXPECT_FALSE(client.getStatusQueryResults(admin, status, errors));
    EXPECT_FALSE(errors.Display().isEmpty());
}
