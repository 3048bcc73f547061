#include "ContractFixture.h"
#include "QtPrinters.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"
#include "contract/fuvClsContractToDeal.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDeferredCharges.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"

#include <gtest/gtest.h>

namespace ContractToDealTest {

QSharedPointer<fuvClsDataPair> pair(qint32 key, const QVariant& value)
{
    auto made = QSharedPointer<fuvClsDataPair>::create();
    made->setKey(key);
    made->setValue(value);
    return made;
}

QSharedPointer<fuvClsTradeIn> tradeIn(const QString& vin, const QString& title, double mileage)
{
    auto made = QSharedPointer<fuvClsTradeIn>::create();
    made->vehicle()->setVin(vin);
    made->vehicle()->setTitle(pair(4, title));
    made->vehicle()->setMileage(mileage);
    made->vehicle()->Colors()->Append(pair(3, QStringLiteral("Red")));
    made->vehicle()->Features()->Append(pair(8, QStringLiteral("Sunroof")));
    made->setCredit(1200);
    made->setPayoff(300);
    return made;
}

} // namespace ContractToDealTest

TEST(ContractToDeal, PaymentPeriodsAndContractTypes)
{
    const struct {
        int period;
        qint32 frequency;
        qint16 perYear;
    } periods[] = {{0, 1, 12}, {1, 2, 24}, {2, 3, 26}, {3, 4, 52}};
    for (const auto& p : periods) {
        ContractTerms terms = usedCar;
        terms.period = p.period;
        terms.contractType = p.period % 2;
        const auto contract = makeContract(terms);
        qevClsDeal deal;
        fuvClsContractToDeal::fill(deal, *contract, QStringLiteral("LOC1"));
        EXPECT_EQ(deal.acctTable().FrequencyID(), p.frequency) << p.period;
        EXPECT_EQ(deal.acctTable().PaymentsPerYear(), p.perYear) << p.period;
        EXPECT_EQ(deal.taxAdvanced(), p.period % 2 == 1) << p.period;
        EXPECT_EQ(deal.DealTypeID(), 3);
        EXPECT_EQ(deal.DealType(), QStringLiteral("Note"));
        EXPECT_EQ(deal.SellDate(), QDate(2024, 3, 15));
    }
}

TEST(ContractToDeal, ChargesDepositsTradeInsAndLocations)
{
    ContractTerms terms = usedCar;
    terms.contractDate = QDate(2024, 3, 1);
    const auto contract = makeContract(terms);
    const auto af = contract->AmountFinanced();
    af->setGapInsurance(400);
    af->setTitleFee(33);
    af->DeferredDownpayment()->setGapInsurance(true);
    af->DeferredDownpayment()->setLicenseFee(true); // deferred, but the fee is 0
    af->DeferredDownpayment()->setOtherDeferred(75);
    auto deposits = QSharedPointer<fuvClsDepositList>::create();
    for (const double amount : {100.0, 150.0}) {
        auto deposit = QSharedPointer<fuvClsDeposit>::create();
        deposit->setAmount(amount);
        deposit->setSelected(true);
        deposits->Append(deposit);
    }
    af->setDepositList(deposits);
    contract->Buyer1()->setFirstName(QStringLiteral("Ana"));
    contract->Buyer1()->setLastName(QStringLiteral("Garza"));
    contract->Buyer1()->setId(41);
    contract->Buyer2()->setIncludeOnTitle(true);
    contract->setSalesPerson(ContractToDealTest::pair(7, QStringLiteral("JD")));
    contract->vehicle()->setStockNumber(1234);
    contract->vehicle()->setVin(QStringLiteral("1FTRX18W1XKA12345"));
    ASSERT_TRUE(contract->TradeInList()->Append(ContractToDealTest::tradeIn(
        QStringLiteral("2HGFA16578H123456"), QStringLiteral("No Title"), 45210.6)));
    ASSERT_TRUE(contract->TradeInList()->Append(ContractToDealTest::tradeIn(
        QStringLiteral("3VWDX7AJ5BM123456"), QStringLiteral("Clear"), 1000)));

    qevClsDeal deal;
    fuvClsContractToDeal::fill(deal, *contract, QStringLiteral("LOC1"));

    EXPECT_NEAR(deal.totalDeposits(), 250.00, 0.005);
    EXPECT_GE(deal.itemized().DownPayment(), 250.00);
    EXPECT_NEAR(deal.itemized().TitleFee(), 33.00, 0.005);
    const qevClsDeferredCharges& deferred = deal.miscTable().deferredCharges();
    EXPECT_NEAR(deferred.amount(qevClsDeferredCharges::GAPInsCode), 400.00, 0.005);
    EXPECT_NEAR(deferred.amount(qevClsDeferredCharges::LicenseFeeCode), 0.00, 0.005);
    EXPECT_NEAR(deferred.amount(qevClsDeferredCharges::TitleFeeCode), 0.00, 0.005);
    EXPECT_NEAR(deferred.otherDeferred(), 75.00, 0.005);
    EXPECT_EQ(deal.buyer().Buyer1().id(), 41);
    EXPECT_EQ(deal.buyer().Buyer1().LastName(), QStringLiteral("Garza"));
    EXPECT_TRUE(deal.buyer().Buyer2().FirstName().isEmpty());
    EXPECT_TRUE(deal.buyer2OnTitle());
    EXPECT_EQ(deal.SalesPerson(), QStringLiteral("JD"));
    EXPECT_EQ(deal.salespersonID(), 7);
    EXPECT_EQ(deal.stocknum(), 1234);
    EXPECT_EQ(deal.location(), QStringLiteral("LOC1"));
    EXPECT_EQ(deal.car().location(), QStringLiteral("LOC1"));
    EXPECT_EQ(deal.car().Vin(), QStringLiteral("1FTRX18W1XKA12345"));

    ASSERT_EQ(deal.TradeIn().Count(), 2);
    const qevClsCar& first = deal.TradeIn().item(1)->theTradeIn();
    EXPECT_EQ(first.Vin(), QStringLiteral("2HGFA16578H123456"));
    EXPECT_EQ(first.stocknum(), -1);
    EXPECT_EQ(first.Mileage(), 45211);
    EXPECT_EQ(first.location(), QStringLiteral("LOC1"));
    EXPECT_EQ(first.Title().Transaction(), QStringLiteral("No Title"));
    EXPECT_EQ(first.Title().transactionID(), 0);
    EXPECT_EQ(first.Title().TitleCompleteDate(), QDate(2024, 3, 7));
    EXPECT_EQ(first.IndividualSource().id(), 41);
    EXPECT_EQ(first.DealerSource().companyid, 1);
    EXPECT_EQ(first.auctionSource().companyid, 0);
    EXPECT_EQ(first.color().Count(), 1);
    EXPECT_EQ(first.Features().Count(), 1);
    EXPECT_NEAR(deal.TradeIn().item(1)->TradeInPayoff(), 300.00, 0.005);
    const qevClsCar& second = deal.TradeIn().item(2)->theTradeIn();
    EXPECT_EQ(second.Title().Transaction(), QStringLiteral("Title In"));
    EXPECT_EQ(second.Title().TitleCompleteDate(), QDate(2024, 3, 1));
}
