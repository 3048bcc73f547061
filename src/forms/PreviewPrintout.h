#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class fuvClsPreviewWindow;
class fuvCtlPainter;

// How the one-page printouts of the forms show their preview: a modal window
// on Letter paper, its Edit button off, with the printout's caption and
// minimum margins; a second call while it is open brings it forward. Each
// page is drawn inside margins of 770 twips.
namespace PreviewPrintout {

using Paint = std::function<void(fuvCtlPainter&)>;

void show(std::unique_ptr<fuvClsPreviewWindow>& window, const QString& caption, double minMargins,
          Paint paint, std::optional<double> left, std::optional<double> top, QObject* owner);
void setPageMargins(fuvCtlPainter& painter);
// Sets the font and alignment, moves the text bounds to the box (one line
// high unless a height is given), draws the text and paints it.
void put(fuvCtlPainter& painter, const QString& font, double size, bool bold, int alignment,
         double left, double top, double width, const QString& text,
         std::optional<double> height = std::nullopt);

} // namespace PreviewPrintout
