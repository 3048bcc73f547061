#include "accounting/qevClsTransactionList.h"

#include "accounting/qevClsTransaction.h"

#include "support/FakeGridSink.h"

#include <gtest/gtest.h>

// The register list laid out in a grid: five columns sharing the width left
// beside a vertical scroll bar.

TEST(TransactionListGridTest, ColumnsShareTheWidthBesideTheScrollBar)
{
    FakeGridSink grid;
    grid.setWidthTwips(9255);
    const qevClsTransactionList empty;
    empty.addToGrid(grid);
    // 9255 less a 255-twip scroll bar leaves 9000: 15, 10, 25, 25 and 20
    // percent of it, each 100 twips narrower.
    const int widths[] = {1250, 800, 2150, 2150, 1700};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(grid.columnWidth(column), widths[column]) << column;
    EXPECT_EQ(grid.rowCount(), 1);
}

TEST(TransactionListGridTest, NewEnumWalksTheTransactionsInOrder)
{
    qevClsTransactionList list;
    for (const QString& number : {QStringLiteral("9"), QStringLiteral("10")}) {
        qevClsTransaction check;
        check.CheckNumber = number;
        list.addTransaction(check);
    }
    QStringList walked;
    for (const auto& check : list.NewEnum())
        walked.append(check->CheckNumber);
    EXPECT_EQ(walked, (QStringList{QStringLiteral("9"), QStringLiteral("10")}));
}
