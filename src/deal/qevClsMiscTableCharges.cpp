#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/MiscLedger.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace qevClsMiscTableCharges {

// The kinds of charge that reach the ledger: the deferred contract charges
// and the ledger's own charges. The other codes only itemize a contract.
bool isPostableCode(qint32 forId)
{
    return (forId >= 0 && forId <= 13) || forId == qevClsMiscTable::TaxOnPaymentsForId ||
           (forId >= qevClsMiscTable::LateFeeForId && forId <= qevClsMiscTable::RepairForId);
}

bool isEmptyDate(const QDate& date)
{
    return !date.isValid() || date == EmptyDates::noDate() || date == ValueText::zeroDate();
}

double money(double value)
{
    return fuvModMath::roundTo(value, 2);
}

constexpr qsizetype kForTextLength = 64;

// Removes every invoice stored for the charge, each with its lines. The
// ids are looked up by the charge rather than through the invoice list, so
// an invoice that list cannot read (no customer row, an account gone) is
// removed all the same. Runs inside the caller's transaction.
bool removeInvoicesOfCharge(qint32 stockNumber, qint32 miscId, qevClsErrorMsgs& errors)
{
    QList<qint32> ids;
    Recordset found(Module1::getDatabase(),
                    u"SELECT id FROM tblMiscInvoices WHERE stockNum = ? AND miscID = ?"_s,
                    {stockNumber, miscId}, Recordset::Access::ReadOnly);
    for (; !found.eof(); found.moveNext())
        ids.append(found.toInt(u"id"_s));
    for (const qint32 invoiceId : ids) {
        qevClsInvoice invoice;
        if (!invoice.removeFromDB(invoiceId)) {
            errors.Add(u"The invoice %1 of the misc charge could not be removed."_s.arg(invoiceId));
            return false;
        }
    }
    return true;
}

} // namespace qevClsMiscTableCharges

namespace qevClsMiscTableCharges {

// One row step as a change of its own. Nothing is reported to a list: a
// database failure, or a stored value the step cannot read, reaches the
// caller as an error.
void raisingStep(qint32 stocknum, const std::function<void(MiscLedger&)>& step)
{
    qevClsErrorMsgs unread;
    const bool done = MiscLedger::update(
        stocknum, unread,
        [&](MiscLedger& ledger) {
            step(ledger);
            return true;
        },
        MiscLedger::OnFailure::Raise);
    if (!done)
        throw DbException(0, unread.Display());
}

} // namespace qevClsMiscTableCharges

void qevClsMiscTable::subtractPayment(double amount, qint32 number)
{
    qevClsMiscTableCharges::raisingStep(
        m_stocknum, [&](MiscLedger& ledger) { ledger.subtractPayment(amount, number); });
}

void qevClsMiscTable::AddNewPaymentToMisc(double remaining, qint32 number)
{
    qevClsMiscTableCharges::raisingStep(
        m_stocknum, [&](MiscLedger& ledger) { ledger.AddNewPaymentToMisc(remaining, number); });
}

