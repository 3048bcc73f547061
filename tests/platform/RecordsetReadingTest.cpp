#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// More rows than a server sends in one batch.
constexpr int RowCount = 250;

void makeNames(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblName (ID INTEGER PRIMARY KEY, Name VARCHAR(60))"));
    TransactionScope tx;
    for (int id = 1; id <= RowCount; ++id)
        tx.connection()->execute(QStringLiteral("INSERT INTO tblName (ID, Name) VALUES (?, ?)"),
                                 {id, QStringLiteral("Name %1").arg(id)});
    tx.commit();
}

QList<int> idsOf(Recordset& rows)
{
    QList<int> ids;
    for (; !rows.eof(); rows.moveNext())
        ids.append(rows.toInt(QStringLiteral("id")));
    return ids;
}

QList<int> oneTo(int last)
{
    QList<int> ids;
    for (int id = 1; id <= last; ++id)
        ids.append(id);
    return ids;
}

qint64 countOf(const QString& table)
{
    return DbValue::toLong(
        Database::connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table));
}

} // namespace

TEST(ReadOnlyRecordset, ReadsEveryRowInOrderAndRefusesEdits)
{
    const TestDatabase db(makeNames);
    Recordset rows(Database::connect(), QStringLiteral("SELECT ID, Name FROM tblName ORDER BY ID"),
                   {}, Recordset::Access::ReadOnly);
    EXPECT_EQ(rows.text(QStringLiteral("NAME")), QStringLiteral("Name 1"));
    EXPECT_EQ(idsOf(rows), oneTo(RowCount));
    rows.moveFirst();
    try {
        rows.edit();
        ADD_FAILURE() << "a read-only set was edited";
    } catch (const DbException& e) {
        EXPECT_EQ(e.number(), DbException::NotUpdatable);
    }
}

// Values reach the statement as values: quotes, backslashes and question
// marks neither end the text nor become placeholders.
TEST(ReadOnlyRecordset, ValuesCannotChangeTheStatement)
{
    const TestDatabase db(makeNames);
    const QStringList hostile{QStringLiteral("O'Neil ?"), QStringLiteral("back\\slash'"),
                              QStringLiteral("x'); DROP TABLE tblName; --")};
    {
        TransactionScope tx;
        for (int i = 0; i < hostile.size(); ++i)
            tx.connection()->execute(QStringLiteral("UPDATE tblName SET Name = ? WHERE ID = ?"),
                                     {hostile.at(i), i + 1});
        tx.commit();
    }
    for (int i = 0; i < hostile.size(); ++i) {
        Recordset rows(Database::connect(),
                       QStringLiteral("SELECT ID FROM tblName WHERE Name = ? AND Name <> '?'"),
                       {hostile.at(i)}, Recordset::Access::ReadOnly);
        EXPECT_EQ(idsOf(rows), QList<int>{i + 1}) << hostile.at(i).toStdString();
    }
    EXPECT_EQ(countOf(QStringLiteral("tblName")), RowCount);
    EXPECT_THROW(Recordset(Database::connect(),
                           QStringLiteral("SELECT ID FROM tblName WHERE ID = ?"), {},
                           Recordset::Access::ReadOnly),
                 DbException);
}

// Another statement on the connection first has the set read its remaining
// rows; a set dropped half read leaves its connection as it found it, inside
// an operation's transaction or not.
TEST(ReadOnlyRecordset, SharesItsConnectionWithTheOperationsStatements)
{
    const TestDatabase db(makeNames);
    const auto connection = Database::connect();
    Recordset rows(connection, QStringLiteral("SELECT ID FROM tblName ORDER BY ID"), {},
                   Recordset::Access::ReadOnly);
    connection->execute(QStringLiteral("DELETE FROM tblName WHERE ID > 10"));
    EXPECT_EQ(idsOf(rows), oneTo(RowCount));
    EXPECT_EQ(countOf(QStringLiteral("tblName")), 10);

    {
        Recordset halfRead(connection, QStringLiteral("SELECT ID FROM tblName ORDER BY ID"), {},
                           Recordset::Access::ReadOnly);
        EXPECT_EQ(halfRead.toInt(QStringLiteral("ID")), 1);
    }
    // Not left inside a read transaction: the write is seen at once elsewhere.
    connection->execute(QStringLiteral("DELETE FROM tblName WHERE ID = 10"));
    EXPECT_EQ(countOf(QStringLiteral("tblName")), 9);

    TransactionScope tx;
    tx.connection()->execute(QStringLiteral("DELETE FROM tblName WHERE ID > 5"));
    {
        Recordset inside(Database::connect(), QStringLiteral("SELECT ID FROM tblName ORDER BY ID"),
                         {}, Recordset::Access::ReadOnly);
        EXPECT_EQ(inside.toInt(QStringLiteral("ID")), 1);
    }
    Recordset seen(Database::connect(), QStringLiteral("SELECT ID FROM tblName ORDER BY ID"), {},
                   Recordset::Access::ReadOnly);
    EXPECT_EQ(idsOf(seen), oneTo(5));
    tx.commit();
    EXPECT_EQ(countOf(QStringLiteral("tblName")), 5);
}

// The first edit asks the engine for the table's key; rows the set has not
// read yet must survive that question.
TEST(Recordset, FirstEditKeepsTheRowsNotYetRead)
{
    const TestDatabase db(makeNames);
    Recordset rows(Database::connect(), QStringLiteral("SELECT ID, Name FROM tblName ORDER BY ID"));
    rows.edit();
    rows.setValue(QStringLiteral("Name"), QStringLiteral("First"));
    rows.update();
    EXPECT_EQ(idsOf(rows), oneTo(RowCount));
}

