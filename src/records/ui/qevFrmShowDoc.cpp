#include "records/ui/qevFrmShowDoc.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "records/qevClsDoc.h"
#include "records/ui/qevfrmChooseDocs.h"
#include "records/ui/qevfrmDocCriteria.h"
#include "service/qevClsVoreClient.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qevFrmShowDocParts {

// A legal page in twips: 8.5 by 14 inches.
constexpr double legalWidth = 12240;
constexpr double legalHeight = 20160;
constexpr double pageBorder = 30;
constexpr double dragMargin = 120;

template <typename Widget>
Widget* viewerNamed(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace qevFrmShowDocParts

using namespace qevFrmShowDocParts;

qevFrmShowDoc::qevFrmShowDoc(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user)
{
    setObjectName(QStringLiteral("qevFrmShowDoc"));
    setWindowTitle(QStringLiteral("Document"));
    m_cmdFindDoc = viewerNamed(new QPushButton(QStringLiteral("Find Doc"), this), "cmdFindDoc");
    m_cmdPrint = viewerNamed(new QPushButton(QStringLiteral("Print"), this), "cmdPrint");
    m_cmdPrint->setEnabled(false);
    m_cboPreviewZoom = viewerNamed(new QComboBox(this), "cboPreviewZoom");
    m_txtFileSize = viewerNamed(new QLineEdit(this), "txtFileSize");
    m_txtFileSize->setReadOnly(true);
    m_prgProgress = viewerNamed(new QProgressBar(this), "prgProgress");
    m_prgProgress->setValue(0);

    m_picPreview = viewerNamed(new QWidget(this), "picPreview");
    m_picPreview->setAutoFillBackground(true);
    m_picPreview->setBackgroundRole(QPalette::Dark);
    m_picPreview->setMouseTracking(true);
    m_picPreview->setMinimumSize(500, 450);
    m_picPreview->installEventFilter(this);
    m_picPreviewPage = viewerNamed(new QWidget(m_picPreview), "picPreviewPage");
    m_picPreviewPage->setAutoFillBackground(true);
    m_picPreviewPage->setBackgroundRole(QPalette::Base);
    m_picPreviewArea = viewerNamed(new QLabel(m_picPreviewPage), "picPreviewArea");
    m_picPreviewArea->setScaledContents(true);

    m_fmNoDoc = viewerNamed(new QFrame(m_picPreview), "fmNoDoc");
    m_fmNoDoc->setFrameShape(QFrame::Box);
    m_fmNoDoc->setAutoFillBackground(true);
    auto* noDocLayout = new QVBoxLayout(m_fmNoDoc);
    noDocLayout->addWidget(
        new QLabel(QStringLiteral("No Document Is Currently Loaded"), m_fmNoDoc));
    m_lblDownloading = viewerNamed(
        new QLabel(QStringLiteral("Downloading....Please stand by."), m_fmNoDoc), "lblDownloading");
    m_lblDownloading->hide();
    noDocLayout->addWidget(m_lblDownloading);
    m_fmNoDoc->adjustSize();

    auto* top = new QHBoxLayout;
    top->addWidget(m_cmdFindDoc);
    top->addWidget(m_cmdPrint);
    top->addWidget(m_cboPreviewZoom);
    top->addWidget(new QLabel(QStringLiteral("File Size:"), this));
    top->addWidget(m_txtFileSize);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_picPreview, 1);
    layout->addWidget(m_prgProgress);

    m_cboPreviewZoom->addItems({QStringLiteral("200%"), QStringLiteral("150%"),
                                QStringLiteral("100%"), QStringLiteral("90%"),
                                QStringLiteral("  50%"), QStringLiteral("  25%")});
    connect(m_cboPreviewZoom, &QComboBox::currentIndexChanged, this, [this] { applyZoom(); });
    m_cboPreviewZoom->setCurrentIndex(3);
    connect(m_cmdFindDoc, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            findDoc();
    });
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            printDocument();
    });
    resize(700, 650);
}

