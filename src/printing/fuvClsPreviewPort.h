#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class fuvClsPreviewWindow;
class fuvCtlPainter;

// Where printout objects of the core get their print-preview windows. The
// window layer installs one that opens real windows; without one, nothing is
// shown and nothing can be printed.
class fuvClsPreviewPort {
public:
    struct Document {
        QString caption;
        // The stock the dealer knows the car by (empty for none); a printout
        // sent to a file is named after it.
        QString stockId;
        qint32 pageCount = 1;
        bool enableEdit = false;
        // With enableEdit, a caption here makes the Edit button a way back:
        // it shows the caption and closes the preview.
        QString backCaption;
        // Letter paper and minimum margins (twips) when the document asks for them.
        std::optional<int> paperSize;
        std::optional<double> minMargins;
        // Draws one page (1-based) for the screen and for the printer alike.
        std::function<void(qint16 page, fuvCtlPainter& painter)> paintPage;
        // A document whose page count depends on the page (a table that
        // flows over pages) counts its pages here whenever the window asks;
        // without it the window keeps pageCount.
        std::function<qint32(fuvCtlPainter& painter)> paginate;
        // A document with a font of its own offers it in the window's font
        // boxes, and the painter handed to paintPage starts each page in the
        // font chosen there.
        std::optional<QFont> defaultFont;
    };

    virtual ~fuvClsPreviewPort() = default;
    // A new window for the document, loaded and not yet shown.
    virtual std::unique_ptr<fuvClsPreviewWindow> create(const Document& document) = 0;

    // The installed port (not owned); nullptr puts back the headless one.
    static void install(fuvClsPreviewPort* port);
    static fuvClsPreviewPort& current();
};
