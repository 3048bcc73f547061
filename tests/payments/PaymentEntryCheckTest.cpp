#include "payments/PaymentEntryCheck.h"

#include "common/qevClsErrorMsgs.h"

#include <gtest/gtest.h>

// The checks of an entered payment, the change and the two questions.

namespace {

const QDate kCheckDay(2026, 3, 10);

// A clean note payment of 100 cash.
PaymentEntryCheck::Entry cleanEntry()
{
    PaymentEntryCheck::Entry entry;
    entry.linesTotal = 100;
    entry.hasLines = true;
    entry.firstPaymentTotal = 100;
    entry.smallestTotal = 100;
    entry.applied = 100;
    entry.paymentDate = kCheckDay;
    entry.wayPaidChosen = true;
    entry.customer = QStringLiteral("Ann O'Neil");
    return entry;
}

QStringList problems(const PaymentEntryCheck::Entry& entry)
{
    qevClsErrorMsgs errors;
    PaymentEntryCheck::check(entry, kCheckDay, errors);
    return errors.Count() == 0 ? QStringList() : errors.Display().split(QStringLiteral("\r\n"));
}

} // namespace

TEST(PaymentEntryCheck, EachOfTheThirteenChecksNamesItsProblem)
{
    using Entry = PaymentEntryCheck::Entry;
    const struct {
        const char* name;
        std::function<void(Entry&)> change;
        QStringList messages;
    } cases[] = {
        {"clean", [](Entry&) {}, {}},
        {"1 total and change disagree",
         [](Entry& e) { e.applied = 90; },
         {QStringLiteral("Please check total amount, change amount may be wrong")}},
        {"2 and 11 no lines",
         [](Entry& e) {
             e = Entry();
             e.paymentDate = kCheckDay;
             e.wayPaidChosen = true;
         },
         {QStringLiteral("Please add payment amount and way paid"),
          QStringLiteral("Payment must be greater than 0.")}},
        {"3 change above the first payment",
         [](Entry& e) {
             e.linesTotal = 300;
             e.smallestTotal = 100;
             e.applied = 150;
             e.cashChange = 150;
             e.changeTotal = 150;
             e.changeAccountChosen = true;
         },
         {QStringLiteral("Change must be less than 100"),
          QStringLiteral("Change back must be less than $100.00")}},
        {"4 a payment tomorrow",
         [](Entry& e) { e.paymentDate = kCheckDay.addDays(1); },
         {QStringLiteral("Payments cannot be made in the future.")}},
        {"5 no way paid",
         [](Entry& e) { e.wayPaidChosen = false; },
         {QStringLiteral("Please choose way paid")}},
        {"6 credit without a discount account",
         [](Entry& e) { e.creditTotal = 20; },
         {QStringLiteral("Please select a discount account.")}},
        {"7 other without a payer",
         [](Entry& e) {
             e.kind = PaymentEntryCheck::Kind::Other;
             e.customer.clear();
         },
         {QStringLiteral("Please enter who the payment is from.")}},
        {"8 and 12 deposit without salesperson or depositor",
         [](Entry& e) {
             e.kind = PaymentEntryCheck::Kind::Deposit;
             e.customer.clear();
         },
         {QStringLiteral("Salesperson is missing."),
          QStringLiteral("Depositor's name is missing.")}},
        {"9 change boxes disagree with the change worked out",
         [](Entry& e) { e.changeTotal = 5; },
         {QStringLiteral("Error: Change must be a total of $5")}},
        {"10 change without an account",
         [](Entry& e) {
             e.linesTotal = 150;
             e.firstPaymentTotal = 150;
             e.smallestTotal = 150;
             e.cashChange = 50;
             e.changeTotal = 50;
         },
         {QStringLiteral("Please choose a change account.")}},
        {"13 change equal to the smallest total",
         [](Entry& e) {
             e.linesTotal = 200;
             e.firstPaymentTotal = 150;
             e.smallestTotal = 50;
             e.applied = 150;
             e.cashChange = 50;
             e.changeTotal = 50;
             e.changeAccountChosen = true;
         },
         {QStringLiteral("Change back must be less than $50.00")}},
        {"13 one cent below passes",
         [](Entry& e) {
             e.linesTotal = 200;
             e.firstPaymentTotal = 150;
             e.smallestTotal = 50;
             e.applied = 150.01;
             e.cashChange = 49.99;
             e.changeTotal = 49.99;
             e.changeAccountChosen = true;
         },
         {}},
    };
    for (const auto& c : cases) {
        Entry entry = cleanEntry();
        c.change(entry);
        EXPECT_EQ(problems(entry), c.messages) << c.name;
    }
}

TEST(PaymentEntryCheck, ChangeMustStayBelowTheSmallestCashCheckOrMoneyOrderTotal)
{
    using Outcome = PaymentEntryCheck::Change::Outcome;
    // Cash 150 and a check of 50: the smallest total is 50.
    const auto worked = PaymentEntryCheck::calculateChange(200, 180, 50, 0);
    EXPECT_EQ(worked.outcome, Outcome::Worked);
    EXPECT_NEAR(worked.amount, 20.00, 0.005);
    const auto tooMuch = PaymentEntryCheck::calculateChange(200, 140, 50, 0);
    EXPECT_EQ(tooMuch.outcome, Outcome::Refused);
    EXPECT_EQ(tooMuch.message, QStringLiteral("Change must be less than $50.00"));
    EXPECT_EQ(PaymentEntryCheck::calculateChange(200, 150, 50, 0).outcome, Outcome::Refused);
    EXPECT_EQ(PaymentEntryCheck::calculateChange(200, 200, 50, 0).message,
              QStringLiteral("No change due."));
    EXPECT_EQ(PaymentEntryCheck::calculateChange(200, 200, 50, 20).message,
              QStringLiteral("Change already calculated."));
}

TEST(PaymentEntryCheck, TheQuestionsAndTheRequiredAmount)
{
    EXPECT_EQ(PaymentEntryCheck::overpaymentQuestion(1000, 1000), QString());
    EXPECT_EQ(PaymentEntryCheck::overpaymentQuestion(1012.345, 1000),
              QStringLiteral("This payment will cause an overpayment on the account of 12.35 a "
                             "misc charge will be applied to the account to make up the "
                             "difference.\r\nDo you wish to continue?"));
    EXPECT_EQ(PaymentEntryCheck::instruction(2, 1234.5, QString()),
              QStringLiteral("Please make down payment for $1234.50"));
    EXPECT_EQ(PaymentEntryCheck::instruction(0, 20, QStringLiteral("Old ")),
              QStringLiteral("Old payment for $20.00"));
    EXPECT_TRUE(PaymentEntryCheck::requiredAmountMessage(1234.5, 1234.5).isEmpty());
    EXPECT_TRUE(PaymentEntryCheck::requiredAmountMessage(1234.49, 1234.5)
                    .startsWith(QStringLiteral("Payment must = $")));
    EXPECT_EQ(PaymentEntryCheck::payType(PaymentEntryCheck::Kind::Repair), 13);
    EXPECT_EQ(PaymentEntryCheck::payType(PaymentEntryCheck::Kind::Note), 3);
}
