#include "accounting/ui/qevCtlQBGrid.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/ui/JournalPartyChooser.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace qevCtlQBGridText {
// Amounts typed or proposed: two decimals, no grouping.
QString money(double amount)
{
    return QString::number(fuvModMath::roundTo(amount, 2), 'f', 2);
}
constexpr int firstRows = 20; // the heading and 19 lines
} // namespace qevCtlQBGridText

qevCtlQBGrid::qevCtlQBGrid(QWidget* parent)
    : QWidget(parent), je(std::make_shared<qevClsJournalEntry>()),
      m_chosenPerson(std::make_shared<qevClsPerson>()), m_chosenCompany(std::make_shared<qevClsCompany>())
{
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"grdGrid"_s);
    m_grid->setColumnCount(4);
    m_grid->setHorizontalHeaderLabels({u"Account"_s, u"Debit"_s, u"Credit"_s, u"Name"_s});
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab moves between the editors laid over the grid, as a flex grid's
    // Tab moves to the next control, instead of walking the grid's cells.
    m_grid->setTabKeyNavigation(false);
    connect(m_grid, &QTableWidget::cellPressed, this,
            [this](int row, int column) { handleClick(row + 1, column); });
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { moveEditors(); });

    QWidget* over = m_grid->viewport();
    m_picker = new qevCtrlAcctListCombo(over);
    m_picker->setObjectName(u"qevCboAccount"_s);
    m_debit = new fuvCtlNumberBox(over);
    m_debit->setObjectName(u"numDebit"_s);
    m_credit = new fuvCtlNumberBox(over);
    m_credit->setObjectName(u"numCredit"_s);
    for (fuvCtlNumberBox* box : {m_debit, m_credit}) {
        box->setMin(0);
        box->setMax(9999999.99);
        box->setDataFormat(u"0.00"_s);
        box->setAlignment(1);
        // Typing over a box replaces its amount.
        box->setAutoSelect(true);
        showText(box, false);
        box->installEventFilter(this);
        // Leaving a box is seen on its text box, where the focus really is.
        box->textBox()->installEventFilter(this);
    }
    m_name = new QLineEdit(over);
    m_name->setObjectName(u"txtCust"_s);
    m_name->setReadOnly(true);
    m_name->installEventFilter(this);
    m_cmdPerson = new QPushButton(u"Cust"_s, over);
    m_cmdPerson->setObjectName(u"cmdPerson"_s);
    m_cmdVend = new QPushButton(u"Vend"_s, over);
    m_cmdVend->setObjectName(u"cmdVend"_s);

    connect(m_debit, &fuvCtlNumberBox::Change, this, &qevCtlQBGrid::debitChanged);
    connect(m_credit, &fuvCtlNumberBox::Change, this, &qevCtlQBGrid::creditChanged);
    connect(m_picker, &qevCtrlAcctListCombo::Click, this, &qevCtlQBGrid::accountChosen);
    connect(m_cmdPerson, &QPushButton::clicked, this, [this] { choose(true); });
    connect(m_cmdVend, &QPushButton::clicked, this, [this] { choose(false); });
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty() && !m_filling)
            clearParty();
    });

    // Rows as high as the editors laid over them.
    m_grid->verticalHeader()->setDefaultSectionSize(
        qMax(m_picker->sizeHint().height(), m_debit->sizeHint().height()));
    initGrid();
    m_filling = false;
}

qevCtlQBGrid::~qevCtlQBGrid() = default;

int qevCtlQBGrid::Rows() const
{
    return m_grid->rowCount() + 1;
}

QString qevCtlQBGrid::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = m_grid->item(row - 1, column);
    return cell ? cell->text() : QString();
}

void qevCtlQBGrid::setCell(int row, int column, const QString& text)
{
    if (row < 1 || row > m_grid->rowCount())
        return;
    if (QTableWidgetItem* cell = m_grid->item(row - 1, column)) {
        cell->setText(text);
        return;
    }
    auto* cell = new QTableWidgetItem(text);
    if (column == 1 || column == 2)
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->setItem(row - 1, column, cell);
}

void qevCtlQBGrid::ensureRows(int row)
{
    // Only a stored entry longer than the grid makes it grow, so that every
    // one of its lines is shown; an entry written here has at most 19.
    if (m_grid->rowCount() < row)
        m_grid->setRowCount(row);
}

