// The county and tax jurisdiction frames of the "Default Values" tab, and the
// pick lists of places that they share with the location frame.
#include "admin/qevClsCounties.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsTaxJurisdictions.h"
#include "admin/ui/qevFrmEditPreferences.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/WindowBusySpan.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/PartyBoxes.h"
#include "parties/ui/qevFrmConfirmEdit.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/ui/Module1Windows.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QComboBox* pickList(const QString& name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMinimumWidth(140);
    return combo;
}

// A stored value into a masked box; one that does not fit leaves it empty.
void countyMasked(QLineEdit* box, const QString& text)
{
    if (!text.isEmpty())
        PartyBoxes::fill(box, text);
}

// True when an entry matches the typed name as a pattern, letter case
// ignored; the box's choice is left as it is.
bool listed(QComboBox* combo, const QString& name)
{
    return combo->count() > 0 && Module1::findListItem(combo, name, false, true) >= 0;
}

} // namespace

void qevFrmEditPreferences::buildPlacesFrames(QWidget* host)
{
    auto* outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* county = new QGroupBox(host);
    county->setObjectName(QStringLiteral("fmeCounty"));
    caption(county, QStringLiteral("County"), QStringLiteral("Condado"));
    auto* grid = new QGridLayout(county);
    cboExistingCounties = pickList(QStringLiteral("cboExistingCounties"), county);
    chkEditExistingCounty = new QCheckBox(county);
    chkEditExistingCounty->setObjectName(QStringLiteral("chkEditExistingCounty"));
    caption(chkEditExistingCounty, QStringLiteral("Edit Exiting County"),
            QStringLiteral("Editar Condado Existente"));
    grid->addWidget(cboExistingCounties, 0, 0, 1, 2);
    grid->addWidget(chkEditExistingCounty, 0, 2, 1, 2);
    txtCounty = PartyBoxes::line(QStringLiteral("txtCounty"), county);
    txtTaxAssessor = PartyBoxes::line(QStringLiteral("txtTaxAssessor"), county);
    mskTaxPhone = PartyBoxes::masked(QStringLiteral("mskTaxPhone"), PartyBoxes::phoneMask, county);
    txtAssessorStreet = PartyBoxes::line(QStringLiteral("txtAssessorStreet"), county);
    txtAssessorCity = PartyBoxes::line(QStringLiteral("txtAssessorCity"), county);
    cboAssessorState = pickList(QStringLiteral("cboAssessorState"), county);
    mskAssessorZip =
        PartyBoxes::masked(QStringLiteral("mskAssessorZip"), PartyBoxes::zipMask, county);
    txtAppraisalDistrictName = PartyBoxes::line(QStringLiteral("txtAppraisalDistrictName"), county);
    txtAppraisalDistrictAccountNumber =
        PartyBoxes::line(QStringLiteral("txtAppraisalDistrictAccountNumber"), county);
    mskAppraisalPhone =
        PartyBoxes::masked(QStringLiteral("mskAppraisalPhone"), PartyBoxes::phoneMask, county);
    txtTaxAppraiserStreet = PartyBoxes::line(QStringLiteral("txtTaxAppraiserStreet"), county);
    txtAppraiserCity = PartyBoxes::line(QStringLiteral("txtAppraiserCity"), county);
    cboAppraiserState = pickList(QStringLiteral("cboAppraiserState"), county);
    mskAppraiserZip =
        PartyBoxes::masked(QStringLiteral("mskAppraiserZip"), PartyBoxes::zipMask, county);
    const struct {
        const char* name;
        const char* english;
        const char* spanish;
        QWidget* box;
    } rows[] = {
        {"lblCounty0", "County Name", "Nombre de Condado", txtCounty},
        {"lblTaxAssessor", "Tax Assessor", "Asesor de Impuestos", txtTaxAssessor},
        {"lblTaxPhone", "Tax Office Phone", "Tel. Oficina de Impuestos", mskTaxPhone},
        {"lblTaxAppraiserStreet1", "Tax Assessor Street", "Dirección de Evaluación",
         txtAssessorStreet},
        {"lblCity1", "City", "Ciudad", txtAssessorCity},
        {"lblState1", "State", "Estado", cboAssessorState},
        {"lblZip1", "Zip", "Código Postal", mskAssessorZip},
        {"lblAppraisalDistrictName", "Appraisal District Name", "Nombre de Distrito de Evaluación",
         txtAppraisalDistrictName},
        {"lblAppraisalDistrictAccountNumber", "Appraisal District Account Number",
         "No. de Cuenta Distrito de Evaluación", txtAppraisalDistrictAccountNumber},
        {"lblAppraisalDistrictPhone", "Appraisal District Phone", "Tel. Distrito de Evaluación",
         mskAppraisalPhone},
        {"lblTaxAppraiserStreet0", "Tax Appraiser Street", "Dirección Evaluación de Impuestos",
         txtTaxAppraiserStreet},
        {"lblCity2", "City", "Ciudad", txtAppraiserCity},
        {"lblState2", "State", "Estado", cboAppraiserState},
        {"lblZip2", "Zip", "Código Postal", mskAppraiserZip},
    };
    int at = 0;
    for (const auto& row : rows) {
        // Two columns of label and box: the assessor left, the appraisal
        // district right.
        const int column = at < 7 ? 0 : 2;
        const int line = 1 + at % 7;
        grid->addWidget(label(QString::fromUtf8(row.name), QString::fromUtf8(row.english),
                              QString::fromUtf8(row.spanish)),
                        line, column);
        grid->addWidget(row.box, line, column + 1);
        ++at;
    }
    cmdAddCounty = new QPushButton(county);
    cmdAddCounty->setObjectName(QStringLiteral("cmdAddCounty"));
    caption(cmdAddCounty, QStringLiteral("Add/Edit County"),
            QStringLiteral("Agregar/Editar Condado"));
    grid->addWidget(cmdAddCounty, 8, 3);
    outer->addWidget(county);

    auto* jurisdiction = new QGroupBox(host);
    jurisdiction->setObjectName(QStringLiteral("fmeTaxJurisdiction"));
    caption(jurisdiction, QStringLiteral("Tax Jurisdiction"),
            QStringLiteral("Jurisdiccion de Impuestos"));
    auto* jGrid = new QGridLayout(jurisdiction);
    cboExistingTaxJurisdiction =
        pickList(QStringLiteral("cboExistingTaxJurisdiction"), jurisdiction);
    chkEditExistingTaxJurisdiction = new QCheckBox(jurisdiction);
    chkEditExistingTaxJurisdiction->setObjectName(QStringLiteral("chkEditExistingTaxJurisdiction"));
    caption(chkEditExistingTaxJurisdiction, QStringLiteral("Edit Existing Tax Jurisdiction"),
            QStringLiteral("Editar Jurisdiccion Existente"));
    txtTaxJurisdiction = PartyBoxes::line(QStringLiteral("txtTaxJurisdiction"), jurisdiction);
    cboTaxJurisdictionInventoryTax =
        pickList(QStringLiteral("cboTaxJurisdictionInventoryTax"), jurisdiction);
    cmdTaxJurisdiction = new QPushButton(jurisdiction);
    cmdTaxJurisdiction->setObjectName(QStringLiteral("cmdTaxJurisdiction"));
    caption(cmdTaxJurisdiction, QStringLiteral("Add/Edit Tax Jurisdiction"),
            QStringLiteral("Agregar / Editar Jurisdiccion de Impuestos"));
    jGrid->addWidget(cboExistingTaxJurisdiction, 0, 0, 1, 2);
    jGrid->addWidget(chkEditExistingTaxJurisdiction, 0, 2);
    jGrid->addWidget(label(QStringLiteral("lblTaxJurisdiction0"),
                           QStringLiteral("Jurisdiction Name"),
                           QStringLiteral("Nombre de Jurisdiccion")),
                     1, 0);
    jGrid->addWidget(txtTaxJurisdiction, 1, 1);
    jGrid->addWidget(label(QStringLiteral("lblInventoryTax0"), QStringLiteral("Inventory Tax"),
                           QStringLiteral("Impuesto por Inventario")),
                     2, 0);
    jGrid->addWidget(cboTaxJurisdictionInventoryTax, 2, 1);
    jGrid->addWidget(cmdTaxJurisdiction, 2, 2);
    outer->addWidget(jurisdiction);
    outer->addStretch(1);

    connect(cboExistingCounties, &QComboBox::currentIndexChanged, this, [this] { countyChosen(); });
    connect(cboExistingTaxJurisdiction, &QComboBox::currentIndexChanged, this,
            [this] { taxJurisdictionChosen(); });
    connect(cmdAddCounty, &QPushButton::clicked, this, [this] { addCountyClicked(); });
    connect(cmdTaxJurisdiction, &QPushButton::clicked, this, [this] { taxJurisdictionClicked(); });
}

