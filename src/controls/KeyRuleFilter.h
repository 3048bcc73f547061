#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QLineEdit;

// Holds a text box to its keystroke rule whichever way text comes in: a
// typed key, a key typed over a selection, Ctrl+V or Shift+Insert, the
// context menu's Paste and a drop all go through the same rule. A pasted or
// dropped text is entered as if its characters were typed one after the
// other, so a character the rule refuses is left out and the box stops
// taking characters where the rule says it is full.
//
// The rule sees the key as its character code (Ctrl+C is 3, backspace 8,
// Ctrl+P 16, Ctrl+V 22, Ctrl+X 24, Ctrl+Backspace 127) and the box's text
// before the key, and gives the character the key enters instead, or none
// to drop the key. A control code the rule lets pass does what the box
// does with it; keys without a character code (arrows, Delete, Home) are
// never seen by the rule.
class KeyRuleFilter final : public QObject {
public:
    using Rule = std::function<std::optional<char16_t>(char16_t code, const QString& text)>;

    // The filter belongs to the box.
    static KeyRuleFilter* install(QLineEdit* box, Rule rule);

    // The character code a key gives, or none for a key without one.
    static std::optional<char16_t> characterCode(const QKeyEvent& key);
    // Enters the text at the caret as typed characters under the rule.
    void enterTyped(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRuleFilter(QLineEdit* box, Rule rule);

    bool keyPressed(const QKeyEvent& key);
    void showContextMenu(QEvent* event);
    bool dropped(QEvent* event);

    QLineEdit* m_box;
    Rule m_rule;
};
