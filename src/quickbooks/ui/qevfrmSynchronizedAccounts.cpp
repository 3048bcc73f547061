#include "quickbooks/ui/qevfrmSynchronizedAccounts.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/MessageBox.h"
#include "platform/ui/HeadingRowGridSink.h"
#include "platform/ui/ListWidgetSink.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "quickbooks/ui/QuickBooksSyncServices.h"
#include "quickbooks/ui/qevFrmCompareAccounts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QTableWidget* accountGrid(QWidget* parent, const QString& name)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    return grid;
}

template <typename T>
T* namedWidget(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

std::shared_ptr<qevClsAccount> askCompareWindow(QWidget* parent,
                                                const std::shared_ptr<qevClsAccount>& current,
                                                const std::shared_ptr<qevClsAccount>& fresh)
{
    auto* opener = qobject_cast<qevfrmSynchronizedAccounts*>(parent);
    qevFrmCompareAccounts window(parent, opener ? &opener->retAccount : nullptr);
    window.account1 = current;
    window.account2 = fresh;
    window.fillInfo();
    window.exec();
    return window.retAccount();
}

} // namespace

qevfrmSynchronizedAccounts::qevfrmSynchronizedAccounts(QuickBooksSyncServices& services,
                                                       QWidget* parent, ConflictChooser chooser)
    : QDialog(parent), m_services(services),
      m_chooser(chooser ? std::move(chooser) : ConflictChooser(askCompareWindow))
{
    setObjectName(u"qevfrmSynchronizedAccounts"_s);
    setWindowTitle(u"Synchronize Accounts"_s);
    build();
    qevClsErrorMsgs errmsgs;
    if (!m_services.getUnsynchronizedAccounts(m_association.qbAccountList,
                                              m_association.accountlist, m_association.compareList,
                                              m_association.forcedRelations, errmsgs)) {
        MessageBox::show(errmsgs.Display(), MessageBox::programTitle());
        m_Loaded = false;
        return;
    }
    m_Loaded = true;
    fillLists();
    drawAssociated();
    bucketList = m_services.boundRoles();
    m_tabs->setCurrentIndex(0);
}

qevfrmSynchronizedAccounts::~qevfrmSynchronizedAccounts() = default;

