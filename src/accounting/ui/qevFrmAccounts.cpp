#include "accounting/ui/qevFrmAccounts.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsAccountTypeList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/AccountingServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsCompany.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/ProgressBarSink.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/Module1Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace qevFrmAccountsParts {
QTableWidget* grid(const QString& name, QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    return table;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A labelled text box on a row of the account page.
QLineEdit* textRow(QFormLayout* page, const QString& name, const QString& caption)
{
    auto* box = new QLineEdit(page->parentWidget());
    box->setObjectName(name);
    page->addRow(caption, box);
    return box;
}

void errorBox(const qevClsErrorMsgs& errmsgs)
{
    MessageBox::error(u"An Error Has Occured: "_s + errmsgs.Display());
}

// Offers what is not taken yet, with nothing chosen, and lists what is.
template <class List>
void refillPickList(List& offered, const List& taken, QComboBox* combo, QTableWidget* grid)
{
    offered.fillList(false, &taken, false);
    ComboBoxSink sink(combo);
    const QSignalBlocker quiet(combo);
    offered.fillCombo(sink);
    combo->setCurrentIndex(-1);
    TableWidgetGridSink rows(grid);
    taken.addToGrid(rows);
}

} // namespace qevFrmAccountsParts

qevFrmAccounts::qevFrmAccounts(AccountingServices& services, JournalPartyChooser* chooser,
                               QWidget* parent)
    : QDialog(parent), m_services(services), m_chooser(chooser),
      m_details(std::make_shared<qevclsAccountDetailList>()),
      m_roles(std::make_unique<qevClsBucketList>()), m_items(std::make_unique<qevClsQBItemList>())
{
    setObjectName(u"qevFrmAccounts"_s);
    setWindowTitle(u"Accounts"_s);
    resize(900, 560);
    auto* outer = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"SSTab1"_s);
    auto* accounts = new QWidget(m_tabs);
    auto* buckets = new QWidget(m_tabs);
    auto* items = new QWidget(m_tabs);
    m_tabs->addTab(accounts, u"Accounts"_s);
    m_tabs->addTab(buckets, u"Buckets"_s);
    m_tabs->addTab(items, u"Items"_s);
    outer->addWidget(m_tabs, 1);
    auto* bottom = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"prgProgress"_s);
    m_progress->setTextVisible(false);
    // A chart written with the bar hides it when done; its place stays, so
    // Reset keeps its own size and spot instead of taking the whole row.
    QSizePolicy barPolicy = m_progress->sizePolicy();
    barPolicy.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(barPolicy);
    bottom->addWidget(m_progress, 1);
    auto* cmdReset = qevFrmAccountsParts::button(u"cmdReset"_s, u"Reset"_s, this);
    connect(cmdReset, &QPushButton::clicked, this, &qevFrmAccounts::resetClicked);
    bottom->addWidget(cmdReset);
    outer->addLayout(bottom);

    buildAccountsTab(accounts);
    buildBucketsTab(buckets);
    buildItemsTab(items);

    // Opening: the roles and items still to bind, then the chart.
    m_tabs->setCurrentIndex(0);
    qevClsBucketList bound;
    bound.fillList(true);
    refillRoles(bound);
    qevClsQBItemList mapped;
    mapped.fillList(true);
    refillItems(mapped);
    loadAccounts();
    m_details = std::make_shared<qevclsAccountDetailList>();
    m_shownAccountId = -1;
    setViewMode(0);
}

qevFrmAccounts::~qevFrmAccounts() = default;

void qevFrmAccounts::setDrillDown(qint32 kind, DrillDown drillDown)
{
    m_drillDowns.insert(kind, std::move(drillDown));
}

