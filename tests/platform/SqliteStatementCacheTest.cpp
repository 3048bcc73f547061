#include "platform/SqliteStatementCache.h"

#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void makeNumbers(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblNumber (ID INTEGER PRIMARY KEY, Amount INTEGER)"));
    for (int id = 1; id <= 3; ++id)
        db.execute(QStringLiteral("INSERT INTO tblNumber (ID, Amount) VALUES (?, ?)"),
                   {id, id * 10});
}

const QString kAmountOf = QStringLiteral("SELECT Amount FROM tblNumber WHERE ID = ?");

} // namespace

TEST(SqliteStatementCache, KeepsReadsAndRowChangesOnly)
{
    const struct {
        const char* statement;
        bool kept;
    } cases[] = {
        {"SELECT 1", true},
        {"  select Amount FROM tblNumber", true},
        {"WITH x AS (SELECT 1) SELECT * FROM x", true},
        {"INSERT INTO tblNumber (ID) VALUES (?)", true},
        {"UPDATE tblNumber SET Amount = 1", true},
        {"DELETE FROM tblNumber", true},
        {"BEGIN IMMEDIATE", false},
        {"COMMIT", false},
        {"PRAGMA busy_timeout", false},
        {"ALTER TABLE tblNumber ADD COLUMN Note TEXT", false},
        {"CREATE TABLE tblOther (ID INTEGER)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SqliteStatementCache::keeps(QString::fromLatin1(c.statement)), c.kept)
            << c.statement;
}

// The same text read again inside the rows of its first run, with other
// values each time, and again after the rows were read.
TEST(SqliteStatementCache, AStatementReadInsideItsOwnRowsGivesEachRunItsOwnRows)
{
    TestDatabase db(makeNumbers);
    auto connection = Database::connectNew();
    QList<qint64> inner;
    Recordset outer(connection,
                    QStringLiteral("SELECT ID FROM tblNumber WHERE ID >= ? ORDER BY ID"), {1},
                    Recordset::Access::ReadForward);
    for (; !outer.eof(); outer.moveNext())
        inner.append(DbValue::toLong(connection->scalar(kAmountOf, {outer.toLong(u"ID"_s)})));
    EXPECT_EQ(inner, (QList<qint64>{10, 20, 30}));
    EXPECT_EQ(DbValue::toLong(connection->scalar(kAmountOf, {2})), 20);
    EXPECT_EQ(connection->readRows(
                  QStringLiteral("SELECT ID FROM tblNumber WHERE ID >= ? ORDER BY ID"), {3}),
              (QList<QVariantList>{{3}}));
}

// A read kept from before a column was added reads the new column too.
TEST(SqliteStatementCache, AKeptReadSeesTheTableAsItIsNow)
{
    TestDatabase db(makeNumbers);
    auto connection = Database::connectNew();
    const QString all = QStringLiteral("SELECT * FROM tblNumber WHERE ID = ?");
    QStringList names;
    connection->readRows(all, {1}, &names);
    EXPECT_EQ(names.join(u',').toLower(), u"id,amount"_s);
    connection->execute(QStringLiteral("ALTER TABLE tblNumber ADD COLUMN Note TEXT"));
    EXPECT_EQ(connection->execute(QStringLiteral("UPDATE tblNumber SET Note = ? WHERE ID = ?"),
                                  {u"kept"_s, 1}),
              1);
    const QList<QVariantList> rows = connection->readRows(all, {1}, &names);
    EXPECT_EQ(names.join(u',').toLower(), u"id,amount,note"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(2).toString(), u"kept"_s);
}
