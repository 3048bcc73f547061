#pragma once

#include <QObject>

class QComboBox;

// Keeps an editable combo box usable from the keyboard while its list is
// dropped down: typing still goes into the box, and Tab or Backtab close the
// list and move on as they do with the list closed. Owned by the combo box.
class ComboListTyping : public QObject {
    Q_OBJECT
public:
    static void install(QComboBox* combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ComboListTyping(QComboBox* combo);

    QComboBox* m_combo;
};
