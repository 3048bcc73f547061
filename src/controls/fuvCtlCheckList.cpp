#include "controls/fuvCtlCheckList.h"

#include "common/PropertyBag.h"
#include "common/RaisedError.h"
#include "controls/fuvModControls.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int RowTwips = 225;
constexpr int MaxRows = 8;
constexpr int ListTwips = MaxRows * RowTwips + 30;
constexpr quint32 SystemHighlight = 0x8000000D;
constexpr quint32 SystemHighlightText = 0x8000000E;

// A position outside 0 to last reaches the caller as the list's own error.
void checkItemPosition(int index, int last)
{
    constexpr qint32 invalidListIndex = 381;
    if (index < 0 || index > last)
        throw RaisedError(invalidListIndex, QStringLiteral("Invalid property array index"));
}

int checkListPx(int twips)
{
    return fuvModControls::twipsToPixelsX(twips);
}
int checkListPy(int twips)
{
    return fuvModControls::twipsToPixelsY(twips);
}
} // namespace

// The one-line box: paints Text with word ellipsis in the colours of the state.
class fuvCtlCheckList::Box : public QFrame {
public:
    explicit Box(fuvCtlCheckList* owner) : QFrame(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        const bool focused = m_owner->hasFocusColors();
        const QColor back =
            fuvModControls::colorOf(focused ? SystemHighlight : m_owner->BackColor());
        const QColor fore =
            fuvModControls::colorOf(focused ? SystemHighlightText : m_owner->ForeColor());
        // From (2, 2) to 6 pixels short of the button and of the bottom edge.
        const QRect area(2, 2, qMax(width() - m_owner->dropDownButton()->width() - 6 - 2, 0),
                         qMax(height() - 6 - 2, 0));
        painter.fillRect(area, back);
        painter.setPen(fore);
        QStringList lines;
        for (const QString& line : m_owner->Text().split(QLatin1Char('\n')))
            lines << fontMetrics().elidedText(line, Qt::ElideRight, area.width());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, lines.join(QLatin1Char('\n')));
    }

private:
    fuvCtlCheckList* m_owner;
};

fuvCtlCheckList::fuvCtlCheckList(QWidget* parent)
    : QWidget(parent), m_backColor(fuvModControls::SystemWindowBackground),
      m_foreColor(fuvModControls::SystemWindowText)
{
    m_picBorder = new Box(this);
    m_picBorder->setObjectName(u"picBorder"_s);
    m_scrDropDown = new QToolButton(m_picBorder);
    m_scrDropDown->setObjectName(u"scrDropDown"_s);
    m_scrDropDown->setArrowType(Qt::DownArrow);
    m_scrDropDown->setFocusPolicy(Qt::NoFocus);
    // The arrow acts as the button goes down, as a scroll arrow does: a
    // window that opens the list as the control is entered may have opened
    // it before the button comes up.
    connect(m_scrDropDown, &QToolButton::pressed, this, [this] { setShowList(!m_showList); });

    m_picCheckList = new QFrame(this);
    m_picCheckList->setObjectName(u"picCheckList"_s);
    m_lstCheckList = new QListWidget(m_picCheckList);
    m_lstCheckList->setObjectName(u"lstCheckList"_s);
    m_lstCheckList->setUniformItemSizes(true);
    connect(m_lstCheckList, &QListWidget::itemChanged, this, &fuvCtlCheckList::onItemChanged);
    m_lstCheckList->installEventFilter(this);

    setFocusPolicy(Qt::StrongFocus);
    connect(qApp, &QApplication::focusChanged, this, &fuvCtlCheckList::focusMoved);
    setAppearance(1);
    setBackColor(m_backColor);
    setForeColor(m_foreColor);
    resize(checkListPx(2400), checkListPy(315));
}

fuvCtlCheckList::~fuvCtlCheckList()
{
    // Focus moves while the children go away; this object must not hear of it.
    watchClicksOutside(false);
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(m_lstCheckList, nullptr, this, nullptr);
}

QWidget* fuvCtlCheckList::box() const
{
    return m_picBorder;
}

