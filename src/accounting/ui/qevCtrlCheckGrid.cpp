#include "accounting/ui/qevCtrlCheckGrid.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/RegisterVehicleRules.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "platform/DbException.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int gridRows = 20;
// Payable, receivable and non-posting accounts take no money of a check.
constexpr qint32 offeredTypes[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};

QString checkGridAmountText(double amount)
{
    return amount == 0 ? QString() : QString::number(amount, 'f', 2);
}

} // namespace

qevCtrlCheckGrid::qevCtrlCheckGrid(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(gridRows - 1, 4, this);
    m_grid->setObjectName(u"grdGrid"_s);
    m_grid->setHorizontalHeaderLabels({u"Account"_s, u"Amount"_s, u"Deal"_s, u"Memo"_s});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setVisible(false);
    layout->addWidget(m_grid, 1);

    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_account = new qevCtrlAcctListCombo(this);
    m_account->setObjectName(u"qevCboAccount"_s);
    for (const qint32 type : offeredTypes)
        m_account->acctTypeList.Add(type, QString(), 0);
    m_account->fillCombo();
    m_amount = new fuvCtlNumberBox(this);
    m_amount->setObjectName(u"numAmount"_s);
    m_amount->setMin(-99999.99);
    m_amount->setMax(99999.99);
    m_amount->setDataFormat(u"0.00"_s);
    m_amount->setAutoSelect(true);
    m_amount->setAlignment(1);
    QFont amountFont = m_amount->font();
    amountFont.setFamily(u"Tahoma"_s);
    m_amount->setFont(amountFont);
    m_deal = new QLineEdit(this);
    m_deal->setObjectName(u"txtDeal"_s);
    m_deal->setReadOnly(true);
    m_deal->installEventFilter(this);
    m_memo = new QLineEdit(this);
    m_memo->setObjectName(u"txtMemo"_s);
    // The editors float over the cells of the row being edited.
    for (QWidget* editor : std::initializer_list<QWidget*>{m_account, m_amount, m_deal, m_memo})
        editor->raise();
    for (QScrollBar* bar : {m_grid->verticalScrollBar(), m_grid->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { placeEditors(); });
    // The cells move when the grid lays out its headers and scroll bars,
    // also without the control changing size: the editors follow them.
    m_grid->viewport()->installEventFilter(this);

    connect(m_grid, &QTableWidget::cellClicked, this,
            [this](int row, int) { cellClicked(row + 1); });
    // The selected column outlives the cells' rewriting, which leaves the
    // grid without a current cell for a moment.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int, int column) {
        if (column >= 0)
            m_column = column;
    });
    connect(m_amount, &fuvCtlNumberBox::Change, this, [this] {
        if (m_updating)
            return;
        m_rows.editing().amount = m_amount->value();
        auto* cell = new QTableWidgetItem(checkGridAmountText(m_amount->value()));
        m_grid->setItem(m_rows.editRow() - 1, 1, cell);
    });
    connect(m_account, &qevCtrlAcctListCombo::Click, this, [this] {
        if (m_account->ListIndex() != -1)
            m_grid->setItem(m_rows.editRow() - 1, 0, new QTableWidgetItem(m_account->acctName()));
    });
}

qevCtrlCheckGrid::~qevCtrlCheckGrid() = default;

void qevCtrlCheckGrid::setCheck(std::shared_ptr<qevClsTransaction> check)
{
    m_rows.setCheck(std::move(check));
}

int qevCtrlCheckGrid::Row() const
{
    return m_rows.editRow();
}

void qevCtrlCheckGrid::setRow(int row)
{
    cellClicked(row);
}

void qevCtrlCheckGrid::loadCtrl()
{
    setRowsVisible(1);
    cellClicked(1);
}

void qevCtrlCheckGrid::addLine()
{
    cellClicked(m_grid->currentRow() + 1);
}

// The heading row is the grid's header, so the grid holds one row fewer.
int qevCtrlCheckGrid::Rows() const
{
    return m_grid->rowCount() + 1;
}

void qevCtrlCheckGrid::setRows(int rows)
{
    m_grid->setRowCount(std::max(rows - 1, 0));
}

int qevCtrlCheckGrid::Cols() const
{
    return m_grid->columnCount();
}

