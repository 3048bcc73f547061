#include "common/fuvClsDataPair.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractToDeal.h"
#include "contract/fuvClsDealToContract.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace DealToContractTest {

// A written biweekly contract with a deferred documentary fee and a trade-in,
// turned into its deal and back.
class DealToContract : public ::testing::Test {
protected:
    TestDatabase db;
    ScriptedMessageBox boxes;

    QSharedPointer<fuvClsContract> written() const
    {
        auto contract = QSharedPointer<fuvClsContract>::create();
        contract->setSuppressUsRuleMsgBox(true);
        const auto af = contract->AmountFinanced();
        af->setCashPrice(9000);
        af->setCashDownpayment(1000);
        af->setDocumentaryFee(150);
        af->DeferredDownpayment()->setDocumentaryFee(true);
        auto rate = QSharedPointer<fuvClsDataPair>::create();
        rate->pair(5, 0.0625);
        af->setSalesTaxRate(rate);
        const auto schedule = contract->PaymentSchedule();
        schedule->setContractDate(QDate(2026, 3, 2));
        schedule->setPaymentPeriod(2);
        schedule->setNumberOfPayments(52);
        contract->setContractType(1);
        contract->Buyer1()->setFirstName(QStringLiteral("Ana"));
        contract->Buyer1()->setLastName(QStringLiteral("Garza"));
        contract->Buyer1()->setSSN(QStringLiteral("123-45-6789"));
        // Buyer 2 has a name but no number: not a second buyer.
        contract->Buyer2()->setFirstName(QStringLiteral("Joe"));
        contract->vehicle()->setStockNumber(4321);
        contract->vehicle()->setVin(QStringLiteral("1FTRX18W1XKA12345"));
        auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
        tradeIn->vehicle()->setVin(QStringLiteral("2HGFA16578H123456"));
        tradeIn->setCredit(1500);
        tradeIn->setPayoff(400);
        contract->TradeInList()->Append(tradeIn);
        return contract;
    }
    QString currentLocation() const
    {
        return db.connect()
            ->scalar(QStringLiteral("SELECT Location_ID FROM tblLocation WHERE "
                                    "isCurrentLocation = ?"),
                     {true})
            .toString();
    }
};

TEST_F(DealToContract, TheNotesPaymentsAYearGiveThePaymentPeriod)
{
    // 26 a year reopens biweekly, 24 semimonthly; 12 and 52 monthly and
    // weekly.
    const QList<std::pair<qint16, int>> cases{{26, 2}, {24, 1}, {12, 0}, {52, 3}};
    for (const auto& [perYear, period] : cases) {
        qevClsDeal deal;
        fuvClsContractToDeal::fill(deal, *written(), currentLocation());
        deal.acctTable().setPaymentsPerYear(perYear);
        const auto back = fuvClsDealToContract::build(deal, {});
        EXPECT_EQ(back->PaymentSchedule()->PaymentPeriod(), period) << perYear;
    }
}

TEST_F(DealToContract, AStoredNoteDealComesBackAsItsContract)
{
    db.connect()->execute(
        QStringLiteral("UPDATE tblLocation SET Name_of_Company = 'Prairie Motors', City = "
                       "'Tyler', State = 'TX', Zip = '75701' WHERE isCurrentLocation = ?"),
        {true});
    qevClsDeal deal;
    fuvClsContractToDeal::fill(deal, *written(), currentLocation());
    const QList<fuvClsDepositSource::Payment> deposits{
        {100, QDate(2026, 2, 1), QStringLiteral("123-45-6789"), QStringLiteral("Ana"),
         QStringLiteral("Garza"), 41},
        {150, QDate(2026, 2, 8), QString(), QStringLiteral("Walk"), QStringLiteral("In"), -1},
        {50, QDate(2026, 2, 15), QString(), QStringLiteral("Walk"), QStringLiteral("In"), -1}};

    const auto back = fuvClsDealToContract::build(deal, deposits);
    EXPECT_EQ(back->PaymentSchedule()->PaymentPeriod(), 2);
    EXPECT_EQ(back->PaymentSchedule()->NumberOfPayments(), 52);
    EXPECT_EQ(back->PaymentSchedule()->ContractDate(), QDate(2026, 3, 2));
    EXPECT_EQ(back->ContractType(), 1);
    EXPECT_EQ(back->Buyer1()->SSN(), QStringLiteral("123-45-6789"));
    EXPECT_TRUE(back->Buyer2()->FirstName().isEmpty());
    EXPECT_EQ(back->vehicle()->StockNumber(), 4321);
    ASSERT_EQ(back->TradeInList()->Count(), 1);
    EXPECT_NEAR(back->TradeInList()->NewEnum().first()->Payoff(), 400.00, 0.005);

    const auto af = back->AmountFinanced();
    EXPECT_NEAR(af->CashPrice(), 9000.00, 0.005);
    EXPECT_NEAR(af->DocumentaryFee(), 150.00, 0.005);
    const auto flags = af->DeferredDownpayment();
    for (int item = 0; item < fuvClsDeferredDownpayment::ItemCount; ++item)
        EXPECT_EQ(flags->isDeferred(fuvClsDeferredDownpayment::Item(item)),
                  item == fuvClsDeferredDownpayment::DocumentaryFeeItem)
            << item;
    ASSERT_EQ(af->DepositList()->Count(), 3);
    EXPECT_NEAR(af->DepositList()->total(), 300.00, 0.005);
    EXPECT_TRUE(af->DepositList()->NewEnum().last()->Selected());
    EXPECT_EQ(back->Seller()->Name(), QStringLiteral("Prairie Motors"));
    EXPECT_EQ(back->Seller()->address()->City(), QStringLiteral("Tyler"));
}

} // namespace DealToContractTest
