#include "controls/fuvCtlNumberBox.h"

#include "common/PropertyBag.h"
#include "common/fuvModMath.h"
#include "controls/fuvCtlNumberBoxLineEdit.h"
#include "controls/fuvModControls.h"
#include "controls/fuvModNumberText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

fuvCtlNumberBox::fuvCtlNumberBox(QWidget* parent)
    : QFrame(parent), m_backColor(fuvModControls::SystemWindowBackground),
      m_disabledBackColor(fuvModControls::SystemButtonFace),
      m_foreColor(fuvModControls::SystemWindowText)
{
    m_txtText = new LineEdit(this);
    m_txtText->setObjectName(u"txtText"_s);
    m_txtText->setFrame(false);
    m_txtText->setText(u"0"_s);
    m_txtText->installEventFilter(this);
    connect(m_txtText, &QLineEdit::textChanged, this, &fuvCtlNumberBox::processTextChange);

    m_spnSpin = new QWidget(this);
    m_spnSpin->setObjectName(u"spnSpin"_s);
    m_spinUp = new QToolButton(m_spnSpin);
    m_spinUp->setArrowType(Qt::UpArrow);
    m_spinDown = new QToolButton(m_spnSpin);
    m_spinDown->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_spinUp, m_spinDown}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    connect(m_spinUp, &QToolButton::clicked, this, [this] {
        spin(1);
        emit UpClick();
    });
    connect(m_spinDown, &QToolButton::clicked, this, [this] {
        spin(-1);
        emit DownClick();
    });
    m_spnSpin->hide();

    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_txtText);
    setBackgroundRole(QPalette::Base);
    m_txtText->setAutoFillBackground(true);
    setAlignment(0);
    applyFrame();
    applyColors();
    redisplay();
    resize(fuvModControls::twipsToPixelsX(1215), fuvModControls::twipsToPixelsY(315));
}

fuvCtlNumberBox::~fuvCtlNumberBox()
{
    m_txtText->detach();
    m_txtText->removeEventFilter(this);
    disconnect(m_txtText, nullptr, this, nullptr);
}

// --- Properties -----------------------------------------------------------------

void fuvCtlNumberBox::setAlignment(int alignment)
{
    m_alignment = alignment;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == 1)
        horizontal = Qt::AlignRight;
    else if (alignment == 2)
        horizontal = Qt::AlignHCenter;
    m_txtText->setAlignment(horizontal | Qt::AlignTop);
    redisplay();
    emit PropertyChanged(u"Alignment"_s);
}

void fuvCtlNumberBox::setAppearance(int appearance)
{
    m_appearance = appearance;
    applyFrame();
    applyColors();
    layoutParts();
    redisplay();
    emit PropertyChanged(u"Appearance"_s);
}

void fuvCtlNumberBox::setAutoSelect(bool on)
{
    m_autoSelect = on;
    redisplay();
    emit PropertyChanged(u"AutoSelect"_s);
}

void fuvCtlNumberBox::setBackColor(quint32 color)
{
    m_backColor = color;
    applyColors();
    redisplay();
    emit PropertyChanged(u"BackColor"_s);
}

void fuvCtlNumberBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    applyFrame();
    layoutParts();
    redisplay();
    emit PropertyChanged(u"BorderStyle"_s);
}

void fuvCtlNumberBox::setDataFormat(const QString& format)
{
    m_format = format;
    redisplay();
    emit PropertyChanged(u"DataFormat"_s);
}

void fuvCtlNumberBox::setDisabledBackColor(quint32 color)
{
    m_disabledBackColor = color;
    applyColors();
    redisplay();
    emit PropertyChanged(u"DisabledBackColor"_s);
}

void fuvCtlNumberBox::setForeColor(quint32 color)
{
    m_foreColor = color;
    QPalette palette = m_txtText->palette();
    palette.setColor(QPalette::Text, fuvModControls::colorOf(color));
    palette.setColor(QPalette::Disabled, QPalette::Text, fuvModControls::colorOf(color));
    m_txtText->setPalette(palette);
    redisplay();
    emit PropertyChanged(u"ForeColor"_s);
}

void fuvCtlNumberBox::setIncrement(double increment)
{
    m_increment = increment;
    redisplay();
    emit PropertyChanged(u"Increment"_s);
}