MainFormFeatures::Opener qevFrmShowDoc::opener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        qevFrmShowDoc viewer(form.client(), form.numUserID(), &form);
        viewer.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

double qevFrmShowDoc::zoomOf(const QString& level)
{
    QString digits;
    for (const QChar c : level.trimmed()) {
        if (!c.isDigit())
            break;
        digits.append(c);
    }
    return digits.toDouble() / 100.0;
}

double qevFrmShowDoc::limitedPosition(double position, double view, double page)
{
    const double margin = view > page ? (view - page) / 2 : dragMargin;
    if (position > margin)
        position = margin;
    if (position < view - margin - page)
        position = view - margin - page;
    return position;
}

double qevFrmShowDoc::pixelsPerTwip() const
{
    return logicalDpiX() / 1440.0;
}

void qevFrmShowDoc::applyZoom()
{
    const double z = zoomOf(m_cboPreviewZoom->currentText());
    const double scale = pixelsPerTwip();
    const QSize pageSize(qRound((legalWidth * z + pageBorder) * scale),
                         qRound((legalHeight * z + pageBorder) * scale));
    m_picPreviewPage->resize(pageSize);
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    const std::optional<QMarginsF> margins =
        program.isUsable() ? program.minMarginsTwips() : std::nullopt;
    if (margins) {
        // With a printer the drawing area is its printable part of the
        // sheet, centred on the page.
        const double printableWidth = legalWidth - margins->left() - margins->right();
        const double printableHeight = legalHeight - margins->top() - margins->bottom();
        m_picPreviewArea->setGeometry(qRound((legalWidth - printableWidth) * z / 2 * scale),
                                      qRound((legalHeight - printableHeight) * z / 2 * scale),
                                      qRound(printableWidth * z * scale),
                                      qRound(printableHeight * z * scale));
    } else {
        m_picPreviewArea->setGeometry(0, 0,
                                      qMax(0, pageSize.width() - qRound(pageBorder * scale)),
                                      qMax(0, pageSize.height() - qRound(pageBorder * scale)));
    }
    placePage(m_picPreviewPage->x(), m_picPreviewPage->y());
}

void qevFrmShowDoc::placePage(double left, double top)
{
    const double scale = pixelsPerTwip();
    const auto limit = [scale](double position, double view, double page) {
        return limitedPosition(position / scale, view / scale, page / scale) * scale;
    };
    m_picPreviewPage->move(qRound(limit(left, m_picPreview->width(), m_picPreviewPage->width())),
                           qRound(limit(top, m_picPreview->height(), m_picPreviewPage->height())));
    m_fmNoDoc->move((m_picPreview->width() - m_fmNoDoc->width()) / 2,
                    (m_picPreview->height() - m_fmNoDoc->height()) / 2);
}

void qevFrmShowDoc::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placePage(m_picPreviewPage->x(), m_picPreviewPage->y());
}

bool qevFrmShowDoc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picPreview && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPointF at = move->position();
        if (move->buttons() == Qt::NoButton)
            m_dragOffset = at - QPointF(m_picPreviewPage->pos());
        else
            placePage(at.x() - m_dragOffset.x(), at.y() - m_dragOffset.y());
        m_cboPreviewZoom->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmShowDoc::clearDocument()
{
    m_fmNoDoc->show();
    m_fmNoDoc->raise();
    m_picPreviewArea->clear();
    m_picture = QImage();
    m_cmdPrint->setEnabled(false);
}

void qevFrmShowDoc::showDocument(const QString& path)
{
    currentFile = path;
    ShowDoc(Target::DrawingArea);
    m_fmNoDoc->hide();
    m_cmdPrint->setEnabled(true);
}

