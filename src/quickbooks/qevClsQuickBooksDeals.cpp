// A deal's sale, its status changes, its customer deposits and its removal,
// carried into the accounting package.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsInvoiceList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "payments/qevClsClosedAmount.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPostingSteps.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsQuickBooks.h"
#include "quickbooks/qevClsTxnItem.h"
#include "quickbooks/qevClsTxnItemList.h"

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksDeals {

using namespace QbPostingSteps;

constexpr qint16 kReceivableRole = 17;
constexpr qint16 kNotesRole = 22;
constexpr qint32 kDealInvoiceTxn = 13;
constexpr qint32 kDealJournalTxn = 15;

// The first account of the posting role in the chart's order; null when no
// account carries the role.
std::shared_ptr<qevClsAccount> firstOfRole(qint16 role)
{
    qevClsAccountList accounts;
    accounts.fillList(nullptr, false, false, false, false, false, QDate(), -1, role);
    return accounts.Count() > 0 ? accounts.item(1) : nullptr;
}

QString noAccountOfRole(const QString& roleName)
{
    return u"No account has the posting role "_s + roleName + u"."_s;
}

// A credit applied to an invoice: the credit transaction's amount set
// against the invoice, no money taken.
void appendCredit(QbRequest& request, const QString& invoiceQbid, double amount,
                  const QString& creditQbid)
{
    QMap<QString, QString>& applied = request.appendLine();
    applied.insert(QbField::appliedTxnId, invoiceQbid);
    applied.insert(QbField::appliedAmount, centsText(amount));
    applied.insert(QbField::creditTxnId, creditQbid);
}

// True when every response was accepted; refusals go into the error list.
bool allAccepted(const QList<QbResponse>& responses, qevClsErrorMsgs& errmsgs)
{
    bool accepted = true;
    for (const QbResponse& response : responses) {
        if (response.statusCode != 0) {
            errmsgs.Add(response.statusMessage);
            accepted = false;
        }
    }
    return accepted;
}

} // namespace qevClsQuickBooksDeals

using namespace qevClsQuickBooksDeals;