void qevCtlQBGrid::initGrid()
{
    m_grid->clearContents();
    m_grid->setRowCount(qevCtlQBGridText::firstRows - 1);
    m_editRow = 1;
    m_currentRow = 1;
    sizeColumns();
}

void qevCtlQBGrid::sizeColumns()
{
    // The viewport follows a resize only later; its width is worked out
    // from the grid's own.
    const int width = qMax(200, m_grid->width() - 2 * m_grid->frameWidth() -
                                    m_grid->verticalScrollBar()->sizeHint().width());
    m_grid->setColumnWidth(0, width * 6 / 10);
    m_grid->setColumnWidth(1, width / 10);
    m_grid->setColumnWidth(2, width / 10);
    m_grid->setColumnWidth(3, width - width * 6 / 10 - 2 * (width / 10));
}

void qevCtlQBGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_grid->setGeometry(rect());
    sizeColumns();
    moveEditors();
}

void qevCtlQBGrid::setRow(int row, int column)
{
    handleClick(row, column);
}

void qevCtlQBGrid::loadCtrl()
{
    handleClick(1, -1);
}

void qevCtlQBGrid::addLine()
{
    handleClick(m_currentRow, -1);
}

void qevCtlQBGrid::Clear()
{
    initGrid();
    je = std::make_shared<qevClsJournalEntry>();
    m_filling = true;
    m_debit->setValue(0);
    m_credit->setValue(0);
    m_picker->setListIndex(-1);
    m_name->clear();
    m_filling = false;
    // Emptying the name field starts the next entry's chooser afresh.
    m_chooserUsed = false;
    m_chosenPerson = std::make_shared<qevClsPerson>();
    m_chosenCompany = std::make_shared<qevClsCompany>();
    m_cmdPerson->show();
    m_cmdVend->show();
    placeEditors(1, -1);
}

void qevCtlQBGrid::fromJE()
{
    initGrid();
    const auto lines = je->list();
    ensureRows(lines->Count());
    const auto tree = m_picker->acctList;
    for (qint32 i = 1; i <= lines->Count(); ++i) {
        const auto line = lines->item(i);
        const auto known = tree->findItem(line->account()->id, QString());
        // An account the picker does not list keeps its own name, so the
        // row still shows (and keeps) the line's account.
        const QString name =
            known ? known->FullName(tree.get(), false, false) : line->account()->acctName;
        setCell(i, 0, line->account()->id == -1 ? QString() : name);
        setCell(i, line->subtracted ? 2 : 1, ValueText::fromDouble(line->amount));
        if (line->cust()->id() != -1)
            setCell(i, 3, line->cust()->FullName(false));
        if (line->vend()->companyid != -1)
            setCell(i, 3, line->vend()->companyName);
    }
    // Row 1 is being edited from the start: its party must be the one its
    // line carries, or leaving the row would drop it.
    loadParty(1);
    placeEditors(1, -1);
}

std::shared_ptr<qevClsJournalEntryLineList> qevCtlQBGrid::getList()
{
    const auto lines = je->list();
    const auto line = lineFromRow(m_editRow);
    if (m_editRow > lines->Count())
        lines->AddItem(*line);
    else
        lines->item(m_editRow)->copy(*line);
    return lines;
}

void qevCtlQBGrid::handleClick(int row, int column)
{
    // The grid has its fixed rows and no more.
    if (row < 1 || row > m_grid->rowCount())
        return;
    const qint32 lines = je->list()->Count();
    // A click in the empty rows far below the lines only makes the first
    // empty row current; the editors stay on the row they edit, and what is
    // typed there still goes to that row and its line.
    if (row > lines + 2) {
        m_currentRow = lines + 1;
        return;
    }
    // Two rows below while an existing line is edited: the new row, so no
    // empty row is ever left between lines.
    if (row == lines + 2 && m_editRow <= lines)
        row = lines + 1;
    m_currentRow = row;
    if (row != m_editRow) {
        leaveRow(m_editRow);
        enterRow(row);
    }
    placeEditors(row, column);
}

