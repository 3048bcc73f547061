#include "QuickBooksFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

// The register's accounts, all known to the package, the Vehicle item and
// stored checks and card charges to post.
class QuickBooksRegisterTest : public QuickBooksFixture {
protected:
    QuickBooksRegisterTest()
    {
        qevClsQBItem item;
        item.itemType = 8;
        item.qbName = u"Used Car"_s;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(item.addToDB(errors));
        ledger->addItem(item.qbName);
        db.connect()->execute(u"UPDATE tblAccounts SET bucketid = 1 WHERE ID = ?"_s, {inventory});
    }

    // A stored account of the chart; the package holds it unless told.
    qint32 account(const QString& name, qint32 type, bool synchronized = true)
    {
        const qint32 id = programAccount(name, type);
        if (synchronized)
            db.connect()->execute(
                u"UPDATE tblAccounts SET qbid = ? WHERE ID = ?"_s,
                {ledger->insert(Kind::AccountQuery, {{QbField::name, name}}), id});
        return id;
    }

    QString accountQbid(qint32 id)
    {
        return db.connect()
            ->scalar(u"SELECT qbid FROM tblAccounts WHERE ID = ?"_s, {id})
            .toString();
    }

    struct Line {
        double amount;
        qint32 account;
        QString memo = {};
    };

    // A stored transaction drawn on the account, dated 2026-03-05.
    std::unique_ptr<qevClsTransaction> stored(qint32 from, const QList<Line>& lines,
                                              const QString& number = {})
    {
        auto made = std::make_unique<qevClsTransaction>();
        made->account().id = from;
        made->transactiondate = QDate(2026, 3, 5).startOfDay();
        made->CheckNumber = number;
        made->memo = u"rent"_s;
        for (const Line& line : lines) {
            auto lineAccount = std::make_shared<qevClsAccount>();
            lineAccount->id = line.account;
            made->list().Add(line.amount, line.memo, lineAccount, -1);
        }
        qevClsErrorMsgs errors;
        EXPECT_TRUE(made->addToDB(errors)) << errors.Display().toStdString();
        return made;
    }

    QVariant column(const QString& name, qint32 id)
    {
        return db.connect()->scalar(
            u"SELECT "_s + name + u" FROM tblTransactionRegister WHERE ID = ?"_s, {id});
    }

    // A stored entry of 80.00 on two synchronised accounts.
    std::shared_ptr<qevClsJournalEntry> entry(double amount = 80)
    {
        auto made = std::make_shared<qevClsJournalEntry>();
        made->tDate = QDate(2026, 3, 5);
        for (const bool credit : {false, true}) {
            auto lineAccount = std::make_shared<qevClsAccount>();
            lineAccount->id = credit ? inventory : cost;
            lineAccount->acctName = credit ? u"Inventory"_s : u"Cost"_s;
            lineAccount->qbid = accountQbid(lineAccount->id);
            made->list()->Add(-1, amount, credit, lineAccount, std::make_shared<qevClsPerson>(),
                              std::make_shared<qevClsCompany>(), QString());
        }
        qevClsErrorMsgs errors;
        EXPECT_TRUE(made->addToDB(errors)) << errors.Display().toStdString();
        return made;
    }

    const QbRequestSet& lastSet() const { return ledger->sentSets().last(); }

    qint32 bank = account(u"Checking"_s, 2);
    qint32 card = account(u"Visa"_s, 4);
    qint32 inventory = account(u"Inventory Asset"_s, 12);
    qint32 expense = account(u"Office"_s, 6);
    qint32 cost = account(u"Cost of cars"_s, 3);
};