int fuvCtlCheckList::boxHeight() const
{
    return checkListPy(m_borderStyle == 1 ? 315 : 255);
}

int fuvCtlCheckList::droppedHeight() const
{
    return boxHeight() + checkListPy(ListTwips);
}

// --- Properties -----------------------------------------------------------------

void fuvCtlCheckList::setAlignment(int alignment)
{
    m_alignment = alignment;
    emit PropertyChanged(u"Alignment"_s);
}

void fuvCtlCheckList::setAppearance(int appearance)
{
    m_appearance = appearance;
    applyBorder();
    emit PropertyChanged(u"Appearance"_s);
}

void fuvCtlCheckList::setBorderStyle(int style)
{
    m_borderStyle = style;
    applyBorder();
    emit PropertyChanged(u"BorderStyle"_s);
}

void fuvCtlCheckList::applyBorder()
{
    if (m_borderStyle == 0)
        m_picBorder->setFrameStyle(QFrame::NoFrame);
    else if (m_appearance == 0)
        m_picBorder->setFrameStyle(QFrame::Box | QFrame::Plain);
    else
        m_picBorder->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layoutList();
}

void fuvCtlCheckList::setBackColor(quint32 color)
{
    m_backColor = color;
    fuvModControls::setBackColorIf(m_picBorder, true, color, color);
    fuvModControls::setBackColorIf(m_lstCheckList, true, color, color);
    m_picBorder->update();
    emit PropertyChanged(u"BackColor"_s);
}

void fuvCtlCheckList::setEnabledProperty(bool on)
{
    setEnabled(on); // the button, the box and the list follow as children
    emit PropertyChanged(u"Enabled"_s);
}

void fuvCtlCheckList::setFontProperty(const QFont& font)
{
    setFont(font); // the list and the box take it; changeEvent lays out again
    layoutList();
    emit PropertyChanged(u"Font"_s);
}

void fuvCtlCheckList::setForeColor(quint32 color)
{
    m_foreColor = color;
    QPalette palette = m_lstCheckList->palette();
    palette.setColor(QPalette::Text, fuvModControls::colorOf(color));
    m_lstCheckList->setPalette(palette);
    m_picBorder->update();
    emit PropertyChanged(u"ForeColor"_s);
}

QString fuvCtlCheckList::list(int index) const
{
    checkItemPosition(index, ListCount() - 1);
    return m_lstCheckList->item(index)->text();
}

int fuvCtlCheckList::ListCount() const
{
    return m_lstCheckList->count();
}

int fuvCtlCheckList::ListIndex() const
{
    return m_lstCheckList->currentRow();
}

void fuvCtlCheckList::setListIndex(int index)
{
    m_lstCheckList->setCurrentRow(index);
}

bool fuvCtlCheckList::Selected(int index) const
{
    checkItemPosition(index, ListCount() - 1);
    return m_lstCheckList->item(index)->checkState() == Qt::Checked;
}

