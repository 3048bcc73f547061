// The add-car window's frames, their boxes and captions, in English and
// Spanish, and the room its dropped check lists need.

#include "controls/EditablePickList.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "inventory/VinRules.h"
#include "inventory/ui/WidgetNames.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QPushButton>

namespace qevFrmAddVehicleToInventoryTexts {

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(QString::fromLatin1(name));
    return caption;
}

} // namespace qevFrmAddVehicleToInventoryTexts

void qevFrmAddVehicleToInventory::buildVehicleFrame(QWidget* parent)
{
    using qevFrmAddVehicleToInventoryTexts::label;
    m_fmeVehicleDescription = named(new QGroupBox(QStringLiteral("Vehicle Description"), parent),
                                    "fmeVehicleDescription");
    auto* grid = new QGridLayout(m_fmeVehicleDescription);
    auto* frame = m_fmeVehicleDescription;
    int row = 0;
    const auto add = [&](QLabel* caption, QWidget* box) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    };

    m_mskVin = named(new QLineEdit(frame), "mskVin");
    // Seventeen places of letters and digits, shown as "_"; pasted text
    // skips the key rules but still holds only letters and digits.
    fuvModControls::makeMaskedBox(m_mskVin, QStringLiteral(">") +
                                                QString(VinRules::length, QLatin1Char('a')));
    m_mskVin->installEventFilter(this);
    connect(m_mskVin, &QLineEdit::textChanged, this, &qevFrmAddVehicleToInventory::vinChanged);
    add(label("lblVin", QStringLiteral("VIN"), frame), m_mskVin);

    m_numVehicleYear = named(new fuvCtlNumberBox(frame), "numVehicleYear");
    m_numVehicleYear->setMax(2050);
    m_numVehicleYear->setDataFormat(QStringLiteral("0"));
    m_numVehicleYear->textBox()->installEventFilter(this);
    add(label("lblYear", QStringLiteral("Year"), frame), m_numVehicleYear);

    m_cboMake = named(new QComboBox(frame), "cboMake");
    m_cboModel = named(new QComboBox(frame), "cboModel");
    m_cboBody = named(new QComboBox(frame), "cboBody");
    for (QComboBox* combo : {m_cboMake, m_cboModel, m_cboBody}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->installEventFilter(this);
    }
    add(label("lblMake", QStringLiteral("Make"), frame), m_cboMake);
    add(label("lblModel", QStringLiteral("Model"), frame), m_cboModel);
    add(label("lblBody", QStringLiteral("Body"), frame), m_cboBody);

    m_mskPlates = named(new QLineEdit(frame), "mskPlates");
    fuvModControls::makeMaskedBox(m_mskPlates, QStringLiteral(">aaaaaaa"));
    m_mskPlates->installEventFilter(this);
    add(label("lblPlates", QStringLiteral("Plates"), frame), m_mskPlates);

    m_numMileage = named(new fuvCtlNumberBox(frame), "numMileage");
    m_numMileage->setMax(999999);
    m_numMileage->setDataFormat(QStringLiteral("#,##0"));
    add(label("lblMileage", QStringLiteral("Mileage"), frame), m_numMileage);

    m_dtpPlateExpiration = named(new QDateEdit(frame), "dtpPlateExpiration");
    m_dtpInspectionExpiration = named(new QDateEdit(frame), "dtpInspectionExpiration");
    for (QDateEdit* picker : {m_dtpPlateExpiration, m_dtpInspectionExpiration})
        picker->setDisplayFormat(QStringLiteral("MM/yyyy"));
    add(label("lblPlateExpiraton", QStringLiteral("Registration Exp:"), frame),
        m_dtpPlateExpiration);
    add(label("lblInspectionExpiration", QStringLiteral("Inspection Exp:"), frame),
        m_dtpInspectionExpiration);

    m_txtStockID = named(new QLineEdit(frame), "txtStockID");
    add(label("lblStockID", QStringLiteral("Stock ID"), frame), m_txtStockID);

    m_lstColor = named(new fuvCtlCheckList(frame), "lstColor");
    m_lstFeatures = named(new fuvCtlCheckList(frame), "lstFeatures");
    m_lstColorID = named(new QListWidget(frame), "lstColorID");
    m_lstFeaturesID = named(new QListWidget(frame), "lstFeaturesID");
    m_lstColorID->hide();
    m_lstFeaturesID->hide();
    add(label("lblColors", QStringLiteral("Colors"), frame), m_lstColor);
    add(label("lblFeatures", QStringLiteral("Features"), frame), m_lstFeatures);

    m_cboTitleType = named(new QComboBox(frame), "cboTitleType");
    m_cboTitleType->setEditable(true);
    m_cboTitleType->setInsertPolicy(QComboBox::NoInsert);
    m_cboTitleType->installEventFilter(this);
    add(label("lblTitleType", QStringLiteral("Title Type"), frame), m_cboTitleType);
    m_txtTitleRemarks = named(new QLineEdit(frame), "txtTitleRemarks");
    add(label("lblTitleRemarks", QStringLiteral("Title Remarks"), frame), m_txtTitleRemarks);
    grid->setRowStretch(row, 1);
}

