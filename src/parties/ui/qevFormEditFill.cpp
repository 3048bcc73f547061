#include "controls/LockedPickList.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "inventory/EditWindowFields.h"
#include "parties/qevClsCompany.h"
#include "parties/ui/PartyBoxes.h"
#include "parties/ui/qevFormEdit.h"
#include "printing/ui/Module1Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace qevFormEditFillSteps {
// A stored value selects the first entry it matches as a pattern, case
// ignored; a value no entry matches leaves the list as it was.
void select(QComboBox* list, const std::optional<QString>& text)
{
    if (text)
        Module1::findListItem(list, *text, false, false);
}

void set(QLineEdit* box, const std::optional<QString>& text)
{
    if (text)
        box->setText(*text);
}

void setMasked(QLineEdit* box, const std::optional<QString>& text)
{
    if (text)
        PartyBoxes::fill(box, *text);
}

void set(QDateEdit* box, const std::optional<QDate>& date)
{
    if (date && date->isValid())
        box->setDate(*date);
}

void set(fuvCtlNumberBox* box, const std::optional<double>& value)
{
    if (value)
        box->setValue(*value);
}

// The id is found in the hidden id list, whose current row moves the named
// list along; the named list's row of that id is ticked.
void tick(fuvCtlCheckList* names, QListWidget* ids, const QList<qint64>& wanted)
{
    for (const qint64 id : wanted)
        for (int row = 0; row < ids->count(); ++row)
            if (ids->item(row)->text() == QString::number(id)) {
                ids->setCurrentRow(row);
                names->setSelected(row, true);
                break;
            }
}
} // namespace qevFormEditFillSteps

void qevFormEdit::applyFields(const EditWindowFields& f)
{
    using namespace qevFormEditFillSteps;
    // The edit is saved for the employee the results window worked for.
    if (f.numEnteredBy)
        m_user = qint32(*f.numEnteredBy);
    m_ui.SSTab1->setCurrentIndex(0);
    tick(m_ui.lstColors, m_ui.lstColorID, f.colorIds);
    tick(m_ui.lstFeatures, m_ui.lstFeatureID, f.featureIds);
    select(m_ui.cboMake, f.cboMake);
    select(m_ui.cboModel, f.cboModel);
    select(m_ui.cboBody, f.cboBody);
    select(m_ui.cboBuyer, f.cboBuyer);
    set(m_ui.txtStatus, f.txtStatus);
    set(m_ui.txtStatusDate, f.txtStatusDate);
    set(m_ui.txtStockID, f.txtStockID);
    set(m_ui.mskVin, f.mskVin);
    set(m_ui.mskPlates, f.mskPlates);
    set(m_ui.dtpInspectioneXp, f.dtpInspectioneXp);
    set(m_ui.dtpRegistrationEXp, f.dtpRegistrationEXp);
    set(m_ui.numYear, f.numYear);
    set(m_ui.numMileage, f.numMileage);
    set(m_ui.numACV, f.numACV);
    set(m_ui.dtpBuyDate, f.dtpBuyDate);
    set(m_ui.numBuyAmount, f.numBuyAmount);
    m_ui.numBuyAmount->setVisible(f.buyAmountVisible);
    m_ui.lblBuyAmt->setVisible(f.buyAmountVisible);
    set(m_ui.numStockNum, f.numStockNum);
    set(m_ui.numSellPrice, f.numSellPrice);
    setDealerSource(f.DealerSource.companyid, f.DealerSource.companyName);
    setAuctionSource(f.auctionSource.companyid, f.auctionSource.companyName);
    setMasked(m_ui.mskIndSSN, f.mskIndSSN);
    set(m_ui.txtFirstName, f.txtFirstName);
    set(m_ui.txtLastName, f.txtLastName);
    set(m_ui.txtStreet, f.txtStreet);
    set(m_ui.txtCity, f.txtCity);
    if (f.cboState)
        m_ui.cboState->setEditText(*f.cboState);
    setMasked(m_ui.mskZip, f.mskZip);
    setMasked(m_ui.mskHomePhone, f.mskHomePhone);
    setMasked(m_ui.mskWorkPhone, f.mskWorkPhone);
    setMasked(m_ui.mskOtherPhone, f.mskOtherPhone);
    setMasked(m_ui.mskSSN, f.mskSSN);
    setMasked(m_ui.mskDL, f.mskDL);
    set(m_ui.dtpDateOfBirth, f.dtpDateOfBirth);
    set(m_ui.numIndividualSourceID, f.numIndividualSourceID);
    set(m_ui.numIndividualSourceEditSequence, f.numIndividualSourceEditSequence);
    set(m_ui.txtIndividualSourceQBID, f.txtIndividualSourceQBID);
    select(m_ui.cboSalesPerson, f.cboSalesPerson);
    // A type chosen in code resets the date like a click does, so the
    // stored date comes after it.
    select(m_ui.cboTitleType, f.cboTitleType);
    select(m_ui.cboTitleTransaction, f.cboTitleTransaction);
    set(m_ui.txtRemarks, f.txtRemarks);
    set(m_ui.dtpTitleDate, f.dtpTitleDate);
    // Locked, not disabled: the box shows its choice and takes the focus.
    LockedPickList::setLocked(m_ui.cboSalesPerson, f.salesPersonLocked);
    m_ui.fmeNoBuyer->setVisible(f.noBuyerVisible);
    applyCustomerFields(f);
    m_ui.fmeVehicle->show();
}

