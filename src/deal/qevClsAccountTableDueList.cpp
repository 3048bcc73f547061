#include "db/Module1.h"
#include "deal/MiscPaymentSeam.h"
#include "deal/NoteRows.h"
#include "deal/qevClsAccountTable.h"

void qevClsAccountTable::buildPaymentDueList(QList<MiscPaymentItem>& paymentList) const
{
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    bool first = true;
    for (const NoteRow& row : notes.rows()) {
        if (!row.unpaid())
            continue;
        // The first open installment owes what its extra rows do not yet
        // hold; every later one a whole installment.
        MiscPaymentItem item;
        item.amount = first ? m_paymentPT - sumPaymentsBetween(row.installment()) : m_paymentPT;
        item.dateDue = row.pmtDate;
        item.paymentType = 1;
        item.miscId = -1;
        paymentList.append(item);
        first = false;
    }
}
