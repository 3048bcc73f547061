#include "printing/fuvCtlPainter.h"

#include "common/fuvClsDataPair.h"
#include "common/fuvModConstructors.h"
#include "common/fuvModDebug.h"
#include "common/fuvModString.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsColor.h"
#include "printing/fuvClsMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvModFonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cmath>

namespace {

const QString lineBreak = QStringLiteral("\r\n");
constexpr quint32 colorBlue = 0xFF0000;
constexpr quint32 colorGreen = 0xFF00;
constexpr quint32 colorRed = 0xFF;
constexpr quint32 colorTextBounds = 0xFAB578;

QString trimTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

Qt::PenStyle penStyleOf(int style)
{
    switch (style) {
    case fuvCtlPainter::styleDash:
        return Qt::DashLine;
    case fuvCtlPainter::styleDot:
        return Qt::DotLine;
    case fuvCtlPainter::styleDashDot:
        return Qt::DashDotLine;
    case fuvCtlPainter::styleDashDotDot:
        return Qt::DashDotDotLine;
    case fuvCtlPainter::styleNone:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

fuvCtlPainter::fuvCtlPainter(QObject* parent)
    : QObject(parent), m_canvas(std::make_unique<fuvClsCanvas>()),
      m_textBounds(std::make_unique<fuvClsRectangle>()), m_font(fuvModFonts::defaultFont())
{
    connect(m_canvas.get(), &fuvClsCanvas::Paint, this, &fuvCtlPainter::resetState);
    connect(m_textBounds.get(), &fuvClsRectangle::Presize, this, &fuvCtlPainter::FlushText);
    connect(m_textBounds.get(), &fuvClsRectangle::Resize, this, &fuvCtlPainter::textBoundsResized);
    connect(m_canvas->Margins(), &fuvClsRectangle::Resize, this, &fuvCtlPainter::textBoundsResized);
    resetState();
}

fuvCtlPainter::~fuvCtlPainter()
{
    // The pending line dies with the painter; nothing is drawn on the way out.
    m_textBounds->disconnect(this);
    m_canvas->disconnect(this);
    m_canvas->Margins()->disconnect(this);
}

void fuvCtlPainter::setAlignment(int alignment)
{
    m_alignment = alignment;
    FlushText();
}

void fuvCtlPainter::setBaseline(double baseline)
{
    m_baseline = baseline;
    FlushText();
}

void fuvCtlPainter::setJustification(int justification)
{
    m_justification = justification;
    FlushText();
}

void fuvCtlPainter::SetFont(const QString& name, double size, bool bold, bool italic,
                            bool underline, bool strikethrough)
{
    m_font.setFamily(name);
    m_font.setPointSizeF(size > 0 ? size : m_font.pointSizeF());
    m_font.setBold(bold);
    m_font.setItalic(italic);
    m_font.setUnderline(underline);
    m_font.setStrikeOut(strikethrough);
}

double fuvCtlPainter::TextWidth(const QString& text, const std::optional<QFont>& font) const
{
    return fuvModFonts::textWidth(font.value_or(m_font), text);
}

double fuvCtlPainter::TextHeight(const QString& text, const std::optional<QFont>& font) const
{
    // A line measures the font's whole-unit height, the same height a laid-out
    // line advances by, so a text always fits in bounds as high as it measures.
    const QFont& measured = font.value_or(m_font);
    const double fractionalLine = fuvModFonts::lineHeight(measured);
    if (fractionalLine <= 0)
        return 0;
    const double lines = std::round(fuvModFonts::textHeight(measured, text) / fractionalLine);
    return lines * FontMetrics(measured).Height;
}

fuvClsFontMetrics fuvCtlPainter::FontMetrics(const std::optional<QFont>& font) const
{
    const QFont& measured = font.value_or(m_font);
    fuvClsFontMetrics metrics;
    metrics.internal = roundHalfEven(fuvModFonts::internalLeading(measured));
    metrics.External = roundHalfEven(fuvModFonts::externalLeading(measured));
    metrics.Height = roundHalfEven(fuvModFonts::lineHeight(measured));
    metrics.Ascent = roundHalfEven(fuvModFonts::ascent(measured));
    metrics.Descent = roundHalfEven(fuvModFonts::descent(measured));
    return metrics;
}

bool fuvCtlPainter::isMasked(std::optional<int> mask) const
{
    const int value = mask.value_or(m_mask);
    const fuvClsMedia* media = m_canvas->Media();
    if (!media)
        return true;
    const bool screen = !media->isPrinter();
    switch (value) {
    case maskNever:
        return true;
    case maskScreen:
        return !screen;
    case maskPrinter:
        return screen;
    case maskDebugScreen:
        return !(screen && fuvModDebug::isDebug());
    case maskDebugPrinter:
        return !(!screen && fuvModDebug::isDebug());
    case maskDebugBoth:
        return !fuvModDebug::isDebug();
    default:
        return false;
    }
}

QPainter* fuvCtlPainter::mediaPainter() const
{
    fuvClsMedia* media = m_canvas->Media();
    return media ? media->painter() : nullptr;
}

void fuvCtlPainter::resetState()
{
    m_font = fuvModFonts::defaultFont();
    setAlignment(0);
    m_drawColor = 0;
    m_fillColor = 0xFFFFFF;
    m_fillMode = 2;
    m_mask = maskAlways;
    m_spacing = 1;
    ResetTextBounds();
}

void fuvCtlPainter::ResetTextBounds()
{
    const QRectF interior = m_canvas->interiorRect();
    m_textBounds->Adjust(interior.left(), interior.top(), interior.right(), interior.bottom());
}

void fuvCtlPainter::textBoundsResized()
{
    const QRectF interior = m_canvas->interiorRect();
    m_textBounds->Adjust(qMax(m_textBounds->Left(), 0.0), qMax(m_textBounds->Top(), 0.0),
                         qMin(m_textBounds->Right(), interior.right()));
    if (fuvModDebug::isDebug()) {
        fuvClsRectangle outline;
        outline.Move(0, 0, m_textBounds->Width(), m_textBounds->Height());
        DrawBox(outline, 1, styleDot, colorTextBounds, std::nullopt, maskDebugBoth);
    }
    m_baseline = 0;
}

// ---- boxes, lines and pictures ----

void fuvCtlPainter::DrawBox(const fuvClsRectangle& box, double border, int style,
                            quint32 borderColor, std::optional<quint32> fillColor,
                            std::optional<int> mask)
{
    if (isMasked(mask) || border == 0)
        return;
    if (fillColor)
        FillBox(box, *fillColor);
    double left = box.Left();
    double top = box.Top();
    double right = box.Right();
    double bottom = box.Bottom();
    if (border < 0) {
        border = -border;
        left -= border;
        top -= border;
        right += border;
        bottom += border;
    }
    const double width = right - left;
    const double height = bottom - top;
    HorzLine(left, top, width, border, style, borderColor);
    VertLine(right, top, height, -border, style, borderColor);
    HorzLine(right, bottom, -width, -border, style, borderColor);
    VertLine(left, bottom, -height, border, style, borderColor);
}

void fuvCtlPainter::FillBox(const fuvClsRectangle& box, quint32 fillColor, std::optional<int> mask)
{
    if (isMasked(mask))
        return;
    fillRect(box.Left(), box.Top(), box.Width(), box.Height(), fillColor);
}

void fuvCtlPainter::fillRect(double x, double y, double width, double height, quint32 color)
{
    QPainter* painter = mediaPainter();
    if (!painter)
        return;
    const QRectF rect(m_textBounds->Left() + x, m_textBounds->Top() + y, width, height);
    painter->fillRect(rect.normalized(), fuvClsColor::toQColor(color));
}

void fuvCtlPainter::HorzLine(double x, double y, double length, double thickness, int style,
                             quint32 color, std::optional<int> mask)
{
    if (isMasked(mask))
        return;
    drawStackedLine(x, y, length, thickness, style, color, true);
}

void fuvCtlPainter::VertLine(double x, double y, double length, double thickness, int style,
                             quint32 color, std::optional<int> mask)
{
    if (isMasked(mask))
        return;
    drawStackedLine(x, y, length, thickness, style, color, false);
}

// A line |thickness| + 1 hairlines thick, one page unit apart, stacked down
// (right) for a positive thickness and up (left) for a negative one.
void fuvCtlPainter::drawStackedLine(double x, double y, double length, double thickness, int style,
                                    quint32 color, bool horizontal)
{
    QPainter* painter = mediaPainter();
    if (!painter || style == styleNone)
        return;
    x += m_textBounds->Left();
    y += m_textBounds->Top();
    const int count = roundHalfEven(thickness);
    QPen pen(fuvClsColor::toQColor(color));
    pen.setCosmetic(true);
    pen.setWidth(1);
    pen.setStyle(penStyleOf(style));
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const auto line = [&](double d) {
        if (horizontal)
            painter->drawLine(QPointF(x, y + d), QPointF(x + length, y + d));
        else
            painter->drawLine(QPointF(x + d, y), QPointF(x + d, y + length));
    };
    if (count == 0 || style != styleSolid) {
        const int step = count < 0 ? -1 : 1;
        for (int d = 0; d != count + step; d += step)
            line(d);
        return;
    }
    // Solid hairlines one unit apart cover their band: fill it in one stroke.
    line(0);
    line(count);
    const QRectF band = horizontal ? QRectF(x, y, length, count) : QRectF(x, y, count, length);
    painter->fillRect(band.normalized(), pen.color());
}

void fuvCtlPainter::DrawPicture(const fuvClsRectangle& box, const QImage& picture,
                                std::optional<int> mask)
{
    if (isMasked(mask) || picture.isNull())
        return;
    QPainter* painter = mediaPainter();
    if (!painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(box.toRectF(), picture);
    painter->restore();
}

// ---- tab stops ----

void fuvCtlPainter::setTabStops(const QList<double>& stops)
{
    m_tabStops = stops;
    if (stops.isEmpty())
        m_tabInterval = 0;
    else if (stops.size() == 1)
        m_tabInterval = stops.first();
    else
        m_tabInterval = stops.last() - stops.at(stops.size() - 2);
}

void fuvCtlPainter::setTabInterval(double interval)
{
    m_tabStops.clear();
    m_tabInterval = interval;
}

double fuvCtlPainter::nextTabStop(double position) const
{
    double last = 0;
    if (m_tabStops.size() > 1) {
        for (double stop : m_tabStops) {
            last = stop;
            if (stop > position)
                return stop;
        }
    }
    if (m_tabInterval <= 0)
        return position + 1; // tabs off or a senseless interval: never stand still
    return (std::floor((position - last) / m_tabInterval) + 1) * m_tabInterval + last;
}

void fuvCtlPainter::drawTabGuides(std::optional<int> mask)
{
    if (isMasked(mask) || !tabsOn())
        return;
    for (double x = nextTabStop(0); x < m_textBounds->Width(); x = nextTabStop(x))
        VertLine(x, 0, m_textBounds->Height(), 1, styleSolid, colorGreen, maskDebugBoth);
}

// ---- text layout ----

void fuvCtlPainter::DrawText(QString& text, std::optional<int> mask)
{
    if (isMasked(mask))
        return;
    layoutText(text);
    if (TextHeight(QStringLiteral("Q")) + m_baseline > m_textBounds->Height())
        m_textBounds->setHeight(m_baseline);
}

void fuvCtlPainter::FlushText()
{
    flushLine(false);
}

void fuvCtlPainter::layoutText(QString& text)
{
    if (text.isEmpty())
        return;
    if (TextHeight(QStringLiteral("Q")) + m_baseline > m_textBounds->Height()) {
        // Bounds that cannot hold one line hold nothing, now or later.
        if (m_baseline == 0 && m_lineItems.isEmpty())
            m_textLeftOut.append(text);
        return;
    }
    const double width = m_textBounds->Width();
    const bool hasBreak = text.contains(lineBreak);
    if (!hasBreak &&
        m_lineWidth + measureText(m_lineWidth, trimTrailingBlanks(text), m_font) <= width) {
        addToLine(text);
        text.clear();
        return;
    }
    QString accumulator;
    bool wrap = false;
    while (!text.isEmpty()) {
        const QString original = fuvModString::cutWord(text);
        QString word = original;
        const qsizetype breakAt = word.indexOf(lineBreak);
        const bool wordBreaks = breakAt >= 0;
        if (wordBreaks) {
            text.prepend(word.mid(breakAt + 2));
            word = word.left(breakAt) + QLatin1Char(' ');
        } else {
            while (text.startsWith(QLatin1Char(' '))) {
                word += QLatin1Char(' ');
                text.remove(0, 1);
            }
        }
        const double fitted =
            measureText(m_lineWidth, trimTrailingBlanks(accumulator + word), m_font);
        if (m_lineWidth + fitted <= width) {
            accumulator += word;
            if (wordBreaks)
                break;
            continue;
        }
        if (measureText(m_lineWidth, word, m_font) <= width) {
            // The word starts the next line; a line break it carried stays with it.
            text.prepend(wordBreaks ? original.left(breakAt + 2) : word);
            wrap = true;
            break;
        }
        // Wider than the bounds: alone on its own line, overflowing the right edge.
        addToLine(accumulator);
        if (m_lineWidth != 0)
            flushLine(false);
        addToLine(word);
        flushLine(false);
        layoutText(text);
        return;
    }
    layoutText(accumulator);
    flushLine(wrap);
    layoutText(text);
}

void fuvCtlPainter::addToLine(const QString& piece)
{
    if (piece.isEmpty())
        return;
    m_lineItems.append(fuvModConstructors::newDataPair(0, m_drawColor));
    m_lineItems.append(fuvModConstructors::newDataPair(1, m_fillColor));
    m_lineItems.append(fuvModConstructors::newDataPair(2, m_fillMode));
    m_lineItems.append(fuvModConstructors::copyFont(m_font));
    m_lineItems.append(piece);
    m_lineWidth += measureText(m_lineWidth, piece, m_font);
    const fuvClsFontMetrics metrics = FontMetrics();
    m_lineHeight = qMax(m_lineHeight, double(metrics.Height));
    m_lineAscent = qMax(m_lineAscent, double(metrics.Ascent));
}

void fuvCtlPainter::flushLine(bool justify)
{
    if (m_lineItems.isEmpty())
        return;
    m_baseline += m_lineAscent;
    // The last entry is the line's last piece, and the one before it its font.
    QString& last = std::get<QString>(m_lineItems.last());
    const QFont lastFont = std::get<QFont>(m_lineItems.at(m_lineItems.size() - 2));
    while (last.endsWith(QLatin1Char(' '))) {
        last.chop(1);
        m_lineWidth -= TextWidth(QStringLiteral(" "), lastFont);
    }
    if (m_lineWidth > 1e-9) {
        const double width = m_textBounds->Width();
        double offset = 0;
        if (m_alignment == 1)
            offset = width - m_lineWidth;
        else if (m_alignment == 2)
            offset = (width - m_lineWidth) / 2;
        double stretch = width / m_lineWidth;
        if (m_justification == 0)
            stretch = 1;
        else if (m_justification == 1) {
            if (justify)
                offset = 0;
            else
                stretch = 1;
        } else if (m_justification == 2) {
            offset = 0;
        }
        double x = offset * stretch;
        quint32 textColor = m_drawColor;
        quint32 fillColor = m_fillColor;
        int fillMode = m_fillMode;
        QFont font = m_font;
        for (const LineEntry& entry : std::as_const(m_lineItems)) {
            if (const auto* pair = std::get_if<QSharedPointer<fuvClsDataPair>>(&entry)) {
                const QVariant& value = (*pair)->value();
                if ((*pair)->key() == 0)
                    textColor = value.toUInt();
                else if ((*pair)->key() == 1)
                    fillColor = value.toUInt();
                else if ((*pair)->key() == 2)
                    fillMode = value.toInt();
            } else if (const auto* entryFont = std::get_if<QFont>(&entry)) {
                font = *entryFont;
            } else {
                drawPiece(std::get<QString>(entry), font, x, m_baseline, stretch, textColor,
                          fillColor, fillMode);
            }
        }
        HorzLine(offset, m_baseline, qMax(stretch * m_lineWidth, 255.0), 1, styleSolid, colorBlue,
                 maskDebugScreen);
    }
    m_baseline = m_baseline - m_lineAscent + m_spacing * m_lineHeight;
    clearLine();
}

void fuvCtlPainter::clearLine()
{
    m_lineItems.clear();
    m_lineWidth = 0;
    m_lineHeight = 0;
    m_lineAscent = 0;
}

double fuvCtlPainter::measureText(double x, const QString& text, const QFont& font) const
{
    if (!tabsOn() || !text.contains(QLatin1Char('\t')))
        return fuvModFonts::textWidth(font, text);
    double width = 0;
    QString rest = text;
    while (!rest.isEmpty()) {
        const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
        const QString part = tab < 0 ? rest : rest.left(tab);
        rest.remove(0, tab < 0 ? rest.size() : tab + 1);
        width += fuvModFonts::textWidth(font, part);
        if (tab >= 0)
            width = nextTabStop(x + width) - x;
    }
    return width;
}

double fuvCtlPainter::measureOnMedia(double x, const QString& text,
                                     const QFontMetricsF& device) const
{
    if (!tabsOn() || !text.contains(QLatin1Char('\t')))
        return device.horizontalAdvance(text);
    // Each tab jumps to its stop on the device as it did in the layout.
    double width = 0;
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        width += device.horizontalAdvance(parts.at(i));
        if (i + 1 < parts.size())
            width = nextTabStop(x + width) - x;
    }
    return width;
}

// Debug aid of the preview: where a tab started (red under green dots) and
// the stop it jumped to (red), as high as the line.
void fuvCtlPainter::markTab(double from, double to, double top, double height)
{
    if (isMasked(maskDebugScreen))
        return;
    VertLine(from, top, height, 1, styleSolid, colorRed, maskDebugScreen);
    VertLine(from, top, height, 1, styleDot, colorGreen, maskDebugScreen);
    VertLine(to, top, height, 1, styleSolid, colorRed, maskDebugScreen);
}

// Draws one piece so that it spans exactly its measured (and stretched) width
// on whatever device receives it, letter by letter when it must be stretched.
void fuvCtlPainter::drawPiece(const QString& text, const QFont& font, double& x, double baseline,
                              double stretch, quint32 textColor, quint32 fillColor, int fillMode)
{
    const double top = baseline - fuvModFonts::ascent(font);
    const double measured = measureText(x, text, font);
    const double stretched = stretch * measured;
    const double height = TextHeight(text, font);
    fuvClsMedia* media = m_canvas->Media();
    const QRectF interior = m_canvas->interiorRect();
    const double startX = x;
    x += stretched;
    if (!media)
        return;
    if (media->isPrinter() && (m_textBounds->Top() + top + height > interior.bottom() ||
                               m_textBounds->Left() + startX + stretched > interior.right())) {
        // The printer leaves out what would cross the interior's edge.
        m_textLeftOut.append(text);
        return;
    }
    if (fillMode == 2 && !isMasked(std::nullopt))
        fillRect(startX, top, stretched, height, fillColor);
    QPainter* painter = media->painter();
    if (!painter || text.isEmpty())
        return;
    QFont deviceFont = fuvModFonts::twipsFont(font);
    deviceFont.setUnderline(false);
    painter->setFont(deviceFont);
    painter->setPen(fuvClsColor::toQColor(textColor));
    const double originX = m_textBounds->Left() + startX;
    const double baselineY = m_textBounds->Top() + top + fuvModFonts::ascent(font);
    // The device's own width of the piece: the same font in page units.
    const QFontMetricsF deviceMetrics(deviceFont, painter->device());
    const qsizetype tabs = tabsOn() ? text.count(QLatin1Char('\t')) : 0;
    const double deviceWidth = measureOnMedia(startX, text, deviceMetrics);
    const double gap = (stretched - deviceWidth) / qMax<double>(double(text.size() - tabs) - 1, 1);
    if (tabs == 0 && std::abs(gap) < 0.5) {
        painter->drawText(QPointF(originX, baselineY), text);
    } else {
        double deviceX = originX;
        double layoutX = startX;
        for (const QChar c : text) {
            const QString letter(c);
            const double letterWidth = measureText(layoutX, letter, font);
            if (tabsOn() && c == QLatin1Char('\t')) {
                const double from = deviceX - m_textBounds->Left();
                deviceX = m_textBounds->Left() + nextTabStop(from);
                markTab(from, deviceX - m_textBounds->Left(), top, height);
                painter->setPen(fuvClsColor::toQColor(textColor));
            } else {
                painter->drawText(QPointF(deviceX, baselineY), letter);
                deviceX += measureOnMedia(layoutX, letter, deviceMetrics) + gap;
            }
            layoutX += stretch * letterWidth;
        }
    }
    if (font.underline()) {
        // One underline across the whole stretched width, whatever its length.
        QPen pen(fuvClsColor::toQColor(textColor));
        pen.setWidthF(qMax(1.0, deviceMetrics.lineWidth()));
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        const double underlineY = baselineY + deviceMetrics.underlinePos();
        painter->drawLine(QPointF(originX, underlineY), QPointF(originX + stretched, underlineY));
    }
}
