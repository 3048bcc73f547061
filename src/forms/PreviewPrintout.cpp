#include "forms/PreviewPrintout.h"

#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

namespace PreviewPrintout {

constexpr double kPageMargin = 770;

void show(std::unique_ptr<fuvClsPreviewWindow>& window, const QString& caption, double minMargins,
          Paint paint, std::optional<double> left, std::optional<double> top, QObject* owner)
{
    if (window && window->isOpen()) {
        window->setFocus();
        return;
    }
    fuvClsPreviewPort::Document document;
    document.caption = caption;
    document.enableEdit = false;
    document.pageCount = 1;
    document.paperSize = 1;
    document.minMargins = minMargins;
    document.paintPage = [paint = std::move(paint)](qint16, fuvCtlPainter& painter) {
        paint(painter);
    };
    window = fuvClsPreviewPort::current().create(document);
    window->display(left, top, owner, true);
}

void setPageMargins(fuvCtlPainter& painter)
{
    fuvClsRectangle* margins = painter.Canvas()->Margins();
    if (margins->Left() != kPageMargin || margins->Top() != kPageMargin ||
        margins->Right() != kPageMargin || margins->Bottom() != kPageMargin)
        margins->Adjust(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
}

void put(fuvCtlPainter& painter, const QString& font, double size, bool bold, int alignment,
         double left, double top, double width, const QString& text, std::optional<double> height)
{
    painter.SetFont(font, size, bold, false, false, false);
    painter.setAlignment(alignment);
    const double line = height ? *height : painter.TextHeight(QStringLiteral("Q"));
    painter.TextBounds()->Move(left, top, width, line);
    QString copy = text;
    painter.DrawText(copy);
    painter.FlushText();
}

} // namespace PreviewPrintout
