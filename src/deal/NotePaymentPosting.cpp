#include "deal/NotePaymentPosting.h"

#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/NoteDealFigures.h"
#include "deal/NotePayoff.h"
#include "deal/NoteRows.h"
#include "deal/qevClsAccountTable.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/TransactionScope.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace NotePaymentPostingFile {

QString money(double amount)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(fuvModMath::roundTo(amount, 2), 'f', 2);
}

} // namespace NotePaymentPostingFile

NotePaymentPosting::NotePaymentPosting(qevClsAccountTable& note, bool specialCredit)
    : m_note(note), m_specialCredit(specialCredit)
{}

double NotePaymentPosting::room(const NoteRows& notes, int current) const
{
    const QList<NoteRow>& rows = notes.rows();
    double paidBefore = 0;
    if (rows[current].isExtraRow())
        for (int i = current - 1; i >= 0 && rows[i].installment() == rows[current].installment();
             --i)
            paidBefore += rows[i].pmtAmt;
    return rows[0].pmtAmt - paidBefore;
}

bool NotePaymentPosting::refused(double noteAmount, const QDate& paymentDate, const NoteRows& notes,
                                 double payoff, qevClsErrorMsgs& errors) const
{
    using NotePaymentPostingFile::money;
    const QList<NoteRow>& rows = notes.rows();
    const QDate contractDate = rows[0].actualPmtDate;
    const QDate lastPayment = rows[notes.lastPaid()].actualPmtDate;
    if (paymentDate < contractDate) {
        errors.Add(u"The payment date "_s + ValueText::fromDate(paymentDate) +
                   u" is before the contract date "_s + ValueText::fromDate(contractDate) + u"."_s);
        return true;
    }
    if (paymentDate < lastPayment) {
        errors.Add(u"The payment date "_s + ValueText::fromDate(paymentDate) +
                   u" is before the last payment on the note, "_s +
                   ValueText::fromDate(lastPayment) + u"."_s);
        return true;
    }
    if (noteAmount - payoff > 0.0049) {
        errors.Add(u"The payment of "_s + money(noteAmount) + u" is more than the payoff of "_s +
                   money(payoff) + u" on "_s + ValueText::fromDate(paymentDate) + u"."_s);
        return true;
    }
    // The rows cannot hold more than the installments left.
    const double capacity = notes.capacity();
    if (noteAmount - capacity > 0.0049) {
        errors.Add(u"The payment of "_s + money(noteAmount) +
                   u" is more than the installments left on the note can take ("_s +
                   money(capacity) + u")."_s);
        return true;
    }
    return false;
}

