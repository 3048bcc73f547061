#include "deal/qevClsDealDetailList.h"

#include "common/RaisedError.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDetailedDealList.h"
#include "platform/ProgressSink.h"

#include <QStringList>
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

namespace {

std::shared_ptr<qevClsDealDetailType> detailListTypeOf(qint32 id)
{
    auto type = std::make_shared<qevClsDealDetailType>();
    type->id = id;
    return type;
}

QStringList detailListOrder(const qevClsDealDetailList& lines)
{
    QStringList order;
    for (const auto& line : lines.NewEnum())
        order.append(line->description());
    return order;
}

} // namespace

TEST(qevClsDealDetailList, LinesSortByDateThenKindThenAmountThenText)
{
    using namespace Qt::Literals::StringLiterals;
    const QDateTime day(QDate(2025, 4, 10), QTime(0, 0));
    qevClsDealDetailList lines;
    lines.Add(day, 100, QStringLiteral("charge"), detailListTypeOf(5));
    lines.Add(day, 500, QStringLiteral("check"), detailListTypeOf(4));
    lines.Add(day.addDays(-1), 900, QStringLiteral("earlier"), detailListTypeOf(8));
    lines.Add(day, 500, QStringLiteral("own kind"), detailListTypeOf(2));
    lines.Add(day, 500, QStringLiteral("check"), detailListTypeOf(4));
    lines.Add(day, 500, QStringLiteral("Check"), detailListTypeOf(4));
    lines.Sort();
    EXPECT_EQ(detailListOrder(lines), (QStringList{u"earlier"_s, u"own kind"_s, u"Check"_s,
                                                   u"check"_s, u"check"_s, u"charge"_s}));
    EXPECT_EQ(lines.item(2).tType().description(), QString());
    EXPECT_EQ(lines.item(3).tType().description(), QStringLiteral("Check"));
    EXPECT_NEAR(lines.Balance(0), 0, 0.005);
    EXPECT_NEAR(lines.Balance(2), 1400, 0.005);
    EXPECT_NEAR(lines.Balance(qint16(lines.Count())), 3000, 0.005);
    EXPECT_THROW(lines.Balance(7), RaisedError);
}

namespace {

// Writes down every step a progress bar is given, in order.
class ProgressSteps : public ProgressSink {
public:
    void setMaximum(int maximum) override { steps.append(QStringLiteral("max %1").arg(maximum)); }
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        m_value = value;
        steps.append(QString::number(value));
    }
    void setVisible(bool visible) override
    {
        steps.append(visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    QStringList steps;

private:
    int m_value = 0;
};

} // namespace

TEST(qevClsDealDetailList, ASortShowsItsCopyItsSiftsAndItsRefillOnTheProgressBar)
{
    const QDateTime day(QDate(2025, 4, 10), QTime(0, 0));
    qevClsDealDetailList lines;
    for (const int days : {3, 1, 2})
        lines.Add(day.addDays(days), days, QString::number(days), detailListTypeOf(5));
    ProgressSteps progress;
    lines.Sort(&progress);
    EXPECT_EQ(detailListOrder(lines), (QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                   QStringLiteral("3")}));
    const QStringList& steps = progress.steps;
    // The copy into the temporary list: maximum n, shown, then each position.
    ASSERT_GE(steps.size(), 6);
    EXPECT_EQ(steps.mid(0, 6), (QStringList{QStringLiteral("max 3"), QStringLiteral("shown"),
                                           QStringLiteral("0"), QStringLiteral("1"),
                                           QStringLiteral("2"), QStringLiteral("3")}));
    // The heap sort counts on n * n.
    EXPECT_TRUE(steps.contains(QStringLiteral("max 9")));
    // The refill: maximum n again, each new position from 0, then 0 and hidden.
    const qsizetype refill = steps.lastIndexOf(QStringLiteral("max 3"));
    ASSERT_GT(refill, 5);
    const QStringList tail = steps.mid(refill);
    EXPECT_TRUE(tail.contains(QStringLiteral("0")) && tail.contains(QStringLiteral("2")));
    EXPECT_EQ(tail.mid(tail.size() - 2), (QStringList{QStringLiteral("0"), QStringLiteral("hidden")}));

    // Without a progress bar the same order comes out.
    qevClsDealDetailList again;
    for (const int days : {3, 1, 2})
        again.Add(day.addDays(days), days, QString::number(days), detailListTypeOf(5));
    again.Sort();
    EXPECT_EQ(detailListOrder(again), detailListOrder(lines));
}

TEST(qevClsDealDetailList, LinesAndDetailedDealsRoundTripTheirText)
{
    using namespace Qt::Literals::StringLiterals;
    qevClsDealDetail line;
    line.setTDate(QDateTime(QDate(2025, 4, 10), QTime(14, 30)));
    line.setAmount(-1234.56);
    line.setDescription(QStringLiteral("Brake pads <front>"));
    line.tType().id = 6;
    qevClsDealDetail back;
    back.FromString(line.ToString());
    EXPECT_EQ(back.tDate(), line.tDate());
    EXPECT_NEAR(back.amount(), -1234.56, 0.005);
    EXPECT_EQ(back.description(), line.description());
    EXPECT_EQ(back.tType().id, 6);

    auto details = std::make_shared<qevClsDealDetailList>();
    details->AddItem(line);
    details->AddItem(line);
    details->AddItem(line);
    qevClsDetailedDealList deals;
    auto deal = std::make_shared<qevClsDeal>();
    deal->setStocknum(41);
    deals.Add(details, deal);
    deals.Add(std::make_shared<qevClsDealDetailList>(), std::make_shared<qevClsDeal>());
    EXPECT_EQ(deals.linecount(), 5);
    EXPECT_EQ(&deals.item(1).deal(), deal.get());

    qevClsDetailedDealList read;
    read.FromString(deals.ToString());
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.item(1).deal().stocknum(), 41);
    EXPECT_EQ(read.item(1).details().Count(), 3);
    EXPECT_EQ(read.linecount(), 5);

    // Children of any name are read as lines.
    qevClsDealDetailList renamed;
    renamed.FromString(details->ToString().replace(u"qevClsDealDetail>"_s, u"line>"_s));
    EXPECT_EQ(renamed.Count(), 3);
}
