#pragma once

#include <QObject>

class QComboBox;
class QKeyEvent;

// An editable pick list that opens as it is entered keeps taking the
// keyboard while its list is open: the open list would otherwise take the
// keys for its own search and the typed text would never reach the box.
// Typing and Backspace go into the box; Tab closes the list and moves on;
// Enter closes the list and is the box's own Enter, unless an entry was
// last highlighted with the arrow keys: Enter then takes that entry and
// goes no further, as Enter in a list chooses and does not submit. A box
// whose window has a default button can keep Enter in the list: it then
// takes the highlighted entry (or keeps what was typed), closes the list
// and goes no further either way, as in a pick list's own list.
class OpenListTyping final : public QObject {
public:
    enum class Enter { ReachesTheBox, StaysInTheList };
    // Owned by the box.
    static void install(QComboBox* box, Enter enter = Enter::ReachesTheBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OpenListTyping(QComboBox* box, Enter enter);
    static bool isEnter(const QKeyEvent& key);
    bool keyInOpenList(const QKeyEvent& key);
    void takeHighlightedEntry();
    void closeList();
    void passToBox(const QKeyEvent& key, QObject* receiver);

    QComboBox* m_box;
    Enter m_enter;
    bool m_arrowChosen = false;
};
