#include "controls/fuvCtlComboBox.h"

#include "common/PropertyBag.h"
#include "common/RaisedError.h"
#include "common/fuvClsDataPair.h"
#include "controls/OpenListTyping.h"
#include "controls/fuvModControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {
// The number the list raises for an index outside it.
constexpr qint32 InvalidListIndex = 381;

int comboBoxPx(int twips)
{
    return fuvModControls::twipsToPixelsX(twips);
}

Qt::KeyboardModifiers modifiersOf(int shift)
{
    Qt::KeyboardModifiers modifiers;
    if (shift & 1)
        modifiers |= Qt::ShiftModifier;
    if (shift & 2)
        modifiers |= Qt::ControlModifier;
    if (shift & 4)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// The key press of a key code as a US keyboard types it, with the shift
// state given; null for a code no key of this list has.
std::unique_ptr<QKeyEvent> keyEventOf(int code, int shift)
{
    const Qt::KeyboardModifiers modifiers = modifiersOf(shift);
    const bool shifted = (shift & 1) != 0;
    const bool typesText = (shift & (2 | 4)) == 0;
    const auto press = [&](int qtKey, const QString& text) {
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, qtKey, modifiers,
                                           typesText ? text : QString());
    };
    if (code >= 65 && code <= 90) {
        const QChar letter(u'a' + (code - 65));
        return press(Qt::Key_A + (code - 65), shifted ? QString(letter.toUpper()) : QString(letter));
    }
    if (code >= 48 && code <= 57) {
        static const QString shiftedDigits = u")!@#$%^&*("_s;
        const int digit = code - 48;
        return press(Qt::Key_0 + digit, shifted ? QString(shiftedDigits.at(digit))
                                                : QString(QChar(u'0' + digit)));
    }
    static const struct {
        int code;
        int qtKey;
        const char16_t* text;
    } named[] = {
        {8, Qt::Key_Backspace, u"\b"}, {9, Qt::Key_Tab, u"\t"},  {13, Qt::Key_Return, u"\r"},
        {27, Qt::Key_Escape, u"\x1b"}, {32, Qt::Key_Space, u" "}, {33, Qt::Key_PageUp, u""},
        {34, Qt::Key_PageDown, u""},    {35, Qt::Key_End, u""},    {36, Qt::Key_Home, u""},
        {37, Qt::Key_Left, u""},        {38, Qt::Key_Up, u""},     {39, Qt::Key_Right, u""},
        {40, Qt::Key_Down, u""},        {45, Qt::Key_Insert, u""}, {46, Qt::Key_Delete, u""},
    };
    for (const auto& key : named) {
        if (key.code == code)
            return press(key.qtKey, QString::fromUtf16(key.text));
    }
    return nullptr;
}

// The greyed drop-down arrow shown over the inner box's button while disabled.
class DisabledArrow : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        option.state &= ~QStyle::State_Enabled;
        painter.fillRect(rect(), palette().color(QPalette::Button));
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
    }
};
} // namespace