bool NotePaymentPosting::post(double noteAmount, QDate& paymentDate, double deferredFeesPaid,
                              double otherDeferredPaid, NotePaymentFigures& figures,
                              qevClsErrorMsgs& errors, bool moveLateCounter)
{
    const qint32 stock = m_note.stocknum();
    if (noteAmount < 0) {
        errors.Add(u"A payment on the note cannot be negative."_s);
        return false;
    }
    TransactionScope tx;
    NoteRows notes(tx.connection(), stock);
    if (notes.isEmpty() || stock == -1) {
        if (noteAmount == 0)
            return true;
        errors.Add(u"Stock number "_s + ValueText::fromLong(stock) +
                   u" has no installment table to take a payment."_s);
        return false;
    }
    if (paymentDate == EmptyDates::noDate())
        paymentDate = QDate::currentDate();
    const QDate date = paymentDate;

    QDate payoffDate = date;
    const double payoff = fuvModMath::roundTo(
        NotePayoff::payoff(m_note, notes, payoffDate, false, m_specialCredit), 2);
    if (noteAmount > 0 && refused(noteAmount, date, notes, payoff, errors))
        return false;
    m_closes = noteAmount > 0 && payoff > 0 && !(fuvModMath::roundTo(noteAmount, 2) < payoff);
    if (m_closes)
        startClosing(notes);

    const NoteDealFigures& deal = m_note.dealFigures();
    m_itemizedStart = deal.itemizedPrincStart(stock);
    m_taxRate =
        (!m_specialCredit && m_note.chargesTaxOnPayments()) ? deal.carSalesTaxRate(stock) : 0.0;
    // The figures change only when the whole posting is stored.
    NotePaymentFigures result = figures;
    double amount = noteAmount;
    while (amount > 0) {
        const double excess = applyOnce(notes, amount, date, result);
        if (excess < 0) {
            // A row that can take nothing would be offered the same money
            // for ever; the posting stops instead.
            errors.Add(u"The installment table of stock number "_s + ValueText::fromLong(stock) +
                       u" cannot take the payment: its next installment already holds its "
                       u"whole amount."_s);
            return false;
        }
        // An excess below half a cent goes nowhere.
        amount = fuvModMath::roundTo(excess, 2);
    }
    const double deferredPaid = deferredFeesPaid + otherDeferredPaid;
    if (deferredPaid != 0)
        splitDeferred(deferredPaid, result);
    else if (noteAmount != 0)
        result.deferredTax = 0;

    if (moveLateCounter) {
        // A counter held by another workstation stays where it is: the
        // payment stands, and a later late fee counts the paid installment
        // with nothing unpaid on it.
        m_note.lateHandler().raiseLateNumberTo(qint16(notes.lastFullyPaidInstallment()));
    }
    tx.commit();
    figures = result;
    return true;
}

double NotePaymentPosting::applyOnce(NoteRows& notes, double amount, const QDate& paymentDate,
                                     NotePaymentFigures& figures)
{
    QList<NoteRow>& rows = notes.rows();
    const double itemizedLeft = fuvModMath::maxOf(m_itemizedStart - notes.paidOnNote(), 0.0);
    const int current = notes.firstUnpaid();
    if (current < 1)
        return -1;
    const NoteRow last = rows[current - 1];
    double r = m_taxRate;

    const double roomLeft = room(notes, current);
    const double applied = fuvModMath::minOf(amount, roomLeft);
    const double excess = amount - applied;
    if (!(applied > 0))
        return -1;

    const bool closing = m_closes && fuvModMath::roundTo(excess, 2) == 0;
    if (m_closes)
        r = m_closingRatio;
    NoteRow& row = rows[current];
    row.actualPmtDate = paymentDate;
    row.pmtAmt = applied;
    double due = last.shortInt + (last.principal + last.totalTax) * m_note.AprPT() *
                                     double(last.actualPmtDate.daysTo(paymentDate)) / 365.0;
    if (due > last.financeChargeRemaining)
        due = last.financeChargeRemaining;

    double itemizedPart = 0;
    const double rest = applied - itemizedLeft - due;
    if (closing) {
        itemizedPart = close(row, last, applied, itemizedLeft, m_closingTaxLeft);
    } else if (itemizedLeft > applied) {
        row.princPmt = applied;
        row.taxPmt = 0;
        row.intPmt = 0;
        row.shortInt = due;
        itemizedPart = applied;
    } else if (last.shortInt < applied && rest > 0) {
        const double car = rest / (1 + r);
        row.princPmt = car + itemizedLeft;
        row.taxPmt = car * r;
        row.intPmt = due;
        row.shortInt = 0;
        itemizedPart = itemizedLeft;
    } else {
        row.princPmt = itemizedLeft;
        row.taxPmt = 0;
        row.intPmt = applied - itemizedLeft;
        row.shortInt = due - (applied - itemizedLeft);
        itemizedPart = itemizedLeft;
    }
    if (!closing) {
        row.principal = last.principal - row.princPmt;
        row.totalTax = last.totalTax - row.taxPmt;
        row.intTaxCar = last.intTaxCar - applied;
        row.realCumlativeInterest = last.realCumlativeInterest + row.intPmt;
        row.financeChargeRemaining = last.financeChargeRemaining - row.intPmt;
        if (row.shortInt > row.financeChargeRemaining)
            row.shortInt = row.financeChargeRemaining;
    }
    notes.saveRow(current);
    // Adding the extra row may move the rows in memory: what the payment took
    // is read from a copy, never through the reference into the list.
    const NoteRow posted = row;

    if (fuvModMath::roundTo(roomLeft - applied, 8) > 0 &&
        fuvModMath::roundTo(posted.principal, 8) > 0)
        notes.addExtraRow(current);

    figures.carPrincipalPaid += posted.princPmt - itemizedPart;
    figures.itemizedPrincipalPaid += itemizedPart;
    figures.interestPaid += posted.intPmt;
    figures.taxPaid += posted.taxPmt;
    m_closingTaxLeft -= posted.taxPmt;
    return excess;
}

