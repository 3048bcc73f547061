#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>

class QPushButton;

// The hub of the books: one button per accounting window, each opening its
// window modally. A button whose window is not part of the program yet has
// no opener and stays disabled.
class qevFrmAccounting : public QDialog {
    Q_OBJECT
public:
    // Opens the button's window modally over the hub.
    using Opener = std::function<void(QWidget* hub)>;
    using Openers = QHash<QString, Opener>;

    // The buttons by name; the three find buttons are "cmdEdit(1)" to
    // "cmdEdit(3)".
    static QStringList buttonNames();
    // The buttons that mark the hub busy while their window is open.
    static bool marksBusy(const QString& button);

    explicit qevFrmAccounting(Openers openers, QWidget* parent = nullptr);

    QPushButton* button(const QString& name) const { return m_buttons.value(name); }
    void open(const QString& name);

private:
    Openers m_openers;
    QHash<QString, QPushButton*> m_buttons;
};