fuvCtlComboBox::fuvCtlComboBox(QWidget* parent)
    : QWidget(parent), m_backColor(fuvModControls::SystemWindowBackground),
      m_foreColor(fuvModControls::SystemWindowText)
{
    m_picBorder = new QFrame(this);
    m_picBorder->setObjectName(u"picBorder"_s);
    m_cboCombo = new QComboBox(m_picBorder);
    m_cboCombo->setObjectName(u"cboCombo"_s);
    m_cboCombo->setEditable(true);
    m_cboCombo->setInsertPolicy(QComboBox::NoInsert);
    m_cboCombo->setCompleter(nullptr);
    m_picButton = new DisabledArrow(m_picBorder);
    m_picButton->setObjectName(u"picButton"_s);
    m_picButton->hide();

    connect(m_cboCombo, &QComboBox::currentIndexChanged, this, &fuvCtlComboBox::selectionHandling);
    // The inner box would choose the item a typed text equals when it is
    // left or Enter is pressed; only the list, ListIndex, Reset and the
    // completion choose here, so a typed text stays a text.
    disconnect(m_cboCombo->lineEdit(), &QLineEdit::editingFinished, m_cboCombo, nullptr);
    disconnect(m_cboCombo->lineEdit(), &QLineEdit::returnPressed, m_cboCombo, nullptr);
    // The list opened as the control is entered passes the typing on to the
    // text without choosing what it names.
    OpenListTyping::installKeepingTheText(m_cboCombo);
    connect(m_cboCombo->lineEdit(), &QLineEdit::textEdited, this,
            &fuvCtlComboBox::innerTextChanged);
    m_cboCombo->lineEdit()->installEventFilter(this);
    m_cboCombo->installEventFilter(this);
    m_cboCombo->view()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const bool wasInside = old && isAncestorOf(old);
        const bool isInside = now && isAncestorOf(now);
        if (isInside && !wasInside && isEnabled() && m_autoOpen)
            fuvModControls::dropDownCombo(m_cboCombo);
        // Whatever pointer a busy owner gave the box ends with the visit.
        if (wasInside && !isInside)
            m_cboCombo->setCursor(Qt::ArrowCursor);
    });
    m_ownPair = new fuvClsDataPair(this);
    setDataPair(m_ownPair);
    setFocusProxy(m_cboCombo);
    m_cboCombo->setCurrentIndex(-1);
    m_cboCombo->lineEdit()->clear();
    resize(comboBoxPx(2400), m_cboCombo->sizeHint().height());
    initProperties();
}

void fuvCtlComboBox::initProperties()
{
    // A new control takes the defaults through the lets, in their saved
    // order, the font excepted (it is the container's).
    setAutoComplete(false);
    setAutoOpen(false);
    setAppearance(1);
    setBackColor(fuvModControls::SystemWindowBackground);
    setBorderStyle(1);
    setCapitalize(false);
    setDefaultText(QString());
    setEnabledProperty(true);
    setForeColor(fuvModControls::SystemWindowText);
    setShowText(true);
    setSlim(false);
    setToolTipText(QString());
}

fuvCtlComboBox::~fuvCtlComboBox()
{
    // Focus moves while the children go away; this object must not hear of it.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(m_cboCombo, nullptr, this, nullptr);
    disconnect(m_pairConnection);
    m_cboCombo->removeEventFilter(this);
    m_cboCombo->lineEdit()->removeEventFilter(this);
    m_cboCombo->view()->removeEventFilter(this);
}

// --- Properties -----------------------------------------------------------------

void fuvCtlComboBox::setAutoComplete(bool on)
{
    m_autoComplete = on;
    emit PropertyChanged(u"AutoComplete"_s);
}

void fuvCtlComboBox::setAutoOpen(bool on)
{
    m_autoOpen = on;
    emit PropertyChanged(u"AutoOpen"_s);
}

void fuvCtlComboBox::setCapitalize(bool on)
{
    m_capitalize = on;
    emit PropertyChanged(u"Capitalize"_s);
}

void fuvCtlComboBox::setShowText(bool on)
{
    m_showText = on;
    emit PropertyChanged(u"ShowText"_s);
}

void fuvCtlComboBox::setAppearance(int appearance)
{
    m_appearance = appearance;
    applyBorder();
    applyColors();
    layoutParts();
    emit PropertyChanged(u"Appearance"_s);
}

void fuvCtlComboBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    applyBorder();
    layoutParts();
    emit PropertyChanged(u"BorderStyle"_s);
}

