#include "parties/qevClsEmployee.h"

#include "PartiesTestSupport.h"
#include "common/LanguageSwitch.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsEmployeeList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "support/FakeComboSink.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void completePerson(qevClsPerson& p, const QString& ssn, const QString& last)
{
    p.setSSN(ssn);
    p.setFirstName(u"Emp"_s);
    p.setLastName(last);
    p.setBirthDate(QDate(1980, 1, 2));
    p.setDriversLicense(u"D1"_s);
    p.address()->setStreet(u"1 Main"_s);
    p.address()->setCity(u"Dallas"_s);
    p.address()->setState(u"TX"_s);
    p.address()->setZip(u"75001"_s);
    p.HomePhone()->setNumber(u"(214) 555-0001"_s);
    p.OtherPhone()->setNumber(u"(214) 555-0003"_s);
}

std::unique_ptr<qevClsEmployee> newEmployee(const QString& display, const QString& ssn)
{
    auto employee = std::make_unique<qevClsEmployee>();
    employee->setDisplay_ID(display);
    completePerson(*employee->personalInfo, ssn, u"Doe"_s);
    employee->setCurrent_Employee(true);
    return employee;
}

} // namespace

TEST(qevClsEmployeeRecordTest, PrivilegesInOrderWithLabels)
{
    const auto& privileges = qevClsEmployee::privileges();
    ASSERT_EQ(privileges.size(), 33);
    EXPECT_EQ(privileges.first().flag, u"PrivNoteDeal"_s);
    EXPECT_EQ(privileges.at(31).flag, u"PrivAddNewDoc"_s);
    EXPECT_EQ(privileges.last().flag, u"PrivWindowSticker"_s);
    EXPECT_EQ(privileges.last().button, u"jzp_projectearnings"_s);
    EXPECT_EQ(qevClsEmployee::privilegeLabel(9), u"View Account / Make Comments"_s);
    LanguageSwitch::setSpanish(true);
    EXPECT_EQ(qevClsEmployee::privilegeLabel(0), u"Financiamento"_s);
    LanguageSwitch::setSpanish(false);

    // Each flag is its own member: setting one by one shows up in that place only.
    for (int n = 0; n < privileges.size(); ++n) {
        qevClsEmployee employee;
        employee.*(privileges.at(n).member) = true;
        qevClsEmployee back;
        back.FromString(employee.ToString());
        for (int m = 0; m < privileges.size(); ++m)
            EXPECT_EQ(back.*(privileges.at(m).member), m == n) << n << ' ' << m;
    }
}

