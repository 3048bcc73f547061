#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsQBItem.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class QuickBooksFundsTest : public QuickBooksFixture {
protected:
    std::shared_ptr<qevClsAccount> account(const QString& name, bool synchronized = true)
    {
        auto made = std::make_shared<qevClsAccount>();
        made->acctName = name;
        made->id = programAccount(name, 2);
        if (synchronized)
            made->qbid = ledger->insert(Kind::AccountQuery, {{QbField::name, name}});
        return made;
    }

    std::shared_ptr<qevClsPerson> customer(const QString& last)
    {
        auto person = std::make_shared<qevClsPerson>();
        person->setId(++m_people);
        person->setQbid(ledger->insert(Kind::CustomerQuery, {{QbField::name, last}}));
        return person;
    }

    void mapItem(qint32 type, const QString& name)
    {
        qevClsQBItem item;
        item.itemType = type;
        item.qbName = name;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(item.addToDB(errors));
        ledger->addItem(name);
    }

    QString stored(const QString& table, const QString& where, qint32 id)
    {
        return db.connect()
            ->scalar(u"SELECT qbid FROM "_s + table + u" WHERE "_s + where + u" = ?"_s, {id})
            .toString();
    }

    const QbRequestSet& lastSet() const { return ledger->sentSets().last(); }
    qsizetype sets() const { return ledger->sentSets().size(); }

    std::unique_ptr<qevClsBuisnessInvestment> investment(qint32 id = 41)
    {
        db.connect()->execute(u"INSERT INTO tblInvestments (ID, amount) VALUES (?, ?)"_s,
                              {id, 500});
        auto made = std::make_unique<qevClsBuisnessInvestment>();
        made->id = id;
        made->amount = 1500.005;
        made->investmentDate = QDate(2026, 2, 2);
        made->setCustInvestor(customer(u"Owner"_s));
        made->setFromAccount(equity);
        made->setToAccount(checking);
        return made;
    }

    int m_people = 100;
    std::shared_ptr<qevClsAccount> checking = account(u"Checking"_s);
    std::shared_ptr<qevClsAccount> equity = account(u"Owner Equity"_s);
    std::shared_ptr<qevClsAccount> receivable = account(u"Receivable"_s);
    std::shared_ptr<qevClsAccount> income = account(u"Income"_s);
};

TEST_F(QuickBooksFundsTest, InvestmentRefusedForEveryUnsynchronizedRecord)
{
    qevClsQuickBooks& quickBooks = loaded();
    const qsizetype before = sets();
    auto made = investment(41);
    auto company = std::make_shared<qevClsCompany>();
    company->companyid = 55;
    company->companyName = u"Acme"_s;
    made->setCompInvestor(company);
    made->setFromAccount(account(u"Loose One"_s, false));
    made->setToAccount(account(u"Loose Two"_s, false));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(quickBooks.addInvestment(*made, errors));
    ASSERT_EQ(errors.Count(), 3);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"Company Acme is not synchronized in quickbooks."_s);
    EXPECT_EQ(errors.item(2)->ErrorMsg(),
              u"Account: Loose One is not synchronized with quickbooks."_s);
    EXPECT_EQ(errors.item(3)->ErrorMsg(),
              u"Account: Loose Two is not synchronized with quickbooks."_s);

    auto fine = investment(42);
    qevClsErrorMsgs earlier;
    earlier.Add(u"the caller's"_s);
    EXPECT_FALSE(quickBooks.addInvestment(*fine, earlier));
    EXPECT_EQ(sets(), before) << "nothing sent";
}

