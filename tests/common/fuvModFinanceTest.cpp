#include "common/fuvModFinance.h"

#include "common/RaisedError.h"
#include "common/fuvModMath.h"

#include <gtest/gtest.h>

TEST(fuvModFinance, SolveRateMatchesKnownAprs)
{
    EXPECT_NEAR(fuvModFinance::solveRate(0.10, 12, 12), 0.17972, 0.000005);
    EXPECT_NEAR(fuvModFinance::solveRate(0.18, 24, 12), 0.31459, 0.000005);
    EXPECT_NEAR(fuvModFinance::solveRate(0.05, 60, 12), 0.09154, 0.000005);
    EXPECT_EQ(fuvModFinance::solveRate(0, 12, 12), 0.0);
    EXPECT_EQ(fuvModFinance::solveRate(0.1, 0, 12), 0.0);
    EXPECT_EQ(fuvModFinance::solveRate(0.1, 12, 0), 0.0);
    EXPECT_THROW(fuvModFinance::solveRate(-1, 12, 12), RaisedError);
}

TEST(fuvModFinance, AddOnRateFromAprInvertsSolveRate)
{
    EXPECT_NEAR(fuvModFinance::addOnRateFromApr(0.1797, 12, 12), 0.09999, 0.00001);
    EXPECT_NEAR(fuvModFinance::addOnRateFromApr(17.97, 12, 12), 0.09999, 0.00001);
    EXPECT_DOUBLE_EQ(fuvModFinance::addOnRateFromApr(17.97, 12, 12),
                     fuvModFinance::addOnRateFromApr(0.1797, 12, 12));
    // 1 is 100 per cent, 1.5 is 1.5 per cent.
    EXPECT_NEAR(fuvModFinance::addOnRateFromApr(1, 12, 12),
                fuvModFinance::addOnRateFromApr(100, 12, 12), 1e-12);
    EXPECT_GT(fuvModFinance::addOnRateFromApr(1, 12, 12), 0.5);
    EXPECT_NEAR(fuvModFinance::addOnRateFromApr(1.5, 12, 12),
                fuvModFinance::addOnRateFromApr(0.015, 12, 12), 1e-15);
    EXPECT_EQ(fuvModFinance::addOnRateFromApr(0, 12, 12), 0.0);
    // A negative rate counts as almost nothing.
    EXPECT_NEAR(fuvModFinance::addOnRateFromApr(-0.2, 12, 12), 0.0, 1e-8);
    const double apr = fuvModFinance::solveRate(0.12, 36, 12);
    EXPECT_NEAR(fuvModFinance::addOnRateFromApr(apr, 36, 12), 0.12, 1e-8);
}

TEST(fuvModFinance, RatioAndTruncatedProduct)
{
    EXPECT_DOUBLE_EQ(fuvModFinance::ratio(300, 1000, 2), 0.15);
    EXPECT_EQ(fuvModFinance::ratio(300, 0, 2), 0.0);
    EXPECT_THROW(fuvModFinance::ratio(300, 1000, 0), RaisedError);
    EXPECT_DOUBLE_EQ(fuvModFinance::truncatedProduct(0.1, 1234.56, 2.5), 308.64);
    EXPECT_DOUBLE_EQ(fuvModFinance::truncatedProduct(0.29, 1, 1), 0.29);
    // Maximum legal APR of a 24-month contract at 18 % add-on.
    EXPECT_DOUBLE_EQ(fuvModMath::truncateTo(fuvModFinance::solveRate(0.18, 24, 12), 4), 0.3145);
}
