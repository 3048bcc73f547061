#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevclsAccountDetailList.h"
#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

// What a saved deposit does to the books: the bank's history, its register
// and its balance all carry the money banked, and the money waiting to be
// banked is gone from Undeposited Funds.

namespace {

class DepositBooksTest : public DepositTest {
protected:
    void SetUp() override
    {
        DepositTest::SetUp();
        receivable = addAccount(u"Receivable"_s, 1);
    }

    void exec(const QString& statement, const QVariantList& values = {})
    {
        db->connect()->execute(statement, values);
    }

    // A received payment booked from the receivable into Undeposited Funds.
    void receivedPayment(qint32 wayPaid, double amount)
    {
        const qint32 id = payment(wayPaid, amount);
        exec(u"UPDATE tblPayment SET fromAccount = ?, toAccount = ? WHERE id = ?"_s,
             {receivable, undepositedFunds, id});
    }

    void forget()
    {
        for (const QString& table :
             {u"tblSurplusDeposit"_s, u"tblDeposit"_s, u"tblCashedChecks"_s,
              u"tblTransactionLines"_s, u"tblTransactionRegister"_s, u"tblPayment"_s,
              u"tblPaymentGroup"_s})
            exec(u"DELETE FROM "_s + table);
    }

    // The three views of one account: its history's total, its register's
    // balance and its balance in the chart, each to the cent.
    struct Books {
        double history = 0;
        double registered = 0;
        double balance = 0;
    };

    Books booksOf(qint32 account)
    {
        Books books;
        qevClsAccountList tree;
        tree.fillWithDetail({}, {}, -1);
        const auto found = tree.findItem(account, {});
        EXPECT_TRUE(found);
        if (found) {
            books.history = found->detailedAcctEntryList()->total();
            books.balance = found->ballance();
        }
        qevclsAccountDetailList lines;
        lines.acctid = account;
        lines.fillList();
        for (qint32 position = 1; position <= lines.Count(); ++position)
            books.registered += lines.item(position)->Deposit - lines.item(position)->Payment;
        return books;
    }

    // The deposit's one entry in the bank's history and its one register row.
    void expectBankSide(double total)
    {
        qevClsAccountList tree;
        tree.fillWithDetail({}, {}, -1);
        const auto found = tree.findItem(bank, {});
        ASSERT_TRUE(found);
        const auto& history = *found->detailedAcctEntryList();
        ASSERT_EQ(history.Count(), 1);
        EXPECT_EQ(history.item(1)->EntryType, qevClsDetailedAccountEntry::Deposit);
        EXPECT_NEAR(history.item(1)->amount(), total, 0.005);
        qevclsAccountDetailList lines;
        lines.acctid = bank;
        lines.fillList();
        ASSERT_EQ(lines.Count(), 1);
        EXPECT_EQ(lines.item(1)->tType, qevClsAccountDetail::AccountDeposit);
        EXPECT_NEAR(lines.item(1)->Deposit, total, 0.005);
    }

    qint32 receivable = -1;
};

} // namespace

// A cash payment of 500.00 and a customer's check of 100.00 cashed at the
// counter. Cash handed out of the undeposited money is not banked: the
// deposit takes 400.00 cash and the check. Cash taken from Petty Cash
// leaves all 500.00 to bank with the check.
TEST_F(DepositBooksTest, TheBankGetsWhatWasBankedWhereverTheCashedChecksCashCameFrom)
{
    const struct {
        const char* name;
        bool fromUndeposited;
        double banked;
        double pettyCash;
    } cases[] = {{"cash from Undeposited Funds", true, 500.00, 0.00},
                 {"cash from Petty Cash", false, 600.00, -100.00}};
    for (const auto& road : cases) {
        SCOPED_TRACE(road.name);
        forget();
        receivedPayment(1, 500.00);
        cashedCheck(100.00, road.fromUndeposited ? undepositedFunds : cashSurplus);
        auto deposit = undeposited(u"01"_s, false);
        deposit->ActualCashDeposited = deposit->totalCash();
        qevClsErrorMsgs errors;
        ASSERT_TRUE(deposit->addToDB(errors)) << messages(errors).join(u'\n').toStdString();
        EXPECT_NEAR(deposit->total(), road.banked, 0.005);
        EXPECT_EQ(count(u"tblSurplusDeposit"_s), 0);

        expectBankSide(road.banked);
        const struct {
            const char* name;
            qint32 account;
            double expected;
        } accounts[] = {{"bank", bank, road.banked},
                        {"Undeposited Funds", undepositedFunds, 0.00},
                        {"Petty Cash", cashSurplus, road.pettyCash},
                        {"Clearing Account", clearing, 0.00},
                        {"receivable", receivable, -500.00}};
        for (const auto& account : accounts) {
            SCOPED_TRACE(account.name);
            const Books books = booksOf(account.account);
            EXPECT_NEAR(books.history, account.expected, 0.005);
            EXPECT_NEAR(books.registered, account.expected, 0.005);
            EXPECT_NEAR(books.balance, account.expected, 0.005);
        }
    }
}
