#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"

#include <QDomElement>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QSharedPointer<fuvClsDataPair> rate(double value, int key = 1)
{
    auto pair = QSharedPointer<fuvClsDataPair>::create();
    pair->pair(key, value);
    return pair;
}

QSharedPointer<fuvClsDeposit> deposit(double amount)
{
    auto result = QSharedPointer<fuvClsDeposit>::create();
    result->setAmount(amount);
    return result;
}

// The itemization every figure of the worked example is read from.
void fillWorkedExample(fuvClsAmountFinanced& af)
{
    af.setCashPrice(10000.00);
    af.setCashDownpayment(1000.00);
    af.setSalesTaxRate(rate(0.0625));
    af.setDealersInventoryTaxRate(rate(0.002));
    af.setDocumentaryFee(50.00);
    af.setTitleFee(33.00);
    af.setLicenseFee(65.00);
    af.DeferredDownpayment()->setSalesTaxOnCashDownpayment(true);
    af.DeferredDownpayment()->setDocumentaryFee(true);
}

TEST(AmountFinancedTest, WorkedExampleComesToTheCent)
{
    fuvClsAmountFinanced af;
    fillWorkedExample(af);
    EXPECT_NEAR(af.TotalSalesTax(), 625.00, 0.005);
    EXPECT_NEAR(af.DealersInventoryTax(), 20.00, 0.005);
    EXPECT_NEAR(af.SalesTaxOnCashDownpayment(), 62.50, 0.005);
    EXPECT_NEAR(af.SalesTaxAfterCashDownpayment(), 562.50, 0.005);
    EXPECT_NEAR(af.DeferredDownpayment()->DeferredDownpayment(), 112.50, 0.005);
    EXPECT_NEAR(af.DownpaymentPlusRebate(), 1112.50, 0.005);
    EXPECT_NEAR(af.UnpaidBalanceOfCashPrice(), 8887.50, 0.005);
    EXPECT_NEAR(af.TotalItemizedCharges(), 168.00, 0.005);
    EXPECT_NEAR(af.UnpaidBalancePlusItemizedCharges(), 9055.50, 0.005);
    EXPECT_NEAR(af.AmountFinanced(), 9680.50, 0.005);
    EXPECT_TRUE(af.Valid());
}

TEST(AmountFinancedTest, NewItemizationIsEmptyAndValid)
{
    fuvClsAmountFinanced af;
    EXPECT_EQ(af.AmountFinanced(), 0);
    EXPECT_EQ(af.TotalItemizedCharges(), 0);
    EXPECT_TRUE(af.Valid());
    EXPECT_TRUE(af.invTaxChargedToCustomer());
    EXPECT_FALSE(af.invTaxChargedToCustomerCash());
    EXPECT_EQ(af.SalesTaxRate()->key(), 0);
    EXPECT_EQ(af.SalesTaxRate()->value().toDouble(), 0);
}

TEST(AmountFinancedTest, MoneyLetsCutToCentsAndAlwaysRaiseChange)
{
    fuvClsAmountFinanced af;
    QSignalSpy changes(&af, &fuvClsAmountFinanced::Change);
    const struct {
        double given;
        double stored;
    } cases[] = {{-5, 0}, {12.349, 12.34}, {12.34999, 12.35}, {0.29, 0.29}, {1234.5678, 1234.56}};
    for (const auto& c : cases) {
        af.setCashPrice(c.given);
        EXPECT_DOUBLE_EQ(af.CashPrice(), c.stored) << c.given;
    }
    af.setCashPrice(1234.56);
    EXPECT_EQ(changes.count(), 6);
}

TEST(AmountFinancedTest, DownPaymentNeverFallsBelowTheDeposits)
{
    fuvClsAmountFinanced af;
    af.DepositList()->Append(deposit(200));
    af.DepositList()->Append(deposit(300));
    af.setCashDownpayment(300);
    EXPECT_DOUBLE_EQ(af.CashDownpayment(), 500);
    af.DepositList()->Append(deposit(200));
    EXPECT_DOUBLE_EQ(af.CashDownpayment(), 700);
    af.DepositList()->Clear();
    EXPECT_DOUBLE_EQ(af.CashDownpayment(), 700) << "a lowered deposit total keeps the down payment";

    auto list = QSharedPointer<fuvClsDepositList>::create();
    list->Append(deposit(900));
    af.setDepositList(list);
    EXPECT_DOUBLE_EQ(af.CashDownpayment(), 900);
}

