#include "accounting/ui/qevFrmFindChecks.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/FindChecksServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmBankDeposit.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/qevCtrlDate.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qevFrmFindChecksParts {

constexpr qint32 bankType = 2;
// The journal-entry layout gives the results the room the hidden rows left.
constexpr int entryGridHeight = 6015 / 15;

double shownValue(const fuvCtlNumberBox* box)
{
    return box->ShowText() ? box->value() : -1;
}

QDate pickedDate(const qevCtrlDate* box)
{
    return box->datepicked() ? box->value() : EmptyDates::noDate();
}

// Hides the controls and keeps the room they take in the criteria grid.
void hideInPlace(std::initializer_list<QWidget*> controls)
{
    for (QWidget* hidden : controls) {
        QSizePolicy policy = hidden->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        hidden->setSizePolicy(policy);
        hidden->hide();
    }
}

// Moves a control of the criteria grid to another row, in its own columns.
void moveToRow(QGridLayout& rows, QWidget* control, int row, Qt::Alignment alignment = {})
{
    const int at = rows.indexOf(control);
    if (at < 0)
        return;
    int oldRow = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    rows.getItemPosition(at, &oldRow, &column, &rowSpan, &columnSpan);
    rows.removeWidget(control);
    rows.addWidget(control, row, column, rowSpan, columnSpan, alignment);
}

} // namespace qevFrmFindChecksParts

qevFrmFindChecks::qevFrmFindChecks(FindChecksServices& services, Choosers choosers, QWidget* parent)
    : QDialog(parent), checkList(std::make_shared<qevclsAccountDetailList>()),
      jeList(std::make_shared<qevClsJournalEntryList>()),
      bankDepositList(std::make_shared<qevClsBankDepositList>()),
      deal(std::make_shared<qevClsDeal>()), cust(std::make_shared<qevClsPerson>()),
      vend(std::make_shared<qevClsCompany>()), other(std::make_shared<qevClsOtherName>()),
      m_services(services), m_choosers(std::move(choosers))
{
    setObjectName(u"qevFrmFindChecks"_s);
    setWindowTitle(u"Find Checks"_s);
    build();
    modMainForm::installBusyCloseGuard(this);
    clearForm();
    showResults();
    m_qevCtrlBankAcct->acctTypeList.Add(qevFrmFindChecksParts::bankType, QString(), 0);
    m_qevCtrlBankAcct->fillCombo(-1, false);
    m_cboAccount->fillCombo();
}

qevFrmFindChecks::~qevFrmFindChecks() = default;

