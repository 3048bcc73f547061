#include "support/FakePreviewPort.h"

#include "printing/PdfText.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvCtlPainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace FakePreviewPortImpl {

class Window final : public fuvClsPreviewWindow {
public:
    Window(std::shared_ptr<FakePreviewPort::Record> record, const bool& printerWorks)
        : m_record(std::move(record)), m_printerWorks(printerWorks)
    {}
    bool isOpen() const override { return m_record->open; }
    bool isVisible() const override { return m_record->open && m_record->visible; }
    void setFocus() override { ++m_record->focuses; }
    void display(std::optional<double>, std::optional<double>, QObject* owner, bool modal) override
    {
        ++m_record->displays;
        m_record->visible = true;
        m_record->owner = owner;
        m_record->modal = modal || owner;
    }
    bool printDocument() override
    {
        if (!m_printerWorks)
            return false;
        ++m_record->prints;
        // Every print gets a file of its own, so none overwrites another: the
        // shards of one test program share the folder, so the process is named.
        static int printed = 0;
        m_record->printedPdf = FakePreviewPort::paintPdf(
            m_record->document, QStringLiteral("printed-%1-%2.pdf")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(++printed));
        return true;
    }

private:
    std::shared_ptr<FakePreviewPort::Record> m_record;
    const bool& m_printerWorks;
};

// The PDFs read back here: the other engine's run of the same test writes
// the same names at the same time.
QString outputFolder()
{
    return PdfText::outputFolder();
}

} // namespace FakePreviewPortImpl

FakePreviewPort::FakePreviewPort()
{
    fuvClsPreviewPort::install(this);
}

FakePreviewPort::~FakePreviewPort()
{
    fuvClsPreviewPort::install(nullptr);
}

std::unique_ptr<fuvClsPreviewWindow> FakePreviewPort::create(const Document& document)
{
    auto record = std::make_shared<Record>();
    record->document = document;
    m_windows.append(record);
    return std::make_unique<FakePreviewPortImpl::Window>(record, m_printerWorks);
}

QString FakePreviewPort::paintPdf(const Document& document, const QString& fileName)
{
    const QString path = FakePreviewPortImpl::outputFolder() + QLatin1Char('/') + fileName;
    QFile::remove(path);
    QPdfWriter writer(path);
    fuvCtlPainter painter;
    fuvClsPagedMedia media(&writer);
    media.setPaper(document.paperSize.value_or(1), 1);
    painter.Canvas()->setMedia(&media);
    const qint32 pages = document.paginate ? document.paginate(painter) : document.pageCount;
    for (qint16 page = 1; page <= pages; ++page) {
        media.beginPage();
        if (document.defaultFont)
            painter.setFont(*document.defaultFont);
        if (document.paintPage)
            document.paintPage(page, painter);
        painter.FlushText();
        media.endPage();
    }
    media.endDoc();
    return path;
}

QString FakePreviewPort::pageText(const Document& document, const QString& fileName)
{
    return pdfText(paintPdf(document, fileName));
}

QString FakePreviewPort::pdfText(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
