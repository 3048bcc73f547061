#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QBoxLayout;
class QComboBox;
class QObject;
class fuvClsContractWizDb;
class QLabel;
class QPushButton;
class QWidget;
class fuvCtlNumberBox;

// The look the first wizard pages share: a white instruction band at the top,
// section headers in the active title-bar colours, and a navigation row
// (Edit Contract, Back, Next, Cancel or Close).
namespace fuvModWizardPageLook {

struct NavigationRow {
    QPushButton* cmdEditContract = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
};

QLabel* addInstructionBand(QBoxLayout* layout, QWidget* page, const QString& name,
                           const QString& text);
QLabel* sectionHeader(QWidget* page, const QString& name, const QString& text);
// The active title bar's colours, as the section headers and the boxes in
// their bands show them.
void showTitleBarColours(QWidget* control);
NavigationRow addNavigationRow(QBoxLayout* layout, QWidget* page, const QString& closeCaption);
// Back, Next and Close (Finish) of pages 2 onwards call the controller the
// page holds; wizard gives it when a button is clicked (none before).
void connectNavigation(const NavigationRow& row, QObject* page,
                       const std::function<fuvClsContractWizDb*()>& wizard);
// Button face for a control that may not change, window background otherwise.
void showEditable(QWidget* control, bool editable);
// The contract printer's margin box: inches -2 to 2 to four decimals with an
// inch sign; and the number of copies, 1 to 5 with a spinner.
fuvCtlNumberBox* marginBox(QWidget* parent, const QString& name);
fuvCtlNumberBox* copiesBox(QWidget* parent, const QString& name);
// A number box of the finance pages: the format and range, 24 pixels high
// and at least 90 wide.
fuvCtlNumberBox* numberBox(QWidget* parent, const QString& name, const QString& format, double min,
                           double max);
// The page's Spanish captions: every label, button, tab and grid heading whose
// text is one of the English texts takes its Spanish text. Drop-down entries
// are left to the page (the same English entry may read differently).
void setSpanishCaptions(QWidget* page, const QList<std::pair<QString, QString>>& englishSpanish);
// The entries of a drop-down list replaced in order.
void setComboEntries(QComboBox* combo, const QStringList& entries);
// A control taking the focus: a date picker moves to its month part at once;
// once the focus has settled (a click places the caret after the focus
// arrives), a drop-down list opens and a text box selects its whole text.
void gotFocus(QWidget* control, Qt::FocusReason reason);
// A letter typed into a phone box goes in as its telephone keypad digit;
// true when the key press was taken.
bool typeKeypadDigit(QObject* phoneBox, QEvent* event);
// A key typed into a date picker passes the date keystroke filter: any
// character it turns into the separator moves on to the next part of the
// date. True when the key press was taken.
bool typeDateKey(QObject* picker, QEvent* event);

} // namespace fuvModWizardPageLook
