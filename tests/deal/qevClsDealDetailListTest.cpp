#include "deal/qevClsDealDetailList.h"

#include "common/RaisedError.h"

#include <gtest/gtest.h>

TEST(qevClsDealDetailList, SwapItemsExchangesTwoEntries)
{
    struct Case {
        QList<qint32> index;
        qint32 a, b;
        QList<qint32> expected;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 0, 3, {4, 2, 3, 1}},
        {{1, 2, 3, 4}, 3, 0, {4, 2, 3, 1}},
        {{1, 2, 3, 4}, 1, 2, {1, 3, 2, 4}},
        {{5, 6}, 1, 1, {5, 6}},
        {{-7}, 0, 0, {-7}},
    };
    for (const Case& c : cases) {
        QList<qint32> index = c.index;
        qevClsDealDetailList::swapItems(index, c.a, c.b);
        EXPECT_EQ(index, c.expected);
    }
}

TEST(qevClsDealDetailList, SwapItemsOutsideTheArrayRaisesAndChangesNothing)
{
    const std::pair<qint32, qint32> outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {5, 7}};
    for (const auto& [a, b] : outside) {
        QList<qint32> index{1, 2, 3};
        try {
            qevClsDealDetailList::swapItems(index, a, b);
            ADD_FAILURE() << "no error for " << a << ", " << b;
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), RaisedError::SubscriptOutOfRange);
        }
        EXPECT_EQ(index, (QList<qint32>{1, 2, 3}));
    }
    QList<qint32> empty;
    EXPECT_THROW(qevClsDealDetailList::swapItems(empty, 0, 0), RaisedError);
}
