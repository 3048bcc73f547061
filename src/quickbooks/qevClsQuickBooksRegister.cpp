// Register transactions to the accounting package: checks, card charges,
// their voids and deletions, and the journal entries they change.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbException.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPostingSteps.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/qevClsQuickBooks.h"
#include "quickbooks/qevClsTxnItemList.h"

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksRegister {

using namespace QbPostingSteps;

// The delete numbers of a check and a card charge, and the void numbers.
constexpr qint32 kCheckType = 6;
constexpr qint32 kChargeType = 7;
constexpr qint32 kJournalType = 15;
constexpr qint32 kCheckVoid = 5;
constexpr qint32 kChargeVoid = 6;
constexpr qint32 kVehicleItem = 8;
constexpr qint16 kInventoryRole = 1;

QList<std::shared_ptr<qevClsTransactionLine>> linesOf(const qevClsTransaction& transaction)
{
    QList<std::shared_ptr<qevClsTransactionLine>> lines;
    for (qint32 i = 1; i <= transaction.list().Count(); ++i)
        lines.append(transaction.list().item(i));
    return lines;
}

bool drawnOnBank(const qevClsTransaction& transaction)
{
    return transaction.account().accountType()->accountType == 2;
}

// The Vehicle item's mapping; empty (with the message) when not set up.
std::shared_ptr<qevClsQBItemList> vehicleItem(qevClsErrorMsgs& errmsgs)
{
    auto items = std::make_shared<qevClsQBItemList>();
    items->fillList(false, nullptr, false, kVehicleItem);
    if (items->Count() == 0)
        errmsgs.Add(u"Item for Vehicle not setup."_s);
    return items;
}

// The payee of a check: the company, then the person, then the other name,
// the last that is set winning. False, with the message, for one the
// package does not know.
bool checkPayee(qevClsTransaction& transaction, QbRequest& request, qevClsErrorMsgs& errmsgs)
{
    qevClsCompany& company = transaction.PaymentTo();
    if (company.companyid != -1) {
        if (company.qbid.isEmpty()) {
            qint32 own = -1;
            company.fromID(own);
        }
        if (company.qbid.isEmpty()) {
            errmsgs.Add(u"Company "_s + company.companyName +
                        u" not synchronized with quickbooks."_s);
            return false;
        }
        request.set(QbField::payeeListId, company.qbid);
    }
    qevClsPerson& person = transaction.paymenttoCust();
    if (person.id() != -1) {
        if (person.qbid().isEmpty())
            person.fromID(-1);
        if (person.qbid().isEmpty()) {
            errmsgs.Add(u"Person "_s + person.FullName(false) +
                        u" not synchronized with quickbooks."_s);
            return false;
        }
        request.set(QbField::payeeListId, person.qbid());
    }
    qevClsOtherName& other = transaction.paymentToOther();
    if (other.id() != -1) {
        if (other.qbid().isEmpty())
            other.fromID(other.id());
        if (other.qbid().isEmpty()) {
            errmsgs.Add(u"Other Name: "_s + other.FullName(false) +
                        u" not synchronized with quickbooks."_s);
            return false;
        }
        request.set(QbField::payeeListId, other.qbid());
    }
    return true;
}

bool fillCheck(qevClsTransaction& transaction, QbRequest& request, qevClsErrorMsgs& errmsgs)
{
    if (!checkPayee(transaction, request, errmsgs))
        return false;
    request.set(QbField::memo, transaction.memo);
    request.set(QbField::txnDate, dateText(transaction.transactiondate.date()));
    request.set(QbField::toBePrinted, u"0"_s);
    // An empty text clears the package's reference number.
    request.set(QbField::refNumber, transaction.CheckNumber);
    request.set(QbField::accountListId, transaction.account().qbid);
    for (const auto& line : linesOf(transaction)) {
        qevClsAccount& account = *line->account;
        if (!accountSynchronized(account)) {
            errmsgs.Add(u"Account: "_s + account.acctName +
                        u" Not synchronized with quickbooks."_s);
            return false;
        }
        QMap<QString, QString>& sent = request.appendLine();
        sent.insert(QbField::lineKind, u"expense"_s);
        sent.insert(QbField::amount, centsText(line->amount));
        sent.insert(QbField::memo, line->memo);
        sent.insert(QbField::accountListId, account.qbid);
    }
    return true;
}

void fillCharge(qevClsTransaction& transaction, QbRequest& request, qint32 inventoryAccountId,
                const QString& vehicleItemName)
{
    // The company, else the person; a charge to nobody names no payee.
    const qevClsCompany& company = transaction.PaymentTo();
    if (company.companyid != -1)
        request.set(QbField::payeeListId, company.qbid);
    else if (transaction.paymenttoCust().id() != -1)
        request.set(QbField::payeeListId, transaction.paymenttoCust().qbid());
    request.set(QbField::txnDate, dateText(transaction.transactiondate.date()));
    request.set(QbField::accountListId, transaction.account().qbid);
    for (const auto& line : linesOf(transaction)) {
        QMap<QString, QString>& sent = request.appendLine();
        if (inventoryAccountId != -1 && line->account->id == inventoryAccountId) {
            // A vehicle bought on the card is the Vehicle item at its cost.
            sent.insert(QbField::lineKind, u"item"_s);
            sent.insert(QbField::itemFullName, vehicleItemName);
            sent.insert(QbField::quantity, u"1"_s);
            sent.insert(QbField::cost, QString::number(line->amount, 'g', 15));
        } else {
            sent.insert(QbField::lineKind, u"expense"_s);
            sent.insert(QbField::amount, centsText(line->amount));
            sent.insert(QbField::accountListId, line->account->qbid);
        }
    }
}

// The delete list of a posted transaction and of its change entry.
qevClsTxnItemList postedOf(const QString& qbid, bool bank, const QString& changeJournalId)
{
    qevClsTxnItemList deletion;
    deletion.Add(qbid, bank ? kCheckType : kChargeType);
    if (!changeJournalId.isEmpty())
        deletion.Add(changeJournalId, kJournalType);
    return deletion;
}

} // namespace qevClsQuickBooksRegister

