#include "inventory/ui/qevFrmQueryResults.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsStatus.h"
#include "inventory/OtherPaymentRemoval.h"
#include "inventory/PickedRecords.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/RecordPickerHandOff.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "inventory/ui/DealListPreview.h"
#include "inventory/ui/ResultsGridSink.h"
#include "inventory/ui/WidgetNames.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRecieptListPrintout.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ProgressBarSink.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qevFrmQueryResultsParts {

// The View items: control, caption, column of the deal list (-1: none), in
// menu order.
struct ViewItem {
    const char* name;
    const char* caption;
    qint32 column;
};
const ViewItem viewItems[] = {
    {"mnuShowStock", "Show  &Stock ID", 0},     {"mnuBuyer", "Show &Customer", 1},
    {"mnuShowCar", "Show Car &Description", 2}, {"mnuShowStatus", "Show &Status", 8},
    {"mnuInsurance", "Show &Insurance", 10},    {"mnuShowTitle", "Show &Title Information", 9},
    {"mnuBuyAmount", "Show Buy &Amount", 3},    {"mnuShowDebt", "Show Debt at Purchace Time", 5},
    {"mnuSource", "Show S&ource", 11},          {"mnuBuyDate", "Show Bu&y Date", 4},
    {"mnuXL", "Show &System ID", -1},           {"mnuDealType", "Show &Deal Type", 7},
    {"mnuDateSold", "Show Date Sold", 6},       {"mnuShowCarBuyer", "Show Car Buyer", 12},
    {"mnuSellPrice", "Show Sell  Price", 13}};

struct SortItem {
    const char* name;
    const char* caption;
    qint32 key;
};
const SortItem sortItems[] = {{"mnuVin", "&VIN6", 9},
                              {"mnuCarBuyer", "&Buyer", 6},
                              {"mnuCustomer", "&Customer1", 11},
                              {"mnuCust2", "Customer&2", 13},
                              {"mnuSortBuyDate", "&Buy Date", 5},
                              {"mnuSortBuyAmount", "Buy &Amount", 8},
                              {"mnuMake", "&Make", 2},
                              {"mnuModel", "M&odel", 3},
                              {"mnuyear", "&Year", 1},
                              {"mnuStockId", "&Stock ID", 10},
                              {"mnuTitle", "&Title Type", 12},
                              {"mnuSortDateSold", "&Date Sold", 4},
                              {"mnuSortPrice", "&Price", 7}};

// The vehicle panel's fields: frame, value control, caption, the caption
// label's name and its Spanish text (none: the English caption stays).
struct VehiclePanelField {
    const char* frame;
    const char* name;
    const char* caption;
    const char* captionName;
    const char16_t* spanish;
};
const VehiclePanelField vehicleFields[] = {
    {"fraIdentificationVehicleInfo", "lblVVin", "VIN", "lblVinCaption", nullptr},
    {"fraIdentificationVehicleInfo", "lblVExcelID", "Stock ID", "lblExcelID",
     u"Num. de Almacenaje"},
    {"fraIdentificationVehicleInfo", "lblVPlates", "Plates", "lblLicensePlateNumber", u"Placas"},
    {"fraIdentificationVehicleInfo", "lblVRegistrationExp", "Plate Expiration",
     "lblLicensePlatesExpire", u"Expiracion de Placas"},
    {"fraIdentificationVehicleInfo", "lblInsExp", "Inspection Expiration", "lblInspectionExpires",
     u"Expiracion de Inspeccion"},
    {"fraIdentificationVehicleInfo", "lblVLocation", "Location", "lblLocation", u"Locacion"},
    {"fmeTitleInformation", "lblTitle", "Title Type", "lblTitleType", u"Tipo de Título"},
    {"fmeTitleInformation", "lblTheTitleDate", "Title Date", "lblTitleDate", u"Fecha del Título"},
    {"fraAppearanceVehicleInfo", "lblVYear", "Year", "lblYear", u"Año"},
    {"fraAppearanceVehicleInfo", "lblVMake", "Make", "lblMake", u"Marca"},
    {"fraAppearanceVehicleInfo", "lblVModel", "Model", "lblModel", nullptr},
    {"fraAppearanceVehicleInfo", "lblVBody", "Body ", "lblBody", u"Carroceria"},
    {"fraAppearanceVehicleInfo", "lblVMileage", "Mileage ", "lblMileage", u"Millas"},
    {"fraAppearanceVehicleInfo", "txtColors", "Color(s)", "lblColor", u"Color(es)"},
    {"fraAppearanceVehicleInfo", "txtFeatures", "Features", "lblFeatures", u"Caracteristicas"},
    {"fraHistoryVehicleInfo", "lblVPurchasePrice", "Code", "lblPurchacePrice", nullptr},
    {"fraHistoryVehicleInfo", "lblVAuctionSource", "Purchased From Auction", "lblAuctionSource",
     u"Comprado en Subasta"},
    {"fraHistoryVehicleInfo", "lblVDealerSource", "Purchased From Dealer", "lblPurchasedFrom",
     u"Comprado en Comercio"},
    {"fraHistoryVehicleInfo", "lblVIndvidualSource", "Individual Source", "lblIndividualSource",
     u"Origen Particular"},
    {"fraHistoryVehicleInfo", "lblVbuyDate", "Ownership Began", "lblOwnershipBegan",
     u"Comienzó de Propiedad "},
    {"fraHistoryVehicleInfo", "lblVSellDate", "Date Sold", "lblDateSold", u"Vendido en"},
    {"fraHistoryVehicleInfo", "lblVSaleType", "Sale Type", "lblSaleType", u"Tipo de Venta"},
    {"fraHistoryVehicleInfo", "lblCustInfo", "Bought By", "lblBoughtBy", u"Comprado por"},
    {"fraHistoryVehicleInfo", "lblVSalesperson", "Sold By", "lblSalesperson", u"Vendido por"},
    {"fraHistoryVehicleInfo", "lblVPrice", "Price", "lblPrice", u"Precio"},
    {"fraHistoryVehicleInfo", "lblVDebtAtPurchaseTime", "Debt at Purchace Time", "lblTradeInPayoff",
     u"Adeudo al Comprar"},
    {"fraHistoryVehicleInfo", "numLoanBallance", "Loan Ballance", "lblLoanBallance", nullptr},
    {"fraStatus", "lblVStatus", "Current Status", "lblCurrentStatus", u"Estado Actual"},
    {"fraStatus", "lblVStatusDate", "Last Status Change On:", "lblLastStatusChangeOn",
     u"Ultimo Cambio en"}};