std::shared_ptr<qevClsJournalEntryLine> qevCtlQBGrid::lineFromRow(int row)
{
    auto line = std::make_shared<qevClsJournalEntryLine>();
    const auto lines = je->list();
    const QString accountCell = cellText(row, 0);
    if (!accountCell.isEmpty()) {
        if (const auto account = m_picker->acct(accountCell)) {
            line->account()->id = account->id;
            line->account()->acctName = account->acctName;
            line->account()->setAccountType(account->accountType());
        } else if (row <= lines->Count()) {
            line->account()->copy(*lines->item(row)->account());
        }
    }
    if (m_debit->value() != 0) {
        line->amount = m_debit->value();
        line->subtracted = false;
    }
    if (m_credit->value() != 0) {
        line->amount = m_credit->value();
        line->subtracted = true;
    }
    if (!cellText(row, 3).isEmpty()) {
        if (m_customerMode)
            line->cust()->copy(*m_chosenPerson);
        else
            line->vend()->copy(*m_chosenCompany);
    }
    return line;
}

void qevCtlQBGrid::leaveRow(int row)
{
    m_chooserUsed = false;
    m_cmdPerson->show();
    m_cmdVend->show();
    if (!m_debit->ShowText() && !m_credit->ShowText()) {
        setBox(m_debit, 0, true);
    }
    const auto line = lineFromRow(row);
    m_filling = true;
    if (m_debit->value() != 0)
        setCell(row, 1, qevCtlQBGridText::money(m_debit->value()));
    if (m_credit->value() != 0)
        setCell(row, 2, qevCtlQBGridText::money(m_credit->value()));
    if (m_debit->value() == 0 && m_credit->value() == 0)
        setCell(row, 1, u"0.00"_s);
    m_name->clear();
    m_filling = false;

    const auto lines = je->list();
    if (row > lines->Count()) {
        lines->AddItem(*line);
    } else {
        const auto existing = lines->item(row);
        existing->setAccount(line->account());
        existing->amount = line->amount;
        existing->subtracted = line->subtracted;
        existing->setCust(line->cust());
        existing->setVend(line->vend());
    }
}

void qevCtlQBGrid::enterRow(int row)
{
    const auto lines = je->list();
    if (row <= lines->Count()) {
        loadParty(row);
        m_editRow = row;
        return;
    }
    m_editRow = row;
    proposeBalance();
}

void qevCtlQBGrid::loadParty(int row)
{
    const auto lines = je->list();
    if (row <= lines->Count()) {
        if (!cellText(row, 3).isEmpty()) {
            const auto line = lines->item(row);
            m_filling = true;
            if (line->cust()->id() == -1) {
                m_chosenCompany = std::make_shared<qevClsCompany>();
                m_chosenCompany->copy(*line->vend());
                m_name->setText(m_chosenCompany->companyName);
                m_customerMode = false;
            } else {
                m_chosenPerson = std::make_shared<qevClsPerson>();
                m_chosenPerson->copy(*line->cust());
                m_name->setText(m_chosenPerson->FullName(false));
                m_customerMode = true;
            }
            m_filling = false;
        }
    }
}

void qevCtlQBGrid::proposeBalance()
{
    const double debits = je->amtAdded();
    const double credits = je->amtSubtracted();
    if (debits > credits) {
        setBox(m_debit, 0, false);
        setBox(m_credit, fuvModMath::roundTo(debits - credits, 2), true);
    } else if (credits > debits) {
        setBox(m_credit, 0, false);
        setBox(m_debit, fuvModMath::roundTo(credits - debits, 2), true);
    } else {
        setBox(m_debit, 0, false);
        setBox(m_credit, 0, true);
    }
}

// While its text is hidden a box is still there to click or Tab into: the
// box itself takes the focus then.
void qevCtlQBGrid::showText(fuvCtlNumberBox* box, bool show)
{
    box->setShowText(show);
    box->setFocusProxy(show ? box->textBox() : nullptr);
}

void qevCtlQBGrid::setBox(fuvCtlNumberBox* box, double value, bool show)
{
    box->setValue(value);
    showText(box, show);
}

