#pragma once

#include "controls/fuvCtlNumberBox.h"

#include <QFocusEvent>
#include <QLineEdit>

// The text box tells the box about its focus after its own handling, so that
// the caret placement of the box wins over the line edit's select-on-tab.
class fuvCtlNumberBox::LineEdit : public QLineEdit {
public:
    explicit LineEdit(fuvCtlNumberBox* owner) : QLineEdit(owner), m_owner(owner) {}
    // The box is going away: focus changes during its teardown concern nobody.
    void detach() { m_owner = nullptr; }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (m_owner) {
            m_owner->update(); // the frame shows the focus
            m_owner->textBoxFocusIn();
        }
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (m_owner)
            m_owner->update();
        // Switching to another window or opening a menu keeps the box editing.
        if (m_owner && event->reason() != Qt::ActiveWindowFocusReason &&
            event->reason() != Qt::PopupFocusReason)
            m_owner->textBoxFocusOut(event->reason());
    }

private:
    fuvCtlNumberBox* m_owner;
};
