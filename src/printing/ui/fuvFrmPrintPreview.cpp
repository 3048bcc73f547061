#include "printing/ui/fuvFrmPrintPreview.h"

#include "common/fuvModDebug.h"
#include "common/ui/modMainForm.h"
#include "controls/EditablePickList.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlDialogButtons.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsColor.h"
#include "printing/fuvClsImageMedia.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "printing/fuvModFonts.h"
#include "printing/fuvModPrinting.h"
#include "printing/ui/PreviewWindowUnits.h"
#include "printing/ui/PrintFileName.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QPrinter>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>
#include <cmath>
#include <stdexcept>

namespace previewUnits = PreviewWindowUnits;

namespace {

constexpr double windowWidthTwips = 11250;
constexpr double windowHeightTwips = 8250;
constexpr double frmShadowOffsetTwips = 45;
const char* const zoomLevels[] = {"25%", "50%", "75%", "100%", "150%", "200%", "300%"};

bool textToBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    return isNumber && number != 0;
}

QString boolToText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// The page surface: shows the canvas's picture; the mouse goes to the area.
class fuvFrmPrintPreview::PageSurface : public QWidget {
public:
    PageSurface(const fuvClsImageMedia& media, QWidget* parent) : QWidget(parent), m_media(media)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_media.image().isNull())
            painter.fillRect(rect(), Qt::white);
        else
            painter.drawImage(rect(), m_media.image());
    }

private:
    const fuvClsImageMedia& m_media;
};

fuvFrmPrintPreview::fuvFrmPrintPreview(QWidget* parent)
    : QDialog(parent), m_pageMedia(std::make_unique<fuvClsImageMedia>())
{
    // The canvas asks the printer for its margins as it is made.
    fuvClsProgramPrinter::install();
    m_painter = new fuvCtlPainter(this);
    setWindowTitle(QStringLiteral("Print Preview"));
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);
    buildControls();
}

fuvFrmPrintPreview::~fuvFrmPrintPreview()
{
    if (m_canvas) {
        m_canvas->disconnect(this);
        m_canvas->setMedia(nullptr);
    }
}

