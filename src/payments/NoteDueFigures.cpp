#include "payments/NoteDueFigures.h"

#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/fuvModMath.h"

#include <QLocale>
#include <cmath>

namespace {

// The facade's figures are sums and differences of amounts; each is taken to
// the cent first, so a floating remainder neither shows nor makes an even
// account read as behind.
NoteDueFigures::Owed inCents(NoteDueFigures::Owed owed)
{
    for (double* amount : {&owed.payoff, &owed.notePayment, &owed.noteDueNow, &owed.futureNoteDue,
                           &owed.behindAhead, &owed.miscTotal})
        *amount = fuvModMath::roundTo(*amount, 2);
    return owed;
}

} // namespace

NoteDueFigures::NoteDueFigures(const Owed& given, const QDate& today) : m_owed(inCents(given))
{
    const Owed& owed = m_owed;
    const double a = owed.behindAhead;
    if (a < 0)
        m_dateDue = today;
    m_nextPayment = owed.noteDueNow == 0 && owed.firstMiscDueDate > today.addDays(6) && a >= 0;
    if (m_nextPayment) {
        if (owed.futurePaymentDate != EmptyDates::noDate())
            m_dateDue = owed.futurePaymentDate;
        double future = owed.futureNoteDue;
        // A next installment above what pays the account off is only what
        // is left of the payoff.
        if (future > owed.payoff)
            future = owed.payoff + a;
        if (owed.miscTotal != 0 && future > owed.notePayment && a > 0) {
            m_noteAmount = owed.notePayment;
            m_total = owed.miscTotal;
        } else {
            m_noteAmount = future;
            m_total = owed.miscTotal + future - a;
        }
    } else {
        m_dateDue = today;
        m_noteAmount = owed.noteDueNow;
        m_total = owed.miscTotal + owed.noteDueNow - a;
    }
}

QString NoteDueFigures::behindAheadCaption() const
{
    // "Amount behind" reads the same in Spanish.
    if (behind())
        return QStringLiteral("Amount behind");
    return LanguageSwitch::isSpanish() ? QStringLiteral("Cantidad a pagar")
                                       : QStringLiteral("Amount paid ahead");
}

double NoteDueFigures::amountBehindAhead() const
{
    return std::fabs(m_owed.behindAhead);
}

QString NoteDueFigures::noteAmountText() const
{
    if (m_nextPayment)
        return plainMoney(m_noteAmount);
    // People read the amount due now in its US form, with the leading zero
    // and grouped thousands (0.50, 1,234.50), whatever the machine's
    // regional settings.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(fuvModMath::roundTo(m_noteAmount, 2), 'f', 2);
}

QString NoteDueFigures::plainMoney(double amount)
{
    return QString::number(fuvModMath::roundTo(amount, 2), 'f', 2);
}

QString NoteDueFigures::scheduleName(int paymentsPerYear)
{
    switch (paymentsPerYear) {
    case 12:
        return QStringLiteral("Monthly");
    case 24:
        return QStringLiteral("Semi-Monthly");
    case 26:
        return QStringLiteral("Bi-Weekly");
    case 52:
        return QStringLiteral("Weekly");
    default:
        return {};
    }
}

QString NoteDueFigures::clockWarning(const QDateTime& workstation, const QDateTime& server)
{
    if (std::llabs(workstation.secsTo(server)) <= 3600)
        return {};
    return QStringLiteral("Please check system time and date.\r\nServer time is more than one "
                          "hour different than current system time.");
}
