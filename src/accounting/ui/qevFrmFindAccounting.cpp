#include "accounting/ui/qevFrmFindAccounting.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/ui/FundsChoosers.h"
#include "accounting/ui/FundsServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlCheckGrid.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "accounting/ui/qevFrmTransferFunds.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace qevFrmFindAccountingParts {

constexpr int findBankType = 2;
// The customer window hands its person back under this code.
constexpr qint32 findAccountingPassTo = 3;
// The results codes of the vehicle search: by the deal shown and by row.
constexpr qint32 vehicleAction = 59;
constexpr qint32 vehicleRowAction = 57;
// The results codes of the lists, by search kind 1 to 4.
constexpr qint32 listActions[] = {53, 54, 55, 29};

fuvCtlNumberBox* findAmountBox(QWidget* parent, const QString& name)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    // The number box's own range, 0 to 1000, is the amount filter's.
    box->setDataFormat(u"\"$\"#,##0.00"_s);
    return box;
}

QDateEdit* findDateBox(QWidget* parent, const QString& name)
{
    auto* box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(u"M/d/yyyy"_s);
    return box;
}

} // namespace qevFrmFindAccountingParts

using namespace qevFrmFindAccountingParts;

qevFrmFindAccounting::qevFrmFindAccounting(FundsServices& services, FundsChoosers& choosers,
                                           QWidget* parent)
    : QDialog(parent), fundTransfer(std::make_shared<qevClsTransaction>()),
      Fee(std::make_shared<qevClsFee>()), investment(std::make_shared<qevClsBuisnessInvestment>()),
      Transaction(std::make_shared<qevClsTransaction>()), cust(std::make_shared<qevClsPerson>()),
      vendor(std::make_shared<qevClsCompany>()), vehicle(std::make_shared<qevClsDeal>()),
      m_services(services), m_choosers(choosers)
{
    setObjectName(u"qevFrmFindAccounting"_s);
    takePickerCodes();
    build();
    modMainForm::installBusyCloseGuard(this);
    m_cboAccount->checkback = true;
    m_cboAccount->fillCombo();
}

qevFrmFindAccounting::~qevFrmFindAccounting()
{
    giveBackPickerCodes();
}

void qevFrmFindAccounting::takePickerCodes()
{
    RecordPickerTargets& targets = RecordPickerTargets::program();
    m_vehicleBefore = targets.deals.value(vehicleAction);
    m_vehicleRowBefore = targets.deals.value(vehicleRowAction);
    m_recordsBefore = targets.findAccounting;
    targets.deals.insert(vehicleAction, this);
    targets.deals.insert(vehicleRowAction, this);
    targets.findAccounting = this;
}

void qevFrmFindAccounting::giveBackPickerCodes()
{
    RecordPickerTargets& targets = RecordPickerTargets::program();
    const std::pair<qint32, DealReceiver*> codes[] = {{vehicleAction, m_vehicleBefore},
                                                      {vehicleRowAction, m_vehicleRowBefore}};
    for (const auto& [code, before] : codes) {
        if (targets.deals.value(code) != this)
            continue;
        if (before)
            targets.deals.insert(code, before);
        else
            targets.deals.remove(code);
    }
    if (targets.findAccounting == this)
        targets.findAccounting = m_recordsBefore;
}

void qevFrmFindAccounting::receiveDeal(qint32, std::shared_ptr<qevClsDeal> deal)
{
    if (deal)
        vehicle = std::move(deal);
}

void qevFrmFindAccounting::receiveTransaction(qint32 action,
                                              std::shared_ptr<qevClsTransaction> transaction)
{
    (action == listActions[0] ? fundTransfer : Transaction) = std::move(transaction);
}

void qevFrmFindAccounting::receiveFee(std::shared_ptr<qevClsFee> fee)
{
    Fee = std::move(fee);
}

void qevFrmFindAccounting::receiveInvestment(std::shared_ptr<qevClsBuisnessInvestment> chosen)
{
    investment = std::move(chosen);
}

