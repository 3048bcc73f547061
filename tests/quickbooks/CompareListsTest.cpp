#include "accounting/qevClsAccount.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/ProgressSink.h"
#include "quickbooks/CompareGrid.h"
#include "quickbooks/qevClsAccountCompareList.h"
#include "quickbooks/qevClsCompanyCompareList.h"
#include "quickbooks/qevClsOtherNameCompareList.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "support/FakeGridSink.h"

#include <QDomElement>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records every setting in order, as "max 3", "value 1", "shown", "hidden".
class ProgressLog : public ProgressSink {
public:
    void setMaximum(int maximum) override { steps.append(u"max "_s + QString::number(maximum)); }
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        m_value = value;
        steps.append(u"value "_s + QString::number(value));
    }
    void setVisible(bool visible) override { steps.append(visible ? u"shown"_s : u"hidden"_s); }
    QStringList steps;

private:
    int m_value = 0;
};

std::shared_ptr<qevClsPerson> person(const QString& last, const QString& first = {},
                                     const QString& company = {})
{
    auto p = std::make_shared<qevClsPerson>();
    p->setLastName(last);
    p->setFirstName(first);
    p->setCompanyName(company);
    return p;
}

QStringList programLastNames(const qevClsPersonCompareList& list)
{
    QStringList names;
    for (const auto& entry : list.NewEnum())
        names.append(entry->dbPerson()->LastName());
    return names;
}

