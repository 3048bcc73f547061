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

TEST_F(QuickBooksStatusTest, ReopeningLetsGoOfTheRowsOnlyOnceThePackageDid)
{
    qevClsQuickBooks& quickBooks = loaded();
    const QString entryId = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"15"_s}});
    const QString invoiceId = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"13"_s}});
    db.connect()->execute(u"INSERT INTO tblMiscInvoices (id, custID, stockNum, added, qbid) VALUES "
                          u"(?, ?, ?, ?, ?)"_s,
                          {71, 41, 700, true, invoiceId});
    db.connect()->execute(u"INSERT INTO tblMiscInvoiceLines (id, invoiceID, toAccount, "
                          u"fromAccount, amount) VALUES (?, ?, ?, ?, ?)"_s,
                          {72, 71, receivable->id, stock->id, 700});
    deal.closedJEnote().reOpen = true;
    deal.closedJEnote().qbid = entryId;

    // The package keeps the entry but lets the invoice go: the invoice's
    // row goes, the entry keeps its id.
    ledger->scriptStatus(Kind::TxnDel, 3120, u"cannot delete"_s);
    qevClsErrorMsgs refused;
    qevClsClosedAmountList none;
    EXPECT_FALSE(quickBooks.changeStatus(deal, none, refused));
    ASSERT_EQ(refused.Count(), 1);
    EXPECT_EQ(refused.item(1)->ErrorMsg(), u"cannot delete"_s);
    EXPECT_EQ(invoiceRows(), 0);
    EXPECT_EQ(deal.closedJEnote().qbid, entryId);

    qevClsErrorMsgs errors;
    EXPECT_TRUE(quickBooks.changeStatus(deal, none, errors)) << errors.Display().toStdString();
    EXPECT_TRUE(deal.closedJEnote().qbid.isEmpty());
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 0);
}

} // namespace
