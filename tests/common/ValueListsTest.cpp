#include "common/RaisedError.h"
#include "common/qevClsLongList.h"
#include "common/qevClsStringList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/ProgressSink.h"
#include "platform/ui/ProgressBarSink.h"
#include "support/TestDatabase.h"

#include <QDomElement>
#include <QProgressBar>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

QList<qint32> values(const qevClsLongList& list)
{
    QList<qint32> result;
    for (const auto& item : list.NewEnum())
        result.append(item->value());
    return result;
}

class FakeProgress final : public ProgressSink {
public:
    void setMaximum(int maximum) override { maxima.append(maximum); }
    int value() const override { return m_value; }
    void setValue(int value) override { m_value = value; }
    void setVisible(bool visible) override { shown.append(visible); }

    QList<int> maxima;
    QList<bool> shown;

private:
    int m_value = 0;
};

} // namespace

TEST(qevClsLongList, KeysAreNumbersOrTheCallersAndUnique)
{
    qevClsLongList list;
    EXPECT_FALSE(list.Add(5).isNull());
    EXPECT_TRUE(list.Add(5).isNull());
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Add(5, QStringLiteral("Five")).isNull());
    EXPECT_TRUE(list.Add(6, QStringLiteral("FIVE")).isNull());
    EXPECT_EQ(list.item(QStringLiteral("five"))->value(), 5);
    EXPECT_EQ(list.item(3)->value(), -1);
    EXPECT_EQ(list.Count(), 2);
    list.item(1)->setValue(8);
    EXPECT_EQ(list.item(QStringLiteral("5"))->value(), 8);
    list.setAllTo(0);
    EXPECT_EQ(list.item(QStringLiteral("5"))->value(), 0);
    list.Remove(7);
    list.Remove(QStringLiteral("nothing"));
    list.Remove(QStringLiteral("FIVE"));
    EXPECT_EQ(list.Count(), 1);
    qevClsLong passed;
    passed.setValue(-3);
    const auto stored = list.AddItem(passed);
    EXPECT_NE(stored.data(), &passed);
    EXPECT_EQ(list.item(QStringLiteral("-3"))->value(), -3);
}

TEST(qevClsLongList, SortAscendingAndDescending)
{
    struct Case {
        QList<qint32> input;
        bool descending;
        QList<qint32> expected;
    };
    const Case cases[] = {
        {{7, 3, 9, 1}, false, {1, 3, 7, 9}},
        {{7, 3, 9, 1}, true, {9, 7, 3, 1}},
        {{4}, false, {4}},
        {{5, -2, 11, 0, 3, 8, 1}, false, {-2, 0, 1, 3, 5, 8, 11}},
        {{5, -2, 11, 0, 3, 8, 1}, true, {11, 8, 5, 3, 1, 0, -2}},
    };
    for (const Case& c : cases) {
        qevClsLongList list;
        for (qint32 v : c.input)
            list.Add(v, QStringLiteral("k") + QString::number(v));
        FakeProgress progress;
        list.Sort(&progress, c.descending);
        EXPECT_EQ(values(list), c.expected);
        EXPECT_EQ(list.item(QString::number(c.expected.first()))->value(), c.expected.first());
        EXPECT_EQ(progress.shown, (QList<bool>{true, false}));
    }
    qevClsLongList empty;
    FakeProgress untouched;
    empty.Sort(&untouched, false);
    EXPECT_TRUE(untouched.shown.isEmpty());
    qevClsLongList plain;
    plain.Add(2);
    plain.Add(1);
    plain.Sort(nullptr, false);
    EXPECT_EQ(values(plain), (QList<qint32>{1, 2}));
}

TEST(qevClsLongList, SortOfARepeatedNumberInventsNoNumber)
{
    // Caller keys (or setAllTo) can leave one number under several keys; the
    // sorted list keys every number by its text, so it holds it once.
    struct Case {
        QList<qint32> input;
        bool descending;
        QList<qint32> expected;
    };
    const Case cases[] = {
        {{5, 5, 3}, false, {3, 5}},
        {{5, 5, 3}, true, {5, 3}},
        {{2, 9, 2, 9, 4}, false, {2, 4, 9}},
    };
    for (const Case& c : cases) {
        qevClsLongList list;
        qint32 key = 0;
        for (qint32 v : c.input)
            list.Add(v, QStringLiteral("k") + QString::number(++key));
        FakeProgress progress;
        list.Sort(&progress, c.descending);
        EXPECT_EQ(values(list), c.expected);
    }
    qevClsLongList zeroed;
    zeroed.Add(7);
    zeroed.Add(8);
    zeroed.setAllTo(0);
    zeroed.Sort(nullptr, false);
    EXPECT_EQ(values(zeroed), (QList<qint32>{0}));
}

