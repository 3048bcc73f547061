#include "app/ui/qevFrmMainForm.h"

#include "app/ContractBackPrompt.h"
#include "app/ui/FeatureRoadEnd.h"
#include "app/ui/QueryResultsMainCaptions.h"
#include "common/LanguageSwitch.h"
#include "common/fuvModDebug.h"
#include "common/fuvModRegistry.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "contract/fuvClsContractToDeal.h"
#include "contract/fuvClsContractWizDb.h"
#include "deal/qevClsDeal.h"
#include "inventory/RecordPickerTargets.h"
#include "parties/qevClsEmployee.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace qevFrmMainFormTexts {

struct Caption {
    const char16_t* control;
    const char16_t* english;
    const char16_t* spanish;
};

// Captions of the frames, buttons and labels; the Spanish ones have no
// access keys.
constexpr Caption captions[] = {
    {u"fmeSellACar", u"Sales", u"Ventas"},
    {u"cmdNoteDeal", u"&Note Deal", u"Financiamienio"},
    {u"cmdCashDeal", u"&Cash Deal", u"Precio de Tienda"},
    {u"cmdDriveOut", u"&Drive Out", u"Al Contado"},
    {u"cmdRemoveDeal", u"&Edit/Remove Deal", u"Cambiar / Borrar Trato"},
    {u"cmdUnsubmittedContracts", u"Unsubmitted Contracts", u"Contrato en Espera"},
    {u"fmeVehicle", u"Inventory", u"Inventario"},
    {u"cmdAddCarToInventory", u"Add Car To &Inventory", u"Agregar Vehiculo a Inventario"},
    {u"cmdTransferVehicleLocation", u"&Transfer Car to Location",
     u"Transferir Vehiculo de Locacion"},
    {u"cmdEditVehicle", u"Edit Ve&hicle and Customer", u"Cambiar Vehiculo y Cliente"},
    {u"cmdRemoveCar", u"Remove Car From Inventory", u"Borrar Vehiculo de Inventario"},
    {u"fmePayments", u"Payments", u"Pagos"},
    {u"cmdMakePayment", u"Receive &Payment", u"Pago Recivido"},
    {u"cmdRemoveLastPayment", u"Remove &Last Payment", u"Borrar Ultimo Pago"},
    {u"cmdCalculatePayoff", u"Calculate Payof&f", u"Calcular Liquidacion"},
    {u"cmdTransferDeposit", u"Transfer Vehicle Deposit", u"Transferir Deposito de Vehiculo"},
    {u"cmdAddRepair", u"Repair", u"Reparacion"},
    {u"cmdTrackLabor", u"Trac&k Labor", u"Seguimiento de Trabajo"},
    {u"cmdAddMiscCharge", u"&Misc Charges", u"Cobros / Varios"},
    {u"fmeChangeAccountStatus", u"Account Status", u"Estado de Cuenta"},
    {u"cmdStatusChange", u"&Status Change", u"Cambios"},
    {u"cmdPutACarUpForRepo", u"Put Car &Up For Repo", u"Reposeer Vehiculo"},
    {u"cmdRepoCar", u"&Repossess Car", u"Vehiculos Reposeidos"},
    {u"cmdReturnCar", u"Return Car To Customer", u"Regresar Vehiculo a Cliente"},
    {u"cmdPrintRepoAffidavit", u"Print Repo Affidavit", u"Carta Legal de Repo"},
    {u"fmeAccounting", u"Accounting", u"Contabilidad"},
    {u"cmdAccounting", u"Accounting", u"Contabilidad"},
    {u"fmeDocumentScanning", u"Documents", u"Documentos"},
    {u"cmdViewDoc", u"View D&ocument", u"Ver Documento"},
    {u"cmdAddNewDoc", u"&Add New Document", u"Agregar Documento Nuevo"},
    {u"cmdPreprintContracts", u"Print Contract &Backs", u"Impremir Revez de Contracto"},
    {u"cmdPrintTitleApp", u"Print Title App", u"Impremir Solicitud de Titulo"},
    {u"cmdBuyersGuide", u"Print Buyers &Guide", u"Impremir Guia de Compradores"},
    {u"cmdExit", u"E&xit", u"Salida"},
    {u"cmdViewAccount", u"&View Account / Make Comments", u"Ver Cuenta/Comentarios"},
    {u"cmdLetters", u"Letters", u"Cartas"},
    {u"cmdAdministration", u"Administration", u"Administracion"},
    {u"cmdReports", u"Reports", u"Reportes"},
    {u"cmdQueries", u"&Queries", u"Información"},
    {u"lblCurrentLocation", u"Current Location", u"Localidad Actual"},
    {u"lblCurrentUser", u"Current User", u"Usuario Actual"},
    {u"jzp_projectearnings", u"Print Window Sticker", u"Imprimir Calcomania de Ventana"},
    // The demonstration buttons exist only for testing and keep their texts.
    {u"cmdPrintCheck", u"Print Check (Demo)", u"Print Check (Demo)"},
    {u"cmdPrintChecks", u"Print Checks (Demo)", u"Print Checks (Demo)"},
};

