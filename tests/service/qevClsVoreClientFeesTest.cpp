#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "service/VoreClientFixture.h"

// Fees, investments and the balances of the Transfer Funds window, through
// the facade.
class VoreClientFeesTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        const auto connection = db.connect();
        connection->execute(
            QStringLiteral("INSERT INTO tblAccounts (ID, Name, accounttypeid, feeAccountID) "
                           "VALUES (201, 'Checking', 2, 203), (202, 'Owner Investment', 11, NULL), "
                           "(203, 'Bank Charges', 13, NULL)"));
        connection->execute(QStringLiteral("UPDATE tblAccounts SET bucketid = 18 WHERE ID = 202"));
    }
    static void feeOf(qevClsFee& fee, double amount, const QDate& date)
    {
        fee.journalEntry()->list()->Clear();
        for (const auto& [accountId, credit] : {std::pair{201, true}, std::pair{203, false}}) {
            auto account = std::make_shared<qevClsAccount>();
            account->id = accountId;
            fee.journalEntry()->list()->Add(-1, amount, credit, account,
                                            std::make_shared<qevClsPerson>(),
                                            std::make_shared<qevClsCompany>(), {});
        }
        fee.description = QStringLiteral("Service charge");
        fee.journalEntry()->tDate = date;
    }
};

TEST_F(VoreClientFeesTest, AStoredFeeComesBackWithItsAccountsAndIsFoundByTheList)
{
    qevClsFee fee;
    feeOf(fee, 25, QDate(2024, 5, 2));
    ASSERT_TRUE(client.addFee(admin, fee, errors, false)) << shownErrors();
    EXPECT_EQ(fee.fromAccount()->acctName, QStringLiteral("Checking"));
    EXPECT_EQ(fee.toAccount()->acctName, QStringLiteral("Bank Charges"));

    const auto found = client.getFeeList(errors, QStringLiteral("SERV"), -1, 25, 25,
                                         QDate(2024, 5, 2), QDate(2024, 5, 2));
    ASSERT_EQ(found->Count(), 1);
    EXPECT_EQ(found->item(1)->id, fee.id);
    EXPECT_EQ(
        client.getFeeList(errors, {}, -1, 25.01, -1, EmptyDates::noDate(), EmptyDates::noDate())
            ->Count(),
        0);

    ASSERT_TRUE(client.addFee(admin, fee, errors, true)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblFees")), 0);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 0);
}

TEST_F(VoreClientFeesTest, LoadingAnInvestmentAnswersWhetherAnIdWasAskedFor)
{
    qevClsBuisnessInvestment investment;
    investment.compInvestor()->companyid = 1;
    investment.toAccount()->id = 201;
    investment.amount = 500;
    investment.investmentDate = QDate(2024, 5, 2);
    ASSERT_TRUE(client.addInvestment(investment, false, admin, errors)) << shownErrors();

    qevClsBuisnessInvestment loaded;
    EXPECT_TRUE(client.loadInvestment(investment.id, loaded, errors));
    EXPECT_DOUBLE_EQ(loaded.amount, 500);
    EXPECT_EQ(loaded.toAccount()->acctName, QStringLiteral("Checking"));

    // An id without a stored row is still an id asked for: it is taken,
    // and the rest of the investment stays as it was.
    qevClsBuisnessInvestment missing;
    missing.amount = 3;
    EXPECT_TRUE(client.loadInvestment(99, missing, errors));
    EXPECT_EQ(missing.id, 99);
    EXPECT_DOUBLE_EQ(missing.amount, 3);
    EXPECT_EQ(errors.Count(), 0);
    qevClsBuisnessInvestment none;
    EXPECT_FALSE(client.loadInvestment(-1, none, errors));

    const auto list = client.getInvestmentList(errors, -1, 1, 201, 500, 500, QDate(2024, 5, 2),
                                               QDate(2024, 5, 2));
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(client
                  .getInvestmentList(errors, -1, -1, 202, -1, -1, EmptyDates::noDate(),
                                     EmptyDates::noDate())
                  ->Count(),
              0);
}

TEST_F(VoreClientFeesTest, BalancesOfTodayAndYesterdayAndTheChecksNotCleared)
{
    const QDate today = QDate::currentDate();
    qevClsFee fee;
    feeOf(fee, 25, today);
    ASSERT_TRUE(client.addFee(admin, fee, errors, false)) << shownErrors();
    qevClsFee older;
    feeOf(older, 10, today.addDays(-3));
    ASSERT_TRUE(client.addFee(admin, older, errors, false)) << shownErrors();

    qevClsTransaction check;
    check.account().id = 201;
    check.transactiondate = today.addDays(-2).startOfDay();
    check.CheckNumber = QStringLiteral("1001");
    auto expense = std::make_shared<qevClsAccount>();
    expense->id = 203;
    check.list().Add(40, QStringLiteral("supplies"), expense, -1);
    ASSERT_TRUE(check.addToDB(errors)) << shownErrors();

    qevClsTransactionList first;
    qevClsTransactionList second;
    double today1 = 1, yesterday1 = 1, today2 = 7, yesterday2 = 7;
    ASSERT_TRUE(client.getBallance(true, 201, -1, first, second, today1, yesterday1, today2,
                                   yesterday2, errors));
    EXPECT_DOUBLE_EQ(today1, -75);
    EXPECT_DOUBLE_EQ(yesterday1, -50);
    EXPECT_DOUBLE_EQ(today2, 7);
    ASSERT_EQ(first.Count(), 1);
    EXPECT_EQ(first.item(1)->CheckNumber, QStringLiteral("1001"));
    EXPECT_EQ(second.Count(), 0);

    qevClsTransactionList none;
    ASSERT_TRUE(client.getBallance(false, 201, 203, none, second, today1, yesterday1, today2,
                                   yesterday2, errors));
    EXPECT_EQ(none.Count(), 0);
    EXPECT_DOUBLE_EQ(today2, 75);
}
