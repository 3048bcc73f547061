#include "deal/QXVclsFigureMonthBalances.h"

#include "common/fuvModMath.h"
#include "deal/QXVclsFigureAccountReader.h"
#include "deal/QXVclsFigureDealStart.h"

namespace QXVclsFigureMonthBalancesLocal {

double notBelowZero(double value)
{
    return fuvModMath::maxOf(value, 0.0);
}

} // namespace QXVclsFigureMonthBalancesLocal

QXVclsFigureMonthBalances::QXVclsFigureMonthBalances(const QXVclsFigureNoteRows& note,
                                                     const QXVclsFigureMiscRows& misc,
                                                     double itemizedPrincStart,
                                                     const QDate& reportDate)
    : m_note(note), m_misc(misc), m_itemizedStart(itemizedPrincStart), m_month(reportDate)
{}

QXVclsFigureMonthBalances::All
QXVclsFigureMonthBalances::readAll(const std::shared_ptr<DbConnection>& connection,
                                   qint64 stockNumber, const QDate& reportDate)
{
    QXVclsFigureAccountReader reader(connection);
    return readAll(reader, stockNumber, reportDate);
}

QXVclsFigureMonthBalances::All QXVclsFigureMonthBalances::readAll(QXVclsFigureAccountReader& reader,
                                                                  qint64 stockNumber,
                                                                  const QDate& reportDate)
{
    const QXVclsFigureNoteRows note = reader.paidNoteRows(stockNumber);
    const QXVclsFigureMiscRows misc = reader.miscRows(stockNumber);
    const double start = note.isEmpty() ? 0.0 : reader.dealStart(stockNumber).itemizedPrincStart();
    return QXVclsFigureMonthBalances(note, misc, start, reportDate).all();
}

QXVclsFigureMonthBalances::All QXVclsFigureMonthBalances::all() const
{
    All result;
    result.ShortIntBalA = ShortIntBalA();
    result.ShortIntBalS = ShortIntBalS();
    result.ShortIntBalZ = ShortIntBalZ();
    result.IntBalA = IntBalA();
    result.IntBalS = IntBalS();
    result.IntBalZ = IntBalZ();
    result.CarPrincBalA = CarPrincBalA();
    result.CarPrincBalS = CarPrincBalS();
    result.CarPrincBalZ = CarPrincBalZ();
    result.ItemPrincBalA = ItemPrincBalA();
    result.ItemPrincBalS = ItemPrincBalS();
    result.ItemPrincBalZ = ItemPrincBalZ();
    result.TaxBalA = TaxBalA();
    result.TaxBalS = TaxBalS();
    result.TaxBalZ = TaxBalZ();
    result.MiscBalA = MiscBalA();
    result.MiscBalS = MiscBalS();
    result.MiscBalZ = MiscBalZ();
    result.LateFeeBalA = LateFeeBalA();
    result.LateFeeBalS = LateFeeBalS();
    result.LateFeeBalZ = LateFeeBalZ();
    return result;
}

double QXVclsFigureMonthBalances::itemizedLeftBefore() const
{
    using QXVclsFigureMonthBalancesLocal::notBelowZero;
    return notBelowZero(m_itemizedStart - m_note.paymentsBefore(m_month.first()));
}

double QXVclsFigureMonthBalances::itemizedLeftAtEnd() const
{
    using QXVclsFigureMonthBalancesLocal::notBelowZero;
    return notBelowZero(m_itemizedStart - m_note.paymentsOnOrBefore(m_month.last()));
}

double QXVclsFigureMonthBalances::ShortIntBalA() const
{
    const auto* row = rowA();
    return row ? row->shortInt : 0.0;
}

double QXVclsFigureMonthBalances::ShortIntBalS() const
{
    const auto* row = openingRow();
    return row ? row->shortInt : 0.0;
}

double QXVclsFigureMonthBalances::ShortIntBalZ() const
{
    const auto* row = rowZ();
    return row ? row->shortInt : 0.0;
}

