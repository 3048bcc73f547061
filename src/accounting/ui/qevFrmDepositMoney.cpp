#include "accounting/ui/qevFrmDepositMoney.h"

#include "accounting/DepositPostingRoles.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountTypeList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/ui/DepositChoosers.h"
#include "accounting/ui/DepositServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "app/qevClsPreferences.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/GridCopyAnchor.h"
#include "common/ui/modMainForm.h"
#include "controls/GridColumnFit.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDealer.h"
#include "parties/qevClsPerson.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/ui/Module1Windows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int billValues[] = {100, 50, 20, 10, 5, 1};
constexpr qint32 bankAccountType = 2;
// Red, green and blue 224 each, as a colour value of the controls.
constexpr quint32 lightGreyBack = 0xE0E0E0;
const QString existingDepositEntry = u"Existing Deposit"_s;

QPushButton* depositButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A form row whose control is hidden gives up its room; the holder keeps
// the room of the control it holds while that is hidden.
QWidget* surplusRowHolder(QWidget* control, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
    // The holder also takes the room the control would take when shown.
    holder->setSizePolicy(control->sizePolicy());
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    return holder;
}

} // namespace

qevFrmDepositMoney::qevFrmDepositMoney(DepositServices& services, QWidget* parent,
                                       DepositChoosers* choosers, qevClsPreferences* prefs)
    : QDialog(parent), accountDeposit(std::make_shared<qevClsAccountDeposit>()),
      existingDeposit(std::make_shared<qevClsAccountDeposit>()),
      paymentsToAppend(std::make_shared<qevClsAccountDeposit>()),
      existingDepositList(std::make_shared<qevClsAccountDeposits>()),
      cashedCheck(std::make_shared<qevClsCashedCheck>()),
      cashedCheckFrom(std::make_shared<qevClsPerson>()),
      editCashedCheckFrom(std::make_shared<qevClsPerson>()), m_services(services), m_choosers(choosers),
      m_prefs(prefs), m_bankAccountList(std::make_shared<qevClsAccountList>()),
      m_cardFeeAccountList(std::make_shared<qevClsAccountList>())
{
    setObjectName(u"qevFrmDepositMoney"_s);
    setWindowTitle(u"Make a Deposit"_s);
    try {
        m_cardFeeAccountList->fillList(nullptr, false, false, false, false, false, QDate(), -1,
                                       qint16(DepositPostingRoles::creditCardFees));
        // The choices for the extra or missing cash: every bank account.
        qevClsAccountTypeList bankType;
        bankType.Add(bankAccountType, QString(), 0);
        m_bankAccountList->fillList(&bankType);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"SSTab1"_s);
    m_tabs->setMinimumHeight(380);
    top->addWidget(m_tabs, 1);
    top->addWidget(depositButton(this, u"cmdReset"_s, u"Reset"_s), 0, Qt::AlignTop);
    outer->addLayout(top);

    // Tab "Load".
    auto* load = new QWidget(m_tabs);
    auto* loadLayout = new QHBoxLayout(load);
    auto* loadFrame = new QGroupBox(u"Load"_s, load);
    loadFrame->setObjectName(u"fmeLoad"_s);
    auto* loadForm = new QFormLayout(loadFrame);
    m_location = new QComboBox(loadFrame);
    m_location->setObjectName(u"cboLocation"_s);
    // A location may be typed: leaving the box completes it to the first
    // location it matches, or chooses none.
    m_location->setEditable(true);
    m_location->setInsertPolicy(QComboBox::NoInsert);
    m_location->setCompleter(nullptr);
    fuvModControls::installDropDownOnFocus(m_location);
    m_location->installEventFilter(this);
    m_location->lineEdit()->installEventFilter(this);
    loadForm->addRow(u"Deposit from"_s, m_location);
    auto* kind = new QGroupBox(u"Deposit Type"_s, loadFrame);
    auto* kindLayout = new QVBoxLayout(kind);
    m_creditCard = new QRadioButton(u"Credit Card"_s, kind);
    m_creditCard->setObjectName(u"optCreditCard"_s);
    m_other = new QRadioButton(u"Cash, Check/Money Order"_s, kind);
    m_other->setObjectName(u"optOther"_s);
    m_other->setChecked(true);
    kindLayout->addWidget(m_creditCard);
    kindLayout->addWidget(m_other);
    loadForm->addRow(kind);
    loadForm->addRow(depositButton(loadFrame, u"cmdLoadUndepositedPayments"_s, u"&Load"_s));
    loadLayout->addWidget(loadFrame);
    m_removeFrame = new QGroupBox(u"Remove"_s, load);
    m_removeFrame->setObjectName(u"fmeRemove"_s);
    auto* removeForm = new QFormLayout(m_removeFrame);
    auto* reciept = new fuvCtlNumberBox(m_removeFrame);
    reciept->setObjectName(u"numRecieptNum"_s);
    removeForm->addRow(u"Number"_s, reciept);
    auto* recieptDate = new QLineEdit(m_removeFrame);
    recieptDate->setObjectName(u"txtRecieptDate"_s);
    removeForm->addRow(u"Date"_s, recieptDate);
    removeForm->addRow(
        depositButton(m_removeFrame, u"cmdRemoveRecieptNumber"_s, u"&Remove  Number"_s));
    removeForm->addRow(depositButton(m_removeFrame, u"cmdRemove"_s, u"Remove &After  Date"_s));
    m_removeDeposit =
        depositButton(m_removeFrame, u"cmdRemoveDeposit"_s, u"Remove This &Deposit"_s);
    m_removeDeposit->setEnabled(false);
    removeForm->addRow(m_removeDeposit);
    loadLayout->addWidget(m_removeFrame);
    // Holds the Remove frame's place while no grid entry is selected.
    m_featureNotAvailable = new QGroupBox(u"Remove"_s, load);
    m_featureNotAvailable->setObjectName(u"fmeFeatureNotAvailable"_s);
    auto* featureLayout = new QVBoxLayout(m_featureNotAvailable);
    auto* feature = new QLabel(u"This Feature is not available."_s + QChar(u'\n') +
                                   u"Please click an item on the grid."_s,
                               m_featureNotAvailable);
    feature->setObjectName(u"lblFeature"_s);
    featureLayout->addWidget(feature);
    loadLayout->addWidget(m_featureNotAvailable);
    showRemoveFrame(false);
    loadLayout->addStretch(1);
    m_tabs->addTab(load, u"Load"_s);

    // Tab "Deposit".
    auto* deposit = new QWidget(m_tabs);
    auto* depositLayout = new QHBoxLayout(deposit);
    auto* amounts = new QFormLayout;
    m_bankAccount = new qevCtrlAcctListCombo(deposit);
    m_bankAccount->setObjectName(u"cboBankAccount"_s);
    m_bankAccount->checkback = true;
    m_bankAccount->fillCombo(-1, true, true);
    amounts->addRow(u"Account"_s, m_bankAccount);
    m_surplusAccount = new qevCtrlAcctListCombo(deposit);
    m_surplusAccount->setObjectName(u"cboSurplusAccount"_s);
    m_surplusLabel = new QLabel(u"Label2"_s, deposit);
    m_surplusLabel->setObjectName(u"lblSurplus"_s);
    // The row comes and goes while the cash is counted: its room stays, so
    // the boxes below it do not move under the user's hand.
    amounts->addRow(surplusRowHolder(m_surplusLabel, deposit),
                    surplusRowHolder(m_surplusAccount, deposit));
    m_surplusAccount->hide();
    m_surplusLabel->hide();
    m_depositDate = new QDateEdit(QDate::currentDate(), deposit);
    m_depositDate->setObjectName(u"dtpDepositDate"_s);
    amounts->addRow(u"Deposit Date"_s, m_depositDate);
    const QList<std::pair<QString, QString>> amountBoxes{
        {u"numTotalCash"_s, u"Total Cash Collected"_s},
        {u"numTotalCheck"_s, u"Total Check/ Money Order Collected"_s},
        {u"numTotalCollected"_s, u"Total Collected"_s},
        {u"numTotalCreditCard"_s, u"Total Credit Card Charges"_s},
        {u"numActualCredit"_s, u"Actual Credit Card Payment"_s},
        {u"numTotalDepositedCash"_s, u"Plus Total Deposited Cash"_s},
        {u"numTotal"_s, u"Deposit"_s}};
    for (const auto& [name, caption] : amountBoxes) {
        auto* box = new fuvCtlNumberBox(deposit);
        box->setObjectName(name);
        box->setDataFormat(u"\"$\"#,##0.00"_s);
        box->setEnabled(name == u"numActualCredit"_s);
        box->setMinimumHeight(24);
        amounts->addRow(caption, box);
    }
    depositLayout->addLayout(amounts);
    auto* tally = new QGroupBox(u"Cash Tally"_s, deposit);
    tally->setObjectName(u"fmeCashTally"_s);
    auto* tallyGrid = new QGridLayout(tally);
    int row = 0;
    for (const int bill : billValues) {
        auto* count = new fuvCtlNumberBox(tally);
        count->setObjectName(u"num"_s + QString::number(bill));
        auto* line = new fuvCtlNumberBox(tally);
        line->setObjectName(u"numTotal"_s + QString::number(bill));
        line->setDataFormat(u"\"$\"#,##0.00"_s);
        line->setEnabled(false);
        count->setMinimumWidth(60);
        line->setMinimumWidth(90);
        tallyGrid->addWidget(count, row, 0);
        tallyGrid->addWidget(new QLabel(u"X %1 equals"_s.arg(bill), tally), row, 1);
        tallyGrid->addWidget(line, row, 2);
        connect(count, &fuvCtlNumberBox::Change, this, &qevFrmDepositMoney::recomputeTally);
        ++row;
    }
    auto* other = new fuvCtlNumberBox(tally);
    other->setObjectName(u"numOtherMoney"_s);
    // An amount, cents included: coins and whatever the bills do not count.
    other->setDataFormat(u"\"$\"#,##0.00"_s);
    other->setMinimumWidth(90);
    tallyGrid->addWidget(new QLabel(u"Other"_s, tally), row, 1);
    tallyGrid->addWidget(other, row, 2);
    connect(other, &fuvCtlNumberBox::Change, this, &qevFrmDepositMoney::recomputeTally);
    depositLayout->addWidget(tally);
    auto* actions = new QVBoxLayout;
    m_print = depositButton(deposit, u"cmdPrintDeposit"_s, u"&Print Deposit Record"_s);
    m_print->setEnabled(false);
    actions->addWidget(m_print);
    actions->addWidget(depositButton(deposit, u"cmdUpdateDeposit"_s, u"&Mark As Deposited"_s));
    auto* append = new QGroupBox(u"Append Undeposited Payments to Existing Deposit"_s, deposit);
    append->setObjectName(u"fmeAppend"_s);
    auto* appendForm = new QFormLayout(append);
    m_addToExisting =
        depositButton(append, u"cmdAddToExistingDeposit"_s, u"Choose Existing Deposit"_s);
    appendForm->addRow(m_addToExisting);
    m_existingText = new QLineEdit(append);
    m_existingText->setObjectName(u"txtExistingDeposit"_s);
    m_existingText->setReadOnly(true);
    m_existingText->setEnabled(false);
    auto* existingLabel = new QLabel(u"Deposit"_s, append);
    existingLabel->setObjectName(u"lblDepoist"_s);
    appendForm->addRow(existingLabel, m_existingText);
    m_showTogether = depositButton(append, u"cmdShowTogether"_s, u"Show Together"_s);
    m_showTogether->setEnabled(false);
    appendForm->addRow(m_showTogether);
    m_switchView = depositButton(append, u"cmdSwitchView"_s, u"Show Deposit to Add To"_s);
    m_switchView->setEnabled(false);
    appendForm->addRow(m_switchView);
    actions->addWidget(append);
    // Records which side of an appended deposit is shown; never seen.
    auto* view = new QGroupBox(u"View"_s, deposit);
    view->setObjectName(u"fmeView"_s);
    m_existingView = new QRadioButton(u"Existing"_s, view);
    m_existingView->setObjectName(u"optExistingDeposit"_s);
    m_existingView->setAutoExclusive(false);
    view->hide();
    actions->addStretch(1);
    depositLayout->addLayout(actions);
    m_tabs->addTab(deposit, u"Deposit"_s);
    m_checksTab = buildCashedChecksTab();
    m_tabs->insertTab(1, m_checksTab, u"Cashed Checks"_s);

    m_notice = new QLabel(u"No payments loaded, click Load."_s, this);
    m_notice->setObjectName(u"lblNoPaymentsChosen"_s);
    outer->addWidget(m_notice);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"grdPayments"_s);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // Columns are widened to their texts; only the separator's stars run
    // past a column, and they are cut, not ended with an ellipsis.
    m_grid->setTextElideMode(Qt::ElideNone);
    m_grid->setMinimumSize(900, 260);
    m_grid->installEventFilter(this);
    // Row 0 holds the headings, kept as ordinary cells.
    m_copyAnchor = GridCopyAnchor::onCellGrid(m_grid, 1, 0);
    m_grid->hide();
    outer->addWidget(m_grid, 1);

    // Amounts of any size, negative ones included (a cash shortfall).
    for (auto* box : findChildren<fuvCtlNumberBox*>()) {
        box->setMin(-999999999);
        box->setMax(999999999);
    }
    ComboBoxSink sink(m_location);
    qevClsDealer::fillLocationCombo(sink);
    m_location->insertItem(0, existingDepositEntry);
    m_location->insertItem(0, QString());
    m_location->setCurrentIndex(0);
    ComboBoxSink checkSink(m_checkLocation);
    qevClsDealer::fillLocationCombo(checkSink);
    m_checkLocation->insertItem(0, QString());
    m_checkLocation->setCurrentIndex(0);
    if (m_prefs && m_prefs->lastDepositAccount() != 0)
        m_bankAccount->selectItem(m_prefs->lastDepositAccount(), true, false);

    connect(findChild<QPushButton*>(u"cmdReset"_s), &QPushButton::clicked, this,
            &qevFrmDepositMoney::resetForm);
    connect(findChild<QPushButton*>(u"cmdLoadUndepositedPayments"_s), &QPushButton::clicked, this,
            &qevFrmDepositMoney::loadUndepositedPayments);
    connect(findChild<QPushButton*>(u"cmdRemoveRecieptNumber"_s), &QPushButton::clicked, this,
            &qevFrmDepositMoney::removeRecieptNumber);
    connect(findChild<QPushButton*>(u"cmdRemove"_s), &QPushButton::clicked, this,
            &qevFrmDepositMoney::removeAfterDate);
    connect(findChild<QPushButton*>(u"cmdUpdateDeposit"_s), &QPushButton::clicked, this,
            &qevFrmDepositMoney::markAsDeposited);
    connect(m_print, &QPushButton::clicked, this, &qevFrmDepositMoney::printDepositRecord);
    connect(m_removeDeposit, &QPushButton::clicked, this, &qevFrmDepositMoney::removeThisDeposit);
    connect(m_addToExisting, &QPushButton::clicked, this,
            &qevFrmDepositMoney::chooseExistingDeposit);
    connect(m_showTogether, &QPushButton::clicked, this, &qevFrmDepositMoney::showTogether);
    connect(m_switchView, &QPushButton::clicked, this, &qevFrmDepositMoney::switchView);
    // Whenever an option becomes the chosen one: by the mouse, the keys or
    // the window itself.
    for (auto* option : {m_creditCard, m_other})
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                forgetExistingList();
        });
    connect(m_addCashedCheck, &QPushButton::clicked, this, &qevFrmDepositMoney::addCashedCheck);
    connect(findChild<QPushButton*>(u"cmdSelectCustomer"_s), &QPushButton::clicked, this,
            &qevFrmDepositMoney::selectCustomer);
    connect(findChild<QPushButton*>(u"cmdSelectCashedCheck"_s), &QPushButton::clicked, this,
            &qevFrmDepositMoney::selectCashedCheck);
    // Entering a cell selects its entry, and so does a click, also on the
    // cell that is already the current one.
    connect(m_grid, &QTableWidget::currentCellChanged, this, &qevFrmDepositMoney::selectInGrid);
    connect(m_grid, &QTableWidget::cellClicked, this, &qevFrmDepositMoney::selectInGrid);
    connect(numberBox(u"numActualCredit"_s), &fuvCtlNumberBox::Change, this, [this] {
        accountDeposit->actualCreditCardDeposited = numberBox(u"numActualCredit"_s)->value();
        recomputeTally();
        if (accountDeposit->actualCreditCardDeposited != 0)
            applyCardSurplusRule();
    });
    // The collected and deposited figures follow the collected totals,
    // whichever road sets them.
    const auto collected = [this] {
        numberBox(u"numTotalCollected"_s)
            ->setValue(numberBox(u"numTotalCheck"_s)->value() +
                       numberBox(u"numTotalCash"_s)->value());
    };
    connect(numberBox(u"numTotalCash"_s), &fuvCtlNumberBox::Change, this, collected);
    connect(numberBox(u"numTotalCheck"_s), &fuvCtlNumberBox::Change, this, [this, collected] {
        numberBox(u"numTotal"_s)
            ->setValue(numberBox(u"numActualCredit"_s)->value() +
                       numberBox(u"numTotalCheck"_s)->value() +
                       numberBox(u"numTotalDepositedCash"_s)->value());
        collected();
    });
    numberBox(u"numActualCredit"_s)->textBox()->installEventFilter(this);
    modMainForm::installBusyCloseGuard(this);
    m_tabs->setCurrentIndex(0);
    resetForm();
}

