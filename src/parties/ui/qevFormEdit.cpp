#include "parties/ui/qevFormEdit.h"

#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsInsuranceInfo.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeature.h"
#include "parties/qevClsCompany.h"
#include "parties/ui/PartyBoxes.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/ListWidgetSink.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qevFormEditBuild {
QComboBox* combo(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QDateEdit* date(const QString& name, QWidget* parent,
                const QString& format = QStringLiteral("M/d/yyyy"))
{
    QDateEdit* box = PartyBoxes::birthDate(name, parent);
    box->setDisplayFormat(format);
    return box;
}

fuvCtlNumberBox* number(const QString& name, QWidget* parent, double max,
                        const QString& format = QString())
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setMax(max);
    // As tall as the text boxes beside it in the grid.
    box->setMinimumHeight(QLineEdit().sizeHint().height());
    if (!format.isEmpty())
        box->setDataFormat(format);
    return box;
}

QLineEdit* readOnly(const QString& name, QWidget* parent)
{
    QLineEdit* box = PartyBoxes::line(name, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette grey = box->palette();
    grey.setColor(QPalette::Base, QColor(0xE0E0E0));
    box->setPalette(grey);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

// An overlay that covers a frame's fields with a short explanation.
QLabel* cover(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    return label;
}

// Puts the fields and their cover on one stack: the cover shows until the
// opener hides it.
QWidget* covered(QWidget* fields, QLabel* overlay, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* stack = new QStackedLayout(holder);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(fields);
    stack->addWidget(overlay);
    overlay->raise();
    return holder;
}

QStringList phoneEntries(bool customers)
{
    const bool spanish = LanguageSwitch::isSpanish();
    QStringList entries = spanish ? QStringList{QStringLiteral("Casero"), QStringLiteral("Trabajo"),
                                                QStringLiteral("Otro")}
                                  : QStringList{QStringLiteral("Home"), QStringLiteral("Work"),
                                                QStringLiteral("Other")};
    if (customers)
        entries << (spanish ? QStringLiteral("Teléfono ") : QStringLiteral("Phone"))
                << QStringLiteral("Fax");
    return entries;
}
} // namespace qevFormEditBuild

qevFormEdit::qevFormEdit(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user), m_deal(std::make_shared<qevClsDeal>()),
      m_dealerSource(std::make_shared<qevClsCompany>()),
      m_auctionSource(std::make_shared<qevClsCompany>())
{
    using qevFormEditBuild::button;
    setObjectName(QStringLiteral("qevFormEdit"));
    setWindowTitle(QStringLiteral("Edit"));
    m_ui.SSTab1 = new QTabWidget(this);
    m_ui.SSTab1->setObjectName(QStringLiteral("SSTab1"));
    m_ui.SSTab1->addTab(buildVehicleTab(), QStringLiteral("Vehicle Information"));
    m_ui.SSTab1->addTab(buildCustomerTab(), QStringLiteral("Customer Information"));
    m_ui.cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    m_ui.cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("Cancel"), this);
    m_ui.numStockNum = qevFormEditBuild::number(QStringLiteral("numStockNum"), this, 1e15);
    m_ui.numStockNum->setMin(-1);
    m_ui.numStockNum->hide();
    m_ui.prgProgress = new QProgressBar(this);
    m_ui.prgProgress->setObjectName(QStringLiteral("prgProgress"));
    m_ui.prgProgress->hide();
    connect(m_ui.cmdOK, &QPushButton::clicked, this, &qevFormEdit::okClicked);
    connect(m_ui.cmdExit, &QPushButton::clicked, this, &qevFormEdit::exitClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ui.cmdOK);
    buttons->addWidget(m_ui.cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.SSTab1);
    layout->addLayout(buttons);
    load();
    // A selection made in code counts like the clerk's, and so does the clerk
    // picking the entry already shown: a make refills the models, a title
    // type clears the date to be completed.
    SelectionClick::onClick(m_ui.cboMake, this, [this] { makeChosen(); });
    SelectionClick::onClick(m_ui.cboTitleType, this, [this] { titleTypeChosen(); });
    watchFocus();
}

qevFormEdit::~qevFormEdit() = default;

