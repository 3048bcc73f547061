#include "parties/ui/qevFrmEnterCustomerInfo.h"

#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "inventory/PersonPickUnderAction.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/PersonReceiver.h"
#include "parties/SharedParties.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/PartyBoxes.h"
#include "parties/ui/qevFrmConfirmEdit.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qevFrmEnterCustomerInfoPick {

// The results window's action for a customer chosen from a name search.
constexpr qint32 resultsAction = 1;

} // namespace qevFrmEnterCustomerInfoPick

qevFrmEnterCustomerInfo::qevFrmEnterCustomerInfo(qevClsVoreClient& client, qint32 user,
                                                 QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user), m_person(std::make_shared<qevClsPerson>())
{
    setObjectName(QStringLiteral("qevFrmEnterCustomerInfo"));
    setWindowTitle(QStringLiteral("Add Customer"));
    for (int item = 1; item <= 8; ++item)
        m_validationLevels.Add(0, QString::number(item));
    build();
    modMainForm::installBusyCloseGuard(this);
}

qevFrmEnterCustomerInfo::~qevFrmEnterCustomerInfo() = default;

void qevFrmEnterCustomerInfo::build()
{
    using PartyBoxes::line;
    using PartyBoxes::masked;
    m_fmeBuyer1 = new QGroupBox(this);
    m_fmeBuyer1->setObjectName(QStringLiteral("fmeBuyer1"));
    QWidget* f = m_fmeBuyer1;
    m_txtCustomerCompanyName = line(QStringLiteral("txtCustomerCompanyName"), f);
    m_chkEditCompName = new QCheckBox(QStringLiteral("Edit Company Name"), f);
    m_chkEditCompName->setObjectName(QStringLiteral("chkEditCompName"));
    m_txtBuyerFirstName = line(QStringLiteral("txtBuyerFirstName"), f);
    m_txtBuyerLastName = line(QStringLiteral("txtBuyerLastName"), f);
    m_mskBuyerSSN = masked(QStringLiteral("mskBuyerSSN"), PartyBoxes::ssnMask, f);
    m_chkEditSSN = new QCheckBox(QStringLiteral("Edit SSN"), f);
    m_chkEditSSN->setObjectName(QStringLiteral("chkEditSSN"));
    m_txtBuyer1Street1 = line(QStringLiteral("txtBuyer1Street1"), f);
    m_txtBuyerStreet2 = line(QStringLiteral("txtBuyerStreet2"), f);
    m_txtBuyerCity = line(QStringLiteral("txtBuyerCity"), f);
    m_cboBuyerState = PartyBoxes::states(QStringLiteral("cboBuyerState"), f);
    m_mskBuyerZip = masked(QStringLiteral("mskBuyerZip"), PartyBoxes::zipMask, f);
    m_calDateOfBirth = PartyBoxes::birthDate(QStringLiteral("calDateOfBirth"), f);
    m_mskBuyerDL = line(QStringLiteral("mskBuyerDL"), f);
    m_mskBuyerDL->setMaxLength(20);
    m_mskHomePhone = masked(QStringLiteral("mskHomePhone"), PartyBoxes::phoneMask, f);
    m_mskWorkPhone = masked(QStringLiteral("mskWorkPhone"), PartyBoxes::phoneMask, f);
    m_mskOtherPhone = masked(QStringLiteral("mskOtherPhone"), PartyBoxes::phoneMask, f);
    m_mskFax = masked(QStringLiteral("mskFax"), PartyBoxes::phoneMask, f);
    m_mskPhone = masked(QStringLiteral("mskPhone"), PartyBoxes::phoneMask, f);

    auto* grid = new QGridLayout(m_fmeBuyer1);
    auto add = [grid](const QString& label, QWidget* box, QWidget* beside = nullptr) {
        PartyBoxes::addRow(grid, label, box, beside);
    };
    add(QStringLiteral("Company Name"), m_txtCustomerCompanyName, m_chkEditCompName);
    add(QStringLiteral("First Name"), m_txtBuyerFirstName);
    add(QStringLiteral("Last Name"), m_txtBuyerLastName);
    add(QStringLiteral("Social Security Number"), m_mskBuyerSSN, m_chkEditSSN);
    add(QStringLiteral("Street Address"), m_txtBuyer1Street1);
    add(QString(), m_txtBuyerStreet2);
    add(QStringLiteral("City"), m_txtBuyerCity);
    add(QStringLiteral("State"), m_cboBuyerState);
    add(QStringLiteral("Zip Code"), m_mskBuyerZip);
    add(QStringLiteral("Date of Birth"), m_calDateOfBirth);
    add(QStringLiteral("Drivers License"), m_mskBuyerDL);
    add(QStringLiteral("Home Phone (Contact)"), m_mskHomePhone);
    add(QStringLiteral("Work Phone (Alt Phone)"), m_mskWorkPhone);
    add(QStringLiteral("Other Phone (Alt Contact)"), m_mskOtherPhone);
    add(QStringLiteral("Fax"), m_mskFax);
    add(QStringLiteral("Phone (Phone)"), m_mskPhone);

    const PartyBoxes::EntryButtons buttons = PartyBoxes::addEntryButtons(this, m_fmeBuyer1);
    m_prgProgress = buttons.prgProgress;
    QPushButton* cmdReset = buttons.cmdReset;
    QPushButton* cmdLookUpCustomer = buttons.cmdLookUpCustomer;
    QPushButton* cmdOK = buttons.cmdOK;

    for (QLineEdit* box : {m_txtBuyerFirstName, m_txtBuyerLastName, m_txtBuyer1Street1,
                           m_txtBuyerStreet2, m_txtBuyerCity, m_mskBuyerDL, m_mskBuyerZip,
                           m_mskHomePhone, m_mskWorkPhone, m_mskOtherPhone, m_mskPhone, m_mskFax})
        connect(box, &QLineEdit::textChanged, this, &qevFrmEnterCustomerInfo::plainChange);
    connect(m_cboBuyerState, &QComboBox::currentIndexChanged, this,
            &qevFrmEnterCustomerInfo::plainChange);
    connect(m_calDateOfBirth, &QDateEdit::dateChanged, this, &qevFrmEnterCustomerInfo::plainChange);
    connect(m_mskBuyerSSN, &QLineEdit::textChanged, this, &qevFrmEnterCustomerInfo::ssnChanged);
    connect(m_txtCustomerCompanyName, &QLineEdit::textChanged, this,
            &qevFrmEnterCustomerInfo::companyChanged);
    connect(cmdLookUpCustomer, &QPushButton::clicked, this,
            &qevFrmEnterCustomerInfo::searchClicked);
    connect(cmdOK, &QPushButton::clicked, this, &qevFrmEnterCustomerInfo::okClicked);
    connect(cmdReset, &QPushButton::clicked, this, &qevFrmEnterCustomerInfo::resetClicked);
    m_txtCustomerCompanyName->installEventFilter(this);
    m_mskBuyerSSN->installEventFilter(this);
    m_mskBuyerZip->installEventFilter(this);
}

