#include "accounting/ui/qevCtrlAcctListCombo.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountLookup.h"
#include "accounting/qevClsAccountQueue.h"
#include "controls/OpenListTyping.h"
#include "db/Module1.h"
#include "platform/ui/ComboBoxSink.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

qevCtrlAcctListCombo::qevCtrlAcctListCombo(QWidget* parent)
    : QWidget(parent), acctList(std::make_shared<qevClsAccountList>()),
      m_lookup(std::make_unique<qevClsAccountLookup>(Module1::getDatabase()))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(u"cboAccount"_s);
    // The combo's own edit field is the text box: no platform metrics are
    // needed to lay one over the other.
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setCompleter(nullptr);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setFamilies({u"Lucida Console"_s, fixed.family()});
    fixed.setPointSizeF(8.25);
    m_combo->setFont(fixed);
    m_combo->view()->setMinimumWidth(450);
    m_text = m_combo->lineEdit();
    m_text->setObjectName(u"txtText"_s);
    // Keys typed into the box reach the combo, which hands them to its edit
    // field directly, past any filter there; keys sent to the edit field
    // itself reach only the edit field. Both are watched, so every key is
    // counted once whichever way it comes.
    m_text->installEventFilter(this);
    m_combo->installEventFilter(this);
    // The open list would keep the keys typed while it is open, and Enter
    // would take the line it last highlighted: typing goes on into the text
    // box, and the line chosen is the one the box shows.
    m_combo->view()->installEventFilter(this);
    layout->addWidget(m_combo);
    setFocusProxy(m_combo);

    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { lineChosen(); });
    connect(m_text, &QLineEdit::textEdited, this, &qevCtrlAcctListCombo::textEdited);

    acctList->fillList();
    qint32 none = -1;
    fillLines(none, true);
}

void qevCtrlAcctListCombo::fillLines(qint32& itemtoSelect, bool showASt)
{
    // The combo chooses its first line by itself when lines arrive; only
    // the line the fill selects counts as a choice.
    m_entryKeys.clear();
    ComboBoxSink sink(m_combo);
    QString parentName;
    qint32 selected = -1;
    m_isBusy = true;
    m_combo->clear();
    acctList->fillCombo(sink, m_entryKeys, parentName, 0, selected, itemtoSelect, nullptr, showASt,
                        scrollToExpense);
    const int target = m_combo->currentIndex() == selected ? selected : -1;
    m_combo->setCurrentIndex(-1);
    m_text->clear();
    m_isBusy = false;
    if (target >= 0)
        m_combo->setCurrentIndex(target);
}

qevCtrlAcctListCombo::~qevCtrlAcctListCombo() = default;

QString qevCtrlAcctListCombo::Text() const
{
    const int index = m_combo->currentIndex();
    return index < 0 ? QString() : m_combo->itemText(index);
}

void qevCtrlAcctListCombo::fillCombo(qint32& itemtoSelect, bool showASt, bool refillList)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (refillList) {
        acctList = std::make_shared<qevClsAccountList>();
        acctList->fillList(&acctTypeList, cashBack, checkback, canDepositTo, creditFrom, showBals,
                           balDate, acctid, bucketID, Name, QString());
        acctList->Sort(0, nullptr, false, true, false);
    }
    fillLines(itemtoSelect, showASt);
    QApplication::restoreOverrideCursor();
}

std::shared_ptr<qevClsAccount> qevCtrlAcctListCombo::acct(const QString& fullName) const
{
    if (!fullName.isEmpty())
        return acctList->item(fullName);
    const int index = m_combo->currentIndex();
    if (index < 0 || index >= m_entryKeys.size())
        return nullptr;
    return acctList->item(m_entryKeys.at(index));
}

QString qevCtrlAcctListCombo::acctName() const
{
    const auto chosen = acct();
    return chosen ? chosen->FullName(acctList.get(), false, false) : QString();
}

int qevCtrlAcctListCombo::ListIndex() const
{
    return m_combo->currentIndex();
}

void qevCtrlAcctListCombo::setListIndex(int index)
{
    const int before = m_combo->currentIndex();
    if (index < m_combo->count())
        m_combo->setCurrentIndex(index);
    if (m_combo->currentIndex() == before)
        lineChosen();
    emit Change();
}

std::shared_ptr<qevClsAccountList> qevCtrlAcctListCombo::accountlist() const
{
    return acctList->copy(nullptr, false);
}

void qevCtrlAcctListCombo::pickAcct(const QString& fullName)
{
    const auto account = acctList->item(fullName);
    fillCombo(account ? account->id : -1, false, true);
}

void qevCtrlAcctListCombo::Clear()
{
    // The list goes; the text box is the combo's own edit field, which the
    // combo would empty with it, and keeps what it shows.
    acctList = std::make_shared<qevClsAccountList>();
    const QString shown = m_text->text();
    m_isBusy = true;
    m_combo->clear();
    m_text->setText(shown);
    m_isBusy = false;
}

