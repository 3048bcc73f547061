#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsInvoiceList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsQBItem.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsTxnItemList.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

// A sale with a down payment, a trade-in and customer deposits, on accounts
// and a buyer the package knows.
class QuickBooksDealTest : public QuickBooksFixture {
protected:
    std::shared_ptr<qevClsAccount> account(const QString& name, qint32 role = -1)
    {
        auto made = std::make_shared<qevClsAccount>();
        made->acctName = name;
        made->id = programAccount(name, 2);
        made->qbid = ledger->insert(Kind::AccountQuery, {{QbField::name, name}});
        db.connect()->execute(u"UPDATE tblAccounts SET qbid = ?, bucketid = ? WHERE ID = ?"_s,
                              {made->qbid, role == -1 ? QVariant() : QVariant(role), made->id});
        return made;
    }

    void entry(qevClsJournalEntry& made, double amount)
    {
        made.tDate = QDate(2026, 3, 1);
        made.list()->Add(-1, amount, false, notes, std::make_shared<qevClsPerson>(),
                         std::make_shared<qevClsCompany>(), QString());
        made.list()->Add(-1, amount, true, stock, std::make_shared<qevClsPerson>(),
                         std::make_shared<qevClsCompany>(), QString());
        qevClsErrorMsgs errors;
        EXPECT_TRUE(made.addToDB(errors)) << errors.Display().toStdString();
    }

    QString stored(const QString& table, qint32 id)
    {
        return db.connect()
            ->scalar(u"SELECT qbid FROM "_s + table + u" WHERE id = ?"_s, {id})
            .toString();
    }

    void SetUp() override
    {
        qevClsQBItem item;
        item.itemType = 8;
        item.qbName = u"Used Car"_s;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(item.addToDB(errors));
        ledger->addItem(item.qbName);

        auto buyer = std::make_shared<qevClsPerson>();
        buyer->setId(31);
        buyer->setQbid(ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Buyer 31"_s}}));
        deal.buyer().setBuyer1(buyer);
        deal.setStocknum(900);

        qevClsInvoice& sale = deal.invoice();
        db.connect()->execute(u"INSERT INTO tblMiscInvoices (id, custID) VALUES (?, ?)"_s,
                              {801, 31});
        sale.id = 801;
        sale.setAccountTo(notes);
        sale.tDate = QDate(2026, 3, 1);
        sale.dueDate = QDate(2026, 3, 1);
        auto car = std::make_shared<qevClsBucket>();
        car->bucket = 8;
        sale.invoiceLineList()->Add(9000, notes, car, 0, 0, QString());
        entry(deal.cogsJE(), 6000);
        entry(deal.tradeJE(), 1500);
        entry(deal.depositJE(), 500);
        deal.setTotalDeposits(500);

        db.connect()->execute(u"INSERT INTO tblPayment (id) VALUES (?)"_s, {811});
        qevClsPayment cash;
        cash.id = 811;
        cash.wayPaid->setId(1);
        cash.totalPayment = 1000;
        cash.list->Add(-1, 1000, std::make_shared<qevClsInvoice>(), true);
        deal.dealPayment().paymentList->addPayment(cash, true);
        deal.dealPayment().paymentDate = QDate(2026, 3, 1);
    }

    std::shared_ptr<qevClsAccount> notes = account(u"Notes"_s, 22);
    std::shared_ptr<qevClsAccount> stock = account(u"Inventory"_s);
    qevClsDeal deal;
    qevClsDealList closings;
    qevClsPaymentGroupList groups;
};

TEST_F(QuickBooksDealTest, SalePostedInOrderWithItsIdsWrittenBack)
{
    qevClsQuickBooks& quickBooks = loaded();
    const qsizetype before = ledger->sentSets().size();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addDeal(deal, closings, groups, errors))
        << errors.Display().toStdString();

    QList<QList<Kind>> order;
    for (qsizetype i = before; i < ledger->sentSets().size(); ++i) {
        QList<Kind> kinds;
        for (const QbRequest& request : ledger->sentSets().at(i).requests())
            kinds.append(request.kind);
        order.append(kinds);
    }
    const QList<QList<Kind>> expected = {
        {Kind::InvoiceAdd, Kind::JournalEntryAdd}, // the sale and its cost
        {Kind::JournalEntryAdd},                   // the trade-in
        {Kind::ReceivePaymentAdd},                 // its credit on the sale
        {Kind::ReceivePaymentAdd},                 // the down payment
        {Kind::JournalEntryAdd},                   // the deposits
        {Kind::ReceivePaymentAdd},                 // their credit on the sale
    };
    EXPECT_EQ(order, expected);

