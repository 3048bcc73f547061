#include "db/LegacyStockTable.h"

#include "common/qevClsErrorMsgs.h"
#include "db/SchemaColumns.h"
#include "deal/qevClsAccountTable.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool accepts(DbConnection& db, const QString& statement)
{
    try {
        db.execute(statement);
        return true;
    } catch (const DbException&) {
        return false;
    }
}

// The per-stock tables stand beside the program's schema and are not part of
// it, so these tests lay out an empty database.
void emptyLayout(DbConnection&) {}

} // namespace

// A note of the older layout gets a table named after its stock number; doing
// it again passes over the table already there, and each table's number index
// keeps its own numbers apart, however many notes have one, and refuses a row
// without a number.
TEST(LegacyStockTable, TablesNamedAfterTheirStockNumbersKeepTheirNumbersApart)
{
    TestDatabase database(emptyLayout);
    auto db = database.connect();
    for (const qint32 stock : {1001, 1002}) {
        LegacyStockTable::create(*db, stock);
        LegacyStockTable::create(*db, stock);
        LegacyStockTable::addNumberIndex(*db, stock);
        EXPECT_TRUE(db->hasTable(LegacyStockTable::name(stock))) << stock;
        const QString insert = u"INSERT INTO \"%1\" (Number) VALUES (1)"_s.arg(stock);
        EXPECT_TRUE(accepts(*db, insert)) << stock;
        EXPECT_FALSE(accepts(*db, insert)) << "a second row 1 in " << stock;
        EXPECT_FALSE(accepts(*db, u"INSERT INTO \"%1\" (Number) VALUES (NULL)"_s.arg(stock)))
            << "a row without a number in " << stock;
        EXPECT_FALSE(accepts(*db, u"UPDATE \"%1\" SET Number = NULL"_s.arg(stock)))
            << "a number taken away in " << stock;
        EXPECT_TRUE(accepts(*db, u"INSERT INTO \"%1\" (Number) VALUES (2)"_s.arg(stock)))
            << stock;
    }
}

// A field appended to a note's table takes the values of its type; a text
// field that allows no zero-length text refuses the empty text only.
TEST(LegacyStockTable, AppendedFieldsTakeTheirValuesAndZeroLengthRule)
{
    TestDatabase database(emptyLayout);
    auto db = database.connect();
    LegacyStockTable::create(*db, 77);
    LegacyStockTable::addField(*db, 77, SchemaColumns::text(u"For"_s, 64), false);
    LegacyStockTable::addField(*db, 77, SchemaColumns::text(u"Memo"_s, 64), true);
    LegacyStockTable::addField(*db, 77, SchemaColumns::real(u"Amount Paid"_s), true);
    LegacyStockTable::addField(*db, 77, SchemaColumns::real(u"Amount Paid"_s), true);

    EXPECT_FALSE(accepts(*db, u"INSERT INTO \"77\" (Number, \"for\") VALUES (1, '')"_s));
    EXPECT_TRUE(accepts(
        *db,
        u"INSERT INTO \"77\" (Number, \"for\", Memo, \"amount paid\") VALUES (2, 'x', '', 12.5)"_s));
    EXPECT_DOUBLE_EQ(
        db->scalar(u"SELECT \"amount paid\" FROM \"77\" WHERE Number = 2"_s).toDouble(), 12.5);
}

// The note's own routine creates its table and answers, as the older layout
// did, whether the note has installment rows in the shared table.
TEST(LegacyStockTable, TheNotesRoutineCreatesItsTableAndAnswersForItsRows)
{
    TestDatabase database;
    auto db = database.connect();
    qevClsAccountTable note;
    note.setStocknum(4242);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(note.CreateAccountTable(errors));
    EXPECT_TRUE(db->hasTable(u"4242"_s));

    db->execute(u"INSERT INTO tblcustaccts (stocknum, Number) VALUES (4242, 0)"_s);
    EXPECT_TRUE(note.CreateAccountTable(errors));
    EXPECT_EQ(errors.Count(), 0);
}