using namespace qevClsQuickBooksRegister;

bool qevClsQuickBooks::repostJournalEntry(qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs)
{
    // The earlier entry goes first: while the package still holds it, a
    // second posting would count the same cost twice.
    if (!entry.qbid.isEmpty() && !removeJE(entry, errmsgs))
        return false;
    entry.qbid.clear();
    clearRequests();
    qevClsInvoice none;
    return addJournalEntry(entry, errmsgs) && doRequest(errmsgs, none, entry);
}

bool qevClsQuickBooks::addTransactions(qevClsTransactionList& transactions,
                                       qevClsErrorMsgs& errmsgs)
{
    const auto vehicle = vehicleItem(errmsgs);
    if (vehicle->Count() == 0)
        return false;
    try {
        qevClsAccountList inventory;
        inventory.fillList(nullptr, false, false, false, false, false, QDate(), -1, kInventoryRole);
        const qint32 inventoryAccountId = inventory.Count() > 0 ? inventory.item(1)->id : -1;
        errmsgs.Clear();
        for (qint32 position = 1; position <= transactions.Count(); ++position) {
            qevClsTransaction& transaction = *transactions.item(position);
            if (transaction.doNotAddToQB)
                continue;
            transaction.fromID(transaction.id);
            for (const auto& line : linesOf(transaction))
                if (!accountSynchronized(*line->account))
                    errmsgs.Add(u"Account: "_s + line->account->acctName +
                                u" is not synchronized with quickbooks"_s);
            if (!accountSynchronized(transaction.account()))
                errmsgs.Add(u"Account: "_s + transaction.account().acctName +
                            u" is not synchronized with quickbooks"_s);
            if (errmsgs.Count() > 0)
                return false;
            // A posted transaction is taken out of the package before its
            // new form goes in; a refusal stays in the error list.
            if (!transaction.qbid.isEmpty()) {
                qevClsJournalEntryList noEntries;
                removeTransaction(transaction, noEntries, errmsgs);
            }
            const bool bank = drawnOnBank(transaction);
            QbRequestSet& set = requestSet();
            set.clear();
            set.setOnError(1);
            if (bank) {
                if (!fillCheck(transaction, set.append(QbRequest::Kind::CheckAdd), errmsgs)) {
                    set.clear();
                    return false;
                }
            } else {
                fillCharge(transaction, set.append(QbRequest::Kind::CreditCardChargeAdd),
                           inventoryAccountId, vehicle->item(1)->qbName);
            }
            set.setOnError(1);
            const QbResponse response = sendRequests().value(0);
            if (response.statusCode != 0) {
                errmsgs.Add(u"error occured: "_s + response.statusMessage);
                return false;
            }
            if (!response.hasRecord())
                continue;
            transaction.qbid = response.record().value(QbField::txnId);
            transaction.EditSequence = QbSyncSteps::editSequenceOf(response.record());
            transaction.updateQBID();
        }
        return true;
    } catch (const RaisedError& error) {
        QbSyncSteps::reportUnexpected(errmsgs, error.description());
    } catch (const DbException& error) {
        QbSyncSteps::reportUnexpected(errmsgs, error.message());
    }
    return false;
}

