#include "contract/fuvClsPrintArea.h"

#include <cmath>

namespace fuvClsPrintAreaText {

// Tenths of an inch, halves away from zero as the number format does.
QString inches(double twips)
{
    return QString::number(std::round(twips / 144.0) / 10.0, 'f', 1);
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

fuvClsPrintArea::Check fuvClsPrintArea::onPrinter(fuvClsContractPrinters& printers,
                                                  const QString& deviceName, const QSizeF& paper,
                                                  const QSizeF& minimum)
{
    Check check;
    check.answer = printers.makeCurrent(deviceName);
    if (check.answer.ok())
        check.answer = printers.setPaper(paper);
    if (check.answer.ok()) {
        const QSizeF printable = printers.printableSize();
        check.text = text(printable);
        check.tooSmall = tooSmall(printable, minimum);
    }
    return check;
}

QString fuvClsPrintArea::errorText(const fuvClsContractPrinters::Answer& answer)
{
    switch (answer.kind) {
    case fuvClsContractPrinters::Answer::Unreachable:
        return QStringLiteral(" Unable to connect to printer.");
    case fuvClsContractPrinters::Answer::Failed:
        return QStringLiteral(" Printer Error %1: %2").arg(answer.number).arg(answer.description);
    case fuvClsContractPrinters::Answer::Ok:
        break;
    }
    return QString();
}