TEST_F(QuickBooksFundsTest, InvestmentRepostWithdrawsTheEarlierDepositFirst)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto made = investment();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addInvestment(*made, errors)) << errors.Display().toStdString();
    const QbRequest& sent = lastSet().requests().at(0);
    EXPECT_EQ(sent.kind, Kind::DepositAdd);
    EXPECT_EQ(sent.fields.value(QbField::accountListId), checking->qbid);
    EXPECT_EQ(sent.fields.value(QbField::txnDate), u"2026-02-02"_s);
    ASSERT_EQ(sent.lines.size(), 1);
    EXPECT_EQ(sent.lines.at(0).value(QbField::accountListId), equity->qbid);
    EXPECT_EQ(sent.lines.at(0).value(QbField::amount), u"1500.01"_s);
    EXPECT_EQ(sent.lines.at(0).value(QbField::entityListId), made->custInvestor()->qbid());
    const QString first = made->qbid;
    EXPECT_EQ(stored(u"tblInvestments"_s, u"ID"_s, 41), first);

    const qsizetype before = sets();
    ASSERT_TRUE(quickBooks.addInvestment(*made, errors));
    ASSERT_EQ(sets(), before + 2);
    const QbRequest& removal = ledger->sentSets().at(before).requests().at(0);
    EXPECT_EQ(removal.kind, Kind::TxnDel);
    EXPECT_EQ(removal.fields.value(QbField::txnId), first);
    EXPECT_EQ(removal.fields.value(QbField::txnType), u"10"_s);
    EXPECT_EQ(ledger->sentSets().at(before + 1).requests().at(0).kind, Kind::DepositAdd);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 1);
    const QString second = made->qbid;
    EXPECT_NE(second, first);
    EXPECT_EQ(stored(u"tblInvestments"_s, u"ID"_s, 41), second);

    // Deleted in the package meanwhile: the withdrawal is refused, and the
    // investment is posted all the same.
    ASSERT_TRUE(ledger->remove(Kind::TxnQuery, second));
    qevClsErrorMsgs gone;
    EXPECT_TRUE(quickBooks.addInvestment(*made, gone)) << gone.Display().toStdString();
    EXPECT_EQ(lastSet().requests().at(0).kind, Kind::DepositAdd);
    EXPECT_NE(made->qbid, second);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 1);

    // Withdrawn: the investment's owner lets go of the id.
    const QString posted = made->qbid;
    qevClsErrorMsgs removal2;
    ASSERT_TRUE(quickBooks.removeInvestment(*made, removal2));
    EXPECT_EQ(made->qbid, posted);
    EXPECT_EQ(stored(u"tblInvestments"_s, u"ID"_s, 41), posted);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 0);
}

TEST_F(QuickBooksFundsTest, BankDepositNamesTheLastPartyAndARepostAddsAnother)
{
    qevClsQuickBooks& quickBooks = loaded();
    for (const qint32 line : {1, 2})
        db.connect()->execute(
            u"INSERT INTO tblBankDepositLines (bankdepositid, amount) VALUES (?, ?)"_s, {7, line});
    qevClsBankDeposit deposit;
    deposit.id = 7;
    deposit.tDate = QDate(2026, 2, 3);
    deposit.account = checking;
    auto other = std::make_shared<qevClsOtherName>();
    other->setId(3);
    other->setQbid(ledger->insert(Kind::OtherNameQuery, {{QbField::name, u"Lender"_s}}));
    deposit.list->Add(25.5, income, other, std::make_shared<qevClsCompany>(), customer(u"Payer"_s));
    deposit.list->Add(10, income, std::make_shared<qevClsOtherName>(),
                      std::make_shared<qevClsCompany>(), std::make_shared<qevClsPerson>());
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addBankDeposit(deposit, errors)) << errors.Display().toStdString();
    const QbRequest& sent = lastSet().requests().at(0);
    ASSERT_EQ(sent.lines.size(), 2);
    EXPECT_EQ(sent.lines.at(0).value(QbField::entityListId), other->qbid());
    EXPECT_EQ(sent.lines.at(0).value(QbField::amount), u"25.50"_s);
    EXPECT_FALSE(sent.lines.at(1).contains(QbField::entityListId));
    const QString first = deposit.qbid;

    // The earlier deposit is not withdrawn: the package holds a second one
    // and the lines name the new one.
    const qsizetype before = sets();
    ASSERT_TRUE(quickBooks.addBankDeposit(deposit, errors));
    EXPECT_EQ(sets(), before + 1);
    EXPECT_EQ(lastSet().requests().at(0).kind, Kind::DepositAdd);
    EXPECT_NE(deposit.qbid, first);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 2);
    EXPECT_TRUE(ledger->find(Kind::TxnQuery, first).has_value());
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT COUNT(*) FROM tblBankDepositLines WHERE bankdepositid = ? "
                           u"AND qbid = ?"_s,
                           {7, deposit.qbid})
                  .toInt(),
              2);
}