void fuvCtlComboBox::applyBorder()
{
    if (m_borderStyle == 0)
        m_picBorder->setFrameStyle(QFrame::NoFrame);
    else if (m_appearance == 0)
        m_picBorder->setFrameStyle(QFrame::Box | QFrame::Plain);
    else
        m_picBorder->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void fuvCtlComboBox::setBackColor(quint32 color)
{
    m_backColor = color;
    applyColors();
    emit PropertyChanged(u"BackColor"_s);
}

void fuvCtlComboBox::applyColors()
{
    for (QWidget* part : {static_cast<QWidget*>(m_picBorder), static_cast<QWidget*>(m_cboCombo)})
        fuvModControls::setBackColorIf(part, isEnabled(), m_backColor,
                                       fuvModControls::SystemButtonFace);
}

void fuvCtlComboBox::setForeColor(quint32 color)
{
    m_foreColor = color;
    for (QWidget* part : {static_cast<QWidget*>(m_picBorder), static_cast<QWidget*>(m_cboCombo)}) {
        QPalette palette = part->palette();
        palette.setColor(QPalette::Text, fuvModControls::colorOf(color));
        palette.setColor(QPalette::WindowText, fuvModControls::colorOf(color));
        part->setPalette(palette);
    }
    emit PropertyChanged(u"ForeColor"_s);
}

void fuvCtlComboBox::setDefaultText(const QString& text)
{
    if (m_cboCombo->lineEdit()->text() == m_defaultText)
        setInnerText(text);
    m_defaultText = text;
    emit PropertyChanged(u"DefaultText"_s);
}

int fuvCtlComboBox::key(int index) const
{
    const int at = index == -2 ? m_listIndex : index;
    if (at == -1)
        return -1;
    checkListIndex(at);
    return m_cboCombo->itemData(at).toInt();
}

QString fuvCtlComboBox::list(int index) const
{
    if (index == -2)
        return Text();
    if (index != -1)
        checkListIndex(index);
    return m_cboCombo->itemText(index);
}

// An index outside the list reaches the caller as the list's own error.
void fuvCtlComboBox::checkListIndex(int index) const
{
    if (index < 0 || index >= m_cboCombo->count())
        throw RaisedError(InvalidListIndex, QStringLiteral("Invalid property array index"));
}

int fuvCtlComboBox::ListCount() const
{
    return m_cboCombo->count();
}

void fuvCtlComboBox::setListIndex(int index)
{
    if (m_cboCombo->currentIndex() == index)
        selectionHandling();
    else
        m_cboCombo->setCurrentIndex(index);
}

void fuvCtlComboBox::setSlim(bool on)
{
    m_slim = on;
    layoutParts();
    emit PropertyChanged(u"Slim"_s);
}

QString fuvCtlComboBox::Text() const
{
    return m_listIndex == -1 ? QString() : m_cboCombo->lineEdit()->text();
}

void fuvCtlComboBox::setText(const QString& text)
{
    setInnerText(text);
}

QString fuvCtlComboBox::ToolTipText() const
{
    return m_picBorder->toolTip();
}

void fuvCtlComboBox::setToolTipText(const QString& text)
{
    m_picBorder->setToolTip(text);
    emit PropertyChanged(u"ToolTipText"_s);
}

QFont fuvCtlComboBox::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void fuvCtlComboBox::ReadProperties(const PropertyBag& bag)
{
    setAutoComplete(bag.ReadProperty(u"AutoComplete"_s, false).toBool());
    setAutoOpen(bag.ReadProperty(u"AutoOpen"_s, false).toBool());
    setAppearance(bag.ReadProperty(u"Appearance"_s, 1).toInt());
    setBackColor(bag.ReadProperty(u"BackColor"_s, fuvModControls::SystemWindowBackground).toUInt());
    setBorderStyle(bag.ReadProperty(u"BorderStyle"_s, 1).toInt());
    setCapitalize(bag.ReadProperty(u"Capitalize"_s, false).toBool());
    setDefaultText(bag.ReadProperty(u"DefaultText"_s, QString()).toString());
    setEnabledProperty(bag.ReadProperty(u"Enabled"_s, true).toBool());
    const QString savedFont = bag.ReadProperty(u"Font"_s, QString()).toString();
    if (savedFont.isEmpty()) {
        setFontProperty(QFont()); // back to the container's font
    } else {
        QFont font;
        font.fromString(savedFont);
        setFontProperty(font);
    }
    setForeColor(bag.ReadProperty(u"ForeColor"_s, fuvModControls::SystemWindowText).toUInt());
    setShowText(bag.ReadProperty(u"ShowText"_s, true).toBool());
    setSlim(bag.ReadProperty(u"Slim"_s, false).toBool());
    setToolTipText(bag.ReadProperty(u"ToolTipText"_s, QString()).toString());
    layoutParts();
}

void fuvCtlComboBox::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(u"AutoComplete"_s, m_autoComplete, false);
    bag.WriteProperty(u"AutoOpen"_s, m_autoOpen, false);
    bag.WriteProperty(u"Appearance"_s, m_appearance, 1);
    bag.WriteProperty(u"BackColor"_s, m_backColor, fuvModControls::SystemWindowBackground);
    bag.WriteProperty(u"BorderStyle"_s, m_borderStyle, 1);
    bag.WriteProperty(u"Capitalize"_s, m_capitalize, false);
    bag.WriteProperty(u"DefaultText"_s, m_defaultText, QString());
    bag.WriteProperty(u"Enabled"_s, m_enabledProperty, true);
    const QString ambient = ambientFont().toString();
    bag.WriteProperty(u"Font"_s, font().toString(), ambient);
    bag.WriteProperty(u"ForeColor"_s, m_foreColor, fuvModControls::SystemWindowText);
    bag.WriteProperty(u"ShowText"_s, m_showText, true);
    bag.WriteProperty(u"Slim"_s, m_slim, false);
    bag.WriteProperty(u"ToolTipText"_s, ToolTipText(), QString());
}

