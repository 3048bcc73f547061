#include "deal/CashSaleDealPrintouts.h"

#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/DealLetters.h"

namespace CashSaleDealPrintoutsParts {

// The deal keeps its preview windows and what its receipt prints in its
// printouts state, so its print operations are not const; every sale handed
// here is the caller's own, changeable deal.
qevClsDeal& printing(const qevClsDeal& deal)
{
    return const_cast<qevClsDeal&>(deal);
}

} // namespace CashSaleDealPrintoutsParts

void CashSaleDealPrintouts::printReceipt(const qevClsDeal& deal, const QString& purpose,
                                         bool nonRefundable, const qevClsPaymentGroup& payment)
{
    // A group without money is no payment: a stored sale reopened has none
    // loaded, and its receipt must not replace the one kept for the sale.
    if (fuvModMath::roundTo(payment.total(), 2) <= 0)
        return;
    // The payment is stored whatever becomes of its receipt; a receipt
    // that could not be kept or printed is only told.
    qevClsErrorMsgs errors;
    try {
        CashSaleDealPrintoutsParts::printing(deal).printRecipt(purpose, nonRefundable, payment,
                                                               errors);
    } catch (const DbException& failure) {
        errors.Add(failure.description());
    }
    if (!errors.isEmpty())
        MessageBox::error(errors.Display());
}

void CashSaleDealPrintouts::printBillOfSale(const qevClsDeal& deal)
{
    CashSaleDealPrintoutsParts::printing(deal).PrintBillOfSale2(std::nullopt, std::nullopt,
                                                                m_owner.data());
}

void CashSaleDealPrintouts::printOutOfStateTitleRelease(const qevClsDeal& deal)
{
    DealLetters::print({titleReleaseLetter(), deal.stocknum(), {}});
}

void CashSaleDealPrintouts::printTitleApplication(const qevClsDeal&) {}

void CashSaleDealPrintouts::printCountyOfTitleIssuance(const qevClsDeal&) {}

void CashSaleDealPrintouts::printBuyersGuide(const qevClsDeal&) {}
