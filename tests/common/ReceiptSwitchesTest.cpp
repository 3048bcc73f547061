#include "common/ReceiptSwitches.h"

#include <gtest/gtest.h>

// The receipt copies and the print switch read from the start-up command
// line.

TEST(ReceiptSwitches, TheFirstTwoWordsOfTheCommandLineGiveCopiesAndWhetherToPrint)
{
    const struct {
        QStringList arguments;
        qint16 copies;
        bool print;
    } cases[] = {
        {{QStringLiteral("dxm")}, 3, true},
        {{QStringLiteral("dxm"), QStringLiteral("2"), QStringLiteral("True")}, 2, true},
        {{QStringLiteral("dxm"), QStringLiteral("1 0")}, 1, false},
        {{QStringLiteral("dxm"), QStringLiteral("4"), QStringLiteral("-1")}, 4, true},
        {{QStringLiteral("dxm"), QStringLiteral("4")}, 4, false},
        {{QStringLiteral("dxm"), QStringLiteral("/Debug")}, 3, true},
        {{QStringLiteral("dxm"), QStringLiteral("/Spanish")}, 3, true},
        {{QStringLiteral("dxm"), QStringLiteral("/Spanish /Debug")}, 3, true},
        {{QStringLiteral("dxm"), QStringLiteral("/Spanish"), QStringLiteral("2"),
          QStringLiteral("0")},
         2,
         false},
        {{QStringLiteral("dxm"), QStringLiteral("--data-dir"), QStringLiteral("/tmp/x")}, 3, true},
        {{QStringLiteral("dxm"), QStringLiteral("--database=x"), QStringLiteral("5"),
          QStringLiteral("false")},
         5,
         false},
    };
    for (const auto& c : cases) {
        ReceiptSwitches::set(c.arguments);
        EXPECT_EQ(ReceiptSwitches::receiptCopies(), c.copies)
            << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(ReceiptSwitches::printReceipts(), c.print)
            << c.arguments.join(u' ').toStdString();
    }
    ReceiptSwitches::set({QStringLiteral("dxm")});
}
