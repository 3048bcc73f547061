#pragma once

#include "reports/CreditReport.h"

// The good credit report: for every location, the note accounts in progress
// in the period (or closed in it) that are at least MinMonths calendar
// months past their contract date and have no installment paid, or still
// unpaid, more than MaxDaysLAte days after its due date, judged against
// today. 21 cells a row; the late count is always "0" and the first missed
// payment 1/1/2078.
class QXVclsGoodCreditReport : public CreditReport {
public:
    static constexpr int kCells = 21;

    QXVclsGoodCreditReport();

    // Computes the rows; database errors reach the caller, the rows listed
    // before them kept.
    void CalculateAll() override;

private:
    // The row of a listed account; empty when the account is not listed.
    QStringList accountRow(const QList<NoteRow>& notes, const Accounts& accounts,
                           qint64 stockNumber) const;
};
