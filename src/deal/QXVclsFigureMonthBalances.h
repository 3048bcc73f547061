#pragma once

#include "deal/QXVclsFigureMiscRows.h"
#include "deal/QXVclsFigureMonth.h"
#include "deal/QXVclsFigureNoteRows.h"

#include <memory>

class DbConnection;
class QXVclsFigureAccountReader;

// The 21 balances of one note account in one report month: seven
// components (short interest, finance charge remaining, car principal,
// itemized principal, sales tax, misc ledger, late fees), each before the
// month (A), started in the month (S) and at its end (Z). Payments pay the
// itemized principal first.
class QXVclsFigureMonthBalances {
public:
    struct All {
        double ShortIntBalA = 0, ShortIntBalS = 0, ShortIntBalZ = 0;
        double IntBalA = 0, IntBalS = 0, IntBalZ = 0;
        double CarPrincBalA = 0, CarPrincBalS = 0, CarPrincBalZ = 0;
        double ItemPrincBalA = 0, ItemPrincBalS = 0, ItemPrincBalZ = 0;
        double TaxBalA = 0, TaxBalS = 0, TaxBalZ = 0;
        double MiscBalA = 0, MiscBalS = 0, MiscBalZ = 0;
        double LateFeeBalA = 0, LateFeeBalS = 0, LateFeeBalZ = 0;
    };

    QXVclsFigureMonthBalances(const QXVclsFigureNoteRows& note, const QXVclsFigureMiscRows& misc,
                              double itemizedPrincStart, const QDate& reportDate);

    // Every figure of the account for the month, from one reading of its
    // rows (the reports over many accounts use this).
    static All readAll(const std::shared_ptr<DbConnection>& connection, qint64 stockNumber,
                       const QDate& reportDate);
    static All readAll(QXVclsFigureAccountReader& reader, qint64 stockNumber,
                       const QDate& reportDate);
    All all() const;

    double ShortIntBalA() const;
    double ShortIntBalS() const;
    double ShortIntBalZ() const;
    double IntBalA() const;
    double IntBalS() const;
    double IntBalZ() const;
    double CarPrincBalA() const;
    double CarPrincBalS() const;
    double CarPrincBalZ() const;
    double ItemPrincBalA() const;
    double ItemPrincBalS() const;
    double ItemPrincBalZ() const;
    double TaxBalA() const;
    double TaxBalS() const;
    double TaxBalZ() const;
    double MiscBalA() const { return ledgerBefore(false); }
    double MiscBalS() const { return ledgerCharged(false); }
    double MiscBalZ() const { return ledgerByEnd(false); }
    double LateFeeBalA() const { return ledgerBefore(true); }
    double LateFeeBalS() const { return ledgerCharged(true); }
    double LateFeeBalZ() const { return ledgerByEnd(true); }

    const QXVclsFigureMonth& month() const { return m_month; }

private:
    const QXVclsFigureNoteRows::Row* rowA() const { return m_note.lastPaidBefore(m_month.first()); }
    const QXVclsFigureNoteRows::Row* rowZ() const
    {
        return m_note.lastPaidOnOrBefore(m_month.last());
    }
    const QXVclsFigureNoteRows::Row* openingRow() const
    {
        return m_note.openingRowIn(m_month.first(), m_month.last());
    }
    double itemizedLeftBefore() const;
    double itemizedLeftAtEnd() const;
    double ledgerBefore(bool lateFees) const;
    double ledgerCharged(bool lateFees) const;
    double ledgerByEnd(bool lateFees) const;

    const QXVclsFigureNoteRows& m_note;
    const QXVclsFigureMiscRows& m_misc;
    double m_itemizedStart;
    QXVclsFigureMonth m_month;
};