bool qevCtrlAcctListCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_combo->view())
        return keyInOpenList(event);
    if ((watched == m_text || watched == m_combo) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace)
            m_typedText.chop(1);
        else if (!key->text().isEmpty() && key->text().at(0).isPrint())
            m_typedText += key->text();
    }
    return QWidget::eventFilter(watched, event);
}

bool qevCtrlAcctListCombo::keyInOpenList(QEvent* event)
{
    QAbstractItemView* list = m_combo->view();
    if (event->type() == QEvent::Show)
        m_arrowMoved = false;
    const bool override = event->type() == QEvent::ShortcutOverride;
    if ((!override && event->type() != QEvent::KeyPress) || !list->isVisible())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (override) {
        // The list takes Enter on its shortcut pass already; it is decided
        // once, on the key press, below.
        if (enter && !m_arrowMoved) {
            key->accept();
            return true;
        }
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        m_arrowMoved = true;
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A line the arrows highlighted last is the list's own choice.
        if (m_arrowMoved)
            return false;
        OpenListTyping::closeList(m_combo);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        OpenListTyping::closeList(m_combo);
        // The box takes the focus back first, so that Tab leaves it as it
        // always does.
        m_combo->setFocus(Qt::PopupFocusReason);
        QKeyEvent tab(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(m_combo, &tab);
        return true;
    }
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool typing = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                        (!key->text().isEmpty() && key->text().at(0).isPrint() &&
                         (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier);
    if (!typing)
        return false;
    m_arrowMoved = false;
    QKeyEvent typed(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                    ushort(key->count()));
    QCoreApplication::sendEvent(m_text, &typed);
    const int chosen = m_combo->currentIndex();
    if (chosen >= 0)
        list->setCurrentIndex(
            m_combo->model()->index(chosen, m_combo->modelColumn(), m_combo->rootModelIndex()));
    else
        list->clearSelection();
    return true;
}

void qevCtrlAcctListCombo::lineChosen()
{
    if (m_isBusy && !m_pickedByTypeAhead)
        return;
    // The combo writes the chosen list line into its edit field before this
    // runs, and a refill empties it: the text to compare with is the one the
    // box last showed or the user typed.
    const QString remembered = m_boxText;
    const bool wasBusy = m_isBusy;
    m_isBusy = true;
    const auto chosen = acct();
    if (!chosen) {
        m_text->clear();
        m_boxText.clear();
        m_isBusy = wasBusy;
        return;
    }
    const QString shown = chosen->FullName(acctList.get(), true, false);
    m_text->setText(shown);
    m_boxText = shown;
    if (!m_pickedByTypeAhead) {
        m_typedText.clear();
    } else if (!m_typedText.isEmpty()) {
        // Only the part the user has not typed is selected, so the next key
        // replaces it.
        const qsizetype lastColon = shown.lastIndexOf(u':');
        const qsizetype before = lastColon + 1;
        const QString last = shown.mid(before);
        qsizetype start = before + m_typedText.size();
        if (!qevClsAccountLookup::readsAsNumber(m_typedText))
            start = before + qMax<qsizetype>(0, last.indexOf(m_typedText, 0, Qt::CaseInsensitive)) +
                    m_typedText.size();
        m_text->setSelection(int(start), int(shown.size() - start));
        m_text->setFocus();
    }
    m_pickedByTypeAhead = false;
    if (m_text->text() != remembered)
        emit Change();
    emit Click();
    m_isBusy = wasBusy;
}

void qevCtrlAcctListCombo::textEdited(const QString& text)
{
    m_boxText = text;
    if (text.isEmpty()) {
        if (!m_isBusy)
            m_typedText.clear();
        return;
    }
    if (m_isBusy)
        return;
    m_isBusy = true;
    if (text.size() < m_typedText.size())
        m_typedText = text;
    if (qevClsAccountLookup::readsAsNumber(m_typedText)) {
        const QString number = m_lookup->uniqueNumber(*acctList, m_typedText);
        if (!number.isEmpty())
            findAccount(QString(), number);
    } else {
        const QString name = m_lookup->firstNameStartingWith(*acctList, m_typedText);
        if (!name.isEmpty())
            findAccount(name, QString());
    }
    m_isBusy = false;
}

void qevCtrlAcctListCombo::findAccount(const QString& name, const QString& number)
{
    qevClsAccountQueue queue;
    for (const auto& top : acctList->NewEnum())
        queue.Add(top);
    while (queue.Count() > 0) {
        const auto account = queue.Remove();
        const bool found = number.isEmpty() ? account->acctName == name : account->Number == number;
        if (found) {
            m_pickedByTypeAhead = true;
            setListIndex(account->ListPosition);
            m_text->setFocus();
            return;
        }
        for (const auto& child : account->Children()->NewEnum())
            queue.Add(child);
    }
}
