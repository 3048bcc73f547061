#include "deal/jzpClsAttorney.h"

#include "deal/DealPaperForm.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

#include <utility>

namespace jzpClsAttorneyForm {

constexpr double kMargin = 770;
constexpr double kFieldWidth = 2440;
constexpr double kLineHeight = 240;

DealPaperForm make()
{
    using Field = DealPaperForm::Field;
    const auto field = [](const char* name, double left, double top, const char* caption) {
        return Field{QString::fromLatin1(name), QRectF(left, top, kFieldWidth, kLineHeight),
                     QString::fromLatin1(caption)};
    };
    QList<Field> fields{
        field("year", 1001, 4640, "Year"),   field("make", 1911, 4640, "Make"),
        field("body", 4056, 4640, "Body"),   field("model", 6071, 4640, "Model"),
        field("plate", 8151, 4640, "Plate"), field("vin", 1001, 5190, "VIN"),
    };
    // The year's box ends where the make's begins; the plate's at the margin.
    fields[0].frame = QRectF(1001, 4640, 860, kLineHeight);
    fields[1].frame = QRectF(1911, 4640, 2095, kLineHeight);
    fields[2].frame = QRectF(4056, 4640, 1965, kLineHeight);
    fields[3].frame = QRectF(6071, 4640, 2030, kLineHeight);
    fields[4].frame = QRectF(8151, 4640, 2100, kLineHeight);
    fields[5].frame = QRectF(1001, 5190, 4400, kLineHeight);
    // Lines to sign and date, under the vehicle.
    Field signature{QStringLiteral("signature"), QRectF(1001, 8200, 5200, 10),
                    QStringLiteral("Signature"), Field::Caption::Below};
    Field date{QStringLiteral("signatureDate"), QRectF(7000, 8200, 3000, 10),
               QStringLiteral("Date"), Field::Caption::Below};
    fields << signature << date;
    return DealPaperForm(QStringLiteral("Power of Attorney"), QRectF(2500, 1500, 5500, 400),
                         std::move(fields));
}

} // namespace jzpClsAttorneyForm

jzpClsAttorney::jzpClsAttorney(DealSource deal) : m_deal(std::move(deal))
{
    // The dealer's picture is read as the printout is made, so every page
    // of this object shows the same one.
    m_formImage.image();
}

jzpClsAttorney::~jzpClsAttorney() = default;

const DealPaperForm& jzpClsAttorney::sheet()
{
    static const DealPaperForm form = jzpClsAttorneyForm::make();
    return form;
}

void jzpClsAttorney::printPreview(std::optional<double> left, std::optional<double> top,
                                  QObject* owner)
{
    if (m_frmPrintPreview && m_frmPrintPreview->isOpen()) {
        m_frmPrintPreview->setFocus();
        return;
    }
    fuvClsPreviewPort::Document document;
    document.caption = QStringLiteral("Print Preview - Power of Attorney");
    document.enableEdit = false;
    document.pageCount = 1;
    document.paperSize = 1;
    document.minMargins = 360;
    document.paintPage = [this](qint16, fuvCtlPainter& painter) {
        paint(painter);
    };
    m_frmPrintPreview = fuvClsPreviewPort::current().create(document);
    m_frmPrintPreview->display(left, top, owner, true);
}

void jzpClsAttorney::paint(fuvCtlPainter& painter) const
{
    using jzpClsAttorneyForm::kMargin;
    const qevClsDeal* deal = m_deal ? m_deal() : nullptr;
    fuvClsRectangle* margins = painter.Canvas()->Margins();
    if (margins->Left() != kMargin || margins->Top() != kMargin || margins->Right() != kMargin ||
        margins->Bottom() != kMargin)
        margins->Adjust(kMargin, kMargin, kMargin, kMargin);

    // The form fills the interior; the fields keep the page default fill
    // mode, so each value stands on a white box of its own size.
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    if (!m_formImage.draw(painter, painter.Canvas()->interiorRect()))
        sheet().draw(painter, painter.TextHeight(QStringLiteral("Q")));
    if (!deal || deal->stocknum() == -1)
        return;
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    painter.setSpacing(0.87);
    painter.setAlignment(0);
    const double line = painter.TextHeight(QStringLiteral("Q"));
    const qevClsCar& car = deal->car();
    const std::pair<const char*, QString> values[] = {
        {"year", QString::number(car.Year())},
        {"make", car.Make()},
        {"body", car.body()},
        {"model", car.Model()},
        {"plate", car.LicensePlateNumber()},
        {"vin", car.Vin()},
    };
    for (const auto& [name, value] : values) {
        const QRectF box = sheet().box(QString::fromLatin1(name));
        painter.TextBounds()->Move(box.left(), box.top(), box.width(), line);
        QString text = value;
        painter.DrawText(text);
        painter.FlushText();
    }
}
