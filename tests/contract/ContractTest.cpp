#include "ContractFixture.h"
#include "QtPrinters.h"
#include "common/fuvModFinance.h"
#include "common/fuvModMath.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "support/ScriptedMessageBox.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(ContractTest, MaximumAddOnRateByVehicleAge)
{
    const struct {
        int modelYear;
        double rate;
    } cases[] = {{2025, 0.075}, {2024, 0.075}, {2023, 0.10}, {2022, 0.10},
                 {2021, 0.125}, {2020, 0.125}, {2019, 0.15}, {1990, 0.15}};
    fuvClsContract contract;
    contract.PaymentSchedule()->setContractDate(QDate(2024, 5, 1));
    for (const auto& c : cases) {
        contract.vehicle()->setYear(c.modelYear);
        EXPECT_DOUBLE_EQ(contract.MaxAddOnRate(), c.rate) << c.modelYear;
    }
    contract.PaymentSchedule()->setContractDate(QDate(2200, 5, 1));
    EXPECT_DOUBLE_EQ(contract.MaxAddOnRate(), 0.15) << "a very old vehicle";
}

TEST(ContractTest, NewContractReadsItsLegalLimits)
{
    fuvClsContract contract;
    EXPECT_DOUBLE_EQ(contract.AddOnRate(), contract.MaxAddOnRate());
    EXPECT_FALSE(contract.Figured());
    EXPECT_EQ(contract.FinanceCharge(), 0);
    EXPECT_EQ(contract.ContractPayment(), 0);
    EXPECT_EQ(contract.targetValue(), fuvClsContract::NoTargetValue);
    EXPECT_DOUBLE_EQ(contract.TargetLoanApr(), contract.MaxLegalApr());
    EXPECT_DOUBLE_EQ(contract.TargetContractApr(), contract.MaxLegalApr());
    EXPECT_DOUBLE_EQ(contract.TargetContractPayment(), contract.MaxContractPayment());
    EXPECT_FALSE(contract.TradeIn());
    contract.setCommission(0.005);
    EXPECT_EQ(contract.Commission(), 0);
}

TEST(ContractTest, MaximumLegalAprFromWholeAndPartMonths)
{
    fuvClsContract contract;
    contract.vehicle()->setYear(2022);
    const auto schedule = contract.PaymentSchedule();
    schedule->setContractDate(QDate(2024, 1, 15));
    schedule->setNumberOfPayments(24);
    ASSERT_DOUBLE_EQ(schedule->Months(), 24);
    const double twentyFour = fuvModMath::truncateTo(fuvModFinance::solveRate(0.10, 24, 12), 4);
    EXPECT_DOUBLE_EQ(contract.MaxLegalApr(), twentyFour);

    schedule->setPayment1Date(QDate(2024, 1, 30));
    ASSERT_GT(schedule->Months(), 23);
    ASSERT_LT(schedule->Months(), 24);
    const double twentyThree = fuvModMath::truncateTo(fuvModFinance::solveRate(0.10, 23, 12), 4);
    EXPECT_DOUBLE_EQ(contract.MaxLegalApr(), std::min(twentyThree, twentyFour));
}

TEST(ContractTest, TargetsOnlyLowerTheLegalMaxima)
{
    fuvClsContract contract;
    contract.setSelectedTarget(2);
    contract.setTargetLoanApr(0.05);
    EXPECT_EQ(contract.targetValue(), fuvClsContract::NoTargetValue);
    contract.setTargetContractApr(0.05);
    EXPECT_DOUBLE_EQ(contract.TargetContractApr(), 0.05);
    contract.setTargetContractApr(5);
    EXPECT_DOUBLE_EQ(contract.TargetContractApr(), contract.MaxLegalApr());
    contract.setTargetContractApr(0);
    EXPECT_EQ(contract.TargetContractApr(), 0);
    EXPECT_EQ(contract.TargetLoanApr(), 0) << "a 0 % contract makes a 0 % loan";

    contract.setSelectedTarget(2);
    EXPECT_EQ(contract.targetValue(), 0) << "the same target keeps its value";
    contract.setSelectedTarget(3);
    EXPECT_EQ(contract.targetValue(), fuvClsContract::NoTargetValue);
    contract.setSelectedTarget(7);
    EXPECT_EQ(contract.selectedTarget(), 3);
}

