#include "payments/PaymentResultFigures.h"

#include "common/LanguageSwitch.h"
#include "common/fuvModMath.h"

#include <cmath>

namespace {

// The figures come from sums and differences of amounts; each is taken to
// the cent first, so a floating remainder neither shows nor tips the
// account from even to past due.
PaymentResultFigures::After inCents(const PaymentResultFigures::After& after)
{
    return {fuvModMath::roundTo(after.contractPayment, 2),
            fuvModMath::roundTo(after.nextPayment, 2), fuvModMath::roundTo(after.miscTotal, 2),
            fuvModMath::roundTo(after.behindAhead, 2)};
}

} // namespace

PaymentResultFigures PaymentResultFigures::afterPayment(const After& given)
{
    PaymentResultFigures figures;
    const After after = inCents(given);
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
    figures.m_total = fuvModMath::roundTo(figures.m_total, 2);
    figures.m_behindAhead = std::fabs(a);
    return figures;
}

PaymentResultFigures PaymentResultFigures::afterRemoval(const After& given)
{
    PaymentResultFigures figures;
    const After after = inCents(given);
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
    figures.m_total = fuvModMath::roundTo(figures.m_total, 2);
    figures.m_behindAhead = std::fabs(a);
    return figures;
}

QString PaymentResultFigures::behindAheadCaption() const
{
    // A past-due account keeps the label's own caption in either language.
    if (LanguageSwitch::isSpanish())
        return m_prepaid ? QStringLiteral("Pago adelantado")
                         : QStringLiteral("Mas cantidad atrasada");
    return m_prepaid ? QStringLiteral("Less Prepaid of") : QStringLiteral("Plus Past Due Of");
}