TEST(CompareListsTest, SortByTheProgramSide)
{
    qevClsPersonCompareList list;
    for (const QString& name : {u"C"_s, u"A"_s, u"B"_s})
        list.Add(person(name), person(name));
    const auto before = list.item(1);
    list.Sort(11);
    EXPECT_EQ(programLastNames(list), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_NE(list.item(3), before) << "the sort builds new entries";
    EXPECT_EQ(list.item(3)->dbPerson(), before->dbPerson()) << "over the same records";
}

TEST(CompareListsTest, AnyOtherCodeRotatesTheFirstEntryToTheEnd)
{
    const QList<QStringList> cases{{u"A"_s},
                                   {u"A"_s, u"B"_s},
                                   {u"A"_s, u"B"_s, u"C"_s},
                                   {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}};
    for (const QStringList& names : cases) {
        qevClsPersonCompareList list;
        for (const QString& name : names)
            list.Add(person(name), person(name));
        list.Sort(12);
        QStringList expected = names.mid(1);
        expected.append(names.first());
        EXPECT_EQ(programLastNames(list), expected);
    }
}

TEST(CompareListsTest, SortByThePackageSideLetterCaseAside)
{
    qevClsCompanyCompareList list;
    for (const QString& name : {u"b"_s, u"A"_s, u"c"_s, u"a"_s}) {
        auto qb = std::make_shared<qevClsCompany>();
        qb->companyName = name;
        list.Add(qb, std::make_shared<qevClsCompany>());
    }
    list.Sort(13);
    QStringList names;
    for (const auto& entry : list.NewEnum())
        names.append(entry->qbCompany()->companyName);
    EXPECT_EQ(names, (QStringList{u"A"_s, u"a"_s, u"b"_s, u"c"_s}));

    qevClsPersonCompareList people;
    for (const QString& name : {u"b"_s, u"A"_s, u"c"_s, u"a"_s})
        people.Add(person({}), person(name));
    people.Sort(13);
    QStringList packageNames;
    for (const auto& entry : people.NewEnum())
        packageNames.append(entry->qbPerson()->LastName());
    EXPECT_EQ(packageNames, (QStringList{u"A"_s, u"a"_s, u"b"_s, u"c"_s}));
}

// The heap sort as the lists run it, asking the entries' compareTo at every
// step: the lists' sort must give exactly its order, ties and mixed company
// and personal names included (an order that is not a strict weak one).
QList<std::shared_ptr<qevClsPersonsCompare>>
referenceHeapSort(const QList<std::shared_ptr<qevClsPersonsCompare>>& entries, qint32 code)
{
    const qsizetype n = entries.size();
    QList<qsizetype> a(n);
    for (qsizetype k = 0; k < n; ++k)
        a[k] = k;
    const auto less = [&](qsizetype x, qsizetype y) {
        return entries.at(a.at(x))->compareTo(*entries.at(a.at(y)), code) < 0;
    };
    const auto sift = [&](qsizetype at, qsizetype size) {
        while (at < size / 2) {
            qsizetype d = 2 * at + 1;
            if (2 * at + 2 < size && less(2 * at + 1, 2 * at + 2))
                d = 2 * at + 2;
            if (!less(at, d))
                return;
            std::swap(a[at], a[d]);
            at = d;
        }
    };
    for (qsizetype i = n / 2 - 1; i >= 0; --i)
        sift(i, n);
    for (qsizetype j = n; j >= 2; --j) {
        std::swap(a[0], a[j - 1]);
        sift(0, j - 1);
    }
    QList<std::shared_ptr<qevClsPersonsCompare>> sorted;
    for (const qsizetype k : a)
        sorted.append(entries.at(k));
    return sorted;
}

TEST(CompareListsTest, SortGivesTheOrderOfTheEntriesCompareTo)
{
    const QStringList names{u"Baker"_s, u"adams"_s, u"ADAMS"_s, u"Cole"_s, {}, u"b"_s, u"Adams"_s};
    for (const qint32 code : {11, 12, 13}) {
        qevClsPersonCompareList list;
        for (int i = 0; i < 40; ++i) {
            const QString& name = names.at(i % names.size());
            const QString& first = names.at((i * 3) % names.size());
            // Every third entry is a company named like other people's last names.
            list.Add(i % 3 == 0 ? person({}, first, name) : person(name, first),
                     i % 4 == 0 ? person(first, name, name) : person(first, name));
        }
        const auto expected = referenceHeapSort(list.NewEnum(), code);
        list.Sort(code);
        ASSERT_EQ(list.Count(), expected.size());
        for (qint32 k = 1; k <= list.Count(); ++k) {
            EXPECT_EQ(list.item(k)->dbPerson(), expected.at(k - 1)->dbPerson()) << code << " " << k;
            EXPECT_EQ(list.item(k)->qbPerson(), expected.at(k - 1)->qbPerson()) << code << " " << k;
        }
    }
}

TEST(CompareListsTest, SortProgressForThreeEntries)
{
    qevClsCompanyCompareList list;
    for (int i = 0; i < 3; ++i)
        list.Add(std::make_shared<qevClsCompany>(), std::make_shared<qevClsCompany>());
    ProgressLog bar;
    list.Sort(11, &bar);
    EXPECT_EQ(bar.steps, (QStringList{u"max 3"_s, u"shown"_s, u"value 0"_s, u"value 1"_s,
                                      u"value 2"_s, u"value 3"_s, u"value 0"_s, u"max 9"_s,
                                      u"value 1"_s, u"value 0"_s, u"max 3"_s, u"value 0"_s,
                                      u"value 1"_s, u"value 2"_s, u"value 0"_s, u"hidden"_s}));
    ProgressLog untouched;
    qevClsCompanyCompareList empty;
    empty.Sort(11, &untouched);
    EXPECT_TRUE(untouched.steps.isEmpty());
}

TEST(CompareListsTest, ThreePairsTakeTenRows)
{
    qevClsPersonCompareList list;
    auto acme = person({}, {}, u"Acme"_s);
    list.Add(person(u"Adams"_s, u"Ann"_s), person(u"Adams"_s, u"Anne"_s));
    list.Add(acme, person(u"Baker"_s));
    list.Add(person(u"Cole"_s), person(u"Cole"_s));
    list.item(1)->dbPerson()->HomePhone()->setNumber(u"1"_s);
    list.item(2)->qbPerson()->OtherPhone()->setNumber(u"3"_s);
    FakeGridSink grid;
    list.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 10);
    ASSERT_EQ(grid.columnCount(), 8);
    EXPECT_EQ(grid.row(0), (QStringList{u"Name"_s, u"Street"_s, u"City"_s, u"State"_s, u"Zip"_s,
                                        u"Home Phone"_s, u"Work Phone"_s, u"Other Phone"_s}));
    EXPECT_EQ(grid.text(1, 0), u" Ann Adams"_s);
    EXPECT_EQ(grid.text(1, 5), u"1"_s);
    EXPECT_EQ(grid.text(2, 0), u" Anne Adams"_s);
    EXPECT_EQ(grid.text(4, 0), u"Acme  "_s);
    EXPECT_EQ(grid.text(5, 7), u"3"_s);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(grid.cellTextColour(row, column), row % 3 == 2 ? 0x008000 : -1)
                << row << "," << column;
    EXPECT_EQ(CompareGrid::pairOfRow(4), 2);
    EXPECT_EQ(CompareGrid::pairOfRow(5), 2);
    EXPECT_EQ(CompareGrid::pairOfRow(6), 0);
    EXPECT_EQ(CompareGrid::pairOfRow(0), 0);
    EXPECT_EQ(CompareGrid::pairOfRow(1), 1);
    EXPECT_EQ(CompareGrid::pairOfRow(9), 0);

    qevClsOtherNameCompareList others;
    others.Add(std::make_shared<qevClsOtherName>(), std::make_shared<qevClsOtherName>());
    others.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.text(0, 5), u"Phone"_s);
    EXPECT_EQ(grid.text(0, 7), QString());
}

