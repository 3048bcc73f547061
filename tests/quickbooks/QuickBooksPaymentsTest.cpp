#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

// A payer the package knows, paying a cash payment on an invoice already
// posted and a credit on an invoice not yet posted.
class QuickBooksPaymentsTest : public QuickBooksFixture {
protected:
    std::shared_ptr<qevClsAccount> account(const QString& name)
    {
        auto made = std::make_shared<qevClsAccount>();
        made->acctName = name;
        made->id = programAccount(name, 2);
        made->qbid = ledger->insert(Kind::AccountQuery, {{QbField::name, name}});
        return made;
    }

    std::shared_ptr<qevClsInvoice> invoice(bool posted)
    {
        auto made = std::make_shared<qevClsInvoice>();
        made->setAccountTo(receivable);
        made->tDate = QDate(2026, 1, 10);
        made->dueDate = QDate(2026, 2, 10);
        auto bucket = std::make_shared<qevClsBucket>();
        bucket->bucket = 5;
        made->invoiceLineList()->Add(300, receivable, bucket, 0, 0, QString());
        if (posted)
            made->qbid = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"13"_s}});
        return made;
    }

    std::shared_ptr<qevClsPayment> payment(qint32 id, qint32 way, double amount,
                                           std::shared_ptr<qevClsInvoice> paid)
    {
        db.connect()->execute(u"INSERT INTO tblPayment (id) VALUES (?)"_s, {id});
        qevClsPayment made;
        made.id = id;
        made.wayPaid->setId(way);
        made.totalPayment = amount;
        made.discountAccount.set(discount);
        made.list->Add(-1, amount, paid, true);
        return group.paymentList->addPayment(made, true);
    }

    QString storedPayment(qint32 id)
    {
        return db.connect()->scalar(u"SELECT qbid FROM tblPayment WHERE id = ?"_s, {id}).toString();
    }

    // A cash payment of 120 on a posted invoice, 20 of it handed back by
    // check from a bank account the package knows; its entry moves the
    // change off the receivable.
    std::shared_ptr<qevClsPayment> paymentWithChange()
    {
        qevClsQBItem vehicle;
        vehicle.itemType = 8;
        vehicle.qbName = u"Used Car"_s;
        qevClsErrorMsgs saved;
        EXPECT_TRUE(vehicle.addToDB(saved));
        auto bank = account(u"Operating"_s);
        for (const auto& known : {receivable, bank})
            db.connect()->execute(u"UPDATE tblAccounts SET qbid = ? WHERE ID = ?"_s,
                                  {known->qbid, known->id});
        auto cash = payment(401, 1, 120, invoice(true));
        qevClsJournalEntry& entry = *cash->changeJE;
        entry.tDate = QDate(2026, 3, 9);
        entry.list()->Add(-1, 20, false, receivable, std::make_shared<qevClsPerson>(),
                          std::make_shared<qevClsCompany>(), QString());
        entry.list()->Add(-1, 20, true, bank, std::make_shared<qevClsPerson>(),
                          std::make_shared<qevClsCompany>(), QString());
        EXPECT_TRUE(entry.addToDB(saved)) << saved.Display().toStdString();
        qevClsTransaction& change = *cash->Change;
        change.account().id = bank->id;
        change.transactiondate = QDate(2026, 3, 9).startOfDay();
        change.list().Add(20, u"change"_s, receivable, -1);
        EXPECT_TRUE(change.addToDB(saved)) << saved.Display().toStdString();
        return cash;
    }

    void SetUp() override
    {
        auto payer = std::make_shared<qevClsPerson>();
        payer->setId(12);
        payer->setQbid(ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Payer 12"_s}}));
        group.cust.set(payer);
        group.paymentDate = QDate(2026, 3, 9);
        group.paymentType->setId(12);
        // The invoices' misc-charge lines sell the package's misc item.
        qevClsQBItem misc;
        misc.itemType = 6;
        misc.qbName = u"Misc"_s;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(misc.addToDB(errors)) << errors.Display().toStdString();
        ledger->addItem(misc.qbName);
    }

    std::shared_ptr<qevClsAccount> receivable = account(u"Receivable"_s);
    std::shared_ptr<qevClsAccount> discount = account(u"Discounts"_s);
    qevClsPaymentGroup group;
};