void qevFrmEnterCustomerInfo::setAction(qint32 mode)
{
    m_action = mode;
    if (mode == 0)
        setWindowTitle(QStringLiteral("Add Customer"));
    else if (mode == 1)
        setWindowTitle(QStringLiteral("Select Customer"));
    else if (mode == 2)
        setWindowTitle(QStringLiteral("Edit Customer"));
}

void qevFrmEnterCustomerInfo::setValidation(int item, bool on)
{
    if (item >= 1 && item <= 8)
        m_validationLevels.item(QString::number(item))->setValue(on ? 1 : 0);
}

void qevFrmEnterCustomerInfo::setAllValidations(bool on)
{
    m_validationLevels.setAllTo(on ? 1 : 0);
}

bool qevFrmEnterCustomerInfo::validationOn(int item) const
{
    return m_validationLevels.item(QString::number(item))->value() == 1;
}

bool qevFrmEnterCustomerInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtCustomerCompanyName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = fuvModControls::vbKeyAscii(key);
        // After Delete or Backspace the next change completes nothing, so
        // the user can shorten the name.
        if (key->key() == Qt::Key_Delete || code == 8 || code == 16)
            m_deletingText = true;
    } else if ((watched == m_mskBuyerSSN || watched == m_mskBuyerZip) &&
               event->type() == QEvent::FocusIn) {
        auto* box = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, box, [box] { fuvModControls::selectAllText(box); });
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmEnterCustomerInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_txtCustomerCompanyName->setFocus();
}