TEST(qevClsEmployeeRecordTest, Validation)
{
    struct Case {
        QString display;
        QStringList messages;
    };
    const QList<Case> cases{
        {QString(32, u'd'), {}},
        {QString(33, u'd'), {u"Employee display id must be 32 characters or less."_s}},
        {u""_s, {u"Display id is missing from Employee."_s}},
    };
    for (const Case& c : cases) {
        auto employee = newEmployee(c.display, u"123-45-6789"_s);
        qevClsErrorMsgs errors;
        EXPECT_EQ(employee->verifyClass(errors), c.messages.isEmpty());
        EXPECT_EQ(messagesOf(errors), c.messages);
    }
    qevClsEmployee noPerson;
    noPerson.setDisplay_ID(u"ok"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(noPerson.verifyClass(errors));
    EXPECT_TRUE(messagesOf(errors).first().startsWith(u"Errors For customer:"_s));
}

TEST(qevClsEmployeeRecordTest, FormsCarryTheStoredPasswordUnchanged)
{
    auto employee = newEmployee(u"jdoe"_s, u"123-45-6789"_s);
    employee->setId(4);
    employee->setHireDate(QDate(2020, 3, 15));
    employee->PrivAddNewDoc = employee->PrivWindowSticker = true;
    employee->setPassword(u"pw"_s);
    const QString text = employee->ToString();
    EXPECT_TRUE(text.contains(u"<hireDate>3/15/2020</hireDate>"_s));
    EXPECT_TRUE(text.contains(u"<Password>"_s + employee->Password() + u"</Password>"_s));
    EXPECT_TRUE(text.contains(u"</PrivWindowSticker><Password>"_s)); // the last child

    qevClsEmployee back;
    back.setStoredPassword(u"kept"_s);
    back.setClientInfoOnly(true);
    back.FromString(text);
    EXPECT_EQ(back.ToString(), text);
    EXPECT_EQ(back.Password(), employee->Password()); // not hashed again
    EXPECT_TRUE(back.checkPassword(u"pw"_s));
    EXPECT_TRUE(back.clientInfoOnly());

    // The stored value comes back as it was written, whatever it is.
    for (const QString& value : {u""_s, u"0"_s, u"plain"_s}) {
        qevClsEmployee reader;
        reader.setStoredPassword(u"before"_s);
        reader.FromString(u"<qevClsEmployee><Password>"_s + value +
                          u"</Password></qevClsEmployee>"_s);
        EXPECT_EQ(reader.Password(), value);
        EXPECT_TRUE(reader.passwordKnown());
    }
    // A new record carries its empty password.
    EXPECT_TRUE(qevClsEmployee().ToString().contains(u"<Password/>"_s));

    // A record whose password was withheld carries none, and a form without
    // one leaves the reader's password as it was, so saving such a record
    // keeps the stored password.
    qevClsEmployee withheld;
    withheld.FromString(text);
    withheld.withholdPassword();
    EXPECT_FALSE(withheld.ToString().contains(u"Password"_s));
    qevClsEmployee reader;
    reader.setStoredPassword(u"mine"_s);
    reader.FromString(withheld.ToString());
    EXPECT_EQ(reader.Password(), u"mine"_s);
    qevClsEmployee fresh;
    fresh.FromString(withheld.ToString());
    EXPECT_FALSE(fresh.passwordKnown());

    qevClsEmployee target;
    target.PrivAccounting = true;
    target.setStoredPassword(u"mine"_s);
    target.copy(*employee);
    EXPECT_EQ(target.Display_ID(), u"jdoe"_s);
    EXPECT_TRUE(target.PrivAccounting);
    EXPECT_FALSE(target.PrivAddNewDoc);
    EXPECT_EQ(target.Password(), u"mine"_s);
}

TEST(qevClsEmployeeRecordTest, PasswordChecks)
{
    qevClsEmployee employee;
    EXPECT_TRUE(employee.checkPassword(QString()));
    EXPECT_FALSE(employee.checkPassword(u"x"_s));
    employee.setPassword(u"Secret"_s);
    const QString first = employee.Password();
    EXPECT_TRUE(PasswordHash::isHashed(first));
    EXPECT_TRUE(employee.checkPassword(u"Secret"_s));
    EXPECT_FALSE(employee.checkPassword(u"secret"_s));
    employee.setPassword(u"Secret"_s);
    EXPECT_NE(employee.Password(), first);
    EXPECT_TRUE(employee.checkPassword(u"Secret"_s));
    employee.setPassword(QString());
    EXPECT_TRUE(employee.Password().isEmpty());
}

namespace {

class EmployeeStorageTest : public ::testing::Test {
protected:
    TestDatabase db;

    QVariant column(qint32 id, const QString& name)
    {
        return db.connect()->scalar(u"SELECT "_s + name + u" FROM tblEmployee WHERE ID = ?"_s,
                                    {id});
    }
};

} // namespace

TEST_F(EmployeeStorageTest, OlderHashedPasswordLogsInAndIsReplacedByArgon2id)
{
    auto employee = newEmployee(u"oldhash"_s, u"123-45-6780"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(employee->addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    // PBKDF2-HMAC-SHA256 of "password" with the salt "salt" in two rounds,
    // as an older installation stored it.
    const QString older =
        u"pbkdf2-sha256$2$c2FsdA==$"_s +
        QString::fromLatin1(QByteArray::fromHex("ae4d0c95af6b46d32d0adff928f06dd0"
                                                "2a303f8ef3c251dfd6e2d85a95474c43")
                                .toBase64());
    db.connect()->execute(u"UPDATE tblEmployee SET Password = ? WHERE ID = ?"_s,
                          {older, employee->id()});

    qevClsEmployee refused;
    refused.fromID(employee->id());
    EXPECT_FALSE(refused.checkPassword(u"Password"_s));
    EXPECT_EQ(column(employee->id(), u"Password"_s).toString(), older)
        << "a refusal changes nothing";

    qevClsEmployee loaded;
    loaded.fromID(employee->id());
    EXPECT_TRUE(loaded.checkPassword(u"password"_s));
    const QString stored = column(employee->id(), u"Password"_s).toString();
    EXPECT_TRUE(stored.startsWith(PasswordHash::argon2Marker())) << stored.toStdString();
    EXPECT_FALSE(PasswordHash::needsRehash(stored));

    qevClsEmployee again;
    again.fromID(employee->id());
    EXPECT_TRUE(again.checkPassword(u"password"_s));
    EXPECT_FALSE(again.checkPassword(u"Password"_s));
    EXPECT_EQ(column(employee->id(), u"Password"_s).toString(), stored);

    // No typed password is found anywhere in the stored rows.
    const QString typed = u"Typed-Secret-77"_s;
    again.setPassword(typed);
    ASSERT_TRUE(again.savePassword());
    auto connection = db.connect();
    EXPECT_EQ(connection
                  ->scalar(u"SELECT COUNT(*) FROM tblEmployee WHERE Password LIKE ?"_s,
                           QVariantList{QString(u"%"_s + typed + u"%"_s)})
                  .toInt(),
              0);
    if (connection->dialect().engine() == SqlEngine::Sqlite) {
        connection.reset();
        for (const QString& name : QStringList{db.file(), db.file() + u"-wal"_s}) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly)) {
                EXPECT_FALSE(file.readAll().contains(typed.toUtf8())) << name.toStdString();
            }
        }
    }
}

