#pragma once

#include <QObject>

class QComboBox;

// Tab and Shift+Tab in a combo box's open list close the list and move the
// focus on from the box, as from the box itself: a list dropped open as its
// box is entered would otherwise keep the keyboard, and what is typed next
// would be lost in it. The choice stays as it stands.
class OpenListTab final : public QObject {
    Q_OBJECT
public:
    // Once per box; owned by the box.
    static void install(QComboBox* box);
    // Closes the open list and makes sure the box's window has the keyboard
    // back.
    static void closeList(QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit OpenListTab(QComboBox* box);

    QComboBox* m_box;
};
