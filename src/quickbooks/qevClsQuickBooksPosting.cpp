// Invoices and journal entries to the accounting package, and the deletion
// of posted transactions through a delete list.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "platform/DbException.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbLedger.h"
#include "quickbooks/QbPostingSteps.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/qevClsQuickBooks.h"
#include "quickbooks/qevClsTxnItem.h"
#include "quickbooks/qevClsTxnItemList.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksPosting {

struct RoleItem {
    qint32 role;
    qint32 itemType;
    const char16_t* missing;
};

// The item every posting role is sold under, and what is said when the
// dealership has not mapped that item.
const RoleItem kRoleItems[] = {
    {1, 14, u"TradeIn item not setup."},      {2, 2, u"Car Sales Tax Item not setup."},
    {3, 1, u"Inventory Tax Item not setup."}, {4, 3, u"Repair Tax Item not setup."},
    {5, 6, u"MiscCharge Item not setup."},    {6, 7, u"Deposit Item not setup."},
    {7, 10, u"Itemized Item not setup."},     {8, 8, u"Vehcle Item not setup."},
    {9, 5, u"Late Fee Item not setup."},      {10, 4, u"RepoFee Item not setup."},
    {11, 9, u"Interest Item not setup."},     {12, 11, u"REpair Item not setup."},
    {23, 13, u"TradeInOver item not setup."},
};

const RoleItem* roleItemOf(qint32 role)
{
    for (const RoleItem& entry : kRoleItems)
        if (entry.role == role)
            return &entry;
    return nullptr;
}

using QbPostingSteps::accountSynchronized;
using QbPostingSteps::centsText;
using QbPostingSteps::dateText;

QString notSynchronized(const qevClsAccount& account)
{
    return QbPostingSteps::accountNotSynchronized(account);
}

// Withdraws one transaction the package accepted alone. The id is cleared
// when the package confirmed the deletion; a refused deletion keeps it, so
// the record still names what the package holds.
void withdraw(qevClsQuickBooks& link, QString& qbid, qint32 txnType, qevClsErrorMsgs& errmsgs)
{
    qevClsTxnItemList deletion;
    deletion.Add(qbid, txnType);
    if (link.deleteConfirmed(deletion, errmsgs))
        qbid.clear();
}

} // namespace qevClsQuickBooksPosting

using namespace qevClsQuickBooksPosting;

bool qevClsQuickBooks::removeTxn(qevClsTxnItemList& list, qevClsErrorMsgs& errmsgs)
{
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    for (const auto& entry : list.NewEnum()) {
        QbRequest& remove = set.append(QbRequest::Kind::TxnDel);
        remove.set(QbField::txnType, QString::number(entry->txnType));
        remove.set(QbField::txnId, entry->qbid.isEmpty() ? entry->invoiceqbid : entry->qbid);
    }
    if (list.Count() == 0)
        return true;
    set.setOnError(1);
    for (const QbResponse& response : sendRequests())
        if (response.statusCode != 0)
            errmsgs.Add(response.statusMessage);
    return errmsgs.Count() == 0;
}

bool qevClsQuickBooks::deleteConfirmed(qevClsTxnItemList& list, qevClsErrorMsgs& errmsgs)
{
    qevClsErrorMsgs own;
    const bool deleted = removeTxn(list, own);
    for (qint32 i = 1; i <= own.Count(); ++i)
        errmsgs.Add(own.item(i)->ErrorMsg());
    return deleted;
}

