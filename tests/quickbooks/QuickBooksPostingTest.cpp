#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsQBItem.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsTxnItemList.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class QuickBooksPostingTest : public QuickBooksFixture {
protected:
    // An account of the chart that the package holds as well.
    std::shared_ptr<qevClsAccount> account(const QString& name, bool synchronized = true)
    {
        auto made = std::make_shared<qevClsAccount>();
        made->acctName = name;
        made->id = programAccount(name, 1);
        if (synchronized)
            made->qbid = ledger->insert(Kind::AccountQuery, {{QbField::name, name}});
        return made;
    }

    std::shared_ptr<qevClsPerson> customer()
    {
        auto person = std::make_shared<qevClsPerson>();
        person->setQbid(ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Smith, John"_s}}));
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

    static std::shared_ptr<qevClsBucket> role(qint32 number)
    {
        auto bucket = std::make_shared<qevClsBucket>();
        bucket->bucket = number;
        return bucket;
    }

    // An invoice owed into a synchronised receivable; stored as a row when
    // an id is given.
    std::unique_ptr<qevClsInvoice> invoice(const QList<QPair<qint32, double>>& lines,
                                           qint32 storedId = -1)
    {
        auto made = std::make_unique<qevClsInvoice>();
        made->setCust(customer());
        made->setAccountTo(account(u"Receivable %1"_s.arg(++m_receivables)));
        made->tDate = QDate(2026, 3, 2);
        made->dueDate = QDate(2026, 4, 1);
        for (const auto& [number, amount] : lines)
            made->invoiceLineList()->Add(amount, income, role(number), 0, 0, QString());
        if (storedId != -1) {
            db.connect()->execute(u"INSERT INTO tblMiscInvoices (id, custID) VALUES (?, ?)"_s,
                                  {storedId, 1});
            made->id = storedId;
        }
        return made;
    }

    // A balanced entry of 250.00 on two synchronised accounts; stored when
    // asked.
    std::unique_ptr<qevClsJournalEntry> entry(bool store, double amount = 250)
    {
        auto made = std::make_unique<qevClsJournalEntry>();
        made->tDate = QDate(2026, 3, 2);
        made->list()->Add(-1, amount, false, cost, std::make_shared<qevClsPerson>(),
                          std::make_shared<qevClsCompany>(), u"cost"_s);
        made->list()->Add(-1, amount, true, stock, std::make_shared<qevClsPerson>(),
                          std::make_shared<qevClsCompany>(), u"stock"_s);
        if (store) {
            qevClsErrorMsgs errors;
            EXPECT_TRUE(made->addToDB(errors)) << errors.Display().toStdString();
        }
        return made;
    }

    QString storedInvoiceId(qint32 id)
    {
        return db.connect()
            ->scalar(u"SELECT qbid FROM tblMiscInvoices WHERE id = ?"_s, {id})
            .toString();
    }

    QString storedEntryId(qint32 id)
    {
        return db.connect()
            ->scalar(u"SELECT qbid FROM tblJournalEntry WHERE id = ?"_s, {id})
            .toString();
    }

    int m_receivables = 0;

    qsizetype posted() { return ledger->records(Kind::TxnQuery).size(); }

    std::shared_ptr<qevClsAccount> income = account(u"Sales"_s);
    std::shared_ptr<qevClsAccount> cost = account(u"Cost of Sales"_s);
    std::shared_ptr<qevClsAccount> stock = account(u"Inventory"_s);
};

TEST_F(QuickBooksPostingTest, RolesFindTheirItemsOrSayWhichIsMissing)
{
    const struct {
        qint32 role;
        qint32 itemType;
        QString missing;
    } cases[] = {
        {1, 14, u"TradeIn item not setup."_s},      {2, 2, u"Car Sales Tax Item not setup."_s},
        {3, 1, u"Inventory Tax Item not setup."_s}, {4, 3, u"Repair Tax Item not setup."_s},
        {5, 6, u"MiscCharge Item not setup."_s},    {6, 7, u"Deposit Item not setup."_s},
        {7, 10, u"Itemized Item not setup."_s},     {8, 8, u"Vehcle Item not setup."_s},
        {9, 5, u"Late Fee Item not setup."_s},      {10, 4, u"RepoFee Item not setup."_s},
        {11, 9, u"Interest Item not setup."_s},     {12, 11, u"REpair Item not setup."_s},
        {23, 13, u"TradeInOver item not setup."_s},
    };
    qevClsQuickBooks& quickBooks = loaded();
    // A missing mapping row is what the message is for; an unmapped row
    // still counts as present (its name is empty).
    db.connect()->execute(u"DELETE FROM tblQBItems"_s);
    for (const auto& c : cases) {
        quickBooks.clearRequests();
        qevClsErrorMsgs errors;
        auto sale = invoice({{c.role, 10}});
        EXPECT_FALSE(quickBooks.addInvoice(*sale, errors)) << c.role;
        ASSERT_EQ(errors.Count(), 1) << c.role;
        EXPECT_EQ(errors.item(1)->ErrorMsg(), c.missing) << c.role;
        EXPECT_EQ(quickBooks.requestSet().count(), 0) << "a stopped build leaves nothing";
        db.connect()->execute(u"INSERT INTO tblQBItems (id, qbname) VALUES (?, ?)"_s,
                              {c.itemType, u"Item %1"_s.arg(c.itemType)});
        quickBooks.clearRequests();
        qevClsErrorMsgs none;
        EXPECT_TRUE(quickBooks.addInvoice(*sale, none)) << c.role;
        ASSERT_EQ(quickBooks.requestSet().count(), 1);
        EXPECT_EQ(quickBooks.requestSet().requests().at(0).lines.at(0).value(QbField::itemFullName),
                  u"Item %1"_s.arg(c.itemType));
    }
}

TEST_F(QuickBooksPostingTest, InvoiceRefusalsAppendNothing)
{
    qevClsQuickBooks& quickBooks = loaded();
    mapItem(8, u"Used Car"_s);
    auto sale = invoice({{8, 100}});
    sale->setAccountTo(account(u"Unlinked Receivable"_s, false));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(quickBooks.addInvoice(*sale, errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(),
              u"Account: Unlinked Receivable is not synchronized with quickbooks."_s);

    auto other = invoice({{8, 100}});
    qevClsErrorMsgs earlier;
    earlier.Add(u"earlier"_s);
    EXPECT_FALSE(quickBooks.addInvoice(*other, earlier));
    EXPECT_EQ(earlier.Count(), 1);

    auto notARole = invoice({{8, 100}, {13, 40}});
    qevClsErrorMsgs roleErrors;
    EXPECT_FALSE(quickBooks.addInvoice(*notARole, roleErrors))
        << "a line is never sold under the previous line's item";
    EXPECT_EQ(roleErrors.Count(), 1);
    EXPECT_EQ(quickBooks.requestSet().count(), 0);
}

TEST_F(QuickBooksPostingTest, PairPostedAndIdsWrittenBack)
{
    mapItem(8, u"Used Car"_s);
    mapItem(2, u"Sales Tax"_s);
    qevClsQuickBooks& quickBooks = loaded();
    auto sale = invoice({{8, 1000.005}, {2, 62.5}}, 501);
    auto cogs = entry(true);
    quickBooks.clearRequests();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addInvoice(*sale, errors));
    ASSERT_TRUE(quickBooks.addJournalEntry(*cogs, errors));
    EXPECT_TRUE(quickBooks.doRequest(errors, *sale, *cogs)) << errors.Display().toStdString();

    const QbRequestSet& sent = ledger->sentSets().last();
    ASSERT_EQ(sent.count(), 2);
    const QbRequest& inv = sent.requests().at(0);
    EXPECT_EQ(inv.kind, Kind::InvoiceAdd);
    EXPECT_EQ(inv.fields.value(QbField::customerListId), sale->cust()->qbid());
    EXPECT_EQ(inv.fields.value(QbField::accountListId), sale->accountTo()->qbid);
    EXPECT_EQ(inv.fields.value(QbField::txnDate), u"2026-03-02"_s);
    EXPECT_EQ(inv.fields.value(QbField::dueDate), u"2026-04-01"_s);
    ASSERT_EQ(inv.lines.size(), 2);
    EXPECT_EQ(inv.lines.at(0).value(QbField::itemFullName), u"Used Car"_s);
    EXPECT_EQ(inv.lines.at(0).value(QbField::amount), u"1000.01"_s);
    EXPECT_EQ(inv.lines.at(0).value(QbField::quantity), u"1"_s);
    EXPECT_EQ(inv.lines.at(0).value(QbField::description), QString()) << "no deal given";
    EXPECT_EQ(inv.lines.at(1).value(QbField::amount), u"62.50"_s);
    const QbRequest& je = sent.requests().at(1);
    EXPECT_EQ(je.kind, Kind::JournalEntryAdd);
    ASSERT_EQ(je.lines.size(), 2);
    EXPECT_EQ(je.lines.at(0).value(QbField::lineKind), u"debit"_s);
    EXPECT_EQ(je.lines.at(1).value(QbField::lineKind), u"credit"_s);
    EXPECT_EQ(je.lines.at(1).value(QbField::accountListId), stock->qbid);
    EXPECT_EQ(je.lines.at(1).value(QbField::memo), u"stock"_s);
    EXPECT_FALSE(je.lines.at(0).contains(QbField::entityListId)) << "no customer on the line";

    EXPECT_FALSE(sale->qbid.isEmpty());
    EXPECT_FALSE(cogs->qbid.isEmpty());
    EXPECT_EQ(storedInvoiceId(501), sale->qbid);
    EXPECT_EQ(storedEntryId(cogs->id), cogs->qbid);
    EXPECT_EQ(posted(), 2);
}

TEST_F(QuickBooksPostingTest, HalfPostedPairIsWithdrawn)
{
    mapItem(8, u"Used Car"_s);
    qevClsQuickBooks& quickBooks = loaded();

    // The invoice refused: its entry, posted alone, is deleted again.
    auto sale = invoice({{8, 500}}, 601);
    auto cogs = entry(true);
    quickBooks.clearRequests();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addInvoice(*sale, errors));
    ASSERT_TRUE(quickBooks.addJournalEntry(*cogs, errors));
    ledger->scriptStatus(Kind::InvoiceAdd, 3140, u"bad customer"_s);
    EXPECT_FALSE(quickBooks.doRequest(errors, *sale, *cogs));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"Error occured: bad customer"_s);
    EXPECT_EQ(ledger->sentSets().last().requests().at(0).kind, Kind::TxnDel);
    EXPECT_EQ(ledger->sentSets().last().requests().at(0).fields.value(QbField::txnType), u"15"_s);
    EXPECT_EQ(posted(), 0);
    EXPECT_TRUE(cogs->qbid.isEmpty()) << "the deletion clears the id";
    EXPECT_EQ(storedEntryId(cogs->id), QString());
    EXPECT_EQ(storedInvoiceId(601), QString());

    // The entry refused: the invoice posted alone is deleted again.
    auto second = invoice({{8, 500}}, 602);
    auto secondCogs = entry(true);
    quickBooks.clearRequests();
    qevClsErrorMsgs more;
    ASSERT_TRUE(quickBooks.addInvoice(*second, more));
    ASSERT_TRUE(quickBooks.addJournalEntry(*secondCogs, more));
    ledger->scriptStatus(Kind::JournalEntryAdd, 3140, u"bad account"_s);
    EXPECT_FALSE(quickBooks.doRequest(more, *second, *secondCogs));
    EXPECT_EQ(ledger->sentSets().last().requests().at(0).fields.value(QbField::txnType), u"13"_s);
    EXPECT_EQ(posted(), 0);
    EXPECT_TRUE(second->qbid.isEmpty());
    EXPECT_EQ(storedInvoiceId(602), QString());

    // An invoice alone with a new empty entry is kept and stored.
    auto alone = invoice({{8, 75}}, 603);
    qevClsJournalEntry none;
    quickBooks.clearRequests();
    qevClsErrorMsgs ok;
    ASSERT_TRUE(quickBooks.addInvoice(*alone, ok));
    EXPECT_TRUE(quickBooks.doRequest(ok, *alone, none));
    EXPECT_EQ(storedInvoiceId(603), alone->qbid);
    EXPECT_EQ(posted(), 1);
}

