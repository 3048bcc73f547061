#include "accounting/qevClsAccount.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/qevClsAccountcompare.h"
#include "quickbooks/qevClsCompanyCompare.h"
#include "quickbooks/qevClsOtherNameCompare.h"
#include "quickbooks/qevClsPersonsCompare.h"
#include "support/FakeGridSink.h"

#include <QDomElement>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using PersonSetter = std::function<void(qevClsPerson&, const QString&)>;

struct PersonField {
    const char* label;
    PersonSetter set;
    std::function<bool(const qevClsPersonsCompare&)> flag;
};

const QList<PersonField>& personFields()
{
    static const QList<PersonField> fields{
        {"Company Name", [](qevClsPerson& p, const QString& v) { p.setCompanyName(v); },
         [](const qevClsPersonsCompare& c) {
             return c.companyNameEqual();
         }},
        {"First Name", [](qevClsPerson& p, const QString& v) { p.setFirstName(v); },
         [](const qevClsPersonsCompare& c) {
             return c.FirstNameEqual();
         }},
        {"Last Name", [](qevClsPerson& p, const QString& v) { p.setLastName(v); },
         [](const qevClsPersonsCompare& c) {
             return c.LastNameEqual();
         }},
        {"Street", [](qevClsPerson& p, const QString& v) { p.address()->setStreet(v); },
         [](const qevClsPersonsCompare& c) {
             return c.streetEqual();
         }},
        {"City", [](qevClsPerson& p, const QString& v) { p.address()->setCity(v); },
         [](const qevClsPersonsCompare& c) {
             return c.cityEqual();
         }},
        {"State", [](qevClsPerson& p, const QString& v) { p.address()->setState(v); },
         [](const qevClsPersonsCompare& c) {
             return c.stateEqual();
         }},
        {"Zip Code", [](qevClsPerson& p, const QString& v) { p.address()->setZip(v); },
         [](const qevClsPersonsCompare& c) {
             return c.zipEqual();
         }},
        {"Home Phone", [](qevClsPerson& p, const QString& v) { p.HomePhone()->setNumber(v); },
         [](const qevClsPersonsCompare& c) {
             return c.HomePhoneEqual();
         }},
        {"Work Phone", [](qevClsPerson& p, const QString& v) { p.WorkPhone()->setNumber(v); },
         [](const qevClsPersonsCompare& c) {
             return c.WorkPhoneEqual();
         }},
        {"Other Phone", [](qevClsPerson& p, const QString& v) { p.OtherPhone()->setNumber(v); },
         [](const qevClsPersonsCompare& c) {
             return c.OtherPhoneEqual();
         }},
    };
    return fields;
}

TEST(CompareEntriesTest, NewEntriesAreEqualWithOneHeadingRow)
{
    qevClsPersonsCompare person;
    qevClsOtherNameCompare other;
    qevClsCompanyCompare company;
    qevClsAccountcompare account;
    EXPECT_TRUE(person.equal());
    EXPECT_TRUE(other.equal());
    EXPECT_TRUE(company.equal());
    EXPECT_FALSE(account.hasQbAccount());
    EXPECT_EQ(account.unEqualCount(), 0);
    EXPECT_TRUE(account.hasQbAccount()) << "a side read once is kept";
    FakeGridSink grid;
    person.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.row(0), (QStringList{u"Field"_s, u"TrevalinDXM Data"_s, u"Quickbooks Data"_s}));
    EXPECT_EQ(grid.columnWidth(2), 2500);
    EXPECT_TRUE(company.dbCompany());
}

TEST(CompareEntriesTest, PersonFieldsFlagOneAtATimeLetterCaseAside)
{
    struct Case {
        QString program;
        QString package;
        bool equal;
    };
    const QList<Case> cases{{u"Smith"_s, u"SMITH"_s, true},
                            {u"Smith"_s, u"Smith "_s, false},
                            {u"(555) 123-4567"_s, u"555.123.4567"_s, false},
                            {QString(), QString(), true},
                            {QString(), u"x"_s, false}};
    for (const PersonField& field : personFields()) {
        for (const Case& c : cases) {
            qevClsPersonsCompare entry;
            field.set(*entry.dbPerson(), c.program);
            field.set(*entry.qbPerson(), c.package);
            SCOPED_TRACE(std::string(field.label) + " " + c.program.toStdString() + "/" +
                         c.package.toStdString());
            EXPECT_EQ(field.flag(entry), c.equal);
            EXPECT_EQ(entry.unEqualCount(), c.equal ? 0 : 1);
            EXPECT_EQ(entry.equal(), c.equal);
            FakeGridSink grid;
            entry.addToGrid(grid);
            ASSERT_EQ(grid.rowCount(), c.equal ? 1 : 2);
            // The address keeps state codes in capitals.
            const bool state = QString::fromLatin1(field.label) == u"State"_s;
            if (!c.equal) {
                EXPECT_EQ(grid.row(1), (QStringList{QString::fromLatin1(field.label),
                                                    state ? c.program.toUpper() : c.program,
                                                    state ? c.package.toUpper() : c.package}));
            }
        }
    }
}

