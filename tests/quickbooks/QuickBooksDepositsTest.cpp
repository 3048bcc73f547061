#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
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

TEST_F(QuickBooksDepositsTest, OneSurplusLineTheCashDifferenceBeforeTheCard)
{
    // Nothing expected (no receipts, no checks): the counted money is the
    // whole difference.
    const struct {
        double cash;
        double card;
        QString line;
    } cases[] = {
        {20.004, -5, u"20.00"_s}, // both differ: the cash difference only
        {0, 12.5, u"12.50"_s},    // the cash agrees: the card difference
        {-7.25, 0, u"-7.25"_s},   // less cash counted than expected
        {0, 0, QString()},        // both agree: no surplus line
    };
    qevClsQuickBooks& quickBooks = loaded();
    auto surplus = account(u"Over and Short"_s);
    deposit.setSurplusFunds(surplus);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        SCOPED_TRACE(c.card);
        deposit.qbid.clear();
        deposit.ActualCashDeposited = c.cash;
        deposit.actualCreditCardDeposited = c.card;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(quickBooks.depositMoney(deposit, errors)) << errors.Display().toStdString();
        const QbRequest& sent = ledger->sentSets().last().requests().at(0);
        ASSERT_EQ(sent.kind, Kind::DepositAdd);
        if (c.line.isEmpty()) {
            EXPECT_TRUE(sent.lines.isEmpty());
            continue;
        }
        ASSERT_EQ(sent.lines.size(), 1);
        EXPECT_EQ(sent.lines.at(0).value(QbField::amount), c.line);
        EXPECT_EQ(sent.lines.at(0).value(QbField::accountListId), surplus->qbid);
    }
}

TEST_F(QuickBooksDepositsTest, ADepositWithoutASurplusAccountAndItsRepost)
{
    qevClsQuickBooks& quickBooks = loaded();
    deposit.ActualCashDeposited = 20.004;
    deposit.actualCreditCardDeposited = -5;
    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs refused;
    refused.Add(u"left by the caller"_s);
    // Without a surplus account the difference goes without an account,
    // and the package's answer decides.
    EXPECT_FALSE(quickBooks.depositMoney(deposit, refused)) << "no surplus account";
    ASSERT_EQ(refused.Count(), 1) << "the caller's message is gone";
    EXPECT_NE(refused.item(1)->ErrorMsg(), u"left by the caller"_s);
    ASSERT_EQ(ledger->sentSets().size(), before + 1);
    const QbRequest& unaccounted = ledger->sentSets().last().requests().at(0);
    ASSERT_EQ(unaccounted.lines.size(), 1);
    EXPECT_EQ(unaccounted.lines.at(0).value(QbField::accountListId), QString());
    EXPECT_EQ(unaccounted.lines.at(0).value(QbField::amount), u"20.00"_s);
    EXPECT_TRUE(deposit.qbid.isEmpty());

    auto surplus = account(u"Over and Short"_s);
    deposit.setSurplusFunds(surplus);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.depositMoney(deposit, errors)) << errors.Display().toStdString();
    const QString first = deposit.qbid;
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT qbid FROM tblDeposit WHERE Deposit_Number = ?"_s, {15})
                  .toString(),
              first);

    // Posted again: the old deposit goes before the new one is added.
    const qsizetype sets = ledger->sentSets().size();
    ASSERT_TRUE(quickBooks.depositMoney(deposit, errors));
    ASSERT_EQ(ledger->sentSets().size(), sets + 2);
    const QbRequest& withdrawn = ledger->sentSets().at(sets).requests().at(0);
    EXPECT_EQ(withdrawn.kind, Kind::TxnDel);
    EXPECT_EQ(withdrawn.fields.value(QbField::txnId), first);
    EXPECT_EQ(withdrawn.fields.value(QbField::txnType), u"10"_s);
    EXPECT_EQ(ledger->sentSets().at(sets + 1).requests().at(0).kind, Kind::DepositAdd);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 1);
    const QString second = deposit.qbid;
    EXPECT_NE(second, first);

    // Deleted in the package meanwhile: the refused withdrawal does not keep
    // the deposit out.
    ASSERT_TRUE(ledger->remove(Kind::TxnQuery, second));
    qevClsErrorMsgs gone;
    EXPECT_TRUE(quickBooks.depositMoney(deposit, gone)) << gone.Display().toStdString();
    EXPECT_NE(deposit.qbid, second);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 1);

    // Withdrawn: the stored id is the caller's to clear.
    const QString posted = deposit.qbid;
    qevClsErrorMsgs removal;
    ASSERT_TRUE(quickBooks.removeDeposit(deposit, removal));
    EXPECT_EQ(deposit.qbid, posted);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT qbid FROM tblDeposit WHERE Deposit_Number = ?"_s, {15})
                  .toString(),
              posted);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 0);

    // A message already in the list makes the withdrawal a failure; a deposit
    // never posted sends nothing.
    qevClsErrorMsgs held;
    held.Add(u"left by the caller"_s);
    EXPECT_FALSE(quickBooks.removeDeposit(deposit, held));
    deposit.qbid.clear();
    const qsizetype quiet = ledger->sentSets().size();
    qevClsErrorMsgs none;
    EXPECT_TRUE(quickBooks.removeDeposit(deposit, none));
    EXPECT_EQ(ledger->sentSets().size(), quiet);
}

} // namespace

