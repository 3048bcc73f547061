#include "deal/qevClsMiscRecords.h"

#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsArray.h"
#include "common/qevClsLongList.h"
#include "support/FakeGridSink.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

qevClsMiscRecords listOf(const QList<double>& amounts)
{
    qevClsMiscRecords list;
    qint32 number = 0;
    for (const double amount : amounts)
        list.Add(amount, number++, u"row"_s, QDate(2024, 5, 1), ValueText::zeroDate(), 23, 1, 0,
                 ValueText::zeroDate());
    return list;
}

QList<qint32> numbersOf(const qevClsLongList& list)
{
    QList<qint32> numbers;
    for (qint32 i = 1; i <= list.Count(); ++i)
        numbers.append(list.item(i)->value());
    return numbers;
}

// The search as it always was: every mask in counting order.
std::optional<QList<qint32>> bruteForceSumTo(const QList<double>& amounts, double target)
{
    const int n = int(amounts.size());
    for (qint64 mask = 0; mask < (qint64(1) << n); ++mask) {
        double running = 0;
        bool rejected = false;
        for (int k = 0; k < n && !rejected; ++k) {
            if (!(mask & (qint64(1) << k)))
                continue;
            running = fuvModMath::roundTo(running + amounts[k], 2);
            rejected = fuvModMath::roundTo(running - target, 2) > 0;
        }
        if (!rejected && fuvModMath::roundTo(running - target, 2) == 0) {
            QList<qint32> numbers;
            for (int k = 0; k < n; ++k) {
                if (mask & (qint64(1) << k))
                    numbers.append(k);
            }
            return numbers;
        }
    }
    return std::nullopt;
}

} // namespace

TEST(qevClsMiscRecords, AnEmptyListAnswersItsDefaults)
{
    const qevClsMiscRecords list;
    EXPECT_EQ(list.total(), 0);
    EXPECT_EQ(list.getFirstDueDate(), EmptyDates::notSet());
    EXPECT_EQ(list.getBigAmountIndex(), -1);
    EXPECT_FALSE(list.isPaid(1));
    EXPECT_EQ(list.TotalDue(1), 0);
    const auto none = list.getSumTo(0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_FALSE(list.getSumTo(5));
    FakeGridSink grid;
    list.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.text(0, 2), u"Amount Charged or Paid"_s);
}

TEST(qevClsMiscRecords, SortByAmountPutsTheLargestFirstAndKeepsTies)
{
    qevClsMiscRecords list = listOf({-25, 10, 10, -5});
    list.sortByAmount();
    QList<std::pair<double, qint32>> order;
    for (const auto& row : list.NewEnum())
        order.append({row->amount, row->Number});
    EXPECT_EQ(order, (QList<std::pair<double, qint32>>{{10, 1}, {10, 2}, {-5, 3}, {-25, 0}}));
    EXPECT_EQ(list.item(u"0"_s)->amount, -25);

    // The sorted list holds copies: a row handed out before the sort is no
    // longer the list's.
    const auto before = list.item(1);
    list.sortByAmount();
    before->amount = 99;
    EXPECT_EQ(list.item(1)->amount, 10);
    EXPECT_EQ(list.item(1)->Number, 1);
}

TEST(qevClsMiscRecords, LookupsFollowTheirFirstMatch)
{
    qevClsMiscRecords list;
    list.Add(-30, 0, u"fee"_s, QDate(2024, 5, 3), {}, 23, 7, 30, {});
    list.Add(12, 1, u"fee"_s, QDate(2024, 5, 1), {}, 23, 7, 18, {});
    list.Add(-99, 2, u"fee"_s, QDate(2024, 5, 9), {}, 23, 7, 117, {});
    EXPECT_TRUE(list.isPaid(7));
    EXPECT_FALSE(list.isPaid(8));
    EXPECT_EQ(list.TotalDue(7), 30);
    EXPECT_EQ(list.getFirstDueDate(), QDate(2024, 5, 1));
    EXPECT_EQ(list.sumFromIndex(2), -87);
    EXPECT_EQ(list.sumFromIndex(4), 0);
    EXPECT_EQ(list.numbersFromIndex(2).getUpper(), 2);
    EXPECT_THROW(list.Add(1, 2, u"x"_s, {}, {}, 1, 1, 0, {}), RaisedError);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_THROW(list.item(4), RaisedError);
    EXPECT_THROW(list.Remove(u"9"_s), RaisedError);
}

