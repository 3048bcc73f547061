#include "reports/SellerFinancedReturnForm.h"

#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormPainter.h"

#include <cmath>

namespace SellerFinancedReturnFormParts {

using Field = ScannedFormBlank::Field;

// A box under a value standing on its left edge at (x, y).
Field left(const QString& caption, int x, int y, int width)
{
    return Field{caption, QRect(x - 10, y - 8, width, 80)};
}

// A box under a value standing on its right edge at (x, y).
Field right(const QString& caption, int x, int y, int width)
{
    return Field{caption, QRect(x - width + 10, y - 8, width, 80)};
}

ScannedFormBlank makeBlank()
{
    QList<Field> fields{
        left(QStringLiteral("Tax Number"), 250, 533, 900),
        left(QStringLiteral("mm/yyyy"), 1500, 533, 500),
        left(QStringLiteral("Owner"), 430, 866, 1800),
        left(QStringLiteral("Street"), 430, 933, 1800),
        left(QStringLiteral("City, State Zip"), 430, 999, 1800),
    };
    for (int k = 1; k <= SellerFinancedReturnForm::maxCounties; ++k) {
        const int y = SellerFinancedReturnForm::countyLineY(k);
        const bool first = k == 1;
        fields << left(first ? QStringLiteral("Account Location") : QString(), 370, y, 600)
               << right(first ? QStringLiteral("Gross Payment") : QString(), 1388, y, 400)
               << right(first ? QStringLiteral("Taxable Total") : QString(), 2083, y, 600);
    }
    fields << right(QStringLiteral("#2  Total Taxable"), 2083, 2282, 600)
           << right(QStringLiteral("#4 Total Tax"), 2083, 2415, 600)
           << right(QStringLiteral("#5 Prepayments"), 2083, 2548, 600)
           << right(QStringLiteral("#6 Net Tax"), 2083, 2682, 600)
           << right(QStringLiteral("#7 On Time Discount"), 2083, 2815, 600)
           << right(QStringLiteral("#8 Total Tax Due"), 2083, 2882, 600)
           << right(QStringLiteral("#9 Penalty and Interest"), 2083, 3179, 600)
           << right(QStringLiteral("#10 Amount Due"), 2083, 3285, 600)
           << right(QStringLiteral("#10 Amount Due"), 3140, 3485, 600)
           << left(QStringLiteral("Owner"), 200, 3615, 1800)
           << right(QStringLiteral("Phone"), 2555, 4115, 600)
           << right(QStringLiteral("Date"), 3235, 4115, 500);
    return ScannedFormBlank(QStringLiteral("Seller Finance Tax Report"), QSize(3400, 4400), fields);
}

} // namespace SellerFinancedReturnFormParts

const ScannedFormBlank& SellerFinancedReturnForm::blank()
{
    static const ScannedFormBlank form = SellerFinancedReturnFormParts::makeBlank();
    return form;
}

int SellerFinancedReturnForm::countyLineY(int k)
{
    return int(std::lround(1613 + 200.0 * k / 3));
}

void SellerFinancedReturnForm::draw(ScannedFormPainter& painter, const Values& values)
{
    painter.setFontHeight(fontHeight);
    painter.setRightAligned(false);
    painter.drawText(250, 533, values.taxPayerNum);
    painter.drawText(1500, 533, values.month);
    painter.drawText(430, 866, values.ownerName);
    painter.drawText(430, 933, values.ownerStreet);
    painter.drawText(430, 999, values.ownerCityStZip);
    painter.drawText(200, 3615, values.ownerName);
    for (int k = 1; k <= values.counties.size(); ++k)
        painter.drawText(370, countyLineY(k), values.counties.at(k - 1).name);
    painter.setRightAligned(true);
    for (int k = 1; k <= values.counties.size(); ++k) {
        painter.drawText(1388, countyLineY(k), values.counties.at(k - 1).gross);
        painter.drawText(2083, countyLineY(k), values.counties.at(k - 1).taxable);
    }
    painter.drawText(2083, 2282, values.totalTaxable);
    painter.drawText(2083, 2415, values.totalTax);
    painter.drawText(2083, 2548, values.prepayments);
    painter.drawText(2083, 2682, values.netTax);
    painter.drawText(2083, 2815, values.onTimeDiscount);
    painter.drawText(2083, 2882, values.totalTaxDue);
    painter.drawText(2083, 3179, values.penalty);
    painter.drawText(2083, 3285, values.amountDue);
    painter.drawText(3140, 3485, values.amountDue);
    painter.drawText(2555, 4115, values.busPhone);
    painter.drawText(3235, 4115, values.printedOn);
    painter.setRightAligned(false);
}
