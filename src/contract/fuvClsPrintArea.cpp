#include "contract/fuvClsPrintArea.h"

#include "common/fuvModMath.h"

namespace fuvClsPrintAreaText {

QString inches(double twips)
{
    return QString::number(fuvModMath::roundTo(twips / 1440.0, 1), 'f', 1);
}

} // namespace fuvClsPrintAreaText

QString fuvClsPrintArea::text(const QSizeF& printable)
{
    return QLatin1Char(' ') + fuvClsPrintAreaText::inches(printable.width()) +
           QStringLiteral("\" x ") + fuvClsPrintAreaText::inches(printable.height()) +
           QLatin1Char('"');
}

bool fuvClsPrintArea::tooSmall(const QSizeF& printable, const QSizeF& minimum)
{
    return printable.width() < minimum.width() || printable.height() < minimum.height();
}
