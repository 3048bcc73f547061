#include "controls/fuvModControls.h"

#include "common/PropertyBag.h"
#include "controls/OpenListTyping.h"
#include "controls/fuvCtlNumberBox.h"
#include "letters/LetterFile.h"
#include "letters/LetterPainter.h"
#include "letters/LetterUnits.h"
#include "letters/ui/PreviewLetterSurface.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Set while comboTypeAhead runs: its own writes raise the combo box's events,
// whose handlers may call it again.
bool typeAheadBusy = false;

struct BusyScope {
    BusyScope() { typeAheadBusy = true; }
    ~BusyScope() { typeAheadBusy = false; }
};

double logicalDpi(bool across)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = across ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}

int selStart(const QLineEdit* edit)
{
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void select(QLineEdit* edit, int start, int length)
{
    if (length > 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start);
}

void sendKey(QWidget* target, int key, const QString& text)
{
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

class TypeAheadFilter : public QObject {
public:
    explicit TypeAheadFilter(QComboBox* combo) : QObject(combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        int keyAscii = fuvModControls::vbKeyAscii(static_cast<QKeyEvent*>(event));
        // Copying leaves the text alone; every other key, a paste included,
        // goes through the type-ahead, which accepts only what begins an item.
        if (keyAscii == 0 || keyAscii == 3)
            return false;
        fuvModControls::comboTypeAhead(m_combo, keyAscii);
        return true; // the type-ahead always consumes the key
    }

private:
    QComboBox* m_combo;
};

// Opens a combo box's list when the box gets the focus, once the focus has
// settled so the box keeps the keys; the list's own drop-down taking and
// giving back the focus is no visit.
class DropDownOnFocusFilter : public QObject {
public:
    explicit DropDownOnFocusFilter(QComboBox* combo) : QObject(combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            QComboBox* const combo = m_combo;
            QMetaObject::invokeMethod(
                combo, [combo] { fuvModControls::dropDownCombo(combo); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* m_combo;
};

} // namespace

namespace fuvModControls {

double twipsPerPixelX()
{
    return std::floor(1440.0 / logicalDpi(true));
}

double twipsPerPixelY()
{
    return std::floor(1440.0 / logicalDpi(false));
}

int twipsToPixelsX(double twips)
{
    return int(std::nearbyint(twips / twipsPerPixelX()));
}

int twipsToPixelsY(double twips)
{
    return int(std::nearbyint(twips / twipsPerPixelY()));
}

QColor colorOf(quint32 value)
{
    if ((value & 0x80000000u) == 0)
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    const QPalette palette = QApplication::palette();
    switch (value & 0xFFu) {
    case 2:
    case 13:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case 5:
        return palette.color(QPalette::Active, QPalette::Base);
    case 8:
        return palette.color(QPalette::Active, QPalette::Text);
    case 9:
    case 14:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case 15:
        return palette.color(QPalette::Active, QPalette::Button);
    case 16:
        return palette.color(QPalette::Active, QPalette::Dark);
    case 20:
        return palette.color(QPalette::Active, QPalette::Light);
    default:
        return palette.color(QPalette::Active, QPalette::Window);
    }
}

int vbKeyCode(const QKeyEvent* event)
{
    const int qtKey = event->key();
    if (!event->modifiers().testFlag(Qt::KeypadModifier))
        return vbKeyCode(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        return vbKeyCode(qtKey);
    }
}

int vbKeyCode(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    // The function keys F1 to F12 are 112 to 123.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    // A symbol reports the code of the key that types it on a US keyboard,
    // shifted or not: "%" is the 5 key, "+" the "=" key.
    static const struct {
        int qtKey;
        int code;
    } symbols[] = {
        {Qt::Key_ParenRight, 48},   {Qt::Key_Exclam, 49},        {Qt::Key_At, 50},
        {Qt::Key_NumberSign, 51},   {Qt::Key_Dollar, 52},        {Qt::Key_Percent, 53},
        {Qt::Key_AsciiCircum, 54},  {Qt::Key_Ampersand, 55},     {Qt::Key_Asterisk, 56},
        {Qt::Key_ParenLeft, 57},    {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},
        {Qt::Key_Equal, 187},       {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},      {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},
        {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192},
        {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},    {Qt::Key_Backslash, 220},
        {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222},  {Qt::Key_QuoteDbl, 222},
    };
    for (const auto& symbol : symbols) {
        if (symbol.qtKey == qtKey)
            return symbol.code;
    }
    return 0;
}

int vbShift(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

int vbKeyAscii(const QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_C:
            return 3;
        case Qt::Key_V:
            return 22;
        case Qt::Key_X:
            return 24;
        case Qt::Key_Z:
            return 26;
        default:
            return 0;
        }
    }
    if (key == Qt::Key_Backspace)
        return 8;
    const QString text = event->text();
    if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return 0;
    return text.at(0).unicode();
}

// Climbs the parents up to the window; a window's parent widget is its owner,
// which is no part of the window, so the climb ends there.
QWidget* findParentForm(QWidget* control)
{
    if (!control || control->isWindow() || !control->parentWidget())
        return nullptr;
    QWidget* reached = control->parentWidget();
    while (!reached->isWindow() && reached->parentWidget())
        reached = reached->parentWidget();
    return reached;
}

// --- Masked edit boxes ------------------------------------------------------------

QString fitMaskedText(const QString& mask, QChar promptChar, const QString& text)
{
    // The empty picture: ">" removed, "a" and "#" shown as the prompt character.
    QString picture;
    bool upper = false;
    for (const QChar c : mask) {
        if (c == QLatin1Char('>')) {
            upper = true;
            continue;
        }
        picture += (c == QLatin1Char('a') || c == QLatin1Char('#')) ? promptChar : c;
    }
    const QString format = QString(mask).remove(QLatin1Char('>'));
    const auto isPlaceholder = [](QChar c) {
        return c == QLatin1Char('a') || c == QLatin1Char('&') || c == QLatin1Char('#') ||
               c == QLatin1Char('9');
    };
    // A mask of placeholders only takes the text as it stands, followed by
    // the rest of the empty picture: a short plate or VIN starts at the left.
    if (text.size() <= format.size() && std::all_of(format.cbegin(), format.cend(), isPlaceholder))
        return (upper ? text.toUpper() : text) + picture.right(picture.size() - text.size());
    // Otherwise fit the text right to left into the placeholders, the way
    // the format function fills them; literals of the mask stay.
    QString fitted = format;
    qsizetype source = text.size() - 1;
    for (qsizetype i = format.size() - 1; i >= 0; --i) {
        const QChar c = format.at(i);
        if (!isPlaceholder(c)) {
            if (source >= 0 && text.at(source) == c)
                --source;
            continue;
        }
        if (source >= 0) {
            const QChar ch = text.at(source--);
            fitted[i] = upper ? ch.toUpper() : ch;
        } else {
            fitted[i] = picture.at(i);
        }
    }
    if (source >= 0) // a stored text longer than the mask keeps its overflow in front
        fitted.prepend(text.left(source + 1));
    return fitted;
}

bool isMaskEmpty(const QString& mask, QChar promptChar, bool promptInclude, const QString& text)
{
    if (!promptInclude)
        return text.isEmpty();
    QString empty;
    for (const QChar c : mask) {
        if (c == QLatin1Char('>'))
            continue;
        const bool prompt = c == QLatin1Char('a') || c == QLatin1Char('&') || c == QLatin1Char('#');
        empty += prompt ? promptChar : c;
    }
    return text == empty;
}

bool isMaskComplete(const QString& mask, QChar promptChar, bool promptInclude, const QString& text)
{
    QString kept = text;
    if (promptInclude)
        kept.remove(promptChar);
    return kept.size() == mask.size();
}

void letterToKeypadDigit(int& keyAscii)
{
    const QChar c = QChar(keyAscii).toUpper();
    if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
        return;
    static const char* const digits = "22233344455566677778889999";
    keyAscii = digits[c.unicode() - 'A'];
}

namespace {
const char* const MaskProperty = "fuvMask";
const char* const PromptProperty = "fuvPromptChar";

QChar promptOf(const QLineEdit* box)
{
    const QString prompt = box->property(PromptProperty).toString();
    return prompt.isEmpty() ? QLatin1Char('_') : prompt.at(0);
}

// The input-mask notation of the line edit for a mask of the masked boxes.
QString inputMaskOf(const QString& mask, QChar promptChar)
{
    static const QString special = u"AaNnXx90Dd#HhBb><![]{}\\;"_s;
    QString out;
    for (const QChar c : mask) {
        if (c == QLatin1Char('#'))
            out += QLatin1Char('9');
        else if (c == QLatin1Char('9'))
            out += QLatin1Char('0');
        else if (c == QLatin1Char('a'))
            out += QLatin1Char('N');
        else if (c == QLatin1Char('&'))
            out += QLatin1Char('X');
        else if (c == QLatin1Char('>'))
            out += QLatin1Char('>');
        else if (special.contains(c))
            out += QLatin1Char('\\') + c;
        else
            out += c;
    }
    return out + QLatin1Char(';') + promptChar;
}
} // namespace

void makeMaskedBox(QLineEdit* box, const QString& mask, QChar promptChar)
{
    box->setProperty(MaskProperty, mask);
    box->setProperty(PromptProperty, QString(promptChar));
    box->setInputMask(inputMaskOf(mask, promptChar));
}

QString maskOf(const QLineEdit* box)
{
    return box->property(MaskProperty).toString();
}

void setMaskedText(QLineEdit* box, QString& text)
{
    if (box->displayText() == text)
        return;
    const QString format = QString(maskOf(box)).remove(QLatin1Char('>'));
    const QChar prompt = promptOf(box);
    text = fitMaskedText(maskOf(box), prompt, text);
    if (text.size() != format.size()) { // longer than the mask: keep what fits
        box->setText(text);
        return;
    }
    // Character by character, so a short text keeps its places at the right.
    box->clear();
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        const bool placeholder = c == QLatin1Char('a') || c == QLatin1Char('&') ||
                                 c == QLatin1Char('#') || c == QLatin1Char('9');
        if (placeholder && text.at(i) != prompt) {
            box->setCursorPosition(int(i));
            box->del();
            box->insert(QString(text.at(i)));
        }
    }
}

bool isMaskEmpty(const QLineEdit* box)
{
    return isMaskEmpty(maskOf(box), promptOf(box), true, box->displayText());
}

bool isMaskComplete(const QLineEdit* box)
{
    return isMaskComplete(maskOf(box), promptOf(box), true, box->displayText());
}

// --- Combo boxes ----------------------------------------------------------------------

int findComboText(const QComboBox* combo, const QString& text)
{
    const QString wanted = text.toUpper();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).toUpper() == wanted)
            return i;
    }
    return -1;
}

