#include "parties/ui/qevFrmEnterOtherName.h"

#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "inventory/PickedRecords.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/OtherNameReceiver.h"
#include "parties/SharedParties.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/PartyBoxes.h"
#include "parties/ui/qevFrmConfirmEdit.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qevFrmEnterOtherNamePick {
// The results window's action for an other name chosen from a name search.
constexpr qint32 resultsAction = 62;
} // namespace qevFrmEnterOtherNamePick

qevFrmEnterOtherName::qevFrmEnterOtherName(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user), m_other(std::make_shared<qevClsOtherName>())
{
    setObjectName(QStringLiteral("qevFrmEnterOtherName"));
    setWindowTitle(QStringLiteral("Other Name"));
    build();
    modMainForm::installBusyCloseGuard(this);
}

qevFrmEnterOtherName::~qevFrmEnterOtherName() = default;

void qevFrmEnterOtherName::build()
{
    using PartyBoxes::line;
    using PartyBoxes::masked;
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fmeBuyer1"));
    m_txtCustomerCompanyName = line(QStringLiteral("txtCustomerCompanyName"), frame);
    m_chkEditCompName = new QCheckBox(QStringLiteral("Edit Company Name"), frame);
    m_chkEditCompName->setObjectName(QStringLiteral("chkEditCompName"));
    m_txtBuyerFirstName = line(QStringLiteral("txtBuyerFirstName"), frame);
    m_txtBuyerLastName = line(QStringLiteral("txtBuyerLastName"), frame);
    m_txtBuyer1Street1 = line(QStringLiteral("txtBuyer1Street1"), frame);
    m_txtBuyerCity = line(QStringLiteral("txtBuyerCity"), frame);
    m_cboBuyerState = PartyBoxes::states(QStringLiteral("cboBuyerState"), frame);
    m_mskBuyerZip = masked(QStringLiteral("mskBuyerZip"), PartyBoxes::zipMask, frame);
    m_mskPhone = masked(QStringLiteral("mskPhone"), PartyBoxes::phoneMask, frame);
    m_mskOtherPhone = masked(QStringLiteral("mskOtherPhone"), PartyBoxes::phoneMask, frame);
    m_mskFax = masked(QStringLiteral("mskFax"), PartyBoxes::phoneMask, frame);
    auto* grid = new QGridLayout(frame);
    auto add = [grid](const QString& label, QWidget* box, QWidget* beside = nullptr) {
        PartyBoxes::addRow(grid, label, box, beside);
    };
    add(QStringLiteral("Company Name"), m_txtCustomerCompanyName, m_chkEditCompName);
    add(QStringLiteral("First Name"), m_txtBuyerFirstName);
    add(QStringLiteral("Last Name"), m_txtBuyerLastName);
    add(QStringLiteral("Street Address"), m_txtBuyer1Street1);
    add(QStringLiteral("City"), m_txtBuyerCity);
    add(QStringLiteral("State"), m_cboBuyerState);
    add(QStringLiteral("Zip Code"), m_mskBuyerZip);
    add(QStringLiteral("Phone"), m_mskPhone);
    add(QStringLiteral("Other Phone"), m_mskOtherPhone);
    add(QStringLiteral("Fax"), m_mskFax);

    const PartyBoxes::EntryButtons buttons = PartyBoxes::addEntryButtons(this, frame);
    m_prgProgress = buttons.prgProgress;
    QPushButton* cmdReset = buttons.cmdReset;
    QPushButton* cmdLookUpCustomer = buttons.cmdLookUpCustomer;
    QPushButton* cmdOK = buttons.cmdOK;
    cmdLookUpCustomer->setToolTip(
        QStringLiteral("Preforms search for person using the given first and last names."));

    for (QLineEdit* box :
         {m_txtBuyer1Street1, m_txtBuyerCity, m_txtBuyerFirstName, m_txtBuyerLastName,
          m_mskBuyerZip, m_mskPhone, m_mskOtherPhone, m_mskFax})
        connect(box, &QLineEdit::textChanged, this, &qevFrmEnterOtherName::plainChange);
    connect(m_cboBuyerState, &QComboBox::currentIndexChanged, this,
            &qevFrmEnterOtherName::plainChange);
    connect(m_txtCustomerCompanyName, &QLineEdit::textChanged, this,
            &qevFrmEnterOtherName::companyChanged);
    connect(cmdLookUpCustomer, &QPushButton::clicked, this, &qevFrmEnterOtherName::searchClicked);
    connect(cmdReset, &QPushButton::clicked, this, &qevFrmEnterOtherName::resetClicked);
    connect(cmdOK, &QPushButton::clicked, this, &qevFrmEnterOtherName::okClicked);
    m_mskBuyerZip->installEventFilter(this);
}