TEST(CompareEntriesTest, FieldsOutsideTheComparisonDoNotCount)
{
    qevClsPersonsCompare person;
    person.dbPerson()->Phone()->setNumber(u"1"_s);
    person.dbPerson()->Fax()->setNumber(u"2"_s);
    person.dbPerson()->setSSN(u"123-45-6789"_s);
    person.dbPerson()->setBirthDate(QDate(1970, 1, 2));
    EXPECT_TRUE(person.equal());
    EXPECT_EQ(person.unEqualCount(), 0);
    qevClsOtherNameCompare other;
    other.dbOther()->Fax()->setNumber(u"2"_s);
    EXPECT_TRUE(other.equal());
}

TEST(CompareEntriesTest, EveryFieldDifferingFillsTheGridInOrder)
{
    qevClsPersonsCompare person;
    for (const PersonField& field : personFields())
        field.set(*person.dbPerson(), u"a"_s);
    EXPECT_EQ(person.unEqualCount(), 10);
    FakeGridSink grid;
    person.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 11);
    for (qsizetype i = 0; i < personFields().size(); ++i)
        EXPECT_EQ(grid.text(int(i) + 1, 0), QString::fromLatin1(personFields().at(i).label));

    qevClsOtherNameCompare other;
    qevClsOtherName& o = *other.dbOther();
    o.setCompanyName(u"a"_s);
    o.setFirstName(u"a"_s);
    o.setLastName(u"a"_s);
    o.address()->setStreet(u"a"_s);
    o.address()->setCity(u"a"_s);
    o.address()->setState(u"a"_s);
    o.address()->setZip(u"a"_s);
    o.Phone()->setNumber(u"1"_s);
    o.OtherPhone()->setNumber(u"2"_s);
    EXPECT_EQ(other.unEqualCount(), 9);
    EXPECT_FALSE(other.phoneEqual());
    other.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 10);
    EXPECT_EQ(grid.text(8, 0), u"Phone"_s);
    EXPECT_EQ(grid.text(9, 0), u"Other Phone"_s);

    qevClsCompanyCompare company;
    qevClsCompany& c = *company.dbCompany();
    c.companyName = u"a"_s;
    c.address()->setStreet(u"a"_s);
    c.address()->setCity(u"a"_s);
    c.address()->setState(u"a"_s);
    c.address()->setZip(u"a"_s);
    c.PhoneNumber()->setNumber(u"1"_s);
    c.Fax()->setNumber(u"2"_s);
    EXPECT_EQ(company.unEqualCount(), 7);
    EXPECT_FALSE(company.equal());
    company.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 8);
    QStringList labels;
    for (int row = 1; row < 8; ++row)
        labels.append(grid.text(row, 0));
    EXPECT_EQ(labels, (QStringList{u"Company Name"_s, u"Street"_s, u"City"_s, u"State"_s,
                                   u"Zip Code"_s, u"Phone"_s, u"Fax"_s}));
    // A later entry with no difference replaces the rows entirely.
    qevClsCompanyCompare same;
    same.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.text(1, 0), QString());
}