TEST_F(QuickBooksFundsTest, BankDepositWithdrawnAsOneDepositDeletion)
{
    qevClsQuickBooks& quickBooks = loaded();
    db.connect()->execute(
        u"INSERT INTO tblBankDepositLines (bankdepositid, amount) VALUES (?, ?)"_s, {7, 40});
    qevClsBankDeposit deposit;
    deposit.id = 7;
    deposit.tDate = QDate(2026, 2, 3);
    deposit.account = checking;
    deposit.list->Add(40, income, std::make_shared<qevClsOtherName>(),
                      std::make_shared<qevClsCompany>(), std::make_shared<qevClsPerson>());
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addBankDeposit(deposit, errors)) << errors.Display().toStdString();
    const QString posted = deposit.qbid;

    ASSERT_TRUE(quickBooks.removeBankDeposit(deposit, errors)) << errors.Display().toStdString();
    const QbRequestSet& sent = lastSet();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.requests().at(0).kind, Kind::TxnDel);
    EXPECT_EQ(sent.requests().at(0).fields.value(QbField::txnType), u"10"_s);
    EXPECT_EQ(sent.requests().at(0).fields.value(QbField::txnId), posted);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, posted).has_value());
    EXPECT_EQ(deposit.qbid, posted) << "the deposit's owner lets go of the id";
    EXPECT_EQ(stored(u"tblBankDepositLines"_s, u"bankdepositid"_s, 7), posted);

    // A deposit the package no longer holds: refused, and said so.
    qevClsBankDeposit gone;
    gone.id = 8;
    gone.qbid = posted;
    qevClsErrorMsgs refused;
    EXPECT_FALSE(quickBooks.removeBankDeposit(gone, refused));
    EXPECT_EQ(refused.Count(), 1);
    EXPECT_TRUE(refused.Display().contains(posted)) << refused.Display().toStdString();
}

TEST_F(QuickBooksFundsTest, ChargeLinesOnTheirItems)
{
    mapItem(11, u"Repair"_s);
    mapItem(6, u"Misc"_s);
    qevClsQuickBooks& quickBooks = loaded();
    db.connect()->execute(u"INSERT INTO tblMiscInvoices (id, custID) VALUES (?, ?)"_s, {77, 1});
    qevClsInvoice charge;
    charge.id = 77;
    charge.setCust(customer(u"Buyer"_s));
    charge.setAccountTo(receivable);
    charge.tDate = QDate(2026, 2, 4);
    charge.dueDate = QDate(2026, 3, 4);
    auto role = [](qint32 number) {
        auto bucket = std::make_shared<qevClsBucket>();
        bucket->bucket = number;
        return bucket;
    };
    charge.invoiceLineList()->Add(120, income, role(12), 0, 0, u"brakes"_s);
    charge.invoiceLineList()->Add(15, income, role(5), 0, 0, u"towing"_s);
    qevClsErrorMsgs errors;
    errors.Add(u"left by an earlier step"_s);
    ASSERT_TRUE(quickBooks.addCharge(charge, errors)) << errors.Display().toStdString();
    EXPECT_EQ(errors.Count(), 0) << "the error list is emptied first";
    const QbRequest& sent = lastSet().requests().at(0);
    // The charge is dated by its due date, for both of the invoice's dates.
    EXPECT_EQ(sent.fields.value(QbField::txnDate), u"2026-03-04"_s);
    EXPECT_EQ(sent.fields.value(QbField::dueDate), u"2026-03-04"_s);
    ASSERT_EQ(sent.lines.size(), 2);
    EXPECT_EQ(sent.lines.at(0).value(QbField::itemFullName), u"Repair"_s);
    EXPECT_EQ(sent.lines.at(0).value(QbField::description), u"brakes"_s);
    EXPECT_FALSE(sent.lines.at(1).contains(QbField::description));
    EXPECT_EQ(stored(u"tblMiscInvoices"_s, u"id"_s, 77), charge.qbid);

    const qsizetype before = sets();
    // No mapping row at all for the Late Fee item.
    db.connect()->execute(u"DELETE FROM tblQBItems WHERE id = ?"_s, {5});
    charge.invoiceLineList()->Add(5, income, role(9), 0, 0, QString());
    qevClsErrorMsgs missing;
    EXPECT_FALSE(quickBooks.addCharge(charge, missing));
    ASSERT_EQ(missing.Count(), 1);
    EXPECT_EQ(missing.item(1)->ErrorMsg(), u"Item for Late Fee not setup."_s);
    EXPECT_EQ(sets(), before);
    EXPECT_EQ(quickBooks.requestSet().count(), 0);

    qevClsErrorMsgs refused;
    EXPECT_FALSE(quickBooks.removeCharge(QString(), refused));
    EXPECT_EQ(lastSet().requests().at(0).fields.value(QbField::txnType), u"13"_s);
    EXPECT_EQ(refused.Count(), 1);

    // A message already in the list makes the removal a failure, though the
    // package deleted the invoice.
    qevClsErrorMsgs held;
    held.Add(u"left by an earlier step"_s);
    EXPECT_FALSE(quickBooks.removeCharge(charge.qbid, held));
    EXPECT_EQ(held.Count(), 1);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, charge.qbid).has_value());
}

