#pragma once

#include <QString>

class QComboBox;
class QDate;
class QDateEdit;
class QDialog;
class QGridLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// Small helpers the party entry windows share for their boxes.
namespace PartyBoxes {

inline const QString phoneMask = QStringLiteral("(999) ###-####");
inline const QString ssnMask = QStringLiteral("###-##-####");
inline const QString zipMask = QStringLiteral("#####");

QLineEdit* line(const QString& name, QWidget* parent);
QLineEdit* masked(const QString& name, const QString& mask, QWidget* parent);
// Puts a stored text into a masked box; an empty text shows the empty mask,
// a text that does not fit the mask is skipped and the box keeps its text.
void fill(QLineEdit* box, const QString& text);
// Shows the empty mask.
void empty(QLineEdit* box);
// The state list (fifty codes, "TX" selected), editable; completed to a
// listed code when the box is left unless the window keeps the typed text.
enum class StateLeaving { Complete, KeepTyped };
QComboBox* states(const QString& name, QWidget* parent,
                  StateLeaving leaving = StateLeaving::Complete);
// A date box whose lowest value, 1/1/1900, stands for no date.
QDateEdit* birthDate(const QString& name, QWidget* parent);

// Appends a row: the label, the box and, when given, a control beside it.
void addRow(QGridLayout* grid, const QString& label, QWidget* box, QWidget* beside = nullptr);

// The progress bar and the Reset, Search and OK buttons under the entry
// frame of the party windows (OK is the default button).
struct EntryButtons {
    QProgressBar* prgProgress;
    QPushButton* cmdReset;
    QPushButton* cmdLookUpCustomer;
    QPushButton* cmdOK;
};
EntryButtons addEntryButtons(QDialog* window, QWidget* frame);

} // namespace PartyBoxes
