#include "deal/MiscChargeSchedule.h"

#include <gtest/gtest.h>

// How a misc charge is split into instalments.

namespace {

QList<double> amountsOf(const QList<MiscChargeSchedule::Instalment>& schedule)
{
    QList<double> amounts;
    for (const auto& instalment : schedule)
        amounts.append(instalment.amount);
    return amounts;
}

void expectCents(const QList<double>& actual, const QList<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype row = 0; row < actual.size(); ++row)
        EXPECT_NEAR(actual[row], expected[row], 0.005) << "row " << row;
}

} // namespace

TEST(MiscChargeScheduleTest, EqualPaymentsLeaveTheRoundingToTheLast)
{
    const QDate march1(2026, 3, 1);
    const auto three = MiscChargeSchedule::byNumberOfPayments(100, 3, march1, 30);
    expectCents(amountsOf(three), {33.33, 33.33, 33.34});
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three[0].due, march1);
    EXPECT_EQ(three[1].due, QDate(2026, 3, 31));
    EXPECT_EQ(three[2].due, QDate(2026, 4, 30));
    EXPECT_TRUE(MiscChargeSchedule::addsUpTo(three, 100));

    expectCents(amountsOf(MiscChargeSchedule::byNumberOfPayments(100, 6, march1, 30)),
                {16.67, 16.67, 16.67, 16.67, 16.67, 16.65});
    EXPECT_TRUE(MiscChargeSchedule::byNumberOfPayments(100, 0, march1, 30).isEmpty());
}

TEST(MiscChargeScheduleTest, AMaximumGivesFullPaymentsAndASmallerLastOneWorkedInCents)
{
    const QDate start(2026, 3, 1);
    const struct {
        double total;
        double maximum;
        QList<double> amounts;
    } cases[] = {
        {100, 30, {30, 30, 30, 10}},
        {100, 25, {25, 25, 25, 25}},
        {100, 150, {100}},
        // In floating point three times 10.10 is not 30.30; in cents it is.
        {30.30, 10.10, {10.10, 10.10, 10.10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximum);
        const auto schedule = MiscChargeSchedule::byMaximumAmount(c.total, c.maximum, start, 7);
        expectCents(amountsOf(schedule), c.amounts);
        EXPECT_TRUE(MiscChargeSchedule::addsUpTo(schedule, c.total));
    }
    EXPECT_TRUE(MiscChargeSchedule::byMaximumAmount(100, 0, start, 7).isEmpty());
    EXPECT_TRUE(MiscChargeSchedule::byMaximumAmount(100, -5, start, 7).isEmpty());
}

TEST(MiscChargeScheduleTest, AFractionalStepIsRoundedUp)
{
    EXPECT_EQ(MiscChargeSchedule::stepDays(7.5), 8);
    EXPECT_EQ(MiscChargeSchedule::stepDays(7), 7);
    const auto schedule = MiscChargeSchedule::byNumberOfPayments(20, 2, QDate(2026, 3, 1), 7.5);
    EXPECT_EQ(schedule[1].due, QDate(2026, 3, 9));
}

TEST(MiscChargeScheduleTest, AnInstalmentMovesOnlyBetweenItsNeighbours)
{
    const QDate march1(2026, 3, 1);
    const auto schedule = MiscChargeSchedule::byNumberOfPayments(100, 3, march1, 30);
    const auto first = MiscChargeSchedule::editableDates(schedule, 0, march1);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.first(), QDate(2026, 3, 2));
    EXPECT_EQ(first.last(), QDate(2026, 3, 30));
    const auto last = MiscChargeSchedule::editableDates(schedule, 2, march1);
    EXPECT_EQ(last.first(), QDate(2026, 4, 1));
    EXPECT_EQ(last.last(), QDate(2026, 5, 29));
    // One day apart leaves the first instalment no date to move to.
    const auto daily = MiscChargeSchedule::byNumberOfPayments(100, 3, march1, 1);
    EXPECT_TRUE(MiscChargeSchedule::editableDates(daily, 0, march1).isEmpty());
}

TEST(MiscChargeScheduleTest, AnEditedAmountChangesTheTotalAndTypedTextMustBeANumber)
{
    auto schedule = MiscChargeSchedule::byNumberOfPayments(100, 3, QDate(2026, 3, 1), 30);
    schedule[0].amount = 30;
    EXPECT_NEAR(MiscChargeSchedule::totalOf(schedule), 96.67, 0.005);
    EXPECT_FALSE(MiscChargeSchedule::addsUpTo(schedule, 100));
    double amount = 0;
    EXPECT_TRUE(MiscChargeSchedule::readAmount(QStringLiteral("33.34"), amount));
    EXPECT_NEAR(amount, 33.34, 0.005);
    EXPECT_FALSE(MiscChargeSchedule::readAmount(QStringLiteral("12abc"), amount));
    EXPECT_FALSE(MiscChargeSchedule::readAmount(QString(), amount));
    EXPECT_EQ(MiscChargeSchedule::amountText(100), QStringLiteral("100"));
    EXPECT_EQ(MiscChargeSchedule::amountText(33.3), QStringLiteral("33.3"));
    EXPECT_EQ(MiscChargeSchedule::amountText(0), QStringLiteral("0"));
    EXPECT_EQ(MiscChargeSchedule::amountText(16.65), QStringLiteral("16.65"));
}

// Every instalment is a positive amount of whole cents: a regular amount
// rounded up that would leave the last one at or below 0.00 is cut to the
// cent instead, and a charge of fewer cents than payments is not split.
TEST(MiscChargeScheduleTest, EveryInstalmentIsAtLeastACent)
{
    const QDate start(2026, 3, 1);
    const struct {
        double total;
        int payments;
        double regular;
        double last;
    } cases[] = {
        {2.50, 100, 0.02, 0.52},
        {1.00, 100, 0.01, 0.01},
        {10.00, 3, 3.33, 3.34},
        {0.05, 3, 0.02, 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const auto schedule = MiscChargeSchedule::byNumberOfPayments(c.total, c.payments, start, 7);
        ASSERT_EQ(schedule.size(), c.payments);
        EXPECT_NEAR(schedule.first().amount, c.regular, 0.001);
        EXPECT_NEAR(schedule.last().amount, c.last, 0.001);
        EXPECT_TRUE(MiscChargeSchedule::addsUpTo(schedule, c.total));
        for (const auto& instalment : schedule)
            EXPECT_GE(instalment.amount, 0.01);
    }
    EXPECT_FALSE(MiscChargeSchedule::canCarry(0.99, 100));
    EXPECT_TRUE(MiscChargeSchedule::byNumberOfPayments(0.99, 100, start, 7).isEmpty());
}