TEST_F(QuickBooksPaymentsTest, InvoicesFirstThenOnePaymentPerWayPaid)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto posted = invoice(true);
    auto notYet = invoice(false);
    auto cash = payment(201, 1, 100.005, posted);
    auto credit = payment(202, 5, 40, notYet);
    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addPayment(group, errors)) << errors.Display().toStdString();

    const auto& sets = ledger->sentSets();
    ASSERT_EQ(sets.size(), before + 2);
    EXPECT_EQ(sets.at(before).requests().at(0).kind, Kind::InvoiceAdd);
    EXPECT_FALSE(notYet->qbid.isEmpty());
    const QbRequestSet& paid = sets.at(before + 1);
    ASSERT_EQ(paid.count(), 2);
    const QbRequest& first = paid.requests().at(0);
    EXPECT_EQ(first.kind, Kind::ReceivePaymentAdd);
    EXPECT_EQ(first.fields.value(QbField::customerListId), group.cust->qbid());
    EXPECT_EQ(first.fields.value(QbField::txnDate), u"2026-03-09"_s);
    EXPECT_EQ(first.fields.value(QbField::paymentMethod), u"Cash"_s);
    EXPECT_EQ(first.fields.value(QbField::accountListId), receivable->qbid);
    EXPECT_EQ(first.fields.value(QbField::totalAmount), u"100.01"_s);
    EXPECT_EQ(first.lines.at(0).value(QbField::amount), u"100.01"_s);
    EXPECT_EQ(first.lines.at(0).value(QbField::appliedTxnId), posted->qbid);
    const QbRequest& second = paid.requests().at(1);
    EXPECT_FALSE(second.fields.contains(QbField::totalAmount)) << "a credit takes no money";
    EXPECT_EQ(second.lines.at(0).value(QbField::discountAmount), u"40.00"_s);
    EXPECT_EQ(second.lines.at(0).value(QbField::accountListId), discount->qbid);
    EXPECT_EQ(second.lines.at(0).value(QbField::appliedTxnId), notYet->qbid);
    EXPECT_FALSE(second.lines.at(0).contains(QbField::amount));
    EXPECT_EQ(storedPayment(201), cash->qbid);
    EXPECT_EQ(storedPayment(202), credit->qbid);
    EXPECT_FALSE(cash->qbid.isEmpty());

    // Withdrawn: each payment, the group's own invoice once.
    ASSERT_TRUE(quickBooks.removepayment(group, errors)) << errors.Display().toStdString();
    const QbRequestSet& removal = ledger->sentSets().last();
    ASSERT_EQ(removal.count(), 4);
    EXPECT_EQ(removal.requests().at(0).fields.value(QbField::txnType), u"17"_s);
    EXPECT_EQ(removal.requests().at(1).fields.value(QbField::txnType), u"13"_s);
    EXPECT_EQ(removal.requests().at(1).fields.value(QbField::txnId), posted->qbid);
    EXPECT_EQ(storedPayment(201), cash->qbid) << "the caller clears or removes the row";
    EXPECT_FALSE(cash->qbid.isEmpty());
}

TEST_F(QuickBooksPaymentsTest, ARefusedPaymentIsToldAndTheOtherKeepsItsId)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto first = payment(301, 2, 50, invoice(true));
    auto second = payment(302, 1, 60, invoice(true));
    ledger->scriptStatus(Kind::ReceivePaymentAdd, 3180, u"refused payment"_s);
    qevClsErrorMsgs errors;
    // The refusal is told in the list; the posting itself went through.
    EXPECT_TRUE(quickBooks.addPayment(group, errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"refused payment"_s);
    EXPECT_TRUE(first->qbid.isEmpty());
    EXPECT_EQ(storedPayment(302), second->qbid);
    EXPECT_FALSE(second->qbid.isEmpty());
}

TEST_F(QuickBooksPaymentsTest, TheChangeHandedBackIsPostedAfterThePayment)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto cash = paymentWithChange();
    qevClsJournalEntry& entry = *cash->changeJE;
    qevClsTransaction& change = *cash->Change;

    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addPayment(group, errors)) << errors.Display().toStdString();
    QList<Kind> kinds;
    for (qsizetype i = before; i < ledger->sentSets().size(); ++i)
        for (const QbRequest& request : ledger->sentSets().at(i).requests())
            kinds.append(request.kind);
    EXPECT_EQ(kinds, (QList<Kind>{Kind::ReceivePaymentAdd, Kind::JournalEntryAdd,
                                  Kind::ReceivePaymentAdd, Kind::CheckAdd}));
    ASSERT_FALSE(entry.qbid.isEmpty());
    ASSERT_FALSE(cash->qbid.isEmpty());
    const QbRequest& credit = ledger->sentSets().at(ledger->sentSets().size() - 2).requests().at(0);
    ASSERT_EQ(credit.lines.size(), 1);
    EXPECT_EQ(credit.lines.at(0).value(QbField::appliedTxnId), entry.qbid);
    EXPECT_EQ(credit.lines.at(0).value(QbField::appliedAmount), u"20.00"_s);
    EXPECT_EQ(credit.lines.at(0).value(QbField::creditTxnId), cash->qbid);
    // The check's id reaches its stored row; the payment's own object is
    // left as it was.
    EXPECT_TRUE(change.qbid.isEmpty());
    const QString posted =
        db.connect()
            ->scalar(u"SELECT qbid FROM tblTransactionRegister WHERE ID = ?"_s, {change.id})
            .toString();
    ASSERT_FALSE(posted.isEmpty());
    EXPECT_TRUE(ledger->find(Kind::TxnQuery, posted).has_value());
}