void selectComboText(QComboBox* combo, const QString& text)
{
    combo->setCurrentIndex(findComboText(combo, text));
}

void dropDownCombo(QComboBox* combo)
{
    if (!combo->isEnabled() || combo->view()->isVisible())
        return;
    // A list dropped as the box is entered must not keep the keys typed on.
    OpenListTyping::installUnlessThere(combo);
    combo->showPopup();
}

void comboTypeAhead(QComboBox* combo, int& keyAscii)
{
    if (typeAheadBusy) {
        keyAscii = 0;
        return;
    }
    const BusyScope busy;
    QLineEdit* edit = combo->lineEdit();
    const auto currentText = [&] {
        return edit ? edit->text() : combo->currentText();
    };
    const auto setText = [&](const QString& text) {
        if (edit)
            edit->setText(text);
    };
    if (keyAscii != 0) {
        QString typedChar = QString(QChar(keyAscii));
        int start = edit ? selStart(edit) : 0;
        if (keyAscii == 8) {
            keyAscii = 0;
            typedChar.clear();
            if (start > 0 && edit) {
                const int length = int(edit->selectedText().size());
                start -= 1;
                edit->setSelection(start, length + 1);
            }
            if (start == 0) {
                setText(QString());
                if (combo->count() == 0) {
                    combo->setCurrentIndex(-1);
                } else if (combo->currentIndex() == 0) {
                    setText(combo->itemText(0));
                } else {
                    combo->setCurrentIndex(0);
                }
                return;
            }
        }
        const QString typed = (currentText().left(start) + typedChar).toLower();
        keyAscii = 0;
        if (!typed.isEmpty()) {
            for (int i = 0; i < combo->count(); ++i) {
                const QString item = combo->itemText(i);
                if (item.size() >= typed.size() && item.left(typed.size()).toLower() == typed) {
                    combo->setCurrentIndex(i);
                    setText(item);
                    if (edit)
                        select(edit, int(typed.size()), int(item.size() - typed.size()));
                    return;
                }
            }
        }
    } else {
        const QString typed = currentText().toLower();
        bool matched = false;
        for (int i = 0; i < combo->count() && !matched; ++i) {
            const QString item = combo->itemText(i);
            const qsizetype n = qMin(item.size(), typed.size());
            const QString head = item.left(n).toLower();
            if (!head.isEmpty() && head == typed.left(n)) {
                setText(item);
                if (edit)
                    select(edit, int(n), int(item.size() - n));
                matched = true;
            }
        }
        if (!matched)
            setText(QString());
    }
    if (currentText().isEmpty())
        combo->setCurrentIndex(-1);
}