TEST_F(QuickBooksPostingTest, AcceptedIdStoredWhenTheOtherRequestIsRefused)
{
    // An invoice that is no stored record is refused; the entry after it is
    // accepted and nothing is withdrawn: the entry's id must reach its row.
    mapItem(8, u"Used Car"_s);
    qevClsQuickBooks& quickBooks = loaded();
    auto sale = invoice({{8, 20}});
    auto cogs = entry(true);
    quickBooks.clearRequests();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addInvoice(*sale, errors));
    ASSERT_TRUE(quickBooks.addJournalEntry(*cogs, errors));
    ledger->scriptStatus(Kind::InvoiceAdd, 3140, u"refused"_s);
    EXPECT_FALSE(quickBooks.doRequest(errors, *sale, *cogs));
    EXPECT_EQ(errors.Count(), 1);
    ASSERT_FALSE(cogs->qbid.isEmpty());
    EXPECT_EQ(storedEntryId(cogs->id), cogs->qbid);
    EXPECT_EQ(posted(), 1);
}

TEST_F(QuickBooksPostingTest, JournalEntryChecks)
{
    qevClsQuickBooks& quickBooks = loaded();
    // Nothing to post: accepted, nothing appended.
    auto empty = std::make_unique<qevClsJournalEntry>();
    auto zero = entry(false, 0);
    qevClsErrorMsgs errors;
    errors.Add(u"the caller's"_s);
    quickBooks.clearRequests();
    EXPECT_TRUE(quickBooks.addJournalEntry(*empty, errors));
    EXPECT_TRUE(quickBooks.addJournalEntry(*zero, errors));
    EXPECT_EQ(quickBooks.requestSet().count(), 0);
    EXPECT_EQ(errors.Count(), 0) << "the error list starts empty";

    // A first line of 0 with a later amount is still posted.
    auto firstZero = entry(false, 0);
    firstZero->list()->item(2)->amount = 0;
    firstZero->list()->Add(-1, 5, false, cost, std::make_shared<qevClsPerson>(),
                           std::make_shared<qevClsCompany>(), QString());
    firstZero->list()->Add(-1, 5, true, stock, std::make_shared<qevClsPerson>(),
                           std::make_shared<qevClsCompany>(), QString());
    EXPECT_TRUE(quickBooks.addJournalEntry(*firstZero, errors));
    EXPECT_EQ(quickBooks.requestSet().count(), 1);

    // Two unsynchronised accounts: two messages, nothing appended.
    auto unlinked = entry(false);
    unlinked->list()->item(1)->setAccount(account(u"Loose One"_s, false));
    unlinked->list()->item(2)->setAccount(account(u"Loose Two"_s, false));
    qevClsErrorMsgs accountErrors;
    quickBooks.clearRequests();
    EXPECT_FALSE(quickBooks.addJournalEntry(*unlinked, accountErrors));
    ASSERT_EQ(accountErrors.Count(), 2);
    EXPECT_EQ(accountErrors.item(2)->ErrorMsg(),
              u"Account: Loose Two is not synchronized with quickbooks."_s);
    EXPECT_EQ(quickBooks.requestSet().count(), 0);

    // A line customer without an id stops the build and leaves nothing.
    auto named = entry(false);
    auto person = std::make_shared<qevClsPerson>();
    person->setFirstName(u"Ann"_s);
    person->setLastName(u"Lee"_s);
    person->setId(9999);
    named->list()->item(2)->setCust(person);
    qevClsErrorMsgs customerErrors;
    EXPECT_FALSE(quickBooks.addJournalEntry(*named, customerErrors));
    ASSERT_EQ(customerErrors.Count(), 1);
    EXPECT_EQ(customerErrors.item(1)->ErrorMsg(),
              u"Customer: "_s + person->FullName(false) + u" is not sychronized with quickbooks"_s);
    EXPECT_EQ(quickBooks.requestSet().count(), 0);

    // A line customer the package holds is named on its line.
    auto linked = entry(false);
    linked->list()->item(1)->setCust(customer());
    linked->list()->item(1)->cust()->setId(77);
    EXPECT_TRUE(quickBooks.addJournalEntry(*linked, customerErrors));
    EXPECT_EQ(quickBooks.requestSet().requests().at(0).lines.at(0).value(QbField::entityListId),
              linked->list()->item(1)->cust()->qbid());

    qevClsInvoice noInvoice;
    qevClsJournalEntry noEntry;
    quickBooks.clearRequests();
    const qsizetype sets = ledger->sentSets().size();
    qevClsErrorMsgs nothing;
    EXPECT_TRUE(quickBooks.doRequest(nothing, noInvoice, noEntry));
    EXPECT_EQ(ledger->sentSets().size(), sets) << "an empty set is not sent";
}

