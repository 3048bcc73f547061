#include "controls/fuvCtlDialogButtons.h"

#include "common/PropertyBag.h"
#include "controls/fuvModControls.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int BarHeightTwips = 720;
constexpr int SetWidthsTwips[3] = {2655, 3930, 3780};
constexpr int SetHeightTwips = 345;
constexpr int ButtonWidthTwips = 1125;

int dialogButtonsPx(int twips)
{
    return fuvModControls::twipsToPixelsX(twips);
}
int dialogButtonsPy(int twips)
{
    return fuvModControls::twipsToPixelsY(twips);
}
} // namespace

fuvCtlDialogButtons::fuvCtlDialogButtons(QWidget* parent) : QWidget(parent)
{
    m_fraDialogBar = new QFrame(this);
    m_fraDialogBar->setObjectName(u"fraDialogBar"_s);
    m_fraDialogBar->setFrameStyle(QFrame::NoFrame);
    // Designed just above the control; the first layout measures its height
    // from there.
    m_fraDialogBar->move(dialogButtonsPx(-60), dialogButtonsPy(-90));
    for (int k = 0; k < 3; ++k) {
        m_sets[k] = new QWidget(m_fraDialogBar);
        m_sets[k]->setObjectName(u"fraDialogButtons%1"_s.arg(k + 1));
        m_sets[k]->resize(dialogButtonsPx(SetWidthsTwips[k]), dialogButtonsPy(SetHeightTwips));
    }
    m_cmdOk[0] = addButton(m_sets[0], 0);
    m_cmdCancel[0] = addButton(m_sets[0], 1275);
    m_cmdOk[1] = addButton(m_sets[1], 0);
    m_cmdCancel[1] = addButton(m_sets[1], 1275);
    m_cmdApply = addButton(m_sets[1], 2550);
    m_cmdBack = addButton(m_sets[2], 0);
    m_cmdOk[2] = addButton(m_sets[2], 1125);
    m_cmdCancel[2] = addButton(m_sets[2], 2400);
    setTabOrder(m_cmdOk[0], m_cmdCancel[0]);
    setTabOrder(m_cmdOk[1], m_cmdCancel[1]);
    setTabOrder(m_cmdCancel[1], m_cmdApply);
    setTabOrder(m_cmdOk[2], m_cmdBack);
    setTabOrder(m_cmdBack, m_cmdCancel[2]);

    connect(m_cmdOk[0], &QPushButton::clicked, this, &fuvCtlDialogButtons::ClickOk);
    connect(m_cmdOk[1], &QPushButton::clicked, this, &fuvCtlDialogButtons::ClickOk);
    connect(m_cmdOk[2], &QPushButton::clicked, this, &fuvCtlDialogButtons::ClickNext);
    for (QPushButton* cancel : m_cmdCancel)
        connect(cancel, &QPushButton::clicked, this, &fuvCtlDialogButtons::ClickCancel);
    connect(m_cmdApply, &QPushButton::clicked, this, &fuvCtlDialogButtons::ClickApply);
    connect(m_cmdBack, &QPushButton::clicked, this, &fuvCtlDialogButtons::ClickBack);

    m_enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    m_keypadEnter = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    for (QShortcut* shortcut : {m_enter, m_keypadEnter, m_escape})
        shortcut->setContext(Qt::WindowShortcut);
    connect(m_enter, &QShortcut::activated, this, &fuvCtlDialogButtons::pressDefault);
    connect(m_keypadEnter, &QShortcut::activated, this, &fuvCtlDialogButtons::pressDefault);
    connect(m_escape, &QShortcut::activated, this, &fuvCtlDialogButtons::pressCancel);

    setButtons(1);
    setCaptionApply(u"Apply"_s);
    setCaptionBack(u"Back"_s);
    setCaptionCancel(u"Cancel"_s);
    setCaptionOk(u"Ok"_s);
    setCaptionNext(u"Next"_s);
    resize(dialogButtonsPx(4800), dialogButtonsPy(BarHeightTwips));
}

fuvCtlDialogButtons::~fuvCtlDialogButtons() = default;

QPushButton* fuvCtlDialogButtons::addButton(QWidget* set, int leftTwips)
{
    auto* button = new QPushButton(set);
    button->setGeometry(dialogButtonsPx(leftTwips), 0, dialogButtonsPx(ButtonWidthTwips),
                        dialogButtonsPy(SetHeightTwips));
    button->setAutoDefault(false);
    return button;
}

QPushButton* fuvCtlDialogButtons::cmdOk(int index) const
{
    return index >= 1 && index <= 3 ? m_cmdOk[index - 1] : nullptr;
}

QPushButton* fuvCtlDialogButtons::cmdCancel(int index) const
{
    return index >= 1 && index <= 3 ? m_cmdCancel[index - 1] : nullptr;
}

