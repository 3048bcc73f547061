#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/MiscLedger.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsStatus.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "payments/PaymentAccounting.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QSet>
#include <algorithm>

namespace qevClsPaymentGroupRemoval {

constexpr qint32 kPaidOffStatus = 5;

// The invoices the deal's payment routine wrote for a note payment:
// interest (role 11), car sales tax (2) and note sale (26).
bool isPaymentInvoice(const qevClsInvoice& invoice)
{
    const auto first = invoice.invoiceLineList()->item(1);
    if (!first)
        return false;
    const qint32 role = first->bucket()->bucket;
    return role == 11 || role == 2 || role == 26;
}

// A charge of the ledger written on the payment's day under the over-payment
// text: the fee a posting charges for the money paid above the payoff.
bool isOverPaymentCharge(const QList<MiscLedgerRow>& ledger, qint32 miscId,
                         const QDate& paymentDate)
{
    return std::any_of(ledger.cbegin(), ledger.cend(), [&](const MiscLedgerRow& row) {
        return row.id == miscId && row.isCharge() && row.datePosted == paymentDate &&
               row.forText == qevClsPaymentGroup::overPaymentDescription();
    });
}

// Whether a payment of another group still standing pays on the invoice.
// Every over-payment fee of a day reads alike; the one this group charged
// is paid by no other standing group: an earlier group could not pay a fee
// written after it, and a later one is taken back first.
bool paidByAnotherStandingGroup(qint32 invoiceId, qint32 groupId)
{
    return Module1::getDatabase()
               ->scalar(QStringLiteral("SELECT COUNT(*) FROM tblPaymentLines l JOIN tblPayment p "
                                       "ON p.id = l.paymentID JOIN tblPaymentGroup g ON g.id = "
                                       "p.paymentGroupID WHERE l.invoiceID = ? AND g.id <> ? AND "
                                       "(g.removed IS NULL OR g.removed = ?)"),
                        {invoiceId, groupId, false})
               .toInt() > 0;
}

// What the group's payment lines paid on each invoice of a misc charge of
// the deal, by the charge's misc ID.
qevClsMiscTable::OwnInvoiceShares miscChargeShares(qint32 groupId, qint32 stocknum)
{
    qevClsMiscTable::OwnInvoiceShares shares;
    Recordset paid(Module1::getDatabase(),
                   QStringLiteral("SELECT i.miscID, SUM(l.amount) AS paid FROM tblPaymentLines l "
                                  "JOIN tblPayment p ON p.id = l.paymentID JOIN tblMiscInvoices i "
                                  "ON i.id = l.invoiceID WHERE p.paymentGroupID = ? AND "
                                  "i.stockNum = ? AND i.miscID IS NOT NULL GROUP BY i.miscID"),
                   {groupId, stocknum}, Recordset::Access::ReadOnly);
    for (; !paid.eof(); paid.moveNext())
        shares.insert(paid.toInt(QStringLiteral("miscID")), paid.toDouble(QStringLiteral("paid")));
    return shares;
}

// Whether a payment line of the group names an invoice no longer stored:
// the charge it paid has gone from the ledger with its rows, so the ledger
// holds nothing of this payment to give back there, and the rows of the
// day that would make up its amount are other payments'.
bool paidOnAChargeNoLongerStored(qint32 groupId)
{
    return Module1::getDatabase()
               ->scalar(QStringLiteral("SELECT COUNT(*) FROM tblPaymentLines l JOIN tblPayment p "
                                       "ON p.id = l.paymentID WHERE p.paymentGroupID = ? AND "
                                       "l.invoiceID > 0 AND NOT EXISTS (SELECT 1 FROM "
                                       "tblMiscInvoices i WHERE i.id = l.invoiceID)"),
                        {groupId})
               .toInt() > 0;
}

// The pay types a customer pays at the desk; the desk takes them back one
// by one, newest first.
bool isDeskPayType(qint32 type)
{
    return type == 3 || type == 2 || type == 7 || type == 6 || type == 12;
}

} // namespace qevClsPaymentGroupRemoval