void qevFrmFindAccounting::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(u"Account"_s, this), 0, 0);
    m_cboAccount = new qevCtrlAcctListCombo(this);
    m_cboAccount->setObjectName(u"cboAccount"_s);
    m_cboAccount->setMinimumWidth(260);
    filters->addWidget(m_cboAccount, 0, 1, 1, 3);

    filters->addWidget(new QLabel(u"Between"_s, this), 1, 0);
    m_numAmtGT = findAmountBox(this, u"numAmtGT"_s);
    filters->addWidget(m_numAmtGT, 1, 1);
    filters->addWidget(new QLabel(u"And"_s, this), 1, 2);
    m_numAmtLT = findAmountBox(this, u"numAmtLT"_s);
    filters->addWidget(m_numAmtLT, 1, 3);
    m_chkUseAmount = new QCheckBox(u"Use Amount"_s, this);
    m_chkUseAmount->setObjectName(u"chkUseAmount"_s);
    filters->addWidget(m_chkUseAmount, 1, 4);

    filters->addWidget(new QLabel(u"Between"_s, this), 2, 0);
    m_dtpDateGT = findDateBox(this, u"dtpDateGT"_s);
    filters->addWidget(m_dtpDateGT, 2, 1);
    filters->addWidget(new QLabel(u"And"_s, this), 2, 2);
    m_dtpDateLT = findDateBox(this, u"dtpDateLT"_s);
    filters->addWidget(m_dtpDateLT, 2, 3);
    m_chkUseDate = new QCheckBox(u"Use Dates"_s, this);
    m_chkUseDate->setObjectName(u"chkUseDate"_s);
    filters->addWidget(m_chkUseDate, 2, 4);

    m_lblDescription = new QLabel(this);
    m_lblDescription->setObjectName(u"lblDescription"_s);
    filters->addWidget(m_lblDescription, 3, 0);
    m_txtDescription = new QLineEdit(this);
    m_txtDescription->setObjectName(u"txtDescription"_s);
    filters->addWidget(m_txtDescription, 3, 1, 1, 3);
    outer->addLayout(filters);

    m_fmePayeeType = new QGroupBox(u"Type of Payee"_s, this);
    m_fmePayeeType->setObjectName(u"fmePayeeType"_s);
    auto* payee = new QHBoxLayout(m_fmePayeeType);
    m_optCust = new QRadioButton(u"Customer"_s, m_fmePayeeType);
    m_optCust->setObjectName(u"optCust"_s);
    m_optVendor = new QRadioButton(u"Vendor"_s, m_fmePayeeType);
    m_optVendor->setObjectName(u"optVendor"_s);
    m_optVendor->setChecked(true);
    auto* getPayeeButton = new QPushButton(u"Select Payee"_s, m_fmePayeeType);
    getPayeeButton->setObjectName(u"cmdGetPayee"_s);
    getPayeeButton->setAutoDefault(false);
    payee->addWidget(m_optCust);
    payee->addWidget(m_optVendor);
    payee->addWidget(getPayeeButton);
    payee->addWidget(new QLabel(u"Payment To"_s, m_fmePayeeType));
    m_txtPayee = new QLineEdit(m_fmePayeeType);
    m_txtPayee->setObjectName(u"txtPayee"_s);
    m_txtPayee->setReadOnly(true);
    payee->addWidget(m_txtPayee, 1);
    outer->addWidget(m_fmePayeeType);

    m_fmeTransaction = new QGroupBox(this);
    m_fmeTransaction->setObjectName(u"fmeTransaction"_s);
    auto* transaction = new QGridLayout(m_fmeTransaction);
    m_checkNumbers = new QWidget(m_fmeTransaction);
    auto* numbers = new QHBoxLayout(m_checkNumbers);
    numbers->setContentsMargins(0, 0, 0, 0);
    numbers->addWidget(new QLabel(u"Check Number Between"_s, m_checkNumbers));
    m_numMinCheck = new QLineEdit(m_checkNumbers);
    m_numMinCheck->setObjectName(u"numMinCheck"_s);
    numbers->addWidget(m_numMinCheck);
    numbers->addWidget(new QLabel(u"And"_s, m_checkNumbers));
    m_numMaxCheck = new QLineEdit(m_checkNumbers);
    m_numMaxCheck->setObjectName(u"numMaxCheck"_s);
    numbers->addWidget(m_numMaxCheck);
    m_chkUseCheckNumber = new QCheckBox(u"Use Check Number"_s, m_checkNumbers);
    m_chkUseCheckNumber->setObjectName(u"chkuseCheckNumber"_s);
    numbers->addWidget(m_chkUseCheckNumber);
    transaction->addWidget(m_checkNumbers, 0, 0, 1, 3);
    // Check numbers belong to bank accounts: offered once one is picked.
    m_checkNumbers->hide();
    auto* vehicleButton = new QPushButton(u"Select Vehicle"_s, m_fmeTransaction);
    vehicleButton->setObjectName(u"cmdSelectVehicle"_s);
    vehicleButton->setAutoDefault(false);
    transaction->addWidget(vehicleButton, 1, 0);
    transaction->addWidget(new QLabel(u"Vehicle"_s, m_fmeTransaction), 1, 1);
    m_txtVehicle = new QLineEdit(m_fmeTransaction);
    m_txtVehicle->setObjectName(u"txtVehicle"_s);
    m_txtVehicle->setReadOnly(true);
    transaction->addWidget(m_txtVehicle, 1, 2);
    outer->addWidget(m_fmeTransaction);

    auto* bottom = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"prgProgress"_s);
    m_progress->setVisible(false);
    bottom->addWidget(m_progress, 1);
    for (int i = 0; i < 5; ++i) {
        m_cmdSearch[i] = new QPushButton(u"Search"_s, this);
        m_cmdSearch[i]->setObjectName(u"cmdSearch("_s + QString::number(i) + u")"_s);
        m_cmdSearch[i]->setAutoDefault(false);
        m_cmdSearch[i]->setVisible(false);
        bottom->addWidget(m_cmdSearch[i]);
        connect(m_cmdSearch[i], &QPushButton::clicked, this, [this, i] { search(i); });
    }
    auto* exit = new QPushButton(u"Exit"_s, this);
    exit->setObjectName(u"cmdExit"_s);
    exit->setAutoDefault(false);
    bottom->addWidget(exit);
    outer->addLayout(bottom);

    m_lblDescription->setVisible(false);
    m_txtDescription->setVisible(false);
    m_fmePayeeType->setVisible(false);
    m_fmeTransaction->setVisible(false);

    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(getPayeeButton, &QPushButton::clicked, this, &qevFrmFindAccounting::getPayee);
    connect(vehicleButton, &QPushButton::clicked, this, &qevFrmFindAccounting::selectVehicle);
    connect(m_cboAccount, &qevCtrlAcctListCombo::Click, this, &qevFrmFindAccounting::accountChosen);
    for (QRadioButton* option : {m_optCust, m_optVendor})
        connect(option, &QRadioButton::clicked, this, [this] {
            if (modMainForm::isBusy(this))
                return;
            WindowBusySpan busy(this);
            dropPayee();
        });
    for (QDateEdit* date : {m_dtpDateGT, m_dtpDateLT})
        connect(date, &QDateEdit::dateChanged, this, [this] { m_chkUseDate->setChecked(true); });
    for (fuvCtlNumberBox* amount : {m_numAmtGT, m_numAmtLT})
        connect(amount, &fuvCtlNumberBox::Change, this, [this, amount] {
            if (amount->value() > 0)
                m_chkUseAmount->setChecked(true);
        });
    for (QLineEdit* number : {m_numMinCheck, m_numMaxCheck})
        connect(number, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!text.isEmpty())
                m_chkUseCheckNumber->setChecked(true);
        });
}