void fuvFrmPrintPreview::buildControls()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setIconSize(QSize(24, 24));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_cboFontSize = new QComboBox(this);
    EditablePickList::makeEditable(m_cboFontSize);
    m_cboFontSize->setEditText(QStringLiteral("12"));
    m_cboFontName = new QComboBox(this);
    EditablePickList::makeEditable(m_cboFontName);
    m_cboFontName->setEditText(QStringLiteral("Times New Roman"));
    m_cboFontName->setMinimumWidth(previewUnits::px(2400));
    m_cboZoom = new QComboBox(this);
    m_cboZoom->setEditable(true);
    m_cboZoom->setInsertPolicy(QComboBox::NoInsert);
    for (const char* level : zoomLevels)
        m_cboZoom->addItem(QString::fromLatin1(level));
    m_cboZoom->setMinimumWidth(previewUnits::px(1000));

    m_picPageNumber = new QWidget(this);
    auto* group = new QHBoxLayout(m_picPageNumber);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(0);
    m_lblPage = new QLabel(QStringLiteral(" Page"), m_picPageNumber);
    m_numPageNumber = new fuvCtlNumberBox(m_picPageNumber);
    m_numPageNumber->setAutoSelect(true);
    m_numPageNumber->setMax(99999);
    m_numPageNumber->setMin(1);
    m_numPageNumber->setValue(1);
    m_numPageNumber->setToolTipText(QStringLiteral("Page Number"));
    m_lblOf = new QLabel(QStringLiteral(" of"), m_picPageNumber);
    m_numPageCount = new fuvCtlNumberBox(m_picPageNumber);
    m_numPageCount->setMax(99999);
    m_numPageCount->setMin(1);
    m_numPageCount->setValue(1);
    m_numPageCount->setAppearance(0);
    m_numPageCount->setBorderStyle(0);
    m_numPageCount->setEnabled(false);
    for (QWidget* part : {static_cast<QWidget*>(m_lblPage), static_cast<QWidget*>(m_numPageNumber),
                          static_cast<QWidget*>(m_lblOf), static_cast<QWidget*>(m_numPageCount)})
        group->addWidget(part, 0, Qt::AlignVCenter);
    // A one-page document never changes the count, so size the boxes now.
    pageCountChanged();

    struct Button {
        const char* key;
        const char* tip;
        const char* text;
    };
    const Button buttons[] = {
        {"PageSetup", "Page Setup", "Setup"}, {"Print", "Print...", "Print"},
        {"FirstPageSep", nullptr, nullptr},   {"FirstPage", "First Page", "|<"},
        {"PrevPage", "Previous Page", "<"},   {"PageNumber", nullptr, nullptr},
        {"NextPage", "Next Page", ">"},       {"LastPage", "Last Page", ">|"},
        {"ZoomOutSep", nullptr, nullptr},     {"ZoomOut", "Zoom Out", "-"},
        {"ZoomIn", "Zoom In", "+"},           {"Zoom", nullptr, nullptr},
        {"FontSeparator", nullptr, nullptr},  {"FontName", nullptr, nullptr},
        {"FontSize", nullptr, nullptr}};
    for (const Button& button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        QAction* action = nullptr;
        if (key == QStringLiteral("PageNumber"))
            action = m_toolbar->addWidget(m_picPageNumber);
        else if (key == QStringLiteral("Zoom"))
            action = m_toolbar->addWidget(m_cboZoom);
        else if (key == QStringLiteral("FontName"))
            action = m_toolbar->addWidget(m_cboFontName);
        else if (key == QStringLiteral("FontSize"))
            action = m_toolbar->addWidget(m_cboFontSize);
        else if (!button.tip)
            action = m_toolbar->addSeparator();
        else {
            action = m_toolbar->addAction(QString::fromLatin1(button.text));
            action->setToolTip(QString::fromLatin1(button.tip));
            connect(action, &QAction::triggered, this, [this, key] { onToolbarClick(key); });
        }
        action->setObjectName(key);
        m_buttons.insert(key, action);
    }

    for (QFrame*& separator : m_separators) {
        separator = new QFrame(this);
        separator->setFrameShape(QFrame::HLine);
        separator->setFrameShadow(QFrame::Sunken);
    }

    m_picPreview = new QWidget(this);
    m_picPreview->setAutoFillBackground(true);
    QPalette areaPalette = m_picPreview->palette();
    areaPalette.setColor(QPalette::Window, fuvClsColor::toQColor(0x8000000Cu));
    m_picPreview->setPalette(areaPalette);
    m_picPreview->setFocusPolicy(Qt::StrongFocus);
    m_picPreview->installEventFilter(this);
    m_picShadow = new QWidget(m_picPreview);
    m_picShadow->setAutoFillBackground(true);
    m_picShadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picPage = new PageSurface(*m_pageMedia, m_picPreview);
    for (QFrame*& line : m_outline) {
        line = new QFrame(m_picPage);
        line->setAutoFillBackground(true);
        QPalette linePalette = line->palette();
        linePalette.setColor(QPalette::Window, fuvClsColor::toQColor(0x8000000Du));
        line->setPalette(linePalette);
        line->hide();
    }
    connect(m_pageMedia.get(), &fuvClsImageMedia::Moved, this, [this] {
        const QRect place(
            previewUnits::px(m_pageMedia->Left()), previewUnits::px(m_pageMedia->Top()),
            previewUnits::px(m_pageMedia->Width()), previewUnits::px(m_pageMedia->Height()));
        m_picPage->setGeometry(place);
        m_picShadow->setGeometry(place.translated(previewUnits::px(frmShadowOffsetTwips),
                                                  previewUnits::px(frmShadowOffsetTwips)));
    });

    m_dlgButtons = new fuvCtlDialogButtons(this);
    m_dlgButtons->setButtons(3);
    m_dlgButtons->setCaptionBack(QStringLiteral("Edit"));
    m_dlgButtons->setCaptionNext(QStringLiteral("Print"));
    m_dlgButtons->setCaptionCancel(QStringLiteral("Close"));
    connect(m_dlgButtons, &fuvCtlDialogButtons::ClickBack, this, &fuvFrmPrintPreview::ClickEdit);
    connect(m_dlgButtons, &fuvCtlDialogButtons::ClickNext, this, [this] {
        qint16 last = 0;
        PrintDocument(1, last);
    });
    connect(m_dlgButtons, &fuvCtlDialogButtons::ClickCancel, this, [this] { close(); });

    connect(m_numPageNumber, &fuvCtlNumberBox::Change, this, [this] {
        if (m_loaded && m_canvas)
            m_canvas->Refresh();
    });
    connect(m_numPageCount, &fuvCtlNumberBox::Change, this, &fuvFrmPrintPreview::pageCountChanged);
    connect(m_cboZoom, &QComboBox::activated, this, [this] { applyZoom(); });
    // The box itself holds the focus and gets the typed keys; its line edit
    // gets them too when they are sent to it directly.
    m_cboZoom->installEventFilter(this);
    m_cboZoom->lineEdit()->installEventFilter(this);
    for (QComboBox* box : {m_cboFontName, m_cboFontSize}) {
        fuvModControls::installComboTypeAhead(box);
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        // The type-ahead and DefaultFont choose an entry as a click does.
        SelectionClick::onClick(box, this, [this] { Canvas_Paint(); });
    }
    // F5 is the window's key, whichever of its controls has the focus.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void fuvFrmPrintPreview::ensureLoaded()
{
    if (!m_loaded && !m_loading)
        load();
}

