#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QComboBox;
class fuvCtlNumberBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QTableWidget;
class QWidget;

// The controls the payment desk's windows make alike.
namespace DeskControls {

// Gives a new control the name the window's code and tests find it by.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A read-only box the window fills; it widens to show the whole of what it
// is given at the window's own size.
QLineEdit* display(const char* name, QWidget* parent);
// A date picker with a drop-down calendar showing today, in M/d/yyyy.
QDateEdit* datePicker(const char* name, QWidget* parent);
// A frame holding one centred label: laid over a grid, it says that the
// grid has nothing to show.
QGroupBox* notice(const char* frameName, const char* labelName, const QString& text,
                  QWidget* parent);
// The hidden box that carries the signed-in user's number through a desk
// window, as its callers hand it over, and the number it holds.
fuvCtlNumberBox* hiddenUserNumber(qint32 user, QWidget* parent);
qint32 userNumberIn(const fuvCtlNumberBox& box);
// A grid the user reads and picks rows from, without headers of its own.
QTableWidget* readOnlyGrid(const char* name, QWidget* parent);
// When the editable list loses the focus, the entry equal to its text, or
// else the first that begins with it (case ignored), is chosen; an empty
// text, or one no entry begins with, leaves none chosen. The list's own
// drop-down taking the focus is no leaving.
void completeOnLeaving(QComboBox* combo);
// The same leaving with a completion of the caller's own.
void completeOnLeaving(QComboBox* combo, std::function<void(QComboBox*)> complete);

// One control's caption in the other language, by the control's name.
struct Caption {
    const char* control;
    const char* text;
};

// Sets each named control's caption (label or button text, frame title);
// controls not named keep theirs.
void setCaptions(QWidget& window, std::initializer_list<Caption> captions);

// The Yes/No question before a payment is taken back; the text in brackets
// says which payment. True for Yes.
bool confirmPaymentRemoval(const QString& which);
// Says that the payment was taken back, in the language of the switch.
void paymentRemoved();

} // namespace DeskControls
