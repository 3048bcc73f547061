#include "accounting/ui/qevFrmPendingChecks.h"

#include "accounting/RegisterVehicleRules.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/CheckServices.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

qevFrmPendingChecks::qevFrmPendingChecks(CheckServices& checks,
                                         std::shared_ptr<qevClsPendingCheckList> list,
                                         Chosen chosen, QWidget* parent)
    : QDialog(parent), m_checks(checks), pendingChecks(std::move(list)), m_chosen(std::move(chosen))
{
    setObjectName(u"qevFrmPendingChecks"_s);
    setWindowTitle(u"Pending Checks"_s);
    auto* outer = new QVBoxLayout(this);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"grdPending"_s);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setVisible(false);
    // Wide enough that the amount column (a tenth of it) holds $99,999.99.
    m_grid->setMinimumSize(860, 260);
    outer->addWidget(m_grid, 1);
    auto* buttons = new QHBoxLayout;
    const QList<std::pair<QString, QString>> captions{
        {u"cmdOK"_s, u"Select"_s}, {u"cmdDelete"_s, u"Delete"_s}, {u"cmdExit"_s, u"Exit"_s}};
    for (const auto& [name, caption] : captions) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        buttons->addWidget(made);
    }
    outer->addLayout(buttons);
    // The bar the facade is handed while it works.
    auto* progress = new QProgressBar(this);
    progress->setObjectName(u"prgProgress"_s);
    progress->setTextVisible(false);
    outer->addWidget(progress);
    connect(findChild<QPushButton*>(u"cmdOK"_s), &QPushButton::clicked, this,
            &qevFrmPendingChecks::openPendingCheck);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &qevFrmPendingChecks::openPendingCheck);
    connect(findChild<QPushButton*>(u"cmdDelete"_s), &QPushButton::clicked, this,
            &qevFrmPendingChecks::deletePendingCheck);
    connect(findChild<QPushButton*>(u"cmdExit"_s), &QPushButton::clicked, this, &QDialog::reject);
    buildOptionsMenu();
    modMainForm::installBusyCloseGuard(this);
    refill();
    AutosizeCols(m_grid, -1, -1, false);
}

// The grid's pop-up menu, shown on a right click.
void qevFrmPendingChecks::buildOptionsMenu()
{
    m_options = new QMenu(u"Options"_s, this);
    m_options->setObjectName(u"mnuOptions"_s);
    QAction* choose = m_options->addAction(u"Choose"_s);
    choose->setObjectName(u"mnuChoose"_s);
    QAction* remove = m_options->addAction(u"Delete"_s);
    remove->setObjectName(u"mnuDelete"_s);
    connect(choose, &QAction::triggered, this, &qevFrmPendingChecks::openPendingCheck);
    connect(remove, &QAction::triggered, this, &qevFrmPendingChecks::deletePendingCheck);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_options->popup(m_grid->viewport()->mapToGlobal(at)); });
}

void qevFrmPendingChecks::AutosizeCols(QTableWidget* /*myGrid*/, int /*lFirstCol*/,
                                       int /*lLastCol*/, bool /*bCheckFont*/)
{
    // The columns keep the widths the list gives them; the user resizes them.
}

qevFrmPendingChecks::~qevFrmPendingChecks() = default;

void qevFrmPendingChecks::reject()
{
    if (!modMainForm::isBusy(this))
        QDialog::reject();
}

void qevFrmPendingChecks::refill()
{
    // The grid shows the headings as its first row, as the list lays out.
    TableWidgetGridSink sink(m_grid);
    pendingChecks->addToGrid(sink);
    // The headings of row 0 stand in the grid's header, where the user
    // widens or narrows a column; row i stays item i.
    QStringList headings;
    for (int column = 0; column < m_grid->columnCount(); ++column)
        headings.append(sink.text(0, column));
    m_grid->setHorizontalHeaderLabels(headings);
    m_grid->setRowHidden(0, true);
    m_grid->horizontalHeader()->show();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->setCurrentCell(-1, -1);
}

void qevFrmPendingChecks::openPendingCheck()
{
    const int row = m_grid->currentRow();
    const auto chosen = pendingChecks->item(row);
    if (row < 1 || !chosen) {
        MessageBox::error(u"Please choose a pending check"_s);
        return;
    }
    // A vehicle sold since the check was queued is paid through Cost of
    // Goods; one still in stock through Inventory Asset.
    m_grid->setEnabled(false);
    try {
        const RegisterVehicleRules rules;
        for (const auto& line : chosen->check().list()) {
            if (line->stockNum() <= 0)
                continue;
            const auto sale = RegisterVehicleRules::saleOf(line->stockNum());
            if (sale == RegisterVehicleRules::Sale::Missing)
                continue;
            const bool inStock = sale == RegisterVehicleRules::Sale::InStock;
            const auto& account = inStock ? rules.inventory() : rules.costOfGoods();
            line->deal->car().setIsSold(!inStock);
            // Without an account of the role the line has none to offer.
            line->account = account ? account : std::make_shared<qevClsAccount>();
        }
    } catch (const DbException& failure) {
        m_grid->setEnabled(true);
        MessageBox::error(failure.description());
        return;
    }
    chosen->check().pendingID = chosen->id();
    // The check writer shows the check before this list closes.
    if (m_chosen)
        m_chosen(*chosen);
    accept();
}

void qevFrmPendingChecks::deletePendingCheck()
{
    if (modMainForm::isBusy(this))
        return;
    const int row = m_grid->currentRow();
    const auto chosen = pendingChecks->item(row);
    if (row < 1 || !chosen) {
        MessageBox::error(u"Please choose a pending check"_s);
        return;
    }
    modMainForm::beginBusy(this);
    m_grid->setEnabled(false);
    qevClsErrorMsgs errmsgs;
    const bool removed = m_checks.deletePendingCheck(chosen->id(), errmsgs);
    if (removed) {
        pendingChecks->removeKey(chosen->id());
        refill();
    } else {
        MessageBox::error(errmsgs.Display());
    }
    m_grid->setEnabled(true);
    modMainForm::endBusy(this);
}
