#include "deal/OneLineFit.h"

#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

namespace OneLineFit {

void draw(fuvCtlPainter& painter, QString text)
{
    if (painter.TextWidth(text) <= painter.TextBounds()->Width()) {
        painter.DrawText(text);
        return;
    }
    // Justified to the bounds, a line wider than them is drawn with its
    // letters closer together, from the left edge.
    const int kept = painter.Justification();
    painter.setJustification(2);
    painter.DrawText(text);
    painter.FlushText();
    painter.setJustification(kept);
}

} // namespace OneLineFit
