#include "contract/fuvClsWizard.h"

#include "contract/fuvClsWizardPage.h"

fuvClsWizard::fuvClsWizard(QObject* parent) : QObject(parent) {}

fuvClsWizardPage* fuvClsWizard::item(qint16 position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_pages[static_cast<size_t>(position - 1)];
}

void fuvClsWizard::setIndex(qint16 position)
{
    if (position < 1 || position > Count())
        return;
    if (m_index != 0)
        item(m_index)->hidePage();
    m_index = position;
    item(m_index)->showPage();
}

void fuvClsWizard::Add(fuvClsWizardPage* page)
{
    if (page == nullptr)
        return;
    const QRect screen = page->screenArea();
    const QRect own = page->pageGeometry();
    page->movePage(QPoint(screen.left() + (screen.width() - own.width()) / 2,
                          screen.top() + (screen.height() - own.height()) / 2));
    m_pages.push_back(page);
}

void fuvClsWizard::Remove(qint16 position)
{
    if (position < 1 || position > Count())
        return;
    m_pages.erase(m_pages.begin() + (position - 1));
    if (m_index > Count())
        m_index = Count();
}

void fuvClsWizard::takePlaceOf(fuvClsWizardPage* leaving, fuvClsWizardPage* entering) const
{
    const QRect from = leaving->pageGeometry();
    const QRect to = entering->pageGeometry();
    if (from.size() == to.size())
        entering->movePage(from.topLeft());
    leaving->hidePage();
}

void fuvClsWizard::ShowNext()
{
    if (!m_active)
        return;
    ++m_index;
    if (m_index > Count()) {
        Finish();
        return;
    }
    if (m_index == 1)
        item(1)->setBackEnabled(false);
    if (m_index > 1) {
        item(m_index)->setBackEnabled(true);
        takePlaceOf(item(static_cast<qint16>(m_index - 1)), item(m_index));
    }
    item(m_index)->showPage();
}

void fuvClsWizard::ShowPrev()
{
    if (!m_active || m_index <= 1)
        return;
    --m_index;
    if (m_index == 1)
        item(1)->setBackEnabled(false);
    else
        item(m_index)->setBackEnabled(true);
    if (m_index < Count())
        takePlaceOf(item(static_cast<qint16>(m_index + 1)), item(m_index));
    item(m_index)->showPage();
}

void fuvClsWizard::Cancel()
{
    if (m_cancelGuard)
        return;
    m_cancelGuard = true;
    emit Cancelled();
    unloadPages();
}

void fuvClsWizard::Finish()
{
    if (m_finishGuard)
        return;
    m_finishGuard = true;
    emit Finished();
    unloadPages();
}

void fuvClsWizard::unloadPages()
{
    const std::vector<fuvClsWizardPage*> pages = std::move(m_pages);
    m_pages.clear();
    m_index = 0;
    m_active = false;
    for (fuvClsWizardPage* page : pages)
        page->unloadPage();
}