QWidget* qevFormEdit::buildVehicleTab()
{
    using namespace qevFormEditBuild;
    auto* tab = new QWidget(this);
    m_ui.fmeVehicle = new QWidget(tab);
    m_ui.fmeVehicle->setObjectName(QStringLiteral("fmeVehicle"));
    m_ui.fmeVehicle->hide();
    QWidget* f = m_ui.fmeVehicle;
    m_ui.txtStatus = readOnly(QStringLiteral("txtStatus"), f);
    m_ui.txtStatusDate = readOnly(QStringLiteral("txtStatusDate"), f);
    m_ui.txtStockID = PartyBoxes::line(QStringLiteral("txtStockID"), f);
    m_ui.mskVin = PartyBoxes::line(QStringLiteral("mskVin"), f);
    m_ui.mskPlates = PartyBoxes::line(QStringLiteral("mskPlates"), f);
    m_ui.dtpRegistrationEXp =
        date(QStringLiteral("dtpRegistrationEXp"), f, QStringLiteral("MM/yyyy"));
    m_ui.dtpInspectioneXp = date(QStringLiteral("dtpInspectioneXp"), f, QStringLiteral("MM/yyyy"));
    m_ui.cboMake = combo(QStringLiteral("cboMake"), f);
    m_ui.cboModel = combo(QStringLiteral("cboModel"), f);
    m_ui.cboBody = combo(QStringLiteral("cboBody"), f);
    m_ui.numYear = number(QStringLiteral("numYear"), f, 2100);
    m_ui.numMileage = number(QStringLiteral("numMileage"), f, 999999);
    m_ui.numACV = number(QStringLiteral("numACV"), f, 999999.99, QStringLiteral("0.00"));
    m_ui.lstColors = new fuvCtlCheckList(f);
    m_ui.lstColors->setObjectName(QStringLiteral("lstColors"));
    m_ui.lstFeatures = new fuvCtlCheckList(f);
    m_ui.lstFeatures->setObjectName(QStringLiteral("lstFeatures"));
    m_ui.lstColorID = new QListWidget(f);
    m_ui.lstColorID->setObjectName(QStringLiteral("lstColorID"));
    m_ui.lstColorID->hide();
    m_ui.lstFeatureID = new QListWidget(f);
    m_ui.lstFeatureID->setObjectName(QStringLiteral("lstFeatureID"));
    m_ui.lstFeatureID->hide();
    // Each id list moves its visible twin along, row for row.
    connect(m_ui.lstColorID, &QListWidget::currentRowChanged, m_ui.lstColors,
            &fuvCtlCheckList::setListIndex);
    connect(m_ui.lstFeatureID, &QListWidget::currentRowChanged, m_ui.lstFeatures,
            &fuvCtlCheckList::setListIndex);
    m_ui.dtpBuyDate = date(QStringLiteral("dtpBuyDate"), f);
    const QString fromDealOrCheck =
        QStringLiteral("To edit this field, you must edit the associated check or deal");
    m_ui.numBuyAmount = number(QStringLiteral("numBuyAmount"), f, 99999999, QStringLiteral("0.00"));
    m_ui.numBuyAmount->setToolTip(fromDealOrCheck);
    m_ui.numBuyAmount->setAlignment(1);
    m_ui.lblBuyAmt = new QLabel(QStringLiteral("Buy Amount"), f);
    m_ui.lblBuyAmt->setObjectName(QStringLiteral("lblBuyAmt"));
    m_ui.txtDealer = readOnly(QStringLiteral("txtDealer"), f);
    m_ui.txtAuction = readOnly(QStringLiteral("txtAuction"), f);
    m_ui.cmdGetDealer = button(QStringLiteral("cmdGetDealer"), QStringLiteral("Get Dealer"), f);
    m_ui.cmdGetAuction = button(QStringLiteral("cmdGetAuction"), QStringLiteral("Get Auction"), f);
    m_ui.cboBuyer = combo(QStringLiteral("cboBuyer"), f);
    m_ui.cboSalesPerson = combo(QStringLiteral("cboSalesPerson"), f);
    m_ui.mskIndSSN = PartyBoxes::masked(QStringLiteral("mskIndSSN"), PartyBoxes::ssnMask, f);
    m_ui.numSellPrice = number(QStringLiteral("numSellPrice"), f, 99999999, QStringLiteral("0.00"));
    m_ui.numSellPrice->setToolTip(fromDealOrCheck);
    m_ui.numSellPrice->setAlignment(1);
    m_ui.cboTitleType = combo(QStringLiteral("cboTitleType"), f);
    m_ui.cboTitleTransaction = combo(QStringLiteral("cboTitleTransaction"), f);
    m_ui.dtpTitleDate = date(QStringLiteral("dtpTitleDate"), f);
    m_ui.txtRemarks = PartyBoxes::line(QStringLiteral("txtRemarks"), f);
    connect(m_ui.cmdGetDealer, &QPushButton::clicked, this,
            [this] { pickCompany(CompanyChooserMode::optEditDealerSource); });
    connect(m_ui.cmdGetAuction, &QPushButton::clicked, this,
            [this] { pickCompany(CompanyChooserMode::optEditAuctionSource); });

    auto* grid = new QGridLayout(f);
    const auto row = [f](QGridLayout* in, int r, int c, const QString& caption, QWidget* box) {
        in->addWidget(new QLabel(caption, f), r, c);
        in->addWidget(box, r, c + 1);
    };
    // The vehicle's fields stand in four captioned frames under the status.
    const auto frame = [f](const char* name, const QString& caption) {
        auto* box = new QGroupBox(caption, f);
        box->setObjectName(QLatin1String(name));
        return std::pair{box, new QGridLayout(box)};
    };
    row(grid, 0, 0, QStringLiteral("Status"), m_ui.txtStatus);
    row(grid, 0, 2, QStringLiteral("Status Date"), m_ui.txtStatusDate);
    const auto [identification, ident] =
        frame("fraIdentificationVehicleInfo", QStringLiteral("Identification"));
    row(ident, 0, 0, QStringLiteral("Stock ID"), m_ui.txtStockID);
    row(ident, 0, 2, QStringLiteral("VIN"), m_ui.mskVin);
    row(ident, 1, 0, QStringLiteral("Plates"), m_ui.mskPlates);
    row(ident, 1, 2, QStringLiteral("Plate Expiration"), m_ui.dtpRegistrationEXp);
    row(ident, 2, 0, QStringLiteral("Inspection Expiration"), m_ui.dtpInspectioneXp);
    grid->addWidget(identification, 1, 0, 1, 4);
    const auto [appearance, looks] =
        frame("fraAppearanceVehicleInfo", QStringLiteral("Appearance"));
    row(looks, 0, 0, QStringLiteral("Make"), m_ui.cboMake);
    row(looks, 0, 2, QStringLiteral("Model"), m_ui.cboModel);
    row(looks, 1, 0, QStringLiteral("Body "), m_ui.cboBody);
    row(looks, 1, 2, QStringLiteral("Year"), m_ui.numYear);
    row(looks, 2, 0, QStringLiteral("Mileage "), m_ui.numMileage);
    row(looks, 2, 2, QStringLiteral("ACV"), m_ui.numACV);
    row(looks, 3, 0, QStringLiteral("Colors"), m_ui.lstColors);
    row(looks, 3, 2, QStringLiteral("Features"), m_ui.lstFeatures);
    grid->addWidget(appearance, 2, 0, 1, 4);
    const auto [history, past] = frame("fraHistoryVehicleInfo", QStringLiteral("History"));
    row(past, 0, 0, QStringLiteral("Ownership Began"), m_ui.dtpBuyDate);
    past->addWidget(m_ui.lblBuyAmt, 0, 2);
    past->addWidget(m_ui.numBuyAmount, 0, 3);
    row(past, 1, 0, QStringLiteral("Purchased From Dealer"), m_ui.txtDealer);
    past->addWidget(m_ui.cmdGetDealer, 1, 2);
    row(past, 2, 0, QStringLiteral("Purchased From Auction"), m_ui.txtAuction);
    past->addWidget(m_ui.cmdGetAuction, 2, 2);
    row(past, 3, 0, QStringLiteral("Buyer"), m_ui.cboBuyer);
    row(past, 3, 2, QStringLiteral("Salesperson"), m_ui.cboSalesPerson);
    row(past, 4, 0, QStringLiteral("Individual Source"), m_ui.mskIndSSN);
    row(past, 4, 2, QStringLiteral("Suggested Sell Price"), m_ui.numSellPrice);
    grid->addWidget(history, 3, 0, 1, 4);
    const auto [titleInfo, title] = frame("fmeTitleInfo", QStringLiteral("Title Info"));
    row(title, 0, 0, QStringLiteral("TitleType"), m_ui.cboTitleType);
    row(title, 0, 2, QStringLiteral("Title Transaction"), m_ui.cboTitleTransaction);
    row(title, 1, 0, QStringLiteral("Date to be completed"), m_ui.dtpTitleDate);
    row(title, 1, 2, QStringLiteral("Remarks"), m_ui.txtRemarks);
    grid->addWidget(titleInfo, 4, 0, 1, 4);
    grid->addWidget(buildIndividualSource(f), 5, 0, 1, 4);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(m_ui.fmeVehicle);
    layout->addStretch();
    return tab;
}

