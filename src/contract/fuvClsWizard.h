#pragma once

#include <QObject>
#include <QtGlobal>
#include <vector>

class fuvClsWizardPage;

// An ordered set of page windows of which exactly one is shown at a time. The
// window position travels from page to page while the pages are of one size,
// so a wizard dragged aside stays where the user put it. Cancel and Finish each
// run once: they announce themselves and then unload every page; a closed
// sequence is not reused.
class fuvClsWizard : public QObject {
    Q_OBJECT
public:
    explicit fuvClsWizard(QObject* parent = nullptr);

    // Positions count from 1; nullptr outside 1..Count.
    fuvClsWizardPage* item(qint16 position) const;
    qint16 Count() const { return static_cast<qint16>(m_pages.size()); }
    qint16 Index() const { return m_index; }
    void setIndex(qint16 position);
    bool Active() const { return m_active; }
    // The pages in order, to enumerate.
    const std::vector<fuvClsWizardPage*>& NewEnum() const { return m_pages; }

    // Centres the page on its screen and appends it (not owned).
    void Add(fuvClsWizardPage* page);
    void Remove(qint16 position);
    void ShowNext();
    void ShowPrev();
    void Cancel();
    void Finish();

signals:
    void Cancelled();
    void Finished();

private:
    void takePlaceOf(fuvClsWizardPage* leaving, fuvClsWizardPage* entering) const;
    void unloadPages();

    std::vector<fuvClsWizardPage*> m_pages;
    qint16 m_index = 0;
    bool m_active = true;
    bool m_cancelGuard = false;
    bool m_finishGuard = false;
};