void qevfrmSynchronizedAccounts::build()
{
    auto* outer = new QVBoxLayout(this);
    m_tabs = namedWidget(new QTabWidget(this), u"SSTab1"_s);
    outer->addWidget(m_tabs);
    QFont fixed(u"Lucida Console"_s);
    fixed.setStyleHint(QFont::Monospace);

    auto* unassociated = new QWidget(this);
    auto* grid = new QGridLayout(unassociated);
    grid->addWidget(
        namedWidget(new QLabel(u" Quickbooks Accounts"_s, unassociated), u"lblQBAccounts"_s), 0, 0);
    grid->addWidget(
        namedWidget(new QLabel(u" Trevalin Accounts"_s, unassociated), u"lblTrevalinAccounts"_s), 0,
        1);
    m_qbList = namedWidget(new QListWidget(unassociated), u"lstQBAccounts"_s);
    m_list = namedWidget(new QListWidget(unassociated), u"lstTrevalinAccounts"_s);
    for (auto* list : {m_qbList, m_list}) {
        list->setFont(fixed);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    grid->addWidget(m_qbList, 1, 0);
    grid->addWidget(m_list, 1, 1);
    auto* addQb = namedWidget(new QPushButton(u"V V"_s, unassociated), u"cmdAddQB"_s);
    auto* addProgram = namedWidget(new QPushButton(u"V V"_s, unassociated), u"cmdAddTrevalin"_s);
    grid->addWidget(addQb, 2, 0, Qt::AlignRight);
    grid->addWidget(addProgram, 2, 1, Qt::AlignRight);
    auto* txtQb = namedWidget(new QLineEdit(unassociated), u"txtQB"_s);
    auto* txtProgram = namedWidget(new QLineEdit(unassociated), u"txtTrevalin"_s);
    txtQb->setReadOnly(true);
    txtProgram->setReadOnly(true);
    grid->addWidget(txtQb, 3, 0);
    grid->addWidget(txtProgram, 3, 1);
    grid->addWidget(namedWidget(new QLabel(u"This Account is Related To Item"_s, unassociated),
                                u"lblRelatedItem"_s),
                    4, 1);
    auto* related = namedWidget(new QLineEdit(unassociated), u"txtRelatedItem"_s);
    related->setReadOnly(true);
    grid->addWidget(related, 5, 1);
    auto* modes = new QWidget(unassociated);
    auto* modesLayout = new QVBoxLayout(modes);
    const QList<std::pair<QString, QString>> options{
        {u"optManual"_s, u"Manually Select Each Account"_s},
        {u"optSelectAllQB"_s, u"Select All Quickbook Entries"_s},
        {u"optAllDXMs"_s, u"Select All Trevlain DXM Entries"_s}};
    for (const auto& [name, caption] : options) {
        auto* option = namedWidget(new QRadioButton(caption, modes), name);
        modesLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this,
                &qevfrmSynchronizedAccounts::chooseSelectionMode);
    }
    control<QRadioButton>(u"optManual"_s)->setChecked(true);
    grid->addWidget(modes, 4, 0, 3, 1);
    auto* associateButton =
        namedWidget(new QPushButton(u"Associate"_s, unassociated), u"cmdAddToUpdateList"_s);
    grid->addWidget(associateButton, 6, 1, Qt::AlignRight);
    m_tabs->addTab(unassociated, u"Unassociated Accounts"_s);

    connect(addQb, &QPushButton::clicked, this, [this] { chooseAccount(true); });
    connect(addProgram, &QPushButton::clicked, this, [this] { chooseAccount(false); });
    connect(m_qbList, &QListWidget::itemDoubleClicked, this, [this, addQb] {
        if (addQb->isEnabled())
            chooseAccount(true);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this, addProgram] {
        if (addProgram->isEnabled())
            chooseAccount(false);
    });
    for (const bool packageSide : {true, false}) {
        QListWidget* list = packageSide ? m_qbList : m_list;
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list, packageSide](const QPoint& at) {
                    QMenu menu(packageSide ? u"QBList"_s : u"TrevalinList"_s, this);
                    menu.setObjectName(packageSide ? u"mnuQBList"_s : u"mnuTrevalinList"_s);
                    QAction* deselectAction = menu.addAction(u"Deselect"_s);
                    deselectAction->setObjectName(packageSide ? u"mnuDeselectQB"_s
                                                              : u"mnuDeselectTrevalin"_s);
                    if (menu.exec(list->mapToGlobal(at)) == deselectAction)
                        deselect(packageSide);
                });
    }
    connect(associateButton, &QPushButton::clicked, this, &qevfrmSynchronizedAccounts::associate);

    auto* associated = new QWidget(this);
    auto* associatedLayout = new QVBoxLayout(associated);
    associatedLayout->addWidget(
        namedWidget(new QLabel(u" Associated Accounts"_s, associated), u"lblAssociatedAccounts"_s));
    m_associated = accountGrid(associated, u"grdAssociatedAccounts"_s);
    associatedLayout->addWidget(m_associated, 2);
    associatedLayout->addWidget(
        namedWidget(new QLabel(u" Differences"_s, associated), u"lblDifferences"_s));
    m_differences = accountGrid(associated, u"grdDifferences"_s);
    associatedLayout->addWidget(m_differences, 1);
    auto* dataToUse = namedWidget(new QGroupBox(u"Data To Use"_s, associated), u"fmeDataToUse"_s);
    auto* dataLayout = new QHBoxLayout(dataToUse);
    dataLayout->addWidget(namedWidget(new QRadioButton(u"Quick Books"_s, dataToUse), u"optQB"_s));
    auto* programWins =
        namedWidget(new QRadioButton(u"Trevalin DXM"_s, dataToUse), u"optTrevalin"_s);
    programWins->setChecked(true);
    dataLayout->addWidget(programWins);
    associatedLayout->addWidget(dataToUse);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(namedWidget(new QCheckBox(u"Add All"_s, associated), u"chkAddAll"_s));
    bottom->addStretch(1);
    auto* updateList =
        namedWidget(new QPushButton(u"Add To Update List"_s, associated), u"cmdUpdateList"_s);
    bottom->addWidget(updateList);
    associatedLayout->addLayout(bottom);
    m_tabs->addTab(associated, u"Associated Accounts"_s);
    connect(m_associated, &QTableWidget::cellClicked, this,
            &qevfrmSynchronizedAccounts::showDifferences);
    connect(updateList, &QPushButton::clicked, this, &qevfrmSynchronizedAccounts::addToUpdateList);

    auto* toUpdate = new QWidget(this);
    auto* toUpdateLayout = new QVBoxLayout(toUpdate);
    m_toUpdate = accountGrid(toUpdate, u"grdAccountsToUpdate"_s);
    toUpdateLayout->addWidget(m_toUpdate, 1);
    auto* updateButton = namedWidget(new QPushButton(u"Update"_s, toUpdate), u"cmdUpdate"_s);
    toUpdateLayout->addWidget(updateButton, 0, Qt::AlignRight);
    m_tabs->addTab(toUpdate, u"Accounts To Be Updated"_s);
    connect(updateButton, &QPushButton::clicked, this, &qevfrmSynchronizedAccounts::update);
    // The list's columns take their widths from the grid's own width, which
    // the grid only has once its tab is shown: drawn again there.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, toUpdate](int index) {
        if (m_tabs->widget(index) == toUpdate)
            drawUpdateList();
    });
    resize(860, 600);
}

