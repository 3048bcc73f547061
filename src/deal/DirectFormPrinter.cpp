#include "deal/DirectFormPrinter.h"

#include "common/fuvModMath.h"
#include "parties/qevClsAddress.h"
#include "printing/Module1Printing.h"
#include "printing/fuvClsPrintSurface.h"

#include <QFont>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace DirectFormPrinterUnits {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerLine = 240;
// Pens of 5 and 10 dots of a 600-dot printer.
constexpr double kThinPen = 12;
constexpr double kHeavyPen = 24;

} // namespace DirectFormPrinterUnits

void DirectFormPrinter::at(const QVariant& value, double x, double y, int size)
{
    Module1::printAt(m_printer, value, size, x, y, QStringLiteral("Tahoma"), nullptr, true, true);
}

double DirectFormPrinter::penWidth() const
{
    if (m_penDots > 0)
        return m_penDots * DirectFormPrinterUnits::kTwipsPerInch / 600;
    return m_heavy ? DirectFormPrinterUnits::kHeavyPen : DirectFormPrinterUnits::kThinPen;
}

void DirectFormPrinter::line(double x1, double y, double x2)
{
    using namespace DirectFormPrinterUnits;
    m_printer.Line(x1 * kTwipsPerInch, y * kTwipsPerLine, x2 * kTwipsPerInch, y * kTwipsPerLine,
                   Qt::black, penWidth());
}

void DirectFormPrinter::vertical(double x, double y1, double y2)
{
    using namespace DirectFormPrinterUnits;
    m_printer.Line(x * kTwipsPerInch, y1 * kTwipsPerLine, x * kTwipsPerInch, y2 * kTwipsPerLine,
                   Qt::black, penWidth());
}

void DirectFormPrinter::face(const QString& family, bool bold)
{
    QFont font = m_printer.font();
    font.setFamily(family);
    font.setBold(bold);
    m_printer.setFont(font);
}

void DirectFormPrinter::family(const QString& family)
{
    QFont font = m_printer.font();
    font.setFamily(family);
    m_printer.setFont(font);
}

void DirectFormPrinter::bold(bool on)
{
    QFont font = m_printer.font();
    font.setBold(on);
    m_printer.setFont(font);
}

void DirectFormPrinter::italic(bool on)
{
    QFont font = m_printer.font();
    font.setItalic(on);
    m_printer.setFont(font);
}

QString DirectFormPrinter::amount12(double value)
{
    const QString text = QString::number(fuvModMath::roundTo(value, 2), 'f', 2);
    if (text.size() > 12)
        throw std::overflow_error("Overflow");
    return text.rightJustified(12, QLatin1Char(' '));
}

QString DirectFormPrinter::maskedSsn(const QString& ssn)
{
    QString digits;
    for (const QChar c : ssn)
        if (c.isDigit())
            digits.append(c);
    return digits.isEmpty() ? QString() : QStringLiteral("***-**-") + digits.right(4);
}

QString DirectFormPrinter::cityLine(const qevClsAddress& address)
{
    return address.City() + QStringLiteral(", ") + address.State() + QLatin1Char(' ') +
           address.zip();
}

std::optional<qint16> DirectFormPrinter::copiesOf(const std::optional<QString>& answer)
{
    if (!answer)
        return std::nullopt;
    bool isNumber = false;
    const double value = answer->trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    const double whole = std::nearbyint(value);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(whole);
}
