#include "deal/MiscPaymentSeam.h"

void MiscPaymentSeam::addPayment(qint32 wayPaid, qint32 fromAccount, const MiscPaymentLine& line)
{
    for (MiscPayment& payment : m_payments) {
        if (payment.wayPaid != wayPaid || payment.fromAccount != fromAccount)
            continue;
        for (MiscPaymentLine& existing : payment.lines) {
            if (existing.invoice.id == line.invoice.id &&
                existing.invoice.miscID == line.invoice.miscID) {
                existing.amount += line.amount;
                return;
            }
        }
        payment.lines.append(line);
        return;
    }
    m_payments.append({wayPaid, fromAccount, {line}});
}