void qevFrmAccounts::buildAccountsTab(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    m_fmeAccountList = new QGroupBox(u"Account List"_s, tab);
    m_fmeAccountList->setObjectName(u"fmeAccountList"_s);
    auto* list = new QVBoxLayout(m_fmeAccountList);
    list->addWidget(new QLabel(u"  Chart of Accounts"_s, m_fmeAccountList));
    m_grdAccountList = qevFrmAccountsParts::grid(u"grdAccountList"_s, m_fmeAccountList);
    m_grdAccountList->setContextMenuPolicy(Qt::CustomContextMenu);
    list->addWidget(m_grdAccountList, 1);
    m_fmeHide = new QFrame(m_fmeAccountList);
    m_fmeHide->setObjectName(u"fmeHide"_s);
    m_fmeHide->setAutoFillBackground(true);
    m_fmeHide->hide();
    m_cmdShowDetails =
        qevFrmAccountsParts::button(u"cmdShowDetails"_s, u"Show Details"_s, m_fmeAccountList);
    m_cmdShowDetails->setMinimumWidth(120);
    list->addWidget(m_cmdShowDetails, 0, Qt::AlignRight);
    layout->addWidget(m_fmeAccountList, 1);

    m_menu = new QMenu(u"Account Optoins"_s, this);
    m_menu->setObjectName(u"mnuAccountOptions"_s);
    m_menu->addAction(u"&New"_s, this, &qevFrmAccounts::newAccount)
        ->setObjectName(u"mnuNewAccount"_s);
    m_menu->addAction(u"&Edit"_s, this, &qevFrmAccounts::editAccount)->setObjectName(u"mnuEdit"_s);
    m_menu->addSeparator()->setObjectName(u"menSep1"_s);
    connect(m_grdAccountList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_menu->popup(m_grdAccountList->viewport()->mapToGlobal(at));
    });
    connect(m_grdAccountList, &QTableWidget::cellDoubleClicked, this,
            [this] { gridDoubleClicked(); });
    connect(m_cmdShowDetails, &QPushButton::clicked, this, &qevFrmAccounts::showDetailsClicked);

    m_fmeAddAccount = new QGroupBox(u"Account"_s, tab);
    m_fmeAddAccount->setObjectName(u"fmeAddAccount"_s);
    auto* page = new QFormLayout(m_fmeAddAccount);
    m_lblPageTitle = new QLabel(u"  Account"_s, m_fmeAddAccount);
    page->addRow(m_lblPageTitle);
    m_cboAccountType = new QComboBox(m_fmeAddAccount);
    m_cboAccountType->setObjectName(u"cboAccountType"_s);
    page->addRow(u"Account Type"_s, m_cboAccountType);
    m_txtAcctName = qevFrmAccountsParts::textRow(page, u"txtAcctName"_s, u"Account Name"_s);
    m_txtAcctDescription =
        qevFrmAccountsParts::textRow(page, u"txtAcctDescription"_s, u"Description"_s);
    m_txtNumber = qevFrmAccountsParts::textRow(page, u"txtNumber"_s, u"Number"_s);
    m_chkHasParent = new QCheckBox(u"Parent Account"_s, m_fmeAddAccount);
    m_chkHasParent->setObjectName(u"chkHasParent"_s);
    m_cboParentAccount = new QComboBox(m_fmeAddAccount);
    m_cboParentAccount->setObjectName(u"cboParentAccount"_s);
    page->addRow(m_chkHasParent, m_cboParentAccount);
    m_txtParentAccount = new QLineEdit(m_fmeAddAccount);
    m_txtParentAccount->setObjectName(u"txtParentAccount"_s);
    m_txtParentAccount->setReadOnly(true);
    page->addRow(QString(), m_txtParentAccount);
    m_chkInactive = new QCheckBox(u"Account is inactive"_s, m_fmeAddAccount);
    m_chkInactive->setObjectName(u"chkInactive"_s);
    page->addRow(m_chkInactive);
    m_fmeOpeningBallance = new QGroupBox(m_fmeAddAccount);
    m_fmeOpeningBallance->setObjectName(u"fmeOpeningBallance"_s);
    auto* opening = new QHBoxLayout(m_fmeOpeningBallance);
    opening->addWidget(new QLabel(u"Opening Ballance"_s, m_fmeOpeningBallance));
    m_numOpenBallance = new fuvCtlNumberBox(m_fmeOpeningBallance);
    m_numOpenBallance->setObjectName(u"numOpenBallance"_s);
    m_numOpenBallance->setDataFormat(u"0.00"_s);
    opening->addWidget(m_numOpenBallance);
    opening->addWidget(new QLabel(u"as of"_s, m_fmeOpeningBallance));
    m_dtpOpenDate = new QDateEdit(m_fmeOpeningBallance);
    m_dtpOpenDate->setObjectName(u"dtpOpenDate"_s);
    m_dtpOpenDate->setDisplayFormat(u"M/d/yyyy"_s);
    opening->addWidget(m_dtpOpenDate);
    page->addRow(m_fmeOpeningBallance);
    m_fmeAccountNumber = new QGroupBox(m_fmeAddAccount);
    m_fmeAccountNumber->setObjectName(u"fmeAccountNumber"_s);
    auto* number = new QHBoxLayout(m_fmeAccountNumber);
    m_lblAccountNumber = new QLabel(u"Bank Acct Num."_s, m_fmeAccountNumber);
    m_lblAccountNumber->setObjectName(u"lblAccountNumber"_s);
    m_lblAccountNumber->setMinimumWidth(140);
    number->addWidget(m_lblAccountNumber);
    m_txtBankAcctNum = new QLineEdit(m_fmeAccountNumber);
    m_txtBankAcctNum->setObjectName(u"txtBankAcctNum"_s);
    number->addWidget(m_txtBankAcctNum);
    page->addRow(m_fmeAccountNumber);
    m_fmeNote = new QGroupBox(u"Note"_s, m_fmeAddAccount);
    m_fmeNote->setObjectName(u"fmeNote"_s);
    auto* note = new QHBoxLayout(m_fmeNote);
    note->addWidget(new QLabel(u"Note"_s, m_fmeNote));
    m_txtNote = new QLineEdit(m_fmeNote);
    m_txtNote->setObjectName(u"txtNote"_s);
    note->addWidget(m_txtNote);
    page->addRow(m_fmeNote);
    auto* pageButtons = new QHBoxLayout;
    m_cmdNext = qevFrmAccountsParts::button(u"cmdNext"_s, u"Next"_s, m_fmeAddAccount);
    auto* cmdCancel = qevFrmAccountsParts::button(u"cmdCancel(0)"_s, u"Cancel"_s, m_fmeAddAccount);
    // The page's corner button does what Cancel does.
    auto* cmdClose = qevFrmAccountsParts::button(u"cmdCancel(1)"_s, u"X"_s, m_fmeAddAccount);
    cmdClose->setMaximumWidth(32);
    auto* cmdOk = qevFrmAccountsParts::button(u"cmdUpdate"_s, u"OK"_s, m_fmeAddAccount);
    pageButtons->addWidget(m_cmdNext);
    pageButtons->addStretch();
    pageButtons->addWidget(cmdCancel);
    pageButtons->addWidget(cmdOk);
    pageButtons->addWidget(cmdClose);
    page->addRow(pageButtons);
    layout->addWidget(m_fmeAddAccount, 1);
    m_fmeAddAccount->hide();

    m_cboAccountType->installEventFilter(this);
    connect(m_cboAccountType, &QComboBox::currentIndexChanged, this, [this] { typeChosen(); });
    connect(m_cboParentAccount, &QComboBox::currentIndexChanged, this, [this] { parentChosen(); });
    connect(m_chkHasParent, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked)
            return;
        // Taking the selection away is a parent choice with nothing chosen,
        // also when the list had nothing chosen already.
        if (m_cboParentAccount->currentIndex() < 0)
            parentChosen();
        else
            m_cboParentAccount->setCurrentIndex(-1);
    });
    connect(m_cmdNext, &QPushButton::clicked, this, &qevFrmAccounts::nextClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &qevFrmAccounts::cancelPage);
    connect(cmdClose, &QPushButton::clicked, this, &qevFrmAccounts::cancelPage);
    connect(cmdOk, &QPushButton::clicked, this, &qevFrmAccounts::okClicked);
}

