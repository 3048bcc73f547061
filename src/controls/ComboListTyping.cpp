#include "controls/ComboListTyping.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

ComboListTyping::ComboListTyping(QComboBox* combo) : QObject(combo), m_combo(combo) {}

void ComboListTyping::install(QComboBox* combo)
{
    combo->view()->installEventFilter(new ComboListTyping(combo));
}

bool ComboListTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_combo->lineEdit())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    const bool typing = key->key() == Qt::Key_Backspace ||
                        (!key->text().isEmpty() && key->text().at(0).isPrint() &&
                         !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (!tab && !typing)
        return QObject::eventFilter(watched, event);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
    if (tab) {
        m_combo->hidePopup();
        QCoreApplication::sendEvent(m_combo, &copy);
    } else {
        QCoreApplication::sendEvent(m_combo->lineEdit(), &copy);
    }
    return true;
}