bool qevClsPaymentGroup::loadLastPayment(qint32 stocknum, qevClsErrorMsgs& errmsgs)
{
    const auto db = Module1::getDatabase();
    const QVariant last =
        db->scalar(QStringLiteral("SELECT MAX(id) FROM tblPaymentGroup WHERE stocknum = ? AND "
                                  "(removed IS NULL OR removed = ?) AND payType IN (3, 2, 7, 6, "
                                  "12)"),
                   {stocknum, false});
    if (last.isNull()) {
        errmsgs.Add(QStringLiteral("No payment found"));
        return false;
    }
    id = last.toInt();
    Recordset deposits(db,
                       QStringLiteral("SELECT depositid FROM tblPayment WHERE paymentGroupID = ? "
                                      "AND depositid IS NOT NULL AND depositid <> 0 ORDER BY id"),
                       {id}, Recordset::Access::ReadOnly);
    QStringList ids;
    for (; !deposits.eof(); deposits.moveNext()) {
        const QString one = ValueText::fromLong(deposits.toLong(QStringLiteral("depositid")));
        if (!ids.contains(one))
            ids.append(one);
    }
    if (!ids.isEmpty()) {
        errmsgs.Add(QStringLiteral("The payment your are searching for has been deposited ") +
                    QStringLiteral("and cannot be removed.  Remove deposit(s) ") +
                    ids.join(QStringLiteral(", ")) + QStringLiteral(" and try again."));
        return false;
    }
    qevClsPaymentGroupList search;
    search.id = id;
    search.fillList(false);
    if (search.Count() == 1) {
        takeOver(*search.item(1), false);
        toAccount.set(search.item(1)->toAccount.ptr());
    }
    return true;
}

// The invoices the posting of an account payment wrote go with it: the
// interest, tax and note-sale invoices of a note payment, and the
// over-payment charge it wrote with its invoice (the reversal has opened it
// again). An over-payment fee of another payment it paid on stays.
void qevClsPaymentGroup::removeWrittenInvoices(bool notePayment)
{
    QSet<qint32> seen;
    const QList<MiscLedgerRow> ledger = MiscLedger::loadRows(deal->stocknum());
    for (const auto& payment : paymentList->NewEnum()) {
        for (const auto& line : payment->list->NewEnum()) {
            qevClsInvoice written;
            written.id = line->invoice()->id;
            if (written.id == -1 || seen.contains(written.id))
                continue;
            seen.insert(written.id);
            written.fromID();
            if (written.miscID != -1 &&
                qevClsPaymentGroupRemoval::isOverPaymentCharge(ledger, written.miscID,
                                                               paymentDate) &&
                !qevClsPaymentGroupRemoval::paidByAnotherStandingGroup(written.id, id)) {
                qevClsErrorMsgs chargeErrors;
                QString qbid;
                if (!deal->miscTable().removePostedCharge(written.miscID, chargeErrors, qbid))
                    throw DbException(0, chargeErrors.Display());
            } else if (notePayment && qevClsPaymentGroupRemoval::isPaymentInvoice(written) &&
                       !written.removeFromDB(written.id)) {
                throw DbException(0, QStringLiteral("The payment's invoice could not be removed."));
            }
        }
    }
}