// The person panel's fields: frame, value control, caption.
struct PanelField {
    const char* frame;
    const char* name;
    const char* caption;
};
const PanelField personFields[] = {{"fraPersonalInfo", "lblPLastName", "Last Name"},
                                   {"fraPersonalInfo", "lblPFirstName", "First Name"},
                                   {"fraPersonalInfo", "lblPDateOfBirth", "Date Of Birth"},
                                   {"fraPersonalInfo", "lblPSSN", "Social Security Number"},
                                   {"fraPersonalInfo", "lblPDL", "Drivers License Number "},
                                   {"fraContactInfo", "lblPStreet", "Street Address"},
                                   {"fraContactInfo", "lblPCity", "City"},
                                   {"fraContactInfo", "lblPState", "State"},
                                   {"fraContactInfo", "lblPzip", "Zip Code"},
                                   {"fraContactInfo", "lblPHomephone", "Home Phone Number"},
                                   {"fraContactInfo", "lblPWorkPhone", "Work Phone Number"},
                                   {"fraContactInfo", "lbPOtherPhone", "Other Phone Number"}};

QString number(double value)
{
    return ValueText::fromDouble(value);
}

QString phone(const std::shared_ptr<qevClsPhoneNumbers>& number)
{
    return number ? number->Number() : QString();
}

} // namespace qevFrmQueryResultsParts

qevFrmQueryResults::qevFrmQueryResults(RecordPickerServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_deals(std::make_shared<qevClsDealList>()),
      m_deposits(std::make_shared<qevClsPaymentGroupList>()),
      m_persons(std::make_shared<qevClsPersonList>()),
      m_others(std::make_shared<qevClsOtherNameList>()),
      m_reciepts(std::make_shared<qevClsRecieptList>()),
      m_accountDeposits(std::make_shared<qevClsAccountDeposits>()),
      m_cashedChecks(std::make_shared<qevClsCashedChecks>()),
      m_transactions(std::make_shared<qevClsTransactionList>()),
      m_fees(std::make_shared<qevClsFeeList>()),
      m_investments(std::make_shared<qevClsBuisnessInvestmentList>())
{
    makeChargeLists();
    setObjectName(QStringLiteral("qevFrmQueryResults"));
    setWindowTitle(QStringLiteral("Query Results"));
    m_menus = new QMenuBar(this);
    buildMenus();

    m_grdResults = named(new QTableWidget(this), "grdResults");
    m_grdResults->verticalHeader()->hide();
    m_grdResults->setWordWrap(false);
    m_grdResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdResults->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grdResults->setMinimumSize(720, 220);
    m_grdResults->viewport()->installEventFilter(this);
    connect(m_grdResults, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            rowClick();
    });
    connect(m_grdResults, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_action != RecordPickerCodes::resultsShowOnly)
            ok();
    });

    buildVehicleFrame();
    buildPersonFrame();
    buildDepositFrame();
    buildCompanyFrame();
    buildAccountDepositFrame();
    buildFeeFrame();
    buildRecieptFrame();
    buildCashedCheckFrame();
    buildRepairFrame();
    buildInvestmentFrame();

    m_prgProgress = named(new QProgressBar(this), "prgProgress");
    m_prgProgress->setVisible(false);
    m_lblTotalrec = named(new QLabel(QStringLiteral("Total Reciepts:"), this), "lblTotalrec");
    m_lblTotalrec->setVisible(false);
    m_nbxTotal = named(new fuvCtlNumberBox(this), "nbxTotal");
    m_nbxTotal->setMax(99999999.99);
    m_nbxTotal->setMin(-99999999.99);
    m_nbxTotal->setDataFormat(QStringLiteral("0.00"));
    m_nbxTotal->setMinimumWidth(110);
    m_nbxTotal->setVisible(false);
    m_cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    // Enter in the list chooses the row it stands on, as a click on OK does.
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &qevFrmQueryResults::ok);
    connect(m_cmdExit, &QPushButton::clicked, this, &qevFrmQueryResults::reject);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(m_menus);
    outer->addWidget(m_grdResults, 1);
    for (QWidget* frame : m_frames) {
        outer->addWidget(frame);
        frame->setVisible(false);
    }
    outer->addWidget(m_prgProgress);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_lblTotalrec);
    buttons->addWidget(m_nbxTotal);
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdExit);
    outer->addLayout(buttons);
    resize(1180, 620);
    qApp->installEventFilter(this);
}

qevFrmQueryResults::~qevFrmQueryResults()
{
    qApp->removeEventFilter(this);
}

void qevFrmQueryResults::buildMenus()
{
    using namespace qevFrmQueryResultsParts;
    m_mnuView = m_menus->addMenu(QStringLiteral("&View"));
    m_mnuView->setObjectName(QStringLiteral("mnuView"));
    for (const ViewItem& item : viewItems) {
        QAction* action = m_mnuView->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        m_items.insert(action->objectName(), action);
        if (item.column >= 0) {
            const qint32 column = item.column;
            connect(action, &QAction::triggered, this,
                    [this, action, column] { viewClicked(action, column); });
        }
    }
    for (const char* checked : {"mnuShowStock", "mnuBuyer", "mnuShowCar", "mnuShowStatus", "mnuXL"})
        m_items.value(QString::fromLatin1(checked))->setChecked(true);
    m_items.value(QStringLiteral("mnuShowDebt"))->setEnabled(false);
    m_mnuSort = m_menus->addMenu(QStringLiteral("&Sort"));
    m_mnuSort->setObjectName(QStringLiteral("mnuSort"));
    for (const SortItem& item : sortItems) {
        QAction* action = m_mnuSort->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        m_items.insert(action->objectName(), action);
        const qint32 key = item.key;
        connect(action, &QAction::triggered, this, [this, key] { sortBy(key); });
    }
    m_mnuView->menuAction()->setVisible(false);
    m_mnuSort->menuAction()->setVisible(false);
    m_mnuRemoveOtherPopup = new QMenu(QStringLiteral("Remove Other"), this);
    m_mnuRemoveOtherPopup->setObjectName(QStringLiteral("mnuRemoveOtherPopup"));
    QAction* removeOther = m_mnuRemoveOtherPopup->addAction(QStringLiteral("Remove Other Payment"));
    removeOther->setObjectName(QStringLiteral("mnuRemoveOther"));
    m_items.insert(removeOther->objectName(), removeOther);
    connect(removeOther, &QAction::triggered, this, &qevFrmQueryResults::removeOther);
}

QGroupBox* qevFrmQueryResults::emptyFrame(const char* name, const QString& caption)
{
    auto* frame = named(new QGroupBox(caption, this), name);
    m_frames.insert(frame->objectName(), frame);
    return frame;
}

