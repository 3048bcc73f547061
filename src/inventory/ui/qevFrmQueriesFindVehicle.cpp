#include "inventory/ui/qevFrmQueriesFindVehicle.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsDealer.h"
#include "inventory/DealSearchPort.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "inventory/ui/PickListCompletion.h"
#include "inventory/ui/WidgetNames.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/ProgressBarSink.h"
#include "printing/ui/Module1Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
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

namespace qevFrmQueriesFindVehicleParts {

constexpr quint32 lightGrey = 0x00E0E0E0;

// The light grey of a box the user cannot change.
void paintGrey(QWidget* control)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, fuvModControls::colorOf(lightGrey));
    control->setPalette(palette);
}

QComboBox* pickList(QWidget* parent, const char* name)
{
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* picker = named(new QDateEdit(EmptyDates::noDate(), parent), name);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    picker->setMinimumDate(EmptyDates::noDate());
    return picker;
}

void addRow(QGridLayout* grid, int row, QWidget* parent, const char* labelName,
            const QString& caption, QWidget* control)
{
    grid->addWidget(named(new QLabel(caption, parent), labelName), row, 0);
    grid->addWidget(control, row, 1);
}

// The program's main window: the first of the window's owners that is
// one, else the top-level one.
const qevFrmMainForm* mainFormOf(const QWidget* window)
{
    for (const QWidget* owner = window; owner; owner = owner->parentWidget()) {
        if (const auto* mainForm = qobject_cast<const qevFrmMainForm*>(owner))
            return mainForm;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* topLevel : windows) {
        if (const auto* mainForm = qobject_cast<const qevFrmMainForm*>(topLevel))
            return mainForm;
    }
    return nullptr;
}

} // namespace qevFrmQueriesFindVehicleParts

