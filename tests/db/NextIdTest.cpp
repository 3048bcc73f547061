#include "db/NextId.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

void makeNumberedTable(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblNumbered (ID INTEGER PRIMARY KEY, Vin TEXT, "
                              "Amount DOUBLE PRECISION, Seen DATE)"));
}

} // namespace

// A row inserted with its id claimed in the same statement is numbered as
// the highest id plus one (the first value in an empty table) and stores the
// values given with it, typed by their columns.
TEST(NextId, InsertClaimsTheNextIdInTheSameStatement)
{
    TestDatabase db(makeNumberedTable);
    auto connection = db.connect();
    const QStringList columns{QStringLiteral("Vin"), QStringLiteral("Amount"),
                              QStringLiteral("Seen")};
    TransactionScope tx;
    EXPECT_EQ(NextId::insertNext(*tx.connection(), QStringLiteral("tblNumbered"),
                                 QStringLiteral("ID"), columns,
                                 {QStringLiteral("VIN0"), 12.5, QDate(2024, 2, 29)}, 0),
              0);
    EXPECT_EQ(NextId::insertNext(*tx.connection(), QStringLiteral("tblNumbered"),
                                 QStringLiteral("ID"), columns,
                                 {QStringLiteral("VIN1"), 1999.99, QVariant()}),
              1);
    tx.connection()->execute(QStringLiteral("INSERT INTO tblNumbered (ID, Vin) VALUES (41, 'X')"));
    EXPECT_EQ(NextId::insertNext(*tx.connection(), QStringLiteral("tblNumbered"),
                                 QStringLiteral("ID"), {}, {}),
              42);
    tx.commit();
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT Vin FROM tblNumbered WHERE ID = 0")),
              QStringLiteral("VIN0"));
    EXPECT_NEAR(connection->scalar(QStringLiteral("SELECT Amount FROM tblNumbered WHERE ID = 1"))
                    .toDouble(),
                1999.99, 0.005);
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT Seen FROM tblNumbered WHERE ID = 0")).toDate(),
        QDate(2024, 2, 29));
    EXPECT_THROW(NextId::insertNext(*connection, QStringLiteral("tblNumbered; DROP"),
                                    QStringLiteral("ID"), {}, {}),
                 DbException);
}