void qevFrmFindChecks::build()
{
    auto* outer = new QHBoxLayout(this);
    auto* rows = new QGridLayout;
    m_rows = rows;
    outer->addLayout(rows, 1);
    auto label = [this](const QString& name, const QString& text) {
        auto* made = new QLabel(text, this);
        made->setObjectName(name);
        return made;
    };
    for (int index = 0; index < 3; ++index)
        m_to[index] = label(u"Label1_%1"_s.arg(index), u"To"_s);

    m_lblPayee = label(u"lblPayee"_s, u"Payee"_s);
    m_txtPayee = new QLineEdit(this);
    m_txtPayee->setObjectName(u"txtPayee"_s);
    m_txtPayee->setReadOnly(true);
    m_cmdFindPayee = new QPushButton(u"Find Payee"_s, this);
    m_cmdFindPayee->setObjectName(u"cmdFindPayee"_s);
    m_optCust = new QRadioButton(u"Customer"_s, this);
    m_optCust->setObjectName(u"optPayeeCust"_s);
    m_optVend = new QRadioButton(u"Vendor"_s, this);
    m_optVend->setObjectName(u"optPayeeVend"_s);
    m_optVend->setChecked(true);
    m_optOther = new QRadioButton(u"Other Name"_s, this);
    m_optOther->setObjectName(u"optOther"_s);
    auto* kinds = new QVBoxLayout;
    kinds->setSpacing(0);
    kinds->addWidget(m_optCust);
    kinds->addWidget(m_optVend);
    kinds->addWidget(m_optOther);
    rows->addWidget(m_lblPayee, 0, 0);
    rows->addWidget(m_txtPayee, 0, 1, 1, 2);
    rows->addWidget(m_cmdFindPayee, 0, 3);
    rows->addLayout(kinds, 0, 4);

    m_lblDate = label(u"lblDate"_s, u"Date"_s);
    m_dtpMinDate = new qevCtrlDate(this);
    m_dtpMinDate->setObjectName(u"dtpMinDate"_s);
    m_dtpMaxDate = new qevCtrlDate(this);
    m_dtpMaxDate->setObjectName(u"dtpMaxDate"_s);
    rows->addWidget(m_lblDate, 1, 0);
    rows->addWidget(m_dtpMinDate, 1, 1);
    rows->addWidget(m_to[0], 1, 2, Qt::AlignCenter);
    rows->addWidget(m_dtpMaxDate, 1, 3);

    m_lblNo = label(u"lblNo"_s, u"No."_s);
    m_txtCheckNo = new QLineEdit(this);
    m_txtCheckNo->setObjectName(u"txtCheckNo"_s);
    m_txtMaxCheckNum = new QLineEdit(this);
    m_txtMaxCheckNum->setObjectName(u"txtMaxCheckNum"_s);
    rows->addWidget(m_lblNo, 2, 0);
    rows->addWidget(m_txtCheckNo, 2, 1);
    rows->addWidget(m_to[2], 2, 2, Qt::AlignCenter);
    rows->addWidget(m_txtMaxCheckNum, 2, 3);

    m_lblAmount = label(u"lblAmount"_s, u"Amount"_s);
    m_numAmount = new fuvCtlNumberBox(this);
    m_numAmount->setObjectName(u"numAmount"_s);
    m_numMaxAmount = new fuvCtlNumberBox(this);
    m_numMaxAmount->setObjectName(u"numMaxAmount"_s);
    for (fuvCtlNumberBox* box : {m_numAmount, m_numMaxAmount}) {
        box->setDataFormat(u"$#,##0.00"_s);
        box->setMin(0);
        box->setMax(99999.99);
        box->installEventFilter(this);
        box->textBox()->installEventFilter(this);
        showAmount(box, false);
    }
    rows->addWidget(m_lblAmount, 3, 0);
    rows->addWidget(m_numAmount, 3, 1);
    rows->addWidget(m_to[1], 3, 2, Qt::AlignCenter);
    rows->addWidget(m_numMaxAmount, 3, 3);

    m_lblBankAccount = label(u"lblBankAccount"_s, u"Bank Account"_s);
    m_qevCtrlBankAcct = new qevCtrlAcctListCombo(this);
    m_qevCtrlBankAcct->setObjectName(u"qevCtrlBankAcct"_s);
    rows->addWidget(m_lblBankAccount, 4, 0);
    rows->addWidget(m_qevCtrlBankAcct, 4, 1, 1, 3);

    m_lblAccount = label(u"lblAccount"_s, u"Account"_s);
    m_cboAccount = new qevCtrlAcctListCombo(this);
    m_cboAccount->setObjectName(u"cboAccount"_s);
    rows->addWidget(m_lblAccount, 5, 0);
    rows->addWidget(m_cboAccount, 5, 1, 1, 3);

    m_lblCar = label(u"lblCar"_s, u"Vehicle"_s);
    m_txtVehicle = new QLineEdit(this);
    m_txtVehicle->setObjectName(u"txtVehicle"_s);
    m_txtVehicle->setReadOnly(true);
    m_cmdGetCar = new QPushButton(u"Get Vehicle"_s, this);
    m_cmdGetCar->setObjectName(u"cmdGetCar"_s);
    rows->addWidget(m_lblCar, 6, 0);
    rows->addWidget(m_txtVehicle, 6, 1, 1, 2);
    rows->addWidget(m_cmdGetCar, 6, 3);

    m_grdChecks = new QTableWidget(this);
    m_grdChecks->setObjectName(u"grdChecks"_s);
    m_grdChecks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdChecks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdChecks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdChecks->horizontalHeader()->hide();
    m_grdChecks->horizontalHeader()->setStretchLastSection(true);
    m_grdChecks->verticalHeader()->hide();
    m_grdChecks->setMinimumSize(760, 240);
    auto* cmdGoTo = new QPushButton(u"&GoTo"_s, this);
    cmdGoTo->setObjectName(u"cmdGoTo"_s);
    rows->addWidget(m_grdChecks, 7, 0, 1, 4);
    rows->addWidget(cmdGoTo, 7, 4, Qt::AlignTop);
    rows->setRowStretch(7, 1);
    // Lies over the grid while it is rewritten.
    m_fmeHide = new QWidget(m_grdChecks);
    m_fmeHide->setObjectName(u"fmeHide"_s);
    m_fmeHide->setAutoFillBackground(true);
    m_fmeHide->hide();

    // The date and number controls lay out their own parts and give the
    // layout no size: they take the height of a text box.
    const int lineHeight = m_txtCheckNo->sizeHint().height();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_dtpMinDate, m_dtpMaxDate, m_numAmount, m_numMaxAmount})
        control->setMinimumHeight(lineHeight);

    m_prgProgress = new QProgressBar(this);
    m_prgProgress->setObjectName(u"prgProgress"_s);
    m_prgProgress->setTextVisible(false);
    rows->addWidget(m_prgProgress, 8, 0, 1, 5);

    auto* buttons = new QVBoxLayout;
    for (const auto& [name, caption] :
         {std::pair{u"cmdFind"_s, u"&Find"_s}, std::pair{u"cmdReset"_s, u"&Reset"_s},
          std::pair{u"cmdCancel"_s, u"&Cancel"_s}}) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        buttons->addWidget(made);
    }
    buttons->addStretch();
    outer->addLayout(buttons);
    for (QPushButton* made : {m_cmdFindPayee, m_cmdGetCar, cmdGoTo})
        made->setAutoDefault(false);

    connect(button(u"cmdFind"_s), &QPushButton::clicked, this, &qevFrmFindChecks::find);
    connect(button(u"cmdReset"_s), &QPushButton::clicked, this, &qevFrmFindChecks::clearForm);
    connect(button(u"cmdCancel"_s), &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdFindPayee, &QPushButton::clicked, this, &qevFrmFindChecks::findPayee);
    connect(m_cmdGetCar, &QPushButton::clicked, this, &qevFrmFindChecks::getCar);
    connect(cmdGoTo, &QPushButton::clicked, this, &qevFrmFindChecks::goTo);
    connect(m_grdChecks, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        m_grdChecks->setCurrentCell(row, column);
        goTo();
    });
}