void fuvFrmPrintPreview::load()
{
    m_loading = true;
    m_initialFit = true;
    resize(previewUnits::px(windowWidthTwips), previewUnits::px(windowHeightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->geometry();
        move(available.left() + (available.width() - width()) / 2,
             available.top() + (available.height() - height()) / 2);
    }
    layoutControls();
    m_initialFit = false;
    m_picPreview->raise();
    m_picPreview->setCursor(fuvModDebug::isDebug() ? Qt::ArrowCursor : Qt::SizeAllCursor);

    fuvClsColor shadow;
    shadow.setColor(fuvClsColor::rgb(m_picPreview->palette().color(QPalette::Window).red(),
                                     m_picPreview->palette().color(QPalette::Window).green(),
                                     m_picPreview->palette().color(QPalette::Window).blue()));
    shadow.setBrightness(0.75);
    QPalette shadowPalette = m_picShadow->palette();
    shadowPalette.setColor(QPalette::Window, fuvClsColor::toQColor(shadow.color()));
    m_picShadow->setPalette(shadowPalette);

    setPageCount(1);
    // The page surface becomes the canvas's media before the window listens,
    // so this first attachment asks the owner nothing.
    m_canvas = m_painter->Canvas();
    m_canvas->setMedia(m_pageMedia.get());
    connect(m_canvas, &fuvClsCanvas::Resize, this, &fuvFrmPrintPreview::Canvas_Resize);
    connect(m_canvas, &fuvClsCanvas::Paint, this, &fuvFrmPrintPreview::Canvas_Paint);
    m_loaded = true;
    m_loading = false;

    m_cboZoom->setEditText(QStringLiteral("100"));
    commitZoomBox();

    {
        // Filling the font boxes is no choice of a font.
        const QSignalBlocker names(m_cboFontName);
        const QSignalBlocker sizes(m_cboFontSize);
        m_cboFontName->addItems(QFontDatabase::families());
        m_cboFontName->setEditText(QStringLiteral("Times New Roman"));
        m_cboFontSize->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                                 QStringLiteral("14")});
        m_cboFontSize->setCurrentIndex(2);
    }
    setEnableDefaultFont(false);
}

// ---- captions, fonts, buttons ----

QString fuvFrmPrintPreview::CaptionClose()
{
    ensureLoaded();
    return m_dlgButtons->CaptionCancel();
}

void fuvFrmPrintPreview::setCaptionClose(const QString& caption)
{
    ensureLoaded();
    m_dlgButtons->setCaptionCancel(caption);
}

QString fuvFrmPrintPreview::CaptionEdit()
{
    ensureLoaded();
    return m_dlgButtons->CaptionBack();
}

void fuvFrmPrintPreview::setCaptionEdit(const QString& caption)
{
    ensureLoaded();
    m_dlgButtons->setCaptionBack(caption);
}

QString fuvFrmPrintPreview::CaptionPrint()
{
    ensureLoaded();
    return m_dlgButtons->CaptionNext();
}

void fuvFrmPrintPreview::setCaptionPrint(const QString& caption)
{
    ensureLoaded();
    m_dlgButtons->setCaptionNext(caption);
}

QString fuvFrmPrintPreview::DefaultFontName()
{
    ensureLoaded();
    return m_cboFontName->currentText();
}

void fuvFrmPrintPreview::setDefaultFontName(const QString& name)
{
    ensureLoaded();
    fuvModControls::selectComboText(m_cboFontName, name);
}

qint16 fuvFrmPrintPreview::DefaultFontSize()
{
    ensureLoaded();
    return static_cast<qint16>(m_cboFontSize->currentText().toInt());
}

void fuvFrmPrintPreview::setDefaultFontSize(qint16 size)
{
    ensureLoaded();
    fuvModControls::selectComboText(m_cboFontSize, QString::number(size));
}

QFont fuvFrmPrintPreview::DefaultFont()
{
    return fuvModFonts::newFont(DefaultFontName(), DefaultFontSize());
}

void fuvFrmPrintPreview::setDefaultFont(const QFont& font)
{
    setDefaultFontName(font.family());
    setDefaultFontSize(static_cast<qint16>(std::lround(font.pointSizeF())));
}