// A row that fails to compute part-way through the rows (here the 150th, in
// the server's second batch) is an error, not the end of the rows: a report
// must never add up half a search as if it were all of it. The connection
// then goes on serving the operation's other statements.
TEST(Recordset, RowThatFailsPartWayIsAnErrorNotTheEnd)
{
    const TestDatabase db(makeNames);
    const QString failing150th =
        QStringLiteral("SELECT ID, abs(CASE WHEN ID = 150 THEN -9223372036854775807 - 1 "
                       "ELSE ID END) AS Size FROM tblName ORDER BY ID");
    for (const auto access : {Recordset::Access::Editable, Recordset::Access::ReadOnly,
                              Recordset::Access::ReadForward}) {
        SCOPED_TRACE(int(access));
        auto connection = Database::connect();
        std::unique_ptr<Recordset> rows;
        int read = 0;
        try {
            rows = std::make_unique<Recordset>(connection, failing150th, QVariantList{}, access);
            for (; !rows->eof(); rows->moveNext())
                ++read;
            ADD_FAILURE() << "the rows ended after " << read << " without an error";
        } catch (const DbException&) {
            EXPECT_LT(read, 150);
        }
        EXPECT_EQ(
            DbValue::toLong(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM tblName"))),
            RowCount);
    }
    // The same for a reader that keeps its own prepared query and asks the
    // connection for its rows.
    auto connection = Database::connect();
    EXPECT_THROW(
        {
            QSqlQuery query = connection->run(failing150th);
            connection->rowsOf(query, failing150th);
        },
        DbException);
}

TEST(Recordset, ReadsByAPositionFoundOnceWhateverTheCase)
{
    const TestDatabase db(makeNames);
    Recordset rows(Database::connect(),
                   QStringLiteral("SELECT ID, Name FROM tblName WHERE ID > 248 ORDER BY ID"), {},
                   Recordset::Access::ReadOnly);
    const int name = rows.findFieldPosition(QStringLiteral("nAmE"));
    ASSERT_EQ(name, rows.findFieldPosition(QStringLiteral("Name")));
    EXPECT_EQ(rows.findFieldPosition(QStringLiteral("Missing")), -1);
    EXPECT_EQ(rows.valueAt(name).toString(), QStringLiteral("Name 249"));
    rows.moveNext();
    EXPECT_EQ(rows.valueAt(name).toString(), QStringLiteral("Name 250"));
    rows.moveNext();
    EXPECT_THROW(rows.valueAt(name), DbException);
}

// A forward set holds only the row it stands on, yet reads as any other set
// does: by name or position, to the end; it is never edited nor moved back.
TEST(ForwardRecordset, ReadsEveryRowOnceInOrderAndRefusesToGoBack)
{
    const TestDatabase db(makeNames);
    Recordset rows(Database::connect(), QStringLiteral("SELECT ID, Name FROM tblName ORDER BY ID"),
                   {}, Recordset::Access::ReadForward);
    const int name = rows.fieldPosition(QStringLiteral("NAME"));
    EXPECT_EQ(rows.valueAt(name).toString(), QStringLiteral("Name 1"));
    rows.moveFirst(); // still on the first row
    QList<int> ids;
    for (; !rows.eof(); rows.moveNext()) {
        ids.append(rows.toInt(QStringLiteral("id")));
        ASSERT_EQ(rows.valueAt(name).toString(), QStringLiteral("Name %1").arg(ids.last()));
        ASSERT_EQ(rows.absolutePosition(), ids.size() - 1);
    }
    EXPECT_EQ(ids, oneTo(RowCount));
    EXPECT_EQ(rows.recordCount(), RowCount);
    EXPECT_THROW(rows.text(QStringLiteral("Name")), DbException);
    for (const auto& refused : {std::function<void()>([&rows] { rows.moveFirst(); }),
                                std::function<void()>([&rows] { rows.movePrevious(); }),
                                std::function<void()>([&rows] { rows.edit(); })}) {
        EXPECT_THROW(refused(), DbException);
    }
}

// Counting the rows first (as a search with a progress bar does) keeps them
// all, so the set still starts again from the first; another statement on
// the connection while the set stands on a row leaves that row and the rest
// as they were read.
TEST(ForwardRecordset, KeepsTheRowsReadAheadOfTheCurrentOne)
{
    const TestDatabase db(makeNames);
    const auto connection = Database::connect();
    {
        Recordset counted(connection, QStringLiteral("SELECT ID FROM tblName ORDER BY ID"), {},
                          Recordset::Access::ReadForward);
        counted.moveLast();
        EXPECT_EQ(counted.recordCount(), RowCount);
        EXPECT_EQ(counted.toInt(QStringLiteral("ID")), RowCount);
        counted.moveFirst();
        EXPECT_EQ(idsOf(counted), oneTo(RowCount));
    }
    Recordset rows(connection, QStringLiteral("SELECT ID, Name FROM tblName ORDER BY ID"), {},
                   Recordset::Access::ReadForward);
    for (int id = 1; id < 5; ++id)
        rows.moveNext();
    connection->execute(QStringLiteral("DELETE FROM tblName WHERE ID > 10"));
    EXPECT_EQ(rows.text(QStringLiteral("Name")), QStringLiteral("Name 5"));
    QList<int> ids;
    for (; !rows.eof(); rows.moveNext())
        ids.append(rows.toInt(QStringLiteral("ID")));
    EXPECT_EQ(ids, oneTo(RowCount).mid(4));
    EXPECT_EQ(countOf(QStringLiteral("tblName")), 10);
}