QPushButton* qevFrmFindChecks::button(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

void qevFrmFindChecks::setTransaction(qint32 mode)
{
    m_mode = mode;
    switch (mode) {
    case JournalEntries:
        setWindowTitle(u"Find Journal Entry"_s);
        // Hidden rows leave their place to the rows below them, so the dates
        // stand first, then the amounts, the account and the results.
        // The hidden rows keep their places for the rows moved into them.
        qevFrmFindChecksParts::hideInPlace(
            {m_lblPayee, m_txtPayee, m_cmdFindPayee, m_optCust, m_optVend, m_optOther,
             m_lblBankAccount, m_qevCtrlBankAcct, m_lblNo, m_txtCheckNo, m_txtMaxCheckNum, m_to[2],
             m_lblCar, m_txtVehicle, m_cmdGetCar});
        moveEntryRows();
        break;
    case BankDeposits:
        setWindowTitle(u"Find Bank Deposit"_s);
        // Nothing moves: the rows left keep their places.
        qevFrmFindChecksParts::hideInPlace({m_lblNo, m_txtCheckNo, m_txtMaxCheckNum, m_to[2],
                                            m_lblCar, m_txtVehicle, m_cmdGetCar});
        break;
    default:
        // Checks, and any mode this window does not search yet.
        setWindowTitle(u"Find Checks"_s);
        break;
    }
}

// The dates take the payee's row, the amounts the dates' row, the account
// the numbers' row; the amounts' own row stays empty, and the results start
// at the bank-account row.
void qevFrmFindChecks::moveEntryRows()
{
    using qevFrmFindChecksParts::moveToRow;
    if (m_entryRowsMoved)
        return;
    m_entryRowsMoved = true;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_lblDate, m_dtpMinDate, m_to[0], m_dtpMaxDate})
        moveToRow(*m_rows, control, 0, Qt::AlignVCenter);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_lblAmount, m_numAmount, m_to[1], m_numMaxAmount})
        moveToRow(*m_rows, control, 1, Qt::AlignVCenter);
    for (QWidget* control : std::initializer_list<QWidget*>{m_lblAccount, m_cboAccount})
        moveToRow(*m_rows, control, 2, Qt::AlignVCenter);
    // An unseen box of the amounts' height keeps their old row as high as
    // it was, spacing included.
    auto* keeper = new QWidget(this);
    keeper->setFixedHeight(m_numAmount->minimumHeight());
    QSizePolicy kept = keeper->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    keeper->setSizePolicy(kept);
    keeper->hide();
    m_rows->addWidget(keeper, 3, 1);
    QWidget* goTo = button(u"cmdGoTo"_s);
    m_rows->removeWidget(m_grdChecks);
    m_rows->removeWidget(goTo);
    m_rows->addWidget(m_grdChecks, 4, 0, 4, 4, Qt::AlignTop);
    m_rows->addWidget(goTo, 4, 4, Qt::AlignTop);
    m_grdChecks->setFixedHeight(qevFrmFindChecksParts::entryGridHeight);
}

