#include "forms/BuyersGuideForm.h"

#include "deal/qevClsDealer.h"
#include "forms/FormTexts.h"
#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormPainter.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"

#include <QPoint>

namespace BuyersGuideFormParts {

const QChar separator(0x00FF);

// Where the front's texts stand, English or Spanish.
struct FrontPlaces {
    QPoint make, model, year, vin, stockId, parts, labor, systems, durations, full, limited, asIs,
        warranty;
    int rowStep;
    bool showsStockId;
};

const FrontPlaces& placesOf(bool spanish)
{
    static const FrontPlaces english{{110, 190}, {270, 190}, {410, 190}, {550, 190}, {},
                                     {383, 406}, {505, 406}, {110, 500}, {435, 500}, {132, 382},
                                     {132, 407}, {116, 269}, {116, 337}, 15,         false};
    static const FrontPlaces spanishPlaces{{180, 1005},  {1305, 1005}, {1990, 1005}, {2630, 1005},
                                           {680, 1217},  {3530, 2930}, {2230, 2930}, {65, 3785},
                                           {2200, 3785}, {183, 2942},  {758, 2942},  {225, 1630},
                                           {210, 2490},  100,          true};
    return spanish ? spanishPlaces : english;
}

ScannedFormBlank makeFront(bool spanish)
{
    using Field = ScannedFormBlank::Field;
    const FrontPlaces& at = placesOf(spanish);
    const int unit = spanish ? 5 : 1;
    const auto box = [unit](const QString& caption, QPoint place, int width, int height) {
        return Field{caption, QRect(place.x() - 4 * unit, place.y() - 3 * unit, width * unit,
                                    height * unit)};
    };
    QList<Field> fields{
        box(spanish ? QStringLiteral("Marca") : QStringLiteral("Make"), at.make, 150, 26),
        box(spanish ? QStringLiteral("Modelo") : QStringLiteral("Model"), at.model, 130, 26),
        box(spanish ? QStringLiteral("Año") : QStringLiteral("Year"), at.year, 130, 26),
        box(QStringLiteral("VIN"), at.vin, 250, 26),
        box(spanish ? QStringLiteral("Como está") : QStringLiteral("As is"), at.asIs, 30, 46),
        box(spanish ? QStringLiteral("Garantía") : QStringLiteral("Warranty"), at.warranty, 30, 46),
        box(spanish ? QStringLiteral("Completa") : QStringLiteral("Full"), at.full, 22, 24),
        box(spanish ? QStringLiteral("Limitada") : QStringLiteral("Limited"), at.limited, 22, 24),
        box(spanish ? QStringLiteral("% piezas") : QStringLiteral("% parts"), at.parts, 60, 24),
        box(spanish ? QStringLiteral("% mano de obra") : QStringLiteral("% labor"), at.labor, 60,
            24),
        box(spanish ? QStringLiteral("Sistemas cubiertos") : QStringLiteral("Systems covered"),
            at.systems, 300, 120),
        box(spanish ? QStringLiteral("Duración") : QStringLiteral("Duration"), at.durations, 200,
            120)};
    if (at.showsStockId)
        fields << box(QStringLiteral("Número de existencia"), at.stockId, 200, 26);
    return ScannedFormBlank(spanish ? QStringLiteral("Guía del Comprador")
                                    : QStringLiteral("Buyers Guide"),
                            spanish ? QSize(3800, 4918) : QSize(850, 1100), fields);
}

ScannedFormBlank makeBack(bool spanish)
{
    const int left = spanish ? 580 : 80;
    return ScannedFormBlank(
        spanish ? QStringLiteral("Guía del Comprador - Reverso")
                : QStringLiteral("Buyers Guide - Back"),
        QSize(3800, 4918),
        {{spanish ? QStringLiteral("Concesionario, dirección") : QStringLiteral("Dealer, address"),
          QRect(left - 20, 3840, 3000, 560)}});
}

} // namespace BuyersGuideFormParts

QString BuyersGuideForm::frontImage(bool spanish)
{
    return spanish ? QStringLiteral("spanish2.bmp") : QStringLiteral("buyersguide.jpg");
}

QString BuyersGuideForm::backImage(bool spanish)
{
    return spanish ? QStringLiteral("SpanishBack.jpg") : QStringLiteral("buyersguideback.jpg");
}

const ScannedFormBlank& BuyersGuideForm::frontBlank(bool spanish)
{
    static const ScannedFormBlank english = BuyersGuideFormParts::makeFront(false);
    static const ScannedFormBlank spanishForm = BuyersGuideFormParts::makeFront(true);
    return spanish ? spanishForm : english;
}

const ScannedFormBlank& BuyersGuideForm::backBlank(bool spanish)
{
    static const ScannedFormBlank english = BuyersGuideFormParts::makeBack(false);
    static const ScannedFormBlank spanishForm = BuyersGuideFormParts::makeBack(true);
    return spanish ? spanishForm : english;
}

QStringList BuyersGuideForm::entries(const QString& listText)
{
    QStringList parts = listText.split(BuyersGuideFormParts::separator);
    parts.removeLast();
    return parts;
}

QString BuyersGuideForm::listText(const QStringList& entries)
{
    QString text;
    for (const QString& entry : entries)
        text += entry + BuyersGuideFormParts::separator;
    return text;
}

QString BuyersGuideForm::percent(double fraction)
{
    return FormTexts::plain(fraction * 100);
}

void BuyersGuideForm::drawFront(ScannedFormPainter& painter, const qevClsCar& car,
                                const Warranty& warranty, bool spanish, int pageHeight)
{
    const BuyersGuideFormParts::FrontPlaces& at = BuyersGuideFormParts::placesOf(spanish);
    const auto put = [&painter](QPoint place, const QString& text) {
        painter.drawText(place.x(), place.y(), text);
    };
    painter.setRightAligned(false);
    painter.setFontHeight(fontA);
    put(at.make, car.Make());
    put(at.model, car.Model());
    put(at.year, QString::number(car.Year()));
    put(at.vin, car.Vin());
    if (at.showsStockId)
        put(at.stockId, car.StockId().left(6));
    if (!warranty.AsIs && warranty.Limited) {
        put(at.parts, percent(warranty.PartsPercent));
        put(at.labor, percent(warranty.LaborPercent));
        const auto rows = [&](QPoint first, const QString& listText) {
            const QStringList lines = entries(listText);
            for (int i = 0; i < lines.size(); ++i) {
                const int y = first.y() + at.rowStep * i;
                if (y >= pageHeight)
                    break;
                painter.drawText(first.x(), y, lines.at(i));
            }
        };
        rows(at.systems, warranty.SystemsCovered);
        rows(at.durations, warranty.Duration);
    }
    if (!warranty.AsIs)
        put(warranty.Limited ? at.limited : at.full, QStringLiteral("X"));
    painter.setFontHeight(fontB);
    put(warranty.AsIs ? at.asIs : at.warranty, QStringLiteral("X"));
}

void BuyersGuideForm::drawBack(ScannedFormPainter& painter, const qevClsDealer& dealer,
                               bool spanish)
{
    const int left = spanish ? 580 : 80;
    painter.setRightAligned(false);
    painter.setFontHeight(fontC);
    painter.drawText(left, spanish ? 3834 : 3864, dealer.companyName());
    painter.drawText(left, 4064, dealer.address().Street());
    painter.drawText(left, 4264, FormTexts::cityLine(dealer.address()));
}