void qevFrmEditPreferences::loadPlaces()
{
    const auto refill = [](QComboBox* combo, const auto& fill) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        ComboBoxSink sink(combo);
        fill(sink);
    };
    refill(cboTaxJurisdiction,
           [](ComboSink& sink) { qevClsTaxJurisdiction::fillTaxJurisdictionCombo(sink); });
    const auto rates = [&refill](QComboBox* combo, qint32 type) {
        refill(combo, [type](ComboSink& sink) {
            qevClsTax tax;
            tax.setTypeOfTax(type);
            tax.fillTaxCombo(sink);
        });
    };
    // The refilled rate boxes are left unchosen.
    rates(cboTaxJurisdictionInventoryTax, 3);
    rates(cboCarSalesTax, 1);
    rates(cboLocationSalesTax, 2);
    cboCarSalesTax->setCurrentIndex(-1);
    cboLocationSalesTax->setCurrentIndex(-1);
    cboTaxJurisdictionInventoryTax->setCurrentIndex(-1);
    refill(cboCounty, [](ComboSink& sink) { qevClsCounty::fillCountyCombo(sink); });
    for (QComboBox* states : {cboAppraiserState, cboAssessorState, cboState})
        refill(states, [](ComboSink& sink) { qevClsAddress::fillComboWithStates(sink); });

    m_jurisdictions = std::make_unique<qevClsTaxJurisdictions>();
    m_jurisdictions->fillList();
    refill(cboExistingTaxJurisdiction,
           [this](ComboSink& sink) { m_jurisdictions->fillCombo(sink); });
    cboExistingTaxJurisdiction->setCurrentIndex(-1);
    m_counties = std::make_unique<qevClsCounties>();
    m_counties->fillList();
    refill(cboExistingCounties, [this](ComboSink& sink) { m_counties->fillCombo(sink); });
    cboExistingCounties->setCurrentIndex(-1);
}