void fuvFrmPrintPreview::setEnableDefaultFont(bool enable)
{
    ensureLoaded();
    for (QComboBox* box : {m_cboFontName, m_cboFontSize}) {
        box->setEnabled(enable);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, fuvClsColor::toQColor(enable ? 0x80000005u : 0x8000000Fu));
        box->setPalette(palette);
    }
}

QString fuvFrmPrintPreview::EnableClose()
{
    ensureLoaded();
    return boolToText(m_dlgButtons->EnableCancel());
}

void fuvFrmPrintPreview::setEnableClose(const QString& enable)
{
    ensureLoaded();
    m_dlgButtons->setEnableCancel(textToBool(enable));
}

QString fuvFrmPrintPreview::EnableEdit()
{
    ensureLoaded();
    return boolToText(m_dlgButtons->EnableBack());
}

void fuvFrmPrintPreview::setEnableEdit(const QString& enable)
{
    ensureLoaded();
    m_dlgButtons->setEnableBack(textToBool(enable));
}

QString fuvFrmPrintPreview::EnablePrint()
{
    ensureLoaded();
    return boolToText(m_dlgButtons->EnableNext());
}

void fuvFrmPrintPreview::setEnablePrint(const QString& enable)
{
    ensureLoaded();
    m_dlgButtons->setEnableNext(textToBool(enable));
}

qint16 fuvFrmPrintPreview::PageCount()
{
    ensureLoaded();
    return static_cast<qint16>(qMin(m_numPageCount->value(), 32767.0));
}

void fuvFrmPrintPreview::setPageCount(qint32 count)
{
    ensureLoaded();
    m_numPageCount->setValue(count);
}

fuvCtlPainter* fuvFrmPrintPreview::Painter()
{
    ensureLoaded();
    return m_painter;
}

qint16 fuvFrmPrintPreview::pageNumber()
{
    ensureLoaded();
    return static_cast<qint16>(std::nearbyint(qMin(m_numPageNumber->value(), 32767.0)));
}

void fuvFrmPrintPreview::setPageNumber(double page)
{
    ensureLoaded();
    m_numPageNumber->setValue(page);
}

QString fuvFrmPrintPreview::zoomText()
{
    ensureLoaded();
    return m_cboZoom->currentText();
}

QWidget* fuvFrmPrintPreview::pageSurface() const
{
    return m_picPage;
}
QWidget* fuvFrmPrintPreview::previewArea() const
{
    return m_picPreview;
}

void fuvFrmPrintPreview::pageCountChanged()
{
    const double count = m_numPageCount->value();
    m_numPageNumber->setMax(count);
    const double textWidth =
        previewUnits::twips(QFontMetrics(font()).horizontalAdvance(QString::number(qint64(count))));
    m_numPageNumber->setFixedWidth(previewUnits::px(textWidth + 120) + previewUnits::px(240));
    m_numPageCount->setFixedWidth(previewUnits::px(textWidth + 45) + previewUnits::px(120));
    // Each box is as high as the text part it lays out (two lines of its font,
    // one pixel below its frame) and its frame, so that it sits on the line
    // of the labels instead of hanging from the top of the toolbar.
    for (fuvCtlNumberBox* box : {m_numPageNumber, m_numPageCount})
        box->setFixedHeight(2 * QFontMetrics(box->font()).height() + 2 * box->frameWidth() +
                            previewUnits::px(15));
    m_picPageNumber->adjustSize();
}

// ---- painting and pagination ----

void fuvFrmPrintPreview::Canvas_Paint()
{
    if (m_painting)
        return;
    m_painting = true;
    if (m_canvas && m_canvas->Media()) {
        if (!m_canvas->Media()->isPrinter())
            m_canvas->Media()->clear();
        emit PaintPage(pageNumber(), m_painter);
        drawDebugFrame();
        m_picPage->update();
    }
    m_painting = false;
}

void fuvFrmPrintPreview::Canvas_Resize()
{
    emit Paginate(m_painter);
}

void fuvFrmPrintPreview::drawDebugFrame()
{
    if (!fuvModDebug::isDebug())
        return;
    m_painter->ResetTextBounds();
    const auto interior = m_canvas->Interior();
    m_painter->DrawBox(*interior, -1, fuvCtlPainter::styleDot, 255);
}

// ---- printing ----

