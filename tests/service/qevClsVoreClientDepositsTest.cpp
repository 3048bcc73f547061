#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/EmptyDates.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "service/VoreClientFixture.h"
#include "support/PaymentDeskRows.h"

// Deposits of received money, cashed checks and misc bank deposits through
// the facade: who may write them and what the operations hand back.

using namespace Qt::Literals::StringLiterals;

namespace {

class VoreClientDepositsTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.account(10, u"Checking"_s);
        rows.account(14, u"Undeposited Funds"_s, 12);
        rows.account(15, u"Clearing Account"_s, 12);
        connection->execute(u"UPDATE tblAccounts SET bucketid = ID WHERE ID IN (14, 15)"_s);
        rows.person(5, u"Ann"_s, u"Lee"_s);
        rows.vehicle(100, u"1FTEST0000000001"_s, u"A100"_s, 2004, 1);
        rows.group(1, 100, 5, 1, QDate(2024, 3, 1));
        connection->execute(u"UPDATE tblPaymentGroup SET cashier = 1, placePaid = '01'"_s);
        rows.payment(1, 1, 1, 500);
        clerk = addClerk(u"clerk"_s, {u"PrivMakePayment"_s});
        protectWithAdminPassword();
        LoginOutcome outcome;
        EXPECT_TRUE(client.logIn(admin, u"Admin#2024"_s, outcome, errors)) << shownErrors();
        errors.Clear();
        takeChanges();
    }

    std::unique_ptr<qevClsCashedCheck> check(double amount)
    {
        auto made = std::make_unique<qevClsCashedCheck>();
        made->setAccountID(10);
        auto clearing = std::make_shared<qevClsAccount>();
        clearing->id = 15;
        made->Transaction().list().Add(amount, u"Cashed Check"_s, clearing, -1);
        made->setCashedCheckDate(QDateTime(QDate(2024, 3, 1), QTime(11, 0)));
        made->location = u"01"_s;
        made->custCasher().setId(5);
        return made;
    }

    qint32 clerk = -1;
};

} // namespace

TEST_F(VoreClientDepositsTest, DepositRoundTripThroughTheFacade)
{
    qevClsAccountDeposit deposit;
    ASSERT_TRUE(client.getUndepositedPayments(u"01"_s, deposit, false, true, errors, nullptr));
    ASSERT_EQ(deposit.reciepts().Count(), 1);
    deposit.depositTo().id = 10;
    deposit.ActualCashDeposited = 500;
    deposit.DepositDate = QDate(2024, 3, 2);

    qevClsErrorMsgs refused;
    EXPECT_FALSE(client.addaccountDeposit(deposit, clerk, refused, nullptr));
    // A payment clerk lacks the Accounting privilege the deposit windows ask.
    EXPECT_EQ(refused.Display(), u"clerk does not have the privilege to do this."_s);
    EXPECT_EQ(count(u"tblDeposit"_s), 0);

    ASSERT_TRUE(client.addaccountDeposit(deposit, admin, errors, nullptr)) << shownErrors();
    EXPECT_EQ(deposit.DepositNumber, 1);
    EXPECT_EQ(deposit.depositTo().acctName, u"Checking"_s);
    EXPECT_EQ(deposit.depositFrom().id, 14);
    EXPECT_EQ(takeChanges().size(), 1);

    const auto saved = client.getaccountDepositList(errors, false, true, u"01"_s, nullptr);
    ASSERT_EQ(saved->Count(), 1);
    qevClsAccountDeposit loaded;
    ASSERT_TRUE(client.loadExistingDeposit(1, loaded, errors, nullptr));
    EXPECT_EQ(loaded.reciepts().Count(), 1);
    qevClsAccountDeposit missing;
    qevClsErrorMsgs notFound;
    EXPECT_FALSE(client.loadExistingDeposit(9, missing, notFound, nullptr));
    EXPECT_EQ(notFound.Display(), u"Deposit Number 9 Not Found."_s);

    ASSERT_TRUE(client.removeAccountDeposit(loaded, admin, errors, nullptr)) << shownErrors();
    EXPECT_EQ(count(u"tblDeposit"_s), 0);
    EXPECT_EQ(count(u"tblPayment"_s, u"depositid = 0"_s), 1);
    qevClsErrorMsgs nothingLeft;
    EXPECT_FALSE(
        client.removeLastaccountDeposit(admin, u"01"_s, false, true, nothingLeft, nullptr));
    EXPECT_EQ(nothingLeft.Display(), u"There is no deposit to remove."_s);
}

