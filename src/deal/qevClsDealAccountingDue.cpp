#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/MiscPaymentSeam.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <algorithm>

namespace qevClsDealAccountingDue {

double cents(double amount)
{
    return fuvModMath::roundTo(amount, 2);
}

bool isEmptyDate(const QDate& date)
{
    return !date.isValid() || date == EmptyDates::noDate();
}

} // namespace qevClsDealAccountingDue

bool qevClsDeal::AccountPaidOff(QDate& refDate) const
{
    if (qevClsDealAccountingDue::isEmptyDate(refDate))
        refDate = QDate::currentDate();
    // The sales tax of a deferred down payment is billed only as the money
    // comes in, so what is still to come is owed on top of the invoices.
    const double owed = invoiceBal(false, true) + QXVmodReports::getTaxOwed(m_stocknum) +
                        QXVmodReports::getTaxDDPOwed(m_stocknum) +
                        QXVmodReports::getInterestOwed(m_stocknum, refDate);
    if (qevClsDealAccountingDue::cents(owed) > 0)
        return false;
    // The books count each part in cents; the note is paid off only when
    // what its rows still hold, added up, is nothing in cents too: its
    // payoff is then 0.00.
    QDate day = refDate;
    return !isNoteDeal() || !(qevClsDealAccountingDue::cents(
                                  acctTable().calculatePayoff(day, false, false)) > 0);
}

double qevClsDeal::calculatePayoff(QDate& thisDate, bool fullamt, bool specialCredit) const
{
    const double note =
        isNoteDeal() ? acctTable().calculatePayoff(thisDate, fullamt, specialCredit) : 0;
    // What closes the deal: the note's payoff, the cent of the sale invoice's
    // principal it may not reach, and the misc charges.
    const double beyond = isNoteDeal() && !fullamt ? principalBeyondNote(note) : 0;
    return note + beyond + m_miscTable->calculatePayoff(EmptyDates::noDate());
}

double qevClsDeal::getAmountDue(QDate& tDate, qevClsMiscRecords& miscList) const
{
    m_miscTable->calcMiscPayment(miscList, tDate);
    if (!isNoteDeal())
        return 0;
    const double note = acctTable().calcNotePayment(tDate);
    const double payoff = acctTable().calculatePayoff(tDate, false, false);
    return note > payoff ? payoff : note;
}

double qevClsDeal::getAmountBehindAhead(QDate& tDate, bool lstPayment) const
{
    if (!isNoteDeal())
        return 0;
    const double amount = acctTable().getAmountBehindAhead(tDate, lstPayment);
    const double payoff = acctTable().calculatePayoff(tDate, false, false);
    return amount < 0 && -amount > payoff ? -payoff : amount;
}

void qevClsDeal::foldInstallments(double& amountDue, double& behindAhead, double paymentPT)
{
    if (!(paymentPT > 0))
        return;
    using qevClsDealAccountingDue::cents;
    // Each step is kept to the cent: a hair of floating remainder would
    // otherwise turn an account that is exactly even into one behind.
    while (cents(amountDue - paymentPT) > 0) {
        amountDue = cents(amountDue - paymentPT);
        behindAhead = cents(behindAhead - paymentPT);
    }
}

void qevClsDeal::getPaymentDue(QDate& refDate, double& amtbehindahead, double& NoteAmtCurrentlyDue,
                               qevClsMiscRecords& miscList, QDate& futureDuedate,
                               double& futureNoteAmtDue, qevClsMiscRecords& futureMiscList) const
{
    using qevClsDealAccountingDue::cents;
    const QDate next = getNextPaymentDateAfterToday(refDate);
    amtbehindahead =
        cents(getAmountBehindAhead(refDate, qevClsDealAccountingDue::isEmptyDate(next)));
    futureDuedate = EmptyDates::noDate();
    NoteAmtCurrentlyDue = cents(getAmountDue(refDate, miscList));
    const double paymentPT = isNoteDeal() ? acctTable().paymentPT() : 0;
    if (miscList.total() + NoteAmtCurrentlyDue != 0) {
        NoteAmtCurrentlyDue = cents(NoteAmtCurrentlyDue + amtbehindahead);
        foldInstallments(NoteAmtCurrentlyDue, amtbehindahead, paymentPT);
        return;
    }
    futureDuedate = getNextPaymentDateAfterToday(refDate);
    futureNoteAmtDue = cents(getAmountDue(futureDuedate, futureMiscList) + amtbehindahead);
    foldInstallments(futureNoteAmtDue, amtbehindahead, paymentPT);
}

