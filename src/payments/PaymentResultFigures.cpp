#include "payments/PaymentResultFigures.h"

#include <cmath>

PaymentResultFigures PaymentResultFigures::afterPayment(const After& after)
{
    PaymentResultFigures figures;
    const double s = after.contractPayment;
    const double n = after.nextPayment;
    const double m = after.miscTotal;
    const double a = after.behindAhead;
    if (m == 0 || !(a > 0) || s >= n) {
        figures.m_next = n;
        figures.m_total = m + n - a;
    } else {
        figures.m_next = s;
        figures.m_total = m;
    }
    figures.m_prepaid = a >= 0;
    figures.m_behindAhead = std::fabs(a);
    return figures;
}

PaymentResultFigures PaymentResultFigures::afterRemoval(const After& after)
{
    PaymentResultFigures figures;
    const double s = after.contractPayment;
    const double n = after.nextPayment;
    const double m = after.miscTotal;
    const double a = after.behindAhead;
    figures.m_next = n >= s ? s : n;
    if (n >= s)
        figures.m_total = m + s - a;
    else if (-n == a)
        figures.m_total = m - a;
    else
        figures.m_total = m + n - a;
    figures.m_prepaid = a >= 0;
    figures.m_behindAhead = std::fabs(a);
    return figures;
}

QString PaymentResultFigures::behindAheadCaption() const
{
    return m_prepaid ? QStringLiteral("Less Prepaid of") : QStringLiteral("Plus Past Due Of");
}
