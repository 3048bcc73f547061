#pragma once

#include "printing/fuvClsFontMetrics.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <variant>

class QFontMetricsF;
class QImage;
class QPainter;
class fuvClsCanvas;
class fuvClsDataPair;
class fuvClsRectangle;

// The drawing engine of every printout that goes through the preview window.
// It owns a canvas and draws on the canvas's media: text laid out into the
// text bounds (wrapped, aligned, justified, spaced), boxes, lines and
// pictures. Text is measured on a fixed-resolution surface, so the same line
// breaks come out on screen, on paper and in a PDF; positions are page units
// (twips) from the top-left corner of the text bounds, pictures excepted.
class fuvCtlPainter : public QObject {
    Q_OBJECT
public:
    // Mask values: which devices an operation draws on.
    enum MaskValue {
        maskNever = 0,
        maskScreen = 1,
        maskPrinter = 2,
        maskAlways = 3,
        maskDebugScreen = 4,
        maskDebugPrinter = 5,
        maskDebugBoth = 6
    };
    // Line styles of the media.
    enum LineStyle {
        styleSolid = 0,
        styleDash,
        styleDot,
        styleDashDot,
        styleDashDotDot,
        styleNone
    };

    explicit fuvCtlPainter(QObject* parent = nullptr);
    ~fuvCtlPainter() override;

    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    double Baseline() const { return m_baseline; }
    void setBaseline(double baseline);
    fuvClsCanvas* Canvas() const { return m_canvas.get(); }
    quint32 DrawColor() const { return m_drawColor; }
    void setDrawColor(quint32 color) { m_drawColor = color; }
    quint32 FillColor() const { return m_fillColor; }
    void setFillColor(quint32 color) { m_fillColor = color; }
    int FillMode() const { return m_fillMode; }
    void setFillMode(int fillMode) { m_fillMode = fillMode; }
    QFont Font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    void SetFont(const QString& name, double size, bool bold, bool italic, bool underline,
                 bool strikethrough);
    int Justification() const { return m_justification; }
    void setJustification(int justification);
    int Mask() const { return m_mask; }
    void setMask(int mask) { m_mask = mask; }
    double Spacing() const { return m_spacing; }
    void setSpacing(double spacing) { m_spacing = spacing; }
    fuvClsRectangle* TextBounds() const { return m_textBounds.get(); }

    // Measuring, in page units of the font at its real size.
    double TextWidth(const QString& text, const std::optional<QFont>& font = std::nullopt) const;
    double TextHeight(const QString& text, const std::optional<QFont>& font = std::nullopt) const;
    fuvClsFontMetrics FontMetrics(const std::optional<QFont>& font = std::nullopt) const;

    // Lays the text out into the text bounds; on return the text holds the
    // part that found no room (empty when all of it did).
    void DrawText(QString& text, std::optional<int> mask = std::nullopt);
    // Draws the pending line, not justified.
    void FlushText();

    void DrawBox(const fuvClsRectangle& box, double border, int style, quint32 borderColor,
                 std::optional<quint32> fillColor = std::nullopt,
                 std::optional<int> mask = std::nullopt);
    void FillBox(const fuvClsRectangle& box, quint32 fillColor,
                 std::optional<int> mask = std::nullopt);
    void HorzLine(double x, double y, double length, double thickness, int style, quint32 color,
                  std::optional<int> mask = std::nullopt);
    void VertLine(double x, double y, double length, double thickness, int style, quint32 color,
                  std::optional<int> mask = std::nullopt);
    // A picture stretched into a box given in page coordinates.
    void DrawPicture(const fuvClsRectangle& box, const QImage& picture,
                     std::optional<int> mask = std::nullopt);
    void ResetTextBounds();

    // Tab stops: explicit positions (the last two give the interval after
    // them), or one repeating interval; an empty list turns tabs off.
    void setTabStops(const QList<double>& stops);
    void setTabInterval(double interval);
    QList<double> TabStops() const { return m_tabStops; }
    double nextTabStop(double position) const;
    void drawTabGuides(std::optional<int> mask = std::nullopt);

    // Texts the painter had to leave out: a text whose bounds are lower than
    // one of its lines, or a piece the printer leaves out at the edge of the
    // printable area. A form laid out for other font widths shows up here
    // instead of a line silently missing from the paper.
    const QStringList& textLeftOut() const { return m_textLeftOut; }
    void clearTextLeftOut() { m_textLeftOut.clear(); }

private:
    // One entry of the pending line: a data pair that sets the text colour
    // (key 0), the fill colour (key 1) or the fill mode (key 2) of the
    // pieces after it, a copy of their font, or a piece of text.
    using LineEntry = std::variant<QSharedPointer<fuvClsDataPair>, QFont, QString>;

    bool isMasked(std::optional<int> mask) const;
    bool tabsOn() const { return m_tabInterval != 0; }
    QPainter* mediaPainter() const;
    void resetState();
    void textBoundsResized();
    void fillRect(double x, double y, double width, double height, quint32 color);
    void drawStackedLine(double x, double y, double length, double thickness, int style,
                         quint32 color, bool horizontal);

    void layoutText(QString& text);
    void addToLine(const QString& piece);
    void flushLine(bool justify);
    void drawPiece(const QString& piece, const QFont& font, double& x, double baseline,
                   double stretch, quint32 textColor, quint32 fillColor, int fillMode);
    void markTab(double from, double to, double top, double height);
    double measureText(double x, const QString& text, const QFont& font) const;
    // The same width on the device that prints, in the device's metrics.
    double measureOnMedia(double x, const QString& text, const QFontMetricsF& device) const;
    void clearLine();

    QStringList m_textLeftOut;
    std::unique_ptr<fuvClsCanvas> m_canvas;
    std::unique_ptr<fuvClsRectangle> m_textBounds;
    QFont m_font;
    int m_alignment = 0;
    double m_baseline = 0;
    quint32 m_drawColor = 0;
    quint32 m_fillColor = 0xFFFFFF;
    int m_fillMode = 2;
    int m_justification = 0;
    int m_mask = maskAlways;
    double m_spacing = 1;

    QList<LineEntry> m_lineItems;
    double m_lineWidth = 0;
    double m_lineHeight = 0;
    double m_lineAscent = 0;

    QList<double> m_tabStops;
    double m_tabInterval = 0;
};