QWidget* qevFormEdit::buildIndividualSource(QWidget* parent)
{
    using namespace qevFormEditBuild;
    m_ui.fmeIndividualSource = new QGroupBox(QStringLiteral("Individual Source"), parent);
    QGroupBox* f = m_ui.fmeIndividualSource;
    f->setObjectName(QStringLiteral("fmeIndividualSource"));
    f->hide();
    m_ui.txtFirstName = PartyBoxes::line(QStringLiteral("txtFirstName"), f);
    m_ui.txtLastName = PartyBoxes::line(QStringLiteral("txtLastName"), f);
    m_ui.txtStreet = PartyBoxes::line(QStringLiteral("txtStreet"), f);
    m_ui.txtCity = PartyBoxes::line(QStringLiteral("txtCity"), f);
    m_ui.cboState = PartyBoxes::states(QStringLiteral("cboState"), f);
    m_ui.mskZip = PartyBoxes::masked(QStringLiteral("mskZip"), PartyBoxes::zipMask, f);
    m_ui.mskSSN = PartyBoxes::masked(QStringLiteral("mskSSN"), PartyBoxes::ssnMask, f);
    m_ui.mskDL = PartyBoxes::masked(QStringLiteral("mskDL"), QStringLiteral("########"), f);
    m_ui.dtpDateOfBirth = PartyBoxes::birthDate(QStringLiteral("dtpDateOfBirth"), f);
    m_ui.cboPhone = new QComboBox(f);
    m_ui.cboPhone->setObjectName(QStringLiteral("cboPhone"));
    m_ui.mskHomePhone =
        PartyBoxes::masked(QStringLiteral("mskHomePhone"), PartyBoxes::phoneMask, f);
    m_ui.mskWorkPhone =
        PartyBoxes::masked(QStringLiteral("mskWorkPhone"), PartyBoxes::phoneMask, f);
    m_ui.mskOtherPhone =
        PartyBoxes::masked(QStringLiteral("mskOtherPhone"), PartyBoxes::phoneMask, f);
    m_ui.cmdIndSourceOK = button(QStringLiteral("cmdIndSourceOK"), QStringLiteral("OK"), f);
    m_ui.numIndividualSourceID = number(QStringLiteral("numIndividualSourceID"), f, 99999999);
    m_ui.numIndividualSourceID->setMin(-1);
    m_ui.numIndividualSourceID->setValue(-1);
    m_ui.numIndividualSourceID->hide();
    m_ui.numIndividualSourceEditSequence =
        number(QStringLiteral("numIndividualSourceEditSequence"), f, 1e9);
    m_ui.numIndividualSourceEditSequence->hide();
    m_ui.txtIndividualSourceQBID = PartyBoxes::line(QStringLiteral("txtIndividualSourceQBID"), f);
    m_ui.txtIndividualSourceQBID->hide();
    connect(m_ui.cboPhone, &QComboBox::currentIndexChanged, this, &qevFormEdit::showSellerPhoneBox);
    connect(m_ui.cmdIndSourceOK, &QPushButton::clicked, this, &qevFormEdit::hideIndividualSource);

    auto* phones = new QHBoxLayout;
    for (QWidget* box :
         {static_cast<QWidget*>(m_ui.cboPhone), static_cast<QWidget*>(m_ui.mskHomePhone),
          static_cast<QWidget*>(m_ui.mskWorkPhone), static_cast<QWidget*>(m_ui.mskOtherPhone)})
        phones->addWidget(box);
    auto* grid = new QGridLayout(f);
    PartyBoxes::addRow(grid, QStringLiteral("First Name"), m_ui.txtFirstName);
    PartyBoxes::addRow(grid, QStringLiteral("Last Name"), m_ui.txtLastName);
    PartyBoxes::addRow(grid, QStringLiteral("Street Address"), m_ui.txtStreet);
    PartyBoxes::addRow(grid, QStringLiteral("City"), m_ui.txtCity);
    PartyBoxes::addRow(grid, QStringLiteral("State"), m_ui.cboState);
    PartyBoxes::addRow(grid, QStringLiteral("Zip Code"), m_ui.mskZip);
    PartyBoxes::addRow(grid, QStringLiteral("Social Security Number"), m_ui.mskSSN);
    PartyBoxes::addRow(grid, QStringLiteral("Drivers License"), m_ui.mskDL);
    PartyBoxes::addRow(grid, QStringLiteral("Birthdate"), m_ui.dtpDateOfBirth);
    grid->addWidget(new QLabel(QStringLiteral("Phone Numbers"), f), grid->rowCount(), 0);
    grid->addLayout(phones, grid->rowCount() - 1, 1);
    grid->addWidget(m_ui.cmdIndSourceOK, grid->rowCount(), 1);
    return f;
}

