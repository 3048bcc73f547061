#include "reports/InventoryTaxStatementForm.h"

#include "common/ValueText.h"
#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormPainter.h"
#include "reports/QXVclsInventoryTaxReport.h"
#include "reports/SellerFinancedReturnLines.h"

namespace InventoryTaxStatementFormParts {

using Field = ScannedFormBlank::Field;

Field box(const QString& caption, int x, int y, int width)
{
    return Field{caption, QRect(x - 8, y - 6, width, 50)};
}

const QSize pageSize(2550, 3300);
const QString title = QStringLiteral("Vehicle Inventory Tax Report");

ScannedFormBlank first()
{
    return ScannedFormBlank(
        title, pageSize,
        {box(QStringLiteral("mm"), 1190, 450, 200), box(QStringLiteral("yyyy"), 1475, 450, 250),
         box(QStringLiteral("Page"), 1845, 450, 200), box(QStringLiteral("of"), 2180, 450, 200),
         box(QStringLiteral("County tax office"), 50, 575, 1600),
         box(QStringLiteral("Phone"), 1690, 575, 700),
         box(QStringLiteral("Appraisal district"), 50, 705, 1600),
         box(QStringLiteral("Phone"), 1690, 705, 700),
         box(QStringLiteral("Name of business"), 50, 2420, 1600),
         box(QStringLiteral("Street address"), 50, 2550, 1600),
         box(QStringLiteral("City, State Zip"), 50, 2675, 1600),
         box(QStringLiteral("Phone"), 1680, 2675, 700),
         box(QStringLiteral("Name of Person Completing Statement :"), 50, 2800, 1600),
         box(QStringLiteral("Title of Person Completing Statement :"), 1680, 2800, 700)});
}

ScannedFormBlank continuation()
{
    QList<Field> fields{
        box(QStringLiteral("Name of business"), 40, 400, 2000),
        box(QStringLiteral("Street address, City, State Zip"), 40, 530, 2000),
        box(QStringLiteral("Account number"), 40, 660, 1000),
        box(QStringLiteral("Dealer number"), 40, 810, 1000),
        box(QStringLiteral("Name of Person Completing Statement :"), 50, 1175, 1700),
        box(QStringLiteral("Title of Person Completing Statement :"), 1860, 1175, 600)};
    const int columns[] = {40, 260, 410, 785, 1230, 1720, 1860, 2100, 2500};
    const char* captions[] = {"Date", "Year", "Make", "Vin", "Purchaser", "Type", "Price", "Tax"};
    for (int k = 0; k < InventoryTaxStatementForm::linesPerPage; ++k)
        for (int c = 0; c < 8; ++c)
            fields << Field{k == 0 ? QString::fromLatin1(captions[c]) : QString(),
                            QRect(columns[c] - 8, InventoryTaxStatementForm::lineY(k) - 6,
                                  columns[c + 1] - columns[c], 75)};
    fields << box(QStringLiteral("Total"), 2100, 2800, 400)
           << box(QStringLiteral("Factor"), 40, 2910, 600)
           << box(QStringLiteral("Total"), 2000, 2910, 500);
    return ScannedFormBlank(title, pageSize, fields);
}

ScannedFormBlank last()
{
    QList<Field> fields;
    const char* captions[] = {"MV", "FL", "DL", "SS"};
    const int xs[] = {75, 690, 1280, 1860};
    for (int i = 0; i < 4; ++i) {
        fields << box(QString::fromLatin1(captions[i]), xs[i], 350, 500)
               << box(QString::fromLatin1(captions[i]), xs[i], 580, 500);
    }
    return ScannedFormBlank(title, pageSize, fields);
}

QString money(double value)
{
    return SellerFinancedReturnLines::standard(value);
}

} // namespace InventoryTaxStatementFormParts

InventoryTaxStatementForm::Kind InventoryTaxStatementForm::kindOf(int page, int pageCount)
{
    if (page <= 1)
        return Kind::First;
    return page >= pageCount ? Kind::Last : Kind::Continuation;
}

QString InventoryTaxStatementForm::imageFile(Kind kind)
{
    switch (kind) {
    case Kind::First:
        return QStringLiteral("50-246-1.jpg");
    case Kind::Continuation:
        return QStringLiteral("50-246-2.jpg");
    case Kind::Last:
        break;
    }
    return QStringLiteral("50-246-3.jpg");
}

