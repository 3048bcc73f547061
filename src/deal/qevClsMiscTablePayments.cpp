#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsLongList.h"
#include "deal/MiscLedger.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbException.h"
#include "printing/Module1Printing.h"
#include "printing/fuvClsDirectPrintPort.h"
#include "printing/fuvClsPrintSurface.h"

#include <QSet>
#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace qevClsMiscTablePayments {

constexpr qint64 kDueWindowDays = 6;

double money(double value)
{
    return fuvModMath::roundTo(value, 2);
}

bool isContractCharge(qint32 forId)
{
    return (forId >= 1 && forId <= 13) || forId == qevClsMiscTable::TaxOnPaymentsForId;
}

bool hasOwnInvoice(qint32 forId)
{
    return forId == qevClsMiscTable::LateFeeForId || forId == qevClsMiscTable::MiscFeeForId ||
           forId == qevClsMiscTable::RepoFeeForId || forId == qevClsMiscTable::RepairForId;
}

} // namespace qevClsMiscTablePayments

double qevClsMiscTable::calcMiscPayment(qevClsMiscRecords& rows, QDate& date) const
{
    if (date == EmptyDates::noDate())
        date = QDate::currentDate();
    rows.Clear();
    if (!DoesTableExist())
        return 0;
    const MiscLedger ledger = MiscLedger::load(m_stocknum);
    const QDate none = ValueText::zeroDate();
    double sum = 0;
    const auto take = [&](const MiscLedgerRow& row) {
        rows.Add(row.duePaymentOrZero(), row.number, row.forText, row.dateDue.value_or(none),
                 row.datePosted.value_or(none), row.forId, row.id, row.dueSumOrZero(), none);
        sum += row.duePaymentOrZero();
    };
    const auto dueAtOnce = [](const MiscLedgerRow& row) {
        return row.forId == LateFeeForId || row.forId == RepoFeeForId;
    };
    for (const MiscLedgerRow& row : ledger.rows()) {
        if (row.isOpen() && dueAtOnce(row))
            take(row);
    }
    for (const MiscLedgerRow& row : ledger.rows()) {
        if (row.isOpen() && !dueAtOnce(row) && row.dateDue &&
            date.daysTo(*row.dateDue) <= qevClsMiscTablePayments::kDueWindowDays)
            take(row);
    }
    return sum;
}

double qevClsMiscTable::calculatePayoff(const QDate& date) const
{
    if (!DoesTableExist())
        return 0;
    const bool all = date == EmptyDates::noDate();
    const QDate last = date.addDays(qevClsMiscTablePayments::kDueWindowDays);
    double payoff = 0;
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        if (all || (row.dateDue && *row.dateDue <= last))
            payoff = row.totalOrZero();
    }
    return payoff;
}

QDate qevClsMiscTable::getNextPaymentDateAfterToday(QDate& date) const
{
    if (date == EmptyDates::noDate())
        date = QDate::currentDate();
    if (!DoesTableExist() || calculatePayoff(EmptyDates::noDate()) == 0)
        return EmptyDates::noDate();
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        if (row.isOpen() && row.dateDue && *row.dateDue > date)
            return *row.dateDue;
    }
    return EmptyDates::noDate();
}

