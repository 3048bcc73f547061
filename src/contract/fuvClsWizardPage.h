#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// One window of a page sequence, as the sequence sees it: where it is, how
// big it is, and how to show, hide and unload it. Positions are in screen
// pixels. The sequence never owns its pages.
class fuvClsWizardPage {
public:
    virtual ~fuvClsWizardPage() = default;

    virtual void setCaption(const QString& caption) = 0;
    virtual void setBackEnabled(bool enabled) = 0;
    virtual QRect pageGeometry() const = 0;
    // The available area of the screen the page is on.
    virtual QRect screenArea() const = 0;
    virtual void movePage(const QPoint& topLeft) = 0;
    virtual void showPage() = 0;
    virtual void hidePage() = 0;
    // Closes the window for good without calling back into its controller.
    virtual void unloadPage() = 0;
};