void fuvCtlNumberBox::setLimitDecimals(int limit)
{
    m_limitDecimals = limit;
    redisplay();
    emit PropertyChanged(u"LimitDecimals"_s);
}

void fuvCtlNumberBox::setMax(double max)
{
    m_max = max;
    if (m_min > max)
        setMin(max);
    if (m_value > max)
        setValue(max);
    redisplay();
    emit PropertyChanged(u"Max"_s);
}

void fuvCtlNumberBox::setMin(double min)
{
    m_min = min;
    if (m_max < min)
        setMax(min);
    if (m_value < min)
        setValue(min);
    redisplay();
    emit PropertyChanged(u"Min"_s);
}

void fuvCtlNumberBox::setEnabledProperty(bool on)
{
    // Every assignment re-applies the state, the one the box already has
    // too (Qt tells changeEvent only of a real change).
    setEnabled(on);
    m_spnSpin->setEnabled(isEnabled());
    applyColors();
    redisplay();
    emit PropertyChanged(u"Enabled"_s);
}

void fuvCtlNumberBox::setFontProperty(const QFont& font)
{
    setFont(font); // the text box takes it too
    layoutParts();
    redisplay();
    emit PropertyChanged(u"Font"_s);
}

int fuvCtlNumberBox::SelStart() const
{
    return m_txtText->hasSelectedText() ? m_txtText->selectionStart() : m_txtText->cursorPosition();
}

void fuvCtlNumberBox::setSelStart(int start)
{
    m_txtText->setCursorPosition(start);
}

int fuvCtlNumberBox::SelLength() const
{
    return int(m_txtText->selectedText().size());
}

void fuvCtlNumberBox::setSelLength(int length)
{
    const int start = SelStart();
    if (length <= 0)
        m_txtText->setCursorPosition(start);
    else
        m_txtText->setSelection(start, length);
}

QString fuvCtlNumberBox::SelText() const
{
    return m_txtText->selectedText();
}

void fuvCtlNumberBox::setSelText(const QString& text)
{
    m_txtText->insert(text);
}

void fuvCtlNumberBox::setShowSpinner(bool on)
{
    m_showSpinner = on;
    layoutParts();
    redisplay();
    emit PropertyChanged(u"ShowSpinner"_s);
}

void fuvCtlNumberBox::setShowText(bool on)
{
    m_showText = on;
    m_txtText->setVisible(on);
    redisplay();
    emit PropertyChanged(u"ShowText"_s);
}

void fuvCtlNumberBox::setSlim(bool on)
{
    m_slim = on;
    layoutParts();
    emit PropertyChanged(u"Slim"_s);
}

QString fuvCtlNumberBox::Text() const
{
    return m_txtText->text();
}

void fuvCtlNumberBox::setText(const QString& text)
{
    m_txtText->setText(text);
}

QString fuvCtlNumberBox::ToolTipText() const
{
    return m_txtText->toolTip();
}

void fuvCtlNumberBox::setToolTipText(const QString& text)
{
    m_txtText->setToolTip(text);
    redisplay();
    emit PropertyChanged(u"ToolTipText"_s);
}

void fuvCtlNumberBox::setValue(double value)
{
    // Like a text without a number, something that is no number counts as 0
    // and is then brought into bounds; a NaN would slip past every bound.
    if (std::isnan(value))
        value = 0.0;
    if (value == m_value)
        return;
    double n = fuvModNumberText::limitValue(value, m_format, m_limitDecimals);
    if (n > m_max)
        n = m_max;
    if (n < m_min)
        n = m_min;
    m_value = n;
    redisplay();
    emit PropertyChanged(u"Value"_s);
    emit Change();
}

// --- Saved properties -----------------------------------------------------------

