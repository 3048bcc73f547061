#include "db/Module1.h"
#include "deal/NoteRows.h"
#include "deal/qevClsAccountTable.h"
#include "payments/qevClsAccountPaymentList.h"

void qevClsAccountTable::buildPaymentDueList(qevClsAccountPaymentList& paymentList) const
{
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    bool first = true;
    for (const NoteRow& row : notes.rows()) {
        if (!row.unpaid())
            continue;
        // The first open installment owes what its extra rows do not yet
        // hold; every later one a whole installment. Type 1 is a note
        // installment, with no misc id.
        const double amount =
            first ? m_paymentPT - sumPaymentsBetween(row.installment()) : m_paymentPT;
        paymentList.Add(amount, row.pmtDate, 1, -1, QString(), QString());
        first = false;
    }
}
