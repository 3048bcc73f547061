#include "inventory/VehicleDeposits.h"

#include "InventoryFixture.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

#include <QDate>

// The deposits held on a car, as the sale windows list them: the payment
// list's grid, amounts as plain numbers.
using VehicleDepositsTest = InventoryTest;

TEST_F(VehicleDepositsTest, TheGridShowsAmountsAsPlainNumbersInThePaymentListsColumns)
{
    const qint64 stock = addCar(QStringLiteral("1HGCM82633A004352"));
    const auto connection = db->connect();
    const std::pair<qint64, double> deposits[] = {{501, 100}, {502, 1234.5}};
    for (const auto& [group, amount] : deposits) {
        connection->execute(
            QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, payType, cust, "
                           "removed) VALUES (?, ?, ?, ?, ?, ?)"),
            {group, QDate(2026, 3, 12), stock, VehicleDeposits::depositPayType, 0, false});
        connection->execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, "
                                           "totalPayment) VALUES (?, ?, ?)"),
                            {group, group, amount});
    }
    VehicleDeposits list;
    list.fill(stock, QStringLiteral("03 Alpha Motors Sedan 004352"));
    ASSERT_EQ(list.Count(), 2);
    FakeGridSink grid;
    list.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(0, 2), QStringLiteral("Amount"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("100"));
    EXPECT_EQ(grid.text(2, 2), QStringLiteral("1234.5"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("3/12/2026"));
    const int widths[] = {4000, 900, 700, 3500};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(grid.columnWidth(column), widths[column]) << column;
        EXPECT_EQ(grid.columnAlignment(column), GridSink::Alignment::Left) << column;
    }
}