// Max is read before Min and both before the value, so a saved value outside
// the default range of 0 to 1000 survives.
void fuvCtlNumberBox::ReadProperties(const PropertyBag& bag)
{
    setAlignment(bag.ReadProperty(u"Alignment"_s, 0).toInt());
    setAppearance(bag.ReadProperty(u"Appearance"_s, 1).toInt());
    setAutoSelect(bag.ReadProperty(u"AutoSelect"_s, false).toBool());
    setBackColor(bag.ReadProperty(u"BackColor"_s, fuvModControls::SystemWindowBackground).toUInt());
    setBorderStyle(bag.ReadProperty(u"BorderStyle"_s, 1).toInt());
    setDataFormat(bag.ReadProperty(u"DataFormat"_s, QString()).toString());
    setDisabledBackColor(
        bag.ReadProperty(u"DisabledBackColor"_s, fuvModControls::SystemButtonFace).toUInt());
    setEnabledProperty(bag.ReadProperty(u"Enabled"_s, true).toBool());
    setFontProperty(fuvModControls::savedFont(bag, this));
    setForeColor(bag.ReadProperty(u"ForeColor"_s, fuvModControls::SystemWindowText).toUInt());
    setIncrement(bag.ReadProperty(u"Increment"_s, 1.0).toDouble());
    setLimitDecimals(bag.ReadProperty(u"LimitDecimals"_s, 0).toInt());
    setMax(bag.ReadProperty(u"Max"_s, 1000.0).toDouble());
    setMin(bag.ReadProperty(u"Min"_s, 0.0).toDouble());
    setShowSpinner(bag.ReadProperty(u"ShowSpinner"_s, false).toBool());
    setShowText(bag.ReadProperty(u"ShowText"_s, true).toBool());
    setSlim(bag.ReadProperty(u"Slim"_s, false).toBool());
    setText(bag.ReadProperty(u"Text"_s, u"0"_s).toString());
    setToolTipText(bag.ReadProperty(u"ToolTipText"_s, QString()).toString());
    setValue(bag.ReadProperty(u"Value"_s, 0.0).toDouble());
    layoutParts();
    redisplay();
}

void fuvCtlNumberBox::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(u"Alignment"_s, m_alignment, 0);
    bag.WriteProperty(u"Appearance"_s, m_appearance, 1);
    bag.WriteProperty(u"AutoSelect"_s, m_autoSelect, false);
    bag.WriteProperty(u"BackColor"_s, m_backColor, fuvModControls::SystemWindowBackground);
    bag.WriteProperty(u"BorderStyle"_s, m_borderStyle, 1);
    // No default for the data-format object: it is always kept.
    bag.WriteProperty(u"DataFormat"_s, m_format, QVariant());
    bag.WriteProperty(u"DisabledBackColor"_s, m_disabledBackColor,
                      fuvModControls::SystemButtonFace);
    bag.WriteProperty(u"Enabled"_s, Enabled(), true);
    bag.WriteProperty(u"Font"_s, Font().toString(), fuvModControls::ambientFont(this).toString());
    bag.WriteProperty(u"ForeColor"_s, m_foreColor, fuvModControls::SystemWindowText);
    bag.WriteProperty(u"Increment"_s, m_increment, 1.0);
    bag.WriteProperty(u"LimitDecimals"_s, m_limitDecimals, 0);
    bag.WriteProperty(u"Max"_s, m_max, 1000.0);
    bag.WriteProperty(u"Min"_s, m_min, 0.0);
    bag.WriteProperty(u"ShowSpinner"_s, m_showSpinner, false);
    bag.WriteProperty(u"ShowText"_s, m_showText, true);
    bag.WriteProperty(u"Slim"_s, m_slim, false);
    bag.WriteProperty(u"Text"_s, Text(), u"0"_s);
    bag.WriteProperty(u"ToolTipText"_s, ToolTipText(), QString());
    bag.WriteProperty(u"Value"_s, m_value, 0.0);
}

// --- Text forms and writing -----------------------------------------------------

bool fuvCtlNumberBox::isYearFormat() const
{
    return fuvModNumberText::isYearFormat(m_format);
}

void fuvCtlNumberBox::writeText(const QString& text)
{
    const bool wasUpdating = m_updating;
    m_updating = true;
    m_txtText->setText(text);
    m_updating = wasUpdating;
}

void fuvCtlNumberBox::redisplay()
{
    writeText(fuvModNumberText::displayText(m_value, m_format));
}