const QString windowSticker = QStringLiteral("jzp_projectearnings");

// Buttons that check the posting roles first, and what a missing binding does.
enum class BucketCheck { None, ReportAndGoOn, Stop };

BucketCheck bucketCheckOf(const QString& name)
{
    if (name == u"cmdCashDeal" || name == u"cmdDriveOut")
        return BucketCheck::ReportAndGoOn;
    if (name == u"cmdNoteDeal" || name == u"cmdMakePayment")
        return BucketCheck::Stop;
    return BucketCheck::None;
}

// Buttons that warn, and go on, when the main server does not answer.
bool warnsWhenServerDown(const QString& name)
{
    static const QStringList names{
        QStringLiteral("cmdCashDeal"),      QStringLiteral("cmdDriveOut"),
        QStringLiteral("cmdNoteDeal"),      QStringLiteral("cmdUnsubmittedContracts"),
        QStringLiteral("cmdAddMiscCharge"), QStringLiteral("cmdTransferDeposit"),
        QStringLiteral("cmdStatusChange"),  QStringLiteral("cmdPutACarUpForRepo"),
        QStringLiteral("cmdRepoCar"),       QStringLiteral("cmdReturnCar"),
        QStringLiteral("cmdEditVehicle"),   QStringLiteral("cmdTransferVehicleLocation")};
    return names.contains(name);
}

} // namespace qevFrmMainFormTexts

QStringList qevFrmMainForm::featureButtons()
{
    QStringList names;
    for (const qevClsEmployee::Privilege& privilege : qevClsEmployee::privileges())
        names.append(privilege.button);
    return names;
}

QString qevFrmMainForm::notAvailableYet()
{
    return LanguageSwitch::isSpanish() ? QStringLiteral("Esta función todavía no está disponible.")
                                       : QStringLiteral("This feature is not available yet.");
}

qevFrmMainForm::qevFrmMainForm(qevClsVoreClient& client, bool isAdmin, MainFormFeatures features,
                               QWidget* parent)
    : QMainWindow(parent), m_client(client), m_features(std::move(features)), m_isAdmin(isAdmin)
{
    setObjectName(QStringLiteral("qevFrmMainForm"));
    // The caption names the program and the build that runs.
    const QString build = QCoreApplication::applicationVersion();
    setWindowTitle(build.isEmpty() ? MessageBox::programTitle()
                                   : MessageBox::programTitle() + QLatin1Char(' ') + build);
    buildPanel();
    modMainForm::installBusyCloseGuard(this);
    m_roadEnd = new FeatureRoadEnd(*this); // owned by this window
    setCaptions(false);
    setInitialButtons();
    load();
    setIsAdmin(isAdmin);
}

qevFrmMainForm::qevFrmMainForm(qevClsVoreClient& client, const LoginOutcome& login,
                               MainFormFeatures features, QWidget* parent)
    : qevFrmMainForm(client, login.isAdmin, std::move(features), parent)
{
    m_setPrivs = login.SetPrivs;
    m_numUserID = login.numUserID;
    m_txtLoginID->setText(login.txtLoginID);
    m_employee = login.employee;
    // The facade has checked the password; what is left of the first
    // activation is done now, so the buttons are right before it comes.
    if (m_isAdmin || !m_setPrivs || !m_employee)
        enableAdministratorButtons();
    else
        applyEmployeePrivileges(*m_employee);
    if (LanguageSwitch::isSpanish())
        setCaptions(true);
}

