#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsClosedAmountList.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class QuickBooksStatusTest : public QuickBooksFixture {
protected:
    std::shared_ptr<qevClsAccount> account(const QString& name, qint32 role)
    {
        auto made = std::make_shared<qevClsAccount>();
        made->acctName = name;
        made->id = programAccount(name, 2);
        made->qbid = ledger->insert(Kind::AccountQuery, {{QbField::name, name}});
        db.connect()->execute(u"UPDATE tblAccounts SET qbid = ?, bucketid = ? WHERE ID = ?"_s,
                              {made->qbid, role, made->id});
        return made;
    }

    void SetUp() override
    {
        db.connect()->execute(
            u"INSERT INTO tblPerson (ID, First_Name, Last_Name, qbid) VALUES (?, ?, ?, ?)"_s,
            {41, u"Ann"_s, u"Lee"_s,
             ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Lee"_s}})});
        auto buyer = std::make_shared<qevClsPerson>();
        buyer->setId(41);
        buyer->fromID(-1);
        deal.buyer().setBuyer1(buyer);
        deal.setStocknum(700);
    }

    qsizetype invoiceRows()
    {
        return db.connect()
            ->scalar(u"SELECT COUNT(*) FROM tblMiscInvoices WHERE stockNum = ?"_s, {700})
            .toInt();
    }

    std::shared_ptr<qevClsAccount> receivable = account(u"Receivable"_s, 17);
    std::shared_ptr<qevClsAccount> stock = account(u"Inventory"_s, 1);
    qevClsDeal deal;
};

TEST_F(QuickBooksStatusTest, ClosingPostsItsEntryAndCreditsTheOpenInvoice)
{
    qevClsQuickBooks& quickBooks = loaded();
    qevClsJournalEntry& closing = deal.closedjear();
    closing.tDate = QDate(2026, 4, 1);
    closing.list()->Add(-1, 700.004, false, stock, std::make_shared<qevClsPerson>(),
                        std::make_shared<qevClsCompany>(), QString());
    closing.list()->Add(-1, 700.004, true, receivable, std::make_shared<qevClsPerson>(),
                        std::make_shared<qevClsCompany>(), QString());
    deal.closedJEnote().toClose = true;
    auto open = std::make_shared<qevClsInvoice>();
    open->setAccountTo(receivable);
    open->qbid = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"13"_s}});
    qevClsClosedAmountList amounts;
    amounts.Add(700.004, open);
    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.changeStatus(deal, amounts, errors)) << errors.Display().toStdString();

    const auto& sets = ledger->sentSets();
    ASSERT_EQ(sets.size(), before + 2);
    EXPECT_EQ(sets.at(before).count(), 1) << "only the entry with an amount";
    EXPECT_EQ(sets.at(before).requests().at(0).kind, Kind::JournalEntryAdd);
    ASSERT_FALSE(closing.qbid.isEmpty());
    const QbRequest& credit = sets.at(before + 1).requests().at(0);
    EXPECT_EQ(credit.kind, Kind::ReceivePaymentAdd);
    EXPECT_EQ(credit.lines.at(0).value(QbField::appliedTxnId), open->qbid);
    EXPECT_EQ(credit.lines.at(0).value(QbField::creditTxnId), closing.qbid);
    EXPECT_EQ(credit.lines.at(0).value(QbField::appliedAmount), u"700.00"_s);
    EXPECT_EQ(credit.fields.value(QbField::customerListId), deal.buyer().Buyer1().qbid());
    EXPECT_EQ(credit.fields.value(QbField::accountListId), receivable->qbid);

    qevClsErrorMsgs earlier;
    earlier.Add(u"the caller's"_s);
    const qsizetype sent = ledger->sentSets().size();
    EXPECT_FALSE(quickBooks.changeStatus(deal, amounts, earlier));
    EXPECT_EQ(ledger->sentSets().size(), sent) << "nothing sent";
}

