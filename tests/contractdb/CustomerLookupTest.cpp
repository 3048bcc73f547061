#include "contract/fuvClsAddress.h"
#include "contract/fuvClsCustomerLookup.h"
#include "contract/fuvClsPerson.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>

namespace CustomerLookupTest {

using Outcome = fuvClsCustomerLookup::Outcome;

class CustomerLookup : public ::testing::Test {
protected:
    TestDatabase db;
    void addCustomer(int id, const QString& ssn, const QString& license, const QVariant& born) const
    {
        db.connect()->execute(
            QStringLiteral(
                "INSERT INTO tblPerson (ID, Social_Security_Number, First_Name, Last_Name, "
                "City, State, Zip_Code, Texas_Drivers_License_Number, Date_of_Birth, qbid, "
                "EditSequence) VALUES (?, ?, 'MARIA', 'DE LA  CRUZ', 'SAN ANTONIO', 'tx', "
                "'78201', ?, ?, 'QB-7', 4)"),
            {id, ssn, license, born});
    }
};

TEST_F(CustomerLookup, AFoundCustomerKeepsItsIdentityAndTheContractsRules)
{
    addCustomer(7, QStringLiteral("123-45-6789"), QStringLiteral("tx-1234"), QDate(1980, 5, 1));
    const auto found = fuvClsCustomerLookup::lookupBySSN(QStringLiteral("123-45-6789"));
    ASSERT_EQ(found.outcome, Outcome::Found);
    EXPECT_EQ(found.person->id(), 7);
    EXPECT_EQ(found.person->qbid(), QStringLiteral("QB-7"));
    EXPECT_EQ(found.person->EditSequence(), 4);
    EXPECT_EQ(found.person->SSN(), QStringLiteral("123-45-6789"));
    EXPECT_EQ(found.person->FirstName(), QStringLiteral("Maria"));
    EXPECT_EQ(found.person->address()->City(), QStringLiteral("San Antonio"));
    EXPECT_EQ(found.person->address()->State(), QStringLiteral("TX"));
    EXPECT_TRUE(found.person->DriverLicense().isEmpty()); // a hyphen is not kept
    EXPECT_EQ(found.person->DateOfBirth(), QDate(1980, 5, 1));
}

TEST_F(CustomerLookup, UnknownEmptyBirthDateAndUnreadableTable)
{
    addCustomer(8, QStringLiteral("111-22-3333"), QStringLiteral("A1"),
                QVariant(QMetaType(QMetaType::QDate)));
    const auto none = fuvClsCustomerLookup::lookupBySSN(QStringLiteral("999-99-9999"));
    EXPECT_EQ(none.outcome, Outcome::NotFound);
    EXPECT_EQ(none.person->id(), -1);
    EXPECT_TRUE(none.person->SSN().isEmpty());
    const auto noBirth = fuvClsCustomerLookup::lookupBySSN(QStringLiteral("111-22-3333"));
    EXPECT_EQ(noBirth.person->DateOfBirth(), QDate::currentDate());

    db.connect()->execute(QStringLiteral("ALTER TABLE tblPerson RENAME TO tblPersonGone"));
    const auto failed = fuvClsCustomerLookup::lookupBySSN(QStringLiteral("111-22-3333"));
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_FALSE(failed.message.isEmpty());
}

// A column that holds nothing, or the empty text, leaves the field at the
// new person's initial value: the state "TX", no texts, id and sequence
// from the row.
TEST_F(CustomerLookup, EmptyColumnsKeepTheNewPersonsValues)
{
    for (const QVariant& state : {QVariant(), QVariant(QStringLiteral(""))}) {
        SCOPED_TRACE(state.isNull() ? "null" : "empty");
        db.connect()->execute(QStringLiteral("DELETE FROM tblPerson WHERE ID = 9"));
        db.connect()->execute(
            QStringLiteral("INSERT INTO tblPerson (ID, Social_Security_Number, Last_Name, "
                           "State) VALUES (?, ?, ?, ?)"),
            {9, QStringLiteral("222-33-4444"), QStringLiteral("LEE"), state});
        const auto found = fuvClsCustomerLookup::lookupBySSN(QStringLiteral("222-33-4444"));
        ASSERT_EQ(found.outcome, Outcome::Found);
        EXPECT_EQ(found.person->id(), 9);
        EXPECT_EQ(found.person->LastName(), QStringLiteral("Lee"));
        EXPECT_EQ(found.person->address()->State(), QStringLiteral("TX"));
        EXPECT_TRUE(found.person->FirstName().isEmpty());
        EXPECT_EQ(found.person->EditSequence(), 0);
        EXPECT_EQ(found.person->DateOfBirth(), QDate::currentDate());
    }
}

} // namespace CustomerLookupTest