TEST(AmountFinancedTest, RatePairsOutsideZeroToOneBecomeZero)
{
    fuvClsAmountFinanced af;
    const auto tooHigh = rate(1.5);
    af.setSalesTaxRate(tooHigh);
    EXPECT_EQ(af.SalesTaxRate(), tooHigh) << "the caller's pair itself is held";
    EXPECT_EQ(af.SalesTaxRate()->value().toDouble(), 0);
    af.setSalesTaxRate(rate(1));
    EXPECT_EQ(af.SalesTaxRate()->value().toDouble(), 1);
    af.setDealersInventoryTaxRate(rate(-0.1));
    EXPECT_EQ(af.DealersInventoryTaxRate()->value().toDouble(), 0);
}

TEST(AmountFinancedTest, InventoryTaxFollowsTheFinancedSaleFlag)
{
    fuvClsAmountFinanced af;
    af.setCashPrice(10000);
    af.setInvTaxChargedToCustomer(false);
    af.setDealersInventoryTaxRate(rate(0.0025, 4));
    EXPECT_EQ(af.DealersInventoryTaxRate()->value().toDouble(), 0);
    EXPECT_EQ(af.DealersInventoryTaxRate()->key(), 4);
    EXPECT_EQ(af.DealersInventoryTax(), 0);

    af.setInvTaxChargedToCustomer(true);
    af.DealersInventoryTaxRate()->setValue(0.0025);
    EXPECT_NEAR(af.DealersInventoryTax(), 25.00, 0.005);
    af.setInvTaxChargedToCustomerCash(false);
    EXPECT_EQ(af.DealersInventoryTax(), 0);
}

class AmountFinancedWithTradeIns : public ::testing::Test {
protected:
    void addTradeIn(const QString& vin, double credit, double payoff)
    {
        auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
        tradeIn->vehicle()->setVin(vin);
        tradeIn->setCredit(credit);
        tradeIn->setPayoff(payoff);
        contract.TradeInList()->Append(tradeIn);
    }

    fuvClsContract contract;
    fuvClsAmountFinanced& af = *contract.AmountFinanced();
};

TEST_F(AmountFinancedWithTradeIns, TaxIsNeverNegativeAndPayoffRaisesTheBalance)
{
    af.setCashPrice(1000);
    af.setSalesTaxRate(rate(0.0625));
    addTradeIn(QStringLiteral("A1"), 1500, 0);
    EXPECT_EQ(af.TotalSalesTax(), 0);

    af.setCashPrice(5000);
    addTradeIn(QStringLiteral("B2"), 500, 2500);
    EXPECT_DOUBLE_EQ(af.TradeInCredit(), 2000);
    EXPECT_DOUBLE_EQ(af.TradeInPayoff(), 2500);
    EXPECT_DOUBLE_EQ(af.NetTradeInCredit(), -500);
    EXPECT_DOUBLE_EQ(af.UnpaidBalanceOfCashPrice(), 5500);
    EXPECT_TRUE(af.Valid()) << "a negative net trade-in alone keeps the itemization valid";
    EXPECT_NEAR(af.TotalSalesTax(), 187.50, 0.005) << "taxed on the price less the gross credit";
}

TEST_F(AmountFinancedWithTradeIns, FieldChecksFollowTheUnpaidBalance)
{
    af.setCashPrice(2000);
    af.setCashDownpayment(900);
    af.setCashToBuyer(600);
    // Unpaid balance 2000 - 900 + 600 = 1700; cash to buyer passes while 2 x 600 <= 1700.
    EXPECT_TRUE(af.ValidCashToBuyer());
    af.setCashDownpayment(1500); // unpaid 1100
    EXPECT_FALSE(af.ValidCashToBuyer());
    af.setCashToBuyer(500);      // unpaid 1000
    af.setCashDownpayment(1400); // unpaid 1100
    EXPECT_TRUE(af.ValidCashToBuyer());

    af.setCashToBuyer(0);
    af.setCashDownpayment(2500);
    EXPECT_FALSE(af.Valid());
    EXPECT_FALSE(af.ValidCashDownpayment());
    EXPECT_FALSE(af.ValidManufacturersRebate());
    EXPECT_FALSE(af.ValidDeferredDownpayment());
    EXPECT_FALSE(af.ValidTradeInCredit());
}

