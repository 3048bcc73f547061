#include "platform/SharedReadConnection.h"

#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace SharedReadConnectionTestSupport {

void makeTable(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblRead (ID INTEGER PRIMARY KEY, Amount INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO tblRead (ID, Amount) VALUES (1, 10)"));
}

} // namespace SharedReadConnectionTestSupport

TEST(SharedReadConnection, ReadsOfOneOperationShareOneConnectionWithoutATransaction)
{
    TestDatabase db(SharedReadConnectionTestSupport::makeTable);
    const int before = Database::connectionsInUse();
    {
        const SharedReadConnection shared;
        EXPECT_FALSE(shared.connection()->inTransaction());
        EXPECT_EQ(Database::connect().get(), shared.connection().get());
        {
            const SharedReadConnection inner;
            EXPECT_EQ(inner.connection().get(), shared.connection().get());
        }
        EXPECT_EQ(SharedReadConnection::ambientConnection().get(), shared.connection().get());
        EXPECT_EQ(Database::connectionsInUse(), before + 1);

        // A write inside it still runs in a transaction of its own, and the
        // shared reads see it once it is committed.
        {
            TransactionScope tx;
            EXPECT_NE(tx.connection().get(), shared.connection().get());
            EXPECT_EQ(Database::connect().get(), tx.connection().get());
            tx.connection()->execute(QStringLiteral("UPDATE tblRead SET Amount = 20"));
            tx.commit();
        }
        EXPECT_EQ(Database::connect()->scalar(QStringLiteral("SELECT Amount FROM tblRead")).toInt(),
                  20);
    }
    EXPECT_EQ(SharedReadConnection::ambientConnection(), nullptr);
    EXPECT_EQ(Database::connectionsInUse(), before);
}
