#pragma once

#include "app/ui/MainFormFeatures.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QPushButton;

// The reports menu: one button per management report, each opening the
// first window of its report modally over the menu. A report whose window
// is not part of the program yet keeps its button, disabled, with a tooltip
// saying so.
class qevFrmReports : public QDialog {
    Q_OBJECT
public:
    // Opens a report's first window modally over the menu and returns when
    // it has closed.
    using Report = std::function<void(QWidget* menu)>;

    explicit qevFrmReports(QWidget* parent = nullptr);
    ~qevFrmReports() override;

    // The employee at the keyboard, handed on to every report opened here.
    qint32 numUser = -1;

    // The main window's Reports button: the menu with the reports the
    // program has; the accounting and vehicle value buttons only for an
    // administrator.
    static MainFormFeatures::Opener opener();

    // The button names in tab order.
    static QStringList buttonNames();

    // Connects a button to its report; the button becomes usable.
    void setReport(const QString& button, Report report);
    // The two buttons of the accounting report window are for
    // administrators only.
    void limitToEmployee();

    QPushButton* button(const QString& name) const { return m_buttons.value(name); }

protected:
    // The menu stands in the middle of the screen, wherever its owner is.
    void showEvent(QShowEvent* event) override;

private:
    void clicked(const QString& name);

    QHash<QString, QPushButton*> m_buttons;
    QHash<QString, Report> m_reports;
};