void qevFrmFindChecks::clearForm()
{
    deal = std::make_shared<qevClsDeal>();
    m_txtVehicle->clear();
    m_cboAccount->setListIndex(-1);
    m_qevCtrlBankAcct->setListIndex(-1);
    m_txtPayee->clear();
    cust = std::make_shared<qevClsPerson>();
    vend = std::make_shared<qevClsCompany>();
    other = std::make_shared<qevClsOtherName>();
    m_dtpMinDate->clearDate();
    m_dtpMaxDate->clearDate();
    showAmount(m_numAmount, false);
    showAmount(m_numMaxAmount, false);
    m_txtCheckNo->clear();
    m_txtMaxCheckNum->clear();
    // The grid keeps the rows of the last search; the deposits found stay
    // behind them, so Go To and the bank-deposit window still have them.
    checkList = std::make_shared<qevclsAccountDetailList>();
    jeList = std::make_shared<qevClsJournalEntryList>();
}

void qevFrmFindChecks::fromBankDepositWindow()
{
    if (!bankDepositWindow)
        return;
    const qevFrmBankDeposit& window = *bankDepositWindow;
    if (window.minAmt != -1) {
        showAmount(m_numAmount, true);
        m_numAmount->setValue(window.minAmt);
    }
    if (window.maxAmt != -1) {
        showAmount(m_numMaxAmount, true);
        m_numMaxAmount->setValue(window.maxAmt);
    }
    if (window.minDate != EmptyDates::noDate())
        m_dtpMinDate->setValue(window.minDate);
    if (window.maxDate != EmptyDates::noDate())
        m_dtpMaxDate->setValue(window.maxDate);
    if (window.acctid != -1)
        m_cboAccount->setListIndex(window.acctid);
    if (window.intoID != -1)
        m_qevCtrlBankAcct->setListIndex(window.intoID);
    if (window.custID != -1)
        cust->setId(window.custID);
    if (window.vendID != -1)
        vend->companyid = window.vendID;
    if (window.OtherId != -1)
        other->setId(window.OtherId);
    if (!window.Payee.isEmpty())
        m_txtPayee->setText(window.Payee);
    if (window.list)
        bankDepositList = window.list;
    showResults();
}

