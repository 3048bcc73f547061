// A committed save on SQLite costs one disk sync: the engine object keeps the
// file open, so an operation's connection that closes is never the last one
// and neither folds the write-ahead log into the file nor deletes it.
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <atomic>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

std::atomic<int> sqliteSyncCount{0};

void makeSyncTable(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblSynced (ID INTEGER PRIMARY KEY, Note VARCHAR(20))"));
}

} // namespace

// Every sync of the engine passes through here while the tests run: the
// engine library calls these by name, and the test program's own
// definitions come first. Each is counted and passed on.
extern "C" int fdatasync(int fd)
{
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    ++sqliteSyncCount;
    return real(fd);
}

extern "C" int fsync(int fd)
{
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    ++sqliteSyncCount;
    return real(fd);
}

TEST(SqliteSync, EachCommittedSaveCostsOneSync)
{
    if (TestDatabase::engineUnderTest() != SqlEngine::Sqlite)
        GTEST_SKIP() << "the server syncs its own files";
    TestDatabase db(makeSyncTable);
    DatabaseConfig durable = db.config();
    durable.durable = true;
    Database::configure(durable);
    constexpr int saves = 10;
    const int before = sqliteSyncCount.load();
    for (int i = 1; i <= saves; ++i) {
        {
            TransactionScope transaction;
            transaction.connection()->execute(
                QStringLiteral("INSERT INTO tblSynced (ID, Note) VALUES (?, ?)"),
                {i, QStringLiteral("save %1").arg(i)});
            transaction.commit();
        }
        // A read between two saves opens and closes a connection of its own.
        const Recordset row(Database::connect(),
                            QStringLiteral("SELECT Note FROM tblSynced WHERE ID = ?"), {i});
        EXPECT_EQ(row.text(QStringLiteral("Note")), QStringLiteral("save %1").arg(i));
    }
    EXPECT_EQ(sqliteSyncCount.load() - before, saves);
}