bool qevClsMiscTable::postChargeToMisc(qevClsInvoice& invoice, qevClsErrorMsgs& errors)
{
    // An invoice that totals nothing owes nothing: no row, and the invoice
    // is not stored.
    if (invoice.total() <= 0)
        return true;
    const QList<qevClsInvoiceLineList::Item> lines = invoice.invoiceLineList()->NewEnum();
    const QDate today = QDate::currentDate();
    // A charge without a due date falls due the day it is written, and is
    // placed by that day too, so the ledger stays in due-date order.
    const QDate dueDate =
        qevClsMiscTableCharges::isEmptyDate(invoice.dueDate) ? today : invoice.dueDate;
    const bool repair = invoice.isRepair();
    const qsizetype lineCount = repair ? 1 : lines.size();
    for (qsizetype i = 0; i < lineCount; ++i) {
        const qevClsInvoiceLine& line = *lines.at(i);
        const double amount = repair ? invoice.total() : line.amount;
        if (qevClsMiscTableCharges::money(amount) <= 0) {
            errors.Add(u"A misc charge must be more than 0.00."_s);
            return false;
        }
        if (!qevClsMiscTableCharges::isPostableCode(line.ForID)) {
            errors.Add(u"Unknown misc charge code %1."_s.arg(line.ForID));
            return false;
        }
        // The ledger keeps a misc fee's text in a column of 64 characters.
        if (line.ForID == MiscFeeForId &&
            line.description.size() > qevClsMiscTableCharges::kForTextLength) {
            errors.Add(qevModMessages::tooLongMessage(
                u"description"_s, QString::number(qevClsMiscTableCharges::kForTextLength)));
            return false;
        }
    }
    // What the posting changes on the invoice, put back when it fails so
    // the caller's invoice is left as it was with the ledger.
    const QDate oldTDate = invoice.tDate;
    const QDate oldDueDate = invoice.dueDate;
    const qint32 oldMiscID = invoice.miscID;
    const qint32 oldId = invoice.id;
    QList<qint32> oldLineIds;
    for (const auto& line : lines)
        oldLineIds.append(line->id);
    if (qevClsMiscTableCharges::isEmptyDate(invoice.tDate))
        invoice.tDate = today;
    invoice.dueDate = dueDate;
    const bool done = MiscLedger::update(m_stocknum, errors, [&](MiscLedger& ledger) {
        for (qsizetype i = 0; i < lineCount; ++i) {
            const qevClsInvoiceLine& line = *lines.at(i);
            const double amount = repair ? invoice.total() : line.amount;
            MiscLedgerRow row;
            const bool first = ledger.isEmpty();
            if (first) {
                row.number = 0;
                row.id = 0;
                row.dueSum = qevClsMiscTableCharges::money(amount);
                row.total = qevClsMiscTableCharges::money(amount);
            } else {
                row.id = ledger.highestId() + 1;
                const MiscLedger::Place place = ledger.placeFor(dueDate);
                const MiscLedgerRow* base =
                    place.baseIndex < 0 ? nullptr : &ledger.rows().at(place.baseIndex);
                row.number = place.number;
                row.dueSum =
                    qevClsMiscTableCharges::money((base ? base->dueSumOrZero() : 0) + amount);
                row.total =
                    qevClsMiscTableCharges::money((base ? base->totalOrZero() : 0) + amount);
                ledger.recalcMiscDueSum(place.number, amount);
            }
            row.forText =
                line.ForID == MiscFeeForId ? line.description : getItemizedDescription(line.ForID);
            row.forId = line.ForID;
            row.datePosted = invoice.tDate;
            row.dateDue = dueDate;
            row.amount = -qevClsMiscTableCharges::money(amount);
            row.duePayment = qevClsMiscTableCharges::money(amount);
            ledger.insertRow(row);
            invoice.miscID = row.id;
            if (!first)
                ledger.recalcMiscTotal(amount, row.number);
        }
        return invoice.addToDB(m_stocknum, errors);
    },
        // A failure of the database while posting is the posting's False;
        // the caller says what could not be done.
        MiscLedger::OnFailure::Quiet);
    if (!done) {
        invoice.tDate = oldTDate;
        invoice.dueDate = oldDueDate;
        invoice.miscID = oldMiscID;
        invoice.id = oldId;
        for (qsizetype i = 0; i < lines.size(); ++i)
            lines.at(i)->id = oldLineIds.at(i);
    }
    return done;
}

bool qevClsMiscTable::addToDB(qevClsErrorMsgs& errors, const QDate& postDate)
{
    using Code = qevClsDeferredCharges::Code;
    qevClsInvoice invoice;
    invoice.dueDate = m_deferredCharges.DeferredDate();
    invoice.tDate = postDate;
    qevClsInvoiceLineList& lines = *invoice.invoiceLineList();
    for (const Code code : qevClsDeferredCharges::codes()) {
        const double amount = m_deferredCharges.amount(code);
        if (amount > 0)
            lines.Add(amount, nullptr, nullptr, -1, qint32(code), QString());
    }
    if (m_cashDealPayment > 0) {
        invoice.dueDate = m_cashDealPaymentDueDate;
        lines.Add(m_cashDealPayment, nullptr, nullptr, -1, CashDealPaymentForId, QString());
    }
    // Made out to the first buyer of a deal that knows only this stock
    // number; the sale's own invoice books these, the ledger only carries
    // them.
    qevClsDeal deal;
    deal.setStocknum(m_stocknum);
    invoice.setCust(deal.buyer().sharedBuyer1());
    invoice.doNotAdd = true;
    try {
        TransactionScope tx;
        if (!postChargeToMisc(invoice, errors) || !m_deferredCharges.addToDB(m_stocknum, errors))
            return false;
        tx.commit();
        return true;
    } catch (const DbException&) {
        // As with the posting itself: False, and the caller says what
        // could not be saved.
        return false;
    }
}

