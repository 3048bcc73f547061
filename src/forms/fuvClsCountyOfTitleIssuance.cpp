#include "forms/fuvClsCountyOfTitleIssuance.h"

#include "forms/PreviewPrintout.h"
#include "forms/ScannedFormImage.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

#include <QDir>
#include <QImageReader>

fuvClsCountyOfTitleIssuance::fuvClsCountyOfTitleIssuance()
{
    setPic();
}

fuvClsCountyOfTitleIssuance::~fuvClsCountyOfTitleIssuance() = default;

QString fuvClsCountyOfTitleIssuance::missingMessage()
{
    // The dealer's form images all live in the data folder: name it, so the
    // dealer knows where to put the file.
    return QStringLiteral("The County of Title Issuance form cannot be printed: the file \"%1\" "
                          "is not in the data folder %2.")
        .arg(imageFile(),
             QDir::toNativeSeparators(QDir(DataFolder::current().path()).absolutePath()));
}

void fuvClsCountyOfTitleIssuance::setPic()
{
    m_image = QImage();
    const QString path = ScannedFormImage::find(DataFolder::current().path(), imageFile());
    if (path.isEmpty()) {
        m_error = missingMessage();
        return;
    }
    m_image = QImageReader(path).read();
    m_error = m_image.isNull() ? ScannedFormImage::unreadable(path) : QString();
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