void qevFrmEditPreferences::clearCountyFields()
{
    for (QLineEdit* box :
         {txtCounty, txtTaxAssessor, txtAppraisalDistrictAccountNumber, txtAppraisalDistrictName,
          txtAppraiserCity, txtAssessorCity, txtAssessorStreet, txtTaxAppraiserStreet})
        box->clear();
    for (QLineEdit* box : {mskAppraisalPhone, mskTaxPhone, mskAssessorZip, mskAppraiserZip})
        PartyBoxes::empty(box);
}

void qevFrmEditPreferences::clearTaxJurisdictionFields()
{
    txtTaxJurisdiction->clear();
    cboTaxJurisdictionInventoryTax->setCurrentIndex(-1);
}

void qevFrmEditPreferences::countyChosen()
{
    clearCountyFields();
    const int chosen = cboExistingCounties->currentIndex();
    if (chosen < 0)
        return;
    chkEditExistingCounty->setChecked(true);
    if (chosen >= m_counties->Count())
        return;
    const qevClsCounties::Item county = m_counties->item(chosen + 1);
    txtAppraisalDistrictAccountNumber->setText(county->AppraisalDistrictAccountNumber());
    txtAppraisalDistrictName->setText(county->AppraisalDistrict());
    txtAppraiserCity->setText(county->appraisalAddress().City());
    txtAssessorCity->setText(county->assessorAddress().City());
    txtAssessorStreet->setText(county->assessorAddress().Street());
    txtCounty->setText(county->CountyName());
    txtTaxAppraiserStreet->setText(county->appraisalAddress().Street());
    txtTaxAssessor->setText(county->TaxAssesor());
    Module1::autoCompleteCombo(cboAppraiserState, county->appraisalAddress().State(), true);
    Module1::autoCompleteCombo(cboAssessorState, county->assessorAddress().State(), true);
    countyMasked(mskAppraisalPhone, county->AppraisalDistrictPhone().Number());
    countyMasked(mskAppraiserZip, county->appraisalAddress().zip());
    countyMasked(mskAssessorZip, county->assessorAddress().zip());
    countyMasked(mskTaxPhone, county->TaxOfficePhone().Number());
}