void qevFrmShowDoc::findDoc()
{
    OKSearchDoc = false;
    clearDocument();
    criteria = qevClsDocSearch();
    criteria.soldBefore = EmptyDates::noDate();
    criteria.soldAfter = EmptyDates::noDate();
    {
        qevfrmDocCriteria window(criteria, OKSearchDoc, this);
        setBusy(true);
        window.exec();
        setBusy(false);
    }
    if (!OKSearchDoc) {
        MessageBox::show(QStringLiteral("Search Canceled."), QStringLiteral("Canceled"));
        return;
    }
    OKSearchDoc = false;
    QList<qevClsDocSearch::Row> rows;
    qevClsErrorMsgs searchErrors;
    if (!m_client.findDocuments(criteria, rows, m_user, searchErrors)) {
        MessageBox::error(searchErrors.Display());
        return;
    }
    if (rows.isEmpty()) {
        MessageBox::show(QStringLiteral("No documents found"),
                         QStringLiteral("No Documents Found"));
        return;
    }
    if (rows.size() == 1) {
        stocknum = rows.first().stockNumber;
        DocID = rows.first().docTypeId;
    } else {
        qevfrmChooseDocs chooser(rows, stocknum, DocID, OKSearchDoc, this);
        setBusy(true);
        chooser.exec();
        setBusy(false);
        if (!OKSearchDoc) {
            MessageBox::show(QStringLiteral("file download aborted."), QStringLiteral("Aborted."));
            return;
        }
    }
    qevClsDoc document;
    document.stocknum = stocknum;
    document.docType = DocID;
    const QString path = document.filePath();
    if (QFile::exists(path)) {
        showDocument(path);
        return;
    }
    if (MessageBox::show(QStringLiteral("This file does not exist, and must be downloaded.\n"
                                        "Downloading the file may take several minutes.\n"
                                        "Do you wish to Download the file?"),
                         QStringLiteral("Confirmation Required."),
                         MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
        MessageBox::show(QStringLiteral("View file canceled."), QStringLiteral("Aborted."));
        return;
    }
    m_lblDownloading->show();
    setBusy(true);
    qevClsErrorMsgs errmsgs;
    if (!m_client.getDoc(document, errmsgs) || !document.addPictureToDirectory()) {
        MessageBox::show(QStringLiteral("Error occurred, document could not be loaded. ") +
                             errmsgs.Display(),
                         QStringLiteral("Error."));
    } else {
        showDocument(path);
    }
    setBusy(false);
    m_lblDownloading->hide();
}

void qevFrmShowDoc::setBusy(bool busy)
{
    m_busy = busy;
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void qevFrmShowDoc::ShowDoc(Target target)
{
    if (target == Target::DrawingArea) {
        m_txtFileSize->setText(qevClsDoc::sizeText(QFileInfo(currentFile).size()));
        // A file that is no picture shows an empty page.
        m_picture = QImage(currentFile);
        m_picPreviewArea->setPixmap(QPixmap::fromImage(m_picture));
    } else {
        printPicture(QImage(currentFile));
    }
}

void qevFrmShowDoc::printDocument()
{
    ShowDoc(Target::Printer);
}

void qevFrmShowDoc::printPicture(const QImage& picture)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    if (picture.isNull())
        return;
    // Without a printer the document can go to a PDF file, as elsewhere.
    const QString documentName = windowTitle();
    if (!program.isUsable() && !program.chooseFor(documentName))
        return;
    // A job of its own on the program's printer (or the file chosen for
    // it): the legal sheet is this job's alone, and the printer's own
    // setting stays as it was.
    QPrinter printer;
    if (program.printer().outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(program.printer().outputFileName());
    } else {
        printer.setPrinterName(program.printer().printerName());
    }
    printer.setDocName(documentName);
    printer.setPageSize(QPageSize(QPageSize::Legal));
    program.endJob();
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.drawImage(
        printer.pageLayout()
            .paintRectPixels(printer.resolution())
            .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()),
        picture);
    painter.end();
}

void qevFrmShowDoc::closeEvent(QCloseEvent* event)
{
    if (m_busy)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void qevFrmShowDoc::reject()
{
    if (!m_busy)
        QDialog::reject();
}