MainFormFeatures::Opener
qevFrmQueriesFindVehicle::opener(qint32 action, const QString& purpose,
                                 std::function<void(qevFrmQueriesFindVehicle&)> setUp)
{
    return [action, purpose, setUp](qevFrmMainForm& form, qevClsErrorMsgs&) {
        const std::unique_ptr<DealSearchPort> search = DealSearchPort::overFacade(form.client());
        RecordPickerServices services(form.client());
        qevFrmQueriesFindVehicle window(*search, services, &form);
        window.setAction(action);
        window.numUser = form.numUserID();
        window.hidePrices = form.hidePrices();
        if (setUp)
            setUp(window);
        // Without a purpose the finder keeps its own caption.
        if (!purpose.isEmpty())
            window.setWindowTitle(window.windowTitle() + QStringLiteral(" - ") + purpose);
        window.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

MainFormFeatures::Opener qevFrmQueriesFindVehicle::removeCarOpener()
{
    // Only a car still in stock may be taken out of inventory here; a sold
    // car's deal is removed through its own window.
    return opener(25, QStringLiteral("Remove Car From Inventory"),
                  [](qevFrmQueriesFindVehicle& window) {
                      window.options.optIngnore0 = true;
                      window.allowUnSoldVehiclesOnly(false);
                      window.chooseServer();
                      window.fmeConnect()->hide();
                      window.options.optShowCurrent = true;
                  });
}

MainFormFeatures::Opener qevFrmQueriesFindVehicle::editVehicleOpener()
{
    return opener(3, QStringLiteral("Edit Vehicle and Customer"),
                  [](qevFrmQueriesFindVehicle& window) {
                      window.options.optIngnore0 = true;
                      window.options.optUseAllColors = true;
                      window.fmeConnect()->hide();
                  });
}

qevFrmQueriesFindVehicle::qevFrmQueriesFindVehicle(DealSearchPort& search,
                                                   RecordPickerServices& services, QWidget* parent)
    : QDialog(parent), m_search(search), m_services(services)
{
    using namespace qevFrmQueriesFindVehicleParts;
    hidePrices = qevClsDeal::hidePrices();
    setObjectName(QStringLiteral("qevFrmQueriesFindVehicle"));
    setWindowTitle(QStringLiteral("Find Using Vehicle Description"));

    auto* general =
        named(new QGroupBox(QStringLiteral("General Attributes"), this), "fraGeneralAttributes");
    auto* generalGrid = new QGridLayout(general);
    m_mskVin = named(new QLineEdit(general), "mskVin");
    m_mskVin->setInputMask(QStringLiteral(">nnnnnnnnnnnnnnnnn;_"));
    m_txtExcelID = named(new QLineEdit(general), "txtExcelID");
    m_numYear = named(new fuvCtlNumberBox(general), "numYear");
    m_numYear->setMax(9999);
    m_numYear->setDataFormat(QStringLiteral("0"));
    m_numYear->setMinimumHeight(m_mskVin->sizeHint().height());
    m_mskVin->setMinimumWidth(m_mskVin->fontMetrics().horizontalAdvance(QString(20, u'W')));
    m_cboMake = pickList(general, "cboMake");
    m_cboModel = pickList(general, "cboModel");
    m_cboBody = pickList(general, "cboBody");
    m_cboColor = pickList(general, "cboColor");
    m_mskPlates = named(new QLineEdit(general), "mskPlates");
    m_mskPlates->setInputMask(QStringLiteral(">nnnnnn;_"));
    m_cboFeature = pickList(general, "cboFeature");
    addRow(generalGrid, 0, general, "lblVinNumber", QStringLiteral("VIN Number"), m_mskVin);
    addRow(generalGrid, 1, general, "lblExcelID", QStringLiteral("Stock ID"), m_txtExcelID);
    addRow(generalGrid, 2, general, "lblYearofVehicle", QStringLiteral("Year of Vehicle"),
           m_numYear);
    addRow(generalGrid, 3, general, "lblMake", QStringLiteral("Make"), m_cboMake);
    addRow(generalGrid, 4, general, "lblModel", QStringLiteral("Model"), m_cboModel);
    addRow(generalGrid, 5, general, "lblBody", QStringLiteral("Body"), m_cboBody);
    addRow(generalGrid, 6, general, "lblColor", QStringLiteral("Color"), m_cboColor);
    addRow(generalGrid, 7, general, "lblPlates", QStringLiteral("Plates"), m_mskPlates);
    addRow(generalGrid, 8, general, "lblFeature", QStringLiteral("Feature"), m_cboFeature);

    auto* place = named(new QGroupBox(QStringLiteral("Location && Ownership"), this),
                        "fraLocationAndOwnership");
    auto* placeGrid = new QGridLayout(place);
    m_cboLocation = pickList(place, "cboLocation");
    m_cboOwnership = pickList(place, "cboOwnership");
    addRow(placeGrid, 0, place, "lblLocation", QStringLiteral("Location"), m_cboLocation);
    addRow(placeGrid, 1, place, "lblOwnership", QStringLiteral("Ownership"), m_cboOwnership);

    m_fmeBuyer = named(new QGroupBox(QStringLiteral("Customer"), this), "fmeBuyer");
    auto* buyerGrid = new QGridLayout(m_fmeBuyer);
    m_txtBuyerFirstName = named(new QLineEdit(m_fmeBuyer), "txtBuyerFirstName");
    m_txtBuyerLastName = named(new QLineEdit(m_fmeBuyer), "txtBuyerLastName");
    addRow(buyerGrid, 0, m_fmeBuyer, "lblBuyerFirstNAme", QStringLiteral("Customer First Name"),
           m_txtBuyerFirstName);
    addRow(buyerGrid, 1, m_fmeBuyer, "lblBuyerLastName", QStringLiteral("Customer Last Name"),
           m_txtBuyerLastName);

    m_fraCompanyPurchased =
        named(new QGroupBox(QStringLiteral("Company Purchased"), this), "fraCompanyPurchased");
    auto* purchasedGrid = new QGridLayout(m_fraCompanyPurchased);
    m_dtpPurchasedAfter = datePicker(m_fraCompanyPurchased, "dtpPurchasedAfter");
    m_dtpPurchasedBefore = datePicker(m_fraCompanyPurchased, "dtpPurchasedBefore");
    m_chkPurchased =
        named(new QCheckBox(QStringLiteral("All Dates"), m_fraCompanyPurchased), "chkPurchased");
    addRow(purchasedGrid, 0, m_fraCompanyPurchased, "lblPurchasedAfter", QStringLiteral("After"),
           m_dtpPurchasedAfter);
    addRow(purchasedGrid, 1, m_fraCompanyPurchased, "lblPurchasedBefore", QStringLiteral("Before"),
           m_dtpPurchasedBefore);
    purchasedGrid->addWidget(m_chkPurchased, 2, 1);

    auto* sold = named(new QGroupBox(QStringLiteral("Company Sold"), this), "fraCompanySold");
    auto* soldGrid = new QGridLayout(sold);
    m_dtpSoldAfter = datePicker(sold, "dtpSoldAfter");
    m_dtpSoldBefore = datePicker(sold, "dtpSoldBefore");
    m_chkSold = named(new QCheckBox(QStringLiteral("All Dates"), sold), "chkSold");
    addRow(soldGrid, 0, sold, "Label4", QStringLiteral("After"), m_dtpSoldAfter);
    addRow(soldGrid, 1, sold, "Label3", QStringLiteral("Before"), m_dtpSoldBefore);
    soldGrid->addWidget(m_chkSold, 2, 1);

    m_fraSource = named(new QGroupBox(QStringLiteral("Source"), this), "fraSource");
    auto* sourceGrid = new QGridLayout(m_fraSource);
    m_cboAuction = pickList(m_fraSource, "cboAuction");
    m_cboDealer = pickList(m_fraSource, "cboDealer");
    m_txtLastName = named(new QLineEdit(m_fraSource), "txtLastName");
    m_cboBuyer = pickList(m_fraSource, "cboBuyer");
    addRow(sourceGrid, 0, m_fraSource, "lblAuction", QStringLiteral("Auction"), m_cboAuction);
    addRow(sourceGrid, 1, m_fraSource, "lblDealer", QStringLiteral("Dealer"), m_cboDealer);
    addRow(sourceGrid, 2, m_fraSource, "lblIndividual", QStringLiteral("Individual Last Name"),
           m_txtLastName);
    addRow(sourceGrid, 3, m_fraSource, "lblBuyer", QStringLiteral("Buyer"), m_cboBuyer);

    m_fmeConnect = named(new QGroupBox(QStringLiteral("Connect"), this), "fmeConnect");
    auto* connectRow = new QHBoxLayout(m_fmeConnect);
    m_optServer = named(new QRadioButton(QStringLiteral("Server"), m_fmeConnect), "optServer");
    m_optLocal = named(new QRadioButton(QStringLiteral("Local"), m_fmeConnect), "optLocal");
    connectRow->addWidget(m_optServer);
    connectRow->addWidget(m_optLocal);
    // Hidden unless a caller shows it; its tick is the chkMnu option.
    m_chkMnu = named(new QCheckBox(QStringLiteral("menu"), this), "chkMnu");
    m_chkMnu->setVisible(false);

    m_cmdSearch = named(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch");
    m_cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    m_cmdSearch->setDefault(true);
    m_prgProgress = named(new QProgressBar(this), "prgProgress");
    m_prgProgress->setTextVisible(false);
    m_prgProgress->setVisible(false);

    auto* left = new QVBoxLayout;
    left->addWidget(general);
    left->addWidget(place);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_fmeBuyer);
    right->addWidget(m_fraCompanyPurchased);
    right->addWidget(sold);
    right->addWidget(m_fraSource);
    right->addWidget(m_fmeConnect);
    right->addWidget(m_chkMnu);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_prgProgress, 1);
    buttons->addStretch();
    buttons->addWidget(m_cmdSearch);
    buttons->addWidget(m_cmdCancel);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addLayout(buttons);

    connect(m_cmdSearch, &QPushButton::clicked, this, &qevFrmQueriesFindVehicle::search);
    connect(m_cmdCancel, &QPushButton::clicked, this, &qevFrmQueriesFindVehicle::reject);
    connect(m_chkPurchased, &QCheckBox::clicked, this,
            [this] { dateRangeAll(m_chkPurchased, m_dtpPurchasedAfter, m_dtpPurchasedBefore); });
    connect(m_chkSold, &QCheckBox::clicked, this,
            [this] { dateRangeAll(m_chkSold, m_dtpSoldAfter, m_dtpSoldBefore); });
    connect(m_optServer, &QRadioButton::clicked, this, &qevFrmQueriesFindVehicle::chooseServer);
    connect(m_optLocal, &QRadioButton::clicked, this, &qevFrmQueriesFindVehicle::chooseLocal);
    connect(m_chkMnu, &QCheckBox::toggled, this, [this](bool ticked) { options.chkMnu = ticked; });
    for (QComboBox* combo : {m_cboAuction, m_cboBody, m_cboColor, m_cboDealer, m_cboFeature,
                             m_cboLocation, m_cboMake, m_cboModel, m_cboOwnership})
        combo->installEventFilter(this);
    for (QWidget* control :
         {static_cast<QWidget*>(m_mskVin), static_cast<QWidget*>(m_mskPlates),
          static_cast<QWidget*>(m_numYear), static_cast<QWidget*>(m_numYear->textBox()),
          static_cast<QWidget*>(m_dtpPurchasedAfter), static_cast<QWidget*>(m_dtpPurchasedBefore),
          static_cast<QWidget*>(m_dtpSoldAfter), static_cast<QWidget*>(m_dtpSoldBefore)})
        control->installEventFilter(this);
    for (QDateEdit* picker :
         {m_dtpPurchasedAfter, m_dtpPurchasedBefore, m_dtpSoldAfter, m_dtpSoldBefore}) {
        for (QWidget* part : picker->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            part->installEventFilter(this);
    }
    fuvModControls::installComboTypeAhead(m_cboOwnership);
    showYearText(false);
    load();
    // The models follow every change of the chosen make: a click, the arrow
    // keys, code, or the completion when the box is left. Loading fills the
    // model list itself, so the make's fill there is not followed.
    connect(m_cboMake, &QComboBox::currentIndexChanged, this,
            &qevFrmQueriesFindVehicle::makeChosen);
}

qevFrmQueriesFindVehicle::~qevFrmQueriesFindVehicle() = default;

void qevFrmQueriesFindVehicle::load()
{
    if (LanguageSwitch::isSpanish())
        SetSpanish();
    try {
        ComboBoxSink buyers(m_cboBuyer);
        qevClsEmployee().fillEmployeeCombo(buyers, false);
        m_cboBuyer->setCurrentIndex(-1);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    m_chkSold->setChecked(true);
    dateRangeAll(m_chkSold, m_dtpSoldAfter, m_dtpSoldBefore);
    m_chkPurchased->setChecked(true);
    dateRangeAll(m_chkPurchased, m_dtpPurchasedAfter, m_dtpPurchasedBefore);
    try {
        PickListCompletion::fillWithEmptyTop(m_cboMake, &qevClsCar::fillMakeCombo);
        PickListCompletion::fillWithEmptyTop(m_cboColor, &qevClsColor::fillColorCombo);
        PickListCompletion::fillWithEmptyTop(m_cboBody, &qevClsCar::fillBodyCombo);
        PickListCompletion::fillWithEmptyTop(m_cboModel, &qevClsCar::fillModelCombo);
        qevClsCompany companies;
        companies.isAuction = true;
        ComboBoxSink auctions(m_cboAuction);
        companies.fillCombo(auctions);
        PickListCompletion::addEmptyTop(m_cboAuction);
        companies.isAuction = false;
        companies.isDealer = true;
        ComboBoxSink dealers(m_cboDealer);
        companies.fillCombo(dealers);
        PickListCompletion::addEmptyTop(m_cboDealer);
        ComboBoxSink locations(m_cboLocation);
        qevClsDealer::fillLocationCombo(locations);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    m_cboLocation->insertItem(0, QStringLiteral("Any"));
    m_cboLocation->setCurrentIndex(0);
    m_cboOwnership->addItems(
        {QStringLiteral("Any"), QStringLiteral("In Inventory"), QStringLiteral("Sold")});
    m_cboOwnership->setCurrentIndex(-1);
    m_cboOwnership->setEditText(QStringLiteral("Any"));
    showCombo = true;
    try {
        ComboBoxSink names(m_cboFeature);
        QComboBox dummy;
        ComboBoxSink ids(&dummy);
        qevClsVehicleFeature::fillList(names, ids);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    m_cboFeature->setCurrentIndex(-1);
    m_optServer->setChecked(true);
}

void qevFrmQueriesFindVehicle::SetSpanish()
{
    const std::pair<const char*, const char16_t*> frames[] = {
        {"fraGeneralAttributes", u"Datos Generales"},
        {"fraLocationAndOwnership", u"Localización Y Propiedad"},
        {"fmeBuyer", u"Cliente"},
        {"fraCompanyPurchased", u"Fecha de Compra"},
        {"fraCompanySold", u"Fecha de Venta"},
        {"fraSource", u"Origen"},
        {"fmeConnect", u"Conectar"}};
    for (const auto& [name, text] : frames)
        findChild<QGroupBox*>(QString::fromLatin1(name))->setTitle(QString::fromUtf16(text));
    setLabelTexts(this, {{"lblVinNumber", u"Identificación VIN"},
                         {"lblExcelID", u"Num. de Almacenaje"},
                         {"lblYearofVehicle", u"Año del Vehiculo"},
                         {"lblMake", u"Marca"},
                         {"lblBody", u"Carroceria"},
                         {"lblPlates", u"Placas"},
                         {"lblFeature", u"Características"},
                         {"lblLocation", u"Localización"},
                         {"lblOwnership", u"Propiedad"},
                         {"lblBuyerFirstNAme", u"Nombre del Cliente"},
                         {"lblBuyerLastName", u"Apellido del Cliente"},
                         {"lblPurchasedAfter", u"Después"},
                         {"lblPurchasedBefore", u"Antes"},
                         {"Label4", u"Después"},
                         {"Label3", u"Antes"},
                         {"lblAuction", u"Subasta"},
                         {"lblDealer", u"Comerciante"},
                         {"lblIndividual", u"Apellido"},
                         {"lblBuyer", u"Comprador"}});
    // The longer Spanish caption stands centred from the frame's left edge.
    if (auto* vinLabel = findChild<QLabel*>(QStringLiteral("lblVinNumber")))
        vinLabel->setAlignment(Qt::AlignCenter);
    m_chkPurchased->setText(QStringLiteral("Todas las Fechas"));
    m_chkSold->setText(QStringLiteral("Todas las Fechas"));
    m_optServer->setText(QStringLiteral("Servidor"));
    m_cmdSearch->setText(QStringLiteral("Buscar"));
    m_cmdCancel->setText(QStringLiteral("Cancelar"));
}

void qevFrmQueriesFindVehicle::lock(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEnabled(false);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setReadOnly(true);
    }
    qevFrmQueriesFindVehicleParts::paintGrey(control);
    control->setFocusPolicy(Qt::NoFocus);
}

void qevFrmQueriesFindVehicle::allowSoldVehiclesOnly()
{
    m_cboOwnership->setCurrentIndex(VehicleSearch::soldItem);
    lock(m_cboOwnership);
}

void qevFrmQueriesFindVehicle::allowUnSoldVehiclesOnly(bool allowBuyer)
{
    m_cboOwnership->setCurrentIndex(VehicleSearch::inInventoryItem);
    lock(m_cboOwnership);
    m_chkSold->setEnabled(false);
    if (!allowBuyer) {
        lock(m_txtBuyerFirstName);
        lock(m_txtBuyerLastName);
        m_fmeBuyer->setEnabled(false);
    }
}

void qevFrmQueriesFindVehicle::allowCurrLocationOnly()
{
    // The main window's current location is read as a pattern, case
    // ignored; no match (or no main window) leaves "Any".
    const qevFrmMainForm* mainForm = qevFrmQueriesFindVehicleParts::mainFormOf(this);
    Module1::findListItem(m_cboLocation, mainForm ? mainForm->currentLocation() : QString(),
                          false, false);
    lock(m_cboLocation);
}

void qevFrmQueriesFindVehicle::chooseServer()
{
    m_optServer->setChecked(true);
    m_dtpPurchasedAfter->setEnabled(true);
    m_dtpPurchasedBefore->setEnabled(true);
    options.chkEnableInsurance = true;
    options.chkEnableSource = true;
    options.chkEnablePurchasePrice = true;
    m_chkPurchased->setEnabled(true);
    m_fraCompanyPurchased->setEnabled(true);
    m_fraSource->setEnabled(true);
    for (QWidget* control :
         {static_cast<QWidget*>(m_cboAuction), static_cast<QWidget*>(m_cboDealer),
          static_cast<QWidget*>(m_txtLastName)})
        control->setPalette(QPalette());
}

void qevFrmQueriesFindVehicle::chooseLocal()
{
    m_optLocal->setChecked(true);
    m_fraCompanyPurchased->setEnabled(false);
    m_fraSource->setEnabled(false);
    m_chkPurchased->setEnabled(false);
    m_dtpPurchasedAfter->setEnabled(false);
    m_dtpPurchasedBefore->setEnabled(false);
    options.chkEnableInsurance = false;
    options.chkEnableSource = false;
    options.chkEnablePurchasePrice = false;
    for (QWidget* control :
         {static_cast<QWidget*>(m_cboAuction), static_cast<QWidget*>(m_cboDealer),
          static_cast<QWidget*>(m_txtLastName)})
        qevFrmQueriesFindVehicleParts::paintGrey(control);
}

void qevFrmQueriesFindVehicle::dateRangeAll(QCheckBox* all, QDateEdit* after, QDateEdit* before)
{
    const bool checked = all->isChecked();
    after->setEnabled(!checked);
    before->setEnabled(!checked);
    if (checked) {
        after->setDate(EmptyDates::noDate());
        before->setDate(EmptyDates::noDate());
    }
}

void qevFrmQueriesFindVehicle::makeChosen()
{
    PickListCompletion::fillModelsOfMake(m_cboMake->currentText(), m_cboModel);
}

bool qevFrmQueriesFindVehicle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mskVin && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text().toUpper();
        // VINs hold neither I nor O; a blank is never part of one.
        if (typed == QStringLiteral(" "))
            return true;
        if (typed == QStringLiteral("I") || typed == QStringLiteral("O")) {
            m_mskVin->insert(typed == QStringLiteral("I") ? QStringLiteral("1")
                                                          : QStringLiteral("0"));
            return true;
        }
    }
    // Selected once the box's own focus handling has placed its cursor (a
    // masked box moves it to its first blank), or typing would not
    // replace the text.
    if ((watched == m_mskVin || watched == m_mskPlates) && event->type() == QEvent::FocusIn) {
        auto* box = static_cast<QWidget*>(watched);
        QTimer::singleShot(0, box, [box] { fuvModControls::selectAllText(box); });
    }
    if (watched == m_numYear || watched == m_numYear->textBox()) {
        // Entering the box starts the year over; the box forwards the focus
        // to its text, so only the first of the two entries counts.
        if (event->type() == QEvent::FocusIn && !m_yearEntered) {
            m_yearEntered = true;
            m_numYear->setValue(0);
            showYearText(true);
            if (watched == m_numYear)
                m_numYear->textBox()->setFocus(static_cast<QFocusEvent*>(event)->reason());
        } else if (event->type() == QEvent::FocusOut && watched == m_numYear->textBox()) {
            m_yearEntered = false;
            // The box takes the typed year when it loses the focus, after this.
            QTimer::singleShot(0, this, [this] {
                if (m_numYear->value() == 0 && !m_numYear->textBox()->hasFocus())
                    showYearText(false);
            });
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace &&
                   QString::number(m_numYear->value()).size() == 1) {
            showYearText(false);
        }
    }
    // A click on a picker, its date text or its drop-down button, clears the
    // range's "All Dates" box as a click on the box would.
    for (QDateEdit* picker :
         {m_dtpPurchasedAfter, m_dtpPurchasedBefore, m_dtpSoldAfter, m_dtpSoldBefore}) {
        if ((watched == picker || watched->parent() == picker) &&
            event->type() == QEvent::MouseButtonPress && picker->isEnabled()) {
            const bool sold = picker == m_dtpSoldAfter || picker == m_dtpSoldBefore;
            QCheckBox* all = sold ? m_chkSold : m_chkPurchased;
            if (all->isChecked()) {
                all->setChecked(false);
                if (sold)
                    dateRangeAll(m_chkSold, m_dtpSoldAfter, m_dtpSoldBefore);
                else
                    dateRangeAll(m_chkPurchased, m_dtpPurchasedAfter, m_dtpPurchasedBefore);
            }
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(watched)) {
        if (event->type() == QEvent::FocusIn &&
            (combo == m_cboFeature || (showCombo && combo != m_cboAuction && combo != m_cboDealer)))
            fuvModControls::dropDownCombo(combo);
        else if (event->type() == QEvent::FocusOut)
            PickListCompletion::complete(combo, false, PickListCompletion::Start::Wildcards);
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmQueriesFindVehicle::showYearText(bool shown)
{
    // A box whose text is hidden takes the focus itself, so it can still be
    // entered.
    m_numYear->setShowText(shown);
    m_numYear->setFocusProxy(shown ? m_numYear->textBox() : nullptr);
    m_numYear->setFocusPolicy(Qt::StrongFocus);
}

VehicleSearch::Criteria qevFrmQueriesFindVehicle::criteria() const
{
    VehicleSearch::Criteria c;
    c.location = m_cboLocation->currentText();
    c.vinText = m_mskVin->displayText();
    c.excelId = m_txtExcelID->text();
    c.year = m_numYear->ShowText() ? qint16(fuvModMath::roundTo(m_numYear->value(), 0)) : qint16(0);
    c.make = m_cboMake->currentText();
    c.model = m_cboModel->currentText();
    c.body = m_cboBody->currentText();
    c.color = m_cboColor->currentText();
    c.platesText = m_mskPlates->displayText();
    c.feature = m_cboFeature->currentText();
    c.ownershipText = m_cboOwnership->currentText();
    c.ownershipIndex = m_cboOwnership->currentIndex();
    c.buyerFirstName = m_txtBuyerFirstName->text();
    c.buyerLastName = m_txtBuyerLastName->text();
    c.allPurchaseDates = m_chkPurchased->isChecked();
    c.purchasedAfter = m_dtpPurchasedAfter->date();
    c.purchasedBefore = m_dtpPurchasedBefore->date();
    c.allSaleDates = m_chkSold->isChecked();
    c.soldAfter = m_dtpSoldAfter->date();
    c.soldBefore = m_dtpSoldBefore->date();
    c.auction = m_cboAuction->currentText();
    c.dealer = m_cboDealer->currentText();
    c.individualLastName = m_txtLastName->text();
    c.buyerEmployee = m_cboBuyer->currentText();
    return c;
}

void qevFrmQueriesFindVehicle::showMenuBox()
{
    m_chkMnu->setChecked(options.chkMnu);
    m_chkMnu->setVisible(true);
}

void qevFrmQueriesFindVehicle::search()
{
    if (disabled)
        return;
    chooseServer();
    const VehicleSearch::Criteria c = criteria();
    const DealSearchArguments arguments = VehicleSearch::arguments(c, options, m_action);
    if (VehicleSearch::isUnlimited(c, options) &&
        MessageBox::show(VehicleSearch::warningText(), VehicleSearch::warningTitle(),
                         MessageBox::Buttons::OkCancel) != MessageBox::Answer::Ok) {
        update();
        return;
    }
    disabled = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qevClsErrorMsgs errors;
    ProgressBarSink progress(m_prgProgress);
    std::shared_ptr<qevClsDealList> deals;
    try {
        deals = m_search.getDealList(errors, arguments, &progress);
    } catch (...) {
        // A search that breaks off ends the busy state as any other way out.
        endBusy();
        throw;
    }
    if (errors.Count() > 0 || !deals) {
        // A failed search is not an empty one: the reasons are shown.
        endBusy();
        MessageBox::error(errors.Display());
        return;
    }
    if (deals->Count() == 0) {
        endBusy();
        MessageBox::show(VehicleSearch::noRecordsText(), VehicleSearch::noRecordsTitle());
        return;
    }
    showResults(deals);
}

void qevFrmQueriesFindVehicle::showResults(const std::shared_ptr<qevClsDealList>& deals)
{
    if (m_action == RecordPickerCodes::cashSale && deals->Count() == 1) {
        qevClsDeal& only = deals->item(1);
        if (BillOfSaleReceiver* billOfSale = RecordPickerTargets::program().billOfSale)
            billOfSale->receiveSaleCar(
                std::shared_ptr<qevClsCar>(std::shared_ptr<qevClsDeal>(deals, &only), &only.car()),
                only.stocknum());
        endBusy();
        accept();
        return;
    }
    qevFrmQueryResults results(m_services, this);
    results.loading = true;
    results.setDeallist(deals, options, m_optServer->isChecked());
    results.showDealCount(deals->Count(), deals->remainingPrincipal());
    results.numUser = numUser;
    results.hidePrices = hidePrices;
    if (m_action == RecordPickerCodes::showOnly)
        results.setToShow(RecordPickerCodes::VehicleLayout);
    if (const auto code = m_action == RecordPickerCodes::cashSale
                              ? std::optional<qint32>(RecordPickerCodes::resultsCashSale)
                              : RecordPickerCodes::resultsCodeOf(m_action))
        results.setAction(*code);
    results.pickfirstInGrid();
    results.loading = false;
    if (LanguageSwitch::isSpanish())
        results.SetSpanish(results);
    QApplication::restoreOverrideCursor();
    results.exec();
    disabled = false;
    accept();
}

void qevFrmQueriesFindVehicle::endBusy()
{
    disabled = false;
    QApplication::restoreOverrideCursor();
}

void qevFrmQueriesFindVehicle::reject()
{
    if (!disabled)
        QDialog::reject();
}

void qevFrmQueriesFindVehicle::closeEvent(QCloseEvent* event)
{
    if (disabled)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