qevFrmMainForm::~qevFrmMainForm()
{
    RecordPickerTargets& targets = RecordPickerTargets::program();
    if (targets.mainWindow == this)
        targets.mainWindow = nullptr;
}

void qevFrmMainForm::setIsAdmin(bool value)
{
    m_isAdmin = value;
    m_frames.value(QStringLiteral("fmeAccounting"))->setEnabled(value);
    const QString administration = QStringLiteral("cmdAdministration");
    m_buttons.value(administration)->setEnabled(value && m_features.has(administration));
    m_allowed.insert(administration, value);
    applyHiddenPrices();
}

void qevFrmMainForm::receiveDeal(std::shared_ptr<qevClsDeal> chosen)
{
    if (chosen)
        m_deal = std::move(chosen);
}

fuvClsContractWizDb* qevFrmMainForm::ContractWizard() const
{
    return m_contractWizard.data();
}

void qevFrmMainForm::setContractWizard(fuvClsContractWizDb* wizard)
{
    m_contractWizard = wizard;
}

QPushButton* qevFrmMainForm::addButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumHeight(34);
    button->setMinimumWidth(210);
    m_buttons.insert(name, button);
    connect(button, &QPushButton::clicked, this, [this, name] { featureClicked(name); });
    return button;
}

void qevFrmMainForm::buildPanel()
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);

    const auto frame = [this](const QString& name, const QStringList& buttons,
                              bool border) -> QWidget* {
        QWidget* holder = nullptr;
        if (border) {
            auto* box = new QGroupBox(this);
            m_frames.insert(name, box);
            holder = box;
        } else {
            holder = new QWidget(this);
        }
        holder->setObjectName(name);
        auto* layout = new QVBoxLayout(holder);
        if (!border)
            layout->setContentsMargins(0, 0, 0, 0);
        for (const QString& button : buttons)
            layout->addWidget(addButton(button, holder));
        return holder;
    };

    auto* left = new QVBoxLayout;
    left->addWidget(frame(QStringLiteral("fmeSellACar"),
                          {QStringLiteral("cmdNoteDeal"), QStringLiteral("cmdCashDeal"),
                           QStringLiteral("cmdDriveOut"), QStringLiteral("cmdRemoveDeal"),
                           QStringLiteral("cmdUnsubmittedContracts")},
                          true));
    left->addWidget(
        frame(QStringLiteral("fmeVehicle"),
              {QStringLiteral("cmdAddCarToInventory"), QStringLiteral("cmdTransferVehicleLocation"),
               QStringLiteral("cmdEditVehicle"), QStringLiteral("cmdRemoveCar")},
              true));
    left->addStretch();

    auto* middle = new QVBoxLayout;
    middle->addWidget(
        frame(QStringLiteral("fraMakePayment"), {QStringLiteral("cmdMakePayment")}, false));
    middle->addWidget(
        frame(QStringLiteral("fmePayments"),
              {QStringLiteral("cmdTrackLabor"), QStringLiteral("cmdRemoveLastPayment"),
               QStringLiteral("cmdCalculatePayoff"), QStringLiteral("cmdAddRepair"),
               QStringLiteral("cmdAddMiscCharge"), QStringLiteral("cmdTransferDeposit")},
              true));
    middle->addWidget(frame(QStringLiteral("fmeChangeAccountStatus"),
                            {QStringLiteral("cmdStatusChange"), QStringLiteral("cmdReturnCar"),
                             QStringLiteral("cmdRepoCar"), QStringLiteral("cmdPutACarUpForRepo")},
                            true));
    middle->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(
        frame(QStringLiteral("fmeDocumentScanning"), {QStringLiteral("cmdAddNewDoc")}, true));
    right->addWidget(frame(QStringLiteral("fraViewDoc"), {QStringLiteral("cmdViewDoc")}, false));
    right->addWidget(
        frame(QStringLiteral("fmeAccounting"), {QStringLiteral("cmdAccounting")}, true));
    right->addWidget(frame(QStringLiteral("fraOther"),
                           {QStringLiteral("cmdViewAccount"), QStringLiteral("cmdQueries"),
                            QStringLiteral("cmdReports"), QStringLiteral("cmdLetters"),
                            QStringLiteral("cmdAdministration")},
                           false));
    right->addStretch();

    auto* printing = new QVBoxLayout;
    printing->addWidget(
        frame(QStringLiteral("fraPrinting"),
              {QStringLiteral("jzp_projectearnings"), QStringLiteral("cmdPrintTitleApp"),
               QStringLiteral("cmdBuyersGuide"), QStringLiteral("cmdPrintRepoAffidavit"),
               QStringLiteral("cmdPreprintContracts"), QStringLiteral("cmdPrintCheck"),
               QStringLiteral("cmdPrintChecks")},
              false));
    printing->addStretch();

    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    columns->addLayout(printing);

    auto* status = new QGridLayout;
    m_lblCurrentUser = new QLabel(central);
    m_lblCurrentUser->setObjectName(QStringLiteral("lblCurrentUser"));
    m_txtLoginID = new QLineEdit(central);
    m_txtLoginID->setObjectName(QStringLiteral("txtLoginID"));
    m_txtLoginID->setReadOnly(true);
    m_txtLoginID->setFocusPolicy(Qt::NoFocus);
    m_lblCurrentLocation = new QLabel(central);
    m_lblCurrentLocation->setObjectName(QStringLiteral("lblCurrentLocation"));
    m_txtCurrentLocation = new QLineEdit(central);
    m_txtCurrentLocation->setObjectName(QStringLiteral("txtCurrentLocation"));
    m_txtCurrentLocation->setReadOnly(true);
    m_txtCurrentLocation->setFocusPolicy(Qt::NoFocus);
    m_progress = new QProgressBar(central);
    m_progress->setObjectName(QStringLiteral("prgProgress"));
    m_progress->setTextVisible(false);
    m_progress->setValue(0);
    m_cmdExit = new QPushButton(central);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->setAutoDefault(false);
    m_buttons.insert(QStringLiteral("cmdExit"), m_cmdExit);
    connect(m_cmdExit, &QPushButton::clicked, this, &qevFrmMainForm::programEnds);
    status->addWidget(m_lblCurrentUser, 0, 0);
    status->addWidget(m_txtLoginID, 0, 1);
    status->addWidget(m_lblCurrentLocation, 0, 2);
    status->addWidget(m_txtCurrentLocation, 0, 3);
    status->addWidget(m_progress, 1, 0, 1, 3);
    status->addWidget(m_cmdExit, 1, 3);
    outer->addLayout(status);
    setCentralWidget(central);
}

