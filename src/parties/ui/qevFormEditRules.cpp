#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/KeyRuleFilter.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/AddCarEntry.h"
#include "inventory/VinRules.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/PartyBoxes.h"
#include "parties/ui/qevFormEdit.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/ui/Module1Windows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <optional>

namespace qevFormEditRulesText {
// A stored phone number is only shown when it has the full form.
bool isFullPhone(const QString& number)
{
    static const QRegularExpression full(QStringLiteral("^\\(\\d{3}\\) \\d{3}-\\d{4}$"));
    return full.match(number).hasMatch();
}

// The one stored person whose SSN begins with the box's text as shown (its
// dashes and any "_" included); nothing when none or several do.
std::shared_ptr<qevClsPerson> personWithSsn(const QLineEdit* box)
{
    qevClsPersonList found;
    found.setSSN(box->displayText());
    found.fillPersonList();
    if (found.Count() != 1)
        return nullptr;
    return found.item(1);
}
} // namespace qevFormEditRulesText

namespace qevFormEditKeys {

constexpr char16_t kCopy = 3;
constexpr char16_t kBackspace = 8;
constexpr char16_t kPrint = 16;
constexpr char16_t kDeleteWord = 127;
constexpr int kPlateLength = 7;

bool isCapitalOrDigit(QChar character)
{
    return (character >= QLatin1Char('A') && character <= QLatin1Char('Z')) ||
           (character >= QLatin1Char('0') && character <= QLatin1Char('9'));
}

// 17 letters and digits; I and O, which a VIN never holds, are taken for 1
// and 0. Copy, backspace and Ctrl+Backspace pass.
std::optional<char16_t> vinKey(char16_t code, const QString& text)
{
    QChar typed(code);
    if (typed == QLatin1Char('I') || typed == QLatin1Char('i'))
        typed = QLatin1Char('1');
    else if (typed == QLatin1Char('O') || typed == QLatin1Char('o'))
        typed = QLatin1Char('0');
    if (code == kCopy || code == kBackspace || code == kDeleteWord)
        return code;
    if (text.size() >= VinRules::length)
        return std::nullopt;
    typed = typed.toUpper();
    return isCapitalOrDigit(typed) ? std::optional<char16_t>(typed.unicode()) : std::nullopt;
}

// Seven letters and digits. Copy, backspace and Ctrl+P pass.
std::optional<char16_t> plateKey(char16_t code, const QString& text)
{
    if (code == kCopy || code == kBackspace || code == kPrint)
        return code;
    if (text.size() >= kPlateLength)
        return std::nullopt;
    const QChar typed = QChar(code).toUpper();
    return isCapitalOrDigit(typed) ? std::optional<char16_t>(typed.unicode()) : std::nullopt;
}

} // namespace qevFormEditKeys

void qevFormEdit::watchFocus()
{
    for (QWidget* watched : std::initializer_list<QWidget*>{
             m_ui.cboBody, m_ui.cboBuyer, m_ui.cboInsuranceCoverage, m_ui.cboMake, m_ui.cboModel,
             m_ui.cboState, m_ui.cboTitleTransaction, m_ui.cboTitleType, m_ui.cboSalesPerson,
             m_ui.mskPlates, m_ui.mskIndSSN, m_ui.mskSSN, m_ui.cmdGetAuction, m_ui.cmdIndSourceOK,
             m_ui.customers[0].mskCustomerSocialSecurityNumber,
             m_ui.customers[1].mskCustomerSocialSecurityNumber, m_ui.numYear->textBox(),
             m_ui.lstColors->box(), m_ui.lstFeatures->box()})
        watched->installEventFilter(this);
    KeyRuleFilter::install(m_ui.mskVin, qevFormEditKeys::vinKey);
    KeyRuleFilter::install(m_ui.mskPlates, qevFormEditKeys::plateKey);
    for (QComboBox* list :
         {m_ui.cboBody, m_ui.cboBuyer, m_ui.cboInsuranceCoverage, m_ui.cboMake, m_ui.cboModel,
          m_ui.cboState, m_ui.cboTitleTransaction, m_ui.cboTitleType})
        fuvModControls::installDropDownOnFocus(list);
}