QWidget* qevFormEdit::buildCustomerTab()
{
    using qevFormEditBuild::cover;
    auto* tab = new QWidget(this);
    auto* fields = new QWidget(tab);
    auto* customers = new QHBoxLayout;
    customers->addWidget(buildCustomer(0, fields));
    customers->addWidget(buildCustomer(1, fields));
    m_ui.fmeBuyerAuction = new QGroupBox(QStringLiteral("Auction"), fields);
    m_ui.fmeBuyerAuction->setObjectName(QStringLiteral("fmeBuyerAuction"));
    m_ui.fmeBuyerAuction->hide();
    m_ui.txtBuyerAuction =
        qevFormEditBuild::readOnly(QStringLiteral("txtBuyerAuction"), m_ui.fmeBuyerAuction);
    m_ui.cmdGetBuyerAuction =
        qevFormEditBuild::button(QStringLiteral("cmdGetBuyerAuction"),
                                 QStringLiteral("Get Buyer Auction"), m_ui.fmeBuyerAuction);
    connect(m_ui.cmdGetBuyerAuction, &QPushButton::clicked, this,
            [this] { pickCompany(CompanyChooserMode::optEditAuctionBuyer); });
    auto* auction = new QHBoxLayout(m_ui.fmeBuyerAuction);
    auction->addWidget(m_ui.txtBuyerAuction);
    auction->addWidget(m_ui.cmdGetBuyerAuction);
    auto* layout = new QVBoxLayout(fields);
    layout->addLayout(customers);
    layout->addWidget(buildLateFeesAndInsurance(fields));
    layout->addWidget(m_ui.fmeBuyerAuction);
    m_ui.fmeNoBuyer = cover(QStringLiteral("fmeNoBuyer"),
                            QStringLiteral("This vehicle is not sold, there is no customer "
                                           "information associated with this vehicle."),
                            tab);
    auto* tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addWidget(qevFormEditBuild::covered(fields, m_ui.fmeNoBuyer, tab));
    return tab;
}