TEST_F(QuickBooksPostingTest, DeleteListRemovesTransactions)
{
    mapItem(8, u"Used Car"_s);
    qevClsQuickBooks& quickBooks = loaded();
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        auto sale = invoice({{8, 10.0 + i}});
        qevClsJournalEntry none;
        qevClsErrorMsgs errors;
        quickBooks.clearRequests();
        ASSERT_TRUE(quickBooks.addInvoice(*sale, errors));
        ASSERT_TRUE(quickBooks.doRequest(errors, *sale, none));
        ids.append(sale->qbid);
    }

    qevClsTxnItemList emptyList;
    qevClsErrorMsgs errors;
    const qsizetype sets = ledger->sentSets().size();
    EXPECT_TRUE(quickBooks.removeTxn(emptyList, errors));
    EXPECT_EQ(ledger->sentSets().size(), sets) << "an empty list sends nothing";
    EXPECT_EQ(quickBooks.requestSet().count(), 0);

    // The second of three refused: reported, the others stay deleted.
    qevClsTxnItemList list;
    list.Add(ids.at(0), 13);
    list.Add(ids.at(1), 15);
    list.Add(QString(), 13, QString(), ids.at(2));
    EXPECT_FALSE(quickBooks.removeTxn(list, errors));
    const QbRequestSet& sent = ledger->sentSets().last();
    ASSERT_EQ(sent.count(), 3);
    EXPECT_EQ(sent.requests().at(2).fields.value(QbField::txnId), ids.at(2))
        << "an item without an id sends its invoice id";
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors.item(1)->ErrorMsg().contains(ids.at(1)));
    ASSERT_EQ(posted(), 1);
    EXPECT_EQ(ledger->records(Kind::TxnQuery).at(0).value(QbField::txnId), ids.at(1));

    qevClsTxnItemList last;
    last.Add(ids.at(1), 13);
    qevClsErrorMsgs earlier;
    earlier.Add(u"earlier"_s);
    EXPECT_FALSE(quickBooks.removeTxn(last, earlier)) << "an earlier message counts";
    EXPECT_EQ(posted(), 0);
}

} // namespace