bool qevClsMiscTable::scheduleMiscCharge(qint32 number, qint32 id, const qevClsArray& amounts,
                                         const qevClsArray& dates, qevClsErrorMsgs& errors)
{
    const int count = amounts.getUpper();
    if (count == 0 || count != dates.getUpper()) {
        errors.Add(u"Each instalment needs an amount and a due date."_s);
        return false;
    }
    double sum = 0;
    QList<std::pair<double, QDate>> instalments;
    for (int i = 0; i < count; ++i) {
        const double amount = amounts.getItemAtIndex(i).toDouble();
        const QDate due = DbValue::toDate(dates.getItemAtIndex(i));
        // An instalment of 0.00 is written like any other; only an amount
        // that cannot be one is refused.
        if (std::isnan(amount) || qevClsMiscTableCharges::money(amount) < 0) {
            errors.Add(u"Payments must be zero or greater"_s);
            return false;
        }
        if (qevClsMiscTableCharges::isEmptyDate(due)) {
            errors.Add(u"Each instalment needs a due date."_s);
            return false;
        }
        sum += amount;
        instalments.append({amount, due});
    }
    return MiscLedger::update(m_stocknum, errors, [&](MiscLedger& ledger) {
        if (ledger.indexOfNumber(number) < 0) {
            errors.Add(u"Invalid misc charge."_s);
            return false;
        }
        MiscLedgerRow& charge = ledger.rowNumbered(number);
        if (charge.id != id) {
            errors.Add(u"Payment Number does not match payment ID"_s);
            return false;
        }
        const QString forText = charge.forText;
        const qint32 forId = charge.forId;
        charge.paymentDate = QDate::currentDate();
        charge.duePayment = 0.0;
        ledger.subtractPayment(sum, number);
        for (qsizetype i = instalments.size() - 1; i >= 0; --i) {
            const auto& [amount, due] = instalments.at(i);
            const MiscLedger::Place place = ledger.placeFor(due);
            const MiscLedgerRow* base =
                place.baseIndex < 0 ? nullptr : &ledger.rows().at(place.baseIndex);
            MiscLedgerRow row;
            row.number = place.number;
            row.id = id;
            row.forText = forText;
            row.forId = forId;
            row.dateDue = due;
            row.duePayment = amount;
            row.dueSum = amount + (base ? base->dueSumOrZero() : 0);
            row.total = base ? base->totalOrZero() : 0;
            ledger.recalcMiscDueSum(place.number, amount);
            ledger.insertRow(row);
        }
        return true;
    });
}

bool qevClsMiscTable::editMiscCharge(qint32 number, qint32 id, qint32 paymentNumberToAddTo,
                                     qint32 paymentIDtoAddto, double newAmt, const QDate& newDate,
                                     qevClsErrorMsgs& errors)
{
    // Only the due date moves: the charge's id, the row it would be added to
    // and a new amount have never changed anything here.
    Q_UNUSED(id)
    Q_UNUSED(paymentNumberToAddTo)
    Q_UNUSED(paymentIDtoAddto)
    Q_UNUSED(newAmt)
    // The lock stays held: the misc-charge window lets it go when the
    // dealer moves on to another account.
    if (!clsQevDBLocker::instance().lockBuyerTable(m_stocknum, errors))
        return false;
    if (qevClsMiscTableCharges::isEmptyDate(newDate))
        return true;
    return MiscLedger::update(m_stocknum, errors, [&](MiscLedger& ledger) {
        if (ledger.indexOfNumber(number) < 0) {
            errors.Add(u"Invalid misc charge."_s);
            return false;
        }
        ledger.rowNumbered(number).dateDue = newDate;
        std::stable_sort(ledger.rows().begin(), ledger.rows().end(),
                         [](const MiscLedgerRow& a, const MiscLedgerRow& b) {
                             return a.dateDue.value_or(QDate()) < b.dateDue.value_or(QDate());
                         });
        // The rows only change places: their amounts and running sums stay.
        ledger.renumber();
        return true;
    });
}