bool qevClsPaymentGroup::removeFromDB(qevClsErrorMsgs& errmsgs, bool voidChange)
{
    const qint32 type = paymentType->id();
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        if (clientInfoOnly) {
            db.execute(
                QStringLiteral("DELETE FROM tblPendingTransactions WHERE Server_Group_ID = ?"),
                {id});
        } else {
            // Only a group that is still the stock number's stored, not
            // removed group can be taken back; a second removal would undo
            // its amounts twice.
            const QVariant stored = db.scalar(
                QStringLiteral("SELECT stocknum FROM tblPaymentGroup WHERE id = ? AND (removed "
                               "IS NULL OR removed = ?)"),
                {id, false});
            // The refusals below come before anything is written, so they
            // end this part cleanly: a caller that goes on after a refused
            // removal keeps its own unit of work.
            if (stored.isNull()) {
                errmsgs.Add(QStringLiteral("No payment found"));
                tx.commit();
                return false;
            }
            if (qevClsPaymentGroupRemoval::isDeskPayType(type)) {
                const QVariant last = db.scalar(
                    QStringLiteral("SELECT MAX(id) FROM tblPaymentGroup WHERE stocknum = ? AND "
                                   "(removed IS NULL OR removed = ?) AND payType IN (3, 2, 7, 6, "
                                   "12)"),
                    {stored, false});
                if (last.isNull() || last.toInt() != id) {
                    errmsgs.Add(QStringLiteral("Only the last payment of an account can be "
                                               "removed."));
                    tx.commit();
                    return false;
                }
            }
            qint32 depositId = 0;
            if (isDeposited(depositId)) {
                errmsgs.Add(QStringLiteral("A deposited payment cannot be removed, please remove "
                                           "deposit ") +
                            ValueText::fromLong(depositId) + QStringLiteral(" and try again."));
                tx.commit();
                return false;
            }
            // The reversal needs the whole deal (note and misc ledger), not
            // the light one a search gives.
            auto loaded = std::make_shared<qevClsDeal>();
            qevClsErrorMsgs loadErrors;
            loaded->fromStock(stored.toInt(), loadErrors, true);
            if (loaded->stocknum() == -1) {
                loaded->setStocknum(stored.toInt());
                loaded->car().setStocknum(stored.toInt());
            }
            deal.set(loaded);
            double misc = 0;
            double note = 0;
            getPaymentBreakDown(misc, note);
            probe(Step::Reversal);
            if (misc != 0 || note != 0) {
                const TransactionScope::Step step(
                    QStringLiteral("taking the payment off the note and the misc charges"));
                qevClsErrorMsgs reversalErrors;
                // The misc part first, then the note part, both asked, as the
                // deal takes a payment back; another payment of the same day
                // may have paid ledger rows of the same amounts, so the
                // ledger is told what this group's lines paid on each charge.
                // The late counter stays where the payment moved it: the fee
                // it booked stays charged, so the installments it counted
                // late must not be charged again by the next payment.
                const qevClsMiscTable::OwnInvoiceShares shares =
                    qevClsPaymentGroupRemoval::miscChargeShares(id, stored.toInt());
                const bool miscTaken =
                    !qevClsPaymentGroupRemoval::paidOnAChargeNoLongerStored(id) &&
                    deal->miscTable().removepayment(misc, paymentDate, reversalErrors, &shares);
                const bool noteTaken = deal->acctTable().UndoPayment(note, reversalErrors);
                // A refused reversal stops the removal, and the unit of work
                // takes back what the deal reversed before it refused. The
                // cashier is told why: the deal's own words, or, where the
                // ledger found no rows of this payment to give back, that.
                if (!miscTaken || !noteTaken) {
                    for (const auto& message : reversalErrors.NewEnum())
                        errmsgs.Add(message->ErrorMsg());
                    if (reversalErrors.isEmpty())
                        errmsgs.Add(QStringLiteral("The payment cannot be taken back: the misc "
                                                   "charges it paid are no longer on the "
                                                   "account as it paid them."));
                    return false;
                }
            }
            if (type == qevClsPaymentType::account || type == qevClsPaymentType::deferredCash) {
                const TransactionScope::Step step(
                    QStringLiteral("removing the charges and bills the payment wrote"));
                removeWrittenInvoices(type == qevClsPaymentType::account);
            }
            probe(Step::RemovedMark);
            db.execute(QStringLiteral("UPDATE tblPaymentGroup SET removed = ? WHERE id = ?"),
                       {true, id});
            probe(Step::ChangeRows);
            for (const auto& payment : paymentList->NewEnum()) {
                if (payment->Change->id != -1) {
                    qevClsErrorMsgs changeErrors;
                    const bool done = voidChange
                                          ? payment->Change->voidTransaction(changeErrors, -1)
                                          : payment->Change->removeTransaction(changeErrors, -1);
                    if (!done)
                        throw DbException(0, changeErrors.Display());
                }
                if (payment->changeJE->id != -1 &&
                    !payment->changeJE->removeFromDB(payment->changeJE->id))
                    throw DbException(0, QStringLiteral("The change entry could not be removed."));
            }
            if ((type == qevClsPaymentType::other || type == qevClsPaymentType::deposit ||
                 type == qevClsPaymentType::repair) &&
                paymentList->Count() > 0 && paymentList->item(1)->list->Count() > 0) {
                const qint32 receipt = paymentList->item(1)->list->item(1)->invoice()->id;
                qevClsInvoice invoice;
                if (receipt != -1 && !invoice.removeFromDB(receipt))
                    throw DbException(0,
                                      QStringLiteral("The receipt invoice could not be removed."));
            }
        }
        if (type == qevClsPaymentType::retail || type == qevClsPaymentType::wholesale ||
            type == qevClsPaymentType::account) {
            qevClsStatus& status = deal->acctTable().Status();
            status.fromStock(deal->stocknum());
            QDate today = EmptyDates::noDate();
            if (status.StatusID() == qevClsPaymentGroupRemoval::kPaidOffStatus &&
                !deal->AccountPaidOff(today)) {
                probe(Step::Reopen);
                const TransactionScope::Step step(QStringLiteral("reopening the account"));
                const qevClsDeal::StatusChange change =
                    PaymentAccounting::statusChange(deal->acctTable().getNextToLastStatus(),
                                                    paymentDate, casher->id(), 99999, false);
                qint32 newStock = -1;
                // A paid-off account that cannot be reopened would keep a
                // closed status with money owed: the removal fails whole.
                if (!deal->ChangeAccountStatus(change, newStock, errmsgs))
                    return false;
            }
        }
        tx.commit();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.message());
        return false;
    }
    return true;
}
