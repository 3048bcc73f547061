#include "QtPrinters.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsDepositsFromPayments.h"
#include "contract/fuvClsPerson.h"

#include <gtest/gtest.h>

TEST(DepositsFromPayments, BuyersDepositsAreNamedAndCreditedOthersListed)
{
    fuvClsContract contract;
    contract.Buyer1()->setId(7);
    contract.Buyer1()->setSSN(QStringLiteral("123-45-6789"));
    // No second buyer: id -1 and no SSN.
    using Payment = fuvClsDepositSource::Payment;
    const QList<Payment> payments{
        {100, QDate(2026, 11, 2), QStringLiteral("123-45-6789"), QStringLiteral("Ann"),
         QStringLiteral("Lee"), 7},
        {150, QDate(2026, 11, 9), QStringLiteral("987-65-4321"), QStringLiteral("Ann"),
         QStringLiteral("Lee"), 7},
        {75, QDate(2026, 11, 10), QStringLiteral("555-11-2222"), QStringLiteral("Joe"),
         QStringLiteral("Stranger"), 12},
        // A walk-in whose record was never stored: no id, no SSN.
        {20, QDate(2026, 11, 11), QString(), QStringLiteral("Walk"), QStringLiteral("In"), -1},
    };
    const auto list = fuvClsDepositsFromPayments::build(payments, contract);
    ASSERT_EQ(list->Count(), 4);
    const struct {
        const char* name;
        bool selected;
    } expected[] = {
        {"Customer 1", true}, {"Ann Lee", true}, {"Joe Stranger", false}, {"Walk In", false}};
    for (int i = 0; i < 4; ++i) {
        const auto deposit = list->Deposit(i + 1);
        const auto person = deposit->Depositor();
        EXPECT_EQ(person->FirstName() + QLatin1Char(' ') + person->LastName(),
                  QString::fromLatin1(expected[i].name))
            << i;
        EXPECT_EQ(deposit->Selected(), expected[i].selected) << i;
    }
    EXPECT_EQ(list->Deposit(3)->Depositor()->id(), 12);
    EXPECT_EQ(list->Deposit(2)->DepositDate(), QDate(2026, 11, 9));
    // Credited: 100 + 150.
    contract.AmountFinanced()->setDepositList(list->Selected());
    EXPECT_NEAR(contract.AmountFinanced()->DepositList()->total(), 250.00, 0.005);
    EXPECT_NEAR(contract.AmountFinanced()->CashDownpayment(), 250.00, 0.005);
}