void fuvCtlCheckList::setSelected(int index, bool checked)
{
    checkItemPosition(index, ListCount() - 1);
    m_lstCheckList->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void fuvCtlCheckList::setShowList(bool show)
{
    // Closing with the focus in the list gives it back to the control, as a
    // dropped list does. Hidden with the list, the focus would move on to
    // the next control, and a window that opens that one on entry would
    // lay its list over the boxes below.
    if (!show && window()->focusWidget() == m_lstCheckList)
        setFocus(Qt::PopupFocusReason);
    m_showList = show;
    // While the list is open a click on the arrow leaves the focus in the
    // list: moved to the control, it would count as entering it anew.
    setFocusPolicy(show ? Qt::TabFocus : Qt::StrongFocus);
    watchClicksOutside(show);
    layoutList();
    if (show && m_lstCheckList->isEnabled())
        m_lstCheckList->setFocus();
    emit PropertyChanged(u"ShowList"_s);
}

void fuvCtlCheckList::setText(const QString& text)
{
    m_text = text;
    emit PropertyChanged(u"Text"_s);
    emit Change();
}

QString fuvCtlCheckList::ToolTipText() const
{
    return m_picBorder->toolTip();
}

void fuvCtlCheckList::setToolTipText(const QString& text)
{
    m_picBorder->setToolTip(text);
    emit PropertyChanged(u"ToolTipText"_s);
}

// --- Saved properties -------------------------------------------------------------------

void fuvCtlCheckList::ReadProperties(const PropertyBag& bag)
{
    setAlignment(bag.ReadProperty(u"Alignment"_s, 0).toInt());
    setAppearance(bag.ReadProperty(u"Appearance"_s, 1).toInt());
    setBackColor(bag.ReadProperty(u"BackColor"_s, fuvModControls::SystemWindowBackground).toUInt());
    setBorderStyle(bag.ReadProperty(u"BorderStyle"_s, 1).toInt());
    setEnabledProperty(bag.ReadProperty(u"Enabled"_s, true).toBool());
    setFontProperty(fuvModControls::savedFont(bag, this));
    setForeColor(bag.ReadProperty(u"ForeColor"_s, fuvModControls::SystemWindowText).toUInt());
    // Stored as it is: the closing layout opens or closes the list.
    m_showList = bag.ReadProperty(u"ShowList"_s, false).toBool();
    watchClicksOutside(m_showList);
    setText(bag.ReadProperty(u"Text"_s, QString()).toString());
    setToolTipText(bag.ReadProperty(u"ToolTipText"_s, QString()).toString());
    layoutList();
    if (m_showList && m_lstCheckList->isEnabled())
        m_lstCheckList->setFocus();
}

void fuvCtlCheckList::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(u"Alignment"_s, m_alignment, 0);
    bag.WriteProperty(u"Appearance"_s, m_appearance, 1);
    bag.WriteProperty(u"BackColor"_s, m_backColor, fuvModControls::SystemWindowBackground);
    bag.WriteProperty(u"BorderStyle"_s, m_borderStyle, 1);
    bag.WriteProperty(u"Enabled"_s, Enabled(), true);
    bag.WriteProperty(u"Font"_s, Font().toString(), fuvModControls::ambientFont(this).toString());
    bag.WriteProperty(u"ForeColor"_s, m_foreColor, fuvModControls::SystemWindowText);
    bag.WriteProperty(u"ShowList"_s, m_showList, false);
    bag.WriteProperty(u"Text"_s, m_text, QString());
    bag.WriteProperty(u"ToolTipText"_s, ToolTipText(), QString());
}

// --- Items ----------------------------------------------------------------------------

void fuvCtlCheckList::AddItem(const QString& item, int index)
{
    if (index != -1)
        checkItemPosition(index, ListCount());
    auto* entry = new QListWidgetItem(item);
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Unchecked);
    entry->setSizeHint(QSize(0, checkListPy(RowTwips)));
    const int position = index == -1 ? ListCount() : index;
    // Entries of checked items after the new one move down a position.
    for (auto& entryOf : m_checkedItems) {
        if (entryOf.first >= position)
            ++entryOf.first;
    }
    m_marks.insert(position, false);
    m_lstCheckList->insertItem(position, entry);
    layoutList();
}

void fuvCtlCheckList::RemoveItem(int index)
{
    checkItemPosition(index, ListCount() - 1);
    bool dropped = false;
    for (qsizetype i = m_checkedItems.size() - 1; i >= 0; --i) {
        if (m_checkedItems[i].first == index) {
            m_checkedItems.removeAt(i);
            dropped = true;
        } else if (m_checkedItems[i].first > index) {
            --m_checkedItems[i].first;
        }
    }
    m_marks.removeAt(index);
    delete m_lstCheckList->takeItem(index);
    if (dropped)
        rebuildText();
    layoutList();
}

// Refilling a list starts from no checked item: marks kept from the old items
// would otherwise show under the new ones.
void fuvCtlCheckList::Clear()
{
    const bool hadChecks = !m_checkedItems.isEmpty();
    m_checkedItems.clear();
    m_marks.clear();
    m_lstCheckList->clear();
    if (hadChecks)
        rebuildText();
    layoutList();
}

void fuvCtlCheckList::Reset()
{
    for (int i = 0; i < ListCount(); ++i)
        setSelected(i, false);
}