    const QString sale = deal.invoice().qbid;
    ASSERT_FALSE(sale.isEmpty());
    EXPECT_EQ(stored(u"tblMiscInvoices"_s, 801), sale);
    EXPECT_EQ(stored(u"tblJournalEntry"_s, deal.cogsJE().id), deal.cogsJE().qbid);
    EXPECT_EQ(stored(u"tblJournalEntry"_s, deal.tradeJE().id), deal.tradeJE().qbid);
    EXPECT_EQ(stored(u"tblJournalEntry"_s, deal.depositJE().id), deal.depositJE().qbid);
    EXPECT_FALSE(stored(u"tblPayment"_s, 811).isEmpty());

    const auto& sets = ledger->sentSets();
    const QbRequest& tradeCredit = sets.at(before + 2).requests().at(0);
    EXPECT_EQ(tradeCredit.lines.at(0).value(QbField::appliedTxnId), sale);
    EXPECT_EQ(tradeCredit.lines.at(0).value(QbField::creditTxnId), deal.tradeJE().qbid);
    EXPECT_EQ(tradeCredit.lines.at(0).value(QbField::appliedAmount), u"1500.00"_s);
    EXPECT_EQ(tradeCredit.fields.value(QbField::accountListId), notes->qbid);
    const QbRequest& down = sets.at(before + 3).requests().at(0);
    EXPECT_EQ(down.lines.at(0).value(QbField::appliedTxnId), sale)
        << "the down payment pays the sale";
    EXPECT_EQ(down.fields.value(QbField::customerListId), deal.buyer().Buyer1().qbid());
    const QbRequest& deposits = sets.at(before + 5).requests().at(0);
    EXPECT_EQ(deposits.lines.at(0).value(QbField::appliedAmount), u"500.00"_s);
    EXPECT_EQ(deposits.lines.at(0).value(QbField::creditTxnId), deal.depositJE().qbid);
}

TEST_F(QuickBooksDealTest, ASecondBuyerTheBooksDoNotKnowIsAddedAloneAndTakesItsOwnId)
{
    auto second = std::make_shared<qevClsPerson>();
    second->setLastName(u"Second"_s);
    second->setFirstName(u"Buyer"_s);
    second->address()->setCity(u"Dallas"_s);
    second->address()->setStreet(u"2 Main St"_s);
    qevClsErrorMsgs saved;
    ASSERT_TRUE(second->addToDB(saved, false, true)) << saved.Display().toStdString();
    deal.buyer().setBuyer2(second);
    const QString first = deal.buyer().Buyer1().qbid();
    const qsizetype customers = ledger->records(Kind::CustomerQuery).size();

    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addDeal(deal, closings, groups, errors))
        << errors.Display().toStdString();
    const QString added = deal.buyer().Buyer2().qbid();
    ASSERT_FALSE(added.isEmpty());
    EXPECT_NE(added, first);
    EXPECT_EQ(deal.buyer().Buyer1().qbid(), first) << "buyer 1 keeps its own id";
    EXPECT_EQ(ledger->records(Kind::CustomerQuery).size(), customers + 1);
    EXPECT_TRUE(ledger->find(Kind::CustomerQuery, added).has_value());
    qevClsPerson reloaded;
    reloaded.fromID(second->id());
    EXPECT_EQ(reloaded.qbid(), added);
    EXPECT_EQ(deal.invoice().cust()->qbid(), first) << "the sale stays buyer 1's";
}