void qevFrmFindChecks::showResults()
{
    TableWidgetGridSink sink(m_grdChecks);
    // Checks and deposits are laid out under the cover; journal entries not.
    const bool covered = m_mode == Checks || m_mode == BankDeposits;
    if (covered) {
        m_fmeHide->setGeometry(m_grdChecks->rect());
        m_fmeHide->show();
        m_fmeHide->raise();
    }
    if (m_mode == JournalEntries)
        jeList->addToGrid(sink);
    else if (m_mode == BankDeposits)
        bankDepositList->addToGrid(sink);
    else
        checkList->addToGrid(sink);
    m_fmeHide->hide();
}

void qevFrmFindChecks::find()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    double minAmount = -1;
    double maxAmount = -1;
    if (m_numAmount->ShowText() && m_numMaxAmount->ShowText()) {
        minAmount = std::min(m_numAmount->value(), m_numMaxAmount->value());
        maxAmount = std::max(m_numAmount->value(), m_numMaxAmount->value());
    } else if (m_numAmount->ShowText()) {
        minAmount = m_numAmount->value();
    } else if (m_numMaxAmount->ShowText()) {
        maxAmount = m_numMaxAmount->value();
    }
    const auto bank = m_qevCtrlBankAcct->ListIndex() == -1 ? nullptr : m_qevCtrlBankAcct->acct();
    const auto account = m_cboAccount->ListIndex() == -1 ? nullptr : m_cboAccount->acct();
    QDate minDate = qevFrmFindChecksParts::pickedDate(m_dtpMinDate);
    QDate maxDate = qevFrmFindChecksParts::pickedDate(m_dtpMaxDate);
    if (m_dtpMinDate->datepicked() && m_dtpMaxDate->datepicked() && minDate >= maxDate)
        std::swap(minDate, maxDate);
    QString lowest = m_txtCheckNo->text();
    QString highest = m_txtMaxCheckNum->text();
    if (lowest.isEmpty())
        lowest = highest;
    if (highest.isEmpty())
        highest = lowest;

    qevClsErrorMsgs errmsgs;
    if (m_mode == Checks) {
        FindChecksServices::CheckSearch search;
        search.bankAccountId = bank ? bank->id : -1;
        search.accountId = account ? account->id : -1;
        search.minDate = minDate;
        search.maxDate = maxDate;
        search.minAmount = minAmount;
        search.maxAmount = maxAmount;
        search.lowestNumber = lowest;
        search.highestNumber = highest;
        search.customerId = cust->id();
        search.companyId = vend->companyid;
        search.otherNameId = other->id();
        search.stockNumber = deal->stocknum();
        std::shared_ptr<qevclsAccountDetailList> found = m_services.findChecks(search, errmsgs);
        if (errmsgs.Count() > 0)
            MessageBox::error(errmsgs.Display());
        checkList = found ? found : std::make_shared<qevclsAccountDetailList>();
        showResults();
    } else if (m_mode == JournalEntries) {
        std::shared_ptr<qevClsJournalEntryList> found = m_services.getJEList(
            errmsgs, account ? account->id : -1, minAmount, maxAmount, minDate, maxDate);
        if (errmsgs.Count() > 0)
            MessageBox::error(errmsgs.Display());
        jeList = found ? found : std::make_shared<qevClsJournalEntryList>();
        showResults();
    } else if (m_mode == BankDeposits) {
        std::shared_ptr<qevClsBankDepositList> found = m_services.getBankDepositList(
            errmsgs, cust->id(), vend->companyid, other->id(), minAmount, maxAmount, minDate,
            maxDate, bank ? bank->id : -1, account ? account->id : -1);
        if (errmsgs.Count() > 0)
            MessageBox::error(errmsgs.Display());
        bankDepositList = found ? found : std::make_shared<qevClsBankDepositList>();
        showResults();
    }
    modMainForm::endBusy(this);
}

