#include "parties/qevClsPersonList.h"

#include "ColourGrid.h"
#include "PartiesTestSupport.h"
#include "parties/PersonSearchRec.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "support/FakeComboSink.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class PersonListTest : public ::testing::Test {
protected:
    TestDatabase db; // rows 0 (reserved, no names) and 1 (the administrator) come with it

    void insert(qint32 id, const QString& last, const QString& first, const QString& ssn = {},
                const QDate& birth = {}, const QString& company = {})
    {
        db.connect()->execute(
            u"INSERT INTO tblPerson (ID, Last_Name, First_Name, Social_Security_Number, "
            u"Date_of_Birth, CompanyName, Home_Phone_Number) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            {id, last, first, ssn.isEmpty() ? QVariant() : QVariant(ssn),
             birth.isValid() ? QVariant(birth) : QVariant(),
             company.isEmpty() ? QVariant() : QVariant(company),
             u"(214) 555-%1"_s.arg(id, 4, 10, QLatin1Char('0'))});
    }
    static QStringList lastNames(const qevClsPersonList& list) { return lastNamesOf(list); }
};

} // namespace

TEST_F(PersonListTest, FillByFiltersSkipsTheReservedRowAndOrders)
{
    insert(11, u"Smith"_s, u"John"_s, u"123-45-6789"_s);
    insert(12, u"SMALL"_s, u"Amy"_s, u"123-99-0000"_s);
    insert(13, u"Asmith"_s, u"Bob"_s, u"555-45-6789"_s);
    insert(14, u"O'Brien"_s, u"Pat"_s);
    qevClsPersonList list;
    list.fillPersonList();
    EXPECT_EQ(lastNames(list),
              (QStringList{u"Administrator"_s, u"Asmith"_s, u"O'Brien"_s, u"SMALL"_s, u"Smith"_s}));

    list.setLastName(u"sm"_s);
    list.fillPersonList();
    EXPECT_EQ(lastNames(list), (QStringList{u"SMALL"_s, u"Smith"_s}));
    list.setLastName(u"o'b"_s);
    list.fillPersonList();
    EXPECT_EQ(lastNames(list), QStringList{u"O'Brien"_s});
    list.clearProperties();
    list.setSSN(u"123"_s);
    list.fillPersonList();
    EXPECT_EQ(lastNames(list), (QStringList{u"SMALL"_s, u"Smith"_s}));
    EXPECT_EQ(list.item(2)->HomePhone()->Number(), u"(214) 555-0011"_s);
}

TEST_F(PersonListTest, OpenDealsByDealStatusOrByCurrentStatus)
{
    auto c = db.connect();
    insert(11, u"Open1"_s, u"A"_s);
    insert(12, u"Open2"_s, u"B"_s);
    insert(13, u"Closed"_s, u"C"_s);
    insert(14, u"NoDeal"_s, u"D"_s);
    c->execute(u"INSERT INTO tblDeal (Stock_Number, Buyer_1, Buyer_2, Note_Status) VALUES "
               u"(10, 11, 12, 1), (11, 13, NULL, 7)"_s);
    c->execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, New_Status_Type) VALUES "
               u"(1, 10, 7), (2, 10, 1), (3, 11, 1), (4, 11, 7)"_s);
    for (const bool fromDealRow : {true, false}) {
        qevClsPersonList list;
        list.setOpenDealOnly(true);
        list.setClientInfoOnly(fromDealRow);
        list.fillPersonList();
        EXPECT_EQ(lastNames(list), (QStringList{u"Open1"_s, u"Open2"_s})) << fromDealRow;
    }
}