void qevfrmSynchronizedAccounts::fillLists()
{
    QString parentName;
    qint32 selected = -1;
    qint32 toSelect = -1;
    ListWidgetSink qbSink(m_qbList);
    m_association.qbAccountList.fillCombo(qbSink, qbnameList, parentName, 0, selected, toSelect,
                                          nullptr, false, false);
    ListWidgetSink sink(m_list);
    m_association.accountlist.fillCombo(sink, namelist, parentName, 0, selected, toSelect, nullptr,
                                        false, false);
    m_qbList->setCurrentRow(-1);
    m_list->setCurrentRow(-1);
}

void qevfrmSynchronizedAccounts::drawAssociated()
{
    HeadingRowGridSink grid(m_associated);
    m_association.compareList.addToGrid(grid);
}

void qevfrmSynchronizedAccounts::drawUpdateList()
{
    TableWidgetGridSink grid(m_toUpdate);
    qint32 row = 1;
    m_association.accountsToUpdate.addToGrid(grid, nullptr, false, row, 0);
    m_toUpdate->setColumnHidden(0, true);
}

void qevfrmSynchronizedAccounts::chooseAccount(bool packageSide)
{
    auto& chosen = packageSide ? currQBAccount : currAccount;
    QListWidget* list = packageSide ? m_qbList : m_list;
    const QStringList& names = packageSide ? qbnameList : namelist;
    qevClsAccountList& side = packageSide ? m_association.qbAccountList : m_association.accountlist;
    chosen.reset();
    const int row = list->currentRow();
    if (row < 0 || !list->currentItem() || !list->currentItem()->isSelected() ||
        row >= names.size())
        return;
    const auto account = side.item(names.at(row), false, false, true);
    if (!account)
        return;
    if (account->Children()->Count() > 0) {
        MessageBox::show(
            u"This account has unassociated children, please associate child accounts first."_s,
            MessageBox::programTitle());
        return;
    }
    chosen = account;
    control<QLineEdit>(packageSide ? u"txtQB"_s : u"txtTrevalin"_s)
        ->setText(account->FullName(&side, true, false));
    if (!packageSide && bucketList)
        control<QLineEdit>(u"txtRelatedItem"_s)
            ->setText(bucketList->getBucketWithAccountID(account->id)->RelatedItem());
}