QPushButton* fuvCtlDialogButtons::defaultButton() const
{
    return cmdOk(m_buttons);
}

QPushButton* fuvCtlDialogButtons::cancelButton() const
{
    return cmdCancel(m_buttons);
}

void fuvCtlDialogButtons::setButtons(int buttons)
{
    m_buttons = buttons;
    for (int k = 1; k <= 3; ++k) {
        m_sets[k - 1]->setVisible(k == buttons);
        m_cmdOk[k - 1]->setDefault(k == buttons && m_default);
    }
    updateShortcuts();
    emit PropertyChanged(u"Buttons"_s);
}

void fuvCtlDialogButtons::setDefault(bool on)
{
    m_default = on;
    if (QPushButton* button = defaultButton())
        button->setDefault(on);
    updateShortcuts();
}

void fuvCtlDialogButtons::updateShortcuts()
{
    const bool hasDefault = m_default && defaultButton();
    m_enter->setEnabled(hasDefault);
    m_keypadEnter->setEnabled(hasDefault);
    m_escape->setEnabled(cancelButton() != nullptr);
}

void fuvCtlDialogButtons::pressDefault()
{
    // Enter on another command button presses that button, as on any window.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QPushButton* target = focused ? focused : defaultButton();
    if (target && target->isVisible() && target->isEnabled())
        target->click();
}

void fuvCtlDialogButtons::pressCancel()
{
    QPushButton* target = cancelButton();
    if (target && target->isVisible() && target->isEnabled())
        target->click();
}

// --- Captions and enabled states ----------------------------------------------------

QString fuvCtlDialogButtons::CaptionApply() const
{
    return m_cmdApply->text();
}
void fuvCtlDialogButtons::setCaptionApply(const QString& caption)
{
    m_cmdApply->setText(caption);
    emit PropertyChanged(u"CaptionApply"_s);
}
QString fuvCtlDialogButtons::CaptionBack() const
{
    return m_cmdBack->text();
}
void fuvCtlDialogButtons::setCaptionBack(const QString& caption)
{
    m_cmdBack->setText(caption);
    emit PropertyChanged(u"CaptionBack"_s);
}
QString fuvCtlDialogButtons::CaptionCancel() const
{
    return m_cmdCancel[0]->text();
}
void fuvCtlDialogButtons::setCaptionCancel(const QString& caption)
{
    for (QPushButton* cancel : m_cmdCancel)
        cancel->setText(caption);
    emit PropertyChanged(u"CaptionCancel"_s);
}
QString fuvCtlDialogButtons::CaptionNext() const
{
    return m_cmdOk[2]->text();
}
void fuvCtlDialogButtons::setCaptionNext(const QString& caption)
{
    m_cmdOk[2]->setText(caption);
    emit PropertyChanged(u"CaptionNext"_s);
}
QString fuvCtlDialogButtons::CaptionOk() const
{
    return m_cmdOk[0]->text();
}
void fuvCtlDialogButtons::setCaptionOk(const QString& caption)
{
    for (QPushButton* ok : m_cmdOk)
        ok->setText(caption);
    emit PropertyChanged(u"CaptionOk"_s);
}

bool fuvCtlDialogButtons::EnableApply() const
{
    return m_cmdApply->isEnabledTo(this);
}
void fuvCtlDialogButtons::setEnableApply(bool on)
{
    m_cmdApply->setEnabled(on);
    emit PropertyChanged(u"EnableApply"_s);
}
bool fuvCtlDialogButtons::EnableBack() const
{
    return m_cmdBack->isEnabledTo(this);
}
void fuvCtlDialogButtons::setEnableBack(bool on)
{
    m_cmdBack->setEnabled(on);
    emit PropertyChanged(u"EnableBack"_s);
}
bool fuvCtlDialogButtons::EnableCancel() const
{
    return m_cmdCancel[0]->isEnabledTo(this);
}
void fuvCtlDialogButtons::setEnableCancel(bool on)
{
    for (QPushButton* cancel : m_cmdCancel)
        cancel->setEnabled(on);
    emit PropertyChanged(u"EnableCancel"_s);
}
bool fuvCtlDialogButtons::EnableNext() const
{
    return m_cmdOk[2]->isEnabledTo(this);
}
void fuvCtlDialogButtons::setEnableNext(bool on)
{
    m_cmdOk[2]->setEnabled(on);
    emit PropertyChanged(u"EnableNext"_s);
}
bool fuvCtlDialogButtons::EnableOk() const
{
    return m_cmdOk[0]->isEnabledTo(this);
}
void fuvCtlDialogButtons::setEnableOk(bool on)
{
    for (QPushButton* ok : m_cmdOk)
        ok->setEnabled(on);
    emit PropertyChanged(u"EnableOk"_s);
}

QFont fuvCtlDialogButtons::Font() const
{
    return m_fraDialogBar->font();
}

