#pragma once

#include <QObject>

class QComboBox;
class QKeyEvent;

// A pick list that opens as it is entered keeps the keyboard going while its
// list is open: the open list would otherwise keep Tab and the keys typed
// after it, and a row typed at speed would be lost in the list.
// Tab and Shift+Tab close the list and move on; Escape closes it and leaves
// the focus in the box.
// In an editable box typing and Backspace go into the box, and the entry the
// text then names (or none) is the box's entry at once; Enter closes the
// list and is the box's own Enter, unless an entry was last highlighted with
// the arrow keys: Enter then takes that entry and goes no further, as Enter
// in a list chooses and does not submit. A box whose window has a default
// button can keep Enter in the list: it then takes the highlighted entry (or
// the one the typed text names), closes the list and goes no further, as
// in a pick list's own list.
// In a box that takes no typing, the typed letters and the arrow keys choose
// an entry in the open list as the list always does; Tab takes the entry so
// chosen, and Enter is the list's own.
class OpenListTyping final : public QObject {
public:
    enum class Enter { ReachesTheBox, StaysInTheList };
    // Owned by the box. On a box that has it already, sets its Enter.
    static void install(QComboBox* box, Enter enter = Enter::ReachesTheBox);
    // The box's own, when it has one, is kept with its Enter.
    static void installUnlessThere(QComboBox* box);
    // For a box whose typed text chooses no entry: the typing goes into the
    // box and the entry stays as it was.
    static void installKeepingTheText(QComboBox* box);
    // Closes the box's open list, handing the keyboard back to the box's
    // window first.
    static void closeList(QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OpenListTyping(QComboBox* box, Enter enter);
    static OpenListTyping* on(const QComboBox* box);
    static bool isEnter(const QKeyEvent& key);
    static bool movesInTheList(const QKeyEvent& key);
    bool keyInOpenList(const QKeyEvent& key);
    bool keyInOpenChoice(const QKeyEvent& key);
    static bool isTyping(const QKeyEvent& key);
    void leaveBy(const QKeyEvent& tab);
    void stayInTheBox();
    void takeHighlightedEntry();
    // Makes the entry the typed text names the box's and the list's current
    // one; a text that names no entry leaves none chosen.
    void followTheText();
    void closeList() { closeList(m_box); }
    void passToBox(const QKeyEvent& key, QObject* receiver);

    QComboBox* m_box;
    Enter m_enter;
    // An entry was highlighted from the keyboard since the list opened.
    bool m_arrowChosen = false;
    // The typed text chooses the entry it names.
    bool m_followText = true;
};
