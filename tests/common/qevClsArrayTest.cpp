#include "common/qevClsArray.h"

#include "common/RaisedError.h"
#include "common/TestText.h"
#include "support/FakeGridSink.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {} // namespace

TEST(qevClsArray, UniqueAddsCompareWholeTextsIgnoringCase)
{
    qevClsArray list;
    list.AddItem(12);
    list.addItemUnique(1);
    EXPECT_EQ(list.getUpper(), 2);
    qevClsArray texts;
    texts.AddItem(s(u"abc"));
    texts.addItemUnique(s(u"ABC"));
    EXPECT_EQ(texts.getUpper(), 1);
    texts.AddItem(s(u"ABC"));
    texts.RemoveItem(s(u"abc"));
    EXPECT_EQ(texts.getItemAtIndex(0), QVariant(s(u"ABC")));
    texts.AddItem(s(u"ABC"));
    texts.RemoveItem(s(u"ABC"));
    EXPECT_TRUE(texts.isEmpty());
}

TEST(qevClsArray, PositionsAndDefaults)
{
    qevClsArray list;
    list.AddItem(5);
    list.removeItemAtIndex(0);
    EXPECT_EQ(list.getUpper(), 0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.verifyClass());
    list.AddItem(s(u"a"));
    EXPECT_EQ(list.getItemAtIndex(0), QVariant(s(u"a")));
    list.AddItem(s(u"b"));
    list.AddItem(s(u"a"));
    EXPECT_FALSE(list.getItemAtIndex(5).isValid());
    list.setDefaultValue(-7);
    EXPECT_EQ(list.getItemAtIndex(5), QVariant(-7));
    EXPECT_EQ(list.itemIndex(s(u"a")), 0);
    EXPECT_EQ(list.itemIndex(s(u"z")), -1);
    EXPECT_EQ(list.getItemAtIndex(-1).toList().size(), 3);
    list.removeItemAtIndex(9);
    EXPECT_EQ(list.getUpper(), 3);

    qevClsArray sparse;
    sparse.addItemAtIndex(s(u"x"), 3);
    EXPECT_EQ(sparse.getUpper(), 4);
    EXPECT_FALSE(sparse.getItemAtIndex(1).isValid());
    EXPECT_THROW(sparse.addItemAtIndex(1, -1), RaisedError);
    sparse.addItemAtIndex(1, 1000000);
    EXPECT_EQ(sparse.getUpper(), 4);
}

TEST(qevClsArray, TextFormWithBlankMarker)
{
    qevClsArray list;
    EXPECT_EQ(list.ToString(), QString());
    list.AddItem(s(u"a b"));
    list.AddItem(5);
    EXPECT_EQ(list.ToString(), s(u"a\u00feb\u20ac5"));
    qevClsArray back;
    back.FromString(list.ToString());
    ASSERT_EQ(back.getUpper(), 2);
    EXPECT_EQ(back.getItemAtIndex(0), QVariant(s(u"a b")));
    EXPECT_EQ(back.getItemAtIndex(1), QVariant(s(u"5")));
    back.FromString(QString());
    EXPECT_EQ(back.getUpper(), 2);
    qevClsArray dates;
    dates.AddItem(QDate(2024, 3, 15));
    dates.AddItem(true);
    dates.AddItem(1234.5);
    EXPECT_EQ(dates.ToString(), s(u"3/15/2024\u20acTrue\u20ac1234.5"));
}

TEST(qevClsArray, SortLargestFirstAndGrid)
{
    qevClsArray list;
    list.AddItem(3);
    list.AddItem(10);
    list.AddItem(7);
    EXPECT_EQ(list.biggestItemIndex(), 1);
    list.Sort();
    EXPECT_EQ(list.getItemAtIndex(0), QVariant(10));
    EXPECT_EQ(list.getItemAtIndex(2), QVariant(3));
    EXPECT_EQ(qevClsArray().biggestItemIndex(), -1);

    FakeGridSink grid;
    list.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnWidth(0), 6000);
    EXPECT_EQ(grid.text(1, 0), s(u"7"));
    // Filling walks the current cell down column 0 and leaves it on the last item.
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 0);

    qevClsArray other;
    other.AddItem(7);
    other.AddItem(1);
    list.addArray(other);
    EXPECT_EQ(list.getUpper(), 4);
}

TEST(qevClsArray, EmptyPositionsCompareAsTheEmptyValue)
{
    // The positions that addItemAtIndex leaves empty compare like no value at
    // all: equal to each other, as 0 among numbers and as the empty text
    // among texts.
    qevClsArray numbers;
    numbers.addItemAtIndex(3, 2);
    numbers.AddItem(10);
    numbers.Sort();
    ASSERT_EQ(numbers.getUpper(), 4);
    EXPECT_EQ(numbers.getItemAtIndex(0), QVariant(10));
    EXPECT_EQ(numbers.getItemAtIndex(1), QVariant(3));
    EXPECT_FALSE(numbers.getItemAtIndex(2).isValid());
    EXPECT_FALSE(numbers.getItemAtIndex(3).isValid());
    EXPECT_EQ(numbers.biggestItemIndex(), 0);
    EXPECT_EQ(numbers.itemIndex(QVariant()), 2);

    qevClsArray texts;
    texts.addItemAtIndex(s(u"b"), 1);
    texts.AddItem(s(u"a"));
    EXPECT_EQ(texts.biggestItemIndex(), 1);
    texts.RemoveItem(QVariant());
    ASSERT_EQ(texts.getUpper(), 2);
    EXPECT_EQ(texts.getItemAtIndex(0), QVariant(s(u"b")));
    EXPECT_EQ(texts.getItemAtIndex(1), QVariant(s(u"a")));
}
