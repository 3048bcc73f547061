#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/PostgresStatementCache.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

void makeCarsToRead(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblCar (ID INTEGER PRIMARY KEY, Miles INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO tblCar (ID, Miles) VALUES (1, 100), (2, 200)"));
}

const QString ReadCarStatement = QStringLiteral("SELECT * FROM tblCar WHERE ID = ?");

qint64 preparedInSession(DbConnection& connection)
{
    return DbValue::toLong(
        connection.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE "
                                         "statement LIKE 'SELECT * FROM tblCar%'")));
}

// The columns and the miles of car 1, read as an operation reads them.
QStringList columnsOfCar(DbConnection& connection, int* miles)
{
    QStringList names;
    const QList<QVariantList> rows = connection.readRows(ReadCarStatement, {1}, &names);
    *miles = rows.isEmpty() ? -1 : rows.first().at(1).toInt();
    return names;
}

// A change of shape this program does not know of, as another
// workstation's start-up upgrade would make it.
void addColumnAsAnotherProgram(DbConnection& connection)
{
    connection.execute(QStringLiteral(
        "DO $$ BEGIN EXECUTE 'ALTER TABLE tblCar ADD COLUMN Colour VARCHAR(20)'; END $$"));
}

// A session of its own that has read car 1 often enough to have the read
// prepared.
std::shared_ptr<DbConnection> sessionWithTheReadPrepared()
{
    const auto connection = Database::connectNew();
    int miles = 0;
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(columnsOfCar(*connection, &miles).size(), 2);
    EXPECT_EQ(miles, 100);
    return connection;
}

} // namespace

TEST(PostgresStatementCache, AStatementIsPreparedTheSecondTimeAndRunByNameAfter)
{
    PostgresStatementCache cache;
    EXPECT_TRUE(cache.use("SELECT 1").name.isEmpty()) << "a one-off stays unnamed";
    const PostgresStatementCache::Use second = cache.use("SELECT 1");
    ASSERT_FALSE(second.name.isEmpty());
    EXPECT_TRUE(second.mustPrepare);
    cache.prepared("SELECT 1");
    const PostgresStatementCache::Use third = cache.use("SELECT 1");
    EXPECT_EQ(third.name, second.name);
    EXPECT_FALSE(third.mustPrepare);
    cache.forget("SELECT 1");
    EXPECT_TRUE(cache.use("SELECT 1").name.isEmpty()) << "seen again from the start";
    // Statements seen once make room for a new one...
    for (int i = 0; i < PostgresStatementCache::Limit + 10; ++i)
        cache.use("SELECT " + QByteArray::number(i + 2));
    cache.use("SELECT 999999");
    EXPECT_TRUE(cache.use("SELECT 999999").mustPrepare);
    // ...prepared ones do not.
    for (int i = 0; i < PostgresStatementCache::Limit; ++i) {
        const QByteArray statement = "SELECT -" + QByteArray::number(i);
        cache.use(statement);
        cache.use(statement);
        cache.prepared(statement);
    }
    cache.use("SELECT 'late'");
    EXPECT_TRUE(cache.use("SELECT 'late'").name.isEmpty()) << "no room: runs unnamed";
}

TEST(PostgresStatements, ASessionRunsARepeatedStatementPreparedWithItsNewShapeAfterAChange)
{
    if (TestDatabase::engineUnderTest() != SqlEngine::Postgres)
        GTEST_SKIP() << "server sessions";
    TestDatabase db(makeCarsToRead);
    const auto connection = sessionWithTheReadPrepared();
    EXPECT_EQ(preparedInSession(*connection), 1);
    int miles = 0;

    {
        // Changed by this program, as a start-up upgrade changes a table and
        // reads it in one transaction: every session drops what it prepared.
        TransactionScope upgrade(connection, TransactionScope::WriteLock::AtBegin);
        connection->execute(QStringLiteral("ALTER TABLE tblCar ADD COLUMN Bought DATE"));
        EXPECT_EQ(columnsOfCar(*connection, &miles).size(), 3);
        EXPECT_EQ(columnsOfCar(*connection, &miles).size(), 3);
        upgrade.commit();
    }

    // Changed by another program: the statement runs again unnamed.
    addColumnAsAnotherProgram(*Database::connectNew());
    EXPECT_EQ(columnsOfCar(*connection, &miles).size(), 4);
    EXPECT_EQ(miles, 100);
}

TEST(PostgresStatements, AStalePreparationInsideATransactionAbandonsOnlyThatTransaction)
{
    if (TestDatabase::engineUnderTest() != SqlEngine::Postgres)
        GTEST_SKIP() << "server sessions";
    TestDatabase db(makeCarsToRead);
    const auto connection = sessionWithTheReadPrepared();
    int miles = 0;
    addColumnAsAnotherProgram(*Database::connectNew());
    EXPECT_THROW(
        {
            TransactionScope tx(connection, TransactionScope::WriteLock::AtBegin);
            connection->execute(QStringLiteral("UPDATE tblCar SET Miles = 150 WHERE ID = 1"));
            columnsOfCar(*connection, &miles);
            tx.commit();
        },
        DbException);
    EXPECT_EQ(columnsOfCar(*connection, &miles).size(), 3);
    EXPECT_EQ(miles, 100) << "nothing of the abandoned transaction was saved";
}