TEST_F(QuickBooksDealTest, ARemovedDealTakesItsPostingsOutOfThePackage)
{
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addDeal(deal, closings, groups, errors))
        << errors.Display().toStdString();
    const QString down = deal.dealPayment().paymentList->item(1)->qbid;
    ASSERT_FALSE(down.isEmpty());
    const QString sale = deal.invoice().qbid;

    // What the deal's removal hands over: its payment and its invoice.
    qevClsTxnItemList dealDelete;
    dealDelete.Add(down, 17);
    qevClsInvoiceList removedInvoices;
    removedInvoices.addInvoice(deal.invoice());
    qevClsDealList tradeDeals;
    ASSERT_TRUE(quickBooks.removeDeal(deal, tradeDeals, dealDelete, removedInvoices, errors))
        << errors.Display().toStdString();
    QStringList deleted;
    for (const QbRequest& request : ledger->sentSets().last().requests())
        deleted.append(request.fields.value(QbField::txnType) + u":"_s +
                       request.fields.value(QbField::txnId));
    EXPECT_EQ(deleted,
              (QStringList{u"17:"_s + down, u"13:"_s + sale, u"15:"_s + deal.depositJE().qbid,
                           u"15:"_s + deal.cogsJE().qbid, u"15:"_s + deal.tradeJE().qbid}));
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    for (const QString& id : {down, sale})
        EXPECT_FALSE(ledger->find(Kind::TxnQuery, id).has_value());
}

TEST_F(QuickBooksDealTest, AMessageAlreadyListedMakesADealRemovalFail)
{
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addDeal(deal, closings, groups, errors))
        << errors.Display().toStdString();
    const QString sale = deal.invoice().qbid;
    qevClsTxnItemList dealDelete;
    qevClsInvoiceList removedInvoices;
    removedInvoices.addInvoice(deal.invoice());
    qevClsDealList tradeDeals;
    qevClsErrorMsgs held;
    held.Add(u"left by the caller"_s);
    EXPECT_FALSE(quickBooks.removeDeal(deal, tradeDeals, dealDelete, removedInvoices, held));
    EXPECT_EQ(held.Count(), 1);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, sale).has_value()) << "the deletions are done";
}

TEST_F(QuickBooksDealTest, RefusedCreditsAreReportedAndTheSaleStillSucceeds)
{
    qevClsQuickBooks& quickBooks = loaded();
    // A sale with neither a down payment nor deposits after its trade-in:
    // the refused credit is told and the sale still succeeds.
    deal.dealPayment().paymentList->Clear();
    deal.setTotalDeposits(0);
    ledger->scriptStatus(Kind::ReceivePaymentAdd, 3140, u"trade-in credit refused"_s);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(quickBooks.addDeal(deal, closings, groups, errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"trade-in credit refused"_s);
    EXPECT_FALSE(deal.tradeJE().qbid.isEmpty());

    // The deposits' credit refused: told, and the deposit entry stays posted.
    deal.setTotalDeposits(500);
    ledger->scriptStatus(Kind::ReceivePaymentAdd, 3140, u"deposit credit refused"_s);
    qevClsErrorMsgs deposits;
    EXPECT_TRUE(quickBooks.applyDeposits(deal, deposits));
    ASSERT_EQ(deposits.Count(), 1);
    EXPECT_EQ(deposits.item(1)->ErrorMsg(), u"deposit credit refused"_s);
    EXPECT_FALSE(deal.depositJE().qbid.isEmpty());
    EXPECT_EQ(stored(u"tblJournalEntry"_s, deal.depositJE().id), deal.depositJE().qbid);
}

TEST_F(QuickBooksDealTest, ARefusedGroupStopsTheSaleAndAMissingItemPostsNoHalf)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto group = std::make_shared<qevClsPaymentGroup>();
    auto stranger = std::make_shared<qevClsPerson>();
    group->cust.set(stranger);
    groups.addGroup(group);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(quickBooks.addDeal(deal, closings, groups, errors));
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 0) << "nothing of the sale posted";

    // Without the Vehicle item the sale invoice cannot be built: its cost
    // entry is not left posted alone, and the sale is reported failed.
    db.connect()->execute(u"DELETE FROM tblQBItems WHERE id = ?"_s, {8});
    qevClsPaymentGroupList none;
    qevClsErrorMsgs missing;
    const int opened = Database::connectionsHandedOut();
    EXPECT_FALSE(quickBooks.addDeal(deal, closings, none, missing));
    EXPECT_EQ(Database::connectionsHandedOut() - opened, 1)
        << "the second sale opens a connection of its own, for its unit of work";
    EXPECT_TRUE(deal.invoice().qbid.isEmpty());
    EXPECT_TRUE(deal.cogsJE().qbid.isEmpty());
    EXPECT_EQ(stored(u"tblJournalEntry"_s, deal.cogsJE().id), QString());
    bool said = false;
    for (qint32 i = 1; i <= missing.Count(); ++i)
        said = said || missing.item(i)->ErrorMsg() == u"Vehcle Item not setup."_s;
    EXPECT_TRUE(said);
}

} // namespace
