#include "PartiesTestSupport.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "platform/NoticePrinter.h"
#include "support/CapturedNotices.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class PersonStorageTest : public ::testing::Test {
protected:
    TestDatabase db; // rows 0 (reserved) and 1 (the administrator) come with it

    void insert(qint32 id, const QString& ssn, const QString& company, const QString& first,
                const QString& last)
    {
        db.connect()->execute(u"INSERT INTO tblPerson (ID, Social_Security_Number, CompanyName, "
                              u"First_Name, Last_Name, City) VALUES (?, ?, ?, ?, ?, 'Dallas')"_s,
                              {id, ssn.isNull() ? QVariant() : QVariant(ssn),
                               company.isNull() ? QVariant() : QVariant(company), first, last});
    }
    QVariant column(qint32 id, const QString& name)
    {
        return db.connect()->scalar(u"SELECT "_s + name + u" FROM tblPerson WHERE ID = ?"_s, {id});
    }
    qint64 rows() { return db.connect()->scalar(u"SELECT COUNT(*) FROM tblPerson"_s).toLongLong(); }
};

} // namespace

TEST_F(PersonStorageTest, NewPersonsTakeTheNextIdAndLoadBack)
{
    qevClsPerson first;
    first.setLastName(u"Smith"_s);
    first.setFirstName(u"John"_s);
    first.setSSN(u"123-45-6789"_s);
    first.setBirthDate(QDate(1980, 5, 17));
    first.address()->setState(u"tx"_s);
    first.Phone()->setNumber(u"(214) 555-0004"_s);
    first.Fax()->setNumber(u"(214) 555-0005"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(first.addToDB(errors, false, true)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_EQ(first.id(), 2);
    qevClsPerson second;
    second.setLastName(u"Jones"_s);
    ASSERT_TRUE(second.addToDB(errors, false, true));
    EXPECT_EQ(second.id(), 3);
    EXPECT_TRUE(column(2, u"Locked_By"_s).isNull());

    qevClsPerson loaded;
    loaded.fromID(2);
    EXPECT_EQ(loaded.ToString(), first.ToString());
    qevClsPerson bySsn;
    bySsn.fromSSN(u"123-45-6789"_s);
    EXPECT_EQ(bySsn.id(), 2);
}

TEST_F(PersonStorageTest, EmptyPersonRuleFollowsTheCallersFlags)
{
    struct Case {
        bool updateList, required, result;
        QStringList messages;
    };
    const QList<Case> cases{
        {false, false, true, {}},
        {false, true, true, {u"Customer is Invalid."_s}},
        {true, true, false, {u"Customer is Invalid."_s}},
    };
    for (const Case& c : cases) {
        qevClsPerson blank;
        blank.setCompanyName(u"   "_s);
        qevClsErrorMsgs errors;
        EXPECT_EQ(blank.addToDB(errors, c.updateList, c.required), c.result);
        EXPECT_EQ(messagesOf(errors), c.messages);
    }
    EXPECT_EQ(rows(), 2);

    qevClsPerson reserved;
    reserved.setId(0);
    reserved.setLastName(u"Smith"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(reserved.addToDB(errors, false, true));
    EXPECT_EQ(messagesOf(errors), QStringList{u"Updates of this person are NOT allowed!"_s});
}

TEST_F(PersonStorageTest, NewPersonWithStoredSsnBecomesThatPerson)
{
    insert(15, u"123-45-6789"_s, u"Old Co"_s, u"John"_s, u"Smith"_s);
    qevClsPerson person;
    person.setSSN(u"123-45-6789"_s);
    person.setFirstName(u"Johnny"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(person.addToDB(errors, false, true));
    EXPECT_EQ(person.id(), 15);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(column(15, u"First_Name"_s).toString(), u"Johnny"_s);
    EXPECT_EQ(column(15, u"Last_Name"_s).toString(), u"Smith"_s); // left empty: kept
    EXPECT_TRUE(column(15, u"CompanyName"_s).isNull());
}

TEST_F(PersonStorageTest, SsnMatchIgnoresLetterCaseAndOnlyBlanksAreTrimmed)
{
    insert(15, u"12a-45-678b"_s, QString(), u"John"_s, u"Smith"_s);
    qevClsPerson person;
    person.setSSN(u"12A-45-678B"_s);
    person.setCompanyName(u" \tAcme\t "_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(person.addToDB(errors, false, true));
    EXPECT_EQ(person.id(), 15);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(person.companyName(), u"\tAcme\t"_s);
    EXPECT_EQ(column(15, u"CompanyName"_s).toString(), u"\tAcme\t"_s);
}

TEST_F(PersonStorageTest, StoredPersonIsNeverMergedIntoAnother)
{
    insert(11, u"111-11-1111"_s, QString(), u"Ann"_s, u"Able"_s);
    insert(12, u"222-22-2222"_s, u"Acme"_s, u"Bob"_s, u"Baker"_s);
    struct Case {
        QString ssn, company;
        QString message;
    };
    const QList<Case> cases{
        {u"222-22-2222"_s, QString(), u"Customer with SSN = 222-22-2222 already exists."_s},
        {u"111-11-1111"_s, u"ACME"_s, u"Customer with company name ACME already exists."_s},
    };
    for (const Case& c : cases) {
        qevClsPerson ann;
        ann.fromID(11);
        ann.setSSN(c.ssn);
        ann.setCompanyName(c.company);
        qevClsErrorMsgs errors;
        EXPECT_FALSE(ann.addToDB(errors, false, true));
        EXPECT_EQ(messagesOf(errors), QStringList{c.message});
        EXPECT_EQ(ann.id(), 11);
        EXPECT_EQ(column(12, u"First_Name"_s).toString(), u"Bob"_s);
        EXPECT_EQ(column(11, u"Social_Security_Number"_s).toString(), u"111-11-1111"_s);
    }
}

TEST_F(PersonStorageTest, SeveralStoredMatches)
{
    insert(11, u"123-45-6789"_s, QString(), u"A"_s, u"One"_s);
    insert(12, u"123-45-6789"_s, QString(), u"B"_s, u"Two"_s);
    insert(13, QString(), u"Acme"_s, u"C"_s, u"Three"_s);
    insert(14, QString(), u"acme"_s, u"D"_s, u"Four"_s);
    insert(15, QString(), u"Acme 2"_s, u"E"_s, u"Five"_s);

    qevClsPerson bySsn;
    bySsn.setSSN(u"123-45-6789"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(bySsn.addToDB(errors, false, true));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"Customer with SSN = 123-45-6789 already exists."_s});
    EXPECT_EQ(rows(), 7);

    CapturedNotices notices;
    qevClsPerson byName;
    byName.setCompanyName(u" Acme "_s);
    errors.Clear();
    EXPECT_TRUE(byName.addToDB(errors, false, true));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(byName.companyName(), u"Acme 3"_s);
    EXPECT_EQ(column(byName.id(), u"CompanyName"_s).toString(), u"Acme 3"_s);
    ASSERT_EQ(notices.placed.size(), 1);
    EXPECT_EQ(notices.placed.first(),
              (QList<NoticeLine>{
                  {u"Error Report"_s, 14, 1.0, 0.5},
                  {u"Customer with company name Acme has been changed to Acme 3"_s, 12, 0.5, 3.0},
                  {u"Because of a name conflict.  To update this company name to another "
                   u"name please goto "_s,
                   12, 0.5, 4.0},
                  {u"Edit Customers"_s, 12, 0.5, 5.0}}));
}

TEST_F(PersonStorageTest, RenamedCompanyNameSkipsNumbersItsWildcardsMatch)
{
    insert(13, QString(), u"Ac?e"_s, u"C"_s, u"Three"_s);
    insert(14, QString(), u"ac?e"_s, u"D"_s, u"Four"_s);
    insert(15, QString(), u"ACME 2"_s, u"E"_s, u"Five"_s);
    CapturedNotices notices;
    qevClsPerson person;
    person.setCompanyName(u"Ac?e"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(person.addToDB(errors, false, true));
    EXPECT_EQ(person.companyName(), u"Ac?e 3"_s);
}

TEST_F(PersonStorageTest, EmptyFieldsKeepStoredValuesButCompanyNameClears)
{
    insert(11, u"111-11-1111"_s, u"Acme"_s, u"Ann"_s, u"Able"_s);
    qevClsPerson ann;
    ann.fromID(11);
    ann.setFirstName(QString());
    ann.setCompanyName(QString());
    qevClsErrorMsgs errors;
    ASSERT_TRUE(ann.addToDB(errors, false, true));
    EXPECT_EQ(column(11, u"First_Name"_s).toString(), u"Ann"_s);
    EXPECT_TRUE(column(11, u"CompanyName"_s).isNull());
    EXPECT_EQ(column(11, u"Date_of_Birth"_s).toString().left(10), u"1900-01-01"_s);
}

TEST_F(PersonStorageTest, RowHeldByAnotherWorkstationIsRefusedAndUnchanged)
{
    insert(11, u"111-11-1111"_s, QString(), u"Ann"_s, u"Able"_s);
    db.connect()->execute(u"UPDATE tblPerson SET Locked_By = 'DESK-9' WHERE ID = 11"_s);
    qevClsPerson ann;
    ann.fromID(11);
    ann.setLastName(u"Changed"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(ann.addToDB(errors, false, true));
    EXPECT_EQ(messagesOf(errors), QStringList{u"Record is locked"_s});
    EXPECT_EQ(column(11, u"Last_Name"_s).toString(), u"Able"_s);
}

TEST_F(PersonStorageTest, Loads)
{
    insert(11, QString(), QString(), u"Ann"_s, u"Able"_s);
    insert(12, u""_s, QString(), u"Bea"_s, u"Blank"_s);
    db.connect()->execute(u"UPDATE tblPerson SET qbid = '' WHERE ID = 11"_s);
    db.connect()->execute(
        u"INSERT INTO tblDeal (Stock_Number, Buyer_1, Buyer_2) VALUES (7, 12, NULL)"_s);

    qevClsPerson byEmptyQbid;
    byEmptyQbid.fromQBID(QString());
    EXPECT_EQ(byEmptyQbid.id(), -1);
    qevClsPerson byEmptySsn;
    byEmptySsn.fromSSN(QString());
    EXPECT_EQ(byEmptySsn.id(), -1);

    qevClsPerson buyer1, buyer2, noDeal;
    buyer1.fromStock(7, 1);
    EXPECT_EQ(buyer1.FirstName(), u"Bea"_s);
    buyer2.setFirstName(u"Kept"_s);
    buyer2.fromStock(7, 2);
    EXPECT_EQ(buyer2.id(), -1);
    EXPECT_EQ(buyer2.FirstName(), u"Kept"_s);
    noDeal.fromStock(99, 1);
    EXPECT_EQ(noDeal.id(), -1);

    qevClsPerson missing;
    missing.fromID(42);
    EXPECT_EQ(missing.id(), 42);
    EXPECT_TRUE(missing.LastName().isEmpty());

    qevClsPerson named;
    named.fromName(u"ab*"_s, u"ann"_s); // no own last name: searches its own empty names
    EXPECT_EQ(named.id(), -1);
    named.setLastName(u"x"_s);
    named.fromName(u"ab*"_s, u"ann"_s);
    EXPECT_EQ(named.id(), 11);
}

TEST_F(PersonStorageTest, EditingSsn)
{
    insert(11, u"111-11-1111"_s, QString(), u"Ann"_s, u"Able"_s);
    qevClsPerson person;
    QString old;
    EXPECT_FALSE(person.editingSSN(old));
    person.fromID(11);
    EXPECT_FALSE(person.editingSSN(old));
    person.setSSN(u"111-11-1112"_s);
    EXPECT_TRUE(person.editingSSN(old));
    EXPECT_EQ(old, u"111-11-1111"_s);
}

TEST_F(PersonStorageTest, RemovalIsRefusedWhileSomethingNamesThePerson)
{
    insert(11, QString(), QString(), u"Ann"_s, u"Able"_s);
    insert(12, QString(), QString(), u"Bob"_s, u"Baker"_s);
    db.connect()->execute(
        u"INSERT INTO tblDeal (Stock_Number, Buyer_1, Buyer_2) VALUES (7, 13, 11)"_s);
    qevClsPerson ann, bob;
    ann.fromID(11);
    bob.fromID(12);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(ann.removeFromDB(errors));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"This customer cannot be removed because a deal still refers to it."_s});
    EXPECT_TRUE(bob.removeFromDB(errors));
    EXPECT_EQ(rows(), 3);

    qevClsPerson administrator; // the person row of employee 1
    administrator.fromID(1);
    errors.Clear();
    EXPECT_FALSE(administrator.removeFromDB(errors));
    EXPECT_EQ(
        messagesOf(errors),
        QStringList{u"This customer cannot be removed because an employee still refers to it."_s});
}

TEST_F(PersonStorageTest, StoredPersonWithoutSsnTakingANameOthersShareIsNumberedAndSaved)
{
    // Renaming merges nobody: the name is made unique and the change reported.
    insert(11, QString(), QString(), u"Ann"_s, u"Able"_s);
    insert(13, QString(), u"Acme"_s, u"C"_s, u"Three"_s);
    insert(14, QString(), u"acme"_s, u"D"_s, u"Four"_s);
    CapturedNotices notices;
    qevClsPerson ann;
    ann.fromID(11);
    ann.setCompanyName(u"Acme"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(ann.addToDB(errors, false, true)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_EQ(ann.id(), 11);
    EXPECT_EQ(column(11, u"CompanyName"_s).toString(), u"Acme 2"_s);
    EXPECT_EQ(column(13, u"CompanyName"_s).toString(), u"Acme"_s);
    ASSERT_EQ(notices.printed.size(), 1);
    EXPECT_EQ(notices.printed.first().value(1),
              u"Customer with company name Acme has been changed to Acme 2"_s);
}

TEST_F(PersonStorageTest, AStoredPersonsSaveChecksANameTwoOthersShareEveryTime)
{
    insert(13, QString(), u"Acme"_s, u"C"_s, u"Three"_s);
    insert(14, QString(), u"acme"_s, u"D"_s, u"Four"_s);
    // Without an SSN, an unchanged name two others hold is numbered and
    // reported as well.
    insert(15, QString(), u"ACME"_s, u"E"_s, u"Five"_s);
    {
        CapturedNotices notices;
        qevClsPerson stored;
        stored.fromID(15);
        stored.setFirstName(u"Eve"_s);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(stored.addToDB(errors, false, true))
            << messagesOf(errors).join(u'|').toStdString();
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(stored.id(), 15);
        EXPECT_EQ(column(15, u"CompanyName"_s).toString(), u"ACME 2"_s);
        EXPECT_EQ(column(15, u"First_Name"_s).toString(), u"Eve"_s);
        ASSERT_EQ(notices.printed.size(), 1);
        EXPECT_EQ(notices.printed.first().value(1),
                  u"Customer with company name ACME has been changed to ACME 2"_s);
    }
    // With an SSN, a changed name two others hold is the SSN's refusal.
    insert(16, u"333-33-3333"_s, QString(), u"F"_s, u"Six"_s);
    qevClsPerson withSsn;
    withSsn.fromID(16);
    withSsn.setCompanyName(u"Acme"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(withSsn.addToDB(errors, false, true));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"Customer with SSN = 333-33-3333 already exists."_s});
    EXPECT_TRUE(column(16, u"CompanyName"_s).isNull());
}