void qevFrmEnterCustomerInfo::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_txtCustomerCompanyName->setFocus(Qt::ActiveWindowFocusReason);
}

void qevFrmEnterCustomerInfo::plainChange()
{
    if (!m_fillingFields)
        m_filledFromSelection = false;
}

void qevFrmEnterCustomerInfo::clearPerson()
{
    m_person = std::make_shared<qevClsPerson>();
}

void qevFrmEnterCustomerInfo::fillBoxes(const qevClsPerson& customer, bool withCompany,
                                        bool withSSN)
{
    m_txtBuyer1Street1->setText(customer.address()->Street());
    m_txtBuyerCity->setText(customer.address()->City());
    m_txtBuyerFirstName->setText(customer.FirstName());
    m_txtBuyerLastName->setText(customer.LastName());
    if (withCompany)
        m_txtCustomerCompanyName->setText(customer.companyName());
    if (withSSN)
        PartyBoxes::fill(m_mskBuyerSSN, customer.SSN());
    m_mskBuyerDL->setText(customer.DriversLicense());
    PartyBoxes::fill(m_mskHomePhone, customer.HomePhone()->Number());
    PartyBoxes::fill(m_mskOtherPhone, customer.OtherPhone()->Number());
    PartyBoxes::fill(m_mskWorkPhone, customer.WorkPhone()->Number());
    PartyBoxes::fill(m_mskBuyerZip, customer.address()->zip());
    m_cboBuyerState->setEditText(customer.address()->State());
    if (customer.BirthDate().isValid() && customer.BirthDate() >= EmptyDates::noDate())
        m_calDateOfBirth->setDate(customer.BirthDate());
    PartyBoxes::fill(m_mskFax, customer.Fax()->Number());
    PartyBoxes::fill(m_mskPhone, customer.Phone()->Number());
}

void qevFrmEnterCustomerInfo::fillFrom(const qevClsPerson& customer)
{
    fillBoxes(customer, true, true);
    modMainForm::letPendingEventsRun(this);
    m_filledFromSelection = true;
}

void qevFrmEnterCustomerInfo::fromPerson()
{
    m_fillingFields = true;
    fillFrom(*m_person);
    m_fillingFields = false;
}

void qevFrmEnterCustomerInfo::ssnChanged()
{
    if (m_chkEditSSN->isChecked()) {
        m_filledFromSelection = false;
        return;
    }
    if (m_fillingFields)
        return;
    m_fillingFields = true;
    clearPerson();
    bool found = false;
    if (fuvModControls::isMaskComplete(m_mskBuyerSSN)) {
        qevClsPersonList list;
        list.setSSN(m_mskBuyerSSN->displayText());
        list.fillPersonList();
        if (list.Count() == 1) {
            fillFrom(*list.item(1));
            m_person = list.item(1);
            found = true;
        }
    }
    if (!found) {
        if (m_filledFromSelection)
            clearFields(false, true);
        m_filledFromSelection = false;
    }
    m_fillingFields = false;
}

void qevFrmEnterCustomerInfo::companyChanged()
{
    if (m_chkEditCompName->isChecked()) {
        m_filledFromSelection = false;
        return;
    }
    if (m_fillingFields)
        return;
    m_fillingFields = true;
    clearPerson();
    const QString typed = m_txtCustomerCompanyName->text();
    qevClsPersonList list;
    list.setCompanyName(typed);
    list.fillPersonList();
    if (list.Count() == 1) {
        const auto customer = list.item(1);
        // The completion is written unless the user just deleted text; the
        // SSN box is left as it is.
        fillBoxes(*customer, !m_deletingText, false);
        m_deletingText = false;
        const int tail = int(m_txtCustomerCompanyName->text().size() - typed.size());
        if (tail > 0)
            m_txtCustomerCompanyName->setSelection(int(typed.size()), tail);
        m_person = customer;
        m_filledFromSelection = true;
    } else {
        if (m_filledFromSelection)
            clearFields(true, false);
        m_filledFromSelection = false;
        m_deletingText = false;
    }
    m_fillingFields = false;
}

