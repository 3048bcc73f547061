#pragma once

#include "letters/LetterFieldValues.h"

#include <Qt>
#include <QtGlobal>

class QColor;
class QComboBox;
class QFont;
class fuvCtlPrintPreview;
struct LetterLayout;
class QDateEdit;
class QString;
class PropertyBag;
class QWidget;
class QKeyEvent;
class QLineEdit;

// Helpers the windows call from the event handlers of their standard controls:
// combo type-ahead and look-up, masked-box texts, keypad letters, date-picker
// keys, select-all, a colour switch, and the screen's twips-per-pixel factors.
namespace fuvModControls {

// --- Screen units and colours -------------------------------------------------
double twipsPerPixelX();
double twipsPerPixelY();
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
// A 32-bit colour value: an RGB value (0x00BBGGRR) or a system colour (high bit
// set, index in the low bits: 2, 5, 8, 9, 13, 14, 15, 16, 20 are known).
QColor colorOf(quint32 value);
constexpr quint32 SystemWindowBackground = 0x80000005;
constexpr quint32 SystemWindowText = 0x80000008;
constexpr quint32 SystemButtonFace = 0x8000000F;

// --- Keys -----------------------------------------------------------------------
// The classic virtual-key code of a Qt key (8 backspace, 13 enter, 27 escape,
// 37 to 40 the arrows, 46 delete, 48 to 57 digits, 65 to 90 letters, 186 to 222
// the symbol keys of a US keyboard, shifted or not), 0 when none.
int vbKeyCode(int qtKey);
// The code of a key press or release: the keypad's digits are 96 to 105 and
// its *, +, -, . and / keys 106, 107, 109, 110 and 111; any other key as above.
int vbKeyCode(const QKeyEvent* event);
// 1 shift, 2 control, 4 alt.
int vbShift(Qt::KeyboardModifiers modifiers);
// The character code a key press would type: its text, or 3, 22, 24, 26 for
// Ctrl+C, V, X, Z and 8 for Backspace; 0 when the key types nothing.
int vbKeyAscii(const QKeyEvent* event);

// --- Parents ------------------------------------------------------------------
QWidget* findParentForm(QWidget* control);

// --- Masked edit boxes --------------------------------------------------------
// The mask uses "#" digit, "9" optional digit, "a" letter or digit, "&" any
// character, ">" upper case, anything else literal.
QString fitMaskedText(const QString& mask, QChar promptChar, const QString& text);
bool isMaskEmpty(const QString& mask, QChar promptChar, bool promptInclude, const QString& text);
bool isMaskComplete(const QString& mask, QChar promptChar, bool promptInclude, const QString& text);
void letterToKeypadDigit(int& keyAscii);
// A line edit as a masked edit box: the mask (in the notation above) becomes
// its input mask and is kept on the box with the prompt character, for the
// helpers below. Its shown text includes the prompt characters.
void makeMaskedBox(QLineEdit* box, const QString& mask, QChar promptChar = QLatin1Char('_'));
QString maskOf(const QLineEdit* box);
// Puts a stored text into the mask; the fitted text is written back to text.
void setMaskedText(QLineEdit* box, QString& text);
bool isMaskEmpty(const QLineEdit* box);
bool isMaskComplete(const QLineEdit* box);

// --- Combo boxes --------------------------------------------------------------
int findComboText(const QComboBox* combo, const QString& text);
void selectComboText(QComboBox* combo, const QString& text);
// Opens the list of an enabled box whose list is not open. The open list lets
// the keyboard go on (OpenListTyping, unless the box has its own already).
void dropDownCombo(QComboBox* combo);
// Type-ahead for an editable combo box; always consumes the key (keyAscii 0).
// A keyAscii of 0 re-completes the current text.
void comboTypeAhead(QComboBox* combo, int& keyAscii);
// Calls comboTypeAhead from the key presses of an editable combo box, the way
// the windows' key-press handlers do; the filter is owned by the combo box.
void installComboTypeAhead(QComboBox* combo);
// Opens the box's list (dropDownCombo) whenever the box gets the focus; the
// filter is owned by the combo box.
void installDropDownOnFocus(QComboBox* combo);

// --- Date pickers -------------------------------------------------------------
void dateKeyFilter(int& keyAscii);
void reformatMasked(QDateEdit* picker);
void dateArrowKeys(QDateEdit* picker);

// The font of what holds the control: its parent's, or the application's.
QFont ambientFont(const QWidget* control);
// The "Font" a control saved in its properties; the ambient font when it
// saved none.
QFont savedFont(const PropertyBag& bag, const QWidget* control);

// --- Any control --------------------------------------------------------------
void setBackColorIf(QWidget* control, bool flag, quint32 onColor, quint32 offColor);
void selectAllText(QWidget* control);

// --- Letter templates ---------------------------------------------------------
// Reads a ".ltr" template into the layout; a failure is told in a box titled
// "Error." and leaves the layout marked as not there (see LetterFile).
void loadLetterFile(const QString& path, LetterLayout& layout);
// Writes the layout to the template file; false with the reason when it could
// not be written, the old file staying whole.
bool saveLetterFile(const QString& path, const LetterLayout& layout, QString* reason = nullptr);
// The text with every tab replaced by width blanks.
QString expandTabs(const QString& text, qint16 width);
// The units of templates: inches across, lines of 1/6 inch down, twips.
float inchesToTwips(float value);
float linesToTwips(float value);
float twipsToInches(float value);
float linesToInches(float value);
// Draws the template with the texts of its fields on the page preview (the
// screen page, or the printer while the preview prints), every item shifted
// down by yOffset twips.
void printLetter(fuvCtlPrintPreview& preview, const QFont& font, const LetterLayout& layout,
                 const LetterFieldValues& values, float yOffset);

} // namespace fuvModControls
