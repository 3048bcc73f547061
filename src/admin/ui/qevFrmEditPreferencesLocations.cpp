// The "Location" tab of the preferences window: edits existing locations.
#include "admin/qevClsCounty.h"
#include "admin/qevClsLocationList.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsholidays.h"
#include "admin/ui/qevFrmEditPreferences.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/WindowBusySpan.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/PartyBoxes.h"
#include "parties/ui/qevFrmConfirmEdit.h"
#include "platform/MessageBox.h"
#include "platform/ui/ListWidgetSink.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr double kHighestPort = 36364;

void locationMasked(QLineEdit* box, const QString& text)
{
    if (!text.isEmpty())
        PartyBoxes::fill(box, text);
}

// The first entry whose text equals the value, letter case ignored; no
// match keeps the box's selection.
void selectIfListed(QComboBox* combo, const QString& text)
{
    const int at = fuvModControls::findComboText(combo, text);
    if (at >= 0)
        combo->setCurrentIndex(at);
}

// A location carries the names, address and numbers its check requires
// once it has been set up; the one a new database starts with does not.
bool isSetUp(const qevClsDealer& location)
{
    const qevClsAddress& address = location.address();
    for (const QString* value :
         {&location.companyName(), &location.locationName(), &address.Street(), &address.City(),
          &address.State(), &address.zip(), &location.DealerNumber(), &location.TaxNumber()})
        if (value->trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

void qevFrmEditPreferences::buildLocationTab(QWidget* tab)
{
    auto* outer = new QHBoxLayout(tab);
    auto* listSide = new QVBoxLayout;
    listSide->addWidget(label(QStringLiteral("lblCurrentLocations"),
                              QStringLiteral("Current Locations"),
                              QStringLiteral("Locaciones Actuales")));
    lstCurrentLocations = new QListWidget(tab);
    lstCurrentLocations->setObjectName(QStringLiteral("lstCurrentLocations"));
    lstCurrentLocations->setMaximumWidth(160);
    listSide->addWidget(lstCurrentLocations);
    outer->addLayout(listSide);

    auto* frame = new QGroupBox(tab);
    frame->setObjectName(QStringLiteral("fmeNewLocation"));
    caption(frame, QStringLiteral("Edit Location"), QStringLiteral("Editar Locacion"));
    auto* grid = new QGridLayout(frame);
    txtLocationID = PartyBoxes::line(QStringLiteral("txtLocationID"), frame);
    txtLocationID->setReadOnly(true);
    txtLocationID->setFocusPolicy(Qt::NoFocus);
    txtLocationID->setStyleSheet(QStringLiteral("background-color: #e0e0e0"));
    txtLocationName = PartyBoxes::line(QStringLiteral("txtLocationName"), frame);
    txtCompanyNAme = PartyBoxes::line(QStringLiteral("txtCompanyNAme"), frame);
    txtCompanyOwner = PartyBoxes::line(QStringLiteral("txtCompanyOwner"), frame);
    txtStreet = PartyBoxes::line(QStringLiteral("txtStreet"), frame);
    txtCity = PartyBoxes::line(QStringLiteral("txtCity"), frame);
    cboState = new QComboBox(frame);
    cboState->setObjectName(QStringLiteral("cboState"));
    mskZip = PartyBoxes::masked(QStringLiteral("mskZip"), PartyBoxes::zipMask, frame);
    mskPhone0 =
        PartyBoxes::masked(QStringLiteral("mskPhone0"), QStringLiteral("(###) ###-####"), frame);
    mskPhone1 =
        PartyBoxes::masked(QStringLiteral("mskPhone1"), QStringLiteral("(###) ###-####"), frame);
    mskFax = PartyBoxes::masked(QStringLiteral("mskFax"), QStringLiteral("(###) ###-####"), frame);
    txtDealerNumber = PartyBoxes::line(QStringLiteral("txtDealerNumber"), frame);
    txtTaxNumber = PartyBoxes::line(QStringLiteral("txtTaxNumber"), frame);
    cboCounty = new QComboBox(frame);
    cboCounty->setObjectName(QStringLiteral("cboCounty"));
    cboTaxJurisdiction = new QComboBox(frame);
    cboTaxJurisdiction->setObjectName(QStringLiteral("cboTaxJurisdiction"));
    cboCarSalesTax = new QComboBox(frame);
    cboCarSalesTax->setObjectName(QStringLiteral("cboCarSalesTax"));
    cboLocationSalesTax = new QComboBox(frame);
    cboLocationSalesTax->setObjectName(QStringLiteral("cboLocationSalesTax"));

    numPort = new fuvCtlNumberBox(frame);
    numPort->setObjectName(QStringLiteral("numPort"));
    numPort->setMin(0);
    numPort->setMax(kHighestPort);
    numPort->setMinimumHeight(24);
    numPort->setDataFormat(QStringLiteral("0"));
    txtLocationPassword = PartyBoxes::line(QStringLiteral("txtLocationPassword"), frame);
    txtLocationPassword->setEchoMode(QLineEdit::Password);
    // Each character shows as "*", not as the style's own dot.
    txtLocationPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    chkIsActive = new QCheckBox(frame);
    chkIsActive->setObjectName(QStringLiteral("chkIsActive"));
    caption(chkIsActive, QStringLiteral("Is Active Location"), QStringLiteral("Locacion Activa"));
    const struct {
        const char* name;
        const char* english;
        const char* spanish;
        QWidget* box;
    } rows[] = {
        {"lblLocationID", "LocationID", "Identificacion de Locacion", txtLocationID},
        {"locationName", "Location Name", "Nombre de Locacion", txtLocationName},
        {"lblCompanyNAme", "Company Name", "Nombre de Compania", txtCompanyNAme},
        {"lblOwner", "Company Owner", "Propietario de Compania", txtCompanyOwner},
        {"lblStreet1", "Street", "Direccion", txtStreet},
        {"lblCity0", "City", "Ciudad", txtCity},
        {"lblState0", "State", "Estado", cboState},
        {"lblZip0", "Zip Code", "Codigo Postal", mskZip},
        {"lblPhone1", "Phone", "Tel.", mskPhone0},
        {"lblPhone2", "Phone", "Tel.", mskPhone1},
        {"lblFax", "Fax", "", mskFax},
        {"lblDealerNumber", "Dealer Number", "N° de Comerciante", txtDealerNumber},
        {"lblTaxNumber", "Tax Number", "N° de Impuesto", txtTaxNumber},
        {"lblCounty1", "County", "Conado", cboCounty},
        {"lblTaxJurisdiction1", "Tax Jurisdiction", "Jurisdicción de Impuesto", cboTaxJurisdiction},
        {"lblCarSalesTax1", "Car Sales Tax", "Impuesto por Venta de Vehiculo", cboCarSalesTax},
        {"lblSalesTax1", "Sales Tax", "Impuesto de Venta", cboLocationSalesTax},
        {"lblPort", "Port", "Puerto", numPort},
        {"lblLocationPassword", "Location Password", "Contraseña Locacion", txtLocationPassword},
    };
    int at = 0;
    for (const auto& row : rows) {
        const int column = at < 10 ? 0 : 2;
        const int line = at % 10;
        grid->addWidget(label(QString::fromUtf8(row.name), QString::fromUtf8(row.english),
                              QString::fromUtf8(row.spanish)),
                        line, column);
        grid->addWidget(row.box, line, column + 1);
        ++at;
    }
    grid->addWidget(chkIsActive, 9, 3);
    cmdAddLocation = new QPushButton(frame);
    cmdAddLocation->setObjectName(QStringLiteral("cmdAddLocation"));
    caption(cmdAddLocation, QStringLiteral("Edit Location"), QStringLiteral("Editar Locacion"));
    grid->addWidget(cmdAddLocation, 10, 3);
    grid->setRowStretch(11, 1);
    outer->addWidget(frame, 1);

    connect(lstCurrentLocations, &QListWidget::currentRowChanged, this,
            [this] { locationChosen(); });
    connect(cmdAddLocation, &QPushButton::clicked, this, [this] { addLocationClicked(); });
}

void qevFrmEditPreferences::clearLocationFields()
{
    for (QLineEdit* box : {txtLocationID, txtLocationName, txtStreet, txtCity, txtCompanyNAme,
                           txtLocationPassword, txtDealerNumber, txtTaxNumber, txtCompanyOwner})
        box->clear();
    QString zip = QStringLiteral("00000");
    fuvModControls::setMaskedText(mskZip, zip);
    for (QLineEdit* box : {mskPhone0, mskPhone1, mskFax})
        PartyBoxes::empty(box);
    numPort->setValue(0);
    chkIsActive->setChecked(false);
    cboState->setCurrentIndex(-1);
    cboCounty->setCurrentIndex(-1);
    cboTaxJurisdiction->setCurrentIndex(-1);
}

void qevFrmEditPreferences::openLocationIdentity(bool open)
{
    for (QLineEdit* fixed : {txtCompanyNAme, txtLocationName, txtStreet, txtCity, mskZip,
                             txtCompanyOwner, txtDealerNumber, txtTaxNumber})
        fixed->setEnabled(open);
    cboState->setEnabled(open);
}

void qevFrmEditPreferences::locationChosen()
{
    clearLocationFields();
    openLocationIdentity(false);
    const QListWidgetItem* chosen = lstCurrentLocations->currentItem();
    if (!chosen || lstCurrentLocations->currentRow() < 0)
        return;
    if (!m_locations->contains(chosen->text()))
        return;
    const qevClsLocationList::Item location = m_locations->item(chosen->text());
    openLocationIdentity(!isSetUp(*location));
    txtLocationID->setText(location->id());
    txtLocationName->setText(location->locationName());
    txtStreet->setText(location->address().Street());
    txtCity->setText(location->address().City());
    selectIfListed(cboState, location->address().State());
    locationMasked(mskZip, location->address().zip());
    txtLocationPassword->setText(location->Password());
    numPort->setValue(location->Port());
    txtCompanyNAme->setText(location->companyName());
    locationMasked(mskPhone0, location->Phone1().Number());
    locationMasked(mskPhone1, location->Phone2().Number());
    locationMasked(mskFax, location->Fax().Number());
    selectIfListed(cboTaxJurisdiction, location->taxJurisdiction().JurisdictionName());
    selectIfListed(cboCounty, location->county().CountyName());
    selectIfListed(cboCarSalesTax, ValueText::fromDouble(location->currentCarSalesTax().TaxRate()));
    selectIfListed(cboLocationSalesTax,
                   ValueText::fromDouble(location->CurrentSalesTax().TaxRate()));
    txtDealerNumber->setText(location->DealerNumber());
    txtTaxNumber->setText(location->TaxNumber());
    chkIsActive->setChecked(location->isActiveLocation());
    txtCompanyOwner->setText(location->companyOwner());
}

void qevFrmEditPreferences::addLocationClicked()
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    qevClsErrorMsgs errmsgs;
    const QListWidgetItem* chosen = lstCurrentLocations->currentItem();
    const QString chosenId =
        chosen && lstCurrentLocations->currentRow() >= 0 ? chosen->text() : QString();
    if (chosenId.isEmpty())
        errmsgs.Add(QStringLiteral("Please choose an Existing Location to edit."));
    if (cboTaxJurisdiction->currentIndex() < 0)
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Tax Jurisdiction"), QString()));
    if (cboCounty->currentIndex() < 0)
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("County"), QString()));
    if (cboCarSalesTax->currentIndex() < 0)
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Car Sales Tax."), QString()));
    if (cboLocationSalesTax->currentIndex() < 0)
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Sales Tax."), QString()));
    if (!errmsgs.isEmpty()) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    qevClsDealer location;
    location.setId(txtLocationID->text());
    location.setCompanyName(txtCompanyNAme->text());
    location.setLocationName(txtLocationName->text());
    location.address().setStreet(txtStreet->text());
    location.address().setCity(txtCity->text());
    location.address().setState(cboState->currentText());
    location.address().setZip(mskZip->displayText());
    location.setPassword(txtLocationPassword->text());
    location.setPort(qint32(std::nearbyint(numPort->value())));
    location.Phone1().setNumber(mskPhone0->displayText());
    location.Phone2().setNumber(mskPhone1->displayText());
    location.Fax().setNumber(mskFax->displayText());
    location.taxJurisdiction().setId(cboTaxJurisdiction->currentData().toInt());
    location.county().setId(cboCounty->currentData().toInt());
    location.taxJurisdiction().setJurisdictionName(cboTaxJurisdiction->currentText());
    location.county().setCountyName(cboCounty->currentText());
    location.currentCarSalesTax().setTaxRate(ValueText::toDouble(cboCarSalesTax->currentText()));
    location.CurrentSalesTax().setTaxRate(ValueText::toDouble(cboLocationSalesTax->currentText()));
    location.currentCarSalesTax().setTaxID(cboCarSalesTax->currentData().toInt());
    location.CurrentSalesTax().setTaxID(cboLocationSalesTax->currentData().toInt());
    location.setCompanyOwner(txtCompanyOwner->text());
    location.setDealerNumber(txtDealerNumber->text());
    location.setTaxNumber(txtTaxNumber->text());
    location.setIsActiveLocation(chkIsActive->isChecked());
    if (!location.verifyClass(errmsgs)) {
        MessageBox::error(errmsgs.Display());
        return;
    }
    const qevClsLocationList::Item stored =
        m_locations->contains(chosenId) ? m_locations->item(chosenId) : nullptr;
    m_editconfirmed = false;
    if (stored) {
        qevFrmConfirmEdit review(m_editconfirmed, this);
        review.optLocation()->setChecked(true);
        review.setOldlocation(*stored);
        review.setNewLocation(location);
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
    if (!m_client.addLocation(m_user, location, errmsgs)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errmsgs.Display());
        return;
    }
    MessageBox::success(QStringLiteral("Location edited!"));
    // The next edit is reviewed against what is stored now.
    refetchLocations();
    lstCurrentLocations->setCurrentRow(-1);
    openLocationIdentity(false);
    busy.end();
    loadPreferences(false);
}

bool qevFrmEditPreferences::refetchLocations()
{
    qevClsLateHandler late;
    auto locations = std::make_unique<qevClsLocationList>();
    qevClsholidays holidays;
    qevClsPrintDays schedule;
    bool override = false;
    qevClsErrorMsgs errmsgs;
    if (!m_client.getEditPreferenceInfo(late, *locations, holidays, schedule, override, m_user,
                                        errmsgs))
        return false;
    m_locations = std::move(locations);
    const QSignalBlocker quiet(lstCurrentLocations);
    ListWidgetSink locationIds(lstCurrentLocations);
    m_locations->fillCombo(locationIds);
    lstCurrentLocations->setCurrentRow(-1);
    return true;
}