void qevFormEdit::applyCustomerFields(const EditWindowFields& f)
{
    using namespace qevFormEditFillSteps;
    if (f.lateFees) {
        m_ui.fmenoLateFee->hide();
        m_ui.numLateAmount->setValue(f.lateFees->numLateAmount);
        m_ui.numLateDays->setValue(f.lateFees->numLateDays);
        m_ui.numLateRate->setValue(f.lateFees->numLateRate);
        m_ui.chkChargeLateFees->setChecked(f.lateFees->chkChargeLateFees);
    }
    if (f.insurance) {
        m_ui.fmeNoInsurance->hide();
        // The coverage is set as text: one no entry reads is kept as stored.
        m_ui.cboInsuranceCoverage->setEditText(f.insurance->cboInsuranceCoverage);
        m_ui.txtInsuranceAgent->setText(f.insurance->txtInsuranceAgent);
        m_ui.txtInsuranceCompany->setText(f.insurance->txtInsuranceCompany);
        m_ui.txtInsurancePolicyNumber->setText(f.insurance->txtInsurancePolicyNumber);
        set(m_ui.dtpInsuranceExpiration, f.insurance->dtpInsuranceExpiration);
        setMasked(m_ui.mskInsuranceAgentPhone, f.insurance->mskInsuranceAgentPhone);
        setMasked(m_ui.mskInsuranceCompanyPhone, f.insurance->mskInsuranceCompanyPhone);
    }
    if (f.customers) {
        for (size_t i = 0; i < 2; ++i) {
            const EditWindowFields::Customer& from = f.customers->at(i);
            const Customer& c = m_ui.customers.at(i);
            setMasked(c.mskPhone, from.mskPhone);
            setMasked(c.mskFax, from.mskFax);
            set(c.txtCompanyName, from.txtCompanyName);
            set(c.mskCustomerDriverLicenseNumber, from.mskCustomerDriverLicenseNumber);
            setMasked(c.mskCustomerZipCode, from.mskCustomerZipCode);
            if (from.numCustID)
                c.numCustID->setValue(*from.numCustID);
            set(c.txtCustomerAddress, from.txtCustomerAddress);
            set(c.txtCustomerCity, from.txtCustomerCity);
            set(c.txtCustomerFirstName, from.txtCustomerFirstName);
            set(c.txtCustomerLastName, from.txtCustomerLastName);
            if (from.cboCustomerState)
                c.cboCustomerState->setEditText(*from.cboCustomerState);
            set(c.dtpCustomerDateOfBirth, from.dtpCustomerDateOfBirth);
            setMasked(c.mskCustomerHomePhone, from.mskCustomerHomePhone);
            setMasked(c.mskCustomerMiscPhone, from.mskCustomerMiscPhone);
            setMasked(c.mskCustomerWorkPhone, from.mskCustomerWorkPhone);
            setMasked(c.mskCustomerSocialSecurityNumber, from.mskCustomerSocialSecurityNumber);
        }
    }
    if (f.auctionBuyer) {
        setAuctionBuyer(f.auctionBuyer);
    } else if (f.auctionBuyerShown) {
        auto company = std::make_shared<qevClsCompany>();
        company->companyid = f.auctionBuyerShown->companyid;
        company->companyName = f.auctionBuyerShown->companyName;
        setAuctionBuyer(company);
    }
}