TEST_F(EmployeeStorageTest, SaveLoadAndTheLegacyPlainPassword)
{
    auto employee = newEmployee(u"jdoe"_s, u"123-45-6789"_s);
    employee->PrivReports = employee->PrivWindowSticker = true;
    employee->setHireDate(QDate(2021, 6, 1));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(employee->addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_EQ(employee->id(), 2); // after the administrator of a new database
    EXPECT_TRUE(column(2, u"Locked_By"_s).isNull());

    db.connect()->execute(u"UPDATE tblEmployee SET Password = 'Plain1' WHERE ID = 2"_s);
    qevClsEmployee loaded;
    loaded.fromID(2);
    EXPECT_EQ(loaded.Display_ID(), u"jdoe"_s);
    EXPECT_EQ(loaded.hireDate(), QDate(2021, 6, 1));
    EXPECT_TRUE(loaded.PrivReports);
    EXPECT_TRUE(loaded.PrivWindowSticker);
    EXPECT_FALSE(loaded.PrivAccounting);
    EXPECT_EQ(loaded.personalInfo->LastName(), u"Doe"_s);
    EXPECT_TRUE(loaded.personalInfo->OtherPhone()->Number().isEmpty()); // not read by the load
    EXPECT_EQ(loaded.Password(), u"Plain1"_s);

    EXPECT_FALSE(loaded.checkPassword(u"plain1"_s));
    EXPECT_TRUE(loaded.checkPassword(u"Plain1"_s));
    const QString stored = column(2, u"Password"_s).toString();
    EXPECT_TRUE(PasswordHash::isHashed(stored));
    EXPECT_EQ(stored, loaded.Password());
    qevClsEmployee again;
    again.fromID(2);
    EXPECT_TRUE(again.checkPassword(u"Plain1"_s));
    EXPECT_FALSE(again.checkPassword(u"plain1"_s));

    // A Null column leaves the field as the record held it.
    db.connect()->execute(
        u"UPDATE tblEmployee SET Password = NULL, PrivReports = NULL WHERE ID = 2"_s);
    for (const QString& held : {QString(), u"held"_s}) {
        qevClsEmployee reader;
        reader.setStoredPassword(held);
        reader.PrivReports = !held.isEmpty();
        reader.fromID(2);
        EXPECT_EQ(reader.Password(), held);
        EXPECT_EQ(reader.PrivReports, !held.isEmpty());
        EXPECT_TRUE(reader.PrivWindowSticker);
    }

    qevClsEmployee missing;
    missing.setDisplay_ID(u"kept"_s);
    missing.fromID(99);
    EXPECT_EQ(missing.id(), 99);
    EXPECT_EQ(missing.Display_ID(), u"kept"_s);
    EXPECT_EQ(missing.getStoredDisplayID(), u"Unknown"_s);
    EXPECT_EQ(missing.findEmployeeID(u"JDOE"_s, -1), -1);
    EXPECT_EQ(missing.findEmployeeID(u"jdoe"_s, -1), 2);
    EXPECT_EQ(missing.findEmployeeID(QString(), 500), -1);
}

TEST_F(EmployeeStorageTest, AnEmployeeWithoutAPasswordStoresAndCarriesTheEmptyOne)
{
    // Saved without a password typed: the column holds the empty text, and
    // the record, right after its save, carries it in its forms.
    auto employee = newEmployee(u"jdoe"_s, u"123-45-6789"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(employee->addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_FALSE(column(employee->id(), u"Password"_s).isNull());
    EXPECT_EQ(column(employee->id(), u"Password"_s).toString(), QString());
    EXPECT_TRUE(employee->ToString().contains(u"</PrivWindowSticker><Password/>"_s));

    // A Null column is the empty password as well.
    db.connect()->execute(u"UPDATE tblEmployee SET Password = NULL WHERE ID = ?"_s,
                          {employee->id()});
    qevClsEmployee loaded;
    loaded.fromID(employee->id());
    EXPECT_TRUE(loaded.ToString().contains(u"</PrivWindowSticker><Password/>"_s));
    qevClsEmployeeList list;
    list.fillEmployeeList();
    ASSERT_NE(list.item(u"jdoe"_s), nullptr);
    EXPECT_TRUE(list.item(u"jdoe"_s)->ToString().contains(u"<Password/>"_s));
    EXPECT_TRUE(list.ToString().contains(u"<Password/>"_s));

    // Only a record whose hash was withheld leaves it out.
    loaded.withholdPassword();
    EXPECT_FALSE(loaded.ToString().contains(u"Password"_s));
}

TEST_F(EmployeeStorageTest, SaveFromAFormKeepsTheStoredPassword)
{
    auto employee = newEmployee(u"jdoe"_s, u"123-45-6789"_s);
    employee->setPassword(u"pw"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(employee->addToDB(errors));
    const QString stored = column(employee->id(), u"Password"_s).toString();

    qevClsEmployee fromForm;
    fromForm.FromString(employee->ToString());
    fromForm.PrivLetters = true;
    ASSERT_TRUE(fromForm.addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_EQ(column(employee->id(), u"Password"_s).toString(), stored);
    EXPECT_TRUE(column(employee->id(), u"PrivLetters"_s).toBool());

    qevClsEmployee clientOnly;
    clientOnly.fromID(employee->id());
    clientOnly.setClientInfoOnly(true);
    clientOnly.setCurrent_Employee(false);
    clientOnly.PrivLetters = false;
    clientOnly.setPassword(QString());
    ASSERT_TRUE(clientOnly.addToDB(errors));
    EXPECT_FALSE(column(employee->id(), u"Current_Employee"_s).toBool());
    EXPECT_TRUE(column(employee->id(), u"PrivLetters"_s).toBool());
    EXPECT_EQ(column(employee->id(), u"Password"_s).toString(), stored);

    // A form that carries a new stored value stores it as it came.
    employee->setPassword(u"new pw"_s);
    qevClsEmployee carried;
    carried.FromString(employee->ToString());
    ASSERT_TRUE(carried.addToDB(errors));
    EXPECT_EQ(column(employee->id(), u"Password"_s).toString(), employee->Password());
    qevClsEmployee loaded;
    loaded.fromID(employee->id());
    EXPECT_TRUE(loaded.checkPassword(u"new pw"_s));
}

TEST_F(EmployeeStorageTest, OnePersonAndOneDisplayIdPerEmployee)
{
    auto first = newEmployee(u"jdoe"_s, u"123-45-6789"_s);
    auto second = newEmployee(u"asmith"_s, u"987-65-4321"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(first->addToDB(errors));
    ASSERT_TRUE(second->addToDB(errors));

    auto sameCase = newEmployee(u"JDoe"_s, u"111-22-3333"_s);
    EXPECT_FALSE(sameCase->addToDB(errors));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"An employee with display id JDoe already exists."_s});

    // An update onto another employee's person row is refused before
    // anything is written.
    errors.Clear();
    second->personalInfo->fromID(first->personalInfo->id());
    second->PrivReports = true;
    EXPECT_FALSE(second->addToDB(errors));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"An employee with SSN 123-45-6789 already exists."_s});
    EXPECT_FALSE(column(second->id(), u"PrivReports"_s).toBool());

    errors.Clear();
    auto samePerson = newEmployee(u"other"_s, u"123-45-6789"_s);
    EXPECT_FALSE(samePerson->addToDB(errors));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"An employee with SSN 123-45-6789 already exists."_s});
    EXPECT_EQ(db.connect()->scalar(u"SELECT COUNT(*) FROM tblEmployee"_s).toInt(), 3);
}

