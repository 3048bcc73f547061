#include "controls/KeyRuleFilter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kDeleteWord = 127;

bool isControlCode(char16_t code)
{
    return code < 32 || code == kDeleteWord;
}

// The Paste entry of a text box's standard menu: named "edit-paste" by
// newer Qt versions, otherwise the one that shows the paste shortcut.
QAction* pasteEntry(const QMenu& menu)
{
    const QString shortcut =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* entry : menu.actions())
        if (entry->objectName() == QLatin1String("edit-paste") || entry->text().endsWith(shortcut))
            return entry;
    return nullptr;
}

} // namespace

KeyRuleFilter::KeyRuleFilter(QLineEdit* box, Rule rule)
    : QObject(box), m_box(box), m_rule(std::move(rule))
{}

KeyRuleFilter* KeyRuleFilter::install(QLineEdit* box, Rule rule)
{
    auto* filter = new KeyRuleFilter(box, std::move(rule));
    box->installEventFilter(filter);
    return filter;
}

std::optional<char16_t> KeyRuleFilter::characterCode(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (key.key() == Qt::Key_Backspace)
        return modifiers.testFlag(Qt::ControlModifier) ? kDeleteWord : kBackspace;
    if (modifiers.testFlag(Qt::AltModifier))
        return std::nullopt;
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
            return char16_t(key.key() - Qt::Key_A + 1);
        return std::nullopt;
    }
    // Enter, Escape and Tab belong to the window (default button, cancel,
    // next control), not to the box's rule.
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    return text.at(0).unicode();
}

void KeyRuleFilter::enterTyped(const QString& text)
{
    const QString before = m_box->text();
    const int start = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
    const int replaced = m_box->hasSelectedText() ? int(m_box->selectedText().size()) : 0;
    QString entered;
    for (const QChar typed : text) {
        // Until a character is entered the selection is still there.
        const QString now = entered.isEmpty()
                                ? before
                                : before.left(start) + entered + before.mid(start + replaced);
        const std::optional<char16_t> character = m_rule(typed.unicode(), now);
        // A line break or tab inside a pasted text enters nothing.
        if (character && !isControlCode(*character))
            entered += QChar(*character);
    }
    if (!entered.isEmpty())
        m_box->insert(entered);
}

bool KeyRuleFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || m_box->isReadOnly())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        showContextMenu(event);
        return true;
    case QEvent::Drop:
        return dropped(event);
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool KeyRuleFilter::keyPressed(const QKeyEvent& key)
{
    const std::optional<char16_t> code = characterCode(key);
    if (key.matches(QKeySequence::Paste)) {
        // Ctrl+V is a key the rule may drop; Shift+Insert has no code.
        if (!code || m_rule(*code, m_box->text()))
            enterTyped(QApplication::clipboard()->text());
        return true;
    }
    if (!code)
        return false;
    const std::optional<char16_t> character = m_rule(*code, m_box->text());
    if (!character)
        return true;
    if (isControlCode(*character))
        return false;
    m_box->insert(QString(QChar(*character)));
    return true;
}

void KeyRuleFilter::showContextMenu(QEvent* event)
{
    QMenu* menu = m_box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = pasteEntry(*menu)) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this,
                [this] { enterTyped(QApplication::clipboard()->text()); });
    }
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
}

bool KeyRuleFilter::dropped(QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasText())
        return false;
    m_box->deselect();
    m_box->setCursorPosition(m_box->cursorPositionAt(drop->position().toPoint()));
    enterTyped(drop->mimeData()->text());
    drop->acceptProposedAction();
    return true;
}