TEST(qevClsMiscRecords, GetSumToPrefersTheFirstSetInCountingOrder)
{
    const qevClsMiscRecords list = listOf({30, 20, 10});
    const auto result = list.getSumTo(30);
    ASSERT_TRUE(result);
    EXPECT_EQ(numbersOf(*result), QList<qint32>{0});
    const auto pair = list.getSumTo(50);
    ASSERT_TRUE(pair);
    EXPECT_EQ(numbersOf(*pair), (QList<qint32>{0, 1}));
    EXPECT_FALSE(list.getSumTo(45));
    EXPECT_FALSE(list.getSumTo(-10));
}

TEST(qevClsMiscRecords, GetSumToFindsWhatCountingEveryMaskFinds)
{
    QRandomGenerator random(17);
    for (int round = 0; round < 400; ++round) {
        const int n = int(random.bounded(1, 11));
        QList<double> amounts;
        for (int k = 0; k < n; ++k) {
            const int cents = int(random.bounded(-2000, 6000));
            amounts.append((round % 3 == 0 ? qAbs(cents) : cents) / 100.0 +
                           (random.bounded(4) == 0 ? 0.005 : 0));
        }
        double target = 0;
        for (int k = 0; k < n; ++k) {
            if (random.bounded(2))
                target += amounts[k];
        }
        if (round % 5 == 0)
            target += 0.01;
        target = fuvModMath::roundTo(target, 2);
        const auto expected = bruteForceSumTo(amounts, target);
        const auto actual = listOf(amounts).getSumTo(target);
        ASSERT_EQ(bool(actual), bool(expected)) << "round " << round;
        if (actual) {
            EXPECT_EQ(numbersOf(*actual), *expected) << "round " << round;
        }
    }
}

TEST(qevClsMiscRecords, GetSumToHandlesLongListsWithoutOverflow)
{
    QList<double> amounts;
    for (int k = 0; k < 200; ++k)
        amounts.append(10.0 + (k % 7) * 0.25);
    const qevClsMiscRecords list = listOf(amounts);
    const auto result = list.getSumTo(amounts[150] + amounts[199]);
    ASSERT_TRUE(result);
    double sum = 0;
    for (const qint32 number : numbersOf(*result))
        sum += amounts[number];
    EXPECT_NEAR(sum, amounts[150] + amounts[199], 0.005);
    EXPECT_FALSE(list.getSumTo(1.01));
}

TEST(qevClsMiscRecords, TheTextFormReadsBackTheSameRows)
{
    qevClsMiscRecords list;
    list.stocknum = 55;
    list.Add(-40, 3, u"Misc Fee & <more>"_s, QDate(2024, 6, 1), QDate(2024, 5, 20), 23, 4, 40,
             ValueText::zeroDate());
    list.Add(25.5, 4, u"Late Fee"_s, QDate(2024, 6, 2), ValueText::zeroDate(), 21, 5, 14.5,
             QDate(2024, 6, 3));
    qevClsMiscRecords copy;
    copy.FromString(list.ToString());
    EXPECT_EQ(copy.stocknum, 0);
    ASSERT_EQ(copy.Count(), 2);
    for (qint32 i = 1; i <= 2; ++i) {
        EXPECT_EQ(copy.item(i)->ToString(), list.item(i)->ToString());
        EXPECT_EQ(copy.item(i)->Number, list.item(i)->Number);
    }
    EXPECT_EQ(copy.item(u"4"_s)->paymentDate, QDate(2024, 6, 3));
    EXPECT_EQ(copy.item(u"4"_s)->DatePosted, ValueText::zeroDate());
}

TEST(qevClsMiscRecords, TheGridLeavesEmptyValuesOut)
{
    qevClsMiscRecords list;
    list.Add(0, 2, u"open"_s, QDate(2024, 6, 1), ValueText::zeroDate(), 23, 4, 40,
             ValueText::zeroDate());
    LanguageSwitch::setSpanish(true);
    FakeGridSink grid;
    list.addToGrid(grid);
    LanguageSwitch::setSpanish(false);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 7);
    EXPECT_EQ(grid.text(0, 0), u"Numero"_s);
    EXPECT_EQ(grid.text(1, 0), u"2"_s);
    EXPECT_EQ(grid.text(1, 2), QString());
    EXPECT_EQ(grid.text(1, 3), QString());
    EXPECT_EQ(grid.text(1, 4), u"6/1/2024"_s);
    EXPECT_EQ(grid.text(1, 5), QString());
    EXPECT_EQ(grid.text(1, 6), u"40"_s);
}