TEST_F(EmployeeStorageTest, AFailedSaveLeavesThePersonAsItWas)
{
    auto employee = newEmployee(u"jdoe"_s, u"123-45-6789"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(employee->addToDB(errors));
    db.connect()->execute(u"UPDATE tblEmployee SET Locked_By = 'DESK-9' WHERE ID = ?"_s,
                          {employee->id()});
    employee->personalInfo->setLastName(u"Changed"_s);
    EXPECT_FALSE(employee->addToDB(errors));
    EXPECT_EQ(messagesOf(errors), QStringList{u"Record is locked"_s});
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT Last_Name FROM tblPerson WHERE ID = ?"_s,
                           {employee->personalInfo->id()})
                  .toString(),
              u"Doe"_s);
}

TEST_F(EmployeeStorageTest, ComboAndRemoval)
{
    auto current = newEmployee(u"current"_s, u"123-45-6789"_s);
    auto former = newEmployee(u"former"_s, u"987-65-4321"_s);
    former->setCurrent_Employee(false);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(current->addToDB(errors));
    ASSERT_TRUE(former->addToDB(errors));

    FakeComboSink combo;
    current->fillEmployeeCombo(combo, true);
    EXPECT_EQ(combo.texts(), (QStringList{u"Admin"_s, u"current"_s}));
    EXPECT_EQ(combo.itemData(1).toInt(), current->id());
    current->fillEmployeeCombo(combo, false);
    EXPECT_EQ(combo.count(), 3);

    db.connect()->execute(u"INSERT INTO tblDeal (Stock_Number, Salesman) VALUES (50, ?)"_s,
                          {current->id()});
    EXPECT_FALSE(current->removeFromDB(errors));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"This employee cannot be removed because a deal still refers to it."_s});
    const qint32 personId = former->personalInfo->id();
    EXPECT_TRUE(former->removeFromDB(errors));
    EXPECT_TRUE(column(former->id(), u"ID"_s).isNull());
    EXPECT_TRUE(
        db.connect()->scalar(u"SELECT ID FROM tblPerson WHERE ID = ?"_s, {personId}).isNull());
}