void qevCtrlCheckGrid::setCols(int columns)
{
    m_grid->setColumnCount(columns);
}

void qevCtrlCheckGrid::readEditors()
{
    CheckSplitRows::Editing& editing = m_rows.editing();
    // An account the picker does not offer stays on the line as it was.
    if (const auto chosen = m_account->ListIndex() == -1 ? nullptr : m_account->acct()) {
        editing.account = std::make_shared<qevClsAccount>();
        editing.account->copy(*chosen);
    }
    editing.amount = m_amount->value();
    editing.memo = m_memo->text();
    if (m_deal->text().isEmpty())
        editing.deal = RegisterLineDeal::none();
}

void qevCtrlCheckGrid::cellClicked(int row)
{
    m_dealChosen = false;
    readEditors();
    const int before = m_rows.editRow();
    // The row clicked again is loaded from its cells, as any row is: what
    // its editors took since and its cells do not show is dropped.
    const bool again = row == before;
    const QStringList shown = again ? cellTexts(row) : QStringList();
    if (again)
        loadFromCells(row, shown);
    else
        // The row left is committed with the account its Account cell names.
        takeAccountNamed(cellTexts(before).value(0));
    const int selected = m_rows.select(row);
    // A click below the lines lands on the first empty row; when that row
    // is not the one edited, the edited one is committed all the same.
    const bool committed = selected != before;
    refreshCells(true);
    // A row left shows its amount with two decimals.
    if (committed && before <= m_rows.lineCount()) {
        const double left = m_rows.check().list().item(before)->amount;
        if (left != 0)
            m_grid->setItem(before - 1, 1, new QTableWidgetItem(checkGridAmountText(left)));
    }
    // The new row has no line yet: its cells keep what they showed.
    if (again && row > m_rows.lineCount())
        for (int column = 0; column < shown.size(); ++column)
            m_grid->setItem(row - 1, column, new QTableWidgetItem(shown.at(column)));
    selectRow(selected);
    showEditors();
    placeEditors();
    // A row left writes the check total from the lines, whether or not it
    // came out as it was, and the host hears of it.
    if (committed)
        emit TotalChanged();
    if (row == selected || committed) {
        focusColumn(m_column);
        emit RowSelected();
    }
}

QStringList qevCtrlCheckGrid::cellTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        const QTableWidgetItem* item = m_grid->item(row - 1, column);
        texts.append(item ? item->text() : QString());
    }
    return texts;
}

// Selecting a row keeps the column the grid has selected.
void qevCtrlCheckGrid::selectRow(int row)
{
    m_grid->setCurrentCell(row - 1,
                           std::clamp(m_column, 0, std::max(m_grid->columnCount() - 1, 0)));
}

// The account and amount cells follow their editors at once; the deal and
// memo cells hold what the row's line held when the row was last left.
void qevCtrlCheckGrid::loadFromCells(int row, const QStringList& cells)
{
    const auto text = [&cells](int column) {
        return column < cells.size() ? cells.at(column) : QString();
    };
    CheckSplitRows::Editing& editing = m_rows.editing();
    takeAccountNamed(text(0));
    editing.amount = text(1).toDouble();
    const bool lineHasDeal = !text(2).isEmpty() && row <= m_rows.lineCount();
    editing.deal = RegisterLineDeal::none();
    if (lineHasDeal)
        editing.deal->copy(*m_rows.check().list().item(row)->deal);
    editing.memo = text(3);
}

void qevCtrlCheckGrid::takeAccountNamed(const QString& fullName)
{
    CheckSplitRows::Editing& editing = m_rows.editing();
    if (fullName.isEmpty()) {
        editing.account = std::make_shared<qevClsAccount>();
    } else if (const auto named = m_account->acct(fullName)) {
        // A name the picker cannot find leaves the account as it was.
        editing.account = std::make_shared<qevClsAccount>();
        editing.account->copy(*named);
    }
}

