#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsInsuranceInfo.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/qevFormEdit.h"
#include "parties/ui/qevFrmConfirmEdit.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace qevFormEditCommitCopy {
qint64 itemData(const QComboBox* list)
{
    return list->currentIndex() >= 0 ? list->currentData().toLongLong() : -1;
}

std::shared_ptr<qevClsCompany> companyCopy(const qevClsCompany& chosen)
{
    auto copy = std::make_shared<qevClsCompany>();
    copy->companyid = chosen.companyid;
    copy->companyName = chosen.companyName;
    return copy;
}

void setPhone(const std::shared_ptr<qevClsPhoneNumbers>& phone, const QLineEdit* box)
{
    phone->setNumber(box->displayText());
}

// One item per ticked name, with the id the hidden twin list holds.
template <typename List>
void addTicked(List& list, const fuvCtlCheckList* names, const QListWidget* ids)
{
    for (int i = 0; i < names->ListCount(); ++i)
        if (names->Selected(i) && i < ids->count())
            list.Add(names->list(i), ids->item(i)->text().toLongLong());
}

QString ssnQuestion(const QString& who, const QString& whoShort, const QString& stored,
                    const QString& typed)
{
    return QStringLiteral("Do you wish to change ") + who + QStringLiteral(" SSN from ") + stored +
           QStringLiteral("\r\nto ") + typed +
           QStringLiteral("\r\n\r\nPlease note, this will affect all data with ") + whoShort +
           QStringLiteral(".\r\nIf you choose NO, then a new customer will be added.");
}
} // namespace qevFormEditCommitCopy

void qevFormEdit::okClicked()
{
    if (modMainForm::isBusy(this))
        return;
    qevClsErrorMsgs errors;
    if (!checkSources(errors)) {
        MessageBox::error(errors.Display());
        return;
    }
    m_confirmed = false;
    const std::shared_ptr<qevClsDeal> copy = editedCopy();
    const bool carBuyerRequired = m_deal->car().boughtBy().id() != -1;
    if (!copy->verifyClass(errors, true, carBuyerRequired, true)) {
        MessageBox::error(errors.Display());
        return;
    }
    askAboutChangedSsns(*copy);
    modMainForm::beginBusy(this);
    if (review(*copy)) {
        save(*copy);
    } else {
        MessageBox::show(QStringLiteral("Please make corrections and try again."),
                         QStringLiteral("Corrections Required."));
    }
    modMainForm::endBusy(this);
}

bool qevFormEdit::checkSources(qevClsErrorMsgs& errors) const
{
    if (m_dealerSource->companyid == -1)
        errors.Add(QStringLiteral("Please choose a dealer source"));
    if (m_auctionSource->companyid == -1)
        errors.Add(QStringLiteral("Please choose an auction source"));
    return errors.Count() == 0;
}

std::shared_ptr<qevClsPerson> qevFormEdit::customerCopy(int index) const
{
    using qevFormEditCommitCopy::setPhone;
    const Customer& c = m_ui.customers.at(size_t(index));
    const qevClsPerson& stored = index == 0 ? m_deal->buyer().Buyer1() : m_deal->buyer().Buyer2();
    auto person = std::make_shared<qevClsPerson>();
    person->setFirstName(c.txtCustomerFirstName->text());
    person->setLastName(c.txtCustomerLastName->text());
    person->setCompanyName(c.txtCompanyName->text());
    person->address()->setStreet(c.txtCustomerAddress->text());
    person->address()->setCity(c.txtCustomerCity->text());
    person->address()->setState(c.cboCustomerState->currentText());
    person->address()->setZip(c.mskCustomerZipCode->displayText());
    person->setSSN(c.mskCustomerSocialSecurityNumber->displayText());
    person->setDriversLicense(c.mskCustomerDriverLicenseNumber->displayText());
    person->setBirthDate(c.dtpCustomerDateOfBirth->date());
    setPhone(person->HomePhone(), c.mskCustomerHomePhone);
    setPhone(person->WorkPhone(), c.mskCustomerWorkPhone);
    setPhone(person->OtherPhone(), c.mskCustomerMiscPhone);
    setPhone(person->Phone(), c.mskPhone);
    setPhone(person->Fax(), c.mskFax);
    person->setId(qint32(c.numCustID->value()));
    person->setQbid(stored.qbid());
    person->setEditSequence(stored.EditSequence());
    return person;
}