qevFrmDepositMoney::~qevFrmDepositMoney() = default;

fuvCtlNumberBox* qevFrmDepositMoney::numberBox(const QString& name) const
{
    return findChild<fuvCtlNumberBox*>(name);
}

bool qevFrmDepositMoney::cards() const
{
    return m_creditCard->isChecked();
}

void qevFrmDepositMoney::enableActualCredit()
{
    for (const int bill : billValues)
        numberBox(u"num"_s + QString::number(bill))->setBackColor(lightGreyBack);
    numberBox(u"numOtherMoney"_s)->setBackColor(lightGreyBack);
    auto* actual = numberBox(u"numActualCredit"_s);
    actual->setEnabled(true);
    actual->setBackColor(fuvModControls::SystemWindowBackground);
}

void qevFrmDepositMoney::disableActualCredit()
{
    for (const int bill : billValues)
        numberBox(u"num"_s + QString::number(bill))
            ->setBackColor(fuvModControls::SystemWindowBackground);
    numberBox(u"numOtherMoney"_s)->setBackColor(fuvModControls::SystemWindowBackground);
    auto* actual = numberBox(u"numActualCredit"_s);
    actual->setEnabled(false);
    actual->setBackColor(lightGreyBack);
    actual->setDisabledBackColor(lightGreyBack);
}

