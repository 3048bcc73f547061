#include "contract/fuvClsPaymentLimits.h"

#include "common/fuvModMath.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsPaymentSchedule.h"

#include <cmath>

fuvClsPaymentLimits::fuvClsPaymentLimits(double amountFinanced, double addOnRate,
                                         double paymentsPerYear, int maxPayments)
    : m_amountFinanced(amountFinanced), m_addOnRate(addOnRate), m_paymentsPerYear(paymentsPerYear),
      m_maxPayments(maxPayments)
{}

fuvClsPaymentLimits fuvClsPaymentLimits::forContract(const fuvClsContract& contract,
                                                     int maxContractYears)
{
    const double perYear = contract.PaymentSchedule()->PaymentsPerYear();
    return fuvClsPaymentLimits(contract.AmountFinanced()->AmountFinanced(), contract.MaxAddOnRate(),
                               perYear, int(std::lround(maxContractYears * perYear)));
}

double fuvClsPaymentLimits::interestPart() const
{
    return m_paymentsPerYear > 0 ? m_amountFinanced * m_addOnRate / m_paymentsPerYear : 0;
}

double fuvClsPaymentLimits::paymentForCount(int count) const
{
    if (count < 1)
        count = 1;
    return interestPart() + m_amountFinanced / count;
}

double fuvClsPaymentLimits::minimumPaymentLimit() const
{
    return fuvModMath::roundTo(m_amountFinanced / m_maxPayments + interestPart(), 2);
}

double fuvClsPaymentLimits::limitCeiling(double limit)
{
    return fuvModMath::roundTo(limit, 0) + 0.99;
}

int fuvClsPaymentLimits::paymentsForLimit(double limit) const
{
    const double divisor = limitCeiling(limit) - interestPart();
    if (divisor <= 0)
        return m_maxPayments;
    const double count = m_amountFinanced / divisor;
    // The range is checked before rounding, so a tiny divisor cannot overflow.
    if (count < 1 || count > m_maxPayments)
        return m_maxPayments;
    return int(fuvModMath::roundTo(count, 0));
}