TEST_F(QuickBooksRegisterTest, CheckPostedWithTheLastPayeeAndItsLines)
{
    qevClsQuickBooks& quickBooks = loaded();
    const QString vendorId = ledger->insert(Kind::VendorQuery, {{QbField::name, u"Acme"_s}});
    const QString customerId =
        ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Smith, John"_s}});
    db.connect()->execute(u"INSERT INTO tblCompanies (ID, Company_Name, qbid) VALUES (?, ?, ?)"_s,
                          {7, u"Acme"_s, vendorId});
    db.connect()->execute(
        u"INSERT INTO tblPerson (ID, First_Name, Last_Name, qbid) VALUES (?, ?, ?, ?)"_s,
        {9, u"John"_s, u"Smith"_s, customerId});
    auto check = stored(bank, {{100.005, expense, u"paper"_s}, {20, expense}});
    db.connect()->execute(u"UPDATE tblTransactionRegister SET Payment_To = ?, payment_to_person = "
                          u"? WHERE ID = ?"_s,
                          {7, 9, check->id});
    qevClsTransactionList list;
    list.addTransaction(*check);
    qevClsErrorMsgs errors;
    errors.Add(u"the caller's"_s);
    ASSERT_TRUE(quickBooks.addTransactions(list, errors)) << errors.Display().toStdString();
    EXPECT_EQ(errors.Count(), 0) << "the error list starts empty";

    const QbRequest& sent = lastSet().requests().at(0);
    EXPECT_EQ(sent.kind, Kind::CheckAdd);
    EXPECT_EQ(sent.fields.value(QbField::payeeListId), customerId) << "the person wins";
    EXPECT_EQ(sent.fields.value(QbField::accountListId), accountQbid(bank));
    EXPECT_EQ(sent.fields.value(QbField::txnDate), u"2026-03-05"_s);
    EXPECT_EQ(sent.fields.value(QbField::memo), u"rent"_s);
    ASSERT_TRUE(sent.fields.contains(QbField::refNumber));
    EXPECT_EQ(sent.fields.value(QbField::refNumber), QString()) << "no number: cleared";
    ASSERT_EQ(sent.lines.size(), 2);
    EXPECT_EQ(sent.lines.at(0).value(QbField::amount), u"100.01"_s);
    EXPECT_EQ(sent.lines.at(0).value(QbField::memo), u"paper"_s);
    EXPECT_EQ(sent.lines.at(1).value(QbField::accountListId), accountQbid(expense));
    const QString posted = list.item(1)->qbid;
    ASSERT_FALSE(posted.isEmpty());
    EXPECT_EQ(column(u"qbid"_s, check->id).toString(), posted);
    EXPECT_EQ(ledger->find(Kind::TxnQuery, posted)->value(QbField::txnType), u"6"_s);
}

TEST_F(QuickBooksRegisterTest, CardChargeSendsAVehicleAsTheVehicleItemAtItsCost)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto charge = stored(card, {{1234.567, inventory}, {10.004, expense}});
    qevClsTransactionList list;
    list.addTransaction(*charge);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addTransactions(list, errors)) << errors.Display().toStdString();
    const QbRequest& sent = lastSet().requests().at(0);
    EXPECT_EQ(sent.kind, Kind::CreditCardChargeAdd);
    ASSERT_EQ(sent.lines.size(), 2);
    EXPECT_EQ(sent.lines.at(0).value(QbField::itemFullName), u"Used Car"_s);
    EXPECT_EQ(sent.lines.at(0).value(QbField::quantity), u"1"_s);
    EXPECT_EQ(sent.lines.at(0).value(QbField::cost), u"1234.567"_s);
    EXPECT_FALSE(sent.lines.at(0).contains(QbField::accountListId));
    EXPECT_EQ(sent.lines.at(1).value(QbField::amount), u"10.00"_s);
    EXPECT_FALSE(sent.fields.contains(QbField::memo));
}

