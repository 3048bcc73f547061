#include "deal/MiscPaymentSeam.h"

#include "accounting/qevClsInvoice.h"

namespace MiscPaymentSeamLines {

// Two lines pay the same invoice when both name the same stored invoice (or
// both none) with the same misc id.
bool sameInvoice(const std::shared_ptr<qevClsInvoice>& a, const std::shared_ptr<qevClsInvoice>& b)
{
    if (!a || !b)
        return a == b;
    return a->id == b->id && a->miscID == b->miscID;
}

} // namespace MiscPaymentSeamLines

void MiscPaymentSeam::addPayment(qint32 wayPaid, qint32 fromAccount, const MiscPaymentLine& line)
{
    for (MiscPayment& payment : m_payments) {
        if (payment.wayPaid != wayPaid || payment.fromAccount != fromAccount)
            continue;
        for (MiscPaymentLine& existing : payment.lines) {
            if (MiscPaymentSeamLines::sameInvoice(existing.invoice, line.invoice)) {
                existing.amount += line.amount;
                return;
            }
        }
        payment.lines.append(line);
        return;
    }
    m_payments.append({wayPaid, fromAccount, {line}});
}