void installComboTypeAhead(QComboBox* combo)
{
    auto* filter = new TypeAheadFilter(combo);
    combo->installEventFilter(filter);
    if (QLineEdit* edit = combo->lineEdit())
        edit->installEventFilter(filter);
}

void installDropDownOnFocus(QComboBox* combo)
{
    combo->installEventFilter(new DropDownOnFocusFilter(combo));
}

// --- Date pickers ---------------------------------------------------------------------

void dateKeyFilter(int& keyAscii)
{
    if (keyAscii >= 37 && keyAscii <= 40)
        return;
    if (keyAscii == 8) {
        // Clears the picker's fields from the caret on, as typing "///00" does.
        QWidget* focused = QApplication::focusWidget();
        for (const QChar c : u"///00"_s)
            sendKey(focused, c == QLatin1Char('/') ? Qt::Key_Slash : Qt::Key_0, QString(c));
        return;
    }
    if (keyAscii >= '0' && keyAscii <= '9')
        return;
    keyAscii = '/';
}

void reformatMasked(QDateEdit* picker)
{
    const QString kept = picker->displayFormat();
    picker->setDisplayFormat(picker->date().toString(kept));
    picker->setDisplayFormat(kept);
}

void dateArrowKeys(QDateEdit* picker)
{
    const QDate kept = picker->date();
    sendKey(picker, Qt::Key_Up, QString());
    const QDate now = picker->date();
    if (kept.day() != now.day())
        sendKey(picker, Qt::Key_Left, QString());
    if (kept.year() != now.year())
        sendKey(picker, Qt::Key_Right, QString());
    picker->setDate(kept);
}