TEST(CompareEntriesTest, AccountsCompareExactlyWithThePackageFirst)
{
    qevClsAccountcompare entry;
    entry.setQbAccount(std::make_shared<qevClsAccount>());
    entry.setDxmAccount(std::make_shared<qevClsAccount>());
    entry.qbAccount()->acctName = u"Bank"_s;
    entry.dxmAccount()->acctName = u"BANK"_s;
    entry.qbAccount()->Number = u"1010"_s;
    entry.dxmAccount()->Number = u"1010"_s;
    entry.qbAccount()->AccountNumber = u"77"_s;
    entry.dxmAccount()->description = u"d"_s;
    EXPECT_FALSE(entry.acctNameEqual());
    EXPECT_TRUE(entry.NumberEqual());
    EXPECT_FALSE(entry.acctNumberEqual());
    EXPECT_FALSE(entry.descEqual());
    EXPECT_EQ(entry.unEqualCount(), 3);
    FakeGridSink grid;
    entry.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.row(0), (QStringList{u"Field"_s, u"QuickBooks Data"_s, u"TrevalinDXM Data"_s}));
    EXPECT_EQ(grid.row(1), (QStringList{u"Account Name"_s, u"Bank"_s, u"BANK"_s}));
    EXPECT_EQ(grid.row(2), (QStringList{u"Account Number"_s, u"77"_s, QString()}));
    EXPECT_EQ(grid.row(3), (QStringList{u"Description"_s, QString(), u"d"_s}));

    qevClsAccountcompare oneSided;
    oneSided.setQbAccount(std::make_shared<qevClsAccount>());
    oneSided.qbAccount()->acctName = u"Only"_s;
    EXPECT_FALSE(oneSided.hasDxmAccount());
    EXPECT_TRUE(oneSided.descEqual());
    EXPECT_EQ(oneSided.unEqualCount(), 1);
    EXPECT_TRUE(oneSided.hasDxmAccount()) << "read once, the empty side is kept";
}

TEST(CompareEntriesTest, PersonCompareToOrdersBySortName)
{
    const auto entry = [](const QString& company, const QString& last, const QString& first) {
        auto e = std::make_shared<qevClsPersonsCompare>();
        e->dbPerson()->setCompanyName(company);
        e->dbPerson()->setLastName(last);
        e->dbPerson()->setFirstName(first);
        e->qbPerson()->setLastName(last.isEmpty() ? company : last);
        return e;
    };
    struct Case {
        std::shared_ptr<qevClsPersonsCompare> a;
        std::shared_ptr<qevClsPersonsCompare> b;
        qint32 code;
        qint16 expected;
    };
    const QList<Case> cases{
        {entry({}, u"Adams"_s, {}), entry({}, u"Baker"_s, {}), 11, -1},
        {entry({}, u"baker"_s, u"Ann"_s), entry({}, u"Baker"_s, u"bob"_s), 11, -1},
        {entry({}, u"Baker"_s, u"Ann"_s), entry({}, u"BAKER"_s, u"ann"_s), 11, 0},
        {entry(u"Acme"_s, {}, {}), entry({}, u"ACME"_s, u"Zed"_s), 11, 0},
        {entry(u"Zenith"_s, {}, {}), entry({}, u"Adams"_s, {}), 11, 1},
        {entry({}, u"Adams"_s, {}), entry(u"Baker Co"_s, {}, {}), 11, -1},
        {entry(u"b"_s, {}, {}), entry(u"A"_s, {}, {}), 11, 1},
        {entry({}, u"Adams"_s, {}), entry({}, u"Baker"_s, {}), 13, -1},
        {entry({}, u"Adams"_s, {}), entry({}, u"Baker"_s, {}), 12, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a->compareTo(*c.b, c.code), c.expected);
        EXPECT_EQ(c.b->compareTo(*c.a, c.code), qint16(-c.expected));
    }
}

TEST(CompareEntriesTest, PartiesCompareUnderTheUsersLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto entry = [](const QString& last, const QString& qbLast) {
        qevClsPersonsCompare e;
        e.dbPerson()->setLastName(last);
        e.qbPerson()->setLastName(qbLast);
        return e;
    };
    // An accented letter sorts with its plain letter, not after "z".
    const auto emile = entry(u"\u00C9mile"_s, u"\u00E9MILE"_s);
    const auto fred = entry(u"Fred"_s, u"Fred"_s);
    const qint16 order = emile.compareTo(fred, 11);
    const qint16 reverse = fred.compareTo(emile, 11);
    // Letter case aside, the accented names are the same; the accent counts.
    const bool sameName = emile.LastNameEqual();
    const bool accentCounts = entry(u"\u00C9mile"_s, u"Emile"_s).LastNameEqual();
    QLocale::setDefault(before);
    EXPECT_EQ(order, -1);
    EXPECT_EQ(reverse, 1);
    EXPECT_TRUE(sameName);
    EXPECT_FALSE(accentCounts);
}

TEST(CompareEntriesTest, CompanyCompareToByNameOnly)
{
    qevClsCompanyCompare a;
    qevClsCompanyCompare b;
    a.dbCompany()->companyName = u"acme"_s;
    b.dbCompany()->companyName = u"ACME"_s;
    EXPECT_EQ(a.compareTo(b, 11), 0);
    b.dbCompany()->companyName = u"Zeta"_s;
    EXPECT_EQ(a.compareTo(b, 11), -1);
    EXPECT_EQ(b.compareTo(a, 11), 1);
    EXPECT_EQ(a.compareTo(b, 12), 0);
    a.qbCompany()->companyName = u"b"_s;
    b.qbCompany()->companyName = u"A"_s;
    EXPECT_EQ(a.compareTo(b, 13), 1);
}