TEST_F(QuickBooksRegisterTest, RefusalsSendNothing)
{
    qevClsQuickBooks& quickBooks = loaded();
    const qsizetype setsBefore = ledger->sentSets().size();
    const qint32 loose1 = account(u"Loose One"_s, 6, false);
    const qint32 loose2 = account(u"Loose Two"_s, 6, false);
    auto unlinked = stored(bank, {{5, loose1}, {6, loose2}});
    auto keptOut = stored(bank, {{5, expense}});
    keptOut->doNotAddToQB = true;

    qevClsTransactionList outOnly;
    outOnly.addTransaction(*keptOut);
    qevClsErrorMsgs none;
    none.Add(u"left by the caller"_s);
    EXPECT_TRUE(quickBooks.addTransactions(outOnly, none));
    EXPECT_EQ(none.Count(), 0) << "the error list is emptied";

    qevClsTransactionList list;
    list.addTransaction(*unlinked);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(quickBooks.addTransactions(list, errors));
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors.item(1)->ErrorMsg(),
              u"Account: Loose One is not synchronized with quickbooks"_s);
    EXPECT_EQ(errors.item(2)->ErrorMsg(),
              u"Account: Loose Two is not synchronized with quickbooks"_s);

    db.connect()->execute(u"DELETE FROM tblQBItems"_s);
    auto fine = stored(bank, {{5, expense}});
    qevClsTransactionList another;
    another.addTransaction(*fine);
    qevClsErrorMsgs noItem;
    EXPECT_FALSE(quickBooks.addTransactions(another, noItem));
    ASSERT_EQ(noItem.Count(), 1);
    EXPECT_EQ(noItem.item(1)->ErrorMsg(), u"Item for Vehicle not setup."_s);
    EXPECT_EQ(ledger->sentSets().size(), setsBefore) << "nothing sent";
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 0);
}

TEST_F(QuickBooksRegisterTest, RepostDeletesTheOldCheckBeforeAddingTheNew)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto check = stored(bank, {{50, expense}}, u"1001"_s);
    qevClsTransactionList first;
    first.addTransaction(*check);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addTransactions(first, errors));
    const QString old = column(u"qbid"_s, check->id).toString();
    // A change entry recorded on the check goes with the old check.
    const QString change = ledger->insert(Kind::TxnQuery, {{QbField::txnType, u"15"_s}});
    db.connect()->execute(u"UPDATE tblTransactionRegister SET changeJournalqbID = ? WHERE ID = ?"_s,
                          {change, check->id});
    const qsizetype setsBefore = ledger->sentSets().size();

    qevClsTransactionList again;
    again.addTransaction(*check);
    ASSERT_TRUE(quickBooks.addTransactions(again, errors)) << errors.Display().toStdString();
    const auto& sets = ledger->sentSets();
    ASSERT_EQ(sets.size(), setsBefore + 2);
    const QbRequestSet& deletion = sets.at(setsBefore);
    ASSERT_EQ(deletion.count(), 2);
    EXPECT_EQ(deletion.requests().at(0).kind, Kind::TxnDel);
    EXPECT_EQ(deletion.requests().at(0).fields.value(QbField::txnId), old);
    EXPECT_EQ(deletion.requests().at(0).fields.value(QbField::txnType), u"6"_s);
    EXPECT_EQ(deletion.requests().at(1).fields.value(QbField::txnId), change);
    EXPECT_EQ(deletion.requests().at(1).fields.value(QbField::txnType), u"15"_s);
    EXPECT_EQ(sets.at(setsBefore + 1).requests().at(0).kind, Kind::CheckAdd);
    EXPECT_EQ(sets.at(setsBefore + 1).requests().at(0).fields.value(QbField::refNumber), u"1001"_s);
    const QString renewed = column(u"qbid"_s, check->id).toString();
    EXPECT_NE(renewed, old);
    EXPECT_TRUE(ledger->find(Kind::TxnQuery, renewed).has_value());
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 1);
    EXPECT_EQ(column(u"changeJournalqbID"_s, check->id).toString(), change)
        << "the register keeps its change entry's id";

    // A refused deletion is told and the new check still goes in.
    ledger->scriptStatus(Kind::TxnDel, 3160, u"cannot delete"_s);
    qevClsTransactionList third;
    third.addTransaction(*check);
    qevClsErrorMsgs refused;
    EXPECT_TRUE(quickBooks.addTransactions(third, refused));
    ASSERT_GE(refused.Count(), 1);
    EXPECT_EQ(refused.item(1)->ErrorMsg(), u"cannot delete"_s);
    EXPECT_NE(column(u"qbid"_s, check->id).toString(), renewed);
}