void qevFrmEnterCustomerInfo::clearFields(bool clearSSN, bool clearCompany)
{
    m_txtBuyer1Street1->clear();
    m_txtBuyerCity->clear();
    m_mskBuyerDL->setText(QStringLiteral("00000000"));
    for (QLineEdit* phone : {m_mskHomePhone, m_mskOtherPhone, m_mskWorkPhone})
        PartyBoxes::empty(phone);
    PartyBoxes::fill(m_mskBuyerZip, QStringLiteral("00000"));
    m_cboBuyerState->setEditText(QStringLiteral("TX"));
    m_calDateOfBirth->setDate(EmptyDates::noDate());
    m_fillingFields = true;
    if (clearSSN)
        PartyBoxes::empty(m_mskBuyerSSN);
    if (clearCompany)
        m_txtCustomerCompanyName->clear();
    PartyBoxes::empty(m_mskPhone);
    PartyBoxes::empty(m_mskFax);
    m_txtBuyerFirstName->clear();
    m_txtBuyerLastName->clear();
    m_fillingFields = false;
}

void qevFrmEnterCustomerInfo::searchClicked()
{
    if (modMainForm::isBusy(this))
        return;
    clearPerson();
    auto list = std::make_shared<qevClsPersonList>();
    list->setLastName(m_txtBuyerLastName->text());
    list->setFirstName(m_txtBuyerFirstName->text());
    list->fillPersonList();
    if (list->Count() == 0) {
        MessageBox::show(QStringLiteral("No Customer Found with name: ") +
                             m_txtBuyerFirstName->text() + QLatin1Char(' ') +
                             m_txtBuyerLastName->text(),
                         QString());
        clearFields(true, true);
        return;
    }
    if (list->Count() == 1) {
        m_person = list->item(1);
    } else {
        // The program's results window lists them with the current row's
        // details; its OK hands the chosen customer back here.
        PersonPickUnderAction pick(qevFrmEnterCustomerInfoPick::resultsAction);
        RecordPickerServices services(m_client);
        qevFrmQueryResults results(services, this);
        results.setPersonList(list);
        results.setAction(qevFrmEnterCustomerInfoPick::resultsAction);
        results.pickfirstInGrid();
        results.exec();
        if (pick.chosen())
            m_person = pick.chosen();
    }
    if (m_person->id() == -1)
        return;
    const auto chosen = m_person;
    if (!chosen->WorkPhone()->Number().isEmpty())
        PartyBoxes::fill(m_mskWorkPhone, chosen->WorkPhone()->Number());
    if (!chosen->SSN().isEmpty()) {
        // The SSN's own look-up fills the form and chooses the customer.
        PartyBoxes::fill(m_mskBuyerSSN, chosen->SSN());
        if (m_chkEditSSN->isChecked())
            m_person = chosen;
        return;
    }
    fromPerson();
}

std::shared_ptr<qevClsPerson> qevFrmEnterCustomerInfo::enteredPerson() const
{
    auto entered = std::make_shared<qevClsPerson>();
    entered->setCompanyName(m_txtCustomerCompanyName->text());
    entered->setFirstName(m_txtBuyerFirstName->text());
    entered->setLastName(m_txtBuyerLastName->text());
    entered->setSSN(m_mskBuyerSSN->displayText());
    // Only the first street line is the customer's address; the second is
    // never read.
    entered->address()->setStreet(m_txtBuyer1Street1->text());
    entered->address()->setCity(m_txtBuyerCity->text());
    entered->address()->setState(m_cboBuyerState->currentText());
    entered->address()->setZip(m_mskBuyerZip->displayText());
    entered->setBirthDate(m_calDateOfBirth->date());
    entered->setDriversLicense(m_mskBuyerDL->text());
    entered->HomePhone()->setNumber(m_mskHomePhone->displayText());
    entered->WorkPhone()->setNumber(m_mskWorkPhone->displayText());
    entered->OtherPhone()->setNumber(m_mskOtherPhone->displayText());
    entered->Fax()->setNumber(m_mskFax->displayText());
    entered->Phone()->setNumber(m_mskPhone->displayText());
    entered->setId(m_person->id());
    return entered;
}