bool qevClsQuickBooks::addTransaction(qevClsTransaction& transaction,
                                      qevClsJournalEntryList& changedJEs, qevClsErrorMsgs& errmsgs)
{
    qevClsTransactionList one;
    // The list posts a copy: the new ids reach the stored row, and the
    // caller's object is left as it was.
    one.addTransaction(transaction);
    const bool result = addTransactions(one, errmsgs);
    for (const auto& entry : changedJEs.NewEnum())
        if (!repostJournalEntry(*entry, errmsgs))
            return false;
    return result;
}

bool qevClsQuickBooks::voidTransaction(qevClsTransaction& transaction,
                                       qevClsJournalEntryList& changedJEs, qevClsErrorMsgs& errmsgs)
{
    if (vehicleItem(errmsgs)->Count() == 0)
        return false;
    if (transaction.doNotAddToQB)
        return true;
    try {
        transaction.fromID(transaction.id);
        errmsgs.Clear();
        if (transaction.qbid.isEmpty()) {
            errmsgs.Add(u"The transaction is not in QuickBooks, so it cannot be voided there."_s);
            return false;
        }
        QbRequestSet& set = requestSet();
        set.clear();
        QbRequest& request = set.append(QbRequest::Kind::TxnVoid);
        request.set(QbField::txnId, transaction.qbid);
        request.set(QbField::txnType,
                    QString::number(drawnOnBank(transaction) ? kCheckVoid : kChargeVoid));
        set.setOnError(1);
        const QbResponse response = sendRequests().value(0);
        bool refused = false;
        if (response.statusCode != 0) {
            errmsgs.Add(u"error occured: "_s + response.statusMessage);
            refused = true;
        }
        for (const auto& entry : changedJEs.NewEnum()) {
            if (entry->amtAdded() > 0) {
                if (!repostJournalEntry(*entry, errmsgs))
                    return false;
            } else if (!entry->qbid.isEmpty() && !removeJE(*entry, errmsgs)) {
                return false;
            }
        }
        return !refused;
    } catch (const RaisedError& error) {
        errmsgs.Add(error.description());
    } catch (const DbException& error) {
        errmsgs.Add(error.message());
    }
    return false;
}

bool qevClsQuickBooks::removeTransaction(qevClsTransaction& transaction,
                                         qevClsJournalEntryList& changedJEs,
                                         qevClsErrorMsgs& errmsgs)
{
    if (transaction.doNotAddToQB)
        return true;
    qevClsTxnItemList deletion =
        postedOf(transaction.qbid, drawnOnBank(transaction), transaction.changeJournalID);
    // The register lets go of the transaction's ids itself, once it knows
    // the deletion went through; a message already in the list makes the
    // removal a failure, as with any delete list.
    const bool result = removeTxn(deletion, errmsgs);
    for (const auto& entry : changedJEs.NewEnum()) {
        if (entry->amtAdded() != 0) {
            if (!repostJournalEntry(*entry, errmsgs))
                return false;
        } else if (!entry->qbid.isEmpty() && !removeJE(*entry, errmsgs)) {
            return false;
        }
    }
    return result;
}

bool qevClsQuickBooks::removeJE(qevClsJournalEntry& journalEntry, qevClsErrorMsgs& errmsgs)
{
    // The entry keeps its id: whoever owns the entry decides what it names.
    qevClsTxnItemList deletion;
    deletion.Add(journalEntry.qbid, kJournalType);
    return removeTxn(deletion, errmsgs);
}

bool qevClsQuickBooks::sellDeal(qevClsDeal&, qevClsErrorMsgs&)
{
    return false;
}