bool qevFrmAccounts::eventFilter(QObject* watched, QEvent* event)
{
    // A type is picked from the list: typed letters would choose a type by
    // its first letters behind the user's back.
    if (watched == m_cboAccountType && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text.at(0).isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmAccounts::buildBucketsTab(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    auto* frame = new QGroupBox(u"Associate Account With Bucket"_s, tab);
    frame->setObjectName(u"fmeAssAcctWithBucket"_s);
    auto* form = new QFormLayout(frame);
    m_cboBucket = new QComboBox(frame);
    m_cboBucket->setObjectName(u"cboBucket"_s);
    form->addRow(u"Bucket"_s, m_cboBucket);
    // Filled with the accounts of a role's type once a role is chosen.
    m_cboAccount = new qevCtrlAcctListCombo(frame);
    form->addRow(u"Account"_s, m_cboAccount);
    auto* cmdAssociate = qevFrmAccountsParts::button(u"cmdAssociate"_s, u"Associate"_s, frame);
    form->addRow(QString(), cmdAssociate);
    layout->addWidget(frame);
    m_grdAssociatedAccounts = qevFrmAccountsParts::grid(u"grdAssociatedAccounts"_s, tab);
    layout->addWidget(m_grdAssociatedAccounts, 1);
    connect(m_cboBucket, &QComboBox::currentIndexChanged, this, [this] { bucketChosen(); });
    connect(cmdAssociate, &QPushButton::clicked, this, &qevFrmAccounts::associateClicked);
}

void qevFrmAccounts::buildItemsTab(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    auto* frame = new QGroupBox(tab);
    frame->setObjectName(u"Frame2"_s);
    auto* form = new QFormLayout(frame);
    m_cboDXMItem = new QComboBox(frame);
    m_cboDXMItem->setObjectName(u"cboDXMItem"_s);
    form->addRow(u"Trevalin DXM Item"_s, m_cboDXMItem);
    m_txtQbItem = new QLineEdit(frame);
    m_txtQbItem->setObjectName(u"txtQbItem"_s);
    form->addRow(u"Quickbooks  Item"_s, m_txtQbItem);
    auto* cmdAssociateItems =
        qevFrmAccountsParts::button(u"cmdAssociateItems"_s, u"Associate"_s, frame);
    form->addRow(QString(), cmdAssociateItems);
    layout->addWidget(frame);
    m_grdAssociatedItem = qevFrmAccountsParts::grid(u"grdAssociatedItem"_s, tab);
    layout->addWidget(m_grdAssociatedItem, 1);
    connect(cmdAssociateItems, &QPushButton::clicked, this, &qevFrmAccounts::associateItemsClicked);
}

void qevFrmAccounts::loadAccounts()
{
    m_parentNameList.clear();
    m_accountlist = std::make_shared<qevClsAccountList>();
    vendor = std::make_shared<qevClsCompany>();
    m_account = std::make_shared<qevClsAccount>();
    m_editedId = -1;
    m_fillingParents = false;
    ComboBoxSink types(m_cboAccountType);
    m_cboAccountType->blockSignals(true);
    qevClsAccountType::fillCombo(types);
    m_cboAccountType->setCurrentIndex(-1);
    m_cboAccountType->blockSignals(false);
    m_accountlist->fillList();
    writeChart(false);
    m_shownAccountId = -1;
    m_details = std::make_shared<qevclsAccountDetailList>();
    setViewMode(0);
    if (m_cboAccountType->count() > 0)
        m_cboAccountType->setCurrentIndex(0);
    m_txtAcctDescription->clear();
    m_txtAcctName->clear();
    m_txtBankAcctNum->clear();
    m_txtNote->clear();
    m_txtNumber->clear();
    m_dtpOpenDate->setDate(QDate::currentDate());
    m_numOpenBallance->setValue(0);
    m_chkInactive->setChecked(false);
}

void qevFrmAccounts::writeChart(bool withProgress)
{
    TableWidgetGridSink sink(m_grdAccountList);
    ProgressBarSink progress(m_progress);
    qint32 firstRow = 1;
    coverGrid(true);
    m_grdAccountList->setUpdatesEnabled(false);
    m_accountlist->addToGrid(sink, withProgress ? &progress : nullptr, true, firstRow, 0);
    m_grdAccountList->setColumnHidden(0, true);
    m_grdAccountList->setUpdatesEnabled(true);
    coverGrid(false);
}

void qevFrmAccounts::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_chartSized)
        return;
    m_chartSized = true;
    if (m_viewMode == 0)
        writeChart(false);
}

