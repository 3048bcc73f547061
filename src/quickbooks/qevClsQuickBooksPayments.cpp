// Payment groups to the accounting package: the payer, the invoices paid,
// one received payment per way paid and the change handed back.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbException.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbLedger.h"
#include "quickbooks/QbPostingSteps.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsQuickBooks.h"
#include "quickbooks/qevClsTxnItemList.h"

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksPayments {

using namespace QbPostingSteps;

constexpr qint32 kCredit = 5;
constexpr qint32 kSpecialCredit = 6;

bool isCredit(const qevClsPayment& payment)
{
    const qint32 way = payment.wayPaid->id();
    return way == kCredit || way == kSpecialCredit;
}

// The invoice the payment's first line pays; null for a payment without
// lines.
std::shared_ptr<qevClsInvoice> firstInvoice(const qevClsPayment& payment)
{
    return payment.list->Count() > 0 ? payment.list->item(1)->invoice() : nullptr;
}

QString receivableOf(const qevClsPayment& payment)
{
    const auto invoice = firstInvoice(payment);
    return invoice ? invoice->accountTo()->qbid : QString();
}

void fillPayment(QbRequest& request, const qevClsPaymentGroup& group, const qevClsPayment& payment)
{
    request.set(QbField::customerListId, group.cust->qbid());
    request.set(QbField::txnDate, dateText(group.paymentDate));
    request.set(QbField::paymentMethod, payment.wayPaid->description());
    request.set(QbField::accountListId, receivableOf(payment));
    // A credit is a discount on the invoices it pays, never money taken.
    if (!isCredit(payment))
        request.set(QbField::totalAmount, centsText(payment.totalPayment));
    for (const auto& line : payment.list->NewEnum()) {
        QMap<QString, QString>& applied = request.appendLine();
        if (isCredit(payment)) {
            applied.insert(QbField::accountListId, payment.discountAccount->qbid);
            applied.insert(QbField::discountAmount, centsText(line->amount));
        } else {
            applied.insert(QbField::amount, centsText(line->amount));
        }
        applied.insert(QbField::appliedTxnId, line->invoice()->qbid);
    }
}

// The invoice of a note sale, of interest or of car sales tax is written
// by the payment itself and goes with it.
bool paymentWritesInvoice(const qevClsInvoice& invoice)
{
    if (invoice.invoiceLineList()->Count() == 0)
        return false;
    const qint32 role = invoice.invoiceLineList()->item(1)->bucket()->bucket;
    return role == 26 || role == 11 || role == 2;
}

} // namespace qevClsQuickBooksPayments

using namespace qevClsQuickBooksPayments;