void NotePaymentPosting::startClosing(const NoteRows& notes)
{
    // The installments a payoff fills on its way split car principal and
    // tax in the ratio the note owes them (the tax rate, on a note whose tax
    // is the rate on its car principal), so that neither runs out before the
    // row that closes the note.
    m_closingTaxLeft = m_specialCredit ? 0.0 : NotePayoff::taxOwed(m_note, notes);
    const double itemizedLeft =
        fuvModMath::maxOf(m_note.dealFigures().itemizedPrincStart(m_note.stocknum()) -
                              notes.paidOnNote(),
                          0.0);
    const double carLeft = notes.rows()[notes.lastPaid()].principal - itemizedLeft;
    m_closingRatio = fuvModMath::roundTo(carLeft, 8) > 0 ? m_closingTaxLeft / carLeft : 0.0;
}

double NotePaymentPosting::close(NoteRow& row, const NoteRow& last, double applied,
                                 double itemizedLeft, double taxOwed) const
{
    // The payoff is the exact sum taken to the cent, so the interest takes
    // the part of a cent it differs by; a payoff that fell short of the
    // principal and tax by that part of a cent is short of tax first.
    const double interest = fuvModMath::maxOf(applied - last.principal - taxOwed, 0.0);
    row.taxPmt = fuvModMath::maxOf(fuvModMath::minOf(taxOwed, applied - last.principal), 0.0);
    row.intPmt = interest;
    row.princPmt = applied - row.taxPmt - interest;
    row.shortInt = 0;
    row.principal = 0;
    row.totalTax = 0;
    // Nothing of the schedule is left to pay.
    row.intTaxCar = 0;
    row.realCumlativeInterest = last.realCumlativeInterest + interest;
    row.financeChargeRemaining = fuvModMath::maxOf(last.financeChargeRemaining - interest, 0.0);
    return fuvModMath::minOf(itemizedLeft, row.princPmt);
}

void NotePaymentPosting::splitDeferred(double deferredPaid, NotePaymentFigures& figures) const
{
    const qint32 stock = m_note.stocknum();
    const double r = m_taxRate;
    // Every deferred-charge payment ever made, this one's included: the
    // deal posts the misc part first.
    const double allDeferred = DbValue::toDouble(Module1::getDatabase()->scalar(
        u"SELECT SUM(m.\"amount paid or charged\") FROM tblcustacctsmisc m JOIN tblDeferred d "
        u"ON d.Stock_Number = m.stocknum AND d.Deferred_Code = m.\"for id\" "
        u"WHERE m.stocknum = ? AND m.\"amount paid or charged\" > 0"_s,
        {stock}));
    const double carried = m_note.dealFigures().itemizedPrincStartForPayment(stock);
    double car = (allDeferred - carried) / (1 + r);
    double tax = car * r;
    // Earlier deferred payments already covered the itemized part: all of
    // this payment's deferred money is then car principal with its tax.
    if (deferredPaid < car + tax) {
        car = deferredPaid / (1 + r);
        tax = car * r;
    }
    if (car < 0) {
        car = 0;
        tax = 0;
    }
    figures.carPrincipalPaid += car;
    figures.itemizedPrincipalPaid += deferredPaid - (car + tax);
    figures.deferredTax = tax;
}