void qevCtrlCheckGrid::showEditors()
{
    m_updating = true;
    const CheckSplitRows::Editing& editing = m_rows.editing();
    if (editing.account->id == -1)
        m_account->setListIndex(m_account->expenseItem);
    else
        m_account->selectItem(editing.account->id, true, false);
    m_amount->setValue(editing.amount);
    m_deal->setText(RegisterLineDeal::hasVehicle(*editing.deal) ? editing.deal->car().carInfo()
                                                                : QString());
    m_memo->setText(editing.memo);
    m_updating = false;
}

void qevCtrlCheckGrid::refreshCells(bool keepAmountTexts)
{
    // An amount cell keeps the form it was written in (two decimals from the
    // editor, plain text from loading or balancing, 0 from voiding) while it
    // still shows its line's amount; the edited row's follows its editor.
    QStringList amountTexts;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const QTableWidgetItem* item = m_grid->item(row, 1);
        amountTexts.append(item ? item->text() : QString());
    }
    m_grid->clearContents();
    const auto accounts = m_account->accountlist();
    qint32 row = 0;
    for (const auto& line : m_rows.check().list()) {
        const QString name =
            line->account->id == -1
                ? QString()
                : (accounts ? line->account->FullName(accounts.get(), false, false) : QString());
        m_grid->setItem(row, 0,
                        new QTableWidgetItem(name.isEmpty() ? line->account->acctName : name));
        QString amountText = line->amount == 0 ? QString() : ValueText::fromDouble(line->amount);
        if (keepAmountTexts && row < amountTexts.size()) {
            const QString& before = amountTexts.at(row);
            bool number = false;
            const double shown = before.toDouble(&number);
            if (row == m_rows.editRow() - 1 ||
                (number && shown == line->amount) || (before.isEmpty() && line->amount == 0))
                amountText = before;
        }
        m_grid->setItem(row, 1, new QTableWidgetItem(amountText));
        m_grid->setItem(row, 2,
                        new QTableWidgetItem(RegisterLineDeal::hasVehicle(*line->deal)
                                                 ? line->deal->car().carInfo()
                                                 : QString()));
        m_grid->setItem(row, 3, new QTableWidgetItem(line->memo));
        ++row;
    }
}

void qevCtrlCheckGrid::setCheckTotal(double total)
{
    readEditors();
    m_rows.setCheckTotal(total);
    // The new row has no line yet: its cells keep what they showed.
    const int row = m_rows.editRow();
    const QStringList shown = row > m_rows.lineCount() ? cellTexts(row) : QStringList();
    refreshCells(true);
    for (int column = 0; column < shown.size(); ++column)
        m_grid->setItem(row - 1, column, new QTableWidgetItem(shown.at(column)));
    // The amount box brings an amount beyond its range to its limit; its own
    // change handling then writes the cell, so cell, box and row agree.
    if (m_rows.editRow() >= m_rows.lineCount())
        m_amount->setValue(m_rows.editing().amount);
    emit TotalChanged();
}

void qevCtrlCheckGrid::Clear()
{
    m_dealChosen = false;
    m_rows.clear();
    refreshCells(false);
    showEditors();
}

qevClsTransactionLineList& qevCtrlCheckGrid::getList()
{
    readEditors();
    return m_rows.getList();
}

void qevCtrlCheckGrid::fromTransaction()
{
    m_rows.select(1);
    refreshCells(false);
    showEditors();
    // Without lines the grid and its editors are only emptied: no row is
    // selected and the editors stay where they stood.
    if (m_rows.lineCount() == 0)
        return;
    selectRow(1);
    placeEditors();
    focusColumn(m_column);
    emit RowSelected();
}

bool qevCtrlCheckGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        placeEditors();
        return false;
    }
    if (watched != m_deal)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        searchVehicle();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Backspace takes the vehicle off the line; any other typed character
    // searches. Tab and the keys that type nothing move on as in any box.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->text().isEmpty())
        return QWidget::eventFilter(watched, event);
    if (key->key() == Qt::Key_Backspace) {
        m_dealChosen = false;
        m_deal->clear();
        m_rows.editing().deal = RegisterLineDeal::none();
        m_grid->setItem(m_rows.editRow() - 1, 2, new QTableWidgetItem());
    } else {
        searchVehicle();
    }
    return true;
}