// A refused change check is told in the list; the payment and the change's
// entry stay posted and the posting still succeeds.
TEST_F(QuickBooksPaymentsTest, ARefusedChangeCheckIsToldAndThePostingStands)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto cash = paymentWithChange();
    qevClsErrorMsgs errors;
    ledger->scriptStatus(Kind::CheckAdd, 3180, u"refused check"_s);
    EXPECT_TRUE(quickBooks.addPayment(group, errors));
    EXPECT_FALSE(cash->qbid.isEmpty());
    EXPECT_FALSE(cash->changeJE->qbid.isEmpty());
    EXPECT_TRUE(cash->Change->qbid.isEmpty());
    EXPECT_TRUE(errors.Display().contains(u"refused check"_s)) << errors.Display().toStdString();
}

TEST_F(QuickBooksPaymentsTest, RemovalTakesTheChangeAndItsEntryWithThePayment)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto paid = invoice(true);
    auto cash = payment(301, 1, 120, paid);
    cash->qbid = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"17"_s}});
    // The change was paid out by check from a bank account.
    cash->Change->id = 41;
    cash->Change->account().accountType()->accountType = 2;
    const QString check = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"6"_s}});
    cash->Change->qbid = check;
    cash->changeJE->id = 51;
    const QString entry = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"15"_s}});
    cash->changeJE->qbid = entry;
    const QString payment = cash->qbid;
    const QString sale = paid->qbid;

    qevClsErrorMsgs errors;
    EXPECT_TRUE(quickBooks.removepayment(group, errors)) << errors.Display().toStdString();
    QStringList deleted;
    for (const QbRequest& request : ledger->sentSets().last().requests())
        deleted.append(request.fields.value(QbField::txnType) + u":"_s +
                       request.fields.value(QbField::txnId));
    EXPECT_EQ(deleted, (QStringList{u"17:"_s + payment, u"13:"_s + sale, u"6:"_s + check,
                                    u"15:"_s + entry}));
    for (const QString& id : {payment, check, entry})
        EXPECT_FALSE(ledger->find(Kind::TxnQuery, id).has_value());
}

TEST_F(QuickBooksPaymentsTest, AMessageAlreadyListedMakesTheRemovalFail)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto cash = payment(311, 1, 25, invoice(true));
    cash->qbid = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"17"_s}});
    const QString posted = cash->qbid;
    qevClsErrorMsgs errors;
    errors.Add(u"left by the caller"_s);
    EXPECT_FALSE(quickBooks.removepayment(group, errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, posted).has_value()) << "the deletion is done";
}

TEST_F(QuickBooksPaymentsTest, UnsynchronizedPayerOrAccountsPostNothing)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto first = payment(401, 1, 50, invoice(true));
    auto loose = std::make_shared<qevClsAccount>();
    loose->acctName = u"Loose"_s;
    loose->id = programAccount(u"Loose"_s, 2);
    group.toAccount.set(loose);
    qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs errors;
    EXPECT_FALSE(quickBooks.addPayment(group, errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"Account:Loose is not synchronized with quickbooks"_s);
    EXPECT_EQ(ledger->sentSets().size(), before) << "nothing is posted";

    // Posting an invoice not yet in the package starts a fresh error list:
    // the deposit account's message is dropped and the payments go out.
    auto second = payment(402, 1, 30, invoice(false));
    before = ledger->sentSets().size();
    qevClsErrorMsgs dropped;
    dropped.Add(u"left by the caller"_s);
    EXPECT_TRUE(quickBooks.addPayment(group, dropped)) << dropped.Display().toStdString();
    EXPECT_EQ(dropped.Count(), 0);
    EXPECT_EQ(ledger->sentSets().last().requests().at(0).kind, Kind::ReceivePaymentAdd);
    EXPECT_FALSE(first->qbid.isEmpty());
    EXPECT_FALSE(second->qbid.isEmpty());

    auto stranger = std::make_shared<qevClsPerson>();
    stranger->setId(-1);
    group.cust.set(stranger);
    qevClsErrorMsgs payer;
    EXPECT_FALSE(quickBooks.addPayment(group, payer));
    EXPECT_EQ(payer.item(payer.Count())->ErrorMsg(),
              u"Person:  is not synchronized with quickbooks."_s);
}

} // namespace
