#include "deal/BillOfSaleFigures.h"

#include "common/RaisedError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace BillOfSaleFiguresTestSupport {

// The common inputs of the examples: the fees, 8.25 % sales tax, 0.2 %
// inventory tax passed on, 1,000.00 of deposits.
BillOfSaleFigures commonCase()
{
    BillOfSaleFigures f;
    f.documentaryFee = 150;
    f.licenseFee = 80;
    f.titleFee = 33;
    f.etagFee = 5;
    f.salesTaxRate = 0.0825;
    f.invTaxRate = 0.002;
    f.chargeInvTaxToCust = true;
    f.totalDeposits = 1000;
    f.price = 10000;
    f.optionalEquipment = 500;
    f.tradeInCredit = 2000;
    return f;
}

struct Example {
    const char* name;
    BillOfSaleFigures figures;
    double salesTax, invTax, balance, total, cod, actualTotal;
};

} // namespace BillOfSaleFiguresTestSupport

using BillOfSaleFiguresTestSupport::commonCase;
using BillOfSaleFiguresTestSupport::Example;

TEST(BillOfSaleFiguresTest, WorkedExamplesToTheCent)
{
    std::vector<Example> examples;
    examples.push_back({"trade-in without payoff", commonCase(), 660, 20, 8500, 9448, 8448, 9448});
    {
        BillOfSaleFigures f = commonCase();
        f.tradeInPayoff = 500;
        examples.push_back({"payoff 500", f, 660, 20, 9000, 9948, 8948, 9948});
    }
    {
        BillOfSaleFigures f = commonCase();
        f.lien = 1500;
        f.cashDealPayment = 1500;
        examples.push_back({"1,500 left owing", f, 660, 20, 7000, 7948, 6948, 9448});
    }
    {
        BillOfSaleFigures f = commonCase();
        f.chargeInvTaxToCust = false;
        examples.push_back({"inventory tax not passed on", f, 660, 0, 8500, 9428, 8428, 9428});
    }
    {
        BillOfSaleFigures f = commonCase();
        f.tradeInCredit = 0;
        f.optionalEquipment = 0;
        f.totalDeposits = 0;
        f.price = 4363.30;
        examples.push_back(
            {"price solved for 5,000", f, 359.97, 8.7266, 4363.30, 5000, 5000, 5000});
    }
    {
        BillOfSaleFigures f = commonCase();
        f.price = 1500;
        f.optionalEquipment = 0;
        f.totalDeposits = 0;
        examples.push_back({"credit above price", f, 0, 3, -500, -229, -229, -229});
    }
    {
        BillOfSaleFigures f = commonCase();
        f.totalDeposits = 10000;
        examples.push_back({"deposits above total", f, 660, 20, 8500, 9448, -552, 9448});
    }
    {
        BillOfSaleFigures f;
        f.price = 1250;
        f.salesTaxRate = 0.0825;
        examples.push_back({"half cent goes up", f, 103.13, 0, 1250, 1353.13, 1353.13, 1353.13});
    }
    {
        BillOfSaleFigures f = commonCase();
        f.salesTaxRate = 0; // what a wholesale deal holds
        f.invTaxRate = 0;
        examples.push_back({"wholesale rates", f, 0, 0, 8500, 8768, 7768, 8768});
    }
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        EXPECT_NEAR(e.figures.salesTax(), e.salesTax, 0.005);
        EXPECT_NEAR(e.figures.invTax(), e.invTax, 0.00005);
        EXPECT_NEAR(e.figures.balance(), e.balance, 0.005);
        EXPECT_NEAR(e.figures.total(), e.total, 0.005);
        EXPECT_NEAR(e.figures.cashOnDelivery(), e.cod, 0.005);
        EXPECT_NEAR(e.figures.actualTotal(), e.actualTotal, 0.005);
    }
}