TEST(ContractTest, OnlyChangesThatMoveTheFiguresClearThem)
{
    ScriptedMessageBox boxes;
    const auto contract = makeContract(usedCar);
    contract->vehicle()->setYear(2017); // same age band as 2018 from 2024
    const auto figureAgain = [&] {
        ASSERT_TRUE(contract->Figure());
        ASSERT_TRUE(contract->Figured());
    };
    figureAgain();
    contract->Buyer1()->setFirstName(QStringLiteral("Ann"));
    contract->Insurance()->setPolicyNumber(QStringLiteral("P-1"));
    EXPECT_TRUE(contract->Figured());
    contract->vehicle()->setYear(2016);
    EXPECT_TRUE(contract->Figured()) << "same age band";
    contract->vehicle()->setYear(2023);
    EXPECT_FALSE(contract->Figured()) << "another age band";

    figureAgain();
    contract->AmountFinanced()->setCashPrice(9000);
    EXPECT_FALSE(contract->Figured());
    figureAgain();
    contract->PaymentSchedule()->setNumberOfPayments(30);
    EXPECT_FALSE(contract->Figured());
    // The trade-in handler has seen no amount financed before its first change.
    auto first = QSharedPointer<fuvClsTradeIn>::create();
    first->vehicle()->setVin(QStringLiteral("T0"));
    contract->TradeInList()->Append(first);
    figureAgain();
    auto item = QSharedPointer<fuvClsTradeIn>::create();
    item->vehicle()->setVin(QStringLiteral("T1"));
    contract->TradeInList()->Append(item);
    EXPECT_TRUE(contract->Figured()) << "a trade-in without credit leaves the amount financed";
    auto credited = QSharedPointer<fuvClsTradeIn>::create();
    credited->vehicle()->setVin(QStringLiteral("T2"));
    credited->setCredit(500);
    contract->TradeInList()->Append(credited);
    EXPECT_FALSE(contract->Figured());
}

TEST(ContractTest, TradeInEditedInsideTheListClearsTheFiguresOnlyWhenTheAmountFinancedMoves)
{
    ScriptedMessageBox boxes;
    const auto contract = makeContract(usedCar);
    auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
    tradeIn->vehicle()->setVin(QStringLiteral("T1"));
    tradeIn->setCredit(500);
    contract->TradeInList()->Append(tradeIn);
    struct Edit {
        const char* name;
        std::function<void(fuvClsTradeIn&)> apply;
        bool movesAmountFinanced;
    };
    const Edit edits[] = {
        {"credit", [](fuvClsTradeIn& t) { t.setCredit(750); }, true},
        {"payoff", [](fuvClsTradeIn& t) { t.setPayoff(200); }, true},
        {"blue book", [](fuvClsTradeIn& t) { t.setBlueBook(900); }, false},
        {"model year", [](fuvClsTradeIn& t) { t.vehicle()->setYear(2012); }, false},
    };
    for (const Edit& edit : edits) {
        ASSERT_TRUE(contract->Figure());
        ASSERT_TRUE(contract->Figured());
        const double payment = contract->ContractPayment();
        QSignalSpy changes(contract.data(), &fuvClsContract::Change);
        edit.apply(*contract->TradeInList()->TradeIn(1));
        EXPECT_EQ(contract->Figured(), !edit.movesAmountFinanced) << edit.name;
        EXPECT_DOUBLE_EQ(contract->ContractPayment(), edit.movesAmountFinanced ? 0 : payment)
            << edit.name;
        // The reset's own Change, then the list handler's.
        EXPECT_EQ(changes.count(), edit.movesAmountFinanced ? 2 : 1) << edit.name;
    }
    // A trade-in taken out of the list no longer speaks for the contract.
    ASSERT_TRUE(contract->Figure());
    contract->TradeInList()->Remove(tradeIn);
    ASSERT_TRUE(contract->Figure());
    tradeIn->setCredit(100);
    EXPECT_TRUE(contract->Figured());
}