TEST(CompareListsTest, SeparatedTextRoundTripsWithCode131)
{
    EXPECT_EQ(qevClsPersonCompareList::separator(), QString(QChar(0x0192)));
    qevClsPersonCompareList list;
    EXPECT_EQ(list.ToString(), QString());
    list.Add(person(u"Adams"_s), person(u"ADAMS"_s));
    list.Add(person(u"Baker"_s), person(u"Bakerr"_s));
    const QString text = list.ToString();
    EXPECT_EQ(text.count(QChar(0x0192)), 1);
    EXPECT_EQ(text.count(QChar(0x201A)), 2);
    qevClsPersonCompareList read;
    read.setMaxCount(7);
    read.FromString(text);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.item(2)->qbPerson()->LastName(), u"Bakerr"_s);
    EXPECT_EQ(read.maxCount(), 7);
    read.FromString(QString());
    EXPECT_EQ(read.Count(), 0);

    qevClsOtherNameCompareList others;
    auto lee = std::make_shared<qevClsOtherName>();
    lee->setLastName(u"Lee"_s);
    others.Add(lee, std::make_shared<qevClsOtherName>());
    qevClsOtherNameCompareList othersRead;
    othersRead.FromString(others.ToString());
    ASSERT_EQ(othersRead.Count(), 1);
    EXPECT_EQ(othersRead.item(1)->dbOther()->LastName(), u"Lee"_s);
}

TEST(CompareListsTest, CollectionOperations)
{
    qevClsCompanyCompareList list;
    QList<std::shared_ptr<qevClsCompany>> companies;
    for (int i = 1; i <= 5; ++i) {
        auto c = std::make_shared<qevClsCompany>();
        c->companyName = u"c"_s + QString::number(i);
        companies.append(c);
        list.Add(std::make_shared<qevClsCompany>(), c);
    }
    list.Clear(5);
    EXPECT_EQ(list.Count(), 5);
    const auto last = list.removeFromQueue();
    EXPECT_EQ(last->dbCompany(), companies.at(4));
    list.Clear(2);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(2)->dbCompany(), companies.at(1));
    EXPECT_THROW(list.item(3), RaisedError);
    EXPECT_THROW(list.Remove(0), RaisedError);
    qevClsCompanyCompare given;
    given.setDbCompany(companies.at(4));
    list.AddItem(given);
    EXPECT_EQ(list.item(3)->dbCompany(), companies.at(4));
    EXPECT_NE(list.item(3).get(), &given);
    list.Clear(0);
    EXPECT_THROW(list.removeFromQueue(), RaisedError);
}

