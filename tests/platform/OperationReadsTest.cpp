#include "platform/OperationReads.h"

#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// What one operation read is answered from memory until the operation
// writes what it read.

namespace OperationReadsTestSupport {

void makeTables(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblRead (ID INTEGER PRIMARY KEY, Amount INTEGER)"));
    db.execute(QStringLiteral("CREATE TABLE tblOther (ID INTEGER PRIMARY KEY, Amount INTEGER)"));
    db.execute(QStringLiteral("CREATE VIEW vwRead AS SELECT ID, Amount FROM tblRead"));
    db.execute(QStringLiteral("INSERT INTO tblRead (ID, Amount) VALUES (1, 10)"));
    db.execute(QStringLiteral("INSERT INTO tblOther (ID, Amount) VALUES (1, 5)"));
}

std::shared_ptr<const OperationReads::ViewTables> views()
{
    return std::make_shared<const OperationReads::ViewTables>(
        OperationReads::ViewTables{{QStringLiteral("vwread"), {QStringLiteral("tblread")}}});
}

qint64 amountOf(const QString& source)
{
    return DbValue::toLong(Database::connect()->scalar(
        QStringLiteral("SELECT Amount FROM %1 WHERE ID = ?").arg(source), {1}));
}

qint64 shownAmountOf(const QString& source)
{
    const Recordset rows(Database::connect(),
                         QStringLiteral("SELECT Amount FROM %1 WHERE ID = ?").arg(source), {1},
                         Recordset::Access::ReadOnly);
    return rows.eof() ? -1 : rows.toLong(QStringLiteral("Amount"));
}

} // namespace OperationReadsTestSupport

// A table and a view over it, read as a value and as rows: asked again, the
// answer comes from memory; a write of another table keeps it; a write of
// the table (or of the view's table) makes the next read see the write.
TEST(OperationReads, AReadIsAskedOnceUntilItsTableIsWritten)
{
    using namespace OperationReadsTestSupport;
    TestDatabase db(makeTables);
    const std::function<qint64(const QString&)> readers[] = {amountOf, shownAmountOf};
    for (const QString& source : {QStringLiteral("tblRead"), QStringLiteral("vwRead")}) {
        for (const auto& read : readers) {
            SCOPED_TRACE(source.toStdString());
            Database::connect()->execute(QStringLiteral("UPDATE tblRead SET Amount = 10"));
            const OperationReads reads(views());
            const auto connection = Database::connect();
            EXPECT_EQ(read(source), 10);
            EXPECT_EQ(read(source), 10);
            EXPECT_EQ(reads.answered(), 1);
            connection->execute(QStringLiteral("UPDATE tblOther SET Amount = 6 WHERE ID = ?"), {1});
            EXPECT_EQ(read(source), 10);
            EXPECT_EQ(reads.answered(), 2);
            connection->execute(QStringLiteral("UPDATE tblRead SET Amount = 11 WHERE ID = ?"), {1});
            EXPECT_EQ(read(source), 11);
            EXPECT_EQ(reads.answered(), 2);
        }
    }
}

// What was read inside a transaction that rolled back, and what was read
// before the writers' lock was taken, is read again.
TEST(OperationReads, ARollbackAndTheWritersLockForgetWhatWasRead)
{
    using namespace OperationReadsTestSupport;
    TestDatabase db(makeTables);
    const OperationReads reads(views());
    EXPECT_EQ(amountOf(QStringLiteral("tblRead")), 10);
    {
        TransactionScope tx;
        EXPECT_EQ(amountOf(QStringLiteral("tblRead")), 10);
        EXPECT_EQ(reads.answered(), 0);
        tx.connection()->execute(QStringLiteral("UPDATE tblRead SET Amount = 12 WHERE ID = ?"),
                                 {1});
        EXPECT_EQ(amountOf(QStringLiteral("tblRead")), 12);
        EXPECT_EQ(amountOf(QStringLiteral("tblRead")), 12);
        EXPECT_EQ(reads.answered(), 1);
    } // rolled back
    EXPECT_EQ(amountOf(QStringLiteral("tblRead")), 10);
    EXPECT_EQ(reads.answered(), 1);
}