void fuvCtlNumberBox::selectNumber()
{
    const QString text = m_txtText->text();
    const int length = int(text.size()) - (text.contains(QLatin1Char('%')) ? 1 : 0);
    if (length > 0)
        m_txtText->setSelection(0, length);
    else
        m_txtText->setCursorPosition(0);
}

void fuvCtlNumberBox::caretToEnd()
{
    const QString text = m_txtText->text();
    m_txtText->setCursorPosition(int(text.size()) - (text.contains(QLatin1Char('%')) ? 1 : 0));
}

void fuvCtlNumberBox::placeCaret()
{
    if (m_autoSelect)
        selectNumber();
    else
        caretToEnd();
}

// Runs for every change of the text that the box did not write itself.
void fuvCtlNumberBox::processTextChange()
{
    if (m_updating)
        return;
    m_updating = true;
    const QString text = m_txtText->text();
    if (text == u"%" || text == u"0" || text.isEmpty())
        m_txtText->setText(fuvModNumberText::editText(0.0, m_format));
    else if (text == u".")
        m_txtText->setText(u"0."_s);
    else if (text == u"-.")
        m_txtText->setText(u"-0."_s);
    trimZeros();
    completeYear();
    m_value = fuvModNumberText::limitValue(fuvModNumberText::parseText(m_txtText->text(), m_format),
                                           m_format, m_limitDecimals);
    if (m_value < m_min || m_value > m_max) {
        m_value = fuvModMath::clamp(m_value, m_min, m_max);
        m_txtText->setText(fuvModNumberText::editText(m_value, m_format));
        selectNumber();
    }
    m_updating = false;
    emit Change();
}

void fuvCtlNumberBox::trimZeros()
{
    QString text = m_txtText->text();
    const qsizetype z = isYearFormat() ? 2 : 1;
    const qsizetype length = text.size();
    qsizetype k = 0; // 1-based position of the first digit
    for (qsizetype p = 0; p < length && k == 0; ++p) {
        if (isDigit(text.at(p)))
            k = p + 1;
    }
    if (k == 0 || text.at(k - 1) != QLatin1Char('0'))
        return;
    qsizetype i = 1;
    while (i <= length - k && text.at(k + i - 1) == QLatin1Char('0'))
        ++i;
    if (i > z)
        text.remove(k, i - 1);
    if (k + z <= text.size() && isDigit(text.at(k + z - 1)))
        text.remove(k - 1, z);
    if (text != m_txtText->text())
        m_txtText->setText(text);
    caretToEnd();
}

void fuvCtlNumberBox::completeYear()
{
    if (!isYearFormat())
        return;
    const QString maxText = fuvModNumberText::plainText(m_max);
    const QString nextText = fuvModNumberText::plainText(m_max + 1);
    const QString m2 = maxText.right(2);
    const QString m1 = nextText.right(2);
    QString text = m_txtText->text();
    if (text.size() == 2 && text != u"19" && text != u"20") {
        if (u"00"_s <= text && text <= m2) {
            m_txtText->setText(u"20"_s + text);
            selectNumber();
        } else if (m1 <= text && text <= u"39"_s) {
            selectNumber();
        } else if (u"40"_s <= text && text <= u"99"_s) {
            m_txtText->setText(u"19"_s + text);
            selectNumber();
        }
    }
    text = m_txtText->text();
    if (text.size() == 4 && u"1940"_s <= text && text <= u"3000"_s)
        selectNumber();
}

// --- Focus --------------------------------------------------------------------------

void fuvCtlNumberBox::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    if (m_txtText->isVisible() && m_txtText->isEnabled())
        m_txtText->setFocus(event->reason());
}

void fuvCtlNumberBox::textBoxFocusIn()
{
    if (!isEnabled() || m_editing)
        return;
    m_editing = true;
    writeText(fuvModNumberText::editText(m_value, m_format));
    placeCaret();
    m_txtText->setCursor(Qt::IBeamCursor);
}

void fuvCtlNumberBox::textBoxFocusOut(Qt::FocusReason reason)
{
    m_txtText->setCursor(Qt::ArrowCursor);
    m_editing = false;
    // The focus goes on to another control by any road but the window losing
    // the keyboard or a menu or list opening over it.
    const bool movesToControl = reason != Qt::ActiveWindowFocusReason &&
                                reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
    if (movesToControl && isYearFormat() && m_value < 1900) {
        // A model year below 1900 is refused: the box is cleared and keeps the focus.
        m_txtText->setText(QString());
        QTimer::singleShot(0, m_txtText, [edit = m_txtText] { edit->setFocus(); });
        return;
    }
    redisplay();
}

