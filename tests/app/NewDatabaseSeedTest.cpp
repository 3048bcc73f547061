#include "app/NewDatabaseSeed.h"

#include "accounting/qevClsBucket.h"
#include "app/DatabaseBootstrap.h"
#include "common/qevClsErrorMsgs.h"
#include "inventory/ManufacturerPrefixes.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "service/qevClsVoreClient.h"
#include "support/FakeComboSink.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

const TestDatabase::Builder leftEmpty = [](DbConnection&) {
};

int rowsIn(const TestDatabase& db, const QString& table)
{
    return db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

// A database the program creates: an empty one it adopts at start-up.
class NewDatabaseSeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DatabaseBootstrap bootstrap;
        ASSERT_EQ(bootstrap.prepare(db.config()), DatabaseBootstrap::Outcome::Ready)
            << bootstrap.message().toStdString();
    }

    ScriptedMessageBox boxes;
    TestDatabase db{leftEmpty};
};

} // namespace

TEST_F(NewDatabaseSeedTest, PassesThePostingRoleCheckOfTheMainWindow)
{
    qevClsVoreClient client;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(client.checkBuckets(errors)) << errors.Display().toStdString();
    EXPECT_TRUE(errors.isEmpty());
}

// Each of the 26 roles, the two the window never lists included, on an
// account of the type the role needs; the two bank accounts carry no role.
TEST_F(NewDatabaseSeedTest, EveryRoleHasAnAccountOfTheTypeItNeeds)
{
    for (int role = 1; role <= qevClsBucket::allRoles; ++role) {
        SCOPED_TRACE(role);
        Recordset account(db.connect(),
                          QStringLiteral("SELECT Name, accounttypeid, inactive, ParentAccountID "
                                         "FROM tblAccounts WHERE bucketid = ?"),
                          {role});
        ASSERT_FALSE(account.eof());
        qevClsBucket bucket;
        bucket.bucket = role;
        EXPECT_EQ(account.text(QStringLiteral("Name")),
                  QString::fromUtf16(NewDatabaseSeed::accountNameOf(role)));
        EXPECT_EQ(account.toInt(QStringLiteral("accounttypeid")), bucket.AccountTypeNeeded());
        EXPECT_FALSE(account.toBool(QStringLiteral("inactive")));
        EXPECT_TRUE(account.isNull(QStringLiteral("ParentAccountID")));
    }
    EXPECT_EQ(NewDatabaseSeed::accountNameOf(9), std::u16string_view(u"Late Fee Income"));
    EXPECT_EQ(NewDatabaseSeed::accountNameOf(22), std::u16string_view(u"Notes Receivable"));
    // The bank account and the petty cash a short deposit needs beside it.
    for (const QString& name : {QStringLiteral("Checking"), QStringLiteral("Petty Cash")}) {
        SCOPED_TRACE(name.toStdString());
        Recordset bank(
            db.connect(),
            QStringLiteral("SELECT accounttypeid, bucketid FROM tblAccounts WHERE Name = ?"),
            {name});
        ASSERT_FALSE(bank.eof());
        EXPECT_EQ(bank.toInt(QStringLiteral("accounttypeid")), 2);
        EXPECT_TRUE(bank.isNull(QStringLiteral("bucketid")));
    }
    EXPECT_EQ(rowsIn(db, QStringLiteral("tblAccounts")), 28);
}

TEST_F(NewDatabaseSeedTest, TheAddCarListsHoldTheKnownMakesBodiesAndColours)
{
    FakeComboSink makes;
    qevClsCar::fillMakeCombo(makes);
    // The manufacturers' makes and the catch-all pair's own.
    QStringList expected = ManufacturerPrefixes::makes();
    expected.append(QStringLiteral("unknown"));
    expected.sort(Qt::CaseInsensitive);
    QStringList listed = makes.texts();
    listed.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(listed.contains(ManufacturerPrefixes::makeOf(QStringLiteral("1HGCM82633A004352"))));
    EXPECT_EQ(listed.size(), 25);
    Recordset catchAll(db.connect(),
                       QStringLiteral("SELECT mk.Make_Type, mm.Model FROM tblMakeModel mm "
                                      "JOIN tblMakes mk ON mk.Make_ID = mm.Make_ID "
                                      "WHERE mm.ID = ?"),
                       {qevClsCar::unlistedMakeModel});
    ASSERT_FALSE(catchAll.eof());
    EXPECT_EQ(catchAll.text(QStringLiteral("Make_Type")), QStringLiteral("unknown"));
    EXPECT_EQ(catchAll.text(QStringLiteral("Model")), QStringLiteral("unknown"));

    FakeComboSink bodies;
    qevClsCar::fillBodyCombo(bodies);
    EXPECT_TRUE(bodies.texts().contains(QStringLiteral("4DR")));
    EXPECT_TRUE(bodies.texts().contains(QStringLiteral("SUV")));
    FakeComboSink colors;
    qevClsColor::fillColorCombo(colors);
    EXPECT_TRUE(colors.texts().contains(QStringLiteral("White")));
    EXPECT_GE(colors.count(), 10);
    // No models are guessed: the add-car window adds the first of each.
    EXPECT_EQ(rowsIn(db, QStringLiteral("tblModels")), 0);
}

// A database that exists already is opened as it is: no account, make,
// body or colour is added to it.
TEST(NewDatabaseSeed, AnExistingDatabaseIsNeverSeeded)
{
    TestDatabase existing;
    ScriptedMessageBox boxes;
    DatabaseBootstrap bootstrap;
    ASSERT_EQ(bootstrap.prepare(existing.config()), DatabaseBootstrap::Outcome::Ready)
        << bootstrap.message().toStdString();
    for (const QString& table : {QStringLiteral("tblAccounts"), QStringLiteral("tblMakes"),
                                 QStringLiteral("tblBodys"), QStringLiteral("tblCarColors")})
        EXPECT_EQ(rowsIn(existing, table), 0) << table.toStdString();
    qevClsVoreClient client;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(client.checkBuckets(errors));
}