bool qevFormEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_ui.mskIndSSN) {
            m_ui.fmeIndividualSource->show();
            m_ui.txtFirstName->setFocus();
        } else if (watched == m_ui.cmdGetAuction) {
            m_ui.fmeIndividualSource->hide();
        } else if (watched == m_ui.cboSalesPerson || watched == m_ui.numYear->textBox() ||
                   watched == m_ui.lstColors->box()) {
            m_ui.SSTab1->setCurrentIndex(0);
        } else if (watched == m_ui.lstFeatures->box()) {
            // Entered from outside (not the focus coming back from its own list).
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::MouseFocusReason)
                m_ui.lstFeatures->setShowList(true);
        }
        for (int i = 0; i < 2; ++i)
            if (watched == m_ui.customers.at(size_t(i)).mskCustomerSocialSecurityNumber) {
                if (m_ui.fmeNoBuyer->isVisible())
                    m_ui.cmdOK->setFocus();
                else
                    m_ui.SSTab1->setCurrentIndex(1);
            }
    }
    if (event->type() == QEvent::FocusOut) {
        if (auto* list = qobject_cast<QComboBox*>(watched); list && list != m_ui.cboState)
            Module1::autoCompleteCombo(list, list->currentText(), true);
        if (watched == m_ui.mskPlates)
            platesLeft();
        else if (watched == m_ui.mskSSN)
            sellerSsnLeft();
        else if (watched == m_ui.cmdIndSourceOK)
            hideIndividualSource();
        for (int i = 0; i < 2; ++i)
            if (watched == m_ui.customers.at(size_t(i)).mskCustomerSocialSecurityNumber)
                customerSsnLeft(i);
    }
    return QDialog::eventFilter(watched, event);
}

void qevFormEdit::makeChosen()
{
    // A cleared choice refills too: from the text shown, which names no
    // make, so no model of the make before is left listed.
    qevClsCar make;
    make.setMake(m_ui.cboMake->currentText());
    m_ui.cboModel->clear();
    try {
        ComboBoxSink models(m_ui.cboModel);
        make.fillModelComboFromMake(models);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    m_ui.cboModel->setCurrentIndex(-1);
}

void qevFormEdit::titleTypeChosen()
{
    m_ui.dtpTitleDate->setDate(EmptyDates::noDate());
}

void qevFormEdit::showPhoneBox(int customer, int entry)
{
    const Customer& c = m_ui.customers.at(size_t(customer));
    const QList<QLineEdit*> boxes{c.mskCustomerHomePhone, c.mskCustomerWorkPhone,
                                  c.mskCustomerMiscPhone, c.mskPhone, c.mskFax};
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setVisible(i == entry);
}

void qevFormEdit::showSellerPhoneBox(int entry)
{
    const QList<QLineEdit*> boxes{m_ui.mskHomePhone, m_ui.mskWorkPhone, m_ui.mskOtherPhone};
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setVisible(i == entry);
}

void qevFormEdit::hideIndividualSource()
{
    if (modMainForm::isBusy(this))
        return;
    m_ui.fmeIndividualSource->hide();
    m_ui.mskIndSSN->setText(m_ui.mskSSN->displayText());
}

void qevFormEdit::platesLeft()
{
    qevClsErrorMsgs warnings;
    AddCarEntry::plateWarnings(m_ui.mskPlates->displayText(), warnings);
    if (warnings.Count() > 0)
        MessageBox::show(warnings.Display(), QStringLiteral("Warning"));
}

void qevFormEdit::customerSsnLeft(int customer)
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    const Customer& c = m_ui.customers.at(size_t(customer));
    QLineEdit* box = c.mskCustomerSocialSecurityNumber;
    try {
        const auto match = qevFormEditRulesText::personWithSsn(box);
        const qevClsPerson& stored =
            customer == 0 ? m_deal->buyer().Buyer1() : m_deal->buyer().Buyer2();
        if (match && match->SSN() != stored.SSN() && !stored.SSN().isEmpty()) {
            MessageBox::error(
                QStringLiteral("This SSN is already in use, please choose a unique SSN"));
            PartyBoxes::fill(box, stored.SSN());
        } else if (match) {
            fillCustomerFrom(customer, *match);
        }
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    modMainForm::endBusy(this);
}

void qevFormEdit::fillCustomerFrom(int customer, const qevClsPerson& person)
{
    const Customer& c = m_ui.customers.at(size_t(customer));
    c.txtCustomerAddress->setText(person.address()->Street());
    c.txtCustomerCity->setText(person.address()->City());
    c.txtCustomerFirstName->setText(person.FirstName());
    c.txtCustomerLastName->setText(person.LastName());
    c.mskCustomerDriverLicenseNumber->setText(person.DriversLicense());
    PartyBoxes::fill(c.mskCustomerHomePhone, person.HomePhone()->Number());
    PartyBoxes::fill(c.mskCustomerMiscPhone, person.OtherPhone()->Number());
    PartyBoxes::fill(c.mskCustomerWorkPhone, person.WorkPhone()->Number());
    PartyBoxes::fill(c.mskCustomerZipCode, person.address()->zip());
    c.dtpCustomerDateOfBirth->setDate(person.BirthDate());
    c.numCustID->setValue(person.id());
}

void qevFormEdit::sellerSsnLeft()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    if (fuvModControls::isMaskEmpty(m_ui.mskSSN)) {
        clearSeller();
    } else {
        try {
            if (const auto person = qevFormEditRulesText::personWithSsn(m_ui.mskSSN)) {
                m_ui.txtStreet->setText(person->address()->Street());
                m_ui.txtCity->setText(person->address()->City());
                m_ui.txtFirstName->setText(person->FirstName());
                m_ui.txtLastName->setText(person->LastName());
                PartyBoxes::fill(m_ui.mskDL, person->DriversLicense());
                PartyBoxes::fill(m_ui.mskHomePhone, person->HomePhone()->Number());
                PartyBoxes::fill(m_ui.mskOtherPhone, person->OtherPhone()->Number());
                PartyBoxes::fill(m_ui.mskWorkPhone, person->WorkPhone()->Number());
                PartyBoxes::fill(m_ui.mskZip, person->address()->zip());
                m_ui.dtpDateOfBirth->setDate(person->BirthDate());
                m_ui.numIndividualSourceEditSequence->setValue(person->EditSequence());
                m_ui.txtIndividualSourceQBID->setText(person->qbid());
                m_ui.numIndividualSourceID->setValue(person->id());
            }
        } catch (const DbException& failure) {
            MessageBox::error(failure.description());
        }
    }
    modMainForm::endBusy(this);
}

