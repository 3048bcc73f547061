#include "reports/SellerFinancedReturnLines.h"

#include "common/ValueText.h"

#include <QLocale>
#include <cmath>

QString SellerFinancedReturnLines::standard(double value)
{
    // Rounding the binary noise off first keeps 0.61725 a half.
    const double cents = std::round(std::round(value * 100.0 * 1e6) / 1e6);
    const double rounded = cents / 100.0;
    return QLocale().toString(rounded == 0 ? 0.0 : rounded, 'f', 2);
}

double SellerFinancedReturnLines::shown(const QString& text)
{
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

QString SellerFinancedReturnLines::totalOfShown(const QStringList& texts)
{
    double sum = 0;
    for (const QString& text : texts)
        sum += shown(text);
    return standard(sum);
}

SellerFinancedReturnLines SellerFinancedReturnLines::compute(const QString& totalTaxable,
                                                             double rate, const QDate& today)
{
    SellerFinancedReturnLines lines;
    const QString zero = standard(0);
    lines.totalTaxable = totalTaxable;
    lines.taxRate = ValueText::fromDouble(rate);
    lines.totalTax = standard(shown(lines.totalTaxable) * rate);
    lines.netTax = lines.totalTax;
    lines.onTimeDiscount = today.day() < 20 ? standard(shown(lines.totalTax) * 0.005) : zero;
    lines.prepayments = zero;
    lines.totalTaxDue = standard(shown(lines.netTax) - shown(lines.onTimeDiscount));
    lines.amountDue = lines.totalTaxDue;
    lines.penalty = zero;
    return lines;
}