void qevFrmAddVehicleToInventory::buildVinFrame(QWidget* parent)
{
    using qevFrmAddVehicleToInventoryTexts::label;
    m_frame1 = named(new QGroupBox(QStringLiteral("Vin Information"), parent), "Frame1");
    auto* grid = new QGridLayout(m_frame1);
    m_txtMake = named(new QLineEdit(m_frame1), "txtMake");
    m_txtYear = named(new QLineEdit(m_frame1), "txtYear");
    m_txtMake->setReadOnly(true);
    m_txtYear->setReadOnly(true);
    m_lblValid = named(new QLabel(m_frame1), "lblValid");
    grid->addWidget(label("lblVinMake", QStringLiteral("Make (BETA):"), m_frame1), 0, 0);
    grid->addWidget(m_txtMake, 0, 1);
    grid->addWidget(label("lblVinYear", QStringLiteral("Year:"), m_frame1), 1, 0);
    grid->addWidget(m_txtYear, 1, 1);
    grid->addWidget(label("lblVinCombo", QStringLiteral("Valid Vin Combination:"), m_frame1), 2, 0);
    grid->addWidget(m_lblValid, 2, 1);
}

void qevFrmAddVehicleToInventory::buildSourceFrame(QWidget* parent)
{
    using qevFrmAddVehicleToInventoryTexts::label;
    m_fmeSourceInformation =
        named(new QGroupBox(QStringLiteral("Source Information"), parent), "fmeSourceInformation");
    auto* grid = new QGridLayout(m_fmeSourceInformation);
    m_cmdFindAuctionSource =
        named(new QPushButton(QStringLiteral("Choose Auction"), m_fmeSourceInformation),
              "cmdFindAuctionSource");
    m_cmdFindDealerSource =
        named(new QPushButton(QStringLiteral("Choose Dealer"), m_fmeSourceInformation),
              "cmdFindDealerSource");
    m_txtAuctionName = named(new QLineEdit(m_fmeSourceInformation), "txtAuctionName");
    m_txtDealerName = named(new QLineEdit(m_fmeSourceInformation), "txtDealerName");
    m_txtAuctionName->setReadOnly(true);
    m_txtDealerName->setReadOnly(true);
    for (QPushButton* button : {m_cmdFindAuctionSource, m_cmdFindDealerSource})
        button->setAutoDefault(false);
    grid->addWidget(m_cmdFindAuctionSource, 0, 0);
    grid->addWidget(m_txtAuctionName, 0, 1);
    grid->addWidget(m_cmdFindDealerSource, 1, 0);
    grid->addWidget(m_txtDealerName, 1, 1);
    connect(m_cmdFindAuctionSource, &QPushButton::clicked, this, [this] { chooseSource(true); });
    connect(m_cmdFindDealerSource, &QPushButton::clicked, this, [this] { chooseSource(false); });
}

