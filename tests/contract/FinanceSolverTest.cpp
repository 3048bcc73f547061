#include "ContractFixture.h"
#include "common/fuvModFinance.h"
#include "common/fuvModMath.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "support/ScriptedMessageBox.h"

#include <QDomElement>
#include <cmath>
#include <random>
#include <gtest/gtest.h>

namespace {

const ContractTerms solverCases[] = {
    // name, price, down, tax, doc fee, year, contract date, period, n, type, target, value
    {"monthly24_noTarget", 8995, 1000, 0.0625, 150, 2018, QDate(2024, 3, 15), 0, 24, 0, 0, 0},
    {"monthly36_taxAdvanced", 12500, 1500, 0.0625, 150, 2021, QDate(2024, 1, 31), 0, 36, 1, 0, 0},
    {"semimonthly48", 6500, 500, 0.0825, 75, 2012, QDate(2024, 1, 15), 1, 48, 0, 0, 0},
    {"biweekly52", 7200, 700, 0.0625, 100, 2016, QDate(2024, 2, 29), 2, 52, 0, 0, 0},
    {"weekly104", 5400, 400, 0.0625, 50, 2010, QDate(2023, 12, 31), 3, 104, 0, 0, 0},
    {"newCar60", 24000, 3000, 0.0625, 150, 2024, QDate(2024, 6, 1), 0, 60, 0, 0, 0},
    {"loanLimit18", 8995, 1000, 0.0625, 150, 2018, QDate(2024, 3, 15), 0, 24, 0, 1, 0.18},
    {"loanLimit10tax", 9800, 800, 0.0625, 150, 2019, QDate(2024, 5, 20), 0, 30, 1, 1, 0.10},
    {"loanLimitSemi", 6500, 500, 0.0825, 75, 2012, QDate(2024, 1, 10), 1, 36, 0, 1, 0.21},
    {"contractLimit15", 8995, 1000, 0.0625, 150, 2018, QDate(2024, 3, 15), 0, 24, 0, 2, 0.15},
    {"contractLimit0", 8995, 1000, 0.0625, 150, 2018, QDate(2024, 3, 15), 0, 24, 0, 2, 0},
    {"contractLimitWeekly", 5400, 400, 0.0625, 50, 2010, QDate(2024, 7, 4), 3, 78, 1, 2, 0.2},
    {"paymentLimit400", 8995, 1000, 0.0625, 150, 2018, QDate(2024, 3, 15), 0, 24, 0, 3, 400},
    {"paymentLimitBelowMin", 8995, 1000, 0.0625, 150, 2018, QDate(2024, 3, 15), 0, 24, 0, 3, 100},
    {"paymentLimitBiweekly", 7200, 700, 0.0625, 100, 2016, QDate(2024, 2, 1), 2, 65, 0, 3, 130},
};

// The balance left after the last payment, recomputed from the due dates, the
// payment and the APR by simple interest on actual days, independently of the
// solver's own arithmetic.
double independentBalance(const fuvClsContract& contract)
{
    const auto schedule = contract.PaymentSchedule();
    double balance = contract.AmountFinanced()->AmountFinanced();
    for (int k = 1; k <= schedule->NumberOfPayments(); ++k) {
        const qint64 days = schedule->paymentDate(k - 1).daysTo(schedule->paymentDate(k));
        balance += contract.ContractApr() * balance * double(days) / schedule->DaysPerYear();
        balance -= contract.ContractPayment();
    }
    return balance;
}

class FinanceSolverTest : public ::testing::TestWithParam<ContractTerms> {};

TEST_P(FinanceSolverTest, FiguresMeetTheInvariants)
{
    ScriptedMessageBox boxes;
    const auto contract = makeContract(GetParam());
    ASSERT_TRUE(contract->Figure());
    EXPECT_TRUE(contract->Figured());
    const double financed = contract->AmountFinanced()->AmountFinanced();
    EXPECT_NEAR(contract->FinanceCharge(), std::max(0.0, contract->TotalOfPayments() - financed),
                0.005);
    EXPECT_NEAR(contract->ContractBalance(), 0.0, 0.004);
    EXPECT_NEAR(independentBalance(*contract), 0.0, 0.004);
    EXPECT_LE(contract->ContractApr(), contract->TargetContractApr() + 1e-12);
    EXPECT_LE(contract->LoanApr(), contract->TargetLoanApr() + 1e-12);
    EXPECT_LE(contract->ContractApr(), contract->LoanApr() + 1e-12);
    EXPECT_TRUE(contract->ValidFinanceCharge())
        << contract->ContractInterest() << " vs " << contract->FinanceCharge();
    EXPECT_TRUE(contract->ValidContractBalance());
    EXPECT_TRUE(contract->ValidLoanBalance()) << contract->LoanBalance();
    const int target = GetParam().target;
    if (target == 0 || target == 3) {
        const auto schedule = contract->PaymentSchedule();
        EXPECT_LE(contract->FinanceCharge(),
                  fuvModFinance::truncatedProduct(contract->MaxAddOnRate(),
                                                  contract->LoanPrincipal(), schedule->Years()) +
                      1e-9);
    }
    if (target == 3) {
        EXPECT_LE(contract->ContractPayment(),
                  std::max(GetParam().targetValue, contract->MinContractPayment()) + 1e-9);
    }
}

TEST_P(FinanceSolverTest, XmlExportAndImportReproduceTheFigures)
{
    ScriptedMessageBox boxes;
    const auto contract = makeContract(GetParam());
    ASSERT_TRUE(contract->Figure());
    const QDomElement element = contract->ExportElement(QStringLiteral("Contract"));
    boxes.clear();

    fuvClsContract read;
    read.setSuppressUsRuleMsgBox(true);
    ASSERT_TRUE(read.ImportElement(element));
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shown().value(0).title.toStdString();
    EXPECT_TRUE(read.Figured());
    EXPECT_NEAR(read.ContractPayment(), contract->ContractPayment(), 0.005);
    EXPECT_NEAR(read.FinanceCharge(), contract->FinanceCharge(), 0.005);
    EXPECT_NEAR(read.AmountFinanced()->AmountFinanced(),
                contract->AmountFinanced()->AmountFinanced(), 0.005);
    EXPECT_EQ(read.selectedTarget(), contract->selectedTarget());
}

INSTANTIATE_TEST_SUITE_P(Targets, FinanceSolverTest, ::testing::ValuesIn(solverCases),
                         [](const auto& info) { return std::string(info.param.name); });


// The payment is a sum of money the customer pays and the note stores: the
// solver's steps of a cent must leave it at a whole cent, not a cent plus the
// rounding dust of each step (479.5100000000036 stored as the payment).
TEST(FinanceSolverCents, TheFiguredPaymentIsAWholeNumberOfCents)
{
    ScriptedMessageBox boxes;
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> dollars(3000, 25000);
    std::uniform_int_distribution<int> downs(0, 2500);
    std::uniform_int_distribution<int> counts(6, 60);
    std::uniform_int_distribution<int> periods(0, 3);
    std::uniform_int_distribution<int> targets(0, 2);
    std::uniform_int_distribution<int> days(0, 700);
    for (int i = 0; i < 200; ++i) {
        const double price = dollars(random) + 0.95;
        const int period = periods(random);
        const int payments = period == 0 ? counts(random) : 2 * counts(random);
        const int target = targets(random);
        const double value = target == 0 ? 0 : 0.05 + 0.01 * (days(random) % 20);
        const ContractTerms terms{"random", price, double(downs(random)), 0.0625, 150, 2016,
                                  QDate(2024, 1, 1).addDays(days(random)), period, payments,
                                  0, target, value};
        const auto contract = makeContract(terms);
        if (!contract->Figure())
            continue;
        const double payment = contract->ContractPayment();
        EXPECT_EQ(payment, fuvModMath::roundTo(payment, 2))
            << "case " << i << ": price " << price << ", down " << terms.downPayment
            << ", period " << period << ", " << payments << " payments, target " << target
            << " " << value << ", contract date "
            << terms.contractDate.toString(Qt::ISODate).toStdString() << ": payment "
            << QString::number(payment, 'g', 17).toStdString();
    }
}


// The first random case that kept the dust of its cents (125.75999999999979).
TEST(FinanceSolverCents, ABiweeklyNoteOf102PaymentsPaysAWholeCent)
{
    ScriptedMessageBox boxes;
    const ContractTerms terms{"biweekly102", 9169.95, 1570, 0.0625, 150, 2016,
                              QDate(2024, 5, 4), 2, 102, 0, 0, 0};
    const auto contract = makeContract(terms);
    ASSERT_TRUE(contract->Figure());
    EXPECT_EQ(contract->ContractPayment(), 125.76);
}

} // namespace