void qevClsDeal::sortDueList(QList<MiscPaymentItem>& items, const QDate& refDate)
{
    // The items due are spent on in the payment order of the account's items.
    QList<qevClsAccountPaymentList::Item> due;
    for (const MiscPaymentItem& item : items) {
        auto payment = std::make_shared<qevClsAccountPayment>();
        payment->description = item.description;
        payment->paymentType = item.paymentType;
        payment->DateDue = item.dateDue;
        due.append(std::move(payment));
    }
    QList<MiscPaymentItem> ordered;
    for (const qsizetype position : qevClsAccountPaymentList::paymentOrder(due, refDate))
        ordered.append(items.at(position));
    items = ordered;
}

double qevClsDeal::miscShareOf(double payAmount, const QList<MiscPaymentItem>& items)
{
    using qevClsDealAccountingDue::cents;
    double left = payAmount;
    double misc = 0;
    for (const MiscPaymentItem& item : items) {
        if (item.paymentType == MiscPaymentItem::kMiscPaymentType) {
            if (cents(left - item.amount) > 0.001) {
                misc += item.amount;
                left -= item.amount;
            } else {
                misc += left;
                left = 0;
            }
        } else {
            left -= item.amount;
        }
        if (cents(left) <= 0.001)
            break;
    }
    return misc;
}

QList<MiscPaymentItem> qevClsDeal::buildPaymentDueList(const QDate& refDate) const
{
    qevClsAccountPaymentList due;
    acctTable().buildPaymentDueList(due);
    m_miscTable->buildPaymentDueList(due);
    QList<MiscPaymentItem> items;
    for (const auto& item : due.NewEnum())
        items.append({item->amount, item->DateDue, item->paymentType, item->miscID,
                      item->invoiceID, item->description});
    sortDueList(items, refDate);
    return items;
}

double qevClsDeal::getMiscPaymentDue(double payAmount, const QDate& refDate) const
{
    return miscShareOf(payAmount, buildPaymentDueList(refDate));
}

double qevClsDeal::calcLateFee(qevClsErrorMsgs& errmsgs, QDate& pmtDate, bool chargeFees,
                               qint32& miscID, bool SaveLateNumber)
{
    const TransactionScope::Step step(QStringLiteral("recording the late fee"));
    try {
        TransactionScope tx;
        const double fee = qevClsDealAccountingDue::cents(
            acctTable().calculateLateFee(pmtDate, chargeFees, SaveLateNumber));
        if (fee > 0 && chargeFees && SaveLateNumber) {
            qevClsInvoice lateInvoice;
            const bool added = lateInvoice.addLateFee(fee, errmsgs);
            lateInvoice.dueDate = pmtDate;
            lateInvoice.tDate = pmtDate;
            lateInvoice.setCust(
                std::shared_ptr<qevClsPerson>(&buyer().Buyer1(), [](qevClsPerson*) {}));
            // A fee that cannot be booked is not charged: the customer must
            // not be told of a fee the books do not hold.
            if (!added || !m_miscTable->postChargeToMisc(lateInvoice, errmsgs)) {
                errmsgs.Add(QStringLiteral("The late fee was not charged."));
                return 0;
            }
            miscID = lateInvoice.miscID;
        }
        tx.commit();
        return fee;
    } catch (const DbException& error) {
        errmsgs.Add(error.message());
        errmsgs.Add(QStringLiteral("The late fee was not charged."));
        return 0;
    }
}