TEST_F(PersonListTest, BrowseSearch)
{
    insert(11, u"Dec10"_s, u"A"_s, {}, QDate(1980, 12, 10));
    insert(12, u"Dec15"_s, u"A"_s, {}, QDate(1975, 12, 15));
    insert(13, u"Dec31"_s, u"A"_s, {}, QDate(1990, 12, 31));
    insert(14, u"Jan01"_s, u"A"_s, {}, QDate(2001, 1, 1));
    insert(15, u"Jan15"_s, u"A"_s, {}, QDate(1960, 1, 15));
    insert(16, u"Jan16"_s, u"A"_s, {}, QDate(1960, 1, 16));
    insert(17, u"NoBirth"_s, u"A"_s, {}, QDate(1900, 1, 1));
    insert(18, u"Null"_s, u"A"_s);
    insert(19, u"Leap"_s, u"A"_s, {}, QDate(2000, 2, 29));

    using Birthday = PersonSearchRec::Birthday;
    struct Case {
        const char* what;
        PersonSearchRec criteria;
        QStringList found;
    };
    auto dayRange = [](QDate from, QDate to) {
        PersonSearchRec r;
        r.birthday = Birthday::DayRange;
        r.fromDate = from;
        r.toDate = to;
        return r;
    };
    auto dateRange = [](QDate from, QDate to, const QString& last = {}) {
        PersonSearchRec r;
        r.birthday = Birthday::DateRange;
        r.fromDate = from;
        r.toDate = to;
        r.lastName = last;
        return r;
    };
    auto inMonth = [](int month) {
        PersonSearchRec r;
        r.birthday = Birthday::InMonth;
        r.birthMonth = month;
        return r;
    };
    auto text = [](QString PersonSearchRec::*field, const QString& value) {
        PersonSearchRec r;
        r.*field = value;
        return r;
    };
    const QList<Case> cases{
        {"nothing set, the reserved row included",
         PersonSearchRec(),
         {QString(), u"Administrator"_s, u"Dec10"_s, u"Dec15"_s, u"Dec31"_s, u"Jan01"_s, u"Jan15"_s,
          u"Jan16"_s, u"Leap"_s, u"NoBirth"_s, u"Null"_s}},
        {"over the new year",
         dayRange(QDate(2024, 12, 15), QDate(2025, 1, 15)),
         {u"Dec15"_s, u"Dec31"_s, u"Jan01"_s, u"Jan15"_s}},
        {"within a year",
         dayRange(QDate(2024, 1, 1), QDate(2024, 1, 15)),
         {u"Jan01"_s, u"Jan15"_s}},
        {"the leap day in a common year's range",
         dayRange(QDate(2023, 2, 28), QDate(2023, 3, 1)),
         {u"Leap"_s}},
        {"one day", dayRange(QDate(2000, 12, 31), QDate(2000, 12, 31)), {u"Dec31"_s}},
        {"month of January, no-date excluded", inMonth(1), {u"Jan01"_s, u"Jan15"_s, u"Jan16"_s}},
        {"specific dates",
         dateRange(QDate(1975, 12, 15), QDate(1990, 12, 31)),
         {u"Dec10"_s, u"Dec15"_s, u"Dec31"_s}},
        {"reversed dates set no condition",
         dateRange(QDate(2000, 1, 1), QDate(1999, 1, 1), u"jan"_s),
         {u"Jan01"_s, u"Jan15"_s, u"Jan16"_s}},
        {"phone contains", text(&PersonSearchRec::phone, u"555-0013"_s), {u"Dec31"_s}},
        {"blank text is a set field", text(&PersonSearchRec::lastName, u" "_s), {}},
    };
    for (const Case& c : cases) {
        qevClsPersonList list;
        EXPECT_TRUE(list.DBSearch(c.criteria)) << c.what;
        EXPECT_EQ(lastNames(list), c.found) << c.what;
    }
    qevClsPersonList appended;
    appended.DBSearch(text(&PersonSearchRec::lastName, u"Dec1"_s));
    appended.DBSearch(text(&PersonSearchRec::lastName, u"Jan01"_s));
    EXPECT_EQ(lastNames(appended), (QStringList{u"Dec10"_s, u"Dec15"_s, u"Jan01"_s}));

    ScriptedMessageBox boxes;
    db.connect()->execute(u"ALTER TABLE tblPerson RENAME TO tblPersonGone"_s);
    EXPECT_FALSE(appended.DBSearch(PersonSearchRec()));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, u"Search Error.  Don't do that again!"_s);
    EXPECT_EQ(appended.Count(), 3);
}

TEST_F(PersonListTest, AddSharesObjectsAndRefusesAUsedKey)
{
    qevClsPerson source;
    source.setLastName(u"Smith"_s);
    qevClsPersonList list;
    list.addPerson(source, u"key"_s);
    source.address()->setCity(u"Dallas"_s);
    source.setLastName(u"Changed"_s);
    EXPECT_EQ(list.item(u"KEY"_s)->address()->City(), u"Dallas"_s);
    EXPECT_EQ(list.item(1)->LastName(), u"Smith"_s);
    EXPECT_EQ(
        list.Add({}, {}, u"X"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"0"_s, {}, -1, u"Key"_s),
        nullptr);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_THROW(list.item(2), RaisedError);
    EXPECT_THROW(list.Remove(u"none"_s), RaisedError);
}

TEST_F(PersonListTest, GridFillAndRedRows)
{
    qevClsPersonList list;
    ColourGrid empty;
    list.addToGrid(empty, nullptr);
    EXPECT_EQ(empty.rowCount(), 1);
    EXPECT_EQ(empty.columnCount(), 15);

    for (const QString& name : {u"One"_s, u"Two"_s}) {
        qevClsPerson person;
        person.setLastName(name);
        list.addPerson(person, QString());
    }
    const QList<qint32> failed{2, 5};
    ColourGrid grid;
    list.addToGrid(grid, &failed);
    EXPECT_EQ(grid.row(0).first(), u"Company Name"_s);
    EXPECT_EQ(grid.row(0).last(), u"birth date"_s);
    EXPECT_EQ(grid.text(2, 3), u"Two"_s);
    EXPECT_EQ(grid.text(1, 14), u"1/1/1900"_s);
    EXPECT_EQ(grid.columnWidth(0), 1800);
    EXPECT_EQ(grid.columnWidth(1), 1200);
    EXPECT_EQ(grid.redRows(), QList<int>{2});

    FakeComboSink combo;
    list.fillCombo(combo);
    EXPECT_EQ(combo.texts(), (QStringList{u"One"_s, u"Two"_s}));
}