TEST_F(EmployeeStorageTest, ARefusedNewEmployeeKeepsItsPersonUnstored)
{
    auto first = newEmployee(u"jdoe"_s, u"123-45-6789"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(first->addToDB(errors));
    const qint32 firstPerson = first->personalInfo->id();

    // Typed with the first employee's SSN by mistake: refused, and the record
    // must not be left pointing at the first employee's person row.
    auto typo = newEmployee(u"asmith"_s, u"123-45-6789"_s);
    typo->personalInfo->setLastName(u"Smith"_s);
    EXPECT_FALSE(typo->addToDB(errors));
    EXPECT_EQ(messagesOf(errors),
              QStringList{u"An employee with SSN 123-45-6789 already exists."_s});
    EXPECT_EQ(typo->personalInfo->id(), -1);
    EXPECT_EQ(typo->id(), -1);

    errors.Clear();
    typo->personalInfo->setSSN(u"987-65-4321"_s);
    ASSERT_TRUE(typo->addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_NE(typo->personalInfo->id(), firstPerson);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT Last_Name FROM tblPerson WHERE ID = ?"_s, {firstPerson})
                  .toString(),
              u"Doe"_s);
}

TEST_F(EmployeeStorageTest, ADatabaseErrorOfTheSaveGivesItsDescriptionAlone)
{
    const auto connection = db.connect();
    if (db.engine() == SqlEngine::Sqlite) {
        connection->execute(u"CREATE TRIGGER test_refuse BEFORE INSERT ON tblEmployee "
                            u"BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
    } else {
        connection->execute(u"CREATE FUNCTION test_refuse() RETURNS trigger AS $$ BEGIN "
                            u"RAISE EXCEPTION 'refused by the test'; END $$ LANGUAGE plpgsql"_s);
        connection->execute(u"CREATE TRIGGER test_refuse BEFORE INSERT ON tblEmployee "
                            u"FOR EACH ROW EXECUTE FUNCTION test_refuse()"_s);
    }
    auto employee = newEmployee(u"jdoe"_s, u"123-45-6789"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(employee->addToDB(errors));
    ASSERT_EQ(errors.Count(), 1);
    const QString message = messagesOf(errors).value(0);
    EXPECT_TRUE(message.contains(u"refused by the test"_s)) << message.toStdString();
    EXPECT_FALSE(message.contains(u"tblEmployee"_s, Qt::CaseInsensitive)) << message.toStdString();
}

TEST_F(EmployeeStorageTest, AValueTheServerRefusesLeavesNoPersonBehind)
{
    if (db.engine() != SqlEngine::Postgres)
        GTEST_SKIP() << "only a database server refuses an over-long text";
    auto employee = newEmployee(QString(40, QLatin1Char('x')), u"123-45-6789"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(employee->addToDB(errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(employee->personalInfo->id(), -1);
    EXPECT_EQ(employee->id(), -1);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT COUNT(*) FROM tblPerson WHERE Social_Security_Number = ?"_s,
                           {u"123-45-6789"_s})
                  .toInt(),
              0);

    errors.Clear();
    employee->setDisplay_ID(u"jdoe"_s);
    ASSERT_TRUE(employee->addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
}