QWidget* qevFormEdit::buildCustomer(int index, QWidget* parent)
{
    Customer& c = m_ui.customers.at(size_t(index));
    const QString caption =
        index == 0 ? QStringLiteral("Customer 1") : QStringLiteral("Customer 2");
    c.fraBuyer1 = new QGroupBox(caption, parent);
    QGroupBox* f = c.fraBuyer1;
    const QString n = QString::number(index);
    const auto name = [&n](const char* base) -> QString {
        return QLatin1String(base) + n;
    };
    c.txtCustomerFirstName = PartyBoxes::line(name("txtCustomerFirstName"), f);
    c.txtCustomerLastName = PartyBoxes::line(name("txtCustomerLastName"), f);
    c.txtCompanyName = PartyBoxes::line(name("txtCompanyName"), f);
    c.txtCustomerAddress = PartyBoxes::line(name("txtCustomerAddress"), f);
    c.txtCustomerCity = PartyBoxes::line(name("txtCustomerCity"), f);
    c.cboCustomerState =
        PartyBoxes::states(name("cboCustomerState"), f, PartyBoxes::StateLeaving::KeepTyped);
    c.mskCustomerZipCode = PartyBoxes::masked(name("mskCustomerZipCode"), PartyBoxes::zipMask, f);
    c.mskCustomerSocialSecurityNumber =
        PartyBoxes::masked(name("mskCustomerSocialSecurityNumber"), PartyBoxes::ssnMask, f);
    c.mskCustomerDriverLicenseNumber = PartyBoxes::line(name("mskCustomerDriverLicenseNumber"), f);
    c.dtpCustomerDateOfBirth = PartyBoxes::birthDate(name("dtpCustomerDateOfBirth"), f);
    c.cboCustomerPhone = new QComboBox(f);
    c.cboCustomerPhone->setObjectName(name("cboCustomerPhone"));
    const QString mask = QStringLiteral("(###) ###-####");
    c.mskCustomerHomePhone = PartyBoxes::masked(name("mskCustomerHomePhone"), mask, f);
    c.mskCustomerWorkPhone = PartyBoxes::masked(name("mskCustomerWorkPhone"), mask, f);
    c.mskCustomerMiscPhone = PartyBoxes::masked(name("mskCustomerMiscPhone"), mask, f);
    c.mskPhone = PartyBoxes::masked(name("mskPhone"), mask, f);
    c.mskFax = PartyBoxes::masked(name("mskFax"), mask, f);
    c.numCustID = qevFormEditBuild::number(name("numCustID"), f, 99999999);
    c.numCustID->setMin(-1);
    c.numCustID->setValue(-1);
    c.numCustID->hide();
    connect(c.cboCustomerPhone, &QComboBox::currentIndexChanged, this,
            [this, index](int entry) { showPhoneBox(index, entry); });

    auto* phones = new QHBoxLayout;
    phones->addWidget(c.cboCustomerPhone);
    for (QLineEdit* box : {c.mskCustomerHomePhone, c.mskCustomerWorkPhone, c.mskCustomerMiscPhone,
                           c.mskPhone, c.mskFax})
        phones->addWidget(box);
    auto* grid = new QGridLayout(f);
    PartyBoxes::addRow(grid, QStringLiteral("First Name"), c.txtCustomerFirstName);
    PartyBoxes::addRow(grid, QStringLiteral("Last Name"), c.txtCustomerLastName);
    PartyBoxes::addRow(grid, QStringLiteral("Company Name"), c.txtCompanyName);
    PartyBoxes::addRow(grid, QStringLiteral("Address"), c.txtCustomerAddress);
    PartyBoxes::addRow(grid, QString(), c.txtCustomerCity);
    PartyBoxes::addRow(grid, QString(), c.cboCustomerState, c.mskCustomerZipCode);
    PartyBoxes::addRow(grid, QStringLiteral("Social Security #"),
                       c.mskCustomerSocialSecurityNumber);
    PartyBoxes::addRow(grid, QStringLiteral("Driver License #"), c.mskCustomerDriverLicenseNumber);
    PartyBoxes::addRow(grid, QStringLiteral("Date of Birth"), c.dtpCustomerDateOfBirth);
    grid->addLayout(phones, grid->rowCount(), 0, 1, 3);
    if (index == 1) {
        m_ui.chkOnTitle = new QCheckBox(QStringLiteral("On Title"), f);
        m_ui.chkOnTitle->setObjectName(QStringLiteral("chkOnTitle"));
        grid->addWidget(m_ui.chkOnTitle, grid->rowCount(), 1);
    }
    return f;
}