bool qevFrmEnterOtherName::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the ZIP box selects its text, after the box has placed its
    // caret for the focus.
    if (watched == m_mskBuyerZip && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_mskBuyerZip,
                           [box = m_mskBuyerZip] { fuvModControls::selectAllText(box); });
    return QDialog::eventFilter(watched, event);
}

void qevFrmEnterOtherName::setAction(qint32 mode)
{
    m_action = mode;
    if (mode == 0)
        setWindowTitle(QStringLiteral("Add Other Name"));
    else if (mode == 1)
        setWindowTitle(QStringLiteral("Select Other Name"));
    else if (mode == 2)
        setWindowTitle(QStringLiteral("Edit Other Name"));
}

void qevFrmEnterOtherName::plainChange()
{
    if (!m_fillingFields)
        m_filledFromSelection = false;
}

void qevFrmEnterOtherName::fromOther()
{
    // Further typing in the company name then looks nothing up.
    m_chkEditCompName->setChecked(true);
    m_txtBuyer1Street1->setText(m_other->address()->Street());
    m_txtBuyerCity->setText(m_other->address()->City());
    m_txtBuyerFirstName->setText(m_other->FirstName());
    m_txtBuyerLastName->setText(m_other->LastName());
    m_txtCustomerCompanyName->setText(m_other->companyName());
    PartyBoxes::fill(m_mskOtherPhone, m_other->OtherPhone()->Number());
    PartyBoxes::fill(m_mskBuyerZip, m_other->address()->zip());
    m_cboBuyerState->setEditText(m_other->address()->State());
    PartyBoxes::fill(m_mskFax, m_other->Fax()->Number());
    PartyBoxes::fill(m_mskPhone, m_other->Phone()->Number());
    modMainForm::letPendingEventsRun(this);
    m_filledFromSelection = true;
}

void qevFrmEnterOtherName::companyChanged()
{
    if (m_chkEditCompName->isChecked()) {
        m_filledFromSelection = false;
        return;
    }
    if (m_fillingFields)
        return;
    m_fillingFields = true;
    m_other = std::make_shared<qevClsOtherName>();
    qevClsOtherNameList list;
    list.companyName = m_txtCustomerCompanyName->text();
    list.fillList();
    if (list.Count() == 1) {
        m_other = list.item(1);
        fromOther();
    } else {
        if (m_filledFromSelection)
            clearFields();
        m_filledFromSelection = false;
    }
    m_fillingFields = false;
}

void qevFrmEnterOtherName::clearFields()
{
    m_txtBuyer1Street1->clear();
    m_txtBuyerCity->clear();
    PartyBoxes::empty(m_mskPhone);
    PartyBoxes::empty(m_mskOtherPhone);
    PartyBoxes::fill(m_mskBuyerZip, QStringLiteral("00000"));
    m_cboBuyerState->setEditText(QStringLiteral("TX"));
    const bool filling = m_fillingFields;
    m_fillingFields = true;
    m_txtCustomerCompanyName->clear();
    PartyBoxes::empty(m_mskPhone);
    PartyBoxes::empty(m_mskFax);
    m_txtBuyerFirstName->clear();
    m_txtBuyerLastName->clear();
    m_fillingFields = filling;
}

void qevFrmEnterOtherName::searchClicked()
{
    if (modMainForm::isBusy(this))
        return;
    m_other = std::make_shared<qevClsOtherName>();
    auto list = std::make_shared<qevClsOtherNameList>();
    list->FirstName = m_txtBuyerFirstName->text();
    list->LastName = m_txtBuyerLastName->text();
    list->fillList();
    if (list->Count() == 0) {
        MessageBox::show(QStringLiteral("No Other Name Found with name: ") +
                             m_txtBuyerFirstName->text() + QLatin1Char(' ') +
                             m_txtBuyerLastName->text(),
                         QString());
        clearFields();
        return;
    }
    if (list->Count() == 1) {
        m_other = list->item(1);
    } else {
        // The program's results window lists them with the current row's
        // details; its OK picks the other name of that row, which becomes
        // the shared other name. Closing the list without OK fills the
        // window from whatever the shared other name holds then.
        SharedParties& shared = SharedParties::program();
        if (!shared.sharedOtherName)
            shared.sharedOtherName = std::make_shared<qevClsOtherName>();
        PickedRecords& picked = PickedRecords::program();
        picked.pickedOtherName.reset();
        RecordPickerServices services(m_client);
        qevFrmQueryResults results(services, this);
        results.setOtherlist(list);
        results.setAction(qevFrmEnterOtherNamePick::resultsAction);
        results.pickfirstInGrid();
        results.exec();
        if (picked.pickedOtherName)
            shared.sharedOtherName = picked.pickedOtherName;
        m_other = std::make_shared<qevClsOtherName>();
        m_other->copy(*shared.sharedOtherName);
    }
    fromOther();
}