TEST(AmountFinancedTest, CopyAndXmlKeepEveryFigure)
{
    fuvClsAmountFinanced af;
    fillWorkedExample(af);
    af.setManufacturersRebate(250);
    af.setEtagFee(4.75);
    af.DepositList()->Append(deposit(400));
    af.DeferredDownpayment()->setOtherDeferred(25);

    const auto copied = af.copy();
    EXPECT_NEAR(copied->AmountFinanced(), af.AmountFinanced(), 0.005);
    EXPECT_NE(copied->SalesTaxRate(), af.SalesTaxRate()) << "rates are copied, not shared";
    EXPECT_EQ(copied->DeferredDownpayment()->AmountFinanced(), copied.data());

    fuvClsAmountFinanced read;
    ASSERT_TRUE(read.ImportElement(af.ExportElement(QStringLiteral("AmountFinanced"))));
    EXPECT_NEAR(read.AmountFinanced(), af.AmountFinanced(), 0.005);
    EXPECT_NEAR(read.DeferredDownpayment()->DeferredDownpayment(), 137.50, 0.005);
    EXPECT_EQ(read.DepositList()->Count(), 1);
    EXPECT_DOUBLE_EQ(read.EtagFee(), 4.75);
    EXPECT_EQ(read.SalesTaxRate()->key(), 1);
}

// The deferred down payment's reader takes a missing element as all its
// children missing: nothing deferred.
TEST(AmountFinancedTest, AnElementWithoutTheDeferredDownpaymentReadsAsNothingDeferred)
{
    fuvClsAmountFinanced af;
    fillWorkedExample(af);
    af.setEtagFee(5);
    QDomElement element = af.ExportElement(QStringLiteral("AmountFinanced"));
    element.removeChild(element.firstChildElement(QStringLiteral("DeferredDownpayment")));
    fuvClsAmountFinanced read;
    read.DeferredDownpayment()->setOtherDeferred(40);
    ASSERT_TRUE(read.ImportElement(element));
    EXPECT_DOUBLE_EQ(read.DeferredDownpayment()->DeferredDownpayment(), 0.00);
    // The worked example with the Etag fee is 9,685.50; with nothing deferred
    // it finances the 112.50 as well.
    EXPECT_NEAR(af.AmountFinanced(), 9685.50, 0.005);
    EXPECT_NEAR(read.AmountFinanced(), 9798.00, 0.005);
    EXPECT_DOUBLE_EQ(read.EtagFee(), 5.00);
}

TEST(DeferredDownpaymentTest, TotalIsCutAndFollowsTheAmountFinanced)
{
    fuvClsAmountFinanced af;
    af.setCashDownpayment(1000.10);
    af.setSalesTaxRate(rate(0.0825));
    const auto deferred = af.DeferredDownpayment();
    deferred->setSalesTaxOnCashDownpayment(true);
    EXPECT_DOUBLE_EQ(deferred->DeferredDownpayment(), 82.50) << "82.50825 is cut, not rounded";

    af.setCashPrice(8000);
    deferred->setSalesTaxAfterCashDownpayment(true);
    EXPECT_NEAR(deferred->DeferredDownpayment(), af.TotalSalesTax(), 0.005);
}

TEST(DeferredDownpaymentTest, LetsAndDetachedTotal)
{
    fuvClsDeferredDownpayment deferred;
    QSignalSpy changes(&deferred, &fuvClsDeferredDownpayment::Change);
    deferred.setOtherDeferred(100.567);
    EXPECT_DOUBLE_EQ(deferred.otherDeferred(), 100.56);
    deferred.setOtherDeferred(-5);
    EXPECT_DOUBLE_EQ(deferred.otherDeferred(), 100.56);
    deferred.setOtherDeferred(100.56);
    deferred.setTitleFee(true);
    deferred.setTitleFee(true);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(deferred.DeferredDownpayment(), 0) << "detached";

    fuvClsDeferredDownpayment read;
    ASSERT_TRUE(read.ImportElement(deferred.ExportElement(QStringLiteral("DeferredDownpayment"))));
    EXPECT_DOUBLE_EQ(read.otherDeferred(), 100.56);
    EXPECT_TRUE(read.TitleFee());
    EXPECT_FALSE(read.LicenseFee());
}

} // namespace