bool qevClsQuickBooks::changeStatus(qevClsDeal& deal, qevClsClosedAmountList& closedAmts,
                                    qevClsErrorMsgs& errmsgs)
{
    qevClsJournalEntry& note = deal.closedJEnote();
    qevClsJournalEntry& receivable = deal.closedjear();
    qevClsJournalEntry& blueBook = deal.BlueBook();
    if (note.toClose) {
        for (qint32 i = 1; i <= closedAmts.Count(); ++i) {
            qevClsInvoice& open = *closedAmts.item(i)->invoice;
            if (open.qbid.isEmpty() && !addCharge(open, errmsgs))
                return false;
        }
    }
    if (errmsgs.Count() > 0)
        return false;
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    bool refused = false;
    if (note.toClose) {
        qevClsPerson& buyer = deal.buyer().Buyer1();
        if (buyer.qbid().isEmpty())
            buyer.fromID(-1);
        if (buyer.qbid().isEmpty()) {
            qevClsPersonList toAdd;
            toAdd.addPerson(buyer, QString());
            if (!addCustomer(toAdd, errmsgs))
                return false;
            if (toAdd.Count() > 0)
                deal.buyer().setBuyer1(toAdd.item(1));
        }
        const qevClsPerson& customer = deal.buyer().Buyer1();
        if (customer.qbid().isEmpty()) {
            errmsgs.Add(u"Person: "_s + customer.FullName(false) +
                        u" is not synchronized with quickbooks"_s);
            return false;
        }
        set.clear();
        QList<qevClsJournalEntry*> appended;
        for (qevClsJournalEntry* entry : {&note, &receivable, &blueBook}) {
            if (entry->amtAdded() <= 0)
                continue;
            const qint32 built = set.count();
            if (!addJournalEntry(*entry, errmsgs))
                return false;
            if (set.count() > built)
                appended.append(entry);
        }
        if (set.count() == 0)
            return true;
        set.setOnError(1);
        const QList<QbResponse> responses = sendRequests();
        if (note.list()->Count() == 0 && receivable.list()->Count() == 0)
            return true;
        for (qsizetype i = 0; i < responses.size() && i < appended.size(); ++i) {
            const QbResponse& response = responses.at(i);
            if (response.statusCode != 0) {
                errmsgs.Add(response.statusMessage);
                return false;
            }
            if (!response.hasRecord())
                continue;
            appended.at(i)->qbid = response.record().value(QbField::txnId);
            appended.at(i)->updateQBID();
        }
        set.clear();
        const auto receivableAccount = firstOfRole(kReceivableRole);
        const auto notesAccount = firstOfRole(kNotesRole);
        qint32 receivableRequest = -1;
        qint32 noteRequest = -1;
        if (receivableAccount && closedAmts.totalAR(*receivableAccount) > 0) {
            set.append(QbRequest::Kind::ReceivePaymentAdd);
            receivableRequest = set.count() - 1;
        }
        if (notesAccount && closedAmts.totalAR(*notesAccount) > 0) {
            set.append(QbRequest::Kind::ReceivePaymentAdd);
            noteRequest = set.count() - 1;
        }
        for (qint32 i = 1; i <= closedAmts.Count(); ++i) {
            const auto& closed = *closedAmts.item(i);
            const qevClsInvoice& open = *closed.invoice;
            const bool onReceivable =
                receivableAccount && open.accountTo()->id == receivableAccount->id;
            const qint32 chosen = onReceivable ? receivableRequest : noteRequest;
            if (chosen < 0) {
                // Nothing open on that side: no credit can carry this amount.
                errmsgs.Add(u"No closing credit could be applied to the invoice of "_s +
                            open.accountTo()->acctName + u"."_s);
                refused = true;
                continue;
            }
            QbRequest& request = set.at(chosen);
            appendCredit(request, open.qbid, closed.amount,
                         onReceivable ? receivable.qbid : note.qbid);
            request.set(QbField::customerListId, customer.qbid());
            request.set(QbField::accountListId, open.accountTo()->qbid);
        }
        if (set.count() > 0) {
            set.setOnError(1);
            // A refused credit is told but does not fail the status change.
            allAccepted(sendRequests(), errmsgs);
        }
    }
    if (note.reOpen) {
        qevClsTxnItemList deletion;
        for (const qevClsJournalEntry* entry : {&note, &receivable, &blueBook})
            if (!entry->qbid.isEmpty())
                deletion.Add(entry->qbid, kDealJournalTxn);
        qevClsInvoiceList added;
        added.stocknum = deal.stocknum();
        added.added = true;
        bool allOfTheDeal = false;
        added.fillList(allOfTheDeal, false);
        // The invoices the status change added leave the program whatever
        // the package answers: one never posted is refused by the package
        // every time and would otherwise stay on the account for good.
        for (qint32 i = 1; i <= added.Count(); ++i) {
            deletion.Add(added.item(i)->qbid, kDealInvoiceTxn);
            added.item(i)->removeFromDB(added.item(i)->id);
        }
        for (qevClsJournalEntry* entry : {&note, &receivable, &blueBook})
            entry->qbid.clear();
        deal.updateClosedJEID();
        if (!removeTxn(deletion, errmsgs))
            return false;
    }
    return !refused;
}

bool qevClsQuickBooks::applyDeposits(qevClsDeal& deal, qevClsErrorMsgs& errmsgs)
{
    return applyDepositsWith(deal, firstOfRole(kNotesRole), errmsgs);
}

bool qevClsQuickBooks::applyDepositsWith(qevClsDeal& deal,
                                         const std::shared_ptr<qevClsAccount>& notes,
                                         qevClsErrorMsgs& errmsgs)
{
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    qevClsJournalEntry& deposits = deal.depositJE();
    qevClsInvoice none;
    if (!addJournalEntry(deposits, errmsgs) || !doRequest(errmsgs, none, deposits))
        return false;
    if (!notes) {
        errmsgs.Add(noAccountOfRole(u"Notes Recievable"_s));
        return false;
    }
    set.clear();
    set.setOnError(1);
    QbRequest& credit = set.append(QbRequest::Kind::ReceivePaymentAdd);
    appendCredit(credit, deal.invoice().qbid, deal.totalDeposits(), deposits.qbid);
    credit.set(QbField::customerListId, deal.buyer().Buyer1().qbid());
    credit.set(QbField::accountListId, notes->qbid);
    set.setOnError(1);
    // The deposit entry is posted either way; a refused credit is only told.
    allAccepted(sendRequests().mid(0, 1), errmsgs);
    return true;
}

