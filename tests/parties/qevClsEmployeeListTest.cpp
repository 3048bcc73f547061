#include "parties/qevClsEmployeeList.h"

#include "PartiesTestSupport.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <QDomElement>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class EmployeeListTest : public ::testing::Test {
protected:
    TestDatabase db;

    // An employee row (and its person when personId has none) written directly.
    void insert(qint32 id, const QString& display, qint32 personId, bool current = true)
    {
        auto c = db.connect();
        if (c->scalar(u"SELECT ID FROM tblPerson WHERE ID = ?"_s, {personId}).isNull())
            c->execute(u"INSERT INTO tblPerson (ID, Last_Name, Other_Phone_Number, qbid, "
                       u"EditSequence) VALUES (?, ?, '(214) 555-0003', 'Q', 7)"_s,
                       {personId, display});
        c->execute(
            u"INSERT INTO tblEmployee (ID, Display_ID, personid, Current_Employee, "
            u"PrivAddNewDoc, PrivWindowSticker, PrivNoteDeal) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            {id, display, personId, current, true, false, true});
    }
    static QStringList displays(const qevClsEmployeeList& list)
    {
        QStringList names;
        for (const auto& employee : list.NewEnum())
            names.append(employee->Display_ID());
        return names;
    }
};

} // namespace

TEST_F(EmployeeListTest, FillsEveryEmployeeWithAPerson)
{
    insert(2, u"bsmith"_s, 10);
    insert(3, u"gone"_s, 11, false);
    insert(4, u"orphan"_s, 12);
    db.connect()->execute(u"DELETE FROM tblPerson WHERE ID = 12"_s);
    qevClsEmployeeList list;
    list.fillEmployeeList();
    EXPECT_EQ(displays(list), (QStringList{u"Admin"_s, u"bsmith"_s, u"gone"_s}));
    const auto bsmith = list.item(u"BSMITH"_s);
    ASSERT_TRUE(bsmith);
    EXPECT_EQ(bsmith->id(), 2);
    EXPECT_TRUE(bsmith->PrivNoteDeal);
    EXPECT_TRUE(bsmith->PrivAddNewDoc);
    EXPECT_FALSE(bsmith->PrivWindowSticker);
    EXPECT_EQ(bsmith->personalInfo->OtherPhone()->Number(), u"(214) 555-0003"_s);
    EXPECT_TRUE(bsmith->personalInfo->qbid().isEmpty());
    EXPECT_EQ(bsmith->personalInfo->EditSequence(), 0) << "the row's 7 is not read";
    EXPECT_EQ(bsmith->hireDate(), QDate(1900, 1, 1));
    EXPECT_TRUE(bsmith->Password().isEmpty());
    EXPECT_FALSE(list.item(0));
    EXPECT_FALSE(list.item(4));
    EXPECT_FALSE(list.item(u"nobody"_s));
    EXPECT_THROW(list.Remove(4), RaisedError);

    list.setId(3);
    list.fillEmployeeList();
    EXPECT_EQ(displays(list), QStringList{u"gone"_s});
    list.setId(77);
    list.fillEmployeeList();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ToString(), u"<qevClsEmployeeList/>"_s);
}

// Display ids are keys compared without regard to case: a second employee
// under a key the list holds stops the fill and the import at that employee,
// so no employee can be taken for another.
TEST_F(EmployeeListTest, ADisplayIdHeldInAnotherCaseStopsTheFillAndTheImport)
{
    insert(2, u"jdoe"_s, 10);
    insert(3, u"JDOE"_s, 11);
    qevClsEmployeeList list;
    EXPECT_THROW(list.fillEmployeeList(), RaisedError);
    EXPECT_EQ(list.Count(), 2) << "the employees before it stay";
    EXPECT_EQ(list.item(u"Jdoe"_s)->id(), 2);

    qevClsEmployeeList twice;
    QDomElement element = list.ExportElements(u"qevClsEmployeeList"_s, u"qevClsEmployee"_s);
    element.appendChild(element.lastChild().cloneNode());
    EXPECT_THROW(twice.ImportElements(element), RaisedError);
    EXPECT_EQ(twice.Count(), 2);
    EXPECT_THROW(twice.FromString(fuvModXml::nodeToXml(element)), RaisedError);
    EXPECT_EQ(twice.Count(), 2);
}

TEST_F(EmployeeListTest, AddKeysAndTextRoundTrip)
{
    qevClsEmployeeList list;
    QVariantList privileges(33, false);
    privileges[31] = true; // the window sticker comes before add-new-document
    auto person = std::make_shared<qevClsPerson>();
    const auto added = list.Add(u"one"_s, person, 5, QDate(2020, 1, 2), QDate(1900, 1, 1), true,
                                privileges, QVariant());
    EXPECT_TRUE(added->PrivWindowSticker);
    EXPECT_FALSE(added->PrivAddNewDoc);
    EXPECT_EQ(added->personalInfo, person);
    EXPECT_THROW(list.Add(u"ONE"_s, person, 6, {}, {}, false, privileges, QVariant()), RaisedError);
    EXPECT_EQ(list.Count(), 1);

    qevClsEmployee second;
    second.setDisplay_ID(u"two"_s);
    second.PrivAddNewDoc = true;
    list.addEmployee(second);
    EXPECT_EQ(list.item(2)->personalInfo, second.personalInfo);
    EXPECT_TRUE(list.item(u"two"_s)->PrivAddNewDoc);
    EXPECT_FALSE(list.item(u"two"_s)->PrivWindowSticker);

    qevClsEmployeeList back;
    back.addEmployee(second);
    back.FromString(list.ToString());
    EXPECT_EQ(displays(back), displays(list));
    EXPECT_EQ(back.ToString(), list.ToString());
    EXPECT_TRUE(back.item(u"ONE"_s)->PrivWindowSticker);
    EXPECT_THROW(back.FromString(u"not xml"_s), RaisedError);
    EXPECT_EQ(back.Count(), 0);
}
