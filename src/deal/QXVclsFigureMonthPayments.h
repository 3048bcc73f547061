#pragma once

#include "deal/QXVclsFigureMonthBalances.h"

// The money received on one note account in a report month, the finance
// charge still unearned against an ideal schedule paid on every due date, and
// the note balances, built on the month balances of the same rows.
class QXVclsFigureMonthPayments {
public:
    explicit QXVclsFigureMonthPayments(const QXVclsFigureMonthBalances& balances,
                                       const QXVclsFigureNoteRows& note,
                                       const QXVclsFigureMiscRows& misc, double itemizedPrincStart);

    double IntPmt() const;
    double CarPrincPmt() const;
    double ItemPrincPmt() const;
    double TaxPmt() const;
    double MiscPmt() const { return ledgerReceived(false); }
    double LateFeePmt() const { return ledgerReceived(true); }
    // The month's note payments (the Pmt Amt of the paid note rows) alone.
    double NoteRowsPmt() const;
    double NotePmt() const;
    double RTvsIdealBalA() const;
    double RTvsIdealBalS() const;
    double RTvsIdealBalZ() const;
    double NoteBalA() const;
    double NoteBalS() const;
    double NoteBalZ() const;

private:
    // The finance charge remaining of the ideal schedule at the evaluation
    // day, from the rows in the window (all rows when `startedOnly` is false).
    double idealRemaining(const QDate& evaluation, const QDate& dueBoundary,
                          bool startedOnly) const;
    double ledgerReceived(bool lateFees) const;
    // Itemized principal left at the start of the month and the principal
    // received in it; `any` is false when no row was paid in the month.
    void principalSplit(double* left, double* received, bool* any) const;

    const QXVclsFigureMonthBalances& m_balances;
    const QXVclsFigureNoteRows& m_note;
    const QXVclsFigureMiscRows& m_misc;
    double m_itemizedStart;
};