void qevClsMiscTable::makePayment(double amount, const QDate& paymentDate,
                                  double& contractChargeSum, double& code0Sum,
                                  qevClsPaymentList& payments, qevClsAccountPaymentList& paidItems,
                                  const std::shared_ptr<qevClsInvoice>& dealInvoice,
                                  const std::shared_ptr<qevClsWayPaid>& wayPaid)
{
    if (qevClsMiscTablePayments::money(amount) <= 0 || !DoesTableExist())
        return;
    // The caller's lists and sums change only when the payment is stored; a
    // failure of the database, or a stored value that cannot be read, is
    // raised to the caller.
    double contract = contractChargeSum;
    double code0 = code0Sum;
    qevClsPaymentList newPayments;
    qevClsAccountPaymentList newItems;
    qevClsErrorMsgs unread;
    const bool done = MiscLedger::update(
        m_stocknum, unread,
        [&](MiscLedger& ledger) {
            return applyPayment(ledger, amount, paymentDate, contract, code0, newPayments,
                                newItems, dealInvoice, wayPaid);
        },
        MiscLedger::OnFailure::Raise);
    if (!done)
        throw DbException(0, unread.Display());
    contractChargeSum = contract;
    code0Sum = code0;
    // One payment per invoice share, merged by way paid and account.
    for (const auto& payment : newPayments.NewEnum())
        payments.addPayment(*payment, false);
    for (const auto& item : newItems.NewEnum())
        paidItems.Add(item->amount, item->DateDue, item->paymentType, item->miscID,
                      item->invoiceID, item->description);
}

bool qevClsMiscTable::applyPayment(MiscLedger& ledger, double amount, const QDate& paymentDate,
                                   double& contractChargeSum, double& code0Sum,
                                   qevClsPaymentList& payments, qevClsAccountPaymentList& paidItems,
                                   const std::shared_ptr<qevClsInvoice>& dealInvoice,
                                   const std::shared_ptr<qevClsWayPaid>& wayPaid) const
{
    using qevClsMiscTablePayments::money;
    double remaining = amount;
    bool lateFeesFirst = true;
    const auto firstOpen = [&ledger](bool lateFeesOnly) -> qsizetype {
        for (qsizetype i = 0; i < ledger.rows().size(); ++i) {
            const MiscLedgerRow& row = ledger.rows().at(i);
            if (row.isOpen() && (!lateFeesOnly || row.forId == LateFeeForId))
                return i;
        }
        return -1;
    };
    while (money(remaining) > 0) {
        qsizetype index = lateFeesFirst ? firstOpen(true) : -1;
        if (index < 0) {
            lateFeesFirst = false;
            index = firstOpen(false);
        }
        // Money left after the last open row stays with the caller.
        if (index < 0)
            break;
        MiscLedgerRow& row = ledger.rows()[index];
        const qint32 number = row.number;
        if (row.isCharge()) {
            // A charge never scheduled is taken up: an open row of the same
            // charge carries what is due on it and is paid next.
            row.paymentDate = paymentDate;
            if (row.forId == LateFeeForId)
                lateFeesFirst = true;
            const double due = row.duePaymentOrZero();
            ledger.AddNewPaymentToMisc(due, number);
            ledger.rowNumbered(number).dueSum = 0.0;
            continue;
        }
        const double due = row.duePaymentOrZero();
        const bool inPart = money(due - remaining) > 0;
        const double paid = inPart ? remaining : due;
        if (row.forId == OtherDeferredForId)
            code0Sum += paid;
        else if (qevClsMiscTablePayments::isContractCharge(row.forId))
            contractChargeSum += paid;
        paidItems.Add(money(paid), row.dateDue.value_or(ValueText::zeroDate()),
                      MiscPaymentItem::kMiscPaymentType, qint16(row.id), QString(), row.forText);
        std::shared_ptr<qevClsInvoice> invoice = dealInvoice;
        if (qevClsMiscTablePayments::hasOwnInvoice(row.forId)) {
            invoice = std::make_shared<qevClsInvoice>();
            invoice->fromMiscID(m_stocknum, row.id);
        } else if (!invoice) {
            invoice = std::make_shared<qevClsInvoice>();
        }
        qevClsPayment share;
        share.wayPaid.set(wayPaid);
        share.fromAccount.set(invoice->accountTo());
        share.list->Add(-1, money(paid), invoice, false);
        payments.addPayment(share, true);
        row.paymentDate = paymentDate;
        row.amount = money(paid);
        row.duePayment = inPart ? money(due - paid) : 0.0;
        row.total = money(row.totalOrZero() - paid);
        ledger.subtractPayment(paid, number);
        ledger.recalcMiscTotal(-paid, number);
        remaining -= paid;
        if (inPart) {
            ledger.AddNewPaymentToMisc(due - paid, number);
            remaining = 0;
        }
    }
    return true;
}

