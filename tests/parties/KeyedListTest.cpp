#include "parties/KeyedList.h"

#include <QString>
#include <gtest/gtest.h>

TEST(KeyedListTest, KeysStayWithTheirItemsAfterRemovalsInTheMiddle)
{
    KeyedList<int> list;
    for (int n = 1; n <= 5; ++n)
        ASSERT_TRUE(list.append(std::make_shared<int>(n), QStringLiteral("Key%1").arg(n)));
    const auto unkeyed = std::make_shared<int>(6);
    list.append(unkeyed);
    // The same item once more, under a key of its own.
    list.append(list.get(QStringLiteral("key3")), QStringLiteral("Again"));
    EXPECT_FALSE(list.append(std::make_shared<int>(9), QStringLiteral("KEY1")))
        << "keys ignore letter case";

    list.remove(2);
    list.remove(QStringLiteral("KEY4"));
    list.remove(QStringLiteral("again"));
    const auto values = [&list] {
        QList<int> listed;
        for (const auto& item : list.items())
            listed.append(*item);
        return listed;
    };
    EXPECT_EQ(values(), (QList<int>{1, 3, 5, 6}));
    for (const int n : {1, 3, 5})
        EXPECT_EQ(*list.get(QStringLiteral("kEy%1").arg(n)), n);
    for (const QString& gone :
         {QStringLiteral("Key2"), QStringLiteral("Key4"), QStringLiteral("Again")}) {
        EXPECT_FALSE(list.hasKey(gone)) << gone.toStdString();
        EXPECT_THROW(list.remove(gone), RaisedError) << gone.toStdString();
    }
    EXPECT_EQ(list.at(4), unkeyed);

    // The unkeyed item leaves without a key; a key that left is free again.
    list.remove(4);
    EXPECT_TRUE(list.append(std::make_shared<int>(2), QStringLiteral("key2")));
    EXPECT_EQ(values(), (QList<int>{1, 3, 5, 2}));
    EXPECT_EQ(list.byKey(QStringLiteral("KEY2")), list.at(4));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.hasKey(QStringLiteral("Key1")));
    EXPECT_TRUE(list.append(std::make_shared<int>(1), QStringLiteral("Key1")));
}