void qevFrmQueryResults::label(const char* name, const QString& text)
{
    if (QLabel* value = m_values.value(QString::fromLatin1(name)))
        value->setText(text);
}

void qevFrmQueryResults::buildVehicleFrame()
{
    using namespace qevFrmQueryResultsParts;
    auto* frame = named(new QWidget(this), "fmeVehicle");
    m_frames.insert(frame->objectName(), frame);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    QHash<QString, QFormLayout*> forms;
    const std::pair<const char*, const char*> subFrames[] = {
        {"fraIdentificationVehicleInfo", "Identification"},
        {"fraAppearanceVehicleInfo", "Appearance"},
        {"fraHistoryVehicleInfo", "History"},
        {"fraStatus", "Status"}};
    for (const auto& [name, caption] : subFrames) {
        auto* box = named(new QGroupBox(QString::fromLatin1(caption), frame), name);
        forms.insert(QString::fromLatin1(name), new QFormLayout(box));
        row->addWidget(box, 1);
    }
    // The title's type and date sit in a frame of their own under the
    // identification.
    auto* title =
        named(new QGroupBox(QStringLiteral("Title Information"), frame), "fmeTitleInformation");
    forms.insert(title->objectName(), new QFormLayout(title));
    for (const VehiclePanelField& field : vehicleFields) {
        QFormLayout* form = forms.value(QString::fromLatin1(field.frame));
        auto* value = named(new QLabel(form->parentWidget()), field.name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The colour and feature lists stand in grey boxes that take no
        // typing.
        if (value->objectName().startsWith(QStringLiteral("txt")))
            value->setStyleSheet(QStringLiteral("background-color: #E0E0E0;"));
        m_values.insert(value->objectName(), value);
        auto* caption = named(new QLabel(QString::fromLatin1(field.caption), form->parentWidget()),
                              field.captionName);
        form->addRow(caption, value);
    }
    forms.value(QStringLiteral("fraIdentificationVehicleInfo"))->addRow(title);
    const std::pair<const char*, const char*> hidden[] = {
        {"lblVDebtAtPurchaseTime", "lblTradeInPayoff"}, {"numLoanBallance", "lblLoanBallance"}};
    for (const auto& [valueName, captionName] : hidden) {
        m_values.value(QString::fromLatin1(valueName))->setVisible(false);
        findChild<QLabel*>(QString::fromLatin1(captionName))->setVisible(false);
    }
    auto* footer = new QHBoxLayout;
    column->addLayout(footer);
    footer->addWidget(
        named(new QLabel(QStringLiteral("Number of Results:"), frame), "lblNumberOFResults"));
    m_txtNumOfResults = named(new QLineEdit(frame), "txtNumOfResults");
    m_txtNumOfResults->setReadOnly(true);
    m_txtNumOfResults->setMaximumWidth(80);
    footer->addWidget(m_txtNumOfResults);
    auto* totalCaption =
        named(new QLabel(QStringLiteral("Total Loan Ballance"), frame), "lblTotalLoanBallance");
    totalCaption->setVisible(false);
    footer->addWidget(totalCaption);
    auto* total = named(new QLabel(frame), "numTotalLoanBallance");
    total->setVisible(false);
    m_values.insert(total->objectName(), total);
    footer->addWidget(total);
    footer->addStretch();
    auto* print = named(new QPushButton(QStringLiteral("Print List"), frame), "cmdPrintLIst");
    footer->addWidget(print);
    connect(print, &QPushButton::clicked, this, [this] {
        DealListPreview preview(*m_deals);
        preview.show(this);
    });
}

void qevFrmQueryResults::buildPersonFrame()
{
    using namespace qevFrmQueryResultsParts;
    auto* frame = named(new QWidget(this), "fmePerson");
    m_frames.insert(frame->objectName(), frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    auto* personal =
        named(new QGroupBox(QStringLiteral("Personal Information"), frame), "fraPersonalInfo");
    auto* contact =
        named(new QGroupBox(QStringLiteral("Contact Information"), frame), "fraContactInfo");
    row->addWidget(personal);
    row->addWidget(contact);
    auto* personalForm = new QFormLayout(personal);
    auto* contactForm = new QFormLayout(contact);
    m_txtSearchLastName = named(new QLineEdit(personal), "txtSearchLastName");
    m_txtSearchFirstNAme = named(new QLineEdit(personal), "txtSearchFirstNAme");
    auto* cmdSearchName =
        named(new QPushButton(QStringLiteral("Search "), personal), "cmdSearchName");
    personalForm->addRow(QStringLiteral("Last Name"), m_txtSearchLastName);
    personalForm->addRow(QStringLiteral("First Name"), m_txtSearchFirstNAme);
    personalForm->addRow(cmdSearchName);
    // A company customer's name and search sit with the personal information,
    // its phone and fax with the contact information.
    QGroupBox* const companyBox = named(new QGroupBox(personal), "fmeCustomerIsCompany_0");
    m_fmeCustomerIsCompany[0] = companyBox;
    auto* companyForm = new QFormLayout(companyBox);
    auto* companyName = named(new QLabel(companyBox), "txtCustomerCompanyName");
    m_values.insert(companyName->objectName(), companyName);
    m_txtSerchCompany = named(new QLineEdit(companyBox), "txtSerchCompany");
    auto* company = named(new QPushButton(QStringLiteral("Search"), companyBox), "Company");
    companyForm->addRow(QStringLiteral("Company Name"), companyName);
    companyForm->addRow(QStringLiteral("Search For Company Name Starting With"), m_txtSerchCompany);
    companyForm->addRow(company);
    personalForm->addRow(companyBox);
    for (const PanelField& field : personFields) {
        QFormLayout* form = QString::fromLatin1(field.frame) == QStringLiteral("fraPersonalInfo")
                                ? personalForm
                                : contactForm;
        auto* value = named(new QLabel(form->parentWidget()), field.name);
        m_values.insert(value->objectName(), value);
        auto* caption = new QLabel(QString::fromLatin1(field.caption), form->parentWidget());
        caption->setObjectName(QStringLiteral("cap_") + value->objectName());
        form->addRow(caption, value);
    }
    // The captions the other-name layout changes go by their own names.
    const std::pair<const char*, const char*> captionNames[] = {
        {"cap_lblPDateOfBirth", "lblStaticDOB"},
        {"cap_lblPSSN", "lblStaticSSN"},
        {"cap_lblPDL", "lblStaticTDLN"},
        {"cap_lblPHomephone", "lblStaticHomePhone"},
        {"cap_lblPWorkPhone", "lblStaticWorkPhone"}};
    for (const auto& [from, to] : captionNames)
        findChild<QLabel*>(QString::fromLatin1(from))->setObjectName(QString::fromLatin1(to));
    QGroupBox* const companyContact = named(new QGroupBox(contact), "fmeCustomerIsCompany_1");
    m_fmeCustomerIsCompany[1] = companyContact;
    auto* companyContactForm = new QFormLayout(companyContact);
    for (const auto& [name, caption] :
         {std::pair{"txtcustomerphone", "Phone"}, std::pair{"txtCustomerFax", "Fax"}}) {
        auto* value = named(new QLabel(companyContact), name);
        m_values.insert(value->objectName(), value);
        companyContactForm->addRow(QString::fromLatin1(caption), value);
    }
    contactForm->addRow(companyContact);
    for (QGroupBox* box : m_fmeCustomerIsCompany)
        box->setVisible(false);
    connect(cmdSearchName, &QPushButton::clicked, this, &qevFrmQueryResults::searchName);
    connect(company, &QPushButton::clicked, this, &qevFrmQueryResults::searchCompany);
}

void qevFrmQueryResults::buildDepositFrame()
{
    QGroupBox* frame = emptyFrame("fmeDeposit", QStringLiteral("Deposit Information"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {
        {"txtDepositedBy", "Deposited By"}, {"txtDate", "Date"}, {"txtAmount", "Amount"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
    m_txtCarDescription = named(new QLineEdit(frame), "txtCarDescription");
    m_txtCarDescription->setReadOnly(true);
    form->addRow(QStringLiteral("Car Description"), m_txtCarDescription);
}

void qevFrmQueryResults::buildAccountDepositFrame()
{
    QGroupBox* frame = emptyFrame("fmeAccountDeposits", QStringLiteral("Account Deposits"));
    auto* form = new QFormLayout(frame);
    const auto addLabel = [this, frame, form](const char* name, const char* caption) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    };
    addLabel("txtDepositDate", "Deposit Date");
    m_txtDepositNumber = named(new QLineEdit(frame), "txtDepositNumber");
    m_txtDepositNumber->setReadOnly(true);
    form->addRow(QStringLiteral("Deposit Number"), m_txtDepositNumber);
    addLabel("txtDepositLocation", "Deposit Location");
    addLabel("txtActualCash", "Actual Cash Deposited");
}

void qevFrmQueryResults::buildCashedCheckFrame()
{
    QGroupBox* frame = emptyFrame("fmeTransaction", QStringLiteral("Cashed Check"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {{"txtTransactionCustomer", "Name"},
                                                          {"txtCheckNumber", "checkNum"},
                                                          {"txtCheckDate", "Date"},
                                                          {"txtCheckAmount", "Amount"},
                                                          {"txtTransactionAccount", "Account"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
}

void qevFrmQueryResults::setAccountDeposits(std::shared_ptr<qevClsAccountDeposits> deposits)
{
    m_accountDeposits = deposits ? std::move(deposits) : std::make_shared<qevClsAccountDeposits>();
    fillGrid();
}

void qevFrmQueryResults::setCashedCheckList(std::shared_ptr<qevClsCashedChecks> checks)
{
    m_cashedChecks = checks ? std::move(checks) : std::make_shared<qevClsCashedChecks>();
    fillGrid();
}

void qevFrmQueryResults::showAccountDeposit(int row)
{
    const auto deposit = m_accountDeposits->item(row);
    if (!deposit)
        return;
    m_txtDepositNumber->setText(QString::number(deposit->DepositNumber));
    label("txtDepositDate", ValueText::fromDate(deposit->DepositDate));
    label("txtActualCash", qevFrmQueryResultsParts::number(deposit->ActualCashDeposited));
    label("txtDepositLocation", deposit->location);
}

void qevFrmQueryResults::showCashedCheck(int row)
{
    const auto check = m_cashedChecks->item(row);
    if (!check)
        return;
    label("txtTransactionCustomer", check->custCasher().FullName(false));
    label("txtCheckNumber", check->CheckNumber);
    label("txtCheckDate", ValueText::fromDate(check->CashedCheckDate().date()));
    label("txtCheckAmount", qevFrmQueryResultsParts::number(check->amount()));
    label("txtTransactionAccount", check->Transaction().account().acctName);
}

void qevFrmQueryResults::buildRecieptFrame()
{
    QGroupBox* frame = emptyFrame("fmeReciept", QStringLiteral("Reciept"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {
        {"txtPaymentBy", "Payment By"}, {"txtPaymentDate", "Payment Date"},
        {"txtDealInfo", "Info"},        {"txtPaymentFor", "Payment For"},
        {"txtRECAmt", "Amount"},        {"txtWayPaid", "Way Paid"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
    auto* print = named(new QPushButton(QStringLiteral("Print"), frame), "cmdPrintRecList");
    form->addRow(print);
    connect(print, &QPushButton::clicked, this, &qevFrmQueryResults::printReciepts);
}

void qevFrmQueryResults::buildFeeFrame()
{
    QGroupBox* frame = emptyFrame("fmeFee", QStringLiteral("Fee"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {{"txtFeedescription", "Description"},
                                                          {"txtFeeDate", "Date"},
                                                          {"txtfeeAmount", "Fee Amount"},
                                                          {"txtFeeAccount", "Account"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
}

void qevFrmQueryResults::buildInvestmentFrame()
{
    QGroupBox* frame = emptyFrame("fmeInvestment", QStringLiteral("Investment"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {{"txtAccountName", "Account Name"},
                                                          {"txtInvestor", "Investor"},
                                                          {"txtInvestmentDate", "Investment Date"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
    m_numInvestmentAmount = named(new fuvCtlNumberBox(frame), "numInvestmentAmount");
    m_numInvestmentAmount->setMax(99999999.99);
    m_numInvestmentAmount->setMin(0);
    m_numInvestmentAmount->setDataFormat(QStringLiteral("#,##0.00"));
    m_numInvestmentAmount->setMaximumWidth(140);
    m_numInvestmentAmount->setMinimumHeight(m_numInvestmentAmount->textBox()->sizeHint().height());
    form->addRow(QStringLiteral("Investment Amount"), m_numInvestmentAmount);
}

void qevFrmQueryResults::setTransactionList(std::shared_ptr<qevClsTransactionList> transactions)
{
    m_transactions =
        transactions ? std::move(transactions) : std::make_shared<qevClsTransactionList>();
    fillGrid();
}

void qevFrmQueryResults::setFeeList(std::shared_ptr<qevClsFeeList> fees)
{
    m_fees = fees ? std::move(fees) : std::make_shared<qevClsFeeList>();
    fillGrid();
}

void qevFrmQueryResults::setInvestmentList(
    std::shared_ptr<qevClsBuisnessInvestmentList> investments)
{
    m_investments =
        investments ? std::move(investments) : std::make_shared<qevClsBuisnessInvestmentList>();
    fillGrid();
}

void qevFrmQueryResults::setReciepts(std::shared_ptr<qevClsRecieptList> reciepts, double total)
{
    m_reciepts = reciepts ? std::move(reciepts) : std::make_shared<qevClsRecieptList>();
    m_nbxTotal->setValue(total);
    fillGrid();
}

void qevFrmQueryResults::setDeallist(std::shared_ptr<qevClsDealList> deals)
{
    m_deals = deals ? std::move(deals) : std::make_shared<qevClsDealList>();
    fillGrid();
}

void qevFrmQueryResults::setDepositList(std::shared_ptr<qevClsPaymentGroupList> deposits,
                                        const QString& carDescription)
{
    m_deposits = deposits ? std::move(deposits) : std::make_shared<qevClsPaymentGroupList>();
    m_depositCar = carDescription;
    m_filledLayout = -1;
}

void qevFrmQueryResults::setOtherlist(std::shared_ptr<qevClsOtherNameList> others)
{
    m_others = others ? std::move(others) : std::make_shared<qevClsOtherNameList>();
    fillGrid();
}

void qevFrmQueryResults::setPersonList(std::shared_ptr<qevClsPersonList> persons)
{
    m_persons = persons ? std::move(persons) : std::make_shared<qevClsPersonList>();
    m_filledLayout = -1;
}

void qevFrmQueryResults::setAction(qint32 action)
{
    m_action = action;
    if (const auto layout = RecordPickerCodes::layoutOf(action))
        setToShow(*layout);
}

void qevFrmQueryResults::setToShow(qint32 layout)
{
    m_toShow = layout;
    for (const QString& name : RecordPickerCodes::shownBy(layout)) {
        if (name == QStringLiteral("mnuView"))
            m_mnuView->menuAction()->setVisible(true);
        else if (name == QStringLiteral("mnuSort"))
            m_mnuSort->menuAction()->setVisible(true);
        else if (QWidget* frame = m_frames.value(name))
            frame->setVisible(true);
    }
    if (layout == RecordPickerCodes::OtherNameLayout) {
        for (const char* hidden :
             {"lblStaticDOB", "lblPDateOfBirth", "lblStaticSSN", "lblStaticTDLN",
              "lblStaticWorkPhone", "lblPSSN", "lblPDL", "lblPWorkPhone"})
            findChild<QLabel*>(QString::fromLatin1(hidden))->setVisible(false);
        findChild<QLabel*>(QStringLiteral("lblStaticHomePhone"))->setText(QStringLiteral("Phone"));
    }
    if (layout != m_filledLayout)
        fillGrid();
}

void qevFrmQueryResults::fillGrid()
{
    ResultsGridSink grid(m_grdResults);
    m_grdResults->blockSignals(true);
    m_grdResults->setUpdatesEnabled(false);
    switch (m_toShow) {
    case RecordPickerCodes::PersonLayout:
        m_persons->addToGrid(grid, nullptr);
        break;
    case RecordPickerCodes::OtherNameLayout:
        m_others->addToGrid(grid, nullptr);
        break;
    case RecordPickerCodes::ReceiptLayout:
        m_reciepts->addToGrid(grid);
        break;
    case RecordPickerCodes::AccountDepositLayout:
        m_accountDeposits->addToGrid(grid);
        break;
    case RecordPickerCodes::CashedCheckLayout:
        m_cashedChecks->addToGrid(grid);
        break;
    case RecordPickerCodes::TransactionLayout:
        m_transactions->addToGrid(grid);
        break;
    case RecordPickerCodes::FeeLayout:
        m_fees->addToGrid(grid);
        break;
    case RecordPickerCodes::InvestmentLayout:
        m_investments->addToGrid(grid);
        break;
    case RecordPickerCodes::CompanyLayout:
    case RecordPickerCodes::MiscChargeLayout:
    case RecordPickerCodes::RepairLayout:
    case RecordPickerCodes::RefundLayout:
        fillChargeGrid(grid);
        break;
    case RecordPickerCodes::DepositLayout:
        m_deposits->addToGrid(grid);
        break;
    default:
        m_deals->addToGrid(grid);
        break;
    }
    // The fee and investment lists set their own widths and keep their ids in
    // a hidden first column; the other short lists take the widths their
    // texts need.
    const bool listWidths =
        m_toShow == RecordPickerCodes::FeeLayout || m_toShow == RecordPickerCodes::InvestmentLayout;
    m_grdResults->setColumnHidden(0, listWidths);
    if (m_toShow == RecordPickerCodes::VehicleLayout)
        widenColumnsToContents();
    else if (!listWidths)
        m_grdResults->resizeColumnsToContents();
    m_grdResults->setUpdatesEnabled(true);
    m_grdResults->blockSignals(false);
    m_filledLayout = m_toShow;
}

// The deal list sizes its columns by the width of their texts alone; a column
// also needs the room the style keeps around its heading and its cells, so
// none stays narrower than what the grid itself finds its contents need.
void qevFrmQueryResults::widenColumnsToContents()
{
    for (int column = 0; column < m_grdResults->columnCount(); ++column) {
        const int listed = m_grdResults->columnWidth(column);
        m_grdResults->resizeColumnToContents(column);
        if (m_grdResults->columnWidth(column) < listed)
            m_grdResults->setColumnWidth(column, listed);
    }
}

void qevFrmQueryResults::setDeallist(std::shared_ptr<qevClsDealList> deals,
                                     const VehicleSearch::Options& options, bool server)
{
    m_deals = deals ? std::move(deals) : std::make_shared<qevClsDealList>();
    chooseColumns(options, server);
    fillGrid();
}

void qevFrmQueryResults::chooseColumns(const VehicleSearch::Options& options, bool server)
{
    for (const auto& box : VehicleSearch::columnBoxes()) {
        const bool shown = options.*box.box;
        m_deals->setColumnShown(box.column, shown);
        QAction* item = m_items.value(QString::fromLatin1(box.menuItem));
        item->setChecked(shown);
        if (box.column == 5)
            item->setEnabled(shown);
        if (box.column == 0) {
            m_items.value(QStringLiteral("mnuBuyAmount"))
                ->setEnabled(options.chkEnablePurchasePrice);
            m_items.value(QStringLiteral("mnuShowCarBuyer"))->setEnabled(server);
            m_items.value(QStringLiteral("mnuBuyDate"))->setEnabled(server);
            m_items.value(QStringLiteral("mnuSource"))->setEnabled(options.chkEnableSource);
            m_items.value(QStringLiteral("mnuInsurance"))->setEnabled(options.chkEnableInsurance);
        }
    }
    if (options.chkMnu)
        m_mnuView->menuAction()->setVisible(true);
    // The debt-at-purchase labels belong to the trade-in search.
    if (options.optTradeIn) {
        m_values.value(QStringLiteral("lblVDebtAtPurchaseTime"))->setVisible(true);
        findChild<QLabel*>(QStringLiteral("lblTradeInPayoff"))->setVisible(true);
    }
}

void qevFrmQueryResults::showDealCount(qint32 count, double remainingPrincipal)
{
    m_txtNumOfResults->setText(QString::number(count));
    label("numTotalLoanBallance", qevFrmQueryResultsParts::number(remainingPrincipal));
}

int qevFrmQueryResults::currentRow() const
{
    return m_grdResults->currentRow() + 1;
}

void qevFrmQueryResults::pickfirstInGrid()
{
    if (m_grdResults->rowCount() < 1)
        return;
    // The keys move from the first column shown (a list may hide its ids).
    int column = 0;
    while (column + 1 < m_grdResults->columnCount() && m_grdResults->isColumnHidden(column))
        ++column;
    m_grdResults->setCurrentCell(0, column);
    rowClick();
}

void qevFrmQueryResults::rowClick()
{
    const int row = currentRow();
    if (row < 1)
        return;
    switch (m_toShow) {
    case RecordPickerCodes::VehicleLayout:
        showVehicle(row);
        break;
    case RecordPickerCodes::PersonLayout:
        showPerson(row);
        break;
    case RecordPickerCodes::OtherNameLayout:
        showOtherName(row);
        break;
    case RecordPickerCodes::DepositLayout:
        showDeposit(row);
        break;
    case RecordPickerCodes::ReceiptLayout:
        showReciept(row);
        break;
    case RecordPickerCodes::AccountDepositLayout:
        showAccountDeposit(row);
        break;
    case RecordPickerCodes::CashedCheckLayout:
        showCashedCheck(row);
        break;
    case RecordPickerCodes::InvestmentLayout:
        showInvestment(row);
        break;
    case RecordPickerCodes::FeeLayout:
        showFee(row);
        break;
    case RecordPickerCodes::CompanyLayout:
        showCompany(row);
        break;
    case RecordPickerCodes::RepairLayout:
        showRepair(row);
        break;
    default:
        break;
    }
}

void qevFrmQueryResults::showVehicle(int row)
{
    using qevFrmQueryResultsParts::number;
    if (row > m_deals->Count())
        return;
    const qevClsDeal& deal = m_deals->item(row);
    const qevClsCar& car = deal.car();
    label("lblVVin", car.Vin());
    label("lblVYear", number(car.Year()));
    label("lblVBody", car.body());
    label("lblVMake", car.Make());
    label("lblVModel", car.Model());
    label("txtColors", car.color().Colors());
    label("txtFeatures", car.Features().Features());
    label("lblVLocation", deal.location());
    label("lblVPlates", car.LicensePlateNumber());
    label("lblVRegistrationExp", ValueText::fromDate(car.PlateExirationDate()));
    label("lblInsExp", ValueText::fromDate(car.InspectionExpirationDate()));
    label("lblVbuyDate", ValueText::fromDate(car.buyDate()));
    label("lblVDealerSource", car.DealerSource().companyName);
    label("lblVAuctionSource", car.auctionSource().companyName);
    label("lblVIndvidualSource", car.IndividualSource().FirstName() + QLatin1Char(' ') +
                                     car.IndividualSource().LastName());
    label("numLoanBallance", number(deal.acctTable().remainingPrincipal()));
    label("lblCustInfo", deal.buyer().FullBuyer());
    label("lblVSellDate", ValueText::fromDate(deal.SellDate()));
    label("lblVSaleType", deal.DealType());
    if (hidePrices) {
        label("lblVPurchasePrice", number(car.acv()));
        findChild<QLabel*>(QStringLiteral("lblPurchacePrice"))->setText(QStringLiteral("ACV"));
    } else {
        label("lblVPurchasePrice", car.CodedBuyAmount());
    }
    label("lblVDebtAtPurchaseTime", number(deal.debtAtPurchaseTime()));
    label("lblVPrice", number(deal.Price()));
    label("lblVStatus", deal.acctTable().Status().CurrentStatus());
    label("lblVStatusDate", ValueText::fromDate(deal.acctTable().Status().StatusDate()));
    label("lblVMileage", number(double(car.Mileage())));
    label("lblVSalesperson", deal.SalesPerson());
    m_numStockNum = deal.stocknum();
    label("lblVExcelID", car.StockId());
    label("lblTheTitleDate", ValueText::fromDate(car.Title().TitleCompleteDate()));
    label("lblTitle", car.Title().TitleType());
}

void qevFrmQueryResults::showPerson(int row)
{
    if (row > m_persons->Count())
        return;
    const auto person = m_persons->item(row);
    using qevFrmQueryResultsParts::phone;
    label("lblPLastName", person->LastName());
    label("lblPFirstName", person->FirstName());
    label("lblPDateOfBirth", ValueText::fromDate(person->BirthDate()));
    if (const auto& address = person->address()) {
        label("lblPStreet", address->Street());
        label("lblPState", address->State());
        label("lblPzip", address->zip());
        label("lblPCity", address->City());
    }
    label("lblPSSN", person->SSN());
    label("lblPDL", person->DriversLicense());
    label("lblPHomephone", phone(person->HomePhone()));
    label("lblPWorkPhone", phone(person->WorkPhone()));
    label("txtCustomerCompanyName", person->companyName());
    label("txtCustomerFax", phone(person->OtherPhone()));
    label("txtcustomerphone", phone(person->HomePhone()));
    if (!person->companyName().isEmpty())
        showCustomerIsCompany();
}

void qevFrmQueryResults::showCustomerIsCompany()
{
    for (QGroupBox* box : m_fmeCustomerIsCompany)
        box->setVisible(true);
}

void qevFrmQueryResults::showOtherName(int row)
{
    if (row > m_others->Count())
        return;
    const auto other = m_others->item(row);
    using qevFrmQueryResultsParts::phone;
    label("lblPLastName", other->LastName());
    label("lblPFirstName", other->FirstName());
    if (const auto& address = other->address()) {
        label("lblPStreet", address->Street());
        label("lblPState", address->State());
        label("lblPzip", address->zip());
        label("lblPCity", address->City());
    }
    label("lblPHomephone", phone(other->Phone()));
    label("txtCustomerCompanyName", other->companyName());
    label("txtCustomerFax", phone(other->Fax()));
    label("txtcustomerphone", phone(other->OtherPhone()));
    if (!other->companyName().isEmpty())
        showCustomerIsCompany();
}

void qevFrmQueryResults::showDeposit(int row)
{
    if (!m_deposits || row < 1 || row > m_deposits->Count())
        return;
    const qevClsPaymentGroup* group = m_deposits->item(row);
    label("txtAmount", qevFrmQueryResultsParts::number(group->total()));
    label("txtDate", ValueText::fromDate(group->paymentDate));
    m_txtCarDescription->setText(m_depositCar);
    label("txtDepositedBy", group->cust->FullName(false));
}

void qevFrmQueryResults::showReciept(int row)
{
    // A row past the list leaves the fields as they are.
    if (row > m_reciepts->Count())
        return;
    const auto receipt = m_reciepts->item(row);
    label("txtPaymentBy", receipt->payer);
    label("txtPaymentDate", ValueText::fromDate(receipt->tDate.date()));
    label("txtDealInfo", receipt->carInfo);
    label("txtWayPaid", receipt->wayPaid);
    label("txtRECAmt", QString::number(fuvModMath::roundTo(receipt->amount, 2), 'f', 2));
    label("txtPaymentFor", receipt->paymentFor);
}

void qevFrmQueryResults::showInvestment(int row)
{
    const auto investment = m_investments->item(row);
    if (!investment)
        return;
    label("txtAccountName", investment->toAccount()->acctName);
    label("txtInvestmentDate", ValueText::fromDate(investment->investmentDate));
    m_numInvestmentAmount->setValue(investment->amount);
    label("txtInvestor", investment->investor());
}

void qevFrmQueryResults::showFee(int row)
{
    const auto fee = m_fees->item(row);
    if (!fee)
        return;
    const auto account = fee->toAccount();
    label("txtFeeAccount", account ? account->acctName : QString());
    label("txtfeeAmount", qevFrmQueryResultsParts::number(fee->amount()));
    label("txtFeeDate", ValueText::fromDate(fee->journalEntry()->tDate));
    label("txtFeedescription", fee->description);
}

void qevFrmQueryResults::printReciepts()
{
    qevClsRecieptListPrintout printout(*m_reciepts);
    fuvFrmPrintPreview preview(this);
    preview.setWindowTitle(QString::fromLatin1(qevClsRecieptListPrintout::previewCaption()));
    preview.setEnableEdit(QStringLiteral("False"));
    connect(
        &preview, &fuvFrmPrintPreview::Paginate, &preview,
        [&printout, &preview](fuvCtlPainter* painter) {
            preview.setPageCount(printout.Paginate(*painter));
        },
        Qt::DirectConnection);
    connect(
        &preview, &fuvFrmPrintPreview::PaintPage, &preview,
        [&printout](qint16 page, fuvCtlPainter* painter) { printout.PaintPage(page, *painter); },
        Qt::DirectConnection);
    qevClsRecieptListPrintout::setUpPage(*preview.Painter());
    preview.setPageCount(printout.Paginate(*preview.Painter()));
    preview.Display(std::nullopt, std::nullopt, std::nullopt, std::nullopt, this, true);
}

void qevFrmQueryResults::removeOther()
{
    // Only the receipt layout's list names a payment to remove.
    if (m_toShow != RecordPickerCodes::ReceiptLayout)
        return;
    // The pay type is read from the row's last column; with no row chosen
    // that is the heading, which no payment type reads.
    const int row = currentRow();
    const int last = m_grdResults->columnCount() - 1;
    if (last < 0)
        return;
    const QTableWidgetItem* cell =
        row < 1 ? m_grdResults->horizontalHeaderItem(last) : m_grdResults->item(row - 1, last);
    const QString payType = cell ? cell->text() : QString();
    if (!OtherPaymentRemoval::isOther(payType)) {
        OtherPaymentRemoval::refuse();
        return;
    }
    if (row > m_reciepts->Count())
        return;
    // The list and the grid stay as they are: the removed receipt is listed
    // until the receipt query runs again.
    OtherPaymentRemoval::remove(m_services, *m_reciepts->item(row),
                                qint32(fuvModMath::roundTo(numUser, 0)));
}

void qevFrmQueryResults::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    showReceiptTotal();
}

void qevFrmQueryResults::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showReceiptTotal();
}

// The receipt search's total shows in the receipt layout only; its caption,
// hidden from the start, is never hidden again.
void qevFrmQueryResults::showReceiptTotal()
{
    if (m_toShow == RecordPickerCodes::ReceiptLayout) {
        m_lblTotalrec->show();
        m_nbxTotal->show();
    } else {
        m_nbxTotal->hide();
    }
}

void qevFrmQueryResults::viewClicked(QAction* item, qint32 column)
{
    if (loading) {
        // The check mark follows the column, which does not change now.
        item->setChecked(!item->isChecked());
        return;
    }
    rebuildGrid([this, item, column] { m_deals->setColumnShown(column, item->isChecked()); });
}

void qevFrmQueryResults::sortBy(qint32 key)
{
    rebuildGrid([this, key] {
        ProgressBarSink progress(m_prgProgress);
        m_deals->Sort(key, &progress);
    });
}

void qevFrmQueryResults::rebuildGrid(const std::function<void()>& change)
{
    modMainForm::beginBusy(this);
    disabled = true;
    change();
    m_grdResults->setVisible(false);
    fillGrid();
    m_grdResults->setVisible(true);
    disabled = false;
    modMainForm::endBusy(this);
}

void qevFrmQueryResults::searchName()
{
    m_persons->setFirstName(m_txtSearchFirstNAme->text());
    m_persons->setLastName(m_txtSearchLastName->text());
    refillPersons();
}

void qevFrmQueryResults::searchCompany()
{
    m_persons->setCompanyName(m_txtSerchCompany->text());
    refillPersons();
}

void qevFrmQueryResults::refillPersons()
{
    try {
        m_persons->fillPersonList();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    fillGrid();
    pickfirstInGrid();
}

void qevFrmQueryResults::ok()
{
    if (disabled)
        return;
    if (m_action == RecordPickerCodes::resultsShowOnly) {
        QDialog::accept();
        return;
    }
    RecordPickerHandOff handOff(m_services, RecordPickerTargets::program(),
                                PickedRecords::program());
    RecordPickerHandOff::Chosen chosen;
    chosen.action = m_action;
    chosen.toShow = m_toShow;
    chosen.stockNumber = m_numStockNum;
    chosen.row = currentRow();
    chosen.user = numUser;
    chosen.hidePrices = hidePrices;
    chosen.txtCarDescription = m_txtCarDescription->text();
    chosen.txtAccountName = m_values.value(QStringLiteral("txtAccountName"))->text();
    chosen.txtFeeAccount = m_values.value(QStringLiteral("txtFeeAccount"))->text();
    chosen.txtTransactionAccount = m_values.value(QStringLiteral("txtTransactionAccount"))->text();
    chosen.deals = m_deals;
    chosen.deposits = m_deposits;
    chosen.persons = m_persons;
    chosen.others = m_others;
    chosen.txtDepositNumber = m_txtDepositNumber->text();
    chosen.cashedChecks = m_cashedChecks;
    chosen.transactions = m_transactions;
    chosen.fees = m_fees;
    chosen.investments = m_investments;
    chosen.txtCompanyName = m_txtCompanyName->text();
    chosen.txtRepairDate = m_txtRepairDate->text();
    chosen.repairs = m_repairs;
    chosen.miscs = m_miscs;
    chosen.refunds = m_refunds;
    if (!handOff.check(chosen))
        return;
    // The hourglass is this window's own: a window the hand-off opens
    // modally shows the ordinary pointer.
    disabled = true;
    setCursor(Qt::WaitCursor);
    // The edit window is worked in alone: the picker stays loaded and busy
    // behind it, hidden, and closes after it.
    if (m_action == RecordPickerCodes::resultsEdit)
        hide();
    ProgressBarSink progress(m_prgProgress);
    const RecordPickerHandOff::Outcome outcome = handOff.handOff(chosen, &progress);
    unsetCursor();
    disabled = false;
    switch (outcome) {
    case RecordPickerHandOff::Outcome::Close:
        QDialog::accept();
        break;
    case RecordPickerHandOff::Outcome::StayOpen:
        break;
    case RecordPickerHandOff::Outcome::ChooseDeposit: {
        const auto deal = RecordPickerHandOff::chosenDeal(chosen);
        setDepositList(chosen.deposits, deal ? deal->car().carInfo() : QString());
        setAction(chosen.action);
        pickfirstInGrid();
        if (!isVisible())
            exec();
        break;
    }
    }
}

bool qevFrmQueryResults::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grdResults->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = m_grdResults->indexAt(press->position().toPoint());
        if (cell.isValid()) {
            m_anchorRow = cell.row() + 1;
            m_anchorCol = cell.column();
        }
        if (press->button() == Qt::RightButton)
            m_mnuRemoveOtherPopup->popup(press->globalPosition().toPoint());
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched)) && isActiveWindow()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            if (key->key() == Qt::Key_C)
                modMainForm::copyGridSelection(m_grdResults, m_anchorRow, m_anchorCol);
            else if (key->key() == Qt::Key_A)
                modMainForm::selectAllGridCells(m_grdResults);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmQueryResults::SetSpanish(qevFrmQueryResults& theform) const
{
    using namespace qevFrmQueryResultsParts;
    theform.findChild<QGroupBox*>(QStringLiteral("fraAppearanceVehicleInfo"))
        ->setTitle(QStringLiteral("Aspecto"));
    theform.findChild<QGroupBox*>(QStringLiteral("fraIdentificationVehicleInfo"))
        ->setTitle(QStringLiteral("Identificacion"));
    theform.findChild<QGroupBox*>(QStringLiteral("fraHistoryVehicleInfo"))
        ->setTitle(QStringLiteral("Historial"));
    theform.findChild<QGroupBox*>(QStringLiteral("fraStatus"))->setTitle(QStringLiteral("Estado"));
    theform.findChild<QGroupBox*>(QStringLiteral("fmeTitleInformation"))
        ->setTitle(QStringLiteral("Informacion del Título"));
    for (const VehiclePanelField& field : vehicleFields) {
        if (field.spanish)
            theform.findChild<QLabel*>(QString::fromLatin1(field.captionName))
                ->setText(QString::fromUtf16(field.spanish));
    }
    theform.findChild<QLabel*>(QStringLiteral("lblNumberOFResults"))
        ->setText(QStringLiteral("Numo de Resultados"));
    theform.findChild<QPushButton*>(QStringLiteral("cmdPrintLIst"))
        ->setText(QStringLiteral("Imprimir Lista"));
    theform.m_cmdExit->setText(QStringLiteral("Cancelar"));
    theform.m_mnuView->setTitle(QStringLiteral("Ver"));
    theform.m_mnuSort->setTitle(QStringLiteral("Fuente"));
    theform.m_mnuRemoveOtherPopup->setTitle(QStringLiteral("Borrar Otro"));
    const std::pair<const char*, const char16_t*> items[] = {
        {"mnuShowStock", u"Mostrar Numero de Almacenaje"},
        {"mnuBuyer", u"Mostrar Cliente"},
        {"mnuShowCar", u"Mostrar Vehículo y Descripcion"},
        {"mnuShowStatus", u"Mostrar Estado"},
        {"mnuInsurance", u"Mostrar Seguro"},
        {"mnuShowTitle", u"Mostrar Informacion del Titulo"},
        {"mnuBuyAmount", u"Mostrar Precio"},
        {"mnuShowDebt", u"Mostrar Adeudo al Comprar"},
        {"mnuSource", u"Mostrar Origen"},
        {"mnuBuyDate", u"Mostrar Fecha de Compra"},
        {"mnuDealType", u"Mostrar tipo de Cuenta"},
        {"mnuDateSold", u"Mostrar Fecha de Venta"},
        {"mnuShowCarBuyer", u"Mostrar Comprador"},
        {"mnuSellPrice", u"Mostrar Precio de Venta"},
        {"mnuCarBuyer", u"Comprador"},
        {"mnuCustomer", u"Cliente 1"},
        {"mnuCust2", u"Cliente 2"},
        {"mnuSortBuyDate", u"Fecha de Compra"},
        {"mnuSortBuyAmount", u"Precio de Compra"},
        {"mnuMake", u"Marca"},
        {"mnuModel", u"Modelo"},
        {"mnuyear", u"Año"},
        {"mnuStockId", u"Numero de Almacenaje"},
        {"mnuTitle", u"Tipo de Titulo"},
        {"mnuSortDateSold", u"Fecha de Venta"},
        {"mnuSortPrice", u"Precio"},
        {"mnuRemoveOther", u"Borrar Otros Pagos"}};
    for (const auto& [name, text] : items)
        theform.m_items.value(QString::fromLatin1(name))->setText(QString::fromUtf16(text));
    if (!hidePrices)
        theform.findChild<QLabel*>(QStringLiteral("lblPurchacePrice"))
            ->setText(QStringLiteral("Codigo"));
}

void qevFrmQueryResults::reject()
{
    if (!disabled)
        QDialog::reject();
}

void qevFrmQueryResults::closeEvent(QCloseEvent* event)
{
    if (disabled)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