void qevFrmFindChecks::findPayee()
{
    // One payee at a time: the kinds not chosen now are forgotten.
    m_txtPayee->clear();
    cust = std::make_shared<qevClsPerson>();
    vend = std::make_shared<qevClsCompany>();
    other = std::make_shared<qevClsOtherName>();
    if (m_optCust->isChecked()) {
        if (m_choosers.customer && m_choosers.customer(this, *cust) && cust->id() != -1)
            m_txtPayee->setText(cust->FullName(false));
        else
            cust = std::make_shared<qevClsPerson>();
    } else if (m_optVend->isChecked()) {
        if (m_choosers.vendor && m_choosers.vendor(this, *vend) && vend->companyid != -1)
            m_txtPayee->setText(vend->companyName);
        else
            vend = std::make_shared<qevClsCompany>();
    } else if (m_optOther->isChecked()) {
        if (m_choosers.other && m_choosers.other(this, other) && other && other->id() != -1)
            m_txtPayee->setText(other->FullName(false));
        else
            other = std::make_shared<qevClsOtherName>();
    }
}

void qevFrmFindChecks::getCar()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    deal = std::make_shared<qevClsDeal>();
    m_txtVehicle->clear();
    std::shared_ptr<qevClsDeal> chosen = m_choosers.vehicle ? m_choosers.vehicle(this) : nullptr;
    if (chosen && chosen->stocknum() != -1) {
        deal = std::move(chosen);
        m_txtVehicle->setText(deal->buyer().FullBuyer() + u" "_s + deal->car().carInfo());
    }
    modMainForm::endBusy(this);
}

void qevFrmFindChecks::goTo()
{
    const int row = m_grdChecks->currentRow();
    if (row < 1)
        return;
    if (m_mode == Checks) {
        // Rows on screen after Reset may have no check behind them.
        if (row > checkList->Count())
            return;
        const auto line = checkList->item(row);
        m_grdChecks->setEnabled(false);
        qevClsErrorMsgs errmsgs;
        std::shared_ptr<qevClsTransaction> loaded = m_services.loadCheck(line->id, errmsgs);
        if (checkWriter)
            checkWriter->Transaction = loaded;
        if (errmsgs.Count() > 0) {
            MessageBox::error(errmsgs.Display());
            m_grdChecks->setEnabled(true);
            return;
        }
        if (checkWriter)
            checkWriter->fromTransaction();
        m_grdChecks->setEnabled(true);
    } else if (m_mode == JournalEntries) {
        if (!jeList || row > jeList->Count())
            return;
        const auto entry = jeList->item(row);
        if (journal) {
            journal->je = entry;
            journal->fromJE();
        }
    } else if (m_mode == BankDeposits) {
        const auto found = bankDepositList->item(row);
        if (!found)
            return;
        if (bankDepositWindow) {
            bankDepositWindow->Deposit = found;
            bankDepositWindow->fromDeposit();
        }
    } else {
        return;
    }
    close();
}

void qevFrmFindChecks::reject()
{
    close();
}

void qevFrmFindChecks::closeEvent(QCloseEvent* event)
{
    if (modMainForm::isBusy(this)) {
        event->ignore();
        return;
    }
    handBack();
    event->accept();
    QDialog::reject();
}

void qevFrmFindChecks::handBack()
{
    if (m_mode == Checks)
        handBackChecks();
    else if (m_mode == JournalEntries)
        handBackEntries();
    else if (m_mode == BankDeposits)
        handBackDeposits();
}

void qevFrmFindChecks::handBackDeposits()
{
    if (!bankDepositWindow)
        return;
    qevFrmBankDeposit& window = *bankDepositWindow;
    window.list = bankDepositList;
    window.minDate = qevFrmFindChecksParts::pickedDate(m_dtpMinDate);
    window.maxDate = qevFrmFindChecksParts::pickedDate(m_dtpMaxDate);
    window.acctid = m_cboAccount->ListIndex();
    window.intoID = m_qevCtrlBankAcct->ListIndex();
    window.custID = cust->id();
    window.vendID = vend->companyid;
    window.OtherId = other->id();
    window.Payee = m_txtPayee->text();
    window.minAmt = qevFrmFindChecksParts::shownValue(m_numAmount);
    window.maxAmt = qevFrmFindChecksParts::shownValue(m_numMaxAmount);
}