TEST(BillOfSaleFiguresTest, PriceForCashOnDeliverySolvesWithoutPayoffOrLien)
{
    // The solver divides by 1 + both rates and leaves the payoff and the lien
    // out, so with either of them, or with the inventory tax not passed on,
    // the solved price does not give back the typed amount.
    struct Case {
        const char* name;
        BillOfSaleFigures figures;
        double wanted;
        double price;
        bool givesBackTheAmount;
    };
    BillOfSaleFigures payoff = commonCase();
    payoff.tradeInPayoff = 500;
    BillOfSaleFigures notCharged = commonCase();
    notCharged.chargeInvTaxToCust = false;
    BillOfSaleFigures notChargedNoRate = notCharged;
    notChargedNoRate.invTaxRate = 0;
    BillOfSaleFigures owing = commonCase();
    owing.lien = 1500;
    owing.cashDealPayment = 1500;
    BillOfSaleFigures plain = commonCase();
    plain.tradeInCredit = 0;
    plain.optionalEquipment = 0;
    plain.totalDeposits = 0;
    BillOfSaleFigures below = commonCase();
    below.optionalEquipment = 0;
    below.totalDeposits = 0;
    const std::vector<Case> cases{{"common", commonCase(), 8448, 10000, true},
                                  {"payoff 500", payoff, 8948, 10461.04, false},
                                  {"not passed on", notCharged, 8428, 9981.56, false},
                                  // 9,345.00 / 1.0845
                                  {"lien", owing, 6948, 8616.87, false},
                                  {"not passed on, no rate", notChargedNoRate, 8428, 10000, true},
                                  {"no trade-in", plain, 5000, 4363.30, true},
                                  {"below the credit", below, -229, 1500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double wanted = c.wanted;
        const double price = c.figures.priceForCashOnDelivery(wanted);
        EXPECT_NEAR(price, c.price, 0.005);
        EXPECT_DOUBLE_EQ(wanted, c.wanted);
        BillOfSaleFigures check = c.figures;
        check.price = price;
        EXPECT_EQ(std::abs(check.cashOnDelivery() - c.wanted) < 0.005, c.givesBackTheAmount)
            << "cash on delivery " << check.cashOnDelivery();
    }
}

TEST(BillOfSaleFiguresTest, AnyReachableCashOnDeliveryComesBackToTheCent)
{
    // Without a payoff or a lien, and with the inventory tax passed on or at
    // no rate, the solved price gives back the amount to the cent; with them
    // it is the quotient of the solver's own terms.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> cents(0, 4000000);
    std::uniform_int_distribution<int> small(0, 300000);
    std::bernoulli_distribution coin(0.5);
    for (int i = 0; i < 2000; ++i) {
        BillOfSaleFigures f = commonCase();
        f.price = cents(random) / 100.0;
        f.tradeInCredit = small(random) / 100.0;
        f.chargeInvTaxToCust = coin(random);
        if (!f.chargeInvTaxToCust && coin(random))
            f.invTaxRate = 0;
        f.totalDeposits = small(random) / 100.0;
        const double wanted = f.cashOnDelivery();
        BillOfSaleFigures check = f;
        check.price = f.priceForCashOnDelivery(wanted);
        const bool inverse = f.chargeInvTaxToCust || f.invTaxRate == 0;
        if (inverse) {
            ASSERT_NEAR(check.cashOnDelivery(), wanted, 0.005)
                << "price " << f.price << " credit " << f.tradeInCredit;
        }

        BillOfSaleFigures owing = f;
        owing.chargeInvTaxToCust = true;
        owing.tradeInPayoff = coin(random) ? small(random) / 100.0 : 0;
        owing.lien = owing.tradeInPayoff == 0 || coin(random) ? small(random) / 100.0 + 0.01 : 0;
        const double owingWanted = owing.cashOnDelivery();
        const double quotient =
            (owingWanted - owing.documentaryFee - owing.licenseFee - owing.titleFee -
             owing.etagFee + owing.totalDeposits + owing.tradeInCredit * owing.salesTaxRate -
             owing.optionalEquipment + owing.tradeInCredit) /
            (1 + owing.invTaxRate + owing.salesTaxRate);
        ASSERT_NEAR(owing.priceForCashOnDelivery(owingWanted), quotient, 0.005)
            << "payoff " << owing.tradeInPayoff << " lien " << owing.lien;
    }
}

TEST(BillOfSaleFiguresTest, PriceForCashOnDeliveryRefusesWhatCannotBeSolved)
{
    BillOfSaleFigures f;
    f.salesTaxRate = -1;
    f.chargeInvTaxToCust = true;
    try {
        (void)f.priceForCashOnDelivery(100);
        ADD_FAILURE() << "no error raised";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.number(), RaisedError::DivisionByZero);
    }
    EXPECT_THROW(
        (void)commonCase().priceForCashOnDelivery(std::numeric_limits<double>::quiet_NaN()),
        RaisedError);
    EXPECT_THROW((void)commonCase().priceForCashOnDelivery(std::numeric_limits<double>::infinity()),
                 RaisedError);
}
