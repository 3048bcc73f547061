#include "forms/jzpClsPrintDown.h"

#include "deal/qevClsDeal.h"
#include "forms/FormTexts.h"
#include "forms/PreviewPrintout.h"
#include "inventory/qevClsCar.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

namespace jzpClsPrintDownParts {

constexpr double kBox = 2440;
const QString labelFont = QStringLiteral("Tahoma Bold");

// One ruled line, placed from the corner of the current text bounds.
void bar(fuvClsRectangle& rectangle, double top, double left, double right, fuvCtlPainter& painter)
{
    rectangle.setLeft(left);
    rectangle.setTop(top);
    rectangle.setRight(right);
    rectangle.setHeight(100);
    painter.FillBox(rectangle, 1);
}

} // namespace jzpClsPrintDownParts

jzpClsPrintDown::jzpClsPrintDown(Source source) : m_source(std::move(source)) {}

const qevClsDeal& jzpClsPrintDown::deal() const
{
    if (m_deal)
        return *m_deal;
    if (!m_empty)
        m_empty = std::make_unique<qevClsDeal>();
    return *m_empty;
}

jzpClsPrintDown::~jzpClsPrintDown() = default;

void jzpClsPrintDown::printPreview(std::optional<double> left, std::optional<double> top,
                                   QObject* owner)
{
    PreviewPrintout::show(
        m_frmPrintPreview, QStringLiteral("Print Preview - Window Sticker"), 360,
        [this](fuvCtlPainter& painter) { paint(painter); }, left, top, owner);
}

void jzpClsPrintDown::paint(fuvCtlPainter& painter) const
{
    using jzpClsPrintDownParts::bar;
    using jzpClsPrintDownParts::kBox;
    using jzpClsPrintDownParts::labelFont;
    using PreviewPrintout::put;
    const Values values = m_source ? m_source() : Values{};
    m_deal = values.deal;
    const qevClsCar& car = deal().car();
    PreviewPrintout::setPageMargins(painter);
    const QString courier = QStringLiteral("Courier New");
    put(painter, courier, 36, true, 0, 3185, 5640, kBox, car.Make());
    put(painter, courier, 36, true, 0, 3185, 6950, kBox, car.Model());
    put(painter, courier, 36, true, 0, 3185, 8350, kBox, car.Vin());
    put(painter, courier, 36, true, 0, 3185, 9710, kBox, QString::number(car.Mileage()));
    put(painter, courier, 36, true, 0, 3185, 11050, kBox,
        QLatin1Char('$') + FormTexts::plain(values.price));
    put(painter, labelFont, 34, true, 0, 0, 5640, kBox, QStringLiteral("Make :"));
    fuvClsRectangle rule;
    for (const auto& [top, left] : {std::pair{700.0, 2400.0},
                                    {2010.0, 2400.0},
                                    {3410.0, 2400.0},
                                    {4700.0, 2400.0},
                                    {6100.0, 2400.0},
                                    {-900.0, 0.0}})
        bar(rule, top, left, 10700, painter);
    put(painter, labelFont, 34, true, 0, 0, 6940, kBox, QStringLiteral("Model:"));
    put(painter, labelFont, 34, true, 0, 0, 8340, kBox, QStringLiteral("VIN #:"));
    put(painter, labelFont, 34, true, 0, 0, 9540, kBox, QStringLiteral("Miles:"));
    put(painter, labelFont, 34, true, 0, 0, 10840, kBox, QStringLiteral("Price:"));
    put(painter, labelFont, 114, true, 2, 4132, 10, kBox,
        QLatin1Char('$') + FormTexts::plain(values.down));
    put(painter, labelFont, 94, true, 2, 4132, 2400, kBox, QStringLiteral("DOWN"));
    painter.setAlignment(0);
}