void qevFrmDepositMoney::colourForKind(bool cardDeposit)
{
    if (cardDeposit)
        enableActualCredit();
    else
        disableActualCredit();
}

void qevFrmDepositMoney::resetForm()
{
    m_depositDate->setDate(QDate::currentDate());
    setEditCashedCheck(false);
    accountDeposit = std::make_shared<qevClsAccountDeposit>();
    existingDeposit = std::make_shared<qevClsAccountDeposit>();
    paymentsToAppend = std::make_shared<qevClsAccountDeposit>();
    cashedCheck = std::make_shared<qevClsCashedCheck>();
    existingListLoaded = false;
    m_notice->show();
    m_grid->hide();
    // The deposit's amounts and its tally; the cashed-check look-up's range
    // stays as the user set it.
    for (const int bill : billValues) {
        numberBox(u"num"_s + QString::number(bill))->setValue(0);
        numberBox(u"numTotal"_s + QString::number(bill))->setValue(0);
    }
    for (const QString& name :
         {u"numTotal"_s, u"numTotalCash"_s, u"numTotalCheck"_s, u"numOtherMoney"_s,
          u"numRecieptNum"_s, u"numCheckAmount"_s, u"numActualCredit"_s, u"numTotalCollected"_s,
          u"numTotalCreditCard"_s, u"numTotalDepositedCash"_s})
        numberBox(name)->setValue(0);
    if (auto* date = findChild<QLineEdit*>(u"txtRecieptDate"_s))
        date->clear();
    m_existingText->clear();
    m_checkFrom->clear();
    m_checkLocation->setCurrentIndex(-1);
    m_location->setCurrentIndex(-1);
    m_selectedIndex = -1;
}