// --- Items ----------------------------------------------------------------------------

void fuvCtlComboBox::AddItem(const QString& item, int key)
{
    // Adding the first item must not select it: the selection only changes
    // through the user, ListIndex, Reset or completion.
    const int before = m_cboCombo->currentIndex();
    const QString text = m_cboCombo->lineEdit()->text();
    {
        const QSignalBlocker blocker(m_cboCombo);
        m_cboCombo->addItem(m_capitalize ? item.toUpper() : item, key);
        if (m_cboCombo->currentIndex() != before) {
            m_cboCombo->setCurrentIndex(before);
            m_cboCombo->lineEdit()->setText(text);
        }
    }
}

void fuvCtlComboBox::RemoveItem(int index)
{
    checkListIndex(index);
    if (index != m_cboCombo->currentIndex()) {
        m_cboCombo->removeItem(index);
        return;
    }
    // The inner box would choose the neighbour of a removed current item and
    // so bind the pair to a record nobody picked: nothing is chosen instead.
    {
        const QSignalBlocker blocker(m_cboCombo);
        m_cboCombo->removeItem(index);
        m_cboCombo->setCurrentIndex(-1);
    }
    selectionHandling();
}

void fuvCtlComboBox::Clear()
{
    m_cboCombo->clear();
}

void fuvCtlComboBox::Reset()
{
    m_cboCombo->setCurrentIndex(-1);
    selectionHandling();
}

// --- Selection and pair ----------------------------------------------------------------

void fuvCtlComboBox::selectionHandling()
{
    m_listIndex = m_cboCombo->currentIndex();
    if (m_listIndex == -1) {
        // The default text is not the user's entry: it raises no Change.
        m_cboCombo->lineEdit()->setText(m_defaultText);
        if (focusInside()) {
            select(0, 0);
            m_cboCombo->lineEdit()->update();
            select(0, int(m_defaultText.size()));
        }
    }
    pushSelection();
    emit Click();
}

void fuvCtlComboBox::pushSelection()
{
    m_pair->pair(key(), Text());
}

