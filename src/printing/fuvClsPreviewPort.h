#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;
class fuvCtlPainter;

// How core code shows a document in the print preview without knowing the
// window: the document answers the preview's questions (set up the page,
// count the pages, paint one page) and hears when the preview is closed.
// The window layer installs the port; without one nothing is shown.
class fuvClsPreviewPort {
public:
    struct Document {
        // Identifies the document's preview: asking again for the same key
        // while its preview is open brings that preview to the front.
        const void* key = nullptr;
        QString caption;
        bool enableEdit = true;
        std::function<void(fuvCtlPainter&)> setUpPage;
        std::function<int(fuvCtlPainter&)> paginate;
        std::function<void(int, fuvCtlPainter&)> paintPage;
        // The preview was closed (not cancelled): it asks nothing more.
        std::function<void()> closed;
    };

    virtual ~fuvClsPreviewPort() = default;

    // Opens the preview of the document at the position (twips), modal over
    // the owner when one is given; a preview already open for the key is
    // brought to the front instead.
    virtual void show(const Document& document, std::optional<double> left,
                      std::optional<double> top, QObject* owner) = 0;
    // Whether a preview of the key is open.
    virtual bool isOpen(const void* key) const = 0;

    static void install(fuvClsPreviewPort* port);
    static fuvClsPreviewPort* installed();
};