bool qevClsQuickBooks::removeDeal(qevClsDeal& deal, qevClsDealList& tradeDeals,
                                  qevClsTxnItemList& dealDelete, qevClsInvoiceList& removedInvoices,
                                  qevClsErrorMsgs& errmsgs)
{
    qevClsTxnItemList deletion;
    for (const auto& item : dealDelete.NewEnum())
        deletion.Add(item->qbid, item->txnType, item->depositId, QString());
    for (qint32 i = 1; i <= removedInvoices.Count(); ++i)
        deletion.Add(removedInvoices.item(i)->qbid, kDealInvoiceTxn);
    for (const qevClsJournalEntry* entry :
         {&deal.depositJE(), &deal.cogsJE(), &deal.tradeBad(), &deal.tradeJE()})
        if (!entry->qbid.isEmpty())
            deletion.Add(entry->qbid, kDealJournalTxn);
    for (qint32 i = 1; i <= tradeDeals.Count(); ++i) {
        qevClsDeal& traded = tradeDeals.item(i);
        if (!traded.closedjear().qbid.isEmpty())
            deletion.Add(traded.closedjear().qbid, kDealJournalTxn);
        if (!traded.closedJEnote().qbid.isEmpty())
            deletion.Add(traded.closedJEnote().qbid, kDealJournalTxn);
        // A refusal leaves its message in the list, which the final
        // deletion then counts.
        if (traded.dealPayment().id != -1)
            removepayment(traded.dealPayment(), errmsgs);
    }
    return removeTxn(deletion, errmsgs);
}

bool qevClsQuickBooks::addDeal(qevClsDeal& deal, qevClsDealList& dealList,
                               qevClsPaymentGroupList& groups, qevClsErrorMsgs& errmsgs)
{
    // The ids the package hands back for one sale are written in one unit
    // of work: one commit for the sale, not one per record. Whatever the
    // package accepted stays accepted, so the unit is committed also when a
    // step stopped, and rewritten record by record should the commit fail.
    std::optional<TransactionScope> unit;
    unit.emplace(TransactionScope::WriteLock::AtBegin);
    try {
        const bool result = postDeal(deal, dealList, groups, errmsgs);
        keepIds(unit, deal, dealList, groups);
        return result;
    } catch (...) {
        keepIds(unit, deal, dealList, groups);
        throw;
    }
}

void qevClsQuickBooks::keepIds(std::optional<TransactionScope>& unit, qevClsDeal& deal,
                               qevClsDealList& dealList, qevClsPaymentGroupList& groups)
{
    try {
        unit->commit();
        unit.reset();
        return;
    } catch (const DbException&) {
        unit.reset();
    }
    for (qevClsJournalEntry* entry :
         {&deal.cogsJE(), &deal.tradeBad(), &deal.tradeJE(), &deal.depositJE()})
        entry->updateQBID();
    deal.invoice().updateQBID();
    const auto rewritePayments = [](qevClsPaymentGroup& group) {
        for (const auto& payment : group.paymentList->NewEnum())
            payment->updateQBID(payment->qbid);
    };
    rewritePayments(deal.dealPayment());
    for (const auto& group : groups.NewEnum())
        rewritePayments(*group);
    for (qint32 i = 1; i <= dealList.Count(); ++i) {
        qevClsDeal& closing = dealList.item(i);
        for (qevClsJournalEntry* entry :
             {&closing.closedJEnote(), &closing.closedjear(), &closing.BlueBook()})
            entry->updateQBID();
    }
}

