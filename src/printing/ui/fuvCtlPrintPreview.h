#pragma once

#include "controls/MouseClick.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QImage>
#include <memory>

class QPainter;
class fuvClsScrollBars;

// One sheet of paper on screen, zoomed and scrollable, with drawing
// primitives in inches from the top-left corner of the printer's printable
// area. The owner draws the page when the control raises Paint; PrintPage
// points the same primitives at the printer for one Paint and ends the job,
// so the screen and the paper get the same drawing. The paper is the current
// printer's (the program's printer, fuvClsProgramPrinter).
class fuvCtlPrintPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit fuvCtlPrintPreview(QWidget* parent = nullptr);
    ~fuvCtlPrintPreview() override;

    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    double Zoom() const { return m_zoom; }
    // A zoom of 0 or less shows the sheet at the smallest zoom instead.
    void setZoom(double zoom);
    int PaperSize() const;
    void setPaperSize(int paperSize);
    int Orientation() const;
    void setOrientation(int orientation);

    // Colours are 00BBGGRR values; -1 as fill colour means no fill.
    void DrawImage(const QImage& picture, double x, double y, double width, double height);
    void DrawLine(double x1, double y1, double x2, double y2, quint32 colour);
    void DrawRect(double x1, double y1, double x2, double y2, quint32 lineColour,
                  qint64 fillColour);
    // align is "Left", "Center" or "Right" as written; any other places at x.
    void DrawText(const QString& text, const QFont& font, double x, double y, const QString& align,
                  quint32 colour);
    // Sizes in inches of the text on paper, measured the same way on screen
    // and while printing.
    double TextWidth(const QString& text, const QFont& font) const;
    double TextHeight(const QString& text, const QFont& font) const;

    void Refresh();
    void ClearPage();
    // Prints the page as one job; false when the printer could not start it.
    bool PrintPage();

    // What the screen shows, for tests and the owner's own checks.
    double pageWidth() const { return m_pageWidth; }
    double pageHeight() const { return m_pageHeight; }
    double printableWidth() const { return m_printableWidth; }
    double printableHeight() const { return m_printableHeight; }
    QWidget* sheet() const { return m_picPreviewPage; }
    QWidget* printableArea() const;
    QWidget* scrollArea() const { return m_picScrollArea; }
    const QImage& screenImage() const { return m_screen; }
    fuvClsScrollBars* scrollBars() const { return m_scrollBars.get(); }

signals:
    void Paint();
    void Click();
    void DblClick();
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    class AreaWidget;

    // The steps of creation, in their order.
    void createScrollBars();
    void resetScrollArea();
    void initPage();
    void readPrinterMetrics();
    void sizePage();
    void pageResized();
    void areaResized();
    void placeScrollArea();
    void adjustScrollBars();
    void setShadowColor();
    QPainter* surface();
    double tppX() const;
    double tppY() const;

    double m_zoom = 0.5;
    int m_mousePointer = 0;
    double m_pageWidth = 0;
    double m_pageHeight = 0;
    double m_printableWidth = 0;
    double m_printableHeight = 0;
    double m_marginX = 0;
    double m_marginY = 0;
    double m_fontScale = 1;
    bool m_printing = false;

    QWidget* m_picScrollArea = nullptr;
    QWidget* m_picPreviewPage = nullptr;
    // The printable area is clicked with either button.
    MouseClick m_areaClick{Qt::LeftButton | Qt::RightButton};
    AreaWidget* m_picPreviewArea = nullptr;
    QWidget* m_picPreviewShadow = nullptr;
    std::unique_ptr<fuvClsScrollBars> m_scrollBars;
    QImage m_screen;
    std::unique_ptr<QPainter> m_screenPainter;
    std::unique_ptr<QPainter> m_printerPainter;
};
