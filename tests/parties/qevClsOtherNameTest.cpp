#include "parties/qevClsOtherName.h"

#include "ColourGrid.h"
#include "PartiesTestSupport.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "support/FakeComboSink.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(qevClsOtherNameRecordTest, ValidationFullNameAndForms)
{
    qevClsOtherName nobody;
    nobody.Phone()->setNumber(u"214-555-0000"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(nobody.verifyClass(errors));
    EXPECT_EQ(messagesOf(errors), (QStringList{u"Please enter a First,Last, or Company Name"_s,
                                               u"Phone must be in format (###) ###-####."_s}));

    qevClsOtherName lengths;
    lengths.setCompanyName(QString(42, u'c'));
    lengths.setLastName(QString(26, u'l'));
    errors.Clear();
    EXPECT_FALSE(lengths.verifyClass(errors));
    EXPECT_EQ(messagesOf(errors),
              (QStringList{u"Customer Company Name must be 41 characters or less."_s,
                           u"Last Name must be 25 characters or less."_s}));

    struct Case {
        QString company, last, first, lastFirst, firstLast;
    };
    const QList<Case> cases{
        {u"Acme"_s, u"Smith"_s, u"John"_s, u"Acme Smith, John"_s, u"Acme John Smith"_s},
        {u""_s, u"Smith"_s, u"John"_s, u"Smith, John"_s, u"John Smith"_s},
        {u"Acme"_s, u""_s, u"John"_s, u"Acme John"_s, u"Acme John"_s},
        {u""_s, u""_s, u"John"_s, u"John"_s, u"John"_s},
        {u""_s, u""_s, u""_s, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        qevClsOtherName name;
        name.setCompanyName(c.company);
        name.setLastName(c.last);
        name.setFirstName(c.first);
        EXPECT_EQ(name.FullName(true), c.lastFirst);
        EXPECT_EQ(name.FullName(), c.firstLast);
    }

    qevClsOtherName full;
    full.setId(3);
    full.setCompanyName(u"A & B"_s);
    full.setFirstName(u"Ann"_s);
    full.setQbid(u"Q"_s);
    full.setEditSequence(9);
    full.address()->setCity(u"Dallas"_s);
    full.Fax()->setNumber(u"(214) 555-0009"_s);
    qevClsOtherName back;
    back.FromString(full.ToString());
    EXPECT_EQ(back.ToString(), full.ToString());
    qevClsOtherName partial;
    partial.address()->setCity(u"Kept"_s);
    partial.FromString(u"<x><lastname>L</lastname></x>"_s);
    EXPECT_EQ(partial.FirstName(), u"0"_s);
    EXPECT_EQ(partial.address()->City(), u"Kept"_s);

    qevClsOtherName copy;
    copy.copy(full);
    copy.Fax()->setNumber(u"(214) 555-0001"_s);
    EXPECT_EQ(full.Fax()->Number(), u"(214) 555-0009"_s);
    EXPECT_EQ(copy.companyName(), u"A & B"_s);
}

namespace {

class OtherNameStorageTest : public ::testing::Test {
protected:
    TestDatabase db;

    QVariant column(qint32 id, const QString& name)
    {
        return db.connect()->scalar(u"SELECT "_s + name + u" FROM tblOtherName WHERE ID = ?"_s,
                                    {id});
    }
    static QStringList fullNames(const qevClsOtherNameList& list)
    {
        QStringList names;
        for (const auto& item : list.NewEnum())
            names.append(item->FullName(true));
        return names;
    }
};

} // namespace

TEST_F(OtherNameStorageTest, SaveRulesAndLoads)
{
    qevClsOtherName first;
    first.setCompanyName(u"  Payee Co  "_s);
    first.setFirstName(u"Ann"_s);
    first.Fax()->setNumber(u"(214) 555-0009"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(first.addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_EQ(first.id(), 1); // after the reserved row 0
    EXPECT_EQ(first.companyName(), u"Payee Co"_s);
    EXPECT_EQ(column(1, u"QBID"_s).toString(), QString());
    EXPECT_FALSE(column(1, u"QBID"_s).isNull());

    first.setFirstName(QString());
    first.setCompanyName(QString());
    first.setLastName(u"Last"_s);
    ASSERT_TRUE(first.addToDB(errors));
    EXPECT_EQ(column(1, u"FirstName"_s).toString(), u"Ann"_s);
    EXPECT_TRUE(column(1, u"companyname"_s).isNull());

    qevClsOtherName chosen;
    chosen.setId(40);
    chosen.setFirstName(u" "_s);
    ASSERT_TRUE(chosen.addToDB(errors));
    EXPECT_EQ(chosen.id(), 40);

    qevClsOtherName blank;
    blank.setCompanyName(u"   "_s);
    errors.Clear();
    EXPECT_FALSE(blank.addToDB(errors));
    EXPECT_EQ(messagesOf(errors), QStringList{u"Company, first, or last name required"_s});

    db.connect()->execute(u"UPDATE tblOtherName SET Locked_By = 'DESK-9' WHERE ID = 40"_s);
    chosen.setLastName(u"Changed"_s);
    errors.Clear();
    EXPECT_FALSE(chosen.addToDB(errors));
    EXPECT_EQ(messagesOf(errors), QStringList{u"Record is locked"_s});
    EXPECT_TRUE(column(40, u"LastName"_s).isNull());

    qevClsOtherName loaded;
    loaded.Fax()->setNumber(u"(000) 000-0000"_s);
    loaded.fromID(1);
    EXPECT_EQ(loaded.FirstName(), u"Ann"_s);
    EXPECT_EQ(loaded.Fax()->Number(), u"(000) 000-0000"_s); // the load leaves the fax alone
    qevClsOtherName missing;
    missing.fromID(77);
    EXPECT_EQ(missing.id(), 77);
    qevClsOtherName byEmptyQbid;
    byEmptyQbid.fromQBID(QString());
    EXPECT_EQ(byEmptyQbid.id(), -1);

    db.connect()->execute(u"INSERT INTO tblBankDepositLines (ID, otherid) VALUES (1, 1)"_s);
    errors.Clear();
    EXPECT_FALSE(loaded.removeFromDB(errors));
    EXPECT_EQ(
        messagesOf(errors),
        QStringList{u"This name cannot be removed because a bank deposit still refers to it."_s});
    EXPECT_TRUE(missing.removeFromDB(errors));
}

TEST_F(OtherNameStorageTest, ListSearchGridAndBulkOperations)
{
    auto c = db.connect();
    c->execute(u"INSERT INTO tblOtherName (ID, FirstName, LastName, companyname, fax) VALUES "
               u"(1, 'Ann', 'O''Hara', NULL, '(214) 555-0009'), (2, 'Bob', 'ohm', 'Zed', NULL), "
               u"(3, 'Cy', NULL, 'Acme', NULL)"_s);
    qevClsOtherNameList list;
    list.fillList();
    EXPECT_EQ(fullNames(list), (QStringList{u"Acme Cy"_s, u"O'Hara, Ann"_s, u"Zed ohm, Bob"_s}));
    EXPECT_EQ(list.item(2)->Fax()->Number(), u"(214) 555-0009"_s);
    list.LastName = u"o'"_s;
    list.fillList();
    EXPECT_EQ(fullNames(list), QStringList{u"O'Hara, Ann"_s});
    list.LastName = u"nobody"_s;
    list.fillList();
    EXPECT_EQ(list.Count(), 0);

    qevClsOtherName source;
    source.setFirstName(u"Src"_s);
    list.AddItem(source, QString());
    list.AddItem(source, QString());
    source.address()->setCity(u"Dallas"_s);
    source.setFirstName(u"Changed"_s);
    EXPECT_EQ(list.item(1)->address()->City(), u"Dallas"_s);
    EXPECT_EQ(list.item(1)->FirstName(), u"Src"_s);
    EXPECT_TRUE(list.Add(u"L"_s, {}, {}, {}, {}, {}, {}, u"0"_s, {}, -1, u"k"_s));
    EXPECT_FALSE(list.Add(u"M"_s, {}, {}, {}, {}, {}, {}, u"0"_s, {}, -1, u"K"_s));
    EXPECT_EQ(list.Count(), 3);

    list.item(3)->Phone()->setNumber(u"bad"_s); // items 1 and 2 share the source's phone
    qevClsOtherName unnamed;
    list.AddItem(unnamed, QString());
    QList<qint32> withErrs;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(list.verifyClass(errors, withErrs, nullptr));
    EXPECT_EQ(withErrs, (QList<qint32>{3, 4}));

    ColourGrid grid;
    list.addToGrid(grid, &withErrs);
    EXPECT_EQ(grid.columnCount(), 10);
    EXPECT_EQ(grid.row(0).at(7), u"other phone"_s);
    EXPECT_EQ(grid.redRows(), (QList<int>{3, 4}));

    qevClsOtherNameList copy;
    copy.FromString(list.ToString());
    EXPECT_EQ(copy.ToString(), list.ToString());
    list.removeUnassigned();
    EXPECT_EQ(list.Count(), 3);

    list.item(3)->Phone()->setNumber(QString());
    errors.Clear();
    EXPECT_TRUE(list.addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_EQ(list.item(3)->id(), 6);
    FakeComboSink combo;
    list.fillCombo(combo);
    EXPECT_EQ(combo.texts(), (QStringList{u"Src"_s, u"Src"_s, u"L"_s}));
    EXPECT_EQ(list.qbidList(), (QStringList{u""_s, u""_s, u""_s}));
}

TEST_F(OtherNameStorageTest, SavesTrimOnlyBlanks)
{
    qevClsOtherName single;
    single.setCompanyName(u" \tPayee Co\t "_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(single.addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    EXPECT_EQ(single.companyName(), u"\tPayee Co\t"_s);
    EXPECT_EQ(column(single.id(), u"companyname"_s).toString(), u"\tPayee Co\t"_s);

    qevClsOtherNameList list;
    qevClsOtherName item;
    item.setFirstName(u" \tAnn "_s);
    item.setLastName(u"Able\t "_s);
    item.address()->setState(u" TX "_s); // the column holds two letters
    item.address()->setStreet(u"\t1 Main St "_s);
    item.address()->setCity(u" Dallas\n"_s);
    list.AddItem(item, QString());
    ASSERT_TRUE(list.addToDB(errors)) << messagesOf(errors).join(u'|').toStdString();
    const auto stored = list.item(1);
    EXPECT_EQ(stored->FirstName(), u"\tAnn"_s);
    EXPECT_EQ(stored->LastName(), u"Able\t"_s);
    EXPECT_EQ(stored->address()->State(), u"TX"_s);
    EXPECT_EQ(stored->address()->Street(), u"\t1 Main St"_s);
    EXPECT_EQ(stored->address()->City(), u"Dallas\n"_s);
    EXPECT_EQ(column(stored->id(), u"FirstName"_s).toString(), u"\tAnn"_s);
}

TEST_F(OtherNameStorageTest, ListSortsWithoutRegardToLetterCase)
{
    db.connect()->execute(u"INSERT INTO tblOtherName (ID, FirstName, LastName) VALUES "
                          u"(1, 'Ann', 'baker'), (2, 'Bob', 'Adams'), (3, 'Cy', 'Evans')"_s);
    qevClsOtherNameList list;
    list.fillList();
    EXPECT_EQ(fullNames(list), (QStringList{u"Adams, Bob"_s, u"baker, Ann"_s, u"Evans, Cy"_s}));
}
