#include "deal/CashSaleDealPrintouts.h"

#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsNoteDealPrintouts.h"
#include "deal/qevClsDeal.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/DealLetters.h"

void CashSaleDealPrintouts::printReceipt(qevClsDeal& deal, const QString& purpose,
                                         bool nonRefundable,
                                         const std::shared_ptr<qevClsPaymentGroup>& payment)
{
    // A group without money is no payment: a stored sale reopened has none
    // loaded, and its receipt must not replace the one kept for the sale.
    if (fuvModMath::roundTo(payment->total(), 2) <= 0)
        return;
    // The payment is stored whatever becomes of its receipt; a receipt
    // that could not be kept or printed is only told.
    qevClsErrorMsgs errors;
    try {
        deal.printRecipt(purpose, nonRefundable, payment, errors);
    } catch (const DbException& failure) {
        errors.Add(failure.description());
    }
    if (!errors.isEmpty())
        MessageBox::error(errors.Display());
}

void CashSaleDealPrintouts::printBillOfSale(qevClsDeal& deal)
{
    deal.PrintBillOfSale2(std::nullopt, std::nullopt, m_owner.data());
}

void CashSaleDealPrintouts::printOutOfStateTitleRelease(qevClsDeal& deal)
{
    DealLetters::print({titleReleaseLetter(), deal.stocknum(), {}});
}

void CashSaleDealPrintouts::printTitleApplication(qevClsDeal& deal)
{
    if (m_forms)
        m_forms->printTitleApp(deal);
}

void CashSaleDealPrintouts::printCountyOfTitleIssuance(qevClsDeal& deal)
{
    if (m_forms)
        m_forms->printCountyOfTitleIssuance(deal);
}

void CashSaleDealPrintouts::printBuyersGuide(qevClsDeal& deal)
{
    if (m_forms)
        m_forms->printBuyersGuide(deal);
}