TEST(CompareEntriesTest, SeparatedTextRoundTripsWithCode130)
{
    EXPECT_EQ(qevClsPersonsCompare::separator(), QString(QChar(0x201A)));
    qevClsPersonsCompare written;
    written.dbPerson()->setLastName(u"Adams"_s);
    written.dbPerson()->address()->setCity(u"Austin"_s);
    written.qbPerson()->setLastName(u"ADAMS"_s);
    written.qbPerson()->WorkPhone()->setNumber(u"(512) 555-0100"_s);
    const QString text = written.ToString();
    EXPECT_EQ(text.count(QChar(0x201A)), 1);
    EXPECT_TRUE(text.startsWith(u"<qevClsPerson>"_s));
    qevClsPersonsCompare read;
    read.FromString(text);
    EXPECT_EQ(read.dbPerson()->address()->City(), u"Austin"_s);
    EXPECT_EQ(read.qbPerson()->LastName(), u"ADAMS"_s);
    EXPECT_EQ(read.unEqualCount(), written.unEqualCount());
    EXPECT_FALSE(read.WorkPhoneEqual());

    qevClsOtherNameCompare other;
    other.dbOther()->setLastName(u"Lee"_s);
    other.qbOther()->Phone()->setNumber(u"1"_s);
    qevClsOtherNameCompare otherRead;
    otherRead.FromString(other.ToString());
    EXPECT_TRUE(other.ToString().contains(u"<qevClsOtherName>"_s));
    EXPECT_EQ(otherRead.dbOther()->LastName(), u"Lee"_s);
    EXPECT_EQ(otherRead.qbOther()->Phone()->Number(), u"1"_s);

    // Without the separator only the program's side is read, then it fails.
    qevClsPersonsCompare half;
    half.qbPerson()->setLastName(u"kept"_s);
    EXPECT_THROW(half.FromString(written.dbPerson()->ToString()), RaisedError);
    EXPECT_EQ(half.dbPerson()->LastName(), u"Adams"_s);
    EXPECT_EQ(half.qbPerson()->LastName(), u"kept"_s);
}

TEST(CompareEntriesTest, XmlFormsRoundTrip)
{
    qevClsCompanyCompare company;
    company.dbCompany()->companyName = u"Acme"_s;
    company.qbCompany()->companyName = u"Acme Inc"_s;
    company.qbCompany()->Fax()->setNumber(u"9"_s);
    const QDomElement element = fuvModXml::elementFromString(company.ToString());
    EXPECT_EQ(element.tagName(), u"qevClsCompanyCompare"_s);
    EXPECT_EQ(element.firstChildElement().tagName(), u"db"_s);
    EXPECT_EQ(element.lastChildElement().tagName(), u"qb"_s);
    qevClsCompanyCompare companyRead;
    companyRead.FromString(company.ToString());
    EXPECT_EQ(companyRead.dbCompany()->companyName, u"Acme"_s);
    EXPECT_EQ(companyRead.qbCompany()->Fax()->Number(), u"9"_s);

    // "qb" is read first: without "db" the package's side is already in.
    qevClsCompanyCompare partial;
    EXPECT_THROW(partial.FromString(u"<x><qb><name>Only</name></qb></x>"_s), RaisedError);
    EXPECT_EQ(partial.qbCompany()->companyName, u"Only"_s);

    qevClsAccountcompare account;
    account.dxmAccount()->acctName = u"Sales"_s;
    account.qbAccount()->acctName = u"Sales Income"_s;
    const QDomElement accountElement = fuvModXml::elementFromString(account.ToString());
    EXPECT_EQ(accountElement.tagName(), u"qevClsAccountCompare"_s);
    EXPECT_EQ(accountElement.firstChildElement().tagName(), u"dxmAccount"_s);
    EXPECT_EQ(accountElement.lastChildElement().tagName(), u"qbAccount"_s);
    qevClsAccountcompare accountRead;
    accountRead.FromString(account.ToString());
    EXPECT_EQ(accountRead.dxmAccount()->acctName, u"Sales"_s);
    EXPECT_EQ(accountRead.qbAccount()->acctName, u"Sales Income"_s);
    EXPECT_THROW(accountRead.FromString(u"not xml"_s), RaisedError);
}

} // namespace