std::shared_ptr<qevClsPerson> qevFormEdit::sellerCopy() const
{
    using qevFormEditCommitCopy::setPhone;
    auto seller = std::make_shared<qevClsPerson>();
    seller->setFirstName(m_ui.txtFirstName->text());
    seller->setLastName(m_ui.txtLastName->text());
    seller->address()->setStreet(m_ui.txtStreet->text());
    seller->address()->setCity(m_ui.txtCity->text());
    seller->address()->setState(m_ui.cboState->currentText());
    seller->address()->setZip(m_ui.mskZip->displayText());
    seller->setSSN(m_ui.mskSSN->displayText());
    seller->setDriversLicense(m_ui.mskDL->displayText());
    seller->setBirthDate(m_ui.dtpDateOfBirth->date());
    setPhone(seller->HomePhone(), m_ui.mskHomePhone);
    setPhone(seller->WorkPhone(), m_ui.mskWorkPhone);
    setPhone(seller->OtherPhone(), m_ui.mskOtherPhone);
    seller->setId(qint32(m_ui.numIndividualSourceID->value()));
    seller->setQbid(m_ui.txtIndividualSourceQBID->text());
    seller->setEditSequence(qint32(m_ui.numIndividualSourceEditSequence->value()));
    return seller;
}

std::shared_ptr<qevClsDeal> qevFormEdit::editedCopy() const
{
    using qevFormEditCommitCopy::itemData;
    auto copy = std::make_shared<qevClsDeal>();
    copy->acctTable().copy(m_deal->acctTable());
    qevClsInsuranceInfo& insurance = copy->acctTable().insuranceInfo();
    insurance.setCoverage(m_ui.cboInsuranceCoverage->currentText());
    insurance.setCoverageID(itemData(m_ui.cboInsuranceCoverage));
    insurance.setCompanyName(m_ui.txtInsuranceCompany->text());
    insurance.CompanyPhone().setNumber(m_ui.mskInsuranceCompanyPhone->displayText());
    insurance.setAgentName(m_ui.txtInsuranceAgent->text());
    insurance.AgentPhone().setNumber(m_ui.mskInsuranceAgentPhone->displayText());
    insurance.setPolicyNumber(m_ui.txtInsurancePolicyNumber->text());
    insurance.setExpirationDate(m_ui.dtpInsuranceExpiration->date());
    copy->acctTable().setChargeLateFees(m_ui.chkChargeLateFees->isChecked());
    copy->acctTable().setMinLateAmount(m_ui.numLateAmount->value());
    copy->acctTable().setMinLateDays(qint16(std::lround(m_ui.numLateDays->value())));
    copy->acctTable().setLateRate(m_ui.numLateRate->value());

    copy->buyer().setBuyer1(customerCopy(0));
    copy->buyer().setBuyer2(customerCopy(1));
    copy->buyer().setAuction(m_auctionBuyer ? qevFormEditCommitCopy::companyCopy(*m_auctionBuyer)
                                            : std::make_shared<qevClsCompany>());

    qevClsCar& car = copy->car();
    car.setStocknum(qint64(m_ui.numStockNum->value()));
    car.setVin(m_ui.mskVin->displayText());
    car.setYear(qint16(std::lround(m_ui.numYear->value())));
    car.setMake(m_ui.cboMake->currentText());
    car.setMakeid(itemData(m_ui.cboMake));
    car.setModel(m_ui.cboModel->currentText());
    car.setModelid(itemData(m_ui.cboModel));
    car.setBody(m_ui.cboBody->currentText());
    car.setBodyid(itemData(m_ui.cboBody));
    car.setMileage(std::llround(m_ui.numMileage->value()));
    car.setAcv(m_ui.numACV->value());
    car.setLicensePlateNumber(m_ui.mskPlates->displayText());
    car.setPlateExirationDate(m_ui.dtpRegistrationEXp->date());
    car.setInspectionExpirationDate(m_ui.dtpInspectioneXp->date());
    car.setStockId(m_ui.txtStockID->text());
    car.setBuyDate(m_ui.dtpBuyDate->date());
    car.setBuyAmount(m_ui.numBuyAmount->value());
    car.setDealerSource(qevFormEditCommitCopy::companyCopy(*m_dealerSource));
    car.setAuctionSource(qevFormEditCommitCopy::companyCopy(*m_auctionSource));
    if (m_ui.cboBuyer->currentIndex() >= 0) {
        auto buyer = std::make_shared<qevClsEmployee>();
        buyer->setId(qint32(itemData(m_ui.cboBuyer)));
        buyer->setDisplay_ID(m_ui.cboBuyer->currentText());
        car.setBoughtBy(buyer);
    }
    qevFormEditCommitCopy::addTicked(car.color(), m_ui.lstColors, m_ui.lstColorID);
    qevFormEditCommitCopy::addTicked(car.Features(), m_ui.lstFeatures, m_ui.lstFeatureID);
    car.setIndividualSource(sellerCopy());
    car.setLocation(m_deal->car().location());
    qevClsTitle& title = car.Title();
    title.setTitleType(m_ui.cboTitleType->currentText());
    title.setTitle_ID(itemData(m_ui.cboTitleType));
    title.setTransaction(m_ui.cboTitleTransaction->currentText());
    title.setTransactionID(itemData(m_ui.cboTitleTransaction));
    title.setTitleCompleteDate(m_ui.dtpTitleDate->date());
    title.setRemarks(m_ui.txtRemarks->text());
    title.setDateEntered(QDate::currentDate());

    copy->setSellPrice(m_ui.numSellPrice->value());
    copy->setSalesPerson(m_ui.cboSalesPerson->currentText());
    copy->setSalespersonID(qint32(itemData(m_ui.cboSalesPerson)));
    copy->setDealType(m_deal->DealType());
    copy->setDealTypeID(m_deal->DealTypeID());
    copy->setStocknum(m_deal->stocknum());
    copy->setBuyer2OnTitle(m_ui.chkOnTitle->isChecked());
    return copy;
}