namespace {

TEST_F(QuickBooksDepositsTest, CashedCheckPostsAReceiptAndACheckAndReplacesThemOnARepost)
{
    db.connect()->execute(u"INSERT INTO tblCashedChecks (id) VALUES (?)"_s, {33});
    qevClsCashedCheck check;
    check.id = 33;
    check.CheckNumber = u"5521"_s;
    check.setCashedCheckDate(QDateTime(QDate(2026, 6, 2), QTime(10, 0)));
    auto casher = std::make_shared<qevClsPerson>();
    casher->setId(8);
    casher->setQbid(ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Casher"_s}}));
    check.setCustCasher(casher);
    auto paid = std::make_shared<qevClsTransaction>();
    paid->setAccount(account(u"Cash Drawer"_s));
    paid->list().Add(250.005, QString(), account(u"Anything"_s), -1);
    check.setTransaction(paid);
    auto clearing = account(u"Clearing"_s);
    db.connect()->execute(u"UPDATE tblAccounts SET qbid = ?, bucketid = ? WHERE ID = ?"_s,
                          {clearing->qbid, 15, clearing->id});
    qevClsQuickBooks& quickBooks = loaded();

    db.connect()->execute(u"DELETE FROM tblQBItems WHERE id = ?"_s, {12});
    qevClsErrorMsgs missing;
    EXPECT_FALSE(quickBooks.addCashedCheck(check, missing));
    EXPECT_EQ(missing.item(1)->ErrorMsg(), u"Item Cashed Check not yet setup."_s);
    db.connect()->execute(u"INSERT INTO tblQBItems (id, qbname) VALUES (?, ?)"_s,
                          {12, u"Cashed Check"_s});

    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addCashedCheck(check, errors)) << errors.Display().toStdString();
    const QbRequestSet& sent = ledger->sentSets().last();
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent.requests().at(0).kind, Kind::SalesReceiptAdd);
    EXPECT_EQ(sent.requests().at(0).fields.value(QbField::refNumber), u"5521"_s);
    EXPECT_EQ(sent.requests().at(0).lines.at(0).value(QbField::amount), u"250.01"_s);
    EXPECT_EQ(sent.requests().at(1).kind, Kind::CheckAdd);
    EXPECT_EQ(sent.requests().at(1).lines.at(0).value(QbField::accountListId), clearing->qbid);
    const QString receipt = check.salesQBID;
    const QString drawn = check.journalQBID;
    ASSERT_FALSE(receipt.isEmpty());
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT salesqbid FROM tblCashedChecks WHERE id = ?"_s, {33})
                  .toString(),
              receipt);

    // Posted again: the earlier receipt and check go first.
    const qsizetype before = ledger->sentSets().size();
    ASSERT_TRUE(quickBooks.addCashedCheck(check, errors)) << errors.Display().toStdString();
    ASSERT_EQ(ledger->sentSets().size(), before + 2);
    const QbRequestSet& withdrawn = ledger->sentSets().at(before);
    ASSERT_EQ(withdrawn.count(), 2);
    EXPECT_EQ(withdrawn.requests().at(0).kind, Kind::TxnDel);
    EXPECT_EQ(withdrawn.requests().at(0).fields.value(QbField::txnId), receipt);
    EXPECT_EQ(withdrawn.requests().at(0).fields.value(QbField::txnType), u"19"_s);
    EXPECT_EQ(withdrawn.requests().at(1).fields.value(QbField::txnId), drawn);
    EXPECT_EQ(withdrawn.requests().at(1).fields.value(QbField::txnType), u"6"_s);
    EXPECT_EQ(ledger->sentSets().at(before + 1).requests().at(0).kind, Kind::SalesReceiptAdd);
    EXPECT_NE(check.salesQBID, receipt);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, receipt).has_value());
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, drawn).has_value());
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 2);

    // Withdrawn: both deletions sent, the ids and the row left to the caller.
    const QString sales = check.salesQBID;
    const QString journal = check.journalQBID;
    qevClsErrorMsgs removal;
    ASSERT_TRUE(quickBooks.removeCashedCheck(check, removal)) << removal.Display().toStdString();
    EXPECT_EQ(check.salesQBID, sales);
    EXPECT_EQ(check.journalQBID, journal);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT salesqbid FROM tblCashedChecks WHERE id = ?"_s, {33})
                  .toString(),
              sales);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 0);

    // A refused receipt beside an accepted check: told, the check's new id
    // kept, the receipt's id as it was.
    ledger->scriptStatus(Kind::SalesReceiptAdd, 3140, u"receipt refused"_s);
    qevClsErrorMsgs half;
    EXPECT_TRUE(quickBooks.addCashedCheck(check, half));
    // After the refused deletions of the receipt and check withdrawn above.
    ASSERT_GE(half.Count(), 1);
    EXPECT_EQ(half.item(half.Count())->ErrorMsg(), u"receipt refused"_s);
    EXPECT_EQ(check.salesQBID, sales);
    EXPECT_NE(check.journalQBID, journal);
    EXPECT_FALSE(check.journalQBID.isEmpty());
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT journalqbid FROM tblCashedChecks WHERE id = ?"_s, {33})
                  .toString(),
              check.journalQBID);

    // Never posted: both items are still sent, with empty ids, and refused.
    qevClsCashedCheck never;
    qevClsErrorMsgs refused;
    EXPECT_FALSE(quickBooks.removeCashedCheck(never, refused));
    ASSERT_EQ(ledger->sentSets().last().count(), 2);
    EXPECT_EQ(ledger->sentSets().last().requests().at(0).fields.value(QbField::txnId), QString());
}

} // namespace