const ScannedFormBlank& InventoryTaxStatementForm::blank(Kind kind)
{
    static const ScannedFormBlank firstPage = InventoryTaxStatementFormParts::first();
    static const ScannedFormBlank middlePage = InventoryTaxStatementFormParts::continuation();
    static const ScannedFormBlank lastPage = InventoryTaxStatementFormParts::last();
    switch (kind) {
    case Kind::First:
        return firstPage;
    case Kind::Continuation:
        return middlePage;
    case Kind::Last:
        break;
    }
    return lastPage;
}

void InventoryTaxStatementForm::draw(ScannedFormPainter& painter, const QXVclsInventoryTaxReport& s,
                                     int page, const QString& person, const QString& title)
{
    using InventoryTaxStatementFormParts::money;
    const int pages = s.NumPages();
    painter.setFontHeight(fontHeight);
    painter.setRightAligned(false);
    switch (kindOf(page, pages)) {
    case Kind::First:
        painter.drawText(1190, 450, s.Reportdate().toString(QStringLiteral("MM")));
        painter.drawText(1475, 450, s.Reportdate().toString(QStringLiteral("yyyy")));
        painter.drawText(1845, 450, QString::number(1));
        painter.drawText(2180, 450, QString::number(pages));
        painter.drawText(50, 575, s.CountyTaxOfficeNameAddress());
        painter.drawText(1690, 575, s.CountyTaxOfficePhone());
        painter.drawText(50, 705, s.AppraisalDistrictNameAddress());
        painter.drawText(1690, 705, s.AppraisalDistrictPhone());
        painter.drawText(50, 2420, s.NameOfBusiness());
        painter.drawText(50, 2550, s.InvLocationStreetAddress());
        painter.drawText(50, 2675, s.InvLocationCityStateZip());
        painter.drawText(1680, 2675, s.OwnersPhone());
        painter.drawText(50, 2800, person);
        painter.drawText(1680, 2800, title);
        break;
    case Kind::Continuation: {
        painter.drawText(40, 400, s.NameOfBusiness());
        painter.drawText(40, 530,
                         s.InvLocationStreetAddress() + QStringLiteral(", ") +
                             s.InvLocationCityStateZip());
        painter.drawText(40, 660, s.AccountNumber());
        painter.drawText(40, 810, s.GeneralDistinguishingNumber());
        painter.drawText(50, 1175, person);
        painter.drawText(1860, 1175, title);
        const VehiclesSold& sold = s.VehiclesSold();
        double pageTotal = 0;
        for (int k = 0; k < linesPerPage; ++k) {
            const int position = linesPerPage * (page - 2) + k;
            if (position >= sold.Count())
                break;
            const VehicleSold& sale = sold.item(QString::number(position));
            const int y = lineY(k);
            painter.drawText(40, y, sale.DateOfSale().toString(QStringLiteral("MM/dd/yyyy")));
            painter.drawText(260, y, QString::number(sale.Year()));
            painter.drawText(410, y, sale.Make());
            painter.drawText(785, y, sale.Vin());
            painter.drawText(1230, y, sale.PurchaserName());
            painter.drawText(1720, y, sale.TypeOfSale());
            painter.drawText(1860, y, money(sale.SalePrice()));
            painter.drawText(2100, y, money(sale.UnitPropertyTax()));
            pageTotal += sale.UnitPropertyTax();
        }
        painter.drawText(2100, 2800, money(pageTotal));
        painter.drawText(40, 2910, ValueText::fromDouble(s.UnitPropertyTaxFactor()));
        if (page == pages - 1 && pages > 3)
            painter.drawText(2000, 2910,
                             QStringLiteral("Total   ") + money(s.TotalUnitPropertyTax()));
        break;
    }
    case Kind::Last:
        painter.drawText(75, 350, QString::number(s.BreakdownUnitsNet()));
        painter.drawText(690, 350, QString::number(s.BreakdownUnitsFleet()));
        painter.drawText(1280, 350, QString::number(s.BreakdownUnitsDealer()));
        painter.drawText(1860, 350, QString::number(s.BreakdownUnitsSubsequent()));
        painter.drawText(75, 580, money(s.BreakdownAmountNet()));
        painter.drawText(690, 580, money(s.BreakdownAmountFleet()));
        painter.drawText(1280, 580, money(s.BreakdownAmountDealer()));
        painter.drawText(1860, 580, money(s.BreakdownAmountSubsequent()));
        break;
    }
}