void qevFrmFindAccounting::setAction(int action)
{
    m_action = action;
    static const QString captions[] = {u"Find Fund Transfer"_s, u"Find Fee"_s, u"Find Investment"_s,
                                       u"Find Transaction"_s, u"Find Transaction"_s};
    if (action < 1 || action > 5)
        return;
    setWindowTitle(captions[action - 1]);
    if (action == 2) {
        m_lblDescription->setText(u"Description"_s);
        m_lblDescription->setVisible(true);
        m_txtDescription->setVisible(true);
    }
    if (action >= 3)
        m_fmePayeeType->setVisible(true);
    if (action >= 4)
        m_fmeTransaction->setVisible(true);
    m_cmdSearch[action - 1]->setVisible(true);
}

bool qevFrmFindAccounting::checkNumbersShown() const
{
    return !m_checkNumbers->isHidden();
}

void qevFrmFindAccounting::accountChosen()
{
    const auto account = m_cboAccount->acct();
    if (!account)
        return;
    const bool bank = account->accountType()->accountType == findBankType;
    m_checkNumbers->setVisible(bank);
    if (!bank)
        m_chkUseCheckNumber->setChecked(false);
}

void qevFrmFindAccounting::dropPayee()
{
    cust = std::make_shared<qevClsPerson>();
    vendor = std::make_shared<qevClsCompany>();
    m_txtPayee->clear();
}

void qevFrmFindAccounting::getPayee()
{
    if (modMainForm::isBusy(this))
        return;
    WindowBusySpan busy(this);
    dropPayee();
    if (m_optCust->isChecked()) {
        m_choosers.choosePerson(this, false, findAccountingPassTo, *cust);
        if (cust->id() != -1)
            m_txtPayee->setText(cust->FullName(false));
    } else {
        m_choosers.chooseCompany(this,
                                 m_action == 3 ? FundsChoosers::CompanyKind::Investor
                                               : FundsChoosers::CompanyKind::Payee,
                                 *vendor);
        if (vendor->companyid != -1)
            m_txtPayee->setText(vendor->companyName);
    }
}

void qevFrmFindAccounting::selectVehicle()
{
    if (modMainForm::isBusy(this))
        return;
    WindowBusySpan busy(this);
    vehicle = std::make_shared<qevClsDeal>();
    m_txtVehicle->clear();
    m_choosers.chooseVehicle(this);
    if (vehicle && vehicle->stocknum() != -1)
        m_txtVehicle->setText(vehicle->car().carInfo());
}

