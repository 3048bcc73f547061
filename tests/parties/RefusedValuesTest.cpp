// Saves that a database server refuses part-way (a text longer than its
// column): each reports the save's own message, keeps the record's id and
// leaves no row behind.

#include "PartiesTestSupport.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString tooLong(60, QLatin1Char('x'));

qint64 rowsOf(const TestDatabase& db, const QString& table)
{
    return db.connect()->scalar(u"SELECT COUNT(*) FROM "_s + table).toLongLong();
}

class RefusedValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (db.engine() != SqlEngine::Postgres)
            GTEST_SKIP() << "only a database server refuses an over-long text";
    }
    TestDatabase db;
};

} // namespace

TEST_F(RefusedValuesTest, PersonSaveFailsWholeAndKeepsItsId)
{
    const qint64 before = rowsOf(db, u"tblPerson"_s);
    qevClsPerson person;
    person.setFirstName(u"Ann"_s);
    person.setLastName(tooLong);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(person.addToDB(errors, false, true));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(messagesOf(errors).first(), u"You have attempted to pass bad values to tblPerson"_s);
    EXPECT_EQ(person.id(), -1);
    EXPECT_EQ(rowsOf(db, u"tblPerson"_s), before);
}

TEST_F(RefusedValuesTest, CompanySaveFailsWholeAndKeepsItsId)
{
    const qint64 before = rowsOf(db, u"tblCompanies"_s);
    qevClsCompany company;
    company.companyName = tooLong;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(company.addToDB(errors, false));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"You are attempting to pass bad data to tblCompanies."_s});
    EXPECT_EQ(company.companyid, -1);
    EXPECT_EQ(rowsOf(db, u"tblCompanies"_s), before);
}

TEST_F(RefusedValuesTest, OtherNameSaveFailsWholeAndKeepsItsId)
{
    const qint64 before = rowsOf(db, u"tblOtherName"_s);
    qevClsOtherName name;
    name.setFirstName(u"Ann"_s);
    name.setLastName(tooLong);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(name.addToDB(errors));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"You have attempted to pass bad values to Other Name"_s});
    EXPECT_EQ(name.id(), -1);
    EXPECT_EQ(rowsOf(db, u"tblOtherName"_s), before);
}

TEST(PartyTableMissing, SavesReportTheirOwnOpeningMessageAlone)
{
    struct Case {
        const char* table;
        QString expected;
        bool (*save)(qevClsErrorMsgs& errors);
    };
    const QList<Case> cases{
        {"tblPerson", u"There was an error opening tblPerson "_s,
         [](qevClsErrorMsgs& errors) {
             qevClsPerson person;
             person.setLastName(u"Doe"_s);
             return person.addToDB(errors, false, true);
         }},
        {"tblOtherName", u"There was an error opening tblOtherName "_s,
         [](qevClsErrorMsgs& errors) {
             qevClsOtherName name;
             name.setLastName(u"Doe"_s);
             return name.addToDB(errors);
         }},
        {"tblCompanies", u"There was an error opening tblCompanines"_s,
         [](qevClsErrorMsgs& errors) {
             qevClsCompany company;
             company.companyName = u"Acme"_s;
             return company.addToDB(errors, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TestDatabase db;
        db.connect()->execute(
            u"ALTER TABLE %1 RENAME TO tblGone"_s.arg(QLatin1StringView(c.table)));
        qevClsErrorMsgs errors;
        EXPECT_FALSE(c.save(errors));
        // The save's own message stands alone: the engine's text does not follow it.
        EXPECT_EQ(messagesOf(errors), QStringList{c.expected});
    }
}