TEST(qevClsLongList, XmlForm)
{
    qevClsLongList list;
    EXPECT_EQ(list.ToString(), QStringLiteral("<qevClsLongList/>"));
    list.Add(5);
    list.Add(7);
    const QString text = list.ToString();
    EXPECT_EQ(text, QStringLiteral("<qevClsLongList><qevClsLongList><Value>5</Value>"
                                   "</qevClsLongList><qevClsLongList><Value>7</Value>"
                                   "</qevClsLongList></qevClsLongList>"));
    qevClsLongList back;
    back.FromString(text);
    EXPECT_EQ(values(back), (QList<qint32>{5, 7}));
    back.FromString(QStringLiteral("<l>\n <a><Value>4</Value></a>\n <b><Value>4</Value></b>"
                                   "<c/></l>"));
    EXPECT_EQ(values(back), (QList<qint32>{4, 0}));
    EXPECT_THROW(back.FromString(QStringLiteral("<l><a><Value>x</Value></a></l>")), RaisedError);
    back.FromString(QStringLiteral("<qevClsLongList/>"));
    EXPECT_EQ(back.Count(), 0);
    qevClsLong one;
    one.FromString(QStringLiteral("<qevClsLong><Value>-9</Value></qevClsLong>"));
    EXPECT_EQ(one.value(), -9);
    EXPECT_EQ(one.ToString(), QStringLiteral("<qevClsLong><Value>-9</Value></qevClsLong>"));
}

TEST(qevClsStringList, XmlFormAndKeys)
{
    qevClsStringList list;
    list.Add(QStringLiteral("Brake job & <rotors>"), 1, QStringLiteral("a"));
    EXPECT_TRUE(list.Add(QStringLiteral("other"), 2, QStringLiteral("A")).isNull());
    list.Add(QStringLiteral("  "), -1);
    EXPECT_EQ(list.item(5)->id(), 0);
    EXPECT_EQ(list.item(5)->value(), QString());
    const QString text = list.ToString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<qevClsStringList><qevClsString><val>Brake job "
                                               "&amp; &lt;rotors&gt;</val><id>1</id>")));
    qevClsStringList back;
    back.FromString(text);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.item(1)->value(), QStringLiteral("Brake job & <rotors>"));
    EXPECT_EQ(back.item(2)->value(), QStringLiteral("  "));
    EXPECT_EQ(back.item(2)->id(), -1);
    EXPECT_EQ(back.item(QStringLiteral("a"))->value(), QString());
    qevClsString missing;
    missing.FromString(QStringLiteral("<qevClsString/>"));
    EXPECT_EQ(missing.value(), QStringLiteral("0"));
    EXPECT_EQ(missing.id(), 0);
}

TEST(qevClsStringList, FromRepairIdReadsBoundRows)
{
    TestDatabase db;
    auto connection = db.connect();
    connection->execute(QStringLiteral("INSERT INTO tblRepairDescriptions (Repairid, Repairmade) "
                                       "VALUES (7, 'Oil change'), (8, 'x'), (7, 'Tires')"));
    qevClsStringList list;
    list.Add(QStringLiteral("old"), 0);
    list.fromRepairID(7);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(1)->value(), QStringLiteral("Oil change"));
    EXPECT_EQ(list.item(2)->id(), 1);
    list.fromRepairID(99);
    EXPECT_EQ(list.Count(), 0);
    connection->execute(QStringLiteral("DROP TABLE tblRepairDescriptions"));
    list.Add(QStringLiteral("old"), 0);
    EXPECT_THROW(list.fromRepairID(7), DbException);
    EXPECT_EQ(list.Count(), 0);
}

TEST(qevClsLongList, SortShowsProgressOnAProgressBar)
{
    QProgressBar bar;
    ProgressBarSink sink(&bar);
    qevClsLongList list;
    for (qint32 v : {4, 2, 8, 6, 1})
        list.Add(v);
    list.Sort(&sink, true);
    EXPECT_EQ(values(list), (QList<qint32>{8, 6, 4, 2, 1}));
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(bar.value(), 0);
}
