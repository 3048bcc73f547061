#include "deal/qevClsDealDetailList.h"

#include "common/RaisedError.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDetailedDealList.h"
#include "support/ProgressSteps.h"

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
    // The copy into the temporary list counts on n, the heap sort on n * n
    // (one step per sift with two children), the refill on n again; the bar
    // stays shown from the first step to the last.
    EXPECT_EQ(progress.steps,
              (QStringList{QStringLiteral("max 3"), QStringLiteral("shown"), QStringLiteral("0"),
                           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("0"), QStringLiteral("max 9"), QStringLiteral("1"),
                           QStringLiteral("0"), QStringLiteral("max 3"), QStringLiteral("0"),
                           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"),
                           QStringLiteral("hidden")}));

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