void qevFrmAddVehicleToInventory::buildPurchaseFrame(QWidget* parent)
{
    using qevFrmAddVehicleToInventoryTexts::label;
    m_fmeBuyInformation =
        named(new QGroupBox(QStringLiteral("Purchase Information"), parent), "fmeBuyInformation");
    auto* frame = m_fmeBuyInformation;
    auto* grid = new QGridLayout(frame);
    int row = 0;
    const auto add = [&](QLabel* caption, QWidget* box) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    };
    m_cboBuyer = named(new QComboBox(frame), "cboBuyer");
    m_cboSalesLocation = named(new QComboBox(frame), "cboSalesLocation");
    for (QComboBox* combo : {m_cboBuyer, m_cboSalesLocation}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->installEventFilter(this);
    }
    add(label("lblBuyer", QStringLiteral("Buyer"), frame), m_cboBuyer);
    add(label("Label1", QStringLiteral("Stock Location"), frame), m_cboSalesLocation);
    m_dtpBuyDate = named(new QDateEdit(frame), "dtpBuyDate");
    add(label("lblBuyDate", QStringLiteral("Purchase Date"), frame), m_dtpBuyDate);
    m_numBuyAmount = named(new fuvCtlNumberBox(frame), "numBuyAmount");
    m_numACV = named(new fuvCtlNumberBox(frame), "numACV");
    for (fuvCtlNumberBox* amount : {m_numBuyAmount, m_numACV}) {
        amount->setDataFormat(QStringLiteral("0.00"));
        amount->setLimitDecimals(2);
        amount->setMax(999999.99);
    }
    m_numBuyAmount->textBox()->installEventFilter(this);
    add(label("lblBuyAmount", QStringLiteral("Vehicle Cost"), frame), m_numBuyAmount);
    add(label("lblACV", QStringLiteral("Actual Cost"), frame), m_numACV);

    // The diesel surcharge stays out of sight: leaving the year sets the
    // rate text "2.5" and that rate is stored with the car.
    m_chkAddSurcharge = named(
        new QCheckBox(QStringLiteral("Add Surcharge for Diesel Truck"), frame), "chkAddSurcharge");
    m_cboSurcharge = named(new QComboBox(frame), "cboSurcharge");
    EditablePickList::makeEditable(m_cboSurcharge);
    m_cboSurcharge->addItems({QStringLiteral("2.5"), QStringLiteral("1.0")});
    m_cboSurcharge->setEditText(QString());
    m_cboSurcharge->setEnabled(false);
    m_chkAddSurcharge->hide();
    m_cboSurcharge->hide();
    connect(m_chkAddSurcharge, &QCheckBox::clicked, this,
            &qevFrmAddVehicleToInventory::surchargeClicked);
}

void qevFrmAddVehicleToInventory::SetSpanish()
{
    setWindowTitle(QStringLiteral("Agregar Vehículo a Inventario"));
    setLabelTexts(this, {
                            {"lblYear", u"Año"},
                            {"lblMake", u"Marca"},
                            {"lblModel", u"Modelo"},
                            {"lblStockID", u"No. Almacenaje"},
                            {"lblPlates", u"Placas"},
                            {"lblBody", u"Carroceria"},
                            {"lblMileage", u"Millas"},
                            {"lblInspectionExpiration", u"Inspeccion se vence en: "},
                            {"lblPlateExpiraton", u"Registro se vence en: "},
                            {"lblColors", u"Color(es)"},
                            {"lblFeatures", u"Caracteristicas"},
                            {"lblTitleType", u"Tipo de Titulo"},
                            {"lblTitleRemarks", u"Comentarios"},
                            {"lblBuyAmount", u"Costo de Vehiculo"},
                            {"lblACV", u"Costo Actual"},
                            {"lblBuyDate", u"Fecha de Compra"},
                            {"Label1", u"Locacion"},
                            {"lblBuyer", u"Comprador"},
                            {"lblVinYear", u"Año:"},
                            {"lblVinMake", u"Marca (BETA):"},
                            {"lblVinCombo", u"Combinacion Valida VIN:"},
                        });
    m_fmeVehicleDescription->setTitle(QStringLiteral("Descripcion del Vehículo"));
    m_fmeBuyInformation->setTitle(QStringLiteral("Informacion de Compra"));
    m_fmeSourceInformation->setTitle(QStringLiteral("Informacion de Origen"));
    m_frame1->setTitle(QStringLiteral("Informacion del VIN"));
    m_cmdFindDealerSource->setText(QStringLiteral("Seleccionar Comerciante"));
    m_cmdFindAuctionSource->setText(QStringLiteral("Seleccionar Subasta"));
    m_cmdExit->setText(QStringLiteral("Cancelar"));
}

// A dropped check list is eight rows tall and lies over the boxes below it;
// the frame that holds it reaches down far enough to show every row.
void qevFrmAddVehicleToInventory::leaveRoomForTheOpenLists()
{
    layout()->activate();
    const int frameBottom = m_fmeVehicleDescription->contentsRect().bottom();
    int missing = 0;
    for (const fuvCtlCheckList* list : {m_lstColor, m_lstFeatures}) {
        const int listBottom =
            list->mapTo(m_fmeVehicleDescription, QPoint(0, list->droppedHeight() - 1)).y();
        missing = qMax(missing, listBottom - frameBottom);
    }
    if (missing > 0)
        m_fmeVehicleDescription->setMinimumHeight(m_fmeVehicleDescription->height() + missing);
}
