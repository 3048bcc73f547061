#include "admin/ui/fuvCtlPreferences.h"

#include "controls/fuvCtlFrame.h"
#include "controls/fuvCtlTreeBrowser.h"
#include "db/fuvModVersion.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

int pixelsOf(int twips)
{
    return twips / fuvCtlTreeBrowser::twipsPerPixel;
}

} // namespace

// --- layout (twips in the rules, pixels on the screen)

void fuvCtlPreferences::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControl();
}

void fuvCtlPreferences::layoutControl()
{
    const int h = std::min(m_pendingHeight, std::max(height() - pixelsOf(990), 0));
    m_fraSeparator->setGeometry(0, 0, width(), height());
    m_fraPendingUpdates->setGeometry(0, height() - h, width(), h);
    layoutPending();
}

void fuvCtlPreferences::layoutPending()
{
    const int w = m_fraPendingUpdates->width();
    const int h = m_fraPendingUpdates->height();
    const int browserHeight = std::max(m_fraPendingUpdates->y() - pixelsOf(45), 0);
    m_tbrTree->setGeometry(0, 0, width(), browserHeight);
    m_picPendingUpdates->setGeometry(pixelsOf(30), pixelsOf(330), std::max(w - pixelsOf(60), 0),
                                     std::max(h - pixelsOf(765), 0));
    m_lstPendingUpdates->setGeometry(-1, -1, m_picPendingUpdates->width() + 2,
                                     m_picPendingUpdates->height() + 2);
    const int top = h - pixelsOf(375);
    m_cmdApplyUpdates->move(pixelsOf(60), top);
    m_cmdCancelUpdates->move(m_cmdApplyUpdates->x() + m_cmdApplyUpdates->width() + pixelsOf(45), top);
    const int barLeft = std::max(pixelsOf(3225), m_cmdCancelUpdates->geometry().right() + pixelsOf(90));
    m_prgProgress->setGeometry(barLeft, top, std::max(width() - barLeft - pixelsOf(90), 0),
                               m_prgProgress->height());
}

bool fuvCtlPreferences::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picPendingUpdates && event->type() == QEvent::Resize) {
        m_lstPendingUpdates->setGeometry(-1, -1, m_picPendingUpdates->width() + 2,
                                         m_picPendingUpdates->height() + 2);
    } else if (watched == m_fraSeparator && m_fraSeparator->isEnabled()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            m_dragOffset = m_fraPendingUpdates->y() - mouse->position().toPoint().y();
        } else if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            // The browser keeps its least height and the pending frame room
            // for its caption and buttons.
            const int top = std::clamp(mouse->position().toPoint().y() + m_dragOffset,
                                       pixelsOf(990) + pixelsOf(45), std::max(height() - pixelsOf(1200), 0));
            m_pendingHeight = height() - top;
            m_fraPendingUpdates->setGeometry(0, top, width(), m_pendingHeight);
        }
    }
    return QWidget::eventFilter(watched, event);
}

int fuvCtlPreferences::textWidth(const QString& text) const
{
    // Measured as written, the accelerator's "&" included.
    return QFontMetrics(font()).horizontalAdvance(text);
}

void fuvCtlPreferences::fitRenameButton()
{
    auto need = [this](const QString& caption) {
        return textWidth(caption) + pixelsOf(m_tbrTree->TreeWidth() + 105) + pixelsOf(480) + pixelsOf(45) +
               textWidth(m_cmdNew->text()) + pixelsOf(480);
    };
    const QString verb = fuvModVersion::isSpanish() ? u"&Renombrar"_s : u"&Rename"_s;
    QString caption = m_renameCaption;
    if (m_tbrTree->width() < need(caption)) {
        const QString ellipsis = u"…"_s;
        while (caption.size() > verb.size() && m_tbrTree->width() < need(caption + ellipsis))
            caption.chop(1);
        caption += ellipsis;
    }
    m_cmdEdit->setText(caption);
    const int height = m_cmdEdit->sizeHint().height();
    m_cmdEdit->setGeometry(pixelsOf(m_tbrTree->TreeWidth() + 105), m_tbrTree->height() - height - pixelsOf(60),
                           textWidth(caption) + pixelsOf(480), height);
}

void fuvCtlPreferences::placeNewButton()
{
    const int height = m_cmdNew->sizeHint().height();
    m_cmdNew->setGeometry(m_cmdEdit->x() + m_cmdEdit->width() + pixelsOf(45),
                          m_tbrTree->height() - height - pixelsOf(60),
                          textWidth(m_cmdNew->text()) + pixelsOf(480), height);
}