TEST(CompareListsTest, CompanyAndAccountListsTravelAsXml)
{
    qevClsCompanyCompareList empty;
    EXPECT_EQ(empty.ToString(), u"<qevClsCompanyCompareList/>"_s);

    qevClsCompanyCompareList list;
    list.setNameStarts(u"A"_s);
    for (const QString& name : {u"One"_s, u"Two"_s}) {
        auto db = std::make_shared<qevClsCompany>();
        db->companyName = name;
        list.Add(std::make_shared<qevClsCompany>(), db);
    }
    qevClsCompanyCompareList read;
    read.FromString(list.ToString());
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.item(2)->dbCompany()->companyName, u"Two"_s);
    EXPECT_EQ(read.nameStarts(), QString());

    // Child elements of any name count; text between them does not.
    const QString two = fuvModXml::nodeToXml(read.item(1)->ExportElement(u"any"_s));
    read.FromString(u"<l>"_s + two + u"text"_s + two + u"</l>"_s);
    EXPECT_EQ(read.Count(), 2);
    EXPECT_THROW(read.FromString(u"<broken"_s), RaisedError);
    EXPECT_EQ(read.Count(), 0);

    qevClsAccountCompareList accounts;
    auto qb = std::make_shared<qevClsAccount>();
    qb->acctName = u"Checking"_s;
    qb->Number = u"1010"_s;
    auto dxm = std::make_shared<qevClsAccount>();
    dxm->acctName = u"Sales"_s;
    accounts.Add(qb, dxm);
    accounts.Add(nullptr, dxm);
    EXPECT_FALSE(accounts.item(2)->hasQbAccount());
    FakeGridSink grid;
    ProgressLog bar;
    accounts.addToGrid(grid, &bar);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.row(0), (QStringList{u"Quickbooks Account"_s, u"Trevalin Account"_s}));
    EXPECT_EQ(grid.row(1), (QStringList{u"1010 - Checking"_s, u"Sales"_s}));
    EXPECT_EQ(grid.row(2), (QStringList{QString(), u"Sales"_s}));
    EXPECT_EQ(bar.steps.mid(bar.steps.size() - 2), (QStringList{u"hidden"_s, u"value 0"_s}));
    const QDomElement element = fuvModXml::elementFromString(accounts.ToString());
    EXPECT_EQ(element.tagName(), u"qevClsAccountCompareList"_s);
    EXPECT_EQ(element.firstChildElement().tagName(), u"qevClsAccountCompare"_s);
    qevClsAccountCompareList accountsRead;
    accountsRead.FromString(accounts.ToString());
    ASSERT_EQ(accountsRead.Count(), 2);
    EXPECT_EQ(accountsRead.item(1)->qbAccount()->Number, u"1010"_s);
    EXPECT_EQ(accountsRead.item(1)->dxmAccount()->acctName, u"Sales"_s);
}

// addEntry reads the given pair's two sides, and reading a side never
// assigned gives an empty account: the new pair holds both, over the same
// records.
TEST(CompareListsTest, AddEntryTakesBothSidesOfThePair)
{
    auto qb = std::make_shared<qevClsAccount>();
    qb->acctName = u"Checking"_s;
    qevClsAccountcompare given;
    given.setQbAccount(qb);
    qevClsAccountCompareList accounts;
    accounts.addEntry(given);
    ASSERT_EQ(accounts.Count(), 1);
    const auto& added = accounts.item(1);
    EXPECT_NE(added.get(), &given);
    EXPECT_EQ(added->qbAccount().get(), qb.get());
    EXPECT_TRUE(added->hasDxmAccount());
    EXPECT_EQ(added->dxmAccount().get(), given.dxmAccount().get());
    EXPECT_EQ(added->dxmAccount()->id, -1);
}

} // namespace