void fuvCtlDialogButtons::setFontProperty(const QFont& font)
{
    // The bar and every button inside it take the font.
    setFont(font);
    emit PropertyChanged(u"Font"_s);
}

// --- Saved properties -------------------------------------------------------------------

// CaptionOk and EnableOk reach the Next button too: read after CaptionNext and
// EnableNext, the saved OK caption yields to CaptionNext and the saved OK
// state wins over EnableNext.
void fuvCtlDialogButtons::ReadProperties(const PropertyBag& bag)
{
    setButtons(bag.ReadProperty(u"Buttons"_s, 1).toInt());
    setCaptionApply(bag.ReadProperty(u"CaptionApply"_s, u"Apply"_s).toString());
    setCaptionBack(bag.ReadProperty(u"CaptionBack"_s, u"Back"_s).toString());
    setCaptionCancel(bag.ReadProperty(u"CaptionCancel"_s, u"Cancel"_s).toString());
    setCaptionOk(bag.ReadProperty(u"CaptionOk"_s, u"Ok"_s).toString());
    setCaptionNext(bag.ReadProperty(u"CaptionNext"_s, u"Next"_s).toString());
    setEnableApply(bag.ReadProperty(u"EnableApply"_s, true).toBool());
    setEnableBack(bag.ReadProperty(u"EnableBack"_s, true).toBool());
    setEnableCancel(bag.ReadProperty(u"EnableCancel"_s, true).toBool());
    setEnableNext(bag.ReadProperty(u"EnableNext"_s, true).toBool());
    setEnableOk(bag.ReadProperty(u"EnableOk"_s, true).toBool());
    setFontProperty(fuvModControls::savedFont(bag, this));
}

void fuvCtlDialogButtons::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(u"Buttons"_s, m_buttons, 1);
    bag.WriteProperty(u"CaptionApply"_s, CaptionApply(), u"Apply"_s);
    bag.WriteProperty(u"CaptionBack"_s, CaptionBack(), u"Back"_s);
    bag.WriteProperty(u"CaptionCancel"_s, CaptionCancel(), u"Cancel"_s);
    bag.WriteProperty(u"CaptionOk"_s, CaptionOk(), u"Ok"_s);
    bag.WriteProperty(u"CaptionNext"_s, CaptionNext(), u"Next"_s);
    bag.WriteProperty(u"EnableApply"_s, EnableApply(), true);
    bag.WriteProperty(u"EnableBack"_s, EnableBack(), true);
    bag.WriteProperty(u"EnableCancel"_s, EnableCancel(), true);
    bag.WriteProperty(u"EnableNext"_s, EnableNext(), true);
    bag.WriteProperty(u"EnableOk"_s, EnableOk(), true);
    bag.WriteProperty(u"Font"_s, Font().toString(), fuvModControls::ambientFont(this).toString());
}

// --- Layout and docking ---------------------------------------------------------------

void fuvCtlDialogButtons::layoutBar(int widthPixels)
{
    // The bar frame reaches past the left, right and bottom edges, so only its
    // top border shows, as the separator. Its height is taken from where it
    // stood before this move, so the first layout makes it a little taller.
    const int topBefore = m_fraDialogBar->y();
    const int barTop = dialogButtonsPy(-45);
    m_fraDialogBar->setGeometry(dialogButtonsPx(-60), barTop,
                                qMax(widthPixels + dialogButtonsPx(120), 0),
                                qMax(dialogButtonsPy(750) - topBefore, 0));
    for (QWidget* set : m_sets)
        set->move(m_fraDialogBar->width() - set->width(), dialogButtonsPy(240) - barTop);
}

// The etched separator line across the top of the bar.
void fuvCtlDialogButtons::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(fuvModControls::colorOf(0x80000010)); // button shadow
    painter.drawLine(0, 1, width() - 1, 1);
    painter.setPen(fuvModControls::colorOf(0x80000014)); // 3-D highlight
    painter.drawLine(0, 2, width() - 1, 2);
}

void fuvCtlDialogButtons::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (height() != dialogButtonsPy(BarHeightTwips)) {
        resize(width(), dialogButtonsPy(BarHeightTwips));
        return;
    }
    layoutBar(width());
}

void fuvCtlDialogButtons::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_frmParent && parentWidget() && parentWidget()->isWindow()) {
        m_frmParent = parentWidget();
        m_docked = true;
        m_frmParent->installEventFilter(this);
    }
    dock();
}

bool fuvCtlDialogButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frmParent && event->type() == QEvent::Resize)
        dock();
    return QWidget::eventFilter(watched, event);
}

void fuvCtlDialogButtons::dock()
{
    if (!m_docked || !m_frmParent)
        return;
    const QRect inner = m_frmParent->rect();
    layoutBar(inner.width());
    setGeometry(0, inner.height() - dialogButtonsPy(BarHeightTwips), inner.width(),
                dialogButtonsPy(BarHeightTwips));
}