bool qevClsMiscTable::removepayment(double amt, const QDate& tPaymentDate, qevClsErrorMsgs& errors,
                                    const OwnInvoiceShares* ownInvoiceShares)
{
    using qevClsMiscTablePayments::money;
    if (amt == 0)
        return true;
    if (!DoesTableExist()) {
        errors.Add(u"The misc table for %1has been deleted."_s.arg(m_stocknum));
        return false;
    }
    return MiscLedger::update(m_stocknum, errors, [&](MiscLedger& ledger) {
        const double oldDueSum = ledger.rows().last().dueSumOrZero();
        double dayTotal = 0;
        bool anyPaid = false;
        for (const MiscLedgerRow& row : ledger.rows()) {
            if (row.isPaid() && row.paymentDate == tPaymentDate) {
                dayTotal += row.amountOrZero();
                anyPaid = true;
            }
        }
        if (!anyPaid || money(dayTotal - amt) < 0) {
            errors.Add(u"Misc amount not found"_s);
            return false;
        }
        QList<qint32> numbers = paidRowsToTakeBack(ledger, amt, tPaymentDate, ownInvoiceShares);
        // No set of the day's rows makes up the amount: refused, nothing
        // said, nothing changed.
        if (numbers.isEmpty())
            return false;
        std::sort(numbers.begin(), numbers.end(), std::greater<>());
        // A charge the payment took up stays taken up: the open row opened
        // for it owes the whole charge again.
        for (const qint32 number : numbers)
            reversePayment(ledger, number);
        const double newDueSum = ledger.rows().last().dueSumOrZero();
        if (money(newDueSum - (oldDueSum + amt)) != 0) {
            errors.Add(u"Error removing misc payment"_s);
            return false;
        }
        return true;
    },
        // A failure of the database reaches the caller, which takes the whole
        // removal back.
        MiscLedger::OnFailure::Raise);
}

namespace qevClsMiscTablePayments {

// The rows of the list that make up the target, newest first as the
// removal searches them; false when no set of them does.
bool rowsMakingUp(const QList<const MiscLedgerRow*>& rows, double target, QList<qint32>& numbers)
{
    qevClsMiscRecords paid;
    const QDate none = ValueText::zeroDate();
    for (const MiscLedgerRow* row : rows)
        paid.Add(row->amountOrZero(), row->number, row->forText, row->dateDue.value_or(none),
                 row->datePosted.value_or(none), row->forId, row->id, row->dueSumOrZero(),
                 row->paymentDate.value_or(none));
    const std::unique_ptr<qevClsLongList> found = paid.getSumTo(target);
    if (!found)
        return false;
    for (qint32 i = 1; i <= found->Count(); ++i)
        numbers.append(found->item(i)->value());
    return true;
}

} // namespace qevClsMiscTablePayments