TEST_F(QuickBooksStatusTest, ARefusedCreditIsReportedAndTheClosingStillSucceeds)
{
    qevClsQuickBooks& quickBooks = loaded();
    qevClsJournalEntry& closing = deal.closedjear();
    closing.tDate = QDate(2026, 4, 1);
    closing.list()->Add(-1, 250.00, false, stock, std::make_shared<qevClsPerson>(),
                        std::make_shared<qevClsCompany>(), QString());
    closing.list()->Add(-1, 250.00, true, receivable, std::make_shared<qevClsPerson>(),
                        std::make_shared<qevClsCompany>(), QString());
    deal.closedJEnote().toClose = true;
    auto open = std::make_shared<qevClsInvoice>();
    open->setAccountTo(receivable);
    open->qbid = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"13"_s}});
    qevClsClosedAmountList amounts;
    amounts.Add(250.00, open);
    ledger->scriptStatus(Kind::ReceivePaymentAdd, 3140, u"credit refused"_s);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(quickBooks.changeStatus(deal, amounts, errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"credit refused"_s);
    EXPECT_FALSE(closing.qbid.isEmpty()) << "the closing entry stays posted";
}

TEST_F(QuickBooksStatusTest, ReopeningRemovesTheAddedInvoicesWhateverThePackageSays)
{
    qevClsQuickBooks& quickBooks = loaded();
    const QString entryId = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"15"_s}});
    const QString invoiceId = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"13"_s}});
    // Two invoices the status change added: one in the package, one never
    // posted (its deletion is always refused).
    for (const auto& [id, qbid] : {std::pair{71, invoiceId}, std::pair{73, QString()}}) {
        db.connect()->execute(u"INSERT INTO tblMiscInvoices (id, custID, stockNum, added, qbid) "
                              u"VALUES (?, ?, ?, ?, ?)"_s,
                              {id, 41, 700, true, qbid.isEmpty() ? QVariant() : QVariant(qbid)});
        db.connect()->execute(u"INSERT INTO tblMiscInvoiceLines (id, invoiceID, toAccount, "
                              u"fromAccount, amount) VALUES (?, ?, ?, ?, ?)"_s,
                              {id + 1, id, receivable->id, stock->id, 700});
    }
    deal.closedJEnote().reOpen = true;
    deal.closedJEnote().qbid = entryId;

    qevClsErrorMsgs refused;
    qevClsClosedAmountList none;
    EXPECT_FALSE(quickBooks.changeStatus(deal, none, refused));
    EXPECT_EQ(refused.Count(), 1) << refused.Display().toStdString();
    QStringList deleted;
    for (const QbRequest& request : ledger->sentSets().last().requests())
        deleted.append(request.fields.value(QbField::txnType) + u":"_s +
                       request.fields.value(QbField::txnId));
    EXPECT_EQ(deleted, (QStringList{u"15:"_s + entryId, u"13:"_s + invoiceId, u"13:"_s}));
    EXPECT_EQ(invoiceRows(), 0) << "both rows go, the refused one too";
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 0);
    EXPECT_TRUE(deal.closedJEnote().qbid.isEmpty());

    // An entry the package keeps: the result says so, and the deal lets go
    // of the closing ids all the same.
    const QString kept = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"15"_s}});
    deal.closedjear().qbid = kept;
    ledger->scriptStatus(Kind::TxnDel, 3120, u"cannot delete"_s);
    qevClsErrorMsgs keeps;
    EXPECT_FALSE(quickBooks.changeStatus(deal, none, keeps));
    ASSERT_EQ(keeps.Count(), 1);
    EXPECT_EQ(keeps.item(1)->ErrorMsg(), u"cannot delete"_s);
    EXPECT_TRUE(ledger->find(Kind::TxnQuery, kept).has_value());
    EXPECT_TRUE(deal.closedjear().qbid.isEmpty());

    qevClsErrorMsgs errors;
    EXPECT_TRUE(quickBooks.changeStatus(deal, none, errors)) << errors.Display().toStdString();
}

} // namespace