void fuvCtlCheckList::onItemChanged(QListWidgetItem* item)
{
    const int position = m_lstCheckList->row(item);
    if (position < 0 || position >= m_marks.size())
        return;
    const bool checked = item->checkState() == Qt::Checked;
    if (checked == m_marks[position])
        return;
    m_marks[position] = checked;
    itemCheckHandling(position);
}

void fuvCtlCheckList::itemCheckHandling(int position)
{
    if (ListCount() == 0)
        return;
    if (Selected(position)) {
        m_checkedItems.append({position, list(position)});
    } else {
        for (qsizetype i = 0; i < m_checkedItems.size(); ++i) {
            if (m_checkedItems[i].first == position) {
                m_checkedItems.removeAt(i);
                break;
            }
        }
    }
    rebuildText();
    int item = position;
    emit ItemCheck(item);
    m_picBorder->update();
}

// Every step goes through setText, so Change comes once for the clearing and
// once for every separator and every item.
void fuvCtlCheckList::rebuildText()
{
    setText(QString());
    for (const auto& [position, text] : std::as_const(m_checkedItems)) {
        if (!m_text.isEmpty())
            setText(m_text + u", "_s);
        setText(m_text + text);
    }
}

// --- Layout and focus ------------------------------------------------------------------

void fuvCtlCheckList::layoutList()
{
    const int rows = qMin(ListCount(), MaxRows);
    const int h = boxHeight();
    const bool open = m_showList;
    m_picCheckList->setVisible(open);
    const int wanted = open ? droppedHeight() : h;
    if (open)
        raise(); // the dropped list lies over the controls below
    if (height() != wanted)
        resize(width(), wanted);
    m_picBorder->update();
    m_picBorder->setGeometry(0, 0, width(), h);
    const QRect inner = m_picBorder->contentsRect();
    m_scrDropDown->setGeometry(inner.right() + 1 - checkListPx(255), inner.top(), checkListPx(255),
                               inner.height());
    m_lstCheckList->setGeometry(checkListPx(-30), checkListPy(-30), width() + checkListPx(30),
                                checkListPy(rows * RowTwips + 60));
    m_picCheckList->setGeometry(0, h, width(), checkListPy(rows * RowTwips + 30));
    // Dropped, the control is eight rows tall whatever the number of items;
    // below the rows it shows it must not take the clicks meant for the
    // boxes it lies over.
    if (open)
        setMask(QRegion(m_picBorder->geometry()) + QRegion(m_picCheckList->geometry()));
    else
        clearMask();
}

void fuvCtlCheckList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutList();
}

void fuvCtlCheckList::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutList();
}

// The open list lies over the boxes below it. A click on a caption or on the
// window's background moves no focus, so the list would stay open over them:
// any press outside the control closes it, and the press still goes where it
// was aimed.
void fuvCtlCheckList::watchClicksOutside(bool watch)
{
    if (watch == m_watchingClicks)
        return;
    m_watchingClicks = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool fuvCtlCheckList::eventFilter(QObject* watched, QEvent* event)
{
    // Escape closes the open list as it closes any dropped list, and goes no
    // further: the window would take it as Cancel.
    if (watched == m_lstCheckList && m_showList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        setShowList(false);
        return true;
    }
    if (m_showList && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        if (target != this && !isAncestorOf(target))
            setShowList(false);
    }
    return QWidget::eventFilter(watched, event);
}

void fuvCtlCheckList::focusMoved(QWidget* old, QWidget* now)
{
    const bool wasInside = old && (old == this || isAncestorOf(old));
    const bool isInside = now && (now == this || isAncestorOf(now));
    if (now == m_lstCheckList && old != m_lstCheckList)
        m_lstCheckList->setCurrentRow(0);
    else if (old == m_lstCheckList && now != m_lstCheckList)
        m_lstCheckList->setCurrentRow(-1);
    if (isInside && !wasInside && isEnabled()) {
        m_hasFocus = true;
        m_picBorder->update();
    } else if (wasInside && !isInside) {
        m_hasFocus = false;
        setShowList(false);
    }
}