void qevFrmAccounts::coverGrid(bool cover)
{
    if (cover) {
        m_fmeHide->setGeometry(m_grdAccountList->geometry());
        m_fmeHide->raise();
    }
    m_fmeHide->setVisible(cover);
}

void qevFrmAccounts::setViewMode(qint32 mode)
{
    m_viewMode = mode;
    m_cmdShowDetails->setText(mode == 0 ? u"Show Details"_s : u"Show Accounts"_s);
    m_grdAccountList->setColumnHidden(0, mode == 0);
}

void qevFrmAccounts::typeChosen()
{
    const int index = m_cboAccountType->currentIndex();
    if (index < 0)
        return;
    m_account->accountType()->accountType = m_cboAccountType->itemData(index).toInt();
    fillParents(-1);
    const bool number = m_account->showAccountNumber();
    m_fmeAccountNumber->setVisible(number);
    m_fmeNote->setVisible(!number);
    m_lblAccountNumber->setText(m_account->AcctNumberDisplay());
    m_fmeOpeningBallance->setVisible(m_account->showOpeningBallance());
}

void qevFrmAccounts::fillParents(qint32 select)
{
    m_parentAccountList = std::make_shared<qevClsAccountList>();
    qevClsAccountTypeList types;
    types.Add(m_account->accountType()->accountType, QString(), 0);
    m_parentAccountList->fillList(&types);
    listParents(select);
}