void qevCtlQBGrid::placeEditors(int row, int column)
{
    if (row < 1)
        return;
    m_picker->show();
    m_debit->show();
    m_credit->show();
    m_name->show();
    const bool named = !cellText(row, 3).isEmpty();
    m_cmdPerson->setVisible(!named);
    m_cmdVend->setVisible(!named);

    m_filling = true;
    const QString accountCell = cellText(row, 0);
    const auto account = accountCell.isEmpty() ? nullptr : m_picker->acct(accountCell);
    m_picker->setListIndex(account ? account->ListPosition : -1);
    if (!accountCell.isEmpty() && !account)
        m_picker->textBox()->setText(accountCell);
    const QString debitCell = cellText(row, 1);
    const QString creditCell = cellText(row, 2);
    if (!debitCell.isEmpty()) {
        setBox(m_debit, ValueText::toDouble(debitCell), true);
        setBox(m_credit, 0, false);
        setCell(row, 1, qevCtlQBGridText::money(m_debit->value()));
    } else if (!creditCell.isEmpty()) {
        setBox(m_credit, ValueText::toDouble(creditCell), true);
        setBox(m_debit, 0, false);
        setCell(row, 2, qevCtlQBGridText::money(m_credit->value()));
    } else {
        setBox(m_debit, 0, true);
        setBox(m_credit, 0, false);
    }
    if (named)
        m_name->setText(cellText(row, 3));
    else
        m_name->clear();
    m_filling = false;
    moveEditors();

    switch (column) {
    case 0:
        if (m_picker->isVisible())
            m_picker->setFocus();
        break;
    case 1:
        if (m_debit->isVisible())
            m_debit->setFocus();
        break;
    case 2:
        if (m_credit->isVisible())
            m_credit->setFocus();
        break;
    case 3:
        if (m_cmdPerson->isVisible())
            choose(true);
        else if (m_name->isVisible())
            openChooser();
        break;
    default:
        break;
    }
    emit rowClicked();
}

void qevCtlQBGrid::moveEditors()
{
    const QRect cell = m_grid->visualRect(m_grid->model()->index(m_editRow - 1, 0));
    const bool inView = cell.isValid() && m_grid->viewport()->rect().intersects(cell);
    QWidget* editors[] = {m_picker, m_debit, m_credit, m_name};
    if (!inView) {
        for (QWidget* editor : editors)
            editor->hide();
        m_cmdPerson->hide();
        m_cmdVend->hide();
        return;
    }
    const int top = cell.top();
    const int height = qMax(cell.height(), m_picker->sizeHint().height());
    int left = 0;
    const int widths[] = {m_grid->columnWidth(0), m_grid->columnWidth(1), m_grid->columnWidth(2),
                          m_grid->columnWidth(3)};
    m_picker->setGeometry(left, top, widths[0], height);
    left += widths[0];
    m_debit->setGeometry(left, top, widths[1], height);
    left += widths[1];
    m_credit->setGeometry(left, top, widths[2], height);
    left += widths[2];
    m_name->setGeometry(left, top, widths[3], height);
    m_cmdPerson->setGeometry(left, top, widths[3] / 2, height);
    m_cmdVend->setGeometry(left + widths[3] / 2, top, widths[3] - widths[3] / 2, height);
    for (QWidget* editor : editors)
        editor->show();
    for (QWidget* editor : editors)
        editor->raise();
    m_cmdPerson->raise();
    m_cmdVend->raise();
}

void qevCtlQBGrid::debitChanged()
{
    if (m_filling)
        return;
    const double value = m_debit->value();
    if (value != 0) {
        // A row is a debit or a credit, never both: the other cell goes at
        // once, the other box only when this one is left.
        setCell(m_editRow, 1, qevCtlQBGridText::money(value));
        setCell(m_editRow, 2, QString());
    } else {
        setCell(m_editRow, 1, QString());
    }
}

void qevCtlQBGrid::creditChanged()
{
    if (m_filling)
        return;
    const double value = m_credit->value();
    if (value != 0) {
        // A row is a debit or a credit, never both: the other cell goes at
        // once, the other box only when this one is left.
        setCell(m_editRow, 2, qevCtlQBGridText::money(value));
        setCell(m_editRow, 1, QString());
    } else {
        setCell(m_editRow, 2, QString());
    }
}

