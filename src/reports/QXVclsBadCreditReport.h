#pragma once

#include "reports/CreditReport.h"

// The bad credit report: for every location, the note accounts in progress
// in the period (or closed in it), each with its buyers, status and the
// figures a credit bureau asks for: past due, note balance, high credit,
// late installments, first missed payment, ending balance, last payment,
// closing date, terms and the payments received in the period. 25 cells a
// row; MinMonths and MaxPmtsLAte are carried but filter nothing.
class QXVclsBadCreditReport : public CreditReport {
public:
    static constexpr int kCells = 25;

    QXVclsBadCreditReport();

    // Computes the rows; database errors reach the caller, the rows listed
    // before them kept.
    void CalculateAll() override;

private:
    QStringList accountRow(qint64 stockNumber, const QList<NoteRow>& notes, const MainFacts& main,
                           bool withMisc) const;
};