void qevCtrlCheckGrid::voidTransaction()
{
    m_rows.voidLines();
    refreshCells(false);
    for (int row = 0; row < m_rows.lineCount(); ++row)
        m_grid->setItem(row, 1, new QTableWidgetItem(u"0"_s));
    selectRow(1);
    showEditors();
    placeEditors();
    focusColumn(m_column);
    emit RowSelected();
}

void qevCtrlCheckGrid::searchVehicle()
{
    // A deal just chosen stays until the row is left or Backspace takes it.
    if (!pickVehicle || m_dealChosen || m_updating)
        return;
    m_dealChosen = true;
    auto chosen = pickVehicle();
    CheckSplitRows::Editing& editing = m_rows.editing();
    if (chosen && RegisterLineDeal::hasVehicle(*chosen)) {
        editing.deal = chosen;
        m_deal->setText(chosen->car().carInfo());
        if (m_memo->text().isEmpty())
            m_memo->setText(chosen->car().carInfo());
    } else if (!RegisterLineDeal::hasVehicle(*editing.deal)) {
        m_dealChosen = false;
    }
    if (RegisterLineDeal::hasVehicle(*editing.deal))
        selectVehicleAccount(editing.deal->car().isSold());
}

void qevCtrlCheckGrid::selectVehicleAccount(bool sold)
{
    // Money spent on a car in stock is inventory; on a sold one, cost of
    // goods. The car is sold as the pick handed it over, or as the register
    // classified the line it was restored from.
    qint32 account = -1;
    try {
        const RegisterVehicleRules rules;
        account = sold ? rules.costOfGoodsId() : rules.inventoryId();
    } catch (const DbException&) {
        // The account stays as the user chose it.
        return;
    }
    if (account != -1)
        m_account->selectItem(account, false, false);
}

// The clicked column's editor takes the focus; the Deal column searches a
// vehicle. An editor off the visible rows takes nothing.
void qevCtrlCheckGrid::focusColumn(int column)
{
    QWidget* editors[] = {m_account, m_amount, m_deal, m_memo};
    if (column < 0 || column > 3 || !editors[column]->isVisible())
        return;
    if (column == 2)
        searchVehicle();
    else
        editors[column]->setFocus();
}

// The editors stand over the cells of the row being edited, and are hidden
// while that row is scrolled out of sight.
void qevCtrlCheckGrid::placeEditors()
{
    const int row = m_rows.editRow() - 1;
    QWidget* viewport = m_grid->viewport();
    const int inside = row < m_grid->rowCount() ? m_grid->rowViewportPosition(row) : -1;
    const bool seen = inside >= 0 && inside < viewport->height();
    const int top = viewport->mapTo(this, QPoint(0, seen ? inside : 0)).y();
    const int left = viewport->mapTo(this, QPoint(0, 0)).x();
    const int col0 = m_grid->columnWidth(0);
    const int col1 = m_grid->columnWidth(1);
    const int col2 = m_grid->columnWidth(2);
    m_account->move(left + 1, top + 2);
    m_amount->move(left + col0 + 1, top + 3);
    m_deal->move(left + col0 + col1, top);
    m_memo->move(left + col0 + col1 + col2, top);
    for (QWidget* editor : std::initializer_list<QWidget*>{m_account, m_amount, m_deal, m_memo})
        editor->setVisible(seen);
}

// Three tenths of the width for Account, Deal and Memo, one for Amount,
// each a little narrower; the editors take their columns' widths.
void qevCtrlCheckGrid::sizeColumns()
{
    constexpr double shares[] = {0.3, 0.1, 0.3, 0.3};
    constexpr int narrower = 6;
    for (int column = 0; column < 4 && column < m_grid->columnCount(); ++column)
        m_grid->setColumnWidth(
            column, int(fuvModMath::roundTo(double(width()) * shares[column], 0)) - narrower);
    const int rowHeight = m_grid->rowHeight(0);
    m_account->resize(m_grid->columnWidth(0) + 2, m_account->height());
    m_amount->resize(m_grid->columnWidth(1), rowHeight);
    m_deal->resize(m_grid->columnWidth(2) - 1, rowHeight);
    m_memo->resize(m_grid->columnWidth(3) - 1, rowHeight);
}

void qevCtrlCheckGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    sizeColumns();
    // The rows have a place only once the grid has its size.
    placeEditors();
}