bool qevClsQuickBooks::addPayment(qevClsPaymentGroup& group, qevClsErrorMsgs& errmsgs)
{
    if (group.cust->qbid().isEmpty())
        group.cust->fromID(-1);
    if (group.cust->qbid().isEmpty()) {
        qevClsPersonList toAdd;
        toAdd.addPerson(*group.cust, QString());
        if (addCustomer(toAdd, errmsgs) && toAdd.Count() > 0)
            group.cust.set(toAdd.item(1));
    }
    if (group.cust->qbid().isEmpty()) {
        errmsgs.Add(u"Person: "_s + group.cust->FullName(false) +
                    u" is not synchronized with quickbooks."_s);
        return false;
    }
    qevClsAccount& deposit = *group.toAccount;
    if (deposit.id != -1 && !accountSynchronized(deposit))
        errmsgs.Add(u"Account:"_s + deposit.acctName + u" is not synchronized with quickbooks"_s);
    qevClsAccount& discount = *group.discountAccount;
    if (discount.id != -1 && !accountSynchronized(discount))
        errmsgs.Add(u"Account: "_s + discount.acctName + u" is not synchronized with quickbooks"_s);
    const auto payments = group.paymentList->NewEnum();
    for (const auto& payment : payments) {
        const auto first = firstInvoice(*payment);
        if (first && !accountSynchronized(*first->accountTo()))
            errmsgs.Add(u"Account:"_s + first->accountTo()->acctName +
                        u" is not synchronized with quickbooks"_s);
        // Invoices reach the package before the payments that pay them. The
        // account messages gathered so far are dropped first: the invoice's
        // own check reports its receivable account again.
        for (const auto& line : payment->list->NewEnum()) {
            qevClsInvoice& invoice = *line->invoice();
            if (!invoice.qbid.isEmpty())
                continue;
            clearRequests();
            errmsgs.Clear();
            invoice.setCust(group.cust.ptr());
            qevClsJournalEntry none;
            if (!addInvoice(invoice, errmsgs) || !doRequest(errmsgs, invoice, none))
                return false;
        }
    }
    if (errmsgs.Count() > 0)
        return false;
    try {
        QbRequestSet& set = requestSet();
        set.clear();
        set.setOnError(1);
        for (const auto& payment : payments)
            fillPayment(set.append(QbRequest::Kind::ReceivePaymentAdd), group, *payment);
        set.setOnError(1);
        // A refusal is told in the error list and leaves that payment
        // without an id; it does not make the posting fail.
        const QList<QbResponse> responses = sendRequests();
        for (qsizetype j = 0; j < responses.size() && j < payments.size(); ++j) {
            const QbResponse& response = responses.at(j);
            if (response.statusCode != 0) {
                errmsgs.Add(response.statusMessage);
                continue;
            }
            if (response.hasRecord() &&
                response.record().value(QbField::objectType) == QbLedger::kPaymentObjectType) {
                qevClsPayment& payment = *payments.at(j);
                payment.qbid = response.record().value(QbField::txnId);
                payment.updateQBID(payment.qbid);
            }
        }
        for (const auto& payment : payments) {
            qevClsJournalEntry& changeEntry = *payment->changeJE;
            if (changeEntry.id == -1)
                continue;
            clearRequests();
            qevClsInvoice none;
            if (!addJournalEntry(changeEntry, errmsgs) || !doRequest(errmsgs, none, changeEntry))
                return false;
            set.clear();
            set.setOnError(1);
            QbRequest& credit = set.append(QbRequest::Kind::ReceivePaymentAdd);
            QMap<QString, QString>& applied = credit.appendLine();
            applied.insert(QbField::appliedTxnId, changeEntry.qbid);
            applied.insert(QbField::appliedAmount, centsText(payment->Change->total()));
            applied.insert(QbField::creditTxnId, payment->qbid);
            credit.set(QbField::customerListId, group.cust->qbid());
            credit.set(QbField::accountListId, receivableOf(*payment));
            set.setOnError(1);
            for (const QbResponse& response : sendRequests())
                if (response.statusCode != 0)
                    errmsgs.Add(response.statusMessage);
            // The change paid out is posted for its own record; its result
            // does not change the payment's.
            qevClsJournalEntryList noEntries;
            if (payment->Change->id != -1)
                addTransaction(*payment->Change, noEntries, errmsgs);
        }
        return true;
    } catch (const RaisedError& error) {
        errmsgs.Add(error.description());
    } catch (const DbException& error) {
        errmsgs.Add(error.message());
    }
    return false;
}

bool qevClsQuickBooks::removepayment(qevClsPaymentGroup& group, qevClsErrorMsgs& errmsgs)
{
    const qint32 type = group.paymentType->id();
    const bool ownInvoice = type == 7 || type == 13 || type == 12;
    qevClsTxnItemList deletion;
    const auto payments = group.paymentList->NewEnum();
    for (const auto& payment : payments) {
        deletion.Add(payment->qbid, 17);
        const auto first = firstInvoice(*payment);
        if (ownInvoice && first)
            deletion.Add(first->qbid, 13);
        for (const auto& line : payment->list->NewEnum())
            if (paymentWritesInvoice(*line->invoice()))
                deletion.Add(line->invoice()->qbid, 13);
        if (payment->Change->id != -1) {
            const bool bank = payment->Change->account().accountType()->accountType == 2;
            deletion.Add(payment->Change->qbid, bank ? 6 : 7);
            deletion.Add(payment->changeJE->qbid, 15);
        }
    }
    // The payments keep their ids: the callers clear or remove their rows.
    return removeTxn(deletion, errmsgs);
}
