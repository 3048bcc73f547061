#include "printing/fuvModFonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <cmath>
#include <optional>

namespace fuvModFonts {

void installSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

namespace {

// One twip per pixel: 1440 dots per inch.
QImage& metricSurface()
{
    static QImage surface = [] {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = static_cast<int>(std::lround(1440 / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return surface;
}

// Measuring is the hot path of pagination: keep the metrics of the last font.
const QFontMetricsF& metricsOf(const QFont& font)
{
    static QFont lastFont;
    static std::optional<QFontMetricsF> lastMetrics;
    if (!lastMetrics || !(font == lastFont)) {
        lastFont = font;
        lastMetrics.emplace(twipsFont(font), &metricSurface());
    }
    return *lastMetrics;
}

QStringList linesOf(const QString& text)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return normalized.split(QLatin1Char('\n'));
}

} // namespace

QFont defaultFont()
{
    return newFont(QStringLiteral("Times New Roman"), 12);
}

QFont newFont(const QString& name, double size, bool bold, bool italic, bool underline,
              bool strikeout)
{
    QFont font(name);
    font.setPointSizeF(size > 0 ? size : 12);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeout);
    return font;
}

QFont twipsFont(const QFont& font)
{
    QFont result = font;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    result.setPixelSize(qMax(1, static_cast<int>(std::lround(points * 20))));
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    return result;
}

double textWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF& metrics = metricsOf(font);
    if (!text.contains(QLatin1Char('\n')))
        return metrics.horizontalAdvance(text);
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

double textHeight(const QFont& font, const QString& text)
{
    const qsizetype lines = text.contains(QLatin1Char('\n')) ? linesOf(text).size() : 1;
    return lineHeight(font) * double(lines);
}

double lineHeight(const QFont& font)
{
    return metricsOf(font).height();
}
double ascent(const QFont& font)
{
    return metricsOf(font).ascent();
}
double descent(const QFont& font)
{
    return metricsOf(font).descent();
}
double internalLeading(const QFont& font)
{
    // The em square is the font's size; the rest of the cell is internal leading.
    return qMax(0.0, metricsOf(font).height() - twipsFont(font).pixelSize());
}
double externalLeading(const QFont& font)
{
    return metricsOf(font).leading();
}

} // namespace fuvModFonts
