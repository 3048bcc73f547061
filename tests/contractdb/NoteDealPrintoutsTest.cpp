#include "RecordingNoteDealPrintouts.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"

#include <gtest/gtest.h>
#include <memory>

namespace NoteDealPrintoutsTest {

std::unique_ptr<qevClsDeal> dealWithTradeInCredit(qint32 stock, double credit)
{
    auto deal = std::make_unique<qevClsDeal>();
    deal->setStocknum(stock);
    if (credit != 0)
        deal->TradeIn().Add(credit, true, false, std::make_shared<qevClsCar>(), 0, 0, 0, 0, -1, -1,
                            -1);
    return deal;
}

TEST(NoteDealPrintouts, TheEquityDisclosureFollowsOnlyATradeInWithCredit)
{
    const struct {
        double credit;
        bool disclosed;
    } cases[] = {{0, false}, {-250.00, false}, {0.01, true}, {1000.00, true}};
    for (const auto& c : cases) {
        RecordingNoteDealPrintouts papers;
        const auto deal = dealWithTradeInCredit(12, c.credit);
        fuvClsNoteDealPrintouts::printAll(&papers, deal.get());
        QStringList expected{QStringLiteral("title 12"), QStringLiteral("county 12"),
                             QStringLiteral("guide 12"), QStringLiteral("privacy 12")};
        if (c.disclosed)
            expected.append(QStringLiteral("equity 12"));
        EXPECT_EQ(papers.printed, expected) << c.credit;
    }
}

TEST(NoteDealPrintouts, NothingWithoutADealOrWithoutPrintouts)
{
    RecordingNoteDealPrintouts papers;
    fuvClsNoteDealPrintouts::printAll(&papers, nullptr);
    EXPECT_TRUE(papers.printed.isEmpty());
    const auto deal = dealWithTradeInCredit(12, 500);
    fuvClsNoteDealPrintouts::printAll(nullptr, deal.get());
}

} // namespace NoteDealPrintoutsTest
