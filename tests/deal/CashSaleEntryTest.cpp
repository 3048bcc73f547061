#include "deal/CashSaleEntry.h"

#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"

#include <gtest/gtest.h>

// The texts the bill of sale asks and tells.

TEST(CashSaleEntryTest, TheConfirmationNamesTheCarAndItsTradeIns)
{
    const struct {
        QString vin;
        QStringList tradeIns;
        QString expected;
    } cases[] = {
        {QStringLiteral("1HGCM82633A004352"),
         {QStringLiteral("VIN1"), QStringLiteral("VIN2")},
         QStringLiteral("You wish to sell car [2004 004352 Civic\r\nWith trade in: VIN1, VIN2], "
                        "Correct?")},
        {QStringLiteral("1HGCM82633A004352"),
         {},
         QStringLiteral("You wish to sell car [2004 004352 Civic\r\nWith NO trade in], Correct?")},
        // A VIN shorter than six characters stands whole.
        {QStringLiteral("ABC"),
         {},
         QStringLiteral("You wish to sell car [2004 ABC Civic\r\nWith NO trade in], Correct?")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CashSaleEntry::confirmation(QStringLiteral("2004"), c.vin,
                                              QStringLiteral("Civic"), c.tradeIns),
                  c.expected);
    LanguageSwitch::setSpanish(true);
    EXPECT_EQ(
        CashSaleEntry::confirmation(QStringLiteral("2004"), QStringLiteral("ABC"),
                                    QStringLiteral("Civic"), {}),
        QStringLiteral("Usted desea sell car [2004 ABC Civic\r\nWith NO trade in], Correcto?"));
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(CashSaleEntry::abortedMessage(true), QStringLiteral("Deal Aborted."));
    EXPECT_EQ(CashSaleEntry::abortedMessage(false), QStringLiteral("Aborted."));
}

TEST(CashSaleEntryTest, SalespersonAndSaleTypeAreCheckedInThatOrder)
{
    qevClsErrorMsgs errors;
    CashSaleEntry::checkSalespersonAndType(QString(), false, true, errors);
    EXPECT_EQ(errors.Display(), QStringLiteral("Por favor elija un vendedor.\r\nPlease choose "
                                               "Wholesale or Retail deal type."));
    errors.Clear();
    CashSaleEntry::checkSalespersonAndType(QStringLiteral("admin"), true, false, errors);
    EXPECT_TRUE(errors.isEmpty());
}

TEST(CashSaleEntryTest, ADueDateIsKeptWithinTheLimit)
{
    const QDate today(2026, 3, 1);
    EXPECT_EQ(CashSaleEntry::limitedDueDate(today.addDays(15), today, 14), QDate(2026, 3, 15));
    EXPECT_EQ(CashSaleEntry::limitedDueDate(today.addDays(14), today, 14), QDate(2026, 3, 15));
    EXPECT_EQ(CashSaleEntry::limitedDueDate(today.addDays(3), today, 14), QDate(2026, 3, 4));
}
