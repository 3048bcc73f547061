#include "deal/QXVclsFigureMonthPayments.h"

#include "common/fuvModMath.h"

#include <cmath>

QXVclsFigureMonthPayments::QXVclsFigureMonthPayments(const QXVclsFigureMonthBalances& balances,
                                                     const QXVclsFigureNoteRows& note,
                                                     const QXVclsFigureMiscRows& misc,
                                                     double itemizedPrincStart)
    : m_balances(balances), m_note(note), m_misc(misc), m_itemizedStart(itemizedPrincStart)
{}

double QXVclsFigureMonthPayments::IntPmt() const
{
    double sum = 0;
    for (const auto& row : m_note.rows())
        if (row.isPaid() && m_balances.month().contains(row.paid))
            sum += row.intPmt;
    return sum;
}

double QXVclsFigureMonthPayments::TaxPmt() const
{
    double sum = 0;
    for (const auto& row : m_note.rows())
        if (row.isPaid() && m_balances.month().contains(row.paid))
            sum += row.taxPmt;
    return sum;
}

void QXVclsFigureMonthPayments::principalSplit(double* left, double* received, bool* any) const
{
    const QXVclsFigureMonth& month = m_balances.month();
    *left = fuvModMath::maxOf(m_itemizedStart - m_note.paymentsBefore(month.first()), 0.0);
    *received = 0;
    *any = false;
    for (const auto& row : m_note.rows())
        if (row.isPaid() && month.contains(row.paid)) {
            *received += row.princPmt;
            *any = true;
        }
}

double QXVclsFigureMonthPayments::ItemPrincPmt() const
{
    double left = 0, received = 0;
    bool any = false;
    principalSplit(&left, &received, &any);
    return any ? fuvModMath::minOf(received, left) : 0.0;
}

double QXVclsFigureMonthPayments::CarPrincPmt() const
{
    double left = 0, received = 0;
    bool any = false;
    principalSplit(&left, &received, &any);
    return any ? fuvModMath::maxOf(received - left, 0.0) : 0.0;
}

double QXVclsFigureMonthPayments::ledgerReceived(bool lateFees) const
{
    double sum = 0;
    for (const auto& row : m_misc.rows()) {
        if (lateFees ? !row.isLateFee() : !row.isMisc())
            continue;
        if (row.amount > 0 && row.paid.isValid() && m_balances.month().contains(row.paid))
            sum += row.amount;
    }
    return sum;
}

double QXVclsFigureMonthPayments::NoteRowsPmt() const
{
    double sum = 0;
    for (const auto& row : m_note.rows())
        if (row.isPayment() && row.isPaid() && m_balances.month().contains(row.paid))
            sum += row.pmtAmt;
    return sum;
}

double QXVclsFigureMonthPayments::NotePmt() const
{
    return NoteRowsPmt() + MiscPmt() + LateFeePmt();
}

double QXVclsFigureMonthPayments::idealRemaining(const QDate& evaluation, const QDate& dueBoundary,
                                                 bool startedOnly) const
{
    const QXVclsFigureMonth& month = m_balances.month();
    // One calendar month after the last day keeps the day number, or takes
    // the last day of a shorter month (QDate::addMonths does both).
    const QDate windowEnd = month.last().addMonths(1);
    QList<const QXVclsFigureNoteRows::Row*> taken;
    for (const auto& row : m_note.rows())
        if (!startedOnly || (row.due.isValid() && row.due >= month.first() && row.due <= windowEnd))
            taken.append(&row);
    if (taken.isEmpty() || !taken.first()->isOpening())
        return 0.0;
    const double wholeCharge = taken.first()->financeChargeRemaining;

    qsizetype lastDue = -1;
    for (qsizetype i = 0; i < taken.size(); ++i)
        if (taken[i]->due.isValid() && taken[i]->due <= dueBoundary)
            lastDue = i;
    if (lastDue < 0)
        return 0.0;

    // An extra-payment row belongs to the installment with the whole part of
    // its number.
    const QXVclsFigureNoteRows::Row* installment = taken[lastDue];
    const double whole = std::floor(installment->number);
    if (installment->number != whole) {
        installment = nullptr;
        for (const auto& row : m_note.rows())
            if (row.number == whole)
                installment = &row;
        if (installment == nullptr)
            return 0.0;
    }
    const QXVclsFigureNoteRows::Row* next = nullptr;
    for (qsizetype i = lastDue + 1; i < taken.size() && next == nullptr; ++i)
        if (!taken[i]->idealEmpty)
            next = taken[i];
    if (next == nullptr)
        return 0.0;

    const double remainingBefore = wholeCharge - installment->idealCumulative;
    const double remainingAfter = wholeCharge - next->idealCumulative;
    const qint64 span = installment->due.daysTo(next->due);
    // Two installments due on one day leave no span to spread over: the
    // ideal schedule then stands at the later installment's remaining charge.
    if (span == 0)
        return remainingAfter;
    return remainingAfter +
           (remainingBefore - remainingAfter) * double(evaluation.daysTo(next->due)) / double(span);
}

double QXVclsFigureMonthPayments::RTvsIdealBalA() const
{
    const QXVclsFigureMonth& month = m_balances.month();
    return m_balances.IntBalA() - idealRemaining(month.first(), month.first().addDays(-1), false);
}

double QXVclsFigureMonthPayments::RTvsIdealBalS() const
{
    const QXVclsFigureMonth& month = m_balances.month();
    return m_balances.IntBalS() - idealRemaining(month.nextFirst(), month.last(), true);
}

double QXVclsFigureMonthPayments::RTvsIdealBalZ() const
{
    const QXVclsFigureMonth& month = m_balances.month();
    return m_balances.IntBalZ() - idealRemaining(month.nextFirst(), month.last(), false);
}

double QXVclsFigureMonthPayments::NoteBalA() const
{
    const auto* row = m_note.lastPaidBefore(m_balances.month().first());
    return (row ? row->intTaxCar : 0.0) + m_balances.MiscBalA() + m_balances.LateFeeBalA();
}

double QXVclsFigureMonthPayments::NoteBalS() const
{
    const auto* row = m_note.openingRowIn(m_balances.month().first(), m_balances.month().last());
    return (row ? row->intTaxCar : 0.0) + m_balances.MiscBalS() + m_balances.LateFeeBalS();
}

double QXVclsFigureMonthPayments::NoteBalZ() const
{
    const auto* row = m_note.lastPaidOnOrBefore(m_balances.month().last());
    return (row ? row->intTaxCar : 0.0) + m_balances.MiscBalZ() + m_balances.LateFeeBalZ();
}