// The seller becomes a new person; state and SSN stay as typed.
void qevFormEdit::clearSeller()
{
    for (QLineEdit* box : {m_ui.txtStreet, m_ui.txtCity, m_ui.txtFirstName, m_ui.txtLastName,
                           m_ui.txtIndividualSourceQBID})
        box->clear();
    for (QLineEdit* box :
         {m_ui.mskDL, m_ui.mskHomePhone, m_ui.mskWorkPhone, m_ui.mskOtherPhone, m_ui.mskZip})
        PartyBoxes::empty(box);
    m_ui.dtpDateOfBirth->setDate(EmptyDates::noDate());
    m_ui.numIndividualSourceEditSequence->setValue(0);
    m_ui.numIndividualSourceID->setValue(-1);
}

void qevFormEdit::pickCompany(CompanyChooserMode::Mode mode)
{
    auto empty = std::make_shared<qevClsCompany>();
    if (mode == CompanyChooserMode::optEditDealerSource) {
        m_dealerSource = empty;
        m_ui.txtDealer->clear();
    } else if (mode == CompanyChooserMode::optEditAuctionSource) {
        m_auctionSource = empty;
        m_ui.txtAuction->clear();
    } else {
        m_auctionBuyer = empty;
        m_ui.txtBuyerAuction->clear();
    }
    qevFrmChooseCompany chooser(m_client, m_user, this);
    chooser.setMode(mode);
    chooser.setReceiver(this);
    if (mode == CompanyChooserMode::optEditAuctionBuyer)
        chooser.setRoleCode(QStringLiteral("Auction"));
    chooser.loadUpDB();
    chooser.exec();
}

void qevFormEdit::receiveCompany(CompanyChooserMode::Mode mode,
                                 std::shared_ptr<qevClsCompany> company)
{
    if (!company || company->companyid == -1)
        return;
    if (mode == CompanyChooserMode::optEditDealerSource) {
        m_dealerSource = company;
        m_ui.txtDealer->setText(company->companyName);
    } else if (mode == CompanyChooserMode::optEditAuctionSource) {
        m_auctionSource = company;
        m_ui.txtAuction->setText(company->companyName);
    } else if (mode == CompanyChooserMode::optEditAuctionBuyer) {
        m_auctionBuyer = company;
        m_ui.txtBuyerAuction->setText(company->companyName);
    }
}

void qevFormEdit::exitClicked()
{
    if (!modMainForm::isBusy(this))
        reject();
}