bool qevClsQuickBooks::addInvoice(qevClsInvoice& invoice, qevClsErrorMsgs& errmsgs,
                                  const qevClsDeal* deal)
{
    QbRequestSet& set = requestSet();
    const qint32 built = set.count();
    try {
        qevClsAccount& receivable = *invoice.accountTo();
        if (!accountSynchronized(receivable))
            errmsgs.Add(notSynchronized(receivable));
        if (errmsgs.Count() > 0)
            return false;
        set.setOnError(1);
        QbRequest& request = set.append(QbRequest::Kind::InvoiceAdd);
        request.set(QbField::customerListId, invoice.cust()->qbid());
        request.set(QbField::dueDate, dateText(invoice.dueDate));
        request.set(QbField::txnDate, dateText(invoice.tDate));
        request.set(QbField::accountListId, receivable.qbid);
        for (const auto& line : invoice.invoiceLineList()->NewEnum()) {
            // Each line looks its own item up: a role without an item is
            // refused rather than sold under the previous line's item.
            const qint32 role = line->bucket()->bucket;
            const RoleItem* roleItem = roleItemOf(role);
            if (roleItem == nullptr) {
                errmsgs.Add(u"No QuickBooks item belongs to the posting role %1."_s.arg(role));
                set.clear();
                return false;
            }
            qevClsQBItemList items;
            items.fillList(false, nullptr, false, roleItem->itemType);
            if (items.Count() == 0) {
                errmsgs.Add(QString::fromUtf16(roleItem->missing));
                set.clear();
                return false;
            }
            const auto item = items.item(1);
            QMap<QString, QString>& sent = set.last().appendLine();
            sent.insert(QbField::itemFullName, item->qbName);
            sent.insert(QbField::description, item->QBDescription(deal));
            sent.insert(QbField::quantity, u"1"_s);
            sent.insert(QbField::amount, centsText(line->amount));
        }
        return true;
    } catch (const RaisedError& error) {
        QbSyncSteps::reportUnexpected(errmsgs, error.description());
    } catch (const DbException& error) {
        QbSyncSteps::reportUnexpected(errmsgs, error.message());
    }
    if (set.count() > built)
        set.clear();
    return false;
}

bool qevClsQuickBooks::addJournalEntry(qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs)
{
    // An entry is judged on its own checks alone.
    errmsgs.Clear();
    const auto& lines = entry.list()->NewEnum();
    // An entry is passed over only when it posts nothing at all.
    bool anyAmount = false;
    for (const auto& line : lines)
        anyAmount = anyAmount || line->amount != 0;
    if (!anyAmount)
        return true;
    for (const auto& line : lines)
        if (!accountSynchronized(*line->account()))
            errmsgs.Add(notSynchronized(*line->account()));
    if (errmsgs.Count() > 0)
        return false;
    QbRequestSet& set = requestSet();
    set.append(QbRequest::Kind::JournalEntryAdd).set(QbField::txnDate, dateText(entry.tDate));
    for (const auto& line : lines) {
        QMap<QString, QString> sent;
        sent.insert(QbField::lineKind, line->subtracted ? u"credit"_s : u"debit"_s);
        sent.insert(QbField::amount, centsText(line->amount));
        sent.insert(QbField::accountListId, line->account()->qbid);
        sent.insert(QbField::memo, line->memo);
        qevClsPerson& customer = *line->cust();
        if (customer.id() != -1) {
            if (customer.qbid().isEmpty())
                customer.fromID(-1);
            if (customer.qbid().isEmpty()) {
                errmsgs.Add(u"Customer: "_s + customer.FullName(false) +
                            u" is not sychronized with quickbooks"_s);
                set.clear();
                return false;
            }
            sent.insert(QbField::entityListId, customer.qbid());
        }
        set.last().lines.append(sent);
    }
    return true;
}

bool qevClsQuickBooks::doRequest(qevClsErrorMsgs& errmsgs, qevClsInvoice& invoice,
                                 qevClsJournalEntry& entry)
{
    QbRequestSet& set = requestSet();
    if (set.count() == 0)
        return true;
    set.setOnError(1);
    // Every response is read: an id the package accepted is kept even when
    // the other request of the pair was refused.
    bool refused = false;
    for (const QbResponse& response : sendRequests()) {
        if (response.statusCode != 0) {
            errmsgs.Add(u"Error occured: "_s + response.statusMessage);
            refused = true;
            continue;
        }
        if (!response.hasRecord())
            continue;
        const QbRecord& record = response.record();
        if (record.value(QbField::objectType) == QbLedger::kInvoiceObjectType)
            invoice.qbid = record.value(QbField::txnId);
        else
            entry.qbid = record.value(QbField::txnId);
    }
    bool withdrawn = false;
    if (!entry.qbid.isEmpty() && invoice.qbid.isEmpty() && invoice.id != -1) {
        withdraw(*this, entry.qbid, 15, errmsgs);
        withdrawn = true;
    } else if (entry.qbid.isEmpty() && !invoice.qbid.isEmpty() && entry.id != -1) {
        withdraw(*this, invoice.qbid, 13, errmsgs);
        withdrawn = true;
    }
    invoice.updateQBID();
    entry.updateQBID();
    return !refused && !withdrawn;
}