TEST(ContractTest, SettingAPartRunsItsHandlerThenResetsOrRaisesChange)
{
    const auto contract = makeContract(usedCar);
    struct Case {
        const char* part;
        std::function<void()> set;
        int changes;
    };
    const Case cases[] = {
        {"salesperson", [&] { contract->setSalesPerson({}); }, 1},
        {"seller", [&] { contract->setSeller({}); }, 2},
        {"buyer 2", [&] { contract->setBuyer2({}); }, 2},
        {"insurance", [&] { contract->setInsurance({}); }, 2},
        // The handler's reset, the reset when the part points back, the last reset.
        {"amount financed",
         [&] { contract->setAmountFinanced(contract->AmountFinanced()->copy()); }, 3},
        // The handler's reset, then the setter's own.
        {"payment schedule",
         [&] { contract->setPaymentSchedule(contract->PaymentSchedule()->copy()); }, 2},
    };
    for (const Case& c : cases) {
        QSignalSpy changes(contract.data(), &fuvClsContract::Change);
        c.set();
        EXPECT_EQ(changes.count(), c.changes) << c.part;
    }
}

TEST(ContractTest, ChangeSignalsDoNotCascade)
{
    const auto contract = makeContract(usedCar);
    QSignalSpy changes(contract.data(), &fuvClsContract::Change);
    contract->AmountFinanced()->setCashPrice(9100);
    EXPECT_EQ(changes.count(), 1);
    changes.clear();
    contract->Buyer1()->setLastName(QStringLiteral("Lee"));
    EXPECT_EQ(changes.count(), 1);
    changes.clear();
    ASSERT_TRUE(contract->Figure());
    EXPECT_EQ(changes.count(), 2) << "the reset at the start and the end of the run";
}

TEST(ContractTest, CopyOfAFiguredContract)
{
    ScriptedMessageBox boxes;
    const auto contract = makeContract(usedCar);
    contract->setContractType(1);
    contract->Buyer2()->setLastName(QStringLiteral("Second"));
    contract->Insurance()->setPolicyNumber(QStringLiteral("P-9"));
    contract->SalesPerson()->pair(4, QStringLiteral("JD"));
    contract->setSelectedTarget(2);
    contract->setTargetValue(0.12);
    ASSERT_TRUE(contract->Figure());

    const auto copied = contract->copy();
    EXPECT_TRUE(copied->Figured());
    EXPECT_EQ(copied->ContractType(), 0);
    EXPECT_EQ(copied->Buyer2()->LastName(), QString());
    EXPECT_EQ(copied->Insurance()->PolicyNumber(), QString());
    EXPECT_EQ(copied->SalesPerson()->key(), -1);
    EXPECT_EQ(copied->selectedTarget(), 2);
    EXPECT_DOUBLE_EQ(copied->targetValue(), 0.12);
    EXPECT_NEAR(copied->AmountFinanced()->AmountFinanced(),
                contract->AmountFinanced()->AmountFinanced(), 0.005);
}

TEST(ContractTest, ValidNeedsPartiesVehicleAndFigures)
{
    ScriptedMessageBox boxes;
    const auto contract = makeContract(usedCar);
    EXPECT_FALSE(contract->Valid());
    contract->Buyer1()->setFirstName(QStringLiteral("Ann"));
    contract->Buyer1()->setLastName(QStringLiteral("Lee"));
    for (fuvClsAddress* address :
         {contract->Buyer1()->address().data(), contract->Seller()->address().data()}) {
        address->setStreet(QStringLiteral("1 Elm"));
        address->setCity(QStringLiteral("Waco"));
        address->setZipCode(QStringLiteral("76701"));
    }
    contract->Seller()->setName(QStringLiteral("Lone Star Autos"));
    contract->Seller()->Phone()->setNumber(QStringLiteral("(254) 555-0100"));
    contract->vehicle()->Make()->pair(1, QStringLiteral("Ford"));
    contract->vehicle()->Model()->pair(2, QStringLiteral("Focus"));
    contract->vehicle()->setVin(QStringLiteral("1FAFP34N55W123456"));
    ASSERT_TRUE(contract->Figure());
    EXPECT_TRUE(contract->ValidTradeIn()) << "no trade-in, nothing to check";
    EXPECT_TRUE(contract->Valid());

    auto item = QSharedPointer<fuvClsTradeIn>::create();
    contract->TradeInList()->Append(item);
    EXPECT_FALSE(contract->ValidTradeIn());
}

} // namespace