void qevFrmEnterOtherName::resetClicked()
{
    if (modMainForm::isBusy(this))
        return;
    m_other = std::make_shared<qevClsOtherName>();
    for (QLineEdit* box :
         {m_txtBuyer1Street1, m_txtBuyerCity, m_txtBuyerFirstName, m_txtBuyerLastName})
        box->clear();
    for (QLineEdit* phone : {m_mskPhone, m_mskOtherPhone, m_mskFax})
        PartyBoxes::empty(phone);
    PartyBoxes::fill(m_mskBuyerZip, QStringLiteral("00000"));
    m_cboBuyerState->setCurrentIndex(-1);
    m_cboBuyerState->setEditText(QString());
    m_chkEditCompName->setChecked(false);
}

std::shared_ptr<qevClsOtherName> qevFrmEnterOtherName::enteredOther() const
{
    auto entered = std::make_shared<qevClsOtherName>();
    entered->address()->setStreet(m_txtBuyer1Street1->text());
    entered->address()->setCity(m_txtBuyerCity->text());
    entered->address()->setZip(m_mskBuyerZip->displayText());
    entered->address()->setState(m_cboBuyerState->currentText());
    entered->setCompanyName(m_txtCustomerCompanyName->text());
    entered->Phone()->setNumber(m_mskPhone->displayText());
    entered->OtherPhone()->setNumber(m_mskOtherPhone->displayText());
    entered->Fax()->setNumber(m_mskFax->displayText());
    entered->setFirstName(m_txtBuyerFirstName->text());
    entered->setLastName(m_txtBuyerLastName->text());
    entered->setId(m_other->id());
    return entered;
}

void qevFrmEnterOtherName::okClicked()
{
    if (modMainForm::isBusy(this))
        return;
    if (m_other->id() == -1 && !m_allowNew) {
        MessageBox::error(QStringLiteral("Please select an existing other"));
        return;
    }
    std::shared_ptr<qevClsOtherName> entered = enteredOther();
    const std::shared_ptr<qevClsOtherName> chosen = m_other;
    qint32 mode = m_action;
    if (m_other->id() != -1 && !m_filledFromSelection) {
        qevClsErrorMsgs errors;
        if (!entered->verifyClass(errors)) {
            MessageBox::error(errors.Display());
            return;
        }
        setConfirmed(false);
        qevFrmConfirmEdit review([this](bool on) { setConfirmed(on); }, this);
        review.optOther()->setChecked(true);
        review.setOldOther(*m_other);
        review.setNewOther(*entered);
        review.FillGrid();
        review.exec();
        if (!confirmed())
            return;
        m_other = entered;
        mode = 2;
    }
    if (m_other->id() == -1)
        mode = 0;
    if (mode != 1) {
        qevClsErrorMsgs errors;
        if (!entered->verifyClass(errors)) {
            MessageBox::error(errors.Display());
            return;
        }
        modMainForm::beginBusy(this);
        const bool stored = m_client.addOtherNAme(m_user, *entered, errors);
        modMainForm::endBusy(this);
        // A refused store is shown and hands nothing back.
        if (!stored || entered->id() == -1) {
            if (errors.isEmpty())
                errors.Add(QStringLiteral("The other name was not stored."));
            MessageBox::error(errors.Display());
            m_other = chosen; // still the other name as stored
            return;
        }
        m_other = entered;
        MessageBox::show(mode == 0 ? qevModMessages::addedMessage(QStringLiteral("Other Name"))
                                   : qevModMessages::editedMessage(QStringLiteral("Other Name")),
                         MessageBox::programTitle());
    }
    passBack();
    accept();
}

void qevFrmEnterOtherName::passBack()
{
    if (m_passTo == 0)
        SharedParties::program().sharedOtherName = m_other;
    else if ((m_passTo == 1 || m_passTo == 2) && m_receiver)
        m_receiver->receiveOtherName(m_passTo, m_other);
}