QWidget* qevFormEdit::buildLateFeesAndInsurance(QWidget* parent)
{
    using namespace qevFormEditBuild;
    auto* holder = new QWidget(parent);
    m_ui.fmeLateFees = new QGroupBox(QStringLiteral("Late Fees"), holder);
    m_ui.fmeLateFees->setObjectName(QStringLiteral("fmeLateFees"));
    auto* late = new QWidget(m_ui.fmeLateFees);
    m_ui.chkChargeLateFees =
        new QCheckBox(QStringLiteral("Charge Late fees to this customer"), late);
    m_ui.chkChargeLateFees->setObjectName(QStringLiteral("chkChargeLateFees"));
    m_ui.numLateDays = number(QStringLiteral("numLateDays"), late, 999999);
    m_ui.numLateAmount =
        number(QStringLiteral("numLateAmount"), late, 999999, QStringLiteral("$#,##0.00"));
    m_ui.numLateRate = number(QStringLiteral("numLateRate"), late, 999999, QStringLiteral("0.00%"));
    auto* lateGrid = new QGridLayout(late);
    lateGrid->addWidget(m_ui.chkChargeLateFees, 0, 0, 1, 2);
    PartyBoxes::addRow(lateGrid, QStringLiteral("Days Late For Penalty to Accrue"),
                       m_ui.numLateDays);
    PartyBoxes::addRow(lateGrid, QStringLiteral("Min Amount Late For Penalty to Accrue"),
                       m_ui.numLateAmount);
    PartyBoxes::addRow(lateGrid,
                       QStringLiteral("Percentage of Amount due to be charged as late fee"),
                       m_ui.numLateRate);
    m_ui.fmenoLateFee =
        cover(QStringLiteral("fmenoLateFee"),
              QStringLiteral("This Deal Type Does Not Require Late Fees"), m_ui.fmeLateFees);
    auto* lateLayout = new QVBoxLayout(m_ui.fmeLateFees);
    lateLayout->addWidget(covered(late, m_ui.fmenoLateFee, m_ui.fmeLateFees));

    m_ui.fraInsurance = new QGroupBox(QStringLiteral("Insurance"), holder);
    m_ui.fraInsurance->setObjectName(QStringLiteral("fraInsurance"));
    auto* ins = new QWidget(m_ui.fraInsurance);
    m_ui.cboInsuranceCoverage = combo(QStringLiteral("cboInsuranceCoverage"), ins);
    m_ui.dtpInsuranceExpiration = date(QStringLiteral("dtpInsuranceExpiration"), ins);
    m_ui.txtInsuranceCompany = PartyBoxes::line(QStringLiteral("txtInsuranceCompany"), ins);
    m_ui.mskInsuranceCompanyPhone = PartyBoxes::masked(QStringLiteral("mskInsuranceCompanyPhone"),
                                                       QStringLiteral("(###) ###-####"), ins);
    m_ui.txtInsuranceAgent = PartyBoxes::line(QStringLiteral("txtInsuranceAgent"), ins);
    m_ui.mskInsuranceAgentPhone = PartyBoxes::masked(QStringLiteral("mskInsuranceAgentPhone"),
                                                     QStringLiteral("(###) ###-####"), ins);
    m_ui.txtInsurancePolicyNumber =
        PartyBoxes::line(QStringLiteral("txtInsurancePolicyNumber"), ins);
    auto* insGrid = new QGridLayout(ins);
    PartyBoxes::addRow(insGrid, QStringLiteral("Coverage"), m_ui.cboInsuranceCoverage);
    PartyBoxes::addRow(insGrid, QStringLiteral("Expiration Date"), m_ui.dtpInsuranceExpiration);
    PartyBoxes::addRow(insGrid, QStringLiteral("Company"), m_ui.txtInsuranceCompany);
    PartyBoxes::addRow(insGrid, QStringLiteral("Company Phone"), m_ui.mskInsuranceCompanyPhone);
    PartyBoxes::addRow(insGrid, QStringLiteral("Agent"), m_ui.txtInsuranceAgent);
    PartyBoxes::addRow(insGrid, QStringLiteral("Agent Phone"), m_ui.mskInsuranceAgentPhone);
    PartyBoxes::addRow(insGrid, QStringLiteral("Policy Number"), m_ui.txtInsurancePolicyNumber);
    m_ui.fmeNoInsurance =
        cover(QStringLiteral("fmeNoInsurance"),
              QStringLiteral("This Deal Type Does Not Require Insurance"), m_ui.fraInsurance);
    auto* insLayout = new QVBoxLayout(m_ui.fraInsurance);
    insLayout->addWidget(covered(ins, m_ui.fmeNoInsurance, m_ui.fraInsurance));

    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_ui.fmeLateFees);
    layout->addWidget(m_ui.fraInsurance);
    return holder;
}