void qevFrmAccounts::listParents(qint32 select)
{
    // Only a chosen entry is a parent choice: a list with nothing chosen
    // leaves the shown parent and its tick as they are.
    if (refillParents(select) >= 0)
        parentChosen();
}

qint32 qevFrmAccounts::refillParents(qint32 select)
{
    m_parentNameList.clear();
    m_fillingParents = true;
    ComboBoxSink sink(m_cboParentAccount);
    QString parentName;
    qint32 selected = -1;
    m_cboParentAccount->clear();
    m_parentAccountList->fillCombo(sink, m_parentNameList, parentName, 0, selected, select, nullptr,
                                   true, false);
    // The combo picks its first entry by itself; only the fill's choice
    // counts.
    m_cboParentAccount->setCurrentIndex(selected);
    m_fillingParents = false;
    return selected;
}

void qevFrmAccounts::parentChosen()
{
    if (m_fillingParents)
        return;
    const int index = m_cboParentAccount->currentIndex();
    if (index < 0 || index >= m_parentNameList.size()) {
        m_txtParentAccount->clear();
        m_chkHasParent->setChecked(false);
        return;
    }
    m_chkHasParent->setChecked(true);
    const auto parent = m_parentAccountList->item(m_parentNameList.at(index));
    if (!parent)
        return;
    m_txtParentAccount->setText(parent->FullName(m_parentAccountList.get(), true, false));
    // The list is filled again with the chosen parent marked and chosen, so
    // the mark of an earlier parent goes.
    refillParents(parent->id);
}

qint32 qevFrmAccounts::currentAccountRow() const
{
    const int row = m_grdAccountList->currentRow();
    if (m_viewMode != 0 || row < 1)
        return -1;
    const QTableWidgetItem* cell = m_grdAccountList->item(row, 0);
    return cell ? cell->text().toInt() : -1;
}

void qevFrmAccounts::newAccount()
{
    // A new account is a record of its own: after an edit the page's fields
    // keep their texts, but nothing of the edited account behind them (its
    // link to the accounting package, check number, card type, balance).
    auto fresh = std::make_shared<qevClsAccount>();
    fresh->accountType()->accountType = m_account->accountType()->accountType;
    m_account = std::move(fresh);
    m_fmeAccountList->hide();
    m_fmeAddAccount->show();
    m_lblPageTitle->setText(u" New Account"_s);
    m_fmeOpeningBallance->setEnabled(true);
    m_cmdNext->show();
    m_editedId = -1;
}

void qevFrmAccounts::editAccount()
{
    const qint32 id = currentAccountRow();
    if (id == -1)
        return;
    m_fmeAccountList->hide();
    m_fmeAddAccount->show();
    m_lblPageTitle->setText(u" Edit Account"_s);
    auto found = m_accountlist->findItem(id, QString());
    if (!found)
        found = std::make_shared<qevClsAccount>();
    // The page edits a copy; OK stores it under the account's own id.
    m_account = std::make_shared<qevClsAccount>();
    m_account->copy(*found);
    m_editedId = found->id;
    const QString description = found->accountType()->description();
    const int type = m_cboAccountType->findText(description);
    // The type shown already raises no change of its own, but the parent
    // list still holds the last account's parent chosen: the type choice
    // reads the list afresh on every edit. Any other type is completed in
    // the list as typed text is: one it does not offer passes through its
    // first entry and ends with none chosen.
    if (type >= 0 && type == m_cboAccountType->currentIndex())
        typeChosen();
    else
        Module1::autoCompleteCombo(m_cboAccountType, description, true);
    m_txtAcctName->setText(found->acctName);
    m_txtAcctDescription->setText(found->description);
    m_txtNumber->setText(found->Number);
    // The number and the note are shown because OK stores them from the
    // page. The opening balance and its date are an edit's to keep: their
    // fields keep what they hold, and OK leaves the stored ones alone.
    m_txtBankAcctNum->setText(found->AccountNumber);
    m_txtNote->setText(found->note);
    if (found->parentID != -1)
        listParents(found->parentID);
    m_fmeOpeningBallance->setEnabled(false);
    m_cmdNext->hide();
    m_chkInactive->setChecked(found->inActive);
}