void qevFrmEditPreferences::taxJurisdictionChosen()
{
    clearTaxJurisdictionFields();
    const int chosen = cboExistingTaxJurisdiction->currentIndex();
    if (chosen < 0)
        return;
    chkEditExistingTaxJurisdiction->setChecked(true);
    if (chosen >= m_jurisdictions->Count())
        return;
    const qevClsTaxJurisdictions::Item jurisdiction = m_jurisdictions->item(chosen + 1);
    txtTaxJurisdiction->setText(jurisdiction->JurisdictionName());
    // The rate is found by its text, as the box lists it: of two rows with
    // the same rate the first is chosen, and a save points at that row.
    Module1::autoCompleteCombo(cboTaxJurisdictionInventoryTax,
                               ValueText::fromDouble(jurisdiction->invTax().TaxRate()), true);
}

void qevFrmEditPreferences::addCountyClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    const bool editing = chkEditExistingCounty->isChecked();
    const QString name = txtCounty->text();
    qevClsErrorMsgs errmsgs;
    const QString chosenName = cboExistingCounties->currentText();
    const qevClsCounties::Item stored =
        editing && !chosenName.isEmpty() && m_counties->contains(chosenName)
            ? m_counties->item(chosenName)
            : qevClsCounties::Item();
    // Only a new county must bring a name of its own; an edit may rename.
    if (!editing && listed(cboExistingCounties, name))
        errmsgs.Add(QStringLiteral("The County ") + name + QStringLiteral(" already exists. ") +
                    QStringLiteral(" Please choose a unique county name, or use the edit "
                                   "option."));
    if (editing && !stored)
        errmsgs.Add(QStringLiteral("Please choose an Existing County to edit."));
    qevClsCounty county;
    county.setCountyName(name);
    county.setTaxAssesor(txtTaxAssessor->text());
    county.TaxOfficePhone().setNumber(mskTaxPhone->displayText());
    county.assessorAddress().setStreet(txtAssessorStreet->text());
    county.assessorAddress().setCity(txtAssessorCity->text());
    county.assessorAddress().setState(cboAssessorState->currentText());
    county.assessorAddress().setZip(mskAssessorZip->displayText());
    county.setAppraisalDistrict(txtAppraisalDistrictName->text());
    county.setAppraisalDistrictAccountNumber(txtAppraisalDistrictAccountNumber->text());
    county.AppraisalDistrictPhone().setNumber(mskAppraisalPhone->displayText());
    county.appraisalAddress().setStreet(txtTaxAppraiserStreet->text());
    county.appraisalAddress().setCity(txtAppraiserCity->text());
    county.appraisalAddress().setState(cboAppraiserState->currentText());
    county.appraisalAddress().setZip(mskAppraiserZip->displayText());
    county.verifyClass(errmsgs);
    if (!errmsgs.isEmpty()) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    if (!editing) {
        if (!MessageBox::confirm(qevModMessages::confirmMessage(QStringLiteral("add"),
                                                                QStringLiteral("county"), name)))
            return;
    } else {
        county.setId(stored->id());
        m_editconfirmed = false;
        {
            qevFrmConfirmEdit review(m_editconfirmed, this);
            review.optCounty()->setChecked(true);
            review.setOldCounty(*stored);
            review.setNewCounty(county);
            review.FillGrid();
            if (m_editconfirmed) {
                m_editconfirmed = false;
                review.exec();
            }
        }
        if (!m_editconfirmed) {
            MessageBox::show(QStringLiteral("Please make changes and try again."), QString());
            return;
        }
    }
    if (!m_client.addCounty(m_user, county, errmsgs)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errmsgs.Display());
        return;
    }
    MessageBox::success(editing ? QStringLiteral("County edited!")
                                : qevModMessages::addedMessage(QStringLiteral("County")));
    cboExistingCounties->setCurrentIndex(-1);
    busy.end();
    loadPreferences(false);
}