void qevFrmMainForm::load()
{
    const bool debug = fuvModDebug::isDebug();
    m_buttons.value(QStringLiteral("cmdPrintCheck"))->setVisible(debug);
    m_buttons.value(QStringLiteral("cmdPrintChecks"))->setVisible(debug);

    // Without a current location the lookup tells the user itself, and the
    // box stays empty.
    qevClsErrorMsgs errmsgs;
    m_txtCurrentLocation->setText(m_client.getCurrentLocationId(errmsgs));
    m_deal = std::make_shared<qevClsDeal>();
    RecordPickerTargets::program().mainWindow = this;
    m_showsPrices = m_client.showsPrices(errmsgs);
    if (!errmsgs.isEmpty())
        MessageBox::error(errmsgs.Display());

    // A first run on this machine or a damaged value leaves the defaults.
    m_prefs.LoadReg(fuvModRegistry::RootKey::ClassesRoot, fuvModRegistry::programPreferencesKey(),
                    qevClsPreferences::valueName(), true);
    // The language is chosen before this window exists and stays for the run.
    if (LanguageSwitch::isSpanish())
        m_spanishResultsCaptions = new QueryResultsMainCaptions(this); // owned by this window
    applyHiddenPrices();
}

// Prices are hidden from whoever is not an administrator. The window is
// loaded at the first attempt to log in, before anyone has logged in, so the
// flag follows every later change of the administrator flag: an employee
// logging in after a refused attempt with the administrator's password
// must not see them.
void qevFrmMainForm::applyHiddenPrices()
{
    if (!m_showsPrices)
        return;
    m_hidePrices = !*m_showsPrices && !m_isAdmin;
    // The deal list's purchase column reads the program-wide switch.
    qevClsDeal::setHidePrices(m_hidePrices);
    if (m_spanishResultsCaptions)
        m_spanishResultsCaptions->setHidePrices(m_hidePrices);
}

void qevFrmMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

// Showing the window activates it as far as the user is concerned, whether or
// not the window system hands it the focus (none does without a window
// manager, and some keep the focus where it was): the activation step runs
// once the window is up. Running it again when the window system activates
// the window changes nothing: an employee's privileges are applied once.
void qevFrmMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            activate();
    });
}

void qevFrmMainForm::activate()
{
    if (LanguageSwitch::isSpanish())
        setCaptions(true);
    if (!m_isAdmin && m_setPrivs && m_privsHaveNotBeenSet) {
        // The first activation after an employee's log-in.
        m_spanishCounty = false;
        auto employee = std::make_shared<qevClsEmployee>();
        employee->setId(m_numUserID);
        qevClsErrorMsgs errmsgs;
        m_client.GetEmployee(*employee, errmsgs);
        m_privsHaveNotBeenSet = false;
        if (!errmsgs.isEmpty()) {
            // Without the record the buttons keep their initial state.
            MessageBox::error(errmsgs.Display());
            return;
        }
        m_employee = employee;
        if (!m_employee->Password().isEmpty())
            applyEmployeePrivileges(*m_employee);
        if (!m_employee->checkPassword(m_password)) {
            MessageBox::show(QStringLiteral("Invalid Password"), MessageBox::programTitle());
            emit programEnds();
        }
        return;
    }
    if (m_isAdmin || !m_setPrivs)
        enableAdministratorButtons();
}

void qevFrmMainForm::setInitialButtons()
{
    const QString sticker = qevFrmMainFormTexts::windowSticker;
    enableButtons([&sticker](const QString& name) { return name == sticker; }, true);
    m_allowed.clear();
}

void qevFrmMainForm::enableButtons(const std::function<bool(const QString&)>& allowed,
                                   bool includeSticker)
{
    const QStringList privileged = featureButtons();
    QStringList buttons = privileged;
    // The demonstration buttons are outside the privileges.
    buttons << QStringLiteral("cmdPrintCheck") << QStringLiteral("cmdPrintChecks");
    for (const QString& name : buttons) {
        if (name == qevFrmMainFormTexts::windowSticker && !includeSticker)
            continue;
        const bool allows = !privileged.contains(name) || allowed(name);
        if (privileged.contains(name))
            m_allowed.insert(name, allows);
        QPushButton* button = m_buttons.value(name);
        const bool available = m_features.has(name);
        button->setEnabled(allows && available);
        button->setToolTip(available ? QString() : notAvailableYet());
    }
}

void qevFrmMainForm::enableAdministratorButtons()
{
    // The window sticker keeps the state it has.
    enableButtons([](const QString&) { return true; }, false);
    m_allowed.insert(qevFrmMainFormTexts::windowSticker, true);
}

void qevFrmMainForm::applyEmployeePrivileges(const qevClsEmployee& employee)
{
    // The Accounting frame stays as the login left it, for administrators
    // only, whatever the employee's flag says.
    QHash<QString, bool> flags;
    for (const qevClsEmployee::Privilege& privilege : qevClsEmployee::privileges())
        flags.insert(privilege.button, employee.*(privilege.member));
    enableButtons([&flags](const QString& name) { return flags.value(name); }, true);
}

void qevFrmMainForm::setCaptions(bool spanish)
{
    for (const qevFrmMainFormTexts::Caption& caption : qevFrmMainFormTexts::captions) {
        const QString name = QString::fromUtf16(caption.control);
        const QString text = QString::fromUtf16(spanish ? caption.spanish : caption.english);
        if (QPushButton* button = findChild<QPushButton*>(name))
            button->setText(text);
        else if (QGroupBox* box = findChild<QGroupBox*>(name))
            box->setTitle(text);
        else if (QLabel* label = findChild<QLabel*>(name))
            label->setText(text);
    }
}

QString qevFrmMainForm::currentLocation() const
{
    return m_txtCurrentLocation->text();
}

void qevFrmMainForm::dealfromContractWizard(qevClsDeal& deal,
                                            const fuvClsContractWizDb& wizard) const
{
    fuvClsContractToDeal::fill(deal, *wizard.Contract(), currentLocation());
}

bool qevFrmMainForm::disabled() const
{
    return modMainForm::isBusy(this);
}