void qevFrmAccounts::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        !m_fmeAddAccount->isHidden()) {
        cancelPage();
        return;
    }
    QDialog::keyPressEvent(event);
}

void qevFrmAccounts::cancelPage()
{
    m_fmeAccountList->show();
    m_fmeAddAccount->hide();
}

void qevFrmAccounts::nextClicked()
{
    loadAccounts();
}

void qevFrmAccounts::resetClicked()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    loadAccounts();
    modMainForm::endBusy(this);
}

void qevFrmAccounts::okClicked()
{
    if (modMainForm::isBusy(this))
        return;
    qevClsAccount& account = *m_account;
    account.id = m_editedId;
    const int type = m_cboAccountType->currentIndex();
    account.accountType()->accountType = type < 0 ? -1 : m_cboAccountType->itemData(type).toInt();
    account.acctName = m_txtAcctName->text();
    account.description = m_txtAcctDescription->text();
    account.Number = m_txtNumber->text();
    account.inActive = m_chkInactive->isChecked();
    const int parent = m_cboParentAccount->currentIndex();
    const auto parentAccount = parent >= 0 && parent < m_parentNameList.size()
                                   ? m_parentAccountList->item(m_parentNameList.at(parent))
                                   : nullptr;
    account.parentID = parentAccount ? parentAccount->id : -1;
    account.parentName = parentAccount ? parentAccount->acctName : QString();
    account.AccountNumber = account.showAccountNumber() ? m_txtBankAcctNum->text() : QString();
    account.note = account.showAccountNumber() ? QString() : m_txtNote->text();
    if (m_editedId == -1 && account.showOpeningBallance()) {
        account.OpeningBallance = m_numOpenBallance->value();
        account.OpeningBallanceDate = m_dtpOpenDate->date();
    }
    qevClsErrorMsgs errmsgs;
    if (!account.verifyClass(errmsgs)) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    modMainForm::beginBusy(this);
    const bool stored = m_services.addaccount(account, errmsgs);
    modMainForm::endBusy(this);
    if (!stored) {
        qevFrmAccountsParts::errorBox(errmsgs);
        return;
    }
    loadAccounts();
    cancelPage();
}

void qevFrmAccounts::showDetailsClicked()
{
    if (m_viewMode == 1) {
        writeChart(true);
        setViewMode(0);
        return;
    }
    gridDoubleClicked();
}

void qevFrmAccounts::gridDoubleClicked()
{
    const int row = m_grdAccountList->currentRow();
    if (row < 1)
        return;
    if (m_viewMode == 1) {
        if (modMainForm::isBusy(this))
            return;
        if (row > m_details->Count())
            return;
        const auto line = m_details->item(row);
        modMainForm::beginBusy(this);
        DrillResult result = DrillResult::Unchanged;
        if (line->tType == qevClsAccountDetail::JournalEntry) {
            result = openJournalEntry(*line);
        } else if (!(line->tType == qevClsAccountDetail::BankDeposit && line->fromInvoice)) {
            // An invoice line has no window of its own to open.
            const auto drill = m_drillDowns.constFind(line->tType);
            if (drill != m_drillDowns.constEnd())
                result = (*drill)(*line, m_shownAccountId, this);
        }
        if (result == DrillResult::Removed)
            m_details->Remove(row);
        if (result != DrillResult::Unchanged) {
            TableWidgetGridSink sink(m_grdAccountList);
            coverGrid(true);
            m_details->addToGrid(sink);
            coverGrid(false);
        }
        modMainForm::endBusy(this);
        return;
    }
    const QTableWidgetItem* cell = m_grdAccountList->item(row, 0);
    if (!cell)
        return;
    const qint32 id = cell->text().toInt();
    if (id != m_shownAccountId) {
        m_shownAccountId = id;
        m_details = std::make_shared<qevclsAccountDetailList>();
        modMainForm::beginBusy(this);
        qevClsErrorMsgs errmsgs;
        auto loaded = m_services.getAccountDetails(errmsgs, id);
        if (loaded)
            m_details = std::move(loaded);
        modMainForm::endBusy(this);
        if (!errmsgs.isEmpty()) {
            // Lines that could not be read are asked for again next time,
            // not shown as an empty register.
            m_shownAccountId = -1;
            qevFrmAccountsParts::errorBox(errmsgs);
            return;
        }
    }
    TableWidgetGridSink sink(m_grdAccountList);
    coverGrid(true);
    m_details->addToGrid(sink);
    coverGrid(false);
    setViewMode(1);
    m_grdAccountList->resizeColumnToContents(0);
}

