#pragma once

#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// Preview windows for core printouts without a screen: every window is
// recorded, "shown" and "printed" by painting its document into a PDF file,
// and closed by the test. Installs itself for its lifetime.
class FakePreviewPort final : public fuvClsPreviewPort {
public:
    struct Record {
        Document document;
        bool open = true;
        bool visible = false;
        int displays = 0;
        int focuses = 0;
        int prints = 0;
        bool modal = false;
        QObject* owner = nullptr;
        // The PDF the last print painted (the printout object may be gone
        // by the time the test reads it).
        QString printedPdf;
    };

    FakePreviewPort();
    ~FakePreviewPort() override;
    FakePreviewPort(const FakePreviewPort&) = delete;
    FakePreviewPort& operator=(const FakePreviewPort&) = delete;

    std::unique_ptr<fuvClsPreviewWindow> create(const Document& document) override;

    QList<std::shared_ptr<Record>>& windows() { return m_windows; }
    // Closes a window as its Close button would.
    static void close(Record& window) { window.open = window.visible = false; }
    // Whether printing succeeds (a printer is there).
    void setPrinterWorks(bool works) { m_printerWorks = works; }

    // Paints page 1 of the document into a PDF under the test output folder
    // and gives back its text (empty when pdftotext is missing).
    static QString pageText(const Document& document, const QString& fileName);
    // The text of a PDF file (empty when pdftotext is missing).
    static QString pdfText(const QString& path);
    // Paints into a PDF file; the file's path.
    static QString paintPdf(const Document& document, const QString& fileName);

private:
    QList<std::shared_ptr<Record>> m_windows;
    bool m_printerWorks = true;
};