void qevfrmSynchronizedAccounts::deselect(bool packageSide)
{
    QListWidget* list = packageSide ? m_qbList : m_list;
    list->setCurrentRow(-1);
    list->clearSelection();
    control<QLineEdit>(packageSide ? u"txtQB"_s : u"txtTrevalin"_s)->clear();
    (packageSide ? currQBAccount : currAccount).reset();
}

void qevfrmSynchronizedAccounts::chooseSelectionMode()
{
    const bool manual = control<QRadioButton>(u"optManual"_s)->isChecked();
    control<QPushButton>(u"cmdAddQB"_s)->setEnabled(manual);
    control<QPushButton>(u"cmdAddTrevalin"_s)->setEnabled(manual);
    if (manual)
        return;
    currQBAccount.reset();
    currAccount.reset();
    control<QLineEdit>(u"txtTrevalin"_s)->clear();
    control<QLineEdit>(u"txtQB"_s)->clear();
}

void qevfrmSynchronizedAccounts::associate()
{
    qevClsErrorMsgs errmsgs;
    if (control<QRadioButton>(u"optManual"_s)->isChecked())
        m_association.associatePair(currQBAccount, currAccount, errmsgs);
    else if (control<QRadioButton>(u"optAllDXMs"_s)->isChecked())
        m_association.associateLevel(false, errmsgs);
    else
        m_association.associateLevel(true, errmsgs);
    drawAssociated();
    control<QLineEdit>(u"txtTrevalin"_s)->clear();
    control<QLineEdit>(u"txtQB"_s)->clear();
    fillLists();
    currQBAccount.reset();
    currAccount.reset();
    if (errmsgs.Count() > 0)
        MessageBox::show(errmsgs.Display(), MessageBox::programTitle());
}

void qevfrmSynchronizedAccounts::showDifferences()
{
    const int row = HeadingRowGridSink(m_associated).currentRow();
    if (row < 1 || row > m_association.compareList.Count())
        return;
    TableWidgetGridSink grid(m_differences);
    m_association.compareList.item(row)->addToGrid(grid);
}

void qevfrmSynchronizedAccounts::buildUpdateList(qint32 position)
{
    std::shared_ptr<qevClsAccount> base;
    const auto existing = m_association.buildUpdateList(
        position, control<QRadioButton>(u"optQB"_s)->isChecked(), base);
    if (!existing)
        return;
    retAccount = m_chooser(this, existing, base);
    AccountAssociation::settleConflict(*existing, base, retAccount);
    retAccount.reset();
}

void qevfrmSynchronizedAccounts::addToUpdateList()
{
    if (control<QCheckBox>(u"chkAddAll"_s)->isChecked()) {
        while (m_association.compareList.Count() > 0)
            buildUpdateList(1);
    } else {
        const int row = HeadingRowGridSink(m_associated).currentRow();
        if (row >= 1 && row <= m_association.compareList.Count())
            buildUpdateList(row);
    }
    drawAssociated();
    drawUpdateList();
}

void qevfrmSynchronizedAccounts::update()
{
    qevClsErrorMsgs errmsgs;
    if (!m_services.synchronizeAccounts(m_association.accountsToUpdate, errmsgs)) {
        MessageBox::show(u"An Error Has Occured: "_s + errmsgs.Display(),
                         MessageBox::programTitle());
        return;
    }
    // The update list stays as it was sent.
    MessageBox::show(u"Updated"_s, u"Success!"_s);
}
