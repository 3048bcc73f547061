#pragma once

#include <QDialog>
#include <QFont>
#include <QHash>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QToolBar;
class fuvClsCanvas;
class fuvClsImageMedia;
class fuvCtlDialogButtons;
class fuvCtlNumberBox;
class fuvCtlPainter;

// The one window through which owners show a document and print it. The
// window knows nothing of documents: it asks its owner, through signals, to
// paginate (Paginate) and to paint one page (PaintPage) with its painter. The
// same answers serve the screen and the printer, because printing switches the
// canvas from the page surface to the printer and asks for the pages again.
//
// Owners create the window, connect to its signals (directly: the cancel
// flags are references), then touch any member: the first use loads the
// window, which already asks for Paginate and PaintPage of page 1.
class fuvFrmPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit fuvFrmPrintPreview(QWidget* parent = nullptr);
    ~fuvFrmPrintPreview() override;

    QString CaptionClose();
    void setCaptionClose(const QString& caption);
    QString CaptionEdit();
    void setCaptionEdit(const QString& caption);
    QString CaptionPrint();
    void setCaptionPrint(const QString& caption);

    QString DefaultFontName();
    void setDefaultFontName(const QString& name);
    qint16 DefaultFontSize();
    void setDefaultFontSize(qint16 size);
    QFont DefaultFont();
    void setDefaultFont(const QFont& font);
    void setEnableDefaultFont(bool enable);

    // These three take and give the Boolean as text ("True", "False" or a number).
    QString EnableClose();
    void setEnableClose(const QString& enable);
    QString EnableEdit();
    void setEnableEdit(const QString& enable);
    QString EnablePrint();
    void setEnablePrint(const QString& enable);

    // The stock the dealer knows the car by (empty for none): a printout
    // sent to a file is proposed under the document's kind, this car and the
    // time.
    void setStockId(const QString& stock) { m_stockId = stock; }

    // Kept within 1 to 99,999.
    qint16 PageCount();
    void setPageCount(qint32 count);
    fuvCtlPainter* Painter();

    void Canvas_Paint();
    void Canvas_Resize();

    // Shows the window; the geometry is in twips, each value missing keeps the
    // window's own. With an owner the window is always modal, in front of it.
    void Display(std::optional<double> left = std::nullopt,
                 std::optional<double> top = std::nullopt,
                 std::optional<double> width = std::nullopt,
                 std::optional<double> height = std::nullopt, QWidget* owner = nullptr,
                 bool modal = false);
    // Prints pages first to last; a last page of 0 stands for the page count
    // and is overwritten with it.
    void PrintDocument(qint16 first, qint16& last);

    // The current page number, the zoom factor and the zoom box's text.
    qint16 pageNumber();
    void setPageNumber(double page);
    double zoomFactor() const { return m_zoom; }
    QString zoomText();
    QWidget* pageSurface() const;
    QWidget* previewArea() const;
    // The page surface's picture, as last painted.
    const fuvClsImageMedia& pageMedia() const { return *m_pageMedia; }

    // Toolbar buttons by key ("Print", "ZoomIn", ...) and the controls.
    QAction* toolbarButton(const QString& key) const { return m_buttons.value(key); }
    QComboBox* zoomBox() const { return m_cboZoom; }
    QComboBox* fontNameBox() const { return m_cboFontName; }
    QComboBox* fontSizeBox() const { return m_cboFontSize; }
    fuvCtlDialogButtons* dialogButtons() const { return m_dlgButtons; }
    fuvCtlNumberBox* pageNumberBox() const { return m_numPageNumber; }
    fuvCtlNumberBox* pageCountBox() const { return m_numPageCount; }

    // Places the page surface in the preview area (twips; a missing value
    // keeps the surface's own), so that a smaller page is centred and a larger
    // one cannot be dragged further than 120 twips from the area's edges.
    void placePage(std::optional<double> left = std::nullopt,
                   std::optional<double> top = std::nullopt,
                   std::optional<double> width = std::nullopt,
                   std::optional<double> height = std::nullopt);
    void zoomIn();
    void zoomOut();
    void applyZoom();
    // Applies the zoom box as when the user leaves it.
    void commitZoomBox();

signals:
    void ClickEdit();
    void ClickPrint(bool& cancel);
    void ClickClose(bool& cancel);
    void PaintPage(qint16 page, fuvCtlPainter* painter);
    void Paginate(fuvCtlPainter* painter);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class PageSurface;

    void ensureLoaded();
    void load();
    void buildControls();
    void layoutControls();
    void onToolbarClick(const QString& key);
    void printWithDialog();
    void pageSetup();
    bool printRange(qint16 first, qint16 last);
    void showNoPrinter();
    QString documentName() const;
    void drawDebugFrame();
    void pageCountChanged();
    void fitPageWidth();
    double zoomOf(std::optional<int> index = std::nullopt);
    double zoomPosition();
    void selectZoomItem(int index);
    void showMeasure(bool visible, double x = 0, double y = 0);
    bool zoomBoxKey(const QKeyEvent* key);
    bool handlePreviewMouse(QEvent* event);

    bool m_loaded = false;
    bool m_loading = false;
    bool m_painting = false;
    bool m_initialFit = false;
    bool m_closing = false;
    double m_zoom = 0;
    int m_grabX = 0;
    int m_grabY = 0;
    QString m_savedCaption;
    QString m_stockId;

    fuvCtlPainter* m_painter = nullptr;
    fuvClsCanvas* m_canvas = nullptr;
    std::unique_ptr<fuvClsImageMedia> m_pageMedia;

    QToolBar* m_toolbar = nullptr;
    QHash<QString, QAction*> m_buttons;
    QFrame* m_separators[2] = {};
    QComboBox* m_cboFontName = nullptr;
    QComboBox* m_cboFontSize = nullptr;
    QComboBox* m_cboZoom = nullptr;
    QWidget* m_picPageNumber = nullptr;
    QLabel* m_lblPage = nullptr;
    QLabel* m_lblOf = nullptr;
    fuvCtlNumberBox* m_numPageNumber = nullptr;
    fuvCtlNumberBox* m_numPageCount = nullptr;
    fuvCtlDialogButtons* m_dlgButtons = nullptr;
    QWidget* m_picPreview = nullptr;
    PageSurface* m_picPage = nullptr;
    QWidget* m_picShadow = nullptr;
    QFrame* m_outline[4] = {};
};