qint32 qevClsMiscTable::getidFromNum(qint32 number, qevClsErrorMsgs& errors, bool check) const
{
    if (!DoesTableExist()) {
        errors.Add(u"Misc table does not exist."_s);
        return -1;
    }
    const MiscLedger ledger = MiscLedger::load(m_stocknum);
    const qsizetype index = ledger.indexOfNumber(number);
    if (index < 0) {
        errors.Add(u"Invalid misc charge."_s);
        return -1;
    }
    const MiscLedgerRow& row = ledger.rows().at(index);
    if (check && row.forId != LateFeeForId && row.forId != MiscFeeForId &&
        row.forId != RepoFeeForId) {
        errors.Add(u"This misc charge cannot be removed. \r\n"_s);
        errors.Add(row.forId == RepairForId
                       ? u"Repairs must be removed from the Remove Repair Screen."_s
                       : u"This misc charge is associated with the contract."_s);
        return -1;
    }
    for (const MiscLedgerRow& other : ledger.rows()) {
        if (other.id == row.id && other.isPaid()) {
            errors.Add(u"This payment has already been paid"_s);
            return -1;
        }
    }
    return row.id;
}

bool qevClsMiscTable::removeMiscCharge(qint32 id, qevClsErrorMsgs& errors, QString& qbid)
{
    return removeChargeRows(id, false, errors, qbid);
}

bool qevClsMiscTable::removePostedCharge(qint32 id, qevClsErrorMsgs& errors, QString& qbid)
{
    return removeChargeRows(id, true, errors, qbid);
}

bool qevClsMiscTable::removeChargeRows(qint32 id, bool undoPosting, qevClsErrorMsgs& errors,
                                       QString& qbid)
{
    if (!DoesTableExist()) {
        errors.Add(u"Misc table is missing"_s);
        return false;
    }
    QString foundQbid;
    const bool done = MiscLedger::update(m_stocknum, errors, [&](MiscLedger& ledger) {
        const auto count = std::count_if(ledger.rows().cbegin(), ledger.rows().cend(),
                                         [id](const MiscLedgerRow& row) { return row.id == id; });
        if (count == 0) {
            errors.Add(u"Invalid misc charge."_s);
            return false;
        }
        qevClsInvoice invoice;
        invoice.fromMiscID(m_stocknum, id);
        foundQbid = invoice.qbid;
        const auto chargeRow =
            std::find_if(ledger.rows().cbegin(), ledger.rows().cend(),
                         [id](const MiscLedgerRow& row) { return row.id == id; });
        // Posting raised every later row by the charge (a taken-up charge
        // row's due sum excepted); a charge still open as posted is taken
        // out by lowering them again, so the rows keep what they held
        // before it.
        if (undoPosting && count == 1 && chargeRow->isCharge() && chargeRow->isOpen()) {
            const double amount = -chargeRow->amountOrZero();
            const qint32 number = chargeRow->number;
            ledger.rows().removeAt(chargeRow - ledger.rows().cbegin());
            for (MiscLedgerRow& row : ledger.rows()) {
                if (row.number <= number)
                    continue;
                row.number -= 1;
                if (!row.isTakenUp())
                    row.dueSum = qevClsMiscTableCharges::money(row.dueSumOrZero() - amount);
                row.total = qevClsMiscTableCharges::money(row.totalOrZero() - amount);
            }
        } else {
            ledger.removeCharge(id);
            if (undoPosting)
                ledger.recomputeRunningSums();
            else
                ledger.recomputeChargedLessPaid();
        }
        if (undoPosting)
            return qevClsMiscTableCharges::removeInvoicesOfCharge(m_stocknum, id, errors);
        // A charge taken off the ledger takes its invoice rows along; their
        // lines are read only through an invoice, so they are left.
        Module1::getDatabase()->execute(
            u"DELETE FROM tblMiscInvoices WHERE miscID = ? AND stockNum = ?"_s, {id, m_stocknum});
        return true;
    });
    if (done)
        qbid = foundQbid;
    return done;
}