qevFrmAccounts::DrillResult qevFrmAccounts::openJournalEntry(qevClsAccountDetail& line)
{
    auto entry = std::make_shared<qevClsJournalEntry>();
    qevClsErrorMsgs errmsgs;
    if (!m_services.loadJE(line.id, *entry, errmsgs)) {
        MessageBox::error(errmsgs.Display());
        return DrillResult::Unchanged;
    }
    const qint32 key = line.id;
    {
        qevFrmJournalEntry window(m_services, m_chooser, this);
        window.je = entry;
        window.fromJE();
        window.onceOnly = true;
        window.cmdFind()->setEnabled(false);
        window.exec();
    }
    if (!entry->hasAcct(m_shownAccountId) || entry->id != key)
        return DrillResult::Removed;
    const double total = entry->acctTotal(m_shownAccountId);
    if (total >= 0)
        line.Deposit = total;
    else
        line.Payment = std::fabs(total);
    return DrillResult::Updated;
}

void qevFrmAccounts::bucketChosen()
{
    const int index = m_cboBucket->currentIndex();
    if (index < 0)
        return;
    const auto role = m_roles->item(index + 1);
    if (!role)
        return;
    m_cboAccount->acctTypeList.Clear();
    m_cboAccount->acctTypeList.Add(role->AccountTypeNeeded(), QString(), 0);
    m_cboAccount->fillCombo();
}

void qevFrmAccounts::refillRoles(const qevClsBucketList& bound)
{
    qevFrmAccountsParts::refillPickList(*m_roles, bound, m_cboBucket, m_grdAssociatedAccounts);
}

void qevFrmAccounts::refillItems(const qevClsQBItemList& mapped)
{
    qevFrmAccountsParts::refillPickList(*m_items, mapped, m_cboDXMItem, m_grdAssociatedItem);
}

void qevFrmAccounts::runAssociation(const std::function<void(qevClsErrorMsgs&)>& check,
                                    const std::function<bool(qevClsErrorMsgs&)>& store)
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errmsgs;
    check(errmsgs);
    if (!errmsgs.isEmpty())
        MessageBox::error(errmsgs.Display());
    else if (store(errmsgs))
        MessageBox::success(u"Associated!"_s);
    else
        qevFrmAccountsParts::errorBox(errmsgs);
    modMainForm::endBusy(this);
}

void qevFrmAccounts::associateClicked()
{
    runAssociation(
        [this](qevClsErrorMsgs& errmsgs) {
            if (m_cboAccount->ListIndex() == -1)
                errmsgs.Add(u"Please select an account"_s);
            if (m_cboBucket->currentIndex() < 0)
                errmsgs.Add(u"Please select a bucket"_s);
        },
        [this](qevClsErrorMsgs& errmsgs) {
            const auto role = m_roles->item(m_cboBucket->currentIndex() + 1);
            role->setAssociatedAccount(m_cboAccount->acct());
            qevClsBucketList bound;
            if (!m_services.associateAccountAndBucket(*role, bound, errmsgs))
                return false;
            refillRoles(bound);
            m_cboAccount->Clear();
            return true;
        });
}

void qevFrmAccounts::associateItemsClicked()
{
    runAssociation(
        [this](qevClsErrorMsgs& errmsgs) {
            if (m_cboDXMItem->currentIndex() < 0)
                errmsgs.Add(u"Please select an Item"_s);
        },
        [this](qevClsErrorMsgs& errmsgs) {
            const auto item = m_items->item(m_cboDXMItem->currentIndex() + 1);
            item->qbName = m_txtQbItem->text();
            qevClsQBItemList mapped;
            if (!m_services.associateItem(*item, mapped, errmsgs))
                return false;
            m_txtQbItem->clear();
            refillItems(mapped);
            return true;
        });
}
