#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// A text stored from a QString is text on both engines, the empty one the
// zero-length text; only a value that holds nothing stores NULL. Dates and
// numbers that hold nothing stay NULL.

namespace {

void makePeople(DbConnection& db)
{
    db.execute(u"CREATE TABLE tblPeople (ID INTEGER PRIMARY KEY, Name VARCHAR(25), "
               "Born DATE, Children INTEGER)"_s);
}

// How the row's name is stored: "null", "empty" or "text".
QString storedAs(qint32 id)
{
    Recordset row(Database::connect(),
                  u"SELECT CASE WHEN Name IS NULL THEN 'null' WHEN Name = '' THEN 'empty' "
                  "ELSE 'text' END AS kind FROM tblPeople WHERE ID = ?"_s,
                  {id}, Recordset::Access::ReadOnly);
    return row.eof() ? u"missing"_s : row.text(u"kind"_s);
}

bool isNull(const QString& column, qint32 id)
{
    Recordset row(Database::connect(), u"SELECT %1 FROM tblPeople WHERE ID = ?"_s.arg(column), {id},
                  Recordset::Access::ReadOnly);
    return !row.eof() && row.isNull(column);
}

} // namespace

TEST(EmptyTextStorage, ANullQStringStoresTheZeroLengthTextOnBothEngines)
{
    TestDatabase db(makePeople);
    const auto connection = Database::connect();
    connection->execute(u"INSERT INTO tblPeople (ID, Name, Born, Children) VALUES (?, ?, ?, ?)"_s,
                        {1, QString(), QDate(), QVariant()});
    connection->execute(u"INSERT INTO tblPeople (ID, Name) VALUES (?, ?)"_s, {2, QVariant()});
    connection->execute(u"INSERT INTO tblPeople (ID, Name) VALUES (?, ?)"_s, {3, u""_s});
    EXPECT_EQ(storedAs(1), u"empty"_s);
    EXPECT_EQ(storedAs(2), u"null"_s);
    EXPECT_EQ(storedAs(3), u"empty"_s);
    EXPECT_TRUE(isNull(u"Born"_s, 1));
    EXPECT_TRUE(isNull(u"Children"_s, 1));

    // The same through a record set's row.
    {
        Recordset row(Database::connect(), u"SELECT * FROM tblPeople WHERE ID = ?"_s, {2});
        row.edit();
        row.setValue(u"Name"_s, QString());
        row.update();
    }
    EXPECT_EQ(storedAs(2), u"empty"_s);
    {
        Recordset row(Database::connect(), u"SELECT * FROM tblPeople"_s);
        row.addNew();
        row.setValue(u"ID"_s, 4);
        row.setValue(u"Name"_s, QString());
        row.update();
    }
    EXPECT_EQ(storedAs(4), u"empty"_s);
    EXPECT_TRUE(isNull(u"Born"_s, 4));
    // An empty text finds the zero-length text, never NULL.
    EXPECT_EQ(
        connection->scalar(u"SELECT COUNT(*) FROM tblPeople WHERE Name = ?"_s, {QString()}).toInt(),
        4);
}