void fuvCtlComboBox::setDataPair(fuvClsDataPair* pair)
{
    disconnect(m_pairConnection);
    m_pair = pair ? pair : m_ownPair;
    m_pairConnection = connect(m_pair, &fuvClsDataPair::Change, this, &fuvCtlComboBox::pairChanged);
    pairChanged();
}

int fuvCtlComboBox::pairKey() const
{
    return m_pair->key();
}

QString fuvCtlComboBox::pairValue() const
{
    return m_pair->value().toString();
}

void fuvCtlComboBox::setPairKey(int key)
{
    m_pair->setKey(key);
}

void fuvCtlComboBox::setPairValue(const QString& value)
{
    m_pair->setValue(value);
}

void fuvCtlComboBox::pairChanged()
{
    selectByText(m_pair->value().toString());
    if (m_pair->key() == -1 && m_cboCombo->currentIndex() != -1)
        m_pair->setKey(key());
}

void fuvCtlComboBox::selectByText(const QString& text)
{
    // Setting the current selection again would rewrite the inner text.
    const int index = fuvModControls::findComboText(m_cboCombo, text);
    if (index != m_cboCombo->currentIndex())
        m_cboCombo->setCurrentIndex(index);
}

// --- Text and keys ------------------------------------------------------------------------

void fuvCtlComboBox::setInnerText(const QString& text)
{
    if (m_cboCombo->lineEdit()->text() == text)
        return;
    m_cboCombo->lineEdit()->setText(text);
    innerTextChanged(text);
}

void fuvCtlComboBox::innerTextChanged(const QString& text)
{
    if (!text.isEmpty())
        emit Change();
    else
        Reset();
}

int fuvCtlComboBox::selStart() const
{
    const QLineEdit* edit = m_cboCombo->lineEdit();
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int fuvCtlComboBox::selLength() const
{
    return int(m_cboCombo->lineEdit()->selectedText().size());
}

void fuvCtlComboBox::select(int start, int length)
{
    QLineEdit* edit = m_cboCombo->lineEdit();
    if (length > 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start);
}

bool fuvCtlComboBox::focusInside() const
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == this || isAncestorOf(focused));
}

void fuvCtlComboBox::autoCompleteKey(int& keyAscii)
{
    QLineEdit* edit = m_cboCombo->lineEdit();
    bool matched = false;
    if (keyAscii != 0) {
        QString typed = QString(QChar(keyAscii));
        if (keyAscii == 8) {
            keyAscii = 0;
            typed.clear();
            const int length = selLength();
            int start = selStart();
            if (start > 0) {
                --start;
                select(start, length + 1);
            }
            if (start == 0) {
                setInnerText(QString());
                selectionHandling();
                return;
            }
        }
        const QString search = (edit->text().left(selStart()) + typed).toLower();
        keyAscii = 0;
        for (int i = 0; i < ListCount() && !search.isEmpty(); ++i) {
            const QString item = m_cboCombo->itemText(i);
            if (item.size() >= search.size() && item.left(search.size()).toLower() == search) {
                m_cboCombo->setCurrentIndex(i);
                if (edit->text() != item)
                    edit->setText(item);
                select(int(search.size()), int(item.size() - search.size()));
                return;
            }
        }
    } else {
        const QString search = edit->text().toLower();
        for (int i = 0; i < ListCount(); ++i) {
            const QString item = m_cboCombo->itemText(i);
            const qsizetype n = qMin(item.size(), search.size());
            const QString head = item.left(n).toLower();
            if (!head.isEmpty() && head == search.left(n)) {
                setInnerText(item);
                select(int(n), int(item.size() - n));
                matched = true;
                break;
            }
        }
        if (!matched)
            setInnerText(QString());
    }
    if (!matched && edit->text().isEmpty())
        Reset();
}