void qevFormEdit::load()
{
    qevClsErrorMsgs errors;
    try {
        ComboBoxSink bodies(m_ui.cboBody);
        qevClsCar::fillBodyCombo(bodies);
        ComboBoxSink makes(m_ui.cboMake);
        qevClsCar::fillMakeCombo(makes);
        ComboBoxSink models(m_ui.cboModel);
        qevClsCar::fillModelCombo(models);
        ComboBoxSink salespeople(m_ui.cboSalesPerson);
        m_client.fillEmployeeCombo(salespeople, false, errors);
        ComboBoxSink buyers(m_ui.cboBuyer);
        m_client.fillEmployeeCombo(buyers, false, errors);
        for (fuvCtlCheckList* visible : {m_ui.lstColors, m_ui.lstFeatures}) {
            QListWidget names;
            ListWidgetSink nameSink(&names);
            if (visible == m_ui.lstColors) {
                ListWidgetSink ids(m_ui.lstColorID);
                qevClsColor::fillColorList(nameSink, ids);
            } else {
                ListWidgetSink ids(m_ui.lstFeatureID);
                qevClsVehicleFeature::fillList(nameSink, ids);
            }
            for (int i = 0; i < names.count(); ++i)
                visible->AddItem(names.item(i)->text());
        }
        ComboBoxSink titleTypes(m_ui.cboTitleType);
        qevClsTitle::fillTitleCombo(titleTypes);
        ComboBoxSink transactions(m_ui.cboTitleTransaction);
        qevClsTitle::fillTransactionCombo(transactions);
        ComboBoxSink coverages(m_ui.cboInsuranceCoverage);
        qevClsInsuranceInfo().fillinsuranceCombo(coverages);
    } catch (const DbException& failure) {
        errors.Add(failure.description());
    }
    for (QComboBox* list :
         {m_ui.cboBody, m_ui.cboMake, m_ui.cboModel, m_ui.cboSalesPerson, m_ui.cboBuyer,
          m_ui.cboTitleType, m_ui.cboTitleTransaction, m_ui.cboInsuranceCoverage})
        list->setCurrentIndex(-1);
    m_ui.cboPhone->addItems(qevFormEditBuild::phoneEntries(false));
    for (Customer& c : m_ui.customers)
        c.cboCustomerPhone->addItems(qevFormEditBuild::phoneEntries(true));
    showSellerPhoneBox(0);
    showPhoneBox(0, 0);
    showPhoneBox(1, 0);
    m_ui.SSTab1->setCurrentIndex(0);
    if (LanguageSwitch::isSpanish())
        SetSpanish();
    if (errors.Count() > 0)
        MessageBox::error(errors.Display());
}

void qevFormEdit::setDeal(std::shared_ptr<qevClsDeal> deal)
{
    m_deal = deal ? std::move(deal) : std::make_shared<qevClsDeal>();
}

void qevFormEdit::setDealerSource(qint32 id, const QString& name)
{
    m_dealerSource->companyid = id;
    m_dealerSource->companyName = name;
    m_ui.txtDealer->setText(name);
}

void qevFormEdit::setAuctionSource(qint32 id, const QString& name)
{
    m_auctionSource->companyid = id;
    m_auctionSource->companyName = name;
    m_ui.txtAuction->setText(name);
}

void qevFormEdit::setAuctionBuyer(std::shared_ptr<qevClsCompany> company)
{
    m_auctionBuyer = std::move(company);
    if (m_auctionBuyer && m_auctionBuyer->companyid != -1) {
        m_ui.fmeBuyerAuction->show();
        m_ui.txtBuyerAuction->setText(m_auctionBuyer->companyName);
    }
}

void qevFormEdit::showTab1()
{
    m_ui.SSTab1->setCurrentIndex(1);
}

