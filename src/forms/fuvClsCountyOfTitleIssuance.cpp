#include "forms/fuvClsCountyOfTitleIssuance.h"

#include "forms/PreviewPrintout.h"
#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormImage.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

fuvClsCountyOfTitleIssuance::fuvClsCountyOfTitleIssuance()
{
    setPic();
}

fuvClsCountyOfTitleIssuance::~fuvClsCountyOfTitleIssuance() = default;

namespace fuvClsCountyOfTitleIssuanceParts {

// The form's blank: who bought the car, the car, the county the buyer lives
// in and the county whose office issues the title, signed and dated.
ScannedFormBlank makeBlank()
{
    using Field = ScannedFormBlank::Field;
    const auto box = [](const char* caption, int x, int y, int width, int height = 90) {
        return Field{QString::fromLatin1(caption), QRect(x, y, width, height)};
    };
    return ScannedFormBlank(
        QStringLiteral("County of Title Issuance"), QSize(2550, 3300),
        {box("Purchaser's name", 200, 500, 2150), box("Purchaser's address", 200, 700, 2150),
         box("Year", 200, 950, 300), box("Make", 600, 950, 700), box("Model", 1400, 950, 950),
         box("Vehicle identification number", 200, 1150, 2150),
         box("County of the purchaser's residence", 200, 1450, 2150),
         box("County in which the title is to be issued", 200, 1700, 2150),
         box("Signature of purchaser", 200, 2300, 1400), box("Date", 1800, 2300, 550),
         box("Signature of seller or agent", 200, 2600, 1400), box("Date", 1800, 2600, 550)});
}

} // namespace fuvClsCountyOfTitleIssuanceParts

const ScannedFormBlank& fuvClsCountyOfTitleIssuance::blank()
{
    static const ScannedFormBlank form = fuvClsCountyOfTitleIssuanceParts::makeBlank();
    return form;
}

void fuvClsCountyOfTitleIssuance::setPic()
{
    ScannedFormImage::Loaded loaded =
        ScannedFormImage::load(DataFolder::current().path(), imageFile(), blank());
    m_image = std::move(loaded.image);
    m_error = loaded.error;
}

void fuvClsCountyOfTitleIssuance::Setpic(const QString& Spanpath)
{
    Q_UNUSED(Spanpath);
    setPic();
}

void fuvClsCountyOfTitleIssuance::printPreview(std::optional<double> left,
                                               std::optional<double> top, QObject* owner)
{
    if (!m_error.isEmpty()) {
        MessageBox::error(m_error);
        return;
    }
    PreviewPrintout::show(
        m_frmPrintPreview, QStringLiteral("Print Preview - County of Title Issuance"), 720,
        [this](fuvCtlPainter& painter) { paint(painter); }, left, top, owner);
}

void fuvClsCountyOfTitleIssuance::paint(fuvCtlPainter& painter) const
{
    PreviewPrintout::setPageMargins(painter);
    if (m_image.isNull())
        return;
    const std::unique_ptr<fuvClsRectangle> interior = painter.Canvas()->Interior();
    painter.DrawPicture(*interior, m_image);
}