bool fuvCtlComboBox::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* edit = m_cboCombo->lineEdit();
    if (watched == m_cboCombo->view()) {
        if (event->type() == QEvent::Show)
            emit DropDown();
        return false;
    }
    if (watched != edit && watched != m_cboCombo)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick && watched == edit) {
        emit DblClick();
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = fuvModControls::vbKeyCode(key);
        int shift = fuvModControls::vbShift(key->modifiers());
        emit KeyUp(code, shift);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    int code = fuvModControls::vbKeyCode(key);
    int shift = fuvModControls::vbShift(key->modifiers());
    if (code != 0 && !m_passingChangedKey) {
        const int typedCode = code;
        const int typedShift = shift;
        emit KeyDown(code, shift);
        if (code == 0)
            return true;
        if (code != typedCode || shift != typedShift)
            return passChangedKey(watched, code, shift);
    }
    const int typed = fuvModControls::vbKeyAscii(key);
    if (typed == 0)
        return false;
    int keyAscii = typed;
    if (m_capitalize)
        keyAscii = QChar(keyAscii).toUpper().unicode();
    emit KeyPress(keyAscii);
    if (m_autoComplete)
        autoCompleteKey(keyAscii);
    if (keyAscii == 0)
        return true;
    if (keyAscii == typed)
        return false;
    // Typing the replacement reports the edit like a typed key does.
    if (keyAscii == 8)
        edit->backspace();
    else if (keyAscii >= 32)
        edit->insert(QString(QChar(keyAscii)));
    return true;
}

bool fuvCtlComboBox::passChangedKey(QObject* receiver, int code, int shift)
{
    // The key the owner made of the one pressed goes to the inner box in its
    // place, through the rest of the typing (KeyPress, completion) but
    // without a second KeyDown.
    const std::unique_ptr<QKeyEvent> changed = keyEventOf(code, shift);
    if (!changed)
        return true; // a key the box cannot be given: the pressed one is dropped
    m_passingChangedKey = true;
    QCoreApplication::sendEvent(receiver, changed.get());
    m_passingChangedKey = false;
    return true;
}

// --- Layout and look ---------------------------------------------------------------------

void fuvCtlComboBox::layoutParts()
{
    const int h = m_cboCombo->sizeHint().height();
    int height = h;
    if (m_borderStyle == 0)
        height = h - comboBoxPx(75);
    else if (m_appearance == 0)
        height = h - comboBoxPx(45);
    if (this->height() != height)
        resize(width(), height);
    m_picBorder->setGeometry(0, 0, width(), height);
    const QRect inner = m_picBorder->contentsRect();
    const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 1;
    const int d = ((m_borderStyle != 0 && m_appearance != 0) || m_slim) ? 0 : 1;
    m_cboCombo->setGeometry(inner.left() - 2, inner.top() - 2, inner.width() + 4 + d, h);
    m_picButton->setGeometry(inner.left() + inner.width() - w + d, inner.top(), w, qMax(h - 4, 0));
}

void fuvCtlComboBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void fuvCtlComboBox::setEnabledProperty(bool on)
{
    m_inLet = true;
    setEnabled(on);
    m_inLet = false;
    m_enabledProperty = on;
    m_picButton->setVisible(!isEnabled());
    m_picButton->raise();
    applyColors();
    emit PropertyChanged(u"Enabled"_s);
}

void fuvCtlComboBox::setFontProperty(const QFont& font)
{
    m_inLet = true;
    setFont(font);
    m_inLet = false;
    layoutParts();
    emit PropertyChanged(u"Font"_s);
}

void fuvCtlComboBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        m_picButton->setVisible(!isEnabled());
        m_picButton->raise();
        applyColors();
        // Only an assignment to the control itself is a property change, not
        // its container being disabled.
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        if (own != m_enabledProperty && !m_inLet) {
            m_enabledProperty = own;
            emit PropertyChanged(u"Enabled"_s);
        }
    } else if (event->type() == QEvent::FontChange) {
        layoutParts();
        if (testAttribute(Qt::WA_SetFont) && !m_inLet)
            emit PropertyChanged(u"Font"_s);
    }
}
