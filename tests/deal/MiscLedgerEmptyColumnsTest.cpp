#include "MiscLedgerFixture.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

namespace MiscLedgerEmptyColumnsTestLocal {

using namespace Qt::Literals::StringLiterals;

// A row kept from older data whose charge code and charge id were never
// filled in: a ledger change elsewhere in the deal must store it back as it
// was, or it would turn into a charge of code 0 (and of charge 0) and count
// in the contract charges owed.
TEST_F(MiscLedgerTest, RowsWithoutChargeCodeOrIdKeepThemEmptyThroughAChange)
{
    addRow(charge(0, 0, 23, 40, day(4, 1), 40, 40));
    db->connect()->execute(
        u"INSERT INTO tblcustacctsmisc (stocknum, Number, \"for\", \"date due\", "
        u"\"amount paid or charged\", \"misc due payment\", \"misc due sum\", \"misc total\") "
        u"VALUES (?, 1, 'Old charge', ?, -15, 15, 55, 55)"_s,
        {kStock, day(4, 10)});
    const std::optional<double> contractOwedBefore = QXVmodReports::getMiscOwed(kStock, false);

    qevClsMiscTable table;
    table.setStocknum(kStock);
    table.subtractPayment(5, 0);

    const auto connection = db->connect();
    EXPECT_TRUE(DbValue::isNull(connection->scalar(
        u"SELECT \"for id\" FROM tblcustacctsmisc WHERE stocknum = ? AND Number = 1"_s, {kStock})));
    EXPECT_TRUE(DbValue::isNull(connection->scalar(
        u"SELECT ID FROM tblcustacctsmisc WHERE stocknum = ? AND Number = 1"_s, {kStock})));
    const std::optional<double> contractOwedAfter = QXVmodReports::getMiscOwed(kStock, false);
    EXPECT_EQ(contractOwedBefore.has_value(), contractOwedAfter.has_value());
    if (contractOwedBefore && contractOwedAfter) {
        EXPECT_MONEY(*contractOwedAfter, *contractOwedBefore);
    }
    // The change itself still happened.
    EXPECT_MONEY(*row(1)->dueSum, 50);
}

} // namespace MiscLedgerEmptyColumnsTestLocal
