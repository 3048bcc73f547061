#include "contract/fuvClsFigureLoop.h"

#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsPaymentLimits.h"
#include "contract/fuvClsPaymentSchedule.h"

fuvClsFigureLoop::fuvClsFigureLoop(fuvClsContract& contract, int maxPayments)
    : m_contract(contract), m_maxPayments(maxPayments)
{}

void fuvClsFigureLoop::figureOnce(fuvClsProgressIndicator* progress)
{
    m_passes = 1;
    m_contract.Figure(progress);
}

void fuvClsFigureLoop::figureToLimit(double limit, fuvClsProgressIndicator* progress)
{
    const auto schedule = m_contract.PaymentSchedule();
    const fuvClsPaymentLimits limits(m_contract.AmountFinanced()->AmountFinanced(),
                                     m_contract.MaxAddOnRate(), schedule->PaymentsPerYear(),
                                     m_maxPayments);
    schedule->setNumberOfPayments(limits.paymentsForLimit(limit));
    const double ceiling = fuvClsPaymentLimits::limitCeiling(limit);
    m_passes = 0;
    for (;;) {
        ++m_passes;
        m_contract.Figure(progress);
        if (m_contract.ContractPayment() <= ceiling)
            break;
        if (schedule->NumberOfPayments() >= m_maxPayments)
            break;
        schedule->setNumberOfPayments(schedule->NumberOfPayments() + 1);
    }
}