// A double click on the surface comes here too, as its second press.
void fuvCtlNumberBox::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    m_surfaceClick.completes(*event, *this);
}

void fuvCtlNumberBox::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (m_surfaceClick.completes(*event, *this))
        emit Click();
}

// --- Spinner ------------------------------------------------------------------------

void fuvCtlNumberBox::spin(int steps)
{
    if (m_updating)
        return;
    m_updating = true;
    m_value = fuvModMath::clamp(m_value + steps * m_increment, m_min, m_max);
    m_txtText->setText(fuvModNumberText::editText(m_value, m_format));
    selectNumber();
    m_updating = false;
    processTextChange();
    m_txtText->setFocus(Qt::OtherFocusReason);
    placeCaret();
}

// --- Look -----------------------------------------------------------------------------

// The three-dimensional border is the one the style gives a text box, so a
// number box looks like the text boxes beside it: a sunken panel of its own
// would lose its light lower and right edges against a light window.
void fuvCtlNumberBox::applyFrame()
{
    if (m_borderStyle == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else if (m_appearance == 0) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        // Its width is the style's frame width, as a text box's is.
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
    // The text box's panel paints its own inside and leaves its corners to
    // the window; the other borders surround a filled surface.
    setAutoFillBackground(!drawsTextBoxFrame());
    update();
}

bool fuvCtlNumberBox::drawsTextBoxFrame() const
{
    return frameShape() == QFrame::StyledPanel;
}

void fuvCtlNumberBox::paintEvent(QPaintEvent* event)
{
    if (!drawsTextBoxFrame()) {
        QFrame::paintEvent(event);
        return;
    }
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = rect();
    option.lineWidth = frameWidth();
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (hasFocus())
        option.state |= QStyle::State_HasFocus;
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
}

void fuvCtlNumberBox::applyColors()
{
    const QColor back = fuvModControls::colorOf(isEnabled() ? m_backColor : m_disabledBackColor);
    // The surface is painted in the base colour, as a text box is; the
    // window colour, from which the style draws the frame, stays the host's.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Disabled, QPalette::Base, back);
    setPalette(palette);
    fuvModControls::setBackColorIf(m_txtText, isEnabled(), m_backColor, m_disabledBackColor);
}

void fuvCtlNumberBox::layoutParts()
{
    const QRect inner = contentsRect();
    const int spinWidth = m_showSpinner ? fuvModControls::twipsToPixelsX(255) : 0;
    m_spnSpin->setVisible(m_showSpinner);
    const int onePixelX = fuvModControls::twipsToPixelsX(15);
    const int left = m_slim ? 0 : onePixelX;
    const int width = inner.width() - spinWidth - (m_slim ? 0 : 2 * onePixelX);
    const int height = 2 * QFontMetrics(font()).height();
    m_txtText->setGeometry(inner.left() + left, inner.top() + fuvModControls::twipsToPixelsY(15),
                           qMax(width, 0), height);
    // The text box is taller than the inner area; what lies beyond it is
    // cut off, as the surface's border is no part of its inside.
    m_txtText->setMask(m_txtText->geometry().intersected(inner).translated(-m_txtText->pos()));
    if (m_showSpinner) {
        m_spnSpin->setGeometry(inner.left() + inner.width() - spinWidth, inner.top(), spinWidth,
                               inner.height());
        const int half = inner.height() / 2;
        m_spinUp->setGeometry(0, 0, spinWidth, half);
        m_spinDown->setGeometry(0, half, spinWidth, inner.height() - half);
    }
}

void fuvCtlNumberBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutParts();
}

void fuvCtlNumberBox::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        m_spnSpin->setEnabled(isEnabled());
        applyColors();
        redisplay();
    } else if (event->type() == QEvent::FontChange) {
        layoutParts();
        redisplay();
    }
}

QLineEdit* fuvCtlNumberBox::textBox() const
{
    return m_txtText;
}
