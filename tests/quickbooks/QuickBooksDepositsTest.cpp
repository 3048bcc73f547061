#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class QuickBooksDepositsTest : public QuickBooksFixture {
protected:
    std::shared_ptr<qevClsAccount> account(const QString& name)
    {
        auto made = std::make_shared<qevClsAccount>();
        made->acctName = name;
        made->id = programAccount(name, 2);
        made->qbid = ledger->insert(Kind::AccountQuery, {{QbField::name, name}});
        return made;
    }

    void SetUp() override
    {
        db.connect()->execute(u"INSERT INTO tblDeposit (Deposit_Number) VALUES (?)"_s, {15});
        deposit.DepositNumber = 15;
        deposit.DepositDate = QDate(2026, 6, 1);
        deposit.setDepositTo(account(u"Checking"_s));
    }

    qevClsAccountDeposit deposit;
};

TEST_F(QuickBooksDepositsTest, BothDifferencesReachTheSurplusAccount)
{
    qevClsQuickBooks& quickBooks = loaded();
    deposit.ActualCashDeposited = 20.004;
    deposit.actualCreditCardDeposited = -5;
    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs refused;
    EXPECT_FALSE(quickBooks.depositMoney(deposit, refused)) << "no surplus account";
    EXPECT_EQ(refused.Count(), 1);
    EXPECT_EQ(ledger->sentSets().size(), before);

    auto surplus = account(u"Over and Short"_s);
    deposit.setSurplusFunds(surplus);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.depositMoney(deposit, errors)) << errors.Display().toStdString();
    const QbRequest& sent = ledger->sentSets().last().requests().at(0);
    ASSERT_EQ(sent.lines.size(), 2);
    EXPECT_EQ(sent.lines.at(0).value(QbField::amount), u"20.00"_s);
    EXPECT_EQ(sent.lines.at(1).value(QbField::amount), u"-5.00"_s);
    EXPECT_EQ(sent.lines.at(1).value(QbField::accountListId), surplus->qbid);
    const QString first = deposit.qbid;
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT qbid FROM tblDeposit WHERE Deposit_Number = ?"_s, {15})
                  .toString(),
              first);

    // Posted again: the new deposit first, then the old one goes.
    const qsizetype sets = ledger->sentSets().size();
    ASSERT_TRUE(quickBooks.depositMoney(deposit, errors));
    EXPECT_EQ(ledger->sentSets().at(sets).requests().at(0).kind, Kind::DepositAdd);
    EXPECT_EQ(ledger->sentSets().at(sets + 1).requests().at(0).fields.value(QbField::txnId), first);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 1);

    ASSERT_TRUE(quickBooks.removeDeposit(deposit, errors));
    EXPECT_TRUE(deposit.qbid.isEmpty());
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 0);
}

} // namespace