TEST_F(VoreClientDepositsTest, CashedCheckRecordsTheActingEmployee)
{
    auto made = check(80);
    made->cashedBy().setId(clerk);
    ASSERT_TRUE(client.addCashedCheck(admin, *made, false, errors, nullptr)) << shownErrors();
    EXPECT_EQ(value(u"SELECT \"by\" FROM tblCashedChecks WHERE id = ?"_s, {made->id}).toInt(),
              admin);
    const auto found = client.getCashedCheckList(10, -1, EmptyDates::noDate(), EmptyDates::noDate(),
                                                 50, -1, u"01"_s, admin, errors, nullptr);
    ASSERT_EQ(found->Count(), 1);
    EXPECT_EQ(found->item(1)->Transaction().account().acctName, u"Checking"_s);

    qevClsErrorMsgs refused;
    EXPECT_FALSE(client.addCashedCheck(clerk, *found->item(1), true, refused, nullptr));
    EXPECT_EQ(count(u"tblCashedChecks"_s), 1);
    ASSERT_TRUE(client.addCashedCheck(admin, *found->item(1), true, errors, nullptr))
        << shownErrors();
    EXPECT_EQ(count(u"tblCashedChecks"_s), 0);
}

TEST_F(VoreClientDepositsTest, BankDepositSavedFoundAndRemoved)
{
    qevClsBankDeposit deposit;
    deposit.account->id = 10;
    deposit.tDate = QDate(2024, 3, 4);
    auto from = std::make_shared<qevClsAccount>();
    from->id = 15;
    deposit.list->Add(75, from, std::make_shared<qevClsOtherName>(),
                      std::make_shared<qevClsCompany>(), std::make_shared<qevClsPerson>());
    qevClsErrorMsgs refused;
    EXPECT_FALSE(client.addBankDeposit(deposit, clerk, refused, nullptr));
    ASSERT_TRUE(client.addBankDeposit(deposit, admin, errors, nullptr)) << shownErrors();
    EXPECT_EQ(deposit.id, 1);

    // The bounds in their order: bank account, line account, amounts,
    // dates, then the person, company and other name paid in by.
    struct Search {
        qint32 bank;
        qint32 line;
        double lowest;
        QDate earliest;
        qint32 person;
        qint32 otherName;
        qint32 found;
    };
    const Search searches[] = {
        {10, -1, 70, EmptyDates::noDate(), -1, -1, 1},
        {10, 15, 70, EmptyDates::noDate(), -1, -1, 1},
        {11, -1, 70, EmptyDates::noDate(), -1, -1, 0},
        {10, 16, 70, EmptyDates::noDate(), -1, -1, 0},
        {10, 15, 76, EmptyDates::noDate(), -1, -1, 0},
        {10, 15, 70, QDate(2024, 3, 5), -1, -1, 0},
        {10, 15, 70, QDate(2024, 3, 4), 7, -1, 0},
        {10, 15, 70, QDate(2024, 3, 4), -1, 7, 0},
    };
    for (const Search& search : searches) {
        const auto list = client.getBankDepositList(errors, search.bank, search.line, search.lowest,
                                                    80, search.earliest, EmptyDates::noDate(),
                                                    search.person, -1, search.otherName, nullptr);
        EXPECT_EQ(list->Count(), search.found)
            << "bank " << search.bank << " line " << search.line << " lowest " << search.lowest
            << " from " << search.earliest.toString().toStdString() << " person "
            << search.person << " other name " << search.otherName;
    }
    qevClsBankDeposit loaded;
    EXPECT_TRUE(client.loadBankDeposit(1, loaded, errors, nullptr));
    EXPECT_DOUBLE_EQ(loaded.total(), 75);
    ASSERT_TRUE(client.removeBankDeposit(1, admin, errors, nullptr)) << shownErrors();
    EXPECT_EQ(count(u"tblBankDepositLines"_s), 0);
}