TEST_F(QuickBooksRegisterTest, VoidAndDeleteUseTheirOwnNumbers)
{
    const struct {
        bool bank;
        QString voidType;
        QString deleteType;
    } cases[] = {{true, u"5"_s, u"6"_s}, {false, u"6"_s, u"7"_s}};
    qevClsQuickBooks& quickBooks = loaded();
    for (const auto& c : cases) {
        auto transaction = stored(c.bank ? bank : card, {{30, expense}});
        qevClsTransactionList list;
        list.addTransaction(*transaction);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(quickBooks.addTransactions(list, errors));
        qevClsJournalEntryList noEntries;
        errors.Add(u"left by the caller"_s);
        EXPECT_TRUE(quickBooks.voidTransaction(*transaction, noEntries, errors))
            << errors.Display().toStdString();
        EXPECT_EQ(errors.Count(), 0) << "the void starts from an empty error list";
        EXPECT_EQ(lastSet().requests().at(0).kind, Kind::TxnVoid);
        EXPECT_EQ(lastSet().requests().at(0).fields.value(QbField::txnType), c.voidType);
        EXPECT_EQ(ledger->find(Kind::TxnQuery, transaction->qbid)->value(QbField::isVoid), u"1"_s);

        const QString posted = transaction->qbid;
        EXPECT_TRUE(quickBooks.removeTransaction(*transaction, noEntries, errors));
        EXPECT_EQ(lastSet().requests().at(0).fields.value(QbField::txnType), c.deleteType);
        EXPECT_EQ(transaction->qbid, posted) << "the register lets go of its own ids";
        EXPECT_EQ(column(u"qbid"_s, transaction->id).toString(), posted);
        EXPECT_EQ(errors.Count(), 0);
    }
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 0);
}

TEST_F(QuickBooksRegisterTest, AMessageAlreadyListedMakesADeletionFail)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto check = stored(bank, {{30, expense}});
    qevClsTransactionList list;
    list.addTransaction(*check);
    qevClsErrorMsgs posting;
    ASSERT_TRUE(quickBooks.addTransactions(list, posting));
    check->fromID(check->id);
    auto posted = entry();
    quickBooks.clearRequests();
    qevClsInvoice none;
    ASSERT_TRUE(quickBooks.addJournalEntry(*posted, posting));
    ASSERT_TRUE(quickBooks.doRequest(posting, none, *posted));
    const QString checkId = check->qbid;
    const QString entryId = posted->qbid;

    qevClsErrorMsgs errors;
    errors.Add(u"left by the caller"_s);
    qevClsJournalEntryList noEntries;
    EXPECT_FALSE(quickBooks.removeTransaction(*check, noEntries, errors));
    EXPECT_FALSE(quickBooks.removeJE(*posted, errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(posted->qbid, entryId) << "the entry's owner lets go of its id";
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT qbid FROM tblJournalEntry WHERE id = ?"_s, {posted->id})
                  .toString(),
              entryId);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, checkId).has_value()) << "the deletions are done";
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, entryId).has_value());
}

TEST_F(QuickBooksRegisterTest, RefusedVoidIsAFailure)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto check = stored(bank, {{30, expense}});
    qevClsTransactionList list;
    list.addTransaction(*check);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(quickBooks.addTransactions(list, errors));
    ledger->scriptStatus(Kind::TxnVoid, 3170, u"cannot void"_s);
    qevClsJournalEntryList noEntries;
    EXPECT_FALSE(quickBooks.voidTransaction(*check, noEntries, errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"error occured: cannot void"_s);

    auto never = stored(bank, {{30, expense}});
    qevClsErrorMsgs notPosted;
    EXPECT_FALSE(quickBooks.voidTransaction(*never, noEntries, notPosted));
    EXPECT_EQ(notPosted.Count(), 1);
}