void fuvFrmPrintPreview::PrintDocument(qint16 first, qint16& last)
{
    ensureLoaded();
    if (last == 0)
        last = PageCount();
    // The hourglass over this window only: the owner's window and the print
    // dialog keep their pointers.
    setCursor(Qt::WaitCursor);
    const auto pointerBack = qScopeGuard([this] { unsetCursor(); });
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool cancel = false;
        bool printed = false;
        try {
            emit ClickPrint(cancel);
            printed = cancel || printRange(first, last);
        } catch (const std::exception&) {
            // The owner's failure to answer is a failure to print like any other.
        }
        if (printed)
            break;
        int from = 1;
        int to = 1;
        if (attempt == 1 || !fuvModPrinting::showPrintDialog(nullptr,
                                                             fuvModPrinting::pdNoSelection |
                                                                 fuvModPrinting::pdNoPageNums |
                                                                 fuvModPrinting::pdHidePrintToFile,
                                                             from, to, documentName())) {
            unsetCursor();
            showNoPrinter();
            return;
        }
    }
}

bool fuvFrmPrintPreview::printRange(qint16 first, qint16 last)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    if (!program.isUsable())
        return false;
    fuvClsPagedMedia media(&program.printer());
    if (!media.setPaper(m_canvas->PaperSize(), m_canvas->Orientation()))
        return false;
    program.beginJob(documentName());
    // A line the screen's painting left pending stays on the screen's page;
    // switching the media would otherwise put it on the first sheet.
    m_painter->FlushText();
    m_canvas->setMedia(&media);
    bool printed = true;
    try {
        for (int page = first; page <= last; ++page) {
            if (!media.beginPage()) {
                printed = false;
                break;
            }
            emit PaintPage(static_cast<qint16>(page), m_painter);
            drawDebugFrame();
            media.endPage();
        }
    } catch (const std::exception&) {
        printed = false;
    }
    // A line the owner leaves pending is not flushed here: the preview never
    // shows it, so the paper does not either.
    media.endDoc();
    program.endJob();
    program.resetPaper();
    m_canvas->setMedia(m_pageMedia.get());
    return printed;
}

QString fuvFrmPrintPreview::documentName() const
{
    // The caption, not the measuring read-out a debug session puts after it.
    return PrintFileName::documentName(m_savedCaption.isEmpty() ? windowTitle() : m_savedCaption,
                                       m_stockId);
}

void fuvFrmPrintPreview::showNoPrinter()
{
    MessageBox::show(QStringLiteral("Unable to print, no printer installed."),
                     QStringLiteral("No Printer"), MessageBox::Buttons::Ok,
                     MessageBox::Icon::Critical);
}

void fuvFrmPrintPreview::printWithDialog()
{
    setEnabled(false);
    fuvModPrinting::setPrinterPaper(m_canvas->PaperSize(), m_canvas->Orientation());
    int first = 1;
    int last = PageCount();
    const bool confirmed = fuvModPrinting::showPrintDialog(
        this, fuvModPrinting::pdNoSelection | fuvModPrinting::pdHidePrintToFile, first, last,
        documentName());
    setEnabled(true);
    if (confirmed) {
        m_canvas->update(fuvModPrinting::printerPaperSize(), fuvModPrinting::printerOrientation());
        modMainForm::letPendingEventsRun(this);
        qint16 lastPage = static_cast<qint16>(last);
        PrintDocument(static_cast<qint16>(first), lastPage);
    }
    fuvClsProgramPrinter::instance().resetPaper();
}

void fuvFrmPrintPreview::pageSetup()
{
    fuvModPrinting::showPageSetupDialog(*m_canvas, this, false);
}

// ---- showing and closing ----

void fuvFrmPrintPreview::Display(std::optional<double> left, std::optional<double> top,
                                 std::optional<double> width, std::optional<double> height,
                                 QWidget* owner, bool modal)
{
    ensureLoaded();
    if (left || top)
        move(left ? previewUnits::px(*left) : x(), top ? previewUnits::px(*top) : y());
    if (width || height)
        resize(width ? previewUnits::px(*width) : this->width(),
               height ? previewUnits::px(*height) : this->height());
    if (owner) {
        const QRect place = geometry();
        setParent(owner, windowFlags() | Qt::Dialog);
        setGeometry(place);
        exec();
        return;
    }
    if (modal)
        exec();
    else
        show();
}

void fuvFrmPrintPreview::done(int result)
{
    bool cancel = false;
    emit ClickClose(cancel);
    if (!cancel)
        QDialog::done(result);
}

void fuvFrmPrintPreview::closeEvent(QCloseEvent* event)
{
    if (isVisible()) {
        QDialog::closeEvent(event); // through done(), which asks the owner
        return;
    }
    // A window that printed without being shown is unloaded all the same: the
    // owner hears of it and lets go of it, or keeps it by cancelling.
    bool cancel = false;
    emit ClickClose(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