void qevFrmFindChecks::handBackChecks()
{
    // A search that found nothing leaves the caller's last search as it was.
    if (!checkWriter || checkList->Count() < 1)
        return;
    qevFrmTransaction& writer = *checkWriter;
    writer.foundChecks = checkList;
    writer.maxDate = qevFrmFindChecksParts::pickedDate(m_dtpMaxDate);
    writer.minDate = qevFrmFindChecksParts::pickedDate(m_dtpMinDate);
    writer.minCheckNum = m_txtCheckNo->text();
    writer.maxchecknum = m_txtMaxCheckNum->text();
    writer.custID = cust->id();
    writer.vendID = vend->companyid;
    writer.OtherId = other->id();
    if (m_qevCtrlBankAcct->ListIndex() != -1) {
        if (const auto bank = m_qevCtrlBankAcct->acct())
            writer.acctid = bank->id;
    }
    if (m_cboAccount->ListIndex() != -1) {
        if (const auto account = m_cboAccount->acct())
            writer.intoID = account->id;
    }
    writer.deal = deal;
    writer.Payee = m_txtPayee->text();
    writer.minAmount = qevFrmFindChecksParts::shownValue(m_numAmount);
    writer.maxAmount = qevFrmFindChecksParts::shownValue(m_numMaxAmount);
}

void qevFrmFindChecks::handBackEntries()
{
    if (!journal)
        return;
    qevFrmJournalEntry& entries = *journal;
    entries.jeList = jeList;
    entries.maxDate = qevFrmFindChecksParts::pickedDate(m_dtpMaxDate);
    entries.minDate = qevFrmFindChecksParts::pickedDate(m_dtpMinDate);
    entries.acctid = m_cboAccount->ListIndex();
    entries.minAmt = qevFrmFindChecksParts::shownValue(m_numAmount);
    entries.maxAmt = qevFrmFindChecksParts::shownValue(m_numMaxAmount);
}

void qevFrmFindChecks::showAmount(fuvCtlNumberBox* box, bool shown)
{
    // While its text is hidden the box itself takes the focus (by Tab or a
    // click), which shows the text again.
    box->setShowText(shown);
    box->setFocusProxy(shown ? box->textBox() : nullptr);
}

bool qevFrmFindChecks::eventFilter(QObject* watched, QEvent* event)
{
    fuvCtlNumberBox* box = nullptr;
    for (fuvCtlNumberBox* amount : {m_numAmount, m_numMaxAmount}) {
        if (watched == amount || watched == amount->textBox())
            box = amount;
    }
    if (box && event->type() == QEvent::FocusIn && !box->ShowText()) {
        // A hidden amount is no filter until the user comes to its box.
        showAmount(box, true);
        box->textBox()->setFocus(static_cast<QFocusEvent*>(event)->reason());
    }
    if (box && watched == box->textBox() && event->type() == QEvent::FocusOut)
        amountLeft(box);
    return QDialog::eventFilter(watched, event);
}

void qevFrmFindChecks::amountLeft(fuvCtlNumberBox* box)
{
    if (box == m_numAmount) {
        if (m_numAmount->value() == 0)
            showAmount(m_numAmount, false);
        return;
    }
    if (m_numMaxAmount->value() == 0) {
        showAmount(m_numMaxAmount, false);
        return;
    }
    if (m_numAmount->value() > m_numMaxAmount->value()) {
        const double lower = m_numMaxAmount->value();
        m_numMaxAmount->setValue(m_numAmount->value());
        m_numAmount->setValue(lower);
        amountLeft(m_numAmount);
        amountLeft(m_numMaxAmount);
    }
}