// --- Any control ----------------------------------------------------------------------

QFont ambientFont(const QWidget* control)
{
    return control->parentWidget() ? control->parentWidget()->font() : QApplication::font();
}

QFont savedFont(const PropertyBag& bag, const QWidget* control)
{
    QFont font;
    font.fromString(
        bag.ReadProperty(QStringLiteral("Font"), ambientFont(control).toString()).toString());
    return font;
}

void setBackColorIf(QWidget* control, bool flag, quint32 onColor, quint32 offColor)
{
    const QColor color = colorOf(flag ? onColor : offColor);
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, color);
        palette.setColor(group, QPalette::Window, color);
    }
    control->setPalette(palette);
}

void selectAllText(QWidget* control)
{
    if (auto* box = qobject_cast<fuvCtlNumberBox*>(control)) {
        box->setSelStart(0);
        box->setSelLength(int(box->Text().size()));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (QLineEdit* edit = combo->lineEdit())
            select(edit, 0, int(edit->text().size()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // A masked box selects the length of its whole mask, ">" included.
        const QString mask = maskOf(edit);
        select(edit, 0, int(mask.isEmpty() ? edit->text().size() : mask.size()));
    }
}

// --- Letter templates ---------------------------------------------------------

void loadLetterFile(const QString& path, LetterLayout& layout)
{
    LetterFile::load(path, layout);
}

bool saveLetterFile(const QString& path, const LetterLayout& layout, QString* reason)
{
    return LetterFile::save(path, layout, reason);
}

QString expandTabs(const QString& text, qint16 width)
{
    return LetterFile::expandTabs(text, width);
}

float inchesToTwips(float value)
{
    return LetterUnits::inchesToTwips(value);
}

float linesToTwips(float value)
{
    return LetterUnits::linesToTwips(value);
}

float twipsToInches(float value)
{
    return LetterUnits::twipsToInches(value);
}

float linesToInches(float value)
{
    return LetterUnits::linesToInches(value);
}

void printLetter(fuvCtlPrintPreview& preview, const QFont& font, const LetterLayout& layout,
                 const LetterFieldValues& values, float yOffset)
{
    PreviewLetterSurface surface(preview);
    LetterPainter::printLetter(surface, font, layout, values, yOffset);
}

} // namespace fuvModControls