void qevFrmFindAccounting::search(int button)
{
    if (modMainForm::isBusy(this))
        return;
    WindowBusySpan busy(this);
    Transaction = std::make_shared<qevClsTransaction>();
    fundTransfer = std::make_shared<qevClsTransaction>();
    Fee = std::make_shared<qevClsFee>();
    investment = std::make_shared<qevClsBuisnessInvestment>();

    const auto account = m_cboAccount->acct();
    const qint32 accountId = account ? account->id : -1;
    const bool useAmount = m_chkUseAmount->isChecked();
    const double minAmount = useAmount ? m_numAmtGT->value() : -1;
    const double maxAmount = useAmount ? m_numAmtLT->value() : -1;
    const bool useDate = m_chkUseDate->isChecked();
    const QDate minDate = useDate ? m_dtpDateGT->date() : EmptyDates::noDate();
    const QDate maxDate = useDate ? m_dtpDateLT->date() : EmptyDates::noDate();
    const bool useNumbers = m_chkUseCheckNumber->isChecked();
    const QString minNumber = useNumbers ? m_numMinCheck->text() : QString();
    const QString maxNumber = useNumbers ? m_numMaxCheck->text() : QString();
    const int kind = button == 4 ? 4 : button + 1;

    qevClsErrorMsgs errors;
    int found = 0;
    FundsChoosers::Found lists;
    std::function<void(int)> choose;
    std::function<bool()> chosen;
    QString nothing;
    if (kind == 1 || kind == 4) {
        lists.transactions = m_services.gettransactionList(
            errors, accountId, minAmount, maxAmount, minNumber, maxNumber, minDate, maxDate,
            vendor->companyid, cust->id(), vehicle->stocknum(), kind == 1);
        found = lists.transactions->Count();
        choose = [this, kind, &lists](int position) {
            (kind == 1 ? fundTransfer : Transaction) = lists.transactions->item(position);
        };
        chosen = [this, kind] {
            const auto& transaction = kind == 1 ? fundTransfer : Transaction;
            return transaction && transaction->id != -1;
        };
        nothing = kind == 1 ? u"No fund transfers found."_s : u"No payments found."_s;
    } else if (kind == 2) {
        lists.fees = m_services.getFeeList(errors, m_txtDescription->text(), accountId, minAmount,
                                           maxAmount, minDate, maxDate);
        found = lists.fees->Count();
        choose = [this, &lists](int position) {
            Fee = lists.fees->item(position);
        };
        chosen = [this] {
            return Fee && Fee->id != -1;
        };
        nothing = u"No fee found."_s;
    } else {
        lists.investments =
            m_services.getInvestmentList(errors, cust->id(), vendor->companyid, accountId,
                                         minAmount, maxAmount, minDate, maxDate);
        found = lists.investments->Count();
        choose = [this, &lists](int position) {
            investment = lists.investments->item(position);
        };
        chosen = [this] {
            return investment && investment->id != -1;
        };
        nothing = u"No investment found."_s;
    }
    if (errors.Count() > 0) {
        MessageBox::error(u"An Error Has Occured: "_s + errors.Display());
        return;
    }
    if (found == 0) {
        MessageBox::error(nothing);
        return;
    }
    if (found == 1) {
        choose(1);
    } else {
        // The results window's OK hands the chosen row back through
        // receiveTransaction, receiveFee or receiveInvestment.
        m_choosers.chooseRecord(this, listActions[kind - 1], lists);
        if (!chosen())
            return;
    }
    busy.end();
    openSelected();
}

void qevFrmFindAccounting::openSelected()
{
    if (m_action >= 1 && m_action <= 3) {
        qevFrmTransferFunds window(m_services, m_choosers, this);
        window.setEdit(true);
        window.setFormAction(m_action);
        if (m_action == 1) {
            window.fundTransfer = fundTransfer;
            window.fillFromFundTransfer();
        } else if (m_action == 2) {
            window.Fee = Fee;
            window.fillFromFee();
        } else {
            window.investment = investment;
            window.fillFromInvestment();
        }
        window.exec();
    } else if (m_action == 4) {
        qevFrmTransaction window(m_services.checkServices(), &m_services.journalServices(),
                                 m_choosers.checkPayees(), prefs, this);
        window.grid()->pickVehicle = [this] {
            return m_choosers.chooseLineVehicle();
        };
        window.otherNameChooser = [this](QWidget* parent, std::shared_ptr<qevClsOtherName>& other) {
            return m_choosers.chooseCheckOtherName(parent, other);
        };
        window.Transaction = Transaction;
        window.fromTransaction();
        window.exec();
    } else if (m_action == 5) {
        accept();
    }
}