TEST_F(QuickBooksRegisterTest, ChangedEntriesGoBeforeTheyArePostedAnew)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto posted = entry();
    qevClsErrorMsgs errors;
    quickBooks.clearRequests();
    qevClsInvoice none;
    ASSERT_TRUE(quickBooks.addJournalEntry(*posted, errors));
    ASSERT_TRUE(quickBooks.doRequest(errors, none, *posted));
    const QString old = posted->qbid;
    qevClsJournalEntryList entries;
    entries.AddItem(*posted);
    const auto changed = entries.item(1);
    ASSERT_EQ(changed->qbid, old);

    auto check = stored(bank, {{30, expense}});
    const qsizetype setsBefore = ledger->sentSets().size();
    ASSERT_TRUE(quickBooks.addTransaction(*check, entries, errors))
        << errors.Display().toStdString();
    EXPECT_TRUE(check->qbid.isEmpty()) << "the caller's object is left as it was";
    EXPECT_FALSE(column(u"qbid"_s, check->id).toString().isEmpty());
    const auto& sets = ledger->sentSets();
    ASSERT_EQ(sets.size(), setsBefore + 3);
    EXPECT_EQ(sets.at(setsBefore + 1).requests().at(0).kind, Kind::TxnDel);
    EXPECT_EQ(sets.at(setsBefore + 1).requests().at(0).fields.value(QbField::txnId), old);
    EXPECT_EQ(sets.at(setsBefore + 2).requests().at(0).kind, Kind::JournalEntryAdd);
    EXPECT_NE(changed->qbid, old);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, old).has_value());
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT qbid FROM tblJournalEntry WHERE id = ?"_s, {changed->id})
                  .toString(),
              changed->qbid);

    // An entry left at 0 by a void is deleted, not posted again.
    for (qint32 i = 1; i <= changed->list()->Count(); ++i)
        changed->list()->item(i)->amount = 0;
    ASSERT_TRUE(quickBooks.voidTransaction(*check, entries, errors));
    EXPECT_EQ(lastSet().requests().at(0).kind, Kind::TxnDel);
    EXPECT_FALSE(ledger->find(Kind::TxnQuery, changed->qbid).has_value());
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 1) << "only the voided check is left";
}

// An entry the package would not delete is not posted a second time: the
// cost would then be in the package twice.
TEST_F(QuickBooksRegisterTest, ARefusedDeletionOfAChangedEntryStopsBeforeItIsPostedAgain)
{
    qevClsQuickBooks& quickBooks = loaded();
    auto posted = entry();
    qevClsErrorMsgs errors;
    quickBooks.clearRequests();
    qevClsInvoice none;
    ASSERT_TRUE(quickBooks.addJournalEntry(*posted, errors));
    ASSERT_TRUE(quickBooks.doRequest(errors, none, *posted));
    const QString old = posted->qbid;

    using Road = std::function<bool(qevClsTransaction&, qevClsJournalEntryList&,
                                    qevClsErrorMsgs&)>;
    const struct {
        const char* road;
        bool checkPosted;
        // The deletions refused: a removal deletes its check before the entry.
        qint32 refusals;
        Road run;
    } roads[] = {
        {"add", false, 1,
         [&](auto& t, auto& entries, auto& e) { return quickBooks.addTransaction(t, entries, e); }},
        {"void", true, 1,
         [&](auto& t, auto& entries, auto& e) { return quickBooks.voidTransaction(t, entries, e); }},
        {"remove", true, 2,
         [&](auto& t, auto& entries, auto& e) {
             return quickBooks.removeTransaction(t, entries, e);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        auto check = stored(bank, {{30, expense}});
        if (road.checkPosted) {
            qevClsTransactionList list;
            list.addTransaction(*check);
            ASSERT_TRUE(quickBooks.addTransactions(list, errors));
            check->fromID(check->id);
        }
        qevClsJournalEntryList entries;
        entries.AddItem(*posted);
        for (qint32 i = 0; i < road.refusals; ++i)
            ledger->scriptStatus(Kind::TxnDel, QbLedger::kCannotDelete, u"cannot delete"_s);
        const qsizetype held = ledger->records(Kind::TxnQuery).size();
        qevClsErrorMsgs refused;
        EXPECT_FALSE(road.run(*check, entries, refused));
        EXPECT_TRUE(refused.Display().contains(u"cannot delete"_s))
            << refused.Display().toStdString();
        EXPECT_EQ(lastSet().requests().at(0).kind, Kind::TxnDel) << "nothing posted after it";
        EXPECT_TRUE(ledger->find(Kind::TxnQuery, old).has_value());
        EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), held + (road.checkPosted ? 0 : 1))
            << "the entry is not in the package twice";
    }
}

} // namespace