QList<qint32> qevClsMiscTable::paidRowsToTakeBack(const MiscLedger& ledger, double amt,
                                                  const QDate& tPaymentDate,
                                                  const OwnInvoiceShares* ownInvoiceShares) const
{
    using qevClsMiscTablePayments::money;
    using qevClsMiscTablePayments::rowsMakingUp;
    // The day's paid rows, the newest (highest Number) first.
    QList<const MiscLedgerRow*> day;
    for (qsizetype i = ledger.rows().size() - 1; i >= 0; --i) {
        const MiscLedgerRow& row = ledger.rows().at(i);
        if (row.isPaid() && row.paymentDate == tPaymentDate)
            day.append(&row);
    }
    QList<qint32> numbers;
    if (ownInvoiceShares) {
        // Each charge with an invoice of its own gives back what this
        // payment paid on it; the rest of the amount comes from the rows of
        // the charges without one. A row of another charge with its own
        // invoice was paid by another payment of the day.
        QSet<qint32> ownCharges;
        for (const MiscLedgerRow& row : ledger.rows()) {
            if (qevClsMiscTablePayments::hasOwnInvoice(row.forId))
                ownCharges.insert(row.id);
        }
        QHash<qint32, QList<const MiscLedgerRow*>> ofCharge;
        QList<const MiscLedgerRow*> others;
        for (const MiscLedgerRow* row : day) {
            if (ownCharges.contains(row->id))
                ofCharge[row->id].append(row);
            else
                others.append(row);
        }
        double rest = amt;
        bool found = true;
        for (auto share = ownInvoiceShares->cbegin(); found && share != ownInvoiceShares->cend();
             ++share) {
            // A line on an invoice that is no charge of this ledger is no
            // part of the misc share.
            if (!ownCharges.contains(share.key()) || money(share.value()) <= 0)
                continue;
            found = rowsMakingUp(ofCharge.value(share.key()), share.value(), numbers);
            rest -= share.value();
        }
        if (found && money(rest) >= 0 && rowsMakingUp(others, money(rest), numbers) &&
            !numbers.isEmpty())
            return numbers;
        // Lines that do not match the day's rows of their charges (the
        // ledger and the lines no longer agree): the day's rows are searched
        // whole, newest first.
        numbers.clear();
    }
    if (!rowsMakingUp(day, amt, numbers))
        numbers.clear();
    return numbers;
}

// Takes paid row n back. When the payment paid its row in part, the open
// row it left right after it owes the amount again and the paid row goes;
// otherwise the paid row itself becomes an open row of the amount. Either
// way only the row the payment paid is given the amount back, never the
// charge's later instalments, and the running sums from row n on rise by it.
void qevClsMiscTable::reversePayment(MiscLedger& ledger, qint32 number) const
{
    const qsizetype index = ledger.indexOfNumber(number);
    MiscLedgerRow& paidRow = ledger.rows()[index];
    const double paid = paidRow.amountOrZero();
    const qsizetype next = index + 1;
    const bool leftRemainder =
        next < ledger.rows().size() && ledger.rows().at(next).id == paidRow.id &&
        ledger.rows().at(next).isOpen() && ledger.rows().at(next).dateDue == paidRow.dateDue;
    if (leftRemainder) {
        MiscLedgerRow& remainder = ledger.rows()[next];
        remainder.duePayment = remainder.duePaymentOrZero() + paid;
        ledger.rows().removeAt(index);
        for (MiscLedgerRow& row : ledger.rows()) {
            if (row.number > number)
                row.number -= 1;
        }
    } else {
        // The charge is open again: the re-created open row holds an amount
        // of 0.
        paidRow.amount = 0.0;
        paidRow.duePayment = paid;
        paidRow.paymentDate.reset();
        paidRow.datePosted.reset();
    }
    // A taken-up charge row keeps its due sum of 0: the payment never
    // lowered it.
    for (MiscLedgerRow& row : ledger.rows()) {
        if (row.number >= number) {
            if (!row.isTakenUp())
                row.dueSum = row.dueSumOrZero() + paid;
            row.total = row.totalOrZero() + paid;
        }
    }
}

void qevClsMiscTable::PrintMiscErrorReport(qint32 errCode, double amt) const
{
    fuvClsDirectPrintPort& port = fuvClsDirectPrintPort::current();
    QString failure;
    const std::unique_ptr<fuvClsPrintSurface> job = port.startJob(1, failure);
    // A notice that cannot be printed is given up without a word: it reports
    // a failure the caller has already handled.
    if (!job)
        return;
    if (errCode == 1) {
        const QString line = QStringLiteral("Error removing payment of ") +
                             ValueText::fromDouble(amt) + QStringLiteral(" from Misc Table ") +
                             QString::number(m_stocknum);
        Module1::printAt(*job, line, 12, 1, 1, QStringLiteral("Tahoma"), nullptr, true, true);
    }
    port.endJob(*job, failure);
}