bool qevFrmDepositMoney::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_location || watched == m_location->lineEdit()) {
        if (event->type() == QEvent::FocusIn)
            unsetCursor();
        else if (event->type() == QEvent::FocusOut &&
                 static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Module1::autoCompleteCombo(m_location, m_location->currentText(), true);
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        m_copyAnchor->handleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    // Every time the card amount is left for another control of the
    // window; a message box or a pop-up over it is no leaving.
    if (watched == numberBox(u"numActualCredit"_s)->textBox() &&
        event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                this, [this] { checkCardAmount(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmDepositMoney::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+C and Ctrl+A reaching the window from any of its controls work on
    // the grid.
    if (m_copyAnchor->handleKey(*event))
        return;
    QDialog::keyPressEvent(event);
}

void qevFrmDepositMoney::done(int result)
{
    rememberAccounts();
    QDialog::done(result);
}

void qevFrmDepositMoney::rememberAccounts()
{
    if (!m_prefs)
        return;
    if (m_bankAccount->ListIndex() >= 0)
        if (const auto chosen = m_bankAccount->acct())
            m_prefs->setLastDepositAccount(chosen->id);
    if (m_surplusAccount->ListIndex() >= 0) {
        if (const auto chosen = m_surplusAccount->acct()) {
            if (accountDeposit->totalCreditCard() > 0)
                m_prefs->setLastCreditSurplusAccount(chosen->id);
            else
                m_prefs->setLastCashSurplusAccount(chosen->id);
        }
    }
    try {
        m_prefs->SaveReg(fuvModRegistry::RootKey::ClassesRoot,
                         fuvModRegistry::programPreferencesKey(), qevClsPreferences::valueName(),
                         true);
    } catch (const std::exception&) {
        // The accounts are only remembered for next time; closing goes on.
    }
}

void qevFrmDepositMoney::forgetExistingList()
{
    existingListLoaded = false;
}

void qevFrmDepositMoney::clearCounts()
{
    for (const int bill : billValues)
        numberBox(u"num"_s + QString::number(bill))->setValue(0);
}

void qevFrmDepositMoney::clearTally()
{
    for (const QString& name :
         {u"numCheckAmount"_s, u"numOtherMoney"_s, u"numRecieptNum"_s, u"numTotal"_s,
          u"numTotalCash"_s, u"numTotalCheck"_s, u"numTotalCollected"_s,
          u"numTotalDepositedCash"_s, u"numActualCredit"_s, u"numTotalCreditCard"_s})
        numberBox(name)->setValue(0);
    for (const int bill : billValues) {
        numberBox(u"num"_s + QString::number(bill))->setValue(0);
        numberBox(u"numTotal"_s + QString::number(bill))->setValue(0);
    }
    m_depositDate->setDate(QDate::currentDate());
}

void qevFrmDepositMoney::loadUndepositedPayments()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    accountDeposit = std::make_shared<qevClsAccountDeposit>();
    existingDeposit = std::make_shared<qevClsAccountDeposit>();
    m_existingText->clear();
    m_showTogether->setEnabled(false);
    m_switchView->setEnabled(false);
    colourForKind(cards());
    m_notice->show();
    m_grid->hide();
    setWindowTitle(u"Deposit Money"_s);
    clearTally();
    // Up and down again: every total of the tally is computed afresh.
    auto* hundreds = numberBox(u"num100"_s);
    hundreds->setValue(hundreds->value() + 1);
    hundreds->setValue(hundreds->value() - 1);
    const QString location = m_location->currentText();
    if (m_location->currentIndex() < 0) {
        MessageBox::error(u"To Load, choose 'Exisiting Deposit' \nOr the Location for the current "
                          u"undeposited payments."_s);
        modMainForm::endBusy(this);
        return;
    }
    if (location == existingDepositEntry) {
        loadExistingDeposit();
        modMainForm::endBusy(this);
        return;
    }
    m_removeDeposit->setEnabled(false);
    qevClsErrorMsgs errmsgs;
    if (!m_services.getUndepositedPayments(location, *accountDeposit, cards(), !cards(), errmsgs)) {
        MessageBox::error(u"An Error Has Occured: "_s + errmsgs.Display());
        modMainForm::endBusy(this);
        return;
    }
    redraw();
    showTotals();
    m_notice->hide();
    m_grid->show();
    prepareSurplusBox();
    m_addToExisting->setEnabled(true);
    modMainForm::endBusy(this);
}

void qevFrmDepositMoney::redraw()
{
    TableWidgetGridSink sink(m_grid);
    accountDeposit->addToGridForaccountDeposit(sink);
    GridColumnFit::widenToTexts(m_grid);
}

void qevFrmDepositMoney::showTotals()
{
    m_updating = true;
    numberBox(u"numTotalCash"_s)->setValue(accountDeposit->totalCash());
    numberBox(u"numTotalCheck"_s)->setValue(accountDeposit->totalCheckAndMoneyorder());
    numberBox(u"numTotalCreditCard"_s)->setValue(accountDeposit->totalCreditCard());
    numberBox(u"numTotalCollected"_s)
        ->setValue(accountDeposit->totalCash() + accountDeposit->totalCheckAndMoneyorder());
    m_updating = false;
    numberBox(u"numActualCredit"_s)->setValue(accountDeposit->totalCreditCard());
    recomputeTally();
}

void qevFrmDepositMoney::recomputeTally()
{
    if (m_updating)
        return;
    m_updating = true;
    double deposited = 0;
    for (const int bill : billValues) {
        const double line = numberBox(u"num"_s + QString::number(bill))->value() * bill;
        numberBox(u"numTotal"_s + QString::number(bill))->setValue(line);
        deposited += line;
    }
    deposited += numberBox(u"numOtherMoney"_s)->value();
    numberBox(u"numTotalDepositedCash"_s)->setValue(deposited);
    numberBox(u"numTotal"_s)
        ->setValue(numberBox(u"numActualCredit"_s)->value() +
                   numberBox(u"numTotalCheck"_s)->value() + deposited);
    const bool changed = accountDeposit->ActualCashDeposited != deposited;
    accountDeposit->ActualCashDeposited = deposited;
    m_updating = false;
    if (changed)
        applyCashSurplusRule();
}

void qevFrmDepositMoney::prepareSurplusBox()
{
    m_surplusAccount->acctList = cards() ? m_cardFeeAccountList : m_bankAccountList;
    m_surplusLabel->setText(cards() ? u"Credit Card Fee Expense Account"_s
                                    : u"Account extra cash to be deposited to."_s);
    const qint32 remembered = !m_prefs  ? 0
                              : cards() ? m_prefs->lastCreditSurplusAccount()
                                        : m_prefs->lastCashSurplusAccount();
    m_surplusAccount->fillCombo(remembered != 0 ? remembered : -1, true, false);
    m_surplusAccount->show();
    m_surplusLabel->show();
}

void qevFrmDepositMoney::applyCardSurplusRule()
{
    const bool fee = accountDeposit->actualCreditCardDeposited < accountDeposit->totalCreditCard();
    m_surplusAccount->setVisible(fee);
    m_surplusLabel->setVisible(fee);
}

void qevFrmDepositMoney::applyCashSurplusRule()
{
    const double actual = accountDeposit->ActualCashDeposited;
    const double collected = accountDeposit->totalCash();
    m_surplusAccount->setVisible(actual != collected);
    m_surplusLabel->setVisible(actual != collected);
    if (actual != collected)
        m_surplusLabel->setText(actual > collected ? u"Account extra cash is coming from."_s
                                                   : u"Account extra cash to be deposited to."_s);
}

void qevFrmDepositMoney::checkCardAmount()
{
    if (accountDeposit->actualCreditCardDeposited <= accountDeposit->totalCreditCard())
        return;
    m_surplusAccount->hide();
    m_surplusLabel->hide();
    m_surplusAccount->setListIndex(-1);
    MessageBox::error(u"Amount of credit card deposit must be less than or equal to "_s +
                      ValueText::fromDouble(accountDeposit->totalCreditCard()));
    numberBox(u"numActualCredit"_s)->textBox()->setFocus();
}

void qevFrmDepositMoney::showRemoveFrame(bool shown)
{
    m_removeFrame->setVisible(shown);
    m_featureNotAvailable->setVisible(!shown);
}

void qevFrmDepositMoney::markAsDeposited()
{
    if (modMainForm::isBusy(this))
        return;
    // An appended deposit is always stored as the union of its two sides.
    if (m_showTogether->isEnabled() && !showTogether())
        return;
    auto& deposit = *accountDeposit;
    qevClsErrorMsgs problems;
    if (deposit.reciepts().Count() == 0 && deposit.cashedChecks().Count() == 0)
        problems.Add(u"Please choose payment(s) to participate in deposit"_s);
    if (m_bankAccount->ListIndex() < 0)
        problems.Add(u"Please choose the appropriate account to deposit the money to."_s);
    deposit.ActualCashDeposited = numberBox(u"numTotalDepositedCash"_s)->value();
    deposit.actualCreditCardDeposited = numberBox(u"numActualCredit"_s)->value();
    if (deposit.ActualCashDeposited != deposit.totalCash() ||
        deposit.actualCreditCardDeposited != deposit.totalCreditCard()) {
        deposit.surplusAmount = deposit.ActualCashDeposited != deposit.totalCash()
                                    ? deposit.ActualCashDeposited - deposit.totalCash()
                                    : deposit.actualCreditCardDeposited - deposit.totalCreditCard();
        const auto surplus = m_surplusAccount->ListIndex() < 0 ? nullptr : m_surplusAccount->acct();
        if (!surplus)
            problems.Add(u"Please choose the surplus account."_s);
        else
            deposit.setSurplusFunds(surplus);
    }
    if (problems.Count() > 0) {
        MessageBox::error(problems.Display());
        return;
    }
    const QString amounts = u"cash = "_s + ValueText::fromDouble(deposit.ActualCashDeposited) +
                            u"\nmoneyorders and checks = "_s +
                            ValueText::fromDouble(deposit.totalCheckAndMoneyorder()) +
                            u"\ncredit card = "_s +
                            ValueText::fromDouble(deposit.actualCreditCardDeposited);
    const QString question =
        deposit.DepositNumber == -1
            ? u"NEW deposit to be made with \n"_s + amounts + u". Correct?"_s
            : u"You wish to update this deposit to:\n"_s + amounts + u" Correct?"_s;
    if (!MessageBox::confirm(question))
        return;
    deposit.depositTo().id = m_bankAccount->acct()->id;
    deposit.DepositDate = m_depositDate->date();
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errmsgs;
    const bool stored = m_services.addaccountDeposit(deposit, errmsgs);
    modMainForm::endBusy(this);
    if (!stored) {
        MessageBox::error(u"An Error Has Occured: "_s + errmsgs.Display());
        return;
    }
    MessageBox::success(u"Deposit complete!"_s);
    m_print->setEnabled(true);
    if (onceOnly)
        accept();
}

void qevFrmDepositMoney::printDepositRecord()
{
    if (modMainForm::isBusy(this))
        return;
    // The tally's counts as whole bills.
    const auto bills = [this](int value) {
        return qint32(std::lround(numberBox(u"num"_s + QString::number(value))->value()));
    };
    accountDeposit->printDepositRecord(bills(100), bills(50), bills(20), bills(10), bills(5),
                                       bills(1));
}