void qevFrmEditPreferences::taxJurisdictionClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    const bool editing = chkEditExistingTaxJurisdiction->isChecked();
    const QString name = txtTaxJurisdiction->text();
    qevClsErrorMsgs errmsgs;
    if (cboTaxJurisdictionInventoryTax->currentIndex() < 0)
        errmsgs.Add(QStringLiteral("Please choose an Inventory Tax."));
    const int chosen = cboExistingTaxJurisdiction->currentIndex();
    if (!editing && listed(cboExistingTaxJurisdiction, name))
        errmsgs.Add(QStringLiteral("The tax jurisdiction ") + name +
                    QStringLiteral(" already exists. ") +
                    QStringLiteral(" Please choose a unique tax jurisdiction name, or use the "
                                   "edit option."));
    if (editing && chosen < 0)
        errmsgs.Add(
            qevModMessages::chooseToEditMessage(QStringLiteral("Existing Tax Jurisdiction")));
    if (!errmsgs.isEmpty()) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    qevClsTaxJurisdiction jurisdiction;
    jurisdiction.setJurisdictionName(name);
    jurisdiction.invTax().setTaxID(cboTaxJurisdictionInventoryTax->currentData().toInt());
    jurisdiction.invTax().setTaxRate(
        ValueText::toDouble(cboTaxJurisdictionInventoryTax->currentText()));
    if (!jurisdiction.verifyClass(errmsgs)) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    const QString newText = name + QLatin1Char(':') + cboTaxJurisdictionInventoryTax->currentText();
    if (!editing) {
        if (!MessageBox::confirm(qevModMessages::confirmMessage(
                QStringLiteral("add"), QStringLiteral("tax juristiction"), newText)))
            return;
    } else {
        const qevClsTaxJurisdictions::Item stored = m_jurisdictions->item(chosen + 1);
        const QString oldText = stored->JurisdictionName() + QLatin1Char(':') +
                                ValueText::fromDouble(stored->invTax().TaxRate());
        if (!MessageBox::confirm(qevModMessages::confirmChangeMessage(oldText, newText)))
            return;
        jurisdiction.setId(stored->id());
    }
    if (!m_client.addTaxJurisdiction(m_user, jurisdiction, errmsgs)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errmsgs.Display());
        return;
    }
    MessageBox::success(editing ? QStringLiteral("Tax Jurisdiction edited!")
                                : qevModMessages::addedMessage(QStringLiteral("Tax Jurisdiction")));
    cboExistingTaxJurisdiction->setCurrentIndex(-1);
    busy.end();
    loadPreferences(false);
}
