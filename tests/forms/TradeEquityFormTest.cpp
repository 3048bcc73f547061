#include "forms/TradeEquityForm.h"

#include "FormDeals.h"
#include "RecordingPainter.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"

#include <gtest/gtest.h>

// The trade-in equity disclosure's amounts and its equity mark.

TEST(TradeEquityForm, TheEquityMarkFollowsItsSign)
{
    struct Case {
        double credit;
        double payoff;
        const char* equity;
        int mark;
    };
    for (const Case& c : {Case{3000, 3000, "0", TradeEquityForm::positiveMark},
                          Case{2000, 2500.5, "-500.5", TradeEquityForm::negativeMark},
                          Case{5000, 1234.5, "3765.5", TradeEquityForm::positiveMark}}) {
        auto deal = FormDeals::sale(12500, QStringLiteral("Note"));
        FormDeals::addTradeIn(*deal, QStringLiteral("2G1WT58K069000001"), c.credit, c.payoff);
        qevClsDealer dealer;
        RecordingPainter page;
        TradeEquityForm::draw(page, *deal, dealer, QDate(2026, 3, 5));
        EXPECT_EQ(page.at(1500, 970), QString::fromLatin1(c.equity)) << c.credit;
        EXPECT_EQ(page.at(1710, c.mark), QStringLiteral("X")) << c.credit;
        EXPECT_TRUE(page.find(QString::fromLatin1(c.equity))->right);
    }
}

TEST(TradeEquityForm, BuyersTradeInMoneyAndLocation)
{
    auto deal = FormDeals::sale(12500, QStringLiteral("Note"));
    deal->acctTable().setAmountFinanced(9876.5);
    FormDeals::addTradeIn(*deal, QStringLiteral("2G1WT58K069000001"), 2500, 0);
    FormDeals::addTradeIn(*deal, QStringLiteral("2G1WT58K069000002"), 700, 0);
    qevClsDealer dealer;
    FormDeals::fillDealer(dealer);
    RecordingPainter page;
    TradeEquityForm::draw(page, *deal, dealer, QDate(2026, 3, 5));
    EXPECT_EQ(page.at(975, 240), QStringLiteral("3/5/2026"));
    EXPECT_EQ(page.at(700, 370), QStringLiteral("Dana Rivera"));
    EXPECT_EQ(page.at(700, 440), QStringLiteral(" "));
    EXPECT_EQ(page.at(1400, 540), QStringLiteral("2G1WT58K069000001"));
    EXPECT_EQ(page.at(1500, 710), QStringLiteral("2500"));
    EXPECT_EQ(page.at(1500, 1470), QStringLiteral("12500"));
    EXPECT_EQ(page.at(1500, 1610), QStringLiteral("9876.5"));
    EXPECT_EQ(page.at(700, 2705), QStringLiteral("Austin, TX 78701"));
    EXPECT_EQ(page.at(700, 2820), QStringLiteral("(512) 555-0100"));
    EXPECT_FALSE(page.find(QStringLiteral("Lone Star Motors"))->right);
}
