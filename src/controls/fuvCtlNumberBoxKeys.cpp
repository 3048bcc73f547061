#include "controls/fuvCtlNumberBox.h"

#include "common/fuvModMath.h"
#include "controls/fuvCtlNumberBoxLineEdit.h"
#include "controls/fuvModControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

// The keys the box handles itself: the arrows, the sign, and the filter of
// typed characters.

namespace {
constexpr int VkLeft = 37;
constexpr int VkUp = 38;
constexpr int VkRight = 39;
constexpr int VkDown = 40;
} // namespace

// --- Keys -------------------------------------------------------------------------

bool fuvCtlNumberBox::handleKeyDown(int keyCode)
{
    const QString text = m_txtText->text();
    switch (keyCode) {
    case VkLeft:
        if (text.startsWith(QLatin1Char('$')) && SelStart() <= 1) {
            m_txtText->setCursorPosition(1);
            return true;
        }
        return false;
    case VkRight: {
        const int end = SelStart() + SelLength();
        if (text.endsWith(QLatin1Char('%')) && end == text.size() - 1) {
            m_txtText->setCursorPosition(end);
            return true;
        }
        return false;
    }
    case VkUp:
    case VkDown:
        if (m_showSpinner) {
            setValue(m_value + (keyCode == VkUp ? m_increment : -m_increment));
            placeCaret();
        }
        return true;
    default:
        return false;
    }
}

void fuvCtlNumberBox::toggleSign()
{
    const QString text = m_txtText->text();
    if (text.contains(QLatin1Char('-'))) {
        QString plain = text;
        plain.remove(QLatin1Char('-'));
        m_txtText->setText(plain);
        selectNumber();
    } else {
        m_txtText->setText(QLatin1Char('-') + text);
        const int length = int(m_txtText->text().size());
        m_txtText->setSelection(1, length - 1);
    }
}

// The keystroke filter: true when the character may be inserted.
bool fuvCtlNumberBox::passesFilter(int keyAscii)
{
    const QString text = m_txtText->text();
    switch (keyAscii) {
    case 3:
    case 8:
    case 22:
    case 24:
    case 26:
        return true;
    case '-':
        if (m_min < 0)
            toggleSign();
        return false;
    case '.': {
        if (fuvModMath::countDecimalPlaces(m_format) == 0)
            return false;
        if (!text.contains(QLatin1Char('.')))
            return true;
        return SelLength() > 0 && SelText().contains(QLatin1Char('.'));
    }
    default:
        break;
    }
    if (keyAscii >= '0' && keyAscii <= '9') {
        const int places = fuvModMath::countDecimalPlaces(m_format);
        return !(places > 0 && fuvModMath::countDecimalPlaces(text) == places &&
                 SelStart() == text.size());
    }
    return false;
}

bool fuvCtlNumberBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_txtText)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int shift = fuvModControls::vbShift(key->modifiers());
        int keyCode = fuvModControls::vbKeyCode(key);
        const int typed = fuvModControls::vbKeyAscii(key);
        if (keyCode != 0) {
            emit KeyDown(keyCode, shift);
            // A cancelled code ends the key's own handling; the character it
            // types still reaches KeyPress and the filter.
            if (keyCode == 0 && typed == 0)
                return true;
            if (keyCode != 0 && handleKeyDown(keyCode))
                return true;
        }
        if (typed == 0)
            return false;
        int keyAscii = typed;
        emit KeyPress(keyAscii);
        if (keyAscii == 0 || !passesFilter(keyAscii))
            return true;
        if (keyAscii == typed)
            return false;
        // The host replaced the character: type its replacement instead.
        if (keyAscii == 8)
            m_txtText->backspace();
        else if (keyAscii >= 32)
            m_txtText->insert(QString(QChar(keyAscii)));
        return true;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            emit KeyUp(fuvModControls::vbKeyCode(key),
                       fuvModControls::vbShift(key->modifiers()));
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = m_textClick.completes(*event, *m_txtText);
        const int button = mouse->button() == Qt::LeftButton    ? 1
                           : mouse->button() == Qt::RightButton ? 2
                                                                : 4;
        const int shift = fuvModControls::vbShift(mouse->modifiers());
        const auto x = float(mouse->position().x() * fuvModControls::twipsPerPixelX());
        const auto y = float(mouse->position().y() * fuvModControls::twipsPerPixelY());
        if (event->type() == QEvent::MouseButtonPress) {
            emit MouseDown(button, shift, x, y);
        } else {
            emit MouseUp(button, shift, x, y);
            if (click)
                emit Click();
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        m_textClick.completes(*event, *m_txtText);
        emit DblClick();
        return false;
    default:
        return false;
    }
}
