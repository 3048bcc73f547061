#include "printing/ui/fuvClsPreviewWindowPort.h"

#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsMedia.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QPointer>
#include <QWidget>

namespace fuvClsPreviewWindowPortImpl {

// A preview window deleted when it closes; the handle then answers closed.
class Window final : public fuvClsPreviewWindow {
public:
    explicit Window(const fuvClsPreviewPort::Document& document) : m_paint(document.paintPage)
    {
        auto* preview = new fuvFrmPrintPreview();
        preview->setAttribute(Qt::WA_DeleteOnClose);
        m_window = preview;
        preview->setWindowTitle(document.caption);
        preview->setStockId(document.stockId);
        const bool ownFont = document.defaultFont.has_value();
        QObject::connect(
            preview, &fuvFrmPrintPreview::PaintPage, &m_context,
            [this, preview, ownFont](qint16 page, fuvCtlPainter* painter) {
                if (painter->Canvas()->Media() && painter->Canvas()->Media()->isPrinter())
                    ++m_printedPages;
                if (ownFont)
                    painter->setFont(preview->DefaultFont());
                if (m_paint)
                    m_paint(page, *painter);
            },
            Qt::DirectConnection);
        if (ownFont) {
            const QFont& font = *document.defaultFont;
            preview->setDefaultFont(font);
            // A font or size the lists lack is shown as typed.
            preview->fontNameBox()->setEditText(font.family());
            preview->fontSizeBox()->setEditText(QString::number(font.pointSize()));
            preview->setEnableDefaultFont(true);
        }
        const qint32 pages = document.pageCount;
        const auto paginate = document.paginate;
        QObject::connect(
            preview, &fuvFrmPrintPreview::Paginate, &m_context,
            [preview, pages, paginate](fuvCtlPainter* painter) {
                preview->setPageCount(paginate ? paginate(*painter) : pages);
            },
            Qt::DirectConnection);
        preview->setEnableEdit(document.enableEdit ? QStringLiteral("True")
                                                   : QStringLiteral("False"));
        if (document.enableEdit && !document.backCaption.isEmpty()) {
            preview->setCaptionEdit(document.backCaption);
            QObject::connect(preview, &fuvFrmPrintPreview::ClickEdit, &m_context,
                             [preview] { preview->close(); });
        }
        preview->setPageCount(pages);
        if (document.paperSize) {
            preview->Painter()->Canvas()->setPaperSize(*document.paperSize);
        }
        if (document.minMargins) {
            const double margin = *document.minMargins;
            preview->Painter()->Canvas()->MinMargins()->Adjust(margin, margin, margin, margin);
        }
    }
    ~Window() override
    {
        // The printout object is gone and cannot paint any more: its window
        // goes with it (the context's end has already cut the painting).
        if (m_window)
            m_window->deleteLater();
    }

    bool isOpen() const override { return !m_window.isNull(); }
    bool isVisible() const override { return m_window && m_window->isVisible(); }
    void setFocus() override
    {
        if (!m_window)
            return;
        m_window->raise();
        m_window->activateWindow();
    }
    void display(std::optional<double> left, std::optional<double> top, QObject* owner,
                 bool modal) override
    {
        displaySized(left, top, std::nullopt, std::nullopt, owner, modal);
    }
    void displaySized(std::optional<double> left, std::optional<double> top,
                      std::optional<double> width, std::optional<double> height, QObject* owner,
                      bool modal) override
    {
        if (m_window)
            m_window->Display(left, top, width, height, qobject_cast<QWidget*>(owner), modal);
    }
    bool printDocument() override
    {
        if (!m_window)
            return false;
        m_window->Painter(); // loads the window before counting pages
        m_printedPages = 0;
        qint16 last = 0;
        m_window->PrintDocument(1, last);
        return m_printedPages > 0;
    }

private:
    // Receives the window's painting, so that none reaches a handle gone.
    QObject m_context;
    std::function<void(qint16, fuvCtlPainter&)> m_paint;
    QPointer<fuvFrmPrintPreview> m_window;
    int m_printedPages = 0;
};

} // namespace fuvClsPreviewWindowPortImpl

std::unique_ptr<fuvClsPreviewWindow> fuvClsPreviewWindowPort::create(const Document& document)
{
    return std::make_unique<fuvClsPreviewWindowPortImpl::Window>(document);
}
