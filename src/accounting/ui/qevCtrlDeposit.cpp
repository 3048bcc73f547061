#include "accounting/ui/qevCtrlDeposit.h"

#include "accounting/DepositPostingRoles.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLine.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/ValueText.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/SharedParties.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qevCtrlDepositParts {

// Rows 1 to 19 hold lines; the grid never grows.
constexpr int lineRows = 19;
constexpr int accountColumn = 0;
constexpr int amountColumn = 1;
constexpr int nameColumn = 2;

QString twoDecimals(double amount)
{
    return QString::number(amount, 'f', 2);
}

// The name a line's payer is shown by: an other name before a company
// before a customer.
QString payerName(const qevClsBankDepositLine& line)
{
    QString name;
    if (line.cust && line.cust->id() != -1)
        name = line.cust->FullName(false);
    if (line.vend && line.vend->companyid != -1)
        name = line.vend->companyName;
    if (line.other && line.other->id() != -1)
        name = line.other->FullName(false);
    return name;
}

} // namespace qevCtrlDepositParts

qevCtrlDeposit::qevCtrlDeposit(QWidget* parent)
    : QWidget(parent), Deposit(std::make_shared<qevClsBankDeposit>()),
      m_undepositedAccounts(std::make_shared<qevClsAccountList>()),
      m_oldCust(std::make_shared<qevClsPerson>()), m_oldVend(std::make_shared<qevClsCompany>()),
      m_oldOther(std::make_shared<qevClsOtherName>())
{
    using namespace qevCtrlDepositParts;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(lineRows, 3, this);
    m_grid->setObjectName(u"grdGrid"_s);
    m_grid->setHorizontalHeaderLabels({u"Account"_s, u"Amount"_s, u"Name"_s});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setVisible(false);
    layout->addWidget(m_grid, 1);

    // The editors float over the cells of the row being edited.
    QWidget* cells = m_grid->viewport();
    m_account = new qevCtrlAcctListCombo(cells);
    m_account->setObjectName(u"qevCboAccount"_s);
    m_account->fillCombo();
    m_amount = new fuvCtlNumberBox(cells);
    m_amount->setObjectName(u"numAmount"_s);
    m_amount->setMin(-99999.99);
    m_amount->setMax(99999.99);
    m_amount->setDataFormat(u"0.00"_s);
    m_amount->setAutoSelect(true);
    m_name = new QLineEdit(cells);
    m_name->setObjectName(u"txtCust"_s);
    m_name->installEventFilter(this);
    m_grid->verticalHeader()->setDefaultSectionSize(
        std::max({m_account->sizeHint().height(), m_amount->sizeHint().height(),
                  m_name->sizeHint().height()}));
    m_grid->installEventFilter(this);

    SharedParties::program().reset();
    try {
        m_undepositedAccounts->fillList(nullptr, false, false, false, false, false, QDate(), -1,
                                        qint16(DepositPostingRoles::undepositedFunds));
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    setUp();

    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { clickRow(row + 1); });
    for (QScrollBar* bar : {m_grid->verticalScrollBar(), m_grid->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &qevCtrlDeposit::placeEditors);
    connect(m_amount, &fuvCtlNumberBox::Change, this, &qevCtrlDeposit::amountChanged);
    connect(m_account, &qevCtrlAcctListCombo::Click, this, &qevCtrlDeposit::accountPicked);
    connect(m_name, &QLineEdit::textChanged, this, &qevCtrlDeposit::nameChanged);
}

qevCtrlDeposit::~qevCtrlDeposit() = default;

QString qevCtrlDeposit::cell(int row, int column) const
{
    const QTableWidgetItem* item = m_grid->item(row - 1, column);
    return item ? item->text() : QString();
}

void qevCtrlDeposit::setCell(int row, int column, const QString& text)
{
    if (row >= 1 && row <= m_grid->rowCount())
        m_grid->setItem(row - 1, column, new QTableWidgetItem(text));
}

double qevCtrlDeposit::depositTotal() const
{
    return Deposit->total();
}

int qevCtrlDeposit::Row() const
{
    return m_grid->currentRow() + 1;
}

void qevCtrlDeposit::setRow(int row)
{
    clickRow(row);
}

int qevCtrlDeposit::Rows() const
{
    return m_grid->rowCount() + 1;
}

void qevCtrlDeposit::setRows(int) {}

int qevCtrlDeposit::Cols() const
{
    return m_grid->columnCount();
}

void qevCtrlDeposit::setCols(int) {}

void qevCtrlDeposit::loadCtrl()
{
    m_rowsVisible = 1;
    clickRow(1);
}

void qevCtrlDeposit::fitColumns()
{
    const double width = m_grid->width();
    const std::pair<int, double> shares[] = {{qevCtrlDepositParts::accountColumn, 0.40},
                                             {qevCtrlDepositParts::amountColumn, 0.15},
                                             {qevCtrlDepositParts::nameColumn, 0.40}};
    for (const auto& [column, share] : shares)
        m_grid->setColumnWidth(column, int(std::nearbyint(width * share)));
}

void qevCtrlDeposit::placeEditors()
{
    const int row = m_editRow - 1;
    const int top = m_grid->rowViewportPosition(row);
    const int height = m_grid->rowHeight(row);
    const bool shown = top >= 0 && top < m_grid->viewport()->height();
    const std::pair<QWidget*, int> editors[] = {{m_account, qevCtrlDepositParts::accountColumn},
                                                {m_amount, qevCtrlDepositParts::amountColumn},
                                                {m_name, qevCtrlDepositParts::nameColumn}};
    for (const auto& [editor, column] : editors) {
        if (shown)
            editor->setGeometry(m_grid->columnViewportPosition(column), top,
                                m_grid->columnWidth(column), height);
        editor->setVisible(shown);
    }
}

void qevCtrlDeposit::focusByColumn()
{
    switch (m_grid->currentColumn()) {
    case qevCtrlDepositParts::accountColumn:
        if (!m_account->isHidden())
            m_account->setFocus();
        break;
    case qevCtrlDepositParts::amountColumn:
        if (!m_amount->isHidden())
            m_amount->setFocus();
        break;
    case qevCtrlDepositParts::nameColumn:
        // The Name cell asks for the payer.
        if (!m_name->isHidden())
            openChooser();
        break;
    default:
        break;
    }
}

void qevCtrlDeposit::addLine()
{
    clickRow(Row());
}

void qevCtrlDeposit::setUp()
{
    m_grid->clearContents();
    m_editRow = 1;
    m_suppressEvents = true;
    m_amount->setValue(0);
    m_name->clear();
    m_suppressEvents = false;
    m_grid->setCurrentCell(0, 0);
    placeEditors();
}

void qevCtrlDeposit::Clear()
{
    setUp();
    Deposit = std::make_shared<qevClsBankDeposit>();
    m_choiceHeld = false;
    SharedParties::program().reset();
}

void qevCtrlDeposit::clickRow(int row)
{
    const int lines = Deposit->list->Count();
    // Rows and lines stay in step: past the first new row (or past the one
    // after it while that new row is being edited) the click only moves the
    // selection to the first new row.
    const int furthest = m_editRow > lines ? lines + 2 : lines + 1;
    if (row > furthest || row > qevCtrlDepositParts::lineRows) {
        m_grid->setCurrentCell(lines, m_grid->currentColumn() < 0 ? 0 : m_grid->currentColumn());
        return;
    }
    if (row != m_editRow) {
        commit();
        m_editRow = row;
        if (row <= lines && !cell(row, qevCtrlDepositParts::amountColumn).isEmpty())
            m_amount->setValue(ValueText::toDouble(cell(row, qevCtrlDepositParts::amountColumn)));
    }
    if (row >= 1)
        place(row);
    emit RowClicked();
}

void qevCtrlDeposit::commit()
{
    using namespace qevCtrlDepositParts;
    qevClsBankDepositLine line;
    m_choiceHeld = false;
    if (const QString name = cell(m_editRow, accountColumn); !name.isEmpty()) {
        if (const auto account = m_account->acct(name))
            line.account->copy(*account);
    }
    if (m_amount->value() != 0) {
        setCell(m_editRow, amountColumn, twoDecimals(m_amount->value()));
        line.amount = m_amount->value();
    }
    if (!m_name->text().isEmpty()) {
        setCell(m_editRow, nameColumn, m_name->text());
        const SharedParties& shared = SharedParties::program();
        if (shared.sharedPerson->id() != -1)
            line.cust->copy(*shared.sharedPerson);
        if (shared.sharedCompany->companyid != -1)
            line.vend->copy(*shared.sharedCompany);
        if (shared.sharedOtherName->id() != -1)
            line.other->copy(*shared.sharedOtherName);
    }
    if (m_editRow > Deposit->list->Count())
        Deposit->list->addLine(line);
    else
        Deposit->list->item(m_editRow)->copy(line);
}

void qevCtrlDeposit::place(int row)
{
    using namespace qevCtrlDepositParts;
    m_grid->setCurrentCell(row - 1, m_grid->currentColumn() < 0 ? 0 : m_grid->currentColumn());
    // A row without an account shows none, so the combo cannot put the
    // account of another row on it.
    const QString name = cell(row, accountColumn);
    const auto account = name.isEmpty() ? nullptr : m_account->acct(name);
    if (account)
        m_account->setListIndex(account->ListPosition);
    else if (name.isEmpty())
        m_account->setListIndex(-1);
    const QString amount = cell(row, amountColumn);
    m_amount->setValue(amount.isEmpty() ? 0 : ValueText::toDouble(amount));
    if (cell(row, nameColumn).isEmpty()) {
        m_name->clear();
    } else {
        SharedParties& shared = SharedParties::program();
        shared.reset();
        if (row >= 1 && row <= Deposit->list->Count()) {
            const auto line = Deposit->list->item(row);
            shared.sharedPerson->copy(*line->cust);
            shared.sharedCompany->copy(*line->vend);
            shared.sharedOtherName->copy(*line->other);
        }
        m_suppressEvents = true;
        m_name->setText(cell(row, nameColumn));
        m_suppressEvents = false;
        m_choiceHeld = false;
    }
    placeEditors();
    focusByColumn();
}

void qevCtrlDeposit::accountPicked()
{
    const auto chosen = m_account->ListIndex() < 0 ? nullptr : m_account->acct();
    if (!chosen)
        return;
    const auto undeposited =
        m_undepositedAccounts->Count() > 0 ? m_undepositedAccounts->item(1) : nullptr;
    if (undeposited && chosen->id == undeposited->id) {
        MessageBox::inform(
            u"Undeposited funds cannot be used here\nPlease select another account"_s);
        m_account->setListIndex(-1);
        return;
    }
    // The editors hold the edit row, whichever row the selection shows.
    setCell(m_editRow, qevCtrlDepositParts::accountColumn, m_account->acctName());
}

void qevCtrlDeposit::amountChanged()
{
    if (m_suppressEvents)
        return;
    const double amount = m_amount->value();
    setCell(m_editRow, qevCtrlDepositParts::amountColumn,
            amount == 0 ? QString() : qevCtrlDepositParts::twoDecimals(amount));
}

void qevCtrlDeposit::nameChanged()
{
    if (m_suppressEvents || !m_name->text().isEmpty())
        return;
    SharedParties::program().reset();
    setCell(m_editRow, qevCtrlDepositParts::nameColumn, QString());
    if (m_editRow >= 1 && m_editRow <= Deposit->list->Count()) {
        const auto line = Deposit->list->item(m_editRow);
        line->cust = std::make_shared<qevClsPerson>();
        line->vend = std::make_shared<qevClsCompany>();
        line->other = std::make_shared<qevClsOtherName>();
    }
    m_choiceHeld = false;
}

void qevCtrlDeposit::openChooser()
{
    if (m_choiceHeld || m_suppressEvents || !choosePayer)
        return;
    SharedParties& shared = SharedParties::program();
    m_suppressEvents = true;
    if (shared.sharedPerson->id() != -1)
        m_oldCust->copy(*shared.sharedPerson);
    if (shared.sharedCompany->companyid != -1)
        m_oldVend->copy(*shared.sharedCompany);
    if (shared.sharedOtherName->id() != -1)
        m_oldOther->copy(*shared.sharedOtherName);
    m_choiceHeld = true;
    shared.reset();
    choosePayer(this);
    if (shared.sharedPerson->id() != -1)
        m_name->setText(shared.sharedPerson->FullName(false));
    if (shared.sharedCompany->companyid != -1)
        m_name->setText(shared.sharedCompany->companyName);
    if (shared.sharedOtherName->id() != -1)
        m_name->setText(shared.sharedOtherName->FullName(false));
    const bool chosen = shared.sharedPerson->id() != -1 || shared.sharedCompany->companyid != -1 ||
                        shared.sharedOtherName->id() != -1;
    if (!chosen) {
        // Nothing picked: the payer held before stays.
        if (m_oldCust->id() != -1) {
            shared.sharedPerson->copy(*m_oldCust);
            m_choiceHeld = false;
        }
        if (m_oldVend->companyid != -1) {
            shared.sharedCompany->copy(*m_oldVend);
            m_choiceHeld = false;
        }
        if (m_oldOther->id() != -1) {
            shared.sharedOtherName->copy(*m_oldOther);
            m_choiceHeld = false;
        }
    }
    m_oldCust = std::make_shared<qevClsPerson>();
    m_oldVend = std::make_shared<qevClsCompany>();
    m_oldOther = std::make_shared<qevClsOtherName>();
    m_suppressEvents = false;
}

qevClsBankDepositLineList& qevCtrlDeposit::getList()
{
    // What the editors hold goes into the line, the grid's cells are left as
    // they are. The editors belong to the row being edited, whichever row
    // the selection shows.
    qevClsBankDepositLine line;
    if (!m_account->Text().isEmpty())
        if (const auto account = m_account->acct())
            line.account = account;
    if (m_amount->value() != 0)
        line.amount = m_amount->value();
    if (!m_name->text().isEmpty()) {
        const SharedParties& shared = SharedParties::program();
        if (shared.sharedPerson->id() != -1)
            line.cust = shared.sharedPerson;
        if (shared.sharedOtherName->id() != -1)
            line.other = shared.sharedOtherName;
        if (shared.sharedCompany->companyid != -1)
            line.vend = shared.sharedCompany;
    }
    if (m_editRow > Deposit->list->Count())
        Deposit->list->addLine(line);
    else
        Deposit->list->item(m_editRow)->copy(line);
    return *Deposit->list;
}

void qevCtrlDeposit::fromDeposit()
{
    using namespace qevCtrlDepositParts;
    setUp();
    const auto accounts = m_account->accountlist();
    int row = 1;
    for (const auto& line : *Deposit->list) {
        if (row > lineRows)
            break;
        const QString name = line->account->id == -1 || !accounts
                                 ? line->account->acctName
                                 : line->account->FullName(accounts.get(), false, false);
        setCell(row, accountColumn, name.isEmpty() ? line->account->acctName : name);
        setCell(row, amountColumn, ValueText::fromDouble(line->amount));
        setCell(row, nameColumn, payerName(*line));
        ++row;
        // Row 1 is clicked after each line, so that at the end it is the
        // edit row with its values in the editors.
        clickRow(1);
    }
}

bool qevCtrlDeposit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::Resize) {
        fitColumns();
        placeEditors();
    }
    if (watched != m_name)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        openChooser();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The box is not typed into: Backspace takes the payer off, a key that
    // types a character asks for one, Tab moves on, and the other keys
    // (Shift, the arrows, Delete) do nothing.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return QWidget::eventFilter(watched, event);
    if (key->key() == Qt::Key_Backspace)
        m_name->clear();
    else if (!key->text().isEmpty() && key->key() != Qt::Key_Delete)
        openChooser();
    return true;
}