bool qevFrmEnterCustomerInfo::validate(qevClsPerson& entered)
{
    qevClsErrorMsgs errors;
    const auto on = [this](int item) {
        return validationOn(item);
    };
    if (entered.verifyClass(true, errors, on(1), on(3), on(4), on(2), on(5), on(6), on(7), on(8)))
        return true;
    MessageBox::error(errors.Display());
    return false;
}

void qevFrmEnterCustomerInfo::okClicked()
{
    if (modMainForm::isBusy(this))
        return;
    if (m_person->id() == -1 && !m_allowNew) {
        MessageBox::error(QStringLiteral("Please select an existing person"));
        return;
    }
    std::shared_ptr<qevClsPerson> entered = enteredPerson();
    const std::shared_ptr<qevClsPerson> chosen = m_person;
    qint32 mode = m_action;
    if (!m_filledFromSelection && m_person->id() != -1) {
        if (!validate(*entered))
            return;
        setConfirmed(false);
        qevFrmConfirmEdit review([this](bool on) { setConfirmed(on); }, this);
        review.optCustomer()->setChecked(true);
        review.setOldCust(*m_person);
        review.setNewCust(*entered);
        review.FillGrid();
        review.exec();
        if (!confirmed())
            return;
        m_person = entered;
        mode = 2;
    }
    if (m_person->id() == -1)
        mode = 0;
    if (mode != 1) {
        if (!validate(*entered))
            return;
        modMainForm::beginBusy(this);
        if (mode == 2)
            entered->setEdit(true);
        qevClsErrorMsgs errors;
        const bool stored = m_client.addPerson(m_user, *entered, errors);
        modMainForm::endBusy(this);
        // A refused store, or one that gave the customer no id, is shown and
        // hands nothing back: the user can correct the entry or close.
        if (!stored || entered->id() == -1) {
            if (errors.isEmpty())
                errors.Add(QStringLiteral("The customer was not stored."));
            MessageBox::error(errors.Display());
            m_person = chosen; // still the customer as stored
            return;
        }
        m_person = entered;
        MessageBox::show(mode == 0 ? qevModMessages::addedMessage(QStringLiteral("Customer"))
                                   : qevModMessages::editedMessage(QStringLiteral("Customer")),
                         MessageBox::programTitle());
    }
    passBack();
    modMainForm::endBusy(this);
    accept();
}

void qevFrmEnterCustomerInfo::passBack()
{
    if (m_passTo == 6 || m_passTo == 10)
        SharedParties::program().sharedPerson = m_person;
    else if (m_passTo >= 0 && m_passTo <= 10 && m_receiver)
        m_receiver->receivePerson(m_passTo, m_person);
}

void qevFrmEnterCustomerInfo::resetClicked()
{
    if (modMainForm::isBusy(this))
        return;
    clearPerson();
    for (QLineEdit* box : {m_txtBuyer1Street1, m_txtBuyerCity, m_txtBuyerFirstName,
                           m_txtBuyerLastName, m_txtBuyerStreet2})
        box->clear();
    m_mskBuyerDL->setText(QStringLiteral("00000000"));
    for (QLineEdit* phone : {m_mskHomePhone, m_mskWorkPhone, m_mskOtherPhone, m_mskFax, m_mskPhone})
        PartyBoxes::empty(phone);
    PartyBoxes::empty(m_mskBuyerSSN);
    PartyBoxes::fill(m_mskBuyerZip, QStringLiteral("00000"));
    m_calDateOfBirth->setDate(EmptyDates::noDate());
    m_cboBuyerState->setCurrentIndex(-1);
    m_cboBuyerState->setEditText(QString());
    m_mskBuyerSSN->setEnabled(true);
}