TEST_F(QuickBooksFundsTest, AFeeIsRepostedOnlyOnceItsOldEntryIsWithdrawn)
{
    qevClsQuickBooks& quickBooks = loaded();
    qevClsFee fee;
    auto entry = fee.journalEntry();
    entry->tDate = QDate(2026, 2, 5);
    entry->list()->Add(-1, 12, false, income, std::make_shared<qevClsPerson>(),
                       std::make_shared<qevClsCompany>(), u"fee"_s);
    entry->list()->Add(-1, 12, true, checking, std::make_shared<qevClsPerson>(),
                       std::make_shared<qevClsCompany>(), u"fee"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(entry->addToDB(errors)) << errors.Display().toStdString();
    ASSERT_TRUE(quickBooks.addFee(fee, errors)) << errors.Display().toStdString();
    const QString first = entry->qbid;
    ASSERT_FALSE(first.isEmpty());

    // The package will not delete the old entry: nothing new is posted, so
    // the books never hold the fee twice, and the old id stays.
    ledger->scriptStatus(Kind::TxnDel, 3120, u"cannot delete"_s);
    const qsizetype before = sets();
    EXPECT_FALSE(quickBooks.addFee(fee, errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"cannot delete"_s);
    EXPECT_EQ(sets(), before + 1) << "the refused deletion only";
    EXPECT_EQ(lastSet().requests().at(0).kind, Kind::TxnDel);
    EXPECT_EQ(entry->qbid, first);
    EXPECT_EQ(stored(u"tblJournalEntry"_s, u"id"_s, entry->id), first);
    EXPECT_TRUE(ledger->find(Kind::TxnQuery, first).has_value());

    // Withdrawn, then the new entry refused: the withdrawal stays done and
    // the fee names no entry of the package.
    ledger->scriptStatus(Kind::JournalEntryAdd, 3140, u"bad account"_s);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(quickBooks.addFee(fee, refused));
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, first).has_value());
    EXPECT_TRUE(entry->qbid.isEmpty());

    // Posted again, then withdrawn for good.
    qevClsErrorMsgs again;
    ASSERT_TRUE(quickBooks.addFee(fee, again)) << again.Display().toStdString();
    const QString posted = entry->qbid;
    ASSERT_FALSE(posted.isEmpty());
    EXPECT_EQ(stored(u"tblJournalEntry"_s, u"id"_s, entry->id), posted);
    qevClsErrorMsgs removal;
    ASSERT_TRUE(quickBooks.removeFee(fee, removal));
    const QbRequest& removed = lastSet().requests().at(0);
    EXPECT_EQ(removed.fields.value(QbField::txnType), u"15"_s);
    EXPECT_EQ(removed.fields.value(QbField::txnId), posted);
    EXPECT_EQ(entry->qbid, posted) << "the fee's owner lets go of the id";
    EXPECT_EQ(stored(u"tblJournalEntry"_s, u"id"_s, entry->id), posted);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, posted).has_value());
}

} // namespace
