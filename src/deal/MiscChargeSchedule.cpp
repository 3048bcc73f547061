#include "deal/MiscChargeSchedule.h"

#include "common/fuvModMath.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace MiscChargeScheduleCents {

qint64 cents(double amount)
{
    return std::llround(fuvModMath::roundTo(amount, 2) * 100.0);
}

double amount(qint64 cents)
{
    return double(cents) / 100.0;
}

} // namespace MiscChargeScheduleCents

qint64 MiscChargeSchedule::stepDays(double daysApart)
{
    return daysApart <= 0 ? 0 : qint64(std::ceil(daysApart - 1e-9));
}

QList<MiscChargeSchedule::Instalment> MiscChargeSchedule::byNumberOfPayments(double total,
                                                                             int payments,
                                                                             const QDate& start,
                                                                             double daysApart)
{
    using namespace MiscChargeScheduleCents;
    QList<Instalment> schedule;
    if (!canCarry(total, payments))
        return schedule;
    const qint64 totalCents = cents(total);
    qint64 regularCents = cents(total / payments);
    // Rounding the regular instalment up must not leave the last one at or
    // below 0.00: then the regular one is cut to the cent and the last one
    // takes the larger rest.
    if (totalCents - (payments - 1) * regularCents <= 0)
        regularCents = totalCents / payments;
    const double regular = amount(regularCents);
    const double last = amount(totalCents - (payments - 1) * regularCents);
    QDate due = start;
    for (int row = 0; row < payments; ++row) {
        schedule.append({due, row == payments - 1 ? last : regular, QString()});
        due = due.addDays(stepDays(daysApart));
    }
    return schedule;
}

bool MiscChargeSchedule::canCarry(double total, int payments)
{
    return payments > 0 && MiscChargeScheduleCents::cents(total) >= payments;
}

QList<MiscChargeSchedule::Instalment> MiscChargeSchedule::byMaximumAmount(double total,
                                                                          double maximum,
                                                                          const QDate& start,
                                                                          double daysApart)
{
    using namespace MiscChargeScheduleCents;
    QList<Instalment> schedule;
    const qint64 maximumCents = cents(maximum);
    if (maximumCents <= 0)
        return schedule;
    qint64 rest = cents(total);
    QDate due = start;
    while (maximumCents <= rest) {
        schedule.append({due, amount(maximumCents), QString()});
        due = due.addDays(stepDays(daysApart));
        rest -= maximumCents;
    }
    if (rest != 0)
        schedule.append({due, amount(rest), QString()});
    return schedule;
}

QList<QDate> MiscChargeSchedule::editableDates(const QList<Instalment>& schedule, int position,
                                               const QDate& start)
{
    QList<QDate> dates;
    if (position < 0 || position >= schedule.size())
        return dates;
    const QDate lower = position == 0 ? start : schedule.at(position - 1).due;
    const QDate upper = position == schedule.size() - 1 ? schedule.at(position).due.addMonths(1)
                                                        : schedule.at(position + 1).due;
    for (QDate day = lower.addDays(1); day < upper; day = day.addDays(1))
        dates.append(day);
    return dates;
}

double MiscChargeSchedule::totalOf(const QList<Instalment>& schedule)
{
    qint64 sum = 0;
    for (const Instalment& instalment : schedule)
        sum += MiscChargeScheduleCents::cents(instalment.amount);
    return MiscChargeScheduleCents::amount(sum);
}

bool MiscChargeSchedule::addsUpTo(const QList<Instalment>& schedule, double total)
{
    return MiscChargeScheduleCents::cents(totalOf(schedule)) ==
           MiscChargeScheduleCents::cents(total);
}

QString MiscChargeSchedule::amountText(double amount)
{
    return QLocale::c()
        .toString(fuvModMath::roundTo(amount, 2), 'f', 2)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString MiscChargeSchedule::amountText(const Instalment& instalment)
{
    return instalment.typed.isEmpty() ? amountText(instalment.amount) : instalment.typed;
}

bool MiscChargeSchedule::readAmount(const QString& text, double& amount)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return false;
    amount = value;
    return true;
}