// A stored person whose SSN was typed over: Yes changes that person for every
// deal it is on, No makes the edited values a new customer.
void qevFormEdit::askAboutChangedSsns(qevClsDeal& copy) const
{
    struct Asked {
        qevClsPerson* person;
        QString who;
        QString whoShort;
    };
    const QList<Asked> people{
        {&copy.buyer().Buyer1(), QStringLiteral("Customer 1's"), QStringLiteral("Customer 1")},
        {&copy.buyer().Buyer2(), QStringLiteral("Customer 2's"), QStringLiteral("Customer 2")},
        {&copy.car().IndividualSource(), QStringLiteral("Individual Source's "),
         QStringLiteral("Individual Source")},
    };
    for (const Asked& asked : people) {
        if (asked.person->id() == -1)
            continue;
        QString stored;
        if (!asked.person->editingSSN(stored))
            continue;
        const QString question = qevFormEditCommitCopy::ssnQuestion(asked.who, asked.whoShort,
                                                                    stored, asked.person->SSN());
        if (MessageBox::show(question, MessageBox::programTitle(), MessageBox::Buttons::YesNo,
                             MessageBox::Icon::Question) == MessageBox::Answer::No)
            asked.person->setId(-1);
    }
}

bool qevFormEdit::review(qevClsDeal& copy)
{
    qevFrmConfirmEdit reviewWindow(m_confirmed, this);
    reviewWindow.setOldDeal(*m_deal);
    reviewWindow.setNewDeal(copy);
    reviewWindow.optDeal()->setChecked(true);
    reviewWindow.FillGrid();
    if (!m_confirmed)
        return false;
    m_confirmed = false;
    reviewWindow.exec();
    return m_confirmed;
}

void qevFormEdit::save(qevClsDeal& copy)
{
    qevClsErrorMsgs errors;
    const qint32 salesperson = qint32(qevFormEditCommitCopy::itemData(m_ui.cboSalesPerson));
    if (m_client.editDeal(copy, m_deal->car().Vin(), salesperson, m_user, errors)) {
        m_editCompleted = true;
        MessageBox::success(QStringLiteral("Edit Completed."));
        m_ui.cmdOK->setEnabled(false);
        m_ui.cmdExit->setDefault(true);
        m_ui.cmdExit->setText(QStringLiteral("Exit"));
        return;
    }
    MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
}