void qevFormEdit::SetSpanish()
{
    // The captions are plain labels beside their boxes; both customers share
    // theirs, so one table by English text serves every label.
    static const QHash<QString, QString> labels{
        {QStringLiteral("Colors"), QStringLiteral("Colores")},
        {QStringLiteral("Features"), QStringLiteral("Opciones")},
        {QStringLiteral("Year"), QStringLiteral("Año")},
        {QStringLiteral("Body "), QStringLiteral("Carroceria")},
        {QStringLiteral("Mileage "), QStringLiteral("Millaje")},
        {QStringLiteral("Make"), QStringLiteral("Marca")},
        {QStringLiteral("Model"), QStringLiteral("Modelo")},
        {QStringLiteral("Plates"), QStringLiteral("Placas")},
        {QStringLiteral("Stock ID"), QStringLiteral("# Almacenaje")},
        {QStringLiteral("Plate Expiration"), QStringLiteral("Vencimiento de Placas")},
        {QStringLiteral("Inspection Expiration"), QStringLiteral("Vencimiento de Inspeccion")},
        {QStringLiteral("TitleType"), QStringLiteral("Tipo de Titulo")},
        {QStringLiteral("Title Transaction"), QStringLiteral("Transaccion de Titulo")},
        {QStringLiteral("Date to be completed"), QStringLiteral("Fecha a completar")},
        {QStringLiteral("Remarks"), QStringLiteral("Observaciones")},
        {QStringLiteral("Status"), QStringLiteral("Estado")},
        {QStringLiteral("Status Date"), QString()},
        {QStringLiteral("Purchased From Auction"), QStringLiteral("Comprado en Subasta")},
        {QStringLiteral("Purchased From Dealer"), QStringLiteral("Comprado a Compañía")},
        {QStringLiteral("Individual Source"), QStringLiteral("Camra a particular")},
        {QStringLiteral("Ownership Began"), QStringLiteral("Fecha de Compra")},
        {QStringLiteral("Suggested Sell Price"), QStringLiteral("Precio de Venta Sugerido")},
        {QStringLiteral("Buyer"), QStringLiteral("Comprador")},
        {QStringLiteral("Salesperson"), QStringLiteral("Vendedor")},
        {QStringLiteral("Social Security #"), QStringLiteral("# Seguro Social")},
        {QStringLiteral("First Name"), QStringLiteral("Nombre")},
        {QStringLiteral("Last Name"), QStringLiteral("Apellido")},
        {QStringLiteral("Company Name"), QStringLiteral("Compañía")},
        {QStringLiteral("Address"), QStringLiteral("Direccion")},
        {QStringLiteral("Driver License #"), QStringLiteral("# Licencia")},
        {QStringLiteral("Date of Birth"), QStringLiteral("Fecha de Nacimiento")},
        {QStringLiteral("Coverage"), QStringLiteral("Cobertura")},
        {QStringLiteral("Expiration Date"), QStringLiteral("Fecha de Vencimiento")},
        {QStringLiteral("Policy Number"), QStringLiteral("Num. Polica")},
        {QStringLiteral("Company"), QStringLiteral("Compañía ")},
        {QStringLiteral("Company Phone"), QStringLiteral("Telefono")},
        {QStringLiteral("Agent"), QStringLiteral("Agente")},
        {QStringLiteral("Agent Phone"), QStringLiteral("Telefono")},
        {QStringLiteral("Days Late For Penalty to Accrue"), QStringLiteral("Dias de Retraso")},
        {QStringLiteral("Min Amount Late For Penalty to Accrue"),
         QStringLiteral("Cantidad Minima de Retraso")},
        {QStringLiteral("Percentage of Amount due to be charged as late fee"),
         QStringLiteral("Porcentaje de Cargo por Retraso")},
    };
    // The individual-source panel keeps its English labels.
    const QList<QLabel*> sellerLabels = m_ui.fmeIndividualSource->findChildren<QLabel*>();
    for (QLabel* label : findChildren<QLabel*>()) {
        const auto spanish = labels.constFind(label->text());
        if (spanish != labels.cend() && !sellerLabels.contains(label))
            label->setText(*spanish);
    }
    m_ui.SSTab1->setTabText(0, QStringLiteral("Informacion del Vehiculo"));
    m_ui.SSTab1->setCurrentIndex(1);
    m_ui.SSTab1->setTabText(1, QStringLiteral("Informacion del Cliente"));
    m_ui.cmdExit->setText(QStringLiteral("Cancelar"));
    m_ui.cmdGetDealer->setText(QStringLiteral("Obtener Compañía"));
    m_ui.cmdGetAuction->setText(QStringLiteral("Obtener Subasta"));
    m_ui.customers[0].fraBuyer1->setTitle(QStringLiteral("Cliente 1"));
    m_ui.customers[1].fraBuyer1->setTitle(QStringLiteral("Cliente 2"));
    m_ui.chkOnTitle->setText(QStringLiteral("En Titulo"));
    m_ui.fmeLateFees->setTitle(QStringLiteral("Cargo por Retroso"));
    m_ui.chkChargeLateFees->setText(QStringLiteral("Aplicar Cuota por Retraso a Este Cliente"));
    m_ui.fraInsurance->setTitle(QStringLiteral("Seguro"));
    findChild<QGroupBox*>(QStringLiteral("fraHistoryVehicleInfo"))
        ->setTitle(QStringLiteral("Historial"));
    findChild<QGroupBox*>(QStringLiteral("fmeTitleInfo"))
        ->setTitle(QStringLiteral("Informacion del Titulo"));
}

void qevFormEdit::closeEvent(QCloseEvent* event)
{
    if (modMainForm::isBusy(this)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