void qevFrmMainForm::beginBusy()
{
    modMainForm::beginBusy(this);
}

void qevFrmMainForm::endBusy()
{
    modMainForm::endBusy(this);
}

void qevFrmMainForm::checkBuckets(qevClsErrorMsgs& errmsgs) const
{
    m_client.checkBuckets(errmsgs);
}

void qevFrmMainForm::closeEvent(QCloseEvent* event)
{
    if (disabled()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    emit programEnds();
}

void qevFrmMainForm::warnWhenServerDown() const
{
    if (!m_client.isConnected(2))
        MessageBox::show(QStringLiteral("Server is currently down or busy"), QString(),
                         MessageBox::Buttons::Ok, MessageBox::Icon::Warning);
}

void qevFrmMainForm::featureClicked(const QString& name)
{
    using qevFrmMainFormTexts::BucketCheck;
    if (name == qevFrmMainFormTexts::windowSticker) {
        // The sticker sheet may be printed while other work is open.
        qevClsErrorMsgs errmsgs;
        if (const MainFormFeatures::Opener* open = m_features.opener(name))
            (*open)(*this, errmsgs);
        return;
    }
    if (disabled())
        return;
    if (name == u"cmdPreprintContracts") {
        printContractBacks();
        return;
    }

    qevClsErrorMsgs errmsgs;
    const BucketCheck bucketCheck = qevFrmMainFormTexts::bucketCheckOf(name);
    if (bucketCheck != BucketCheck::None) {
        checkBuckets(errmsgs);
        if (!errmsgs.isEmpty()) {
            MessageBox::error(errmsgs.Display());
            if (bucketCheck == BucketCheck::Stop)
                return;
        }
    }

    beginBusy();
    if (name == u"cmdAddCarToInventory") {
        checkBuckets(errmsgs);
        if (!m_client.isConnected(2))
            errmsgs.Add(QStringLiteral("Server is currently down or busy"));
        if (!errmsgs.isEmpty()) {
            MessageBox::error(errmsgs.Display());
            endBusy();
            return;
        }
    } else if (name == u"cmdMakePayment") {
        if (!m_client.isConnected(1))
            errmsgs.Add(QStringLiteral(
                "Local Server is currently down or busy, please contact an administrator"));
        if (!m_client.isConnected(2))
            errmsgs.Add(QStringLiteral("Server is currently down or busy"));
        if (!errmsgs.isEmpty())
            MessageBox::error(errmsgs.Display());
    } else if (qevFrmMainFormTexts::warnsWhenServerDown(name)) {
        warnWhenServerDown();
    }
    openFeature(name, errmsgs);
}

void qevFrmMainForm::openFeature(const QString& name, qevClsErrorMsgs& errmsgs)
{
    MainFormFeatures::After after = MainFormFeatures::After::ClearBusy;
    if (const MainFormFeatures::Opener* open = m_features.opener(name))
        after = (*open)(*this, errmsgs);
    if (after == MainFormFeatures::After::ClearBusy)
        endBusy();
    else
        m_roadEnd->watch();
}

void qevFrmMainForm::printContractBacks()
{
    beginBusy();
    for (;;) {
        bool accepted = false;
        const QString answer = QInputDialog::getText(
            this, ContractBackPrompt::questionTitle(), ContractBackPrompt::question(),
            QLineEdit::Normal, ContractBackPrompt::defaultAnswer(), &accepted);
        // Cancel, an empty answer or one that is no number ends quietly.
        const auto copies =
            accepted ? ContractBackPrompt::copiesFromAnswer(answer) : std::optional<int>();
        if (!copies)
            break;
        if (ContractBackPrompt::isValidCopies(*copies)) {
            if (MessageBox::show(ContractBackPrompt::insertPaper(*copies),
                                 ContractBackPrompt::insertPaperTitle(),
                                 MessageBox::Buttons::OkCancel) == MessageBox::Answer::Ok)
                m_features.contractBackPrinter()(*copies);
            break;
        }
        if (MessageBox::show(ContractBackPrompt::invalidCopies(),
                             ContractBackPrompt::invalidCopiesTitle(),
                             MessageBox::Buttons::OkCancel) != MessageBox::Answer::Ok)
            break;
    }
    endBusy();
}
