#include "common/fuvModMath.h"

#include "common/RaisedError.h"

#include <QVariant>
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <random>

namespace {

struct RoundCase {
    double x;
    int n;
    double expected;
};

} // namespace

TEST(fuvModMath, RoundToTwoDecimalsSendsEveryHalfCentUp)
{
    const RoundCase cases[] = {
        {2.675, 2, 2.68},   {1.005, 2, 1.01},   {0.125, 2, 0.13},    {2.665, 2, 2.67},
        {-2.675, 2, -2.67}, {-0.125, 2, -0.12}, {10.004, 2, 10.00},  {10.006, 2, 10.01},
        {0.005, 2, 0.01},   {-0.005, 2, 0.0},   {1234.5, 2, 1234.5}, {19.999, 2, 20.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fuvModMath::roundTo(c.x, c.n), c.expected) << c.x;
}

TEST(fuvModMath, RoundToTwoDecimalsSendsHalfCentsUpAtEverySize)
{
    const RoundCase cases[] = {
        {1.005, 2, 1.01},
        {1000.005, 2, 1000.01},
        {5368709.225, 2, 5368709.23},
        {123456789.125, 2, 123456789.13},
        {999999999.995, 2, 1000000000.00},
        {1000000000.005, 2, 1000000000.01},
        {-123456789.125, 2, -123456789.12},
        {123456789.124, 2, 123456789.12},
        {1e15, 2, 1e15},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fuvModMath::roundTo(c.x, c.n), c.expected) << std::fixed << c.x;
}

TEST(fuvModMath, RoundToTwoDecimalsAddsTheNudgeBeforeRounding)
{
    // Within a billionth below a half cent the nudge carries the amount over
    // the half; just beyond a negative half it pulls it back.
    const RoundCase cases[] = {
        {0.0049999999995, 2, 0.01}, {2.6749999995, 2, 2.68},  {100.1249999992, 2, 100.13},
        {-2.6750000005, 2, -2.67},  {-0.0050000005, 2, 0.0},  {-41.3350000009, 2, -41.33},
        {2.674999998, 2, 2.67},     {-2.675000002, 2, -2.68},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fuvModMath::roundTo(c.x, c.n), c.expected) << std::setprecision(17) << c.x;
}

TEST(fuvModMath, RoundToTwoDecimalsMatchesTheNudgedRoundingNearHalfCents)
{
    for (const unsigned seed : {11u, 29u, 404u}) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> cents(-99999, 99999);
        std::uniform_real_distribution<double> offset(-3e-9, 3e-9);
        for (int i = 0; i < 200; ++i) {
            const double off = offset(random);
            if (std::fabs(off + 1e-9) < 2e-11)
                continue; // the nudged value lies on the half itself
            const double x = cents(random) / 100.0 + 0.005 + off;
            const double expected = std::nearbyint((x + 0.000000001) * 100.0) / 100.0;
            ASSERT_DOUBLE_EQ(fuvModMath::roundTo(x, 2), expected)
                << "seed " << seed << " case " << i << " x " << std::setprecision(17) << x;
        }
    }
}

TEST(fuvModMath, RoundToOtherDecimalsGoesHalfToEven)
{
    const RoundCase cases[] = {
        {2.5, 0, 2.0},  {3.5, 0, 4.0},  {-2.5, 0, -2.0},       {0.5, 0, 0.0},
        {1.5, 0, 2.0},  {2.4, 0, 2.0},  {0.123456, 4, 0.1235}, {0.123456789, 8, 0.12345679},
        {1.25, 1, 1.2}, {1.35, 1, 1.4},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fuvModMath::roundTo(c.x, c.n), c.expected) << c.x << " " << c.n;
}

TEST(fuvModMath, TruncateToCutsDecimalDigitsNotBinaryNoise)
{
    const RoundCase cases[] = {
        {0.29, 2, 0.29},        {0.1 + 0.2, 2, 0.30},  {2.679, 2, 2.67},
        {2.675, 2, 2.67},       {2.67996, 2, 2.68},    {-2.678, 2, -2.67},
        {1.005, 2, 1.00},       {19.999999, 2, 20.00}, {1.15, 2, 1.15},
        {4.35, 2, 4.35},        {1234.0, 2, 1234.0},   {-7.0, 0, -7.0},
        {0.1797234, 4, 0.1797}, {1e-12, 2, 0.0},       {123456789.129, 2, 123456789.12},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fuvModMath::truncateTo(c.x, c.n), c.expected) << c.x;
}

TEST(fuvModMath, ComparisonsAndClamps)
{
    EXPECT_EQ(fuvModMath::clamp(5, 10, 1), 1);
    EXPECT_EQ(fuvModMath::clamp(0, 1, 10), 1);
    EXPECT_EQ(fuvModMath::clamp(11, 1, 10), 10);
    EXPECT_EQ(fuvModMath::clamp(4, 1, 10), 4);
    EXPECT_FALSE(fuvModMath::isBetween(1, 1, 5));
    EXPECT_TRUE(fuvModMath::isBetween(2, 1, 5));
    EXPECT_FALSE(fuvModMath::isBetween(5, 1, 5));
    EXPECT_EQ(fuvModMath::maxOf(3, 7), 7);
    EXPECT_EQ(fuvModMath::minOf(3, 7), 3);
    EXPECT_EQ(fuvModMath::minPreferNonNegative(-1, 7), 7);
    EXPECT_EQ(fuvModMath::minPreferNonNegative(0, 7), 7);
    EXPECT_EQ(fuvModMath::minPreferNonNegative(3, 7), 3);
    EXPECT_EQ(fuvModMath::minPreferNonNegative(-3, -7), -7);
    EXPECT_EQ(fuvModMath::minPreferNonNegative(7, -1), 7);
}

TEST(fuvModMath, CountDecimalPlacesOfFormats)
{
    const std::pair<const char16_t*, int> cases[] = {
        {u"0.00", 2},   {u"#,##0.00", 2}, {u"0.00%", 4}, {u"0%", 0}, {u"0.0#", 1},
        {u"12.345", 3}, {u"", 0},         {u"100%", 0},  {u"0.", 0}, {u"1.2.3", 2},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fuvModMath::countDecimalPlaces(QString::fromUtf16(text)), expected)
            << QString::fromUtf16(text).toStdString();
}

TEST(fuvModMath, ToLongOrErrorRoundsHalfToEvenAndRaisesOnBadValues)
{
    EXPECT_EQ(fuvModMath::toLongOrError(QVariant(2.5)), 2);
    EXPECT_EQ(fuvModMath::toLongOrError(QVariant(3.5)), 4);
    EXPECT_EQ(fuvModMath::toLongOrError(QVariant(QStringLiteral("-12.5"))), -12);
    EXPECT_EQ(fuvModMath::toLongOrError(QVariant(41)), 41);
    try {
        fuvModMath::toLongOrError(QVariant(QStringLiteral("abc")));
        ADD_FAILURE() << "no error";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.number(), RaisedError::TypeMismatch);
    }
    try {
        fuvModMath::toLongOrError(QVariant(3e10));
        ADD_FAILURE() << "no error";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.number(), RaisedError::Overflow);
    }
    EXPECT_THROW(fuvModMath::roundTo(1.0, -1), RaisedError);
}
