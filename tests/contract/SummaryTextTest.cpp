#include "common/fuvModMath.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsSummaryText.h"

#include <gtest/gtest.h>

TEST(SummaryText, PaymentsLine)
{
    EXPECT_EQ(fuvClsSummaryText::paymentsLine(36, 0, 250),
              QStringLiteral(" 36 Monthly Payments of $250.00"));
    EXPECT_EQ(fuvClsSummaryText::paymentsLine(1, 3, 1234.5),
              QStringLiteral(" 1 Weekly Payment of $1,234.50"));
    EXPECT_EQ(fuvClsSummaryText::paymentsLine(24, 1, 0),
              QStringLiteral(" 24 Semimonthly Payments of $0.00"));
}

TEST(SummaryText, DatesOfTodayReadToday)
{
    const QDate today(2025, 1, 5);
    EXPECT_EQ(fuvClsSummaryText::dateText(today, today), QStringLiteral("Today"));
    EXPECT_EQ(fuvClsSummaryText::dateText(today, today, true), QStringLiteral("Today"));
    EXPECT_EQ(fuvClsSummaryText::dateText(QDate(2025, 2, 5), today, true),
              QStringLiteral("2/5/2025 "));
    EXPECT_EQ(fuvClsSummaryText::dateText(QDate(2025, 12, 25), today),
              QStringLiteral("12/25/2025"));
}

TEST(SummaryText, BuyerNames)
{
    fuvClsPerson first, second;
    first.setFirstName(QStringLiteral("Ann"));
    first.setLastName(QStringLiteral("Lee"));
    EXPECT_EQ(fuvClsSummaryText::buyerName(first, second), QStringLiteral(" Ann Lee"));
    second.setFirstName(QStringLiteral("Bob"));
    second.setLastName(QStringLiteral("Lee"));
    EXPECT_EQ(fuvClsSummaryText::buyerName(first, second), QStringLiteral(" Ann && Bob Lee"));
    second.setLastName(QStringLiteral("Ray"));
    EXPECT_EQ(fuvClsSummaryText::buyerName(first, second), QStringLiteral(" Ann Lee && Bob Ray"));
}

TEST(SummaryText, CityLineReadsStateAndZipAfterTheLastComma)
{
    EXPECT_EQ(fuvClsSummaryText::cityLine(QStringLiteral("Springfield"), QStringLiteral("IL"),
                                          QStringLiteral("62701")),
              QStringLiteral(" Springfield, IL 62701"));
    EXPECT_TRUE(fuvClsSummaryText::cityLine({}, QStringLiteral("IL"), {}).isEmpty());
    const struct {
        const char* text;
        std::optional<QString> city, state, zip;
    } cases[] = {
        {" Springfield, IL 62701", QStringLiteral("Springfield"), QStringLiteral("IL"),
         QStringLiteral("62701")},
        // a city of two words keeps its state and ZIP code
        {" Des Moines, IA 50309", QStringLiteral("Des Moines"), QStringLiteral("IA"),
         QStringLiteral("50309")},
        {"Springfield", QStringLiteral("Springfield"), std::nullopt, std::nullopt},
        {"Salt Lake City, UT", QStringLiteral("Salt Lake City"), QStringLiteral("UT"),
         std::nullopt},
    };
    for (const auto& c : cases) {
        const auto line = fuvClsSummaryText::readCityLine(QString::fromLatin1(c.text));
        EXPECT_EQ(line.city, c.city) << c.text;
        EXPECT_EQ(line.state, c.state) << c.text;
        EXPECT_EQ(line.zipCode, c.zip) << c.text;
    }
}

TEST(SummaryText, MoneyShowsNegativeAndLargeAmountsAsTheyAre)
{
    EXPECT_EQ(fuvClsSummaryText::money(-1500), QStringLiteral("-$1,500.00"));
    EXPECT_EQ(fuvClsSummaryText::money(1234567.891), QStringLiteral("$1,234,567.89"));
    // An amount box of the summary holds 0 to 999,999.
    EXPECT_EQ(fuvClsSummaryText::boxMoney(-1500), QStringLiteral("$0.00"));
    EXPECT_EQ(fuvClsSummaryText::boxMoney(1234567.891), QStringLiteral("$999,999.00"));
    EXPECT_EQ(fuvClsSummaryText::boxMoney(250.5), QStringLiteral("$250.50"));
}

TEST(RoundingWindow, AHalfCentRoundsUp)
{
    EXPECT_DOUBLE_EQ(fuvModMath::roundTo(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(fuvModMath::roundTo(0.124, 2), 0.12);
}