double QXVclsFigureMonthBalances::IntBalA() const
{
    const auto* row = rowA();
    return row ? row->financeChargeRemaining : 0.0;
}

double QXVclsFigureMonthBalances::IntBalS() const
{
    const auto* row = openingRow();
    return row ? row->financeChargeRemaining : 0.0;
}

double QXVclsFigureMonthBalances::IntBalZ() const
{
    const auto* row = rowZ();
    return row ? row->financeChargeRemaining : 0.0;
}

double QXVclsFigureMonthBalances::CarPrincBalA() const
{
    using QXVclsFigureMonthBalancesLocal::notBelowZero;
    const auto* row = rowA();
    return row ? notBelowZero(row->principal - itemizedLeftBefore()) : 0.0;
}

double QXVclsFigureMonthBalances::CarPrincBalS() const
{
    using QXVclsFigureMonthBalancesLocal::notBelowZero;
    const auto* row = openingRow();
    return row ? notBelowZero(row->principal - itemizedLeftBefore()) : 0.0;
}

double QXVclsFigureMonthBalances::CarPrincBalZ() const
{
    using QXVclsFigureMonthBalancesLocal::notBelowZero;
    const auto* row = rowZ();
    return row ? notBelowZero(row->principal - itemizedLeftAtEnd()) : 0.0;
}

double QXVclsFigureMonthBalances::ItemPrincBalA() const
{
    return rowA() ? itemizedLeftBefore() : 0.0;
}

double QXVclsFigureMonthBalances::ItemPrincBalS() const
{
    using QXVclsFigureMonthBalancesLocal::notBelowZero;
    const auto* row = openingRow();
    return row ? notBelowZero(m_itemizedStart - row->princPmt) : 0.0;
}

double QXVclsFigureMonthBalances::ItemPrincBalZ() const
{
    using QXVclsFigureMonthBalancesLocal::notBelowZero;
    if (m_note.isEmpty())
        return 0.0;
    double paid = 0;
    for (const auto& row : m_note.rows())
        if (row.isPayment() && row.isPaid() && row.paid <= m_month.last())
            paid += row.princPmt;
    return notBelowZero(m_itemizedStart - paid);
}

double QXVclsFigureMonthBalances::TaxBalA() const
{
    const auto* row = rowA();
    return row ? row->totalTax : 0.0;
}

double QXVclsFigureMonthBalances::TaxBalS() const
{
    const auto* row = openingRow();
    return row ? row->totalTax : 0.0;
}

double QXVclsFigureMonthBalances::TaxBalZ() const
{
    const auto* row = rowZ();
    return row ? row->totalTax : 0.0;
}

double QXVclsFigureMonthBalances::ledgerBefore(bool lateFees) const
{
    double sum = 0;
    for (const auto& row : m_misc.rows()) {
        if (lateFees ? !row.isLateFee() : !row.isMisc())
            continue;
        const bool before = (row.posted.isValid() && row.posted < m_month.first()) ||
                            (row.paid.isValid() && row.paid < m_month.first());
        if (before)
            sum += row.amount;
    }
    return 0.0 - sum;
}

double QXVclsFigureMonthBalances::ledgerCharged(bool lateFees) const
{
    double sum = 0;
    for (const auto& row : m_misc.rows()) {
        if (lateFees ? !row.isLateFee() : !row.isMisc())
            continue;
        if (row.amount < 0 && row.posted.isValid() && m_month.contains(row.posted))
            sum += row.amount;
    }
    return 0.0 - sum;
}

double QXVclsFigureMonthBalances::ledgerByEnd(bool lateFees) const
{
    double sum = 0;
    for (const auto& row : m_misc.rows()) {
        if (lateFees ? !row.isLateFee() : !row.isMisc())
            continue;
        const bool byEnd = (row.posted.isValid() && row.posted <= m_month.last()) ||
                           (row.paid.isValid() && row.paid <= m_month.last());
        if (byEnd)
            sum += row.amount;
    }
    return 0.0 - sum;
}