TEST_F(PersonListTest, ValidateAndStoreTogether)
{
    qevClsPersonList list;
    FakeProgressBar progress;
    qevClsErrorMsgs errors;
    QList<qint32> failed;
    EXPECT_TRUE(list.verifyClass(errors, &failed, &progress));
    EXPECT_EQ(progress.maximum, -1);

    for (const QString& last : {u" Smith "_s, u""_s, u"Jones"_s}) {
        qevClsPerson person;
        person.setLastName(last);
        list.addPerson(person, QString());
    }
    list.item(2)->setSSN(u"bad"_s);
    EXPECT_FALSE(list.verifyClass(errors, &failed, &progress));
    EXPECT_EQ(failed, QList<qint32>{2});
    EXPECT_EQ(progress.maximum, 3);
    EXPECT_EQ(progress.highest, 3);
    EXPECT_FALSE(progress.visible);

    list.item(2)->setSSN(QString());
    errors.Clear();
    EXPECT_FALSE(list.addToDB(errors));
    EXPECT_EQ(messagesOf(errors), QStringList{u"Customer is Invalid."_s});
    EXPECT_EQ(lastNames(list), (QStringList{u"Smith"_s, u"Jones"_s}));
    EXPECT_EQ(list.item(1)->id(), 2);
    EXPECT_EQ(list.item(2)->id(), 3);
}

TEST_F(PersonListTest, StoringTrimsOnlyBlanksAroundNamesAndAddress)
{
    qevClsPersonList list;
    qevClsPerson person;
    person.setFirstName(u" \tAnn\t "_s);
    person.setLastName(u"  Able\n"_s);
    person.address()->setStreet(u"\t1 Main St  "_s);
    person.address()->setCity(u" Dallas\t"_s);
    list.addPerson(person, QString());
    qevClsErrorMsgs errors;
    ASSERT_TRUE(list.addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    const auto stored = list.item(1);
    EXPECT_EQ(stored->FirstName(), u"\tAnn\t"_s);
    EXPECT_EQ(stored->LastName(), u"Able\n"_s);
    EXPECT_EQ(stored->address()->Street(), u"\t1 Main St"_s);
    EXPECT_EQ(stored->address()->City(), u"Dallas\t"_s);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT First_Name FROM tblPerson WHERE ID = ?"_s, {stored->id()})
                  .toString(),
              u"\tAnn\t"_s);
}

TEST_F(PersonListTest, RemoveUnassignedAndXml)
{
    qevClsPersonList list;
    for (const QString& first : {u""_s, u" "_s, u"Ann"_s}) {
        qevClsPerson person;
        person.setFirstName(first);
        person.setQbid(first);
        list.addPerson(person, QString());
    }
    EXPECT_EQ(list.qbidList(), (QStringList{u""_s, u" "_s, u"Ann"_s}));
    list.removeUnassigned();
    EXPECT_EQ(list.Count(), 2);

    qevClsPersonList back;
    back.FromString(u"<x>\n  <a><firstname>Z</firstname></a>\n  <!-- note -->\n</x>"_s);
    EXPECT_EQ(back.Count(), 1);
    back.FromString(list.ToString());
    EXPECT_EQ(back.ToString(), list.ToString());
    EXPECT_EQ(qevClsPersonList().ToString(), u"<qevClsPersonList/>"_s);
}

TEST_F(PersonListTest, NamesSortWithoutRegardToLetterCase)
{
    // Customers typed in lower case belong among the others, not after "Z".
    const QDate may(1980, 5, 1);
    insert(11, u"baker"_s, u"A"_s, {}, may);
    insert(12, u"Adams"_s, u"A"_s, {}, may);
    insert(13, u"de la Cruz"_s, u"A"_s, {}, may);
    insert(14, u"Evans"_s, u"A"_s, {}, may);
    const QStringList sorted{u"Adams"_s, u"baker"_s, u"de la Cruz"_s, u"Evans"_s};

    qevClsPersonList filled;
    filled.fillPersonList();
    EXPECT_EQ(lastNames(filled), (QStringList{u"Adams"_s, u"Administrator"_s, u"baker"_s,
                                              u"de la Cruz"_s, u"Evans"_s}));

    PersonSearchRec inMay;
    inMay.birthday = PersonSearchRec::Birthday::InMonth;
    inMay.birthMonth = 5;
    PersonSearchRec byFirstName;
    byFirstName.firstName = u"A"_s;
    for (const PersonSearchRec& criteria : {inMay, byFirstName}) {
        qevClsPersonList found;
        EXPECT_TRUE(found.DBSearch(criteria));
        EXPECT_EQ(lastNames(found), sorted);
    }
}