bool qevClsQuickBooks::postDeal(qevClsDeal& deal, qevClsDealList& dealList,
                                qevClsPaymentGroupList& groups, qevClsErrorMsgs& errmsgs)
{
    bool result = true;
    const auto notes = firstOfRole(kNotesRole);
    qevClsBuyer& buyers = deal.buyer();
    qevClsPerson& first = buyers.Buyer1();
    qevClsPerson& second = buyers.Buyer2();
    const bool hasSecond = second.id() != -1;
    // Either buyer the package does not know yet is added; each takes its
    // own id back, matched by record id, so a buyer 2 alone is served too.
    qevClsPersonList toAdd;
    if (first.qbid().isEmpty())
        toAdd.addPerson(first, QString());
    if (hasSecond && second.qbid().isEmpty())
        toAdd.addPerson(second, QString());
    if (toAdd.Count() > 0) {
        if (!addCustomer(toAdd, errmsgs))
            result = false;
        for (qint32 i = 1; i <= toAdd.Count(); ++i) {
            const auto added = toAdd.item(i);
            if (first.qbid().isEmpty() && added->id() == first.id())
                first.setQbid(added->qbid());
            else if (hasSecond && second.qbid().isEmpty() && added->id() == second.id())
                second.setQbid(added->qbid());
        }
    }
    qevClsInvoice& sale = deal.invoice();
    sale.setCust(buyers.sharedBuyer1());
    deal.dealPayment().cust.set(buyers.sharedBuyer1());
    for (const auto& group : groups.NewEnum())
        if (!addPayment(*group, errmsgs))
            return false;
    for (qint32 i = 1; i <= dealList.Count(); ++i) {
        qevClsDeal& closing = dealList.item(i);
        if (!changeStatus(closing, closing.closedAmts(), errmsgs))
            return false;
    }
    // The sale is judged on its own checks: a message left by an earlier
    // step must not keep it out.
    clearRequests();
    errmsgs.Clear();
    if (sale.invoiceLineList()->Count() > 0 && !addInvoice(sale, errmsgs, &deal))
        result = false;
    // A sale invoice that could not be built leaves nothing in the set, so
    // its cost entry goes alone and is withdrawn again by doRequest.
    if (!addJournalEntry(deal.cogsJE(), errmsgs))
        result = false;
    if (!doRequest(errmsgs, sale, deal.cogsJE()))
        result = false;
    clearRequests();
    if (deal.tradeBad().id != -1) {
        qevClsInvoice none;
        if (!addJournalEntry(deal.tradeBad(), errmsgs) ||
            !doRequest(errmsgs, none, deal.tradeBad()))
            result = false;
        clearRequests();
    }
    qevClsJournalEntry& trade = deal.tradeJE();
    if (trade.id != -1) {
        qevClsInvoice none;
        if (!addJournalEntry(trade, errmsgs) || !doRequest(errmsgs, none, trade))
            result = false;
        clearRequests();
        if (!notes) {
            errmsgs.Add(noAccountOfRole(u"Notes Recievable"_s));
            result = false;
        } else {
            QbRequestSet& set = requestSet();
            QbRequest& credit = set.append(QbRequest::Kind::ReceivePaymentAdd);
            appendCredit(credit, sale.qbid, trade.amtAdded(), trade.qbid);
            credit.set(QbField::customerListId, first.qbid());
            credit.set(QbField::accountListId, notes->qbid);
            set.setOnError(1);
            // A refused trade-in credit is told and leaves the result alone.
            allAccepted(sendRequests(), errmsgs);
        }
    }
    qevClsPaymentGroup& down = deal.dealPayment();
    if (down.total() > 0) {
        // The lines pay the sale invoice itself; the deal owns both, so the
        // lines hold it without owning it.
        const std::shared_ptr<qevClsInvoice> saleInvoice(std::shared_ptr<void>(), &sale);
        for (const auto& payment : down.paymentList->NewEnum())
            for (const auto& line : payment->list->NewEnum())
                line->setInvoice(saleInvoice);
        if (!addPayment(down, errmsgs))
            return false;
    }
    // The deposits' own outcome is in the error list; it leaves the sale's alone.
    if (deal.totalDeposits() > 0)
        applyDepositsWith(deal, notes, errmsgs);
    return result;
}