// A box left holding an amount makes the row that side's: the other box
// is blanked.
void qevCtlQBGrid::boxLeft(fuvCtlNumberBox* box, Qt::FocusReason reason)
{
    // Another window or a menu taking the focus leaves the box editing.
    if (m_filling || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (box->value() == 0)
        return;
    fuvCtlNumberBox* other = box == m_debit ? m_credit : m_debit;
    // The focus may be on its way into the other box, which shows its text
    // on entry anyway: hiding its text box now would send the focus past it.
    const QWidget* next = QApplication::focusWidget();
    setBox(other, 0, next && (next == other || other->isAncestorOf(next)));
}

void qevCtlQBGrid::accountChosen()
{
    if (m_filling || m_picker->ListIndex() == -1)
        return;
    setCell(m_editRow, 0, m_picker->acctName());
}

bool qevCtlQBGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A blank box takes the focus itself and shows its text, which then
    // takes the focus with the whole amount selected.
    if ((watched == m_debit || watched == m_credit) && event->type() == QEvent::FocusIn)
        showText(static_cast<fuvCtlNumberBox*>(watched), true);
    if (event->type() == QEvent::FocusOut &&
        (watched->parent() == m_debit || watched->parent() == m_credit))
        boxLeft(static_cast<fuvCtlNumberBox*>(watched->parent()),
                static_cast<QFocusEvent*>(event)->reason());
    if (watched == m_name) {
        if (event->type() == QEvent::MouseButtonPress) {
            openChooser();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Tab moves on and a key that types nothing (Shift alone, an
            // arrow) is no request: a keyboard user is never held here.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                (key->text().isEmpty() && key->key() != Qt::Key_Backspace))
                return false;
            if (key->key() == Qt::Key_Backspace)
                m_name->clear();
            else
                openChooser();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            m_chooserUsed = false;
    }
    return QWidget::eventFilter(watched, event);
}

void qevCtlQBGrid::clearParty()
{
    if (m_customerMode)
        m_chosenPerson = std::make_shared<qevClsPerson>();
    else
        m_chosenCompany = std::make_shared<qevClsCompany>();
    setCell(m_editRow, 3, QString());
    const auto lines = je->list();
    if (m_editRow <= lines->Count()) {
        if (m_customerMode)
            lines->item(m_editRow)->setCust(std::make_shared<qevClsPerson>());
        else
            lines->item(m_editRow)->setVend(std::make_shared<qevClsCompany>());
    }
    m_cmdPerson->show();
    m_cmdVend->show();
    m_chooserUsed = false;
}

void qevCtlQBGrid::choose(bool customer)
{
    m_cmdPerson->hide();
    m_cmdVend->hide();
    m_customerMode = customer;
    openChooser();
}

void qevCtlQBGrid::openChooser()
{
    if (m_filling || m_chooserUsed)
        return;
    m_filling = true;
    const bool named = !cellText(m_editRow, 3).isEmpty();
    const auto lines = je->list();
    const bool hasLine = m_editRow <= lines->Count();
    bool stored = false;
    QString name;
    // A named row with a line starts from the line's party: the chooser
    // shows it, and closing the chooser without a choice keeps it.
    if (m_customerMode) {
        if (named && hasLine) {
            m_chosenPerson = std::make_shared<qevClsPerson>();
            m_chosenPerson->copy(*lines->item(m_editRow)->cust());
        }
        auto person = std::make_shared<qevClsPerson>();
        if (named)
            person->copy(*m_chosenPerson);
        if (m_chooser && m_chooser->chooseCustomer(this, *person))
            m_chosenPerson = person;
        else if (!named)
            m_chosenPerson = std::make_shared<qevClsPerson>();
        stored = m_chosenPerson->id() != -1;
        name = m_chosenPerson->FullName(false);
    } else {
        if (named && hasLine) {
            m_chosenCompany = std::make_shared<qevClsCompany>();
            m_chosenCompany->copy(*lines->item(m_editRow)->vend());
        }
        auto company = std::make_shared<qevClsCompany>();
        if (named)
            company->copy(*m_chosenCompany);
        if (m_chooser && m_chooser->chooseVendor(this, *company))
            m_chosenCompany = company;
        else if (!named)
            m_chosenCompany = std::make_shared<qevClsCompany>();
        stored = m_chosenCompany->companyid != -1;
        name = m_chosenCompany->companyName;
    }
    m_chooserUsed = true;
    if (stored) {
        setCell(m_editRow, 3, name);
        m_name->setText(name);
        m_cmdPerson->hide();
        m_cmdVend->hide();
        m_filling = false;
    } else {
        m_cmdPerson->show();
        m_cmdVend->show();
        m_filling = false;
        m_chooserUsed = false;
    }
}
