#include "admin/ui/qevFrmEditPreferences.h"

#include "admin/qevClsCounties.h"
#include "admin/qevClsLocationList.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsTaxJurisdictions.h"
#include "admin/qevClsholidays.h"
#include "admin/ui/VehicleListFrames.h"
#include "admin/ui/fuvCtlPreferences.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "contract/ui/fuvClsSystemContractPrinters.h"
#include "contract/ui/qevFrmContractCfg.h"
#include "controls/OpenListTyping.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsLateHandler.h"
#include "parties/qevClsEmployeeList.h"
#include "parties/qevClsPerson.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "printing/ui/Module1Windows.h"
#include "service/qevClsVoreClient.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

struct TabCaption {
    const char* english;
    const char* spanish;
};

const TabCaption kTabs[] = {
    {"Vehicle", "Vehículo"},
    {"Personnel", "Personal"},
    {"Default Values", "Valores Predeterminades"},
    {"Location", "Localización"},
    {"Error Printing", "Error de Impresion"},
    {"Contract Defaults", "Contrato Predeterminado"},
};

void showText(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else
        control->setWindowTitle(text);
}

} // namespace

qevFrmEditPreferences::qevFrmEditPreferences(qevClsVoreClient& client,
                                             fuvClsContractPrinters& printers, qint32 user,
                                             QWidget* parent)
    : QWidget(parent, Qt::Window), m_client(client), m_user(user),
      m_employees(std::make_unique<qevClsEmployeeList>()),
      m_late(std::make_unique<qevClsLateHandler>()),
      m_locations(std::make_unique<qevClsLocationList>()),
      m_jurisdictions(std::make_unique<qevClsTaxJurisdictions>()),
      m_counties(std::make_unique<qevClsCounties>()),
      m_savedPerson(std::make_shared<qevClsPerson>())
{
    setObjectName(QStringLiteral("qevFrmEditPreferences"));
    caption(this, QStringLiteral("Edit Preferences"), QStringLiteral("Editar Preferencias"));
    modMainForm::installBusyCloseGuard(this);

    auto* outer = new QVBoxLayout(this);
    tabCategories = new QTabWidget(this);
    tabCategories->setObjectName(QStringLiteral("tabCategories"));
    outer->addWidget(tabCategories);
    for (const TabCaption& tab : kTabs) {
        auto* page = new QWidget(tabCategories);
        tabCategories->addTab(page, QString::fromUtf8(tab.english));
    }
    m_vehicleListsPage = tabCategories->widget(0);
    m_vehicleListsPage->setObjectName(QStringLiteral("vehicleListsPage"));
    buildVehicleTab(m_vehicleListsPage);
    buildEmployeesTab(tabCategories->widget(1));
    buildDefaultsTab(tabCategories->widget(2));
    buildLocationTab(tabCategories->widget(3));
    buildPrintingTab(tabCategories->widget(4));
    buildContractTab(tabCategories->widget(5), printers);

    auto* bottom = new QHBoxLayout;
    prgProgress = new QProgressBar(this);
    prgProgress->setObjectName(QStringLiteral("prgProgress"));
    prgProgress->setTextVisible(false);
    bottom->addWidget(prgProgress, 1);
    cmdReset = new QPushButton(this);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    caption(cmdReset, QStringLiteral("Reset"), QStringLiteral("Reiniciar"));
    bottom->addWidget(cmdReset);
    cmdExit = new QPushButton(this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    caption(cmdExit, QStringLiteral("Exit"), QStringLiteral("Salir"));
    bottom->addWidget(cmdExit);
    outer->addLayout(bottom);
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        if (!disabled())
            loadPreferences(true);
    });
    connect(cmdExit, &QPushButton::clicked, this, [this] {
        if (!disabled())
            close();
    });

    selectTabOnFocus(cboEmployeeDisplayID, 1);
    selectTabOnFocus(cmdEditEmployee, 1);
    // The number box hands its focus to its text box: that one is watched.
    selectTabOnFocus(numAddCarSalesTax->textBox(), 2);
    selectTabOnFocus(cmdAddCounty, 2);
    selectTabOnFocus(lstCurrentLocations, 3);
    selectTabOnFocus(cmdAddLocation, 3);
    selectTabOnFocus(cmdHoldiay, 4);
    for (QWidget* picker : std::as_const(dtpMinDayTime))
        selectTabOnFocus(picker, 4);
    selectTabOnFocus(Text1, 5);
    for (QComboBox* pick : {cboExistingCounties, cboExistingTaxJurisdiction, cboAssessorState,
                            cboAppraiserState, cboTaxJurisdictionInventoryTax, cboState, cboCounty,
                            cboTaxJurisdiction, cboCarSalesTax, cboLocationSalesTax})
        pickListOnFocus(pick);

    // The location's names, address and numbers are shown, not edited: a
    // save writes back what the chosen location had.
    openLocationIdentity(false);

    for (QTimeEdit* picker : std::as_const(dtpMaxDayTime))
        picker->setTime(QTime(0, 0));
    for (QTimeEdit* picker : std::as_const(dtpMinDayTime))
        picker->setTime(QTime(0, 0));
    prfPreferences->Load();
    tabCategories->setCurrentIndex(0);
    loadPreferences(true);
    dtpStartDate->setDate(QDate::currentDate());
    dtpEndDate->setDate(QDate::currentDate());
    if (LanguageSwitch::isSpanish())
        SetSpanish();
}

qevFrmEditPreferences::~qevFrmEditPreferences() = default;

void qevFrmEditPreferences::buildVehicleTab(QWidget* tab)
{
    auto* layout = new QHBoxLayout(tab);
    m_vehicleFrames = new VehicleListFrames(m_client, m_user, tab);
    m_vehicleFrames->setReload([this] { loadPreferences(false); });
    layout->addWidget(m_vehicleFrames);
    prfPreferences = new fuvCtlPreferences(m_client, m_user, tab);
    prfPreferences->setObjectName(QStringLiteral("prfPreferences"));
    layout->addWidget(prfPreferences, 1);
    connect(prfPreferences, &fuvCtlPreferences::UpdatingDatabase, this,
            &qevFrmEditPreferences::updatingDatabase);
    for (const char* control : {"txtMakeModel", "cmdEditColor"})
        if (auto* widget = m_vehicleFrames->findChild<QWidget*>(QLatin1String(control)))
            selectTabOnFocus(widget, 0);
}

MainFormFeatures::Opener qevFrmEditPreferences::opener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        qevFrmEditPreferences* window = nullptr;
        try {
            window = new qevFrmEditPreferences(
                form.client(), fuvClsSystemContractPrinters::instance(), form.numUserID());
        } catch (const DbException& failure) {
            MessageBox::error(failure.description());
            return MainFormFeatures::After::ClearBusy;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<qevFrmMainForm> mainForm(&form);
        connect(window, &qevFrmEditPreferences::unloaded, &form, [mainForm] {
            if (mainForm)
                mainForm->endBusy();
        });
        window->show();
        return MainFormFeatures::After::StayBusy;
    };
}

void qevFrmEditPreferences::caption(QWidget* control, const QString& english,
                                    const QString& spanish)
{
    m_captions.append({control, english, spanish});
    showText(control, english);
}

QLabel* qevFrmEditPreferences::label(const QString& name, const QString& english,
                                     const QString& spanish)
{
    auto* text = new QLabel(this);
    text->setObjectName(name);
    if (spanish.isEmpty())
        text->setText(english);
    else
        caption(text, english, spanish);
    return text;
}

void qevFrmEditPreferences::selectTabOnFocus(QWidget* control, int tab)
{
    m_focusTabs.insert(control, tab);
    control->installEventFilter(this);
}

void qevFrmEditPreferences::pickListOnFocus(QComboBox* combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    OpenListTyping::install(combo);
    m_pickLists.append(combo);
    combo->installEventFilter(this);
}

bool qevFrmEditPreferences::eventFilter(QObject* watched, QEvent* event)
{
    const bool focusIn = event->type() == QEvent::FocusIn;
    // The list's own drop-down takes and gives back the focus, and so does
    // the window when another one comes to the front and goes: not a visit.
    if ((focusIn || event->type() == QEvent::FocusOut) && m_pickLists.contains(watched) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        auto* combo = static_cast<QComboBox*>(watched);
        if (focusIn)
            // Opened once the focus has settled, so the box keeps the keys.
            QMetaObject::invokeMethod(
                combo, [combo] { fuvModControls::dropDownCombo(combo); }, Qt::QueuedConnection);
        else
            Module1::autoCompleteCombo(combo, combo->currentText(), true);
    }
    if (event->type() == QEvent::FocusIn && m_focusTabs.contains(watched)) {
        tabCategories->setCurrentIndex(m_focusTabs.value(watched));
        // The box on the contract tab only passes the focus on to the
        // contract settings.
        if (watched == static_cast<QObject*>(Text1) && m_contract) {
            if (auto* type = m_contract->findChild<QComboBox*>(QStringLiteral("cboContractType")))
                type->setFocus(Qt::TabFocusReason);
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool qevFrmEditPreferences::disabled() const
{
    return modMainForm::isBusy(this);
}

void qevFrmEditPreferences::updatingDatabase(bool busy)
{
    m_updating = busy;
    tabCategories->setEnabled(!busy);
    cmdExit->setEnabled(!busy);
    cmdReset->setEnabled(!busy);
}

void qevFrmEditPreferences::closeEvent(QCloseEvent* event)
{
    if (m_updating || disabled()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (m_contract) {
        delete m_contract;
        m_contract = nullptr;
    }
    emit unloaded();
}

// Every activation, the return from a dialog of this window included, puts the
// Spanish texts up again and with them the first tab.
bool qevFrmEditPreferences::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && LanguageSwitch::isSpanish())
        SetSpanish();
    // The location's names and address stay closed unless a location that
    // was never set up is chosen.
    if (event->type() == QEvent::WindowActivate && lstCurrentLocations &&
        !lstCurrentLocations->currentItem())
        openLocationIdentity(false);
    return QWidget::event(event);
}

void qevFrmEditPreferences::SetSpanish()
{
    for (int tab = 0; tab < tabCategories->count(); ++tab)
        tabCategories->setTabText(tab, QString::fromUtf8(kTabs[tab].spanish));
    tabCategories->setCurrentIndex(0);
    for (const Caption& text : std::as_const(m_captions))
        showText(text.control, text.spanish);
    if (m_contract)
        m_contract->SetSpanish();
}

void qevFrmEditPreferences::loadPreferences(bool reloadAll)
{
    if (disabled())
        return;
    WindowBusySpan busy(this);
    clearEmployeeFields();
    if (m_contract) {
        m_contract->m_Loaded = false;
        m_contract->Reset();
    }
    loadSettings();
    loadPlaces();
    lstCurrentLocations->setCurrentRow(-1);
    lstCurrentLocations->clearSelection();
    m_vehicleFrames->load();
    loadEmployees();
    clearCountyFields();
    clearTaxJurisdictionFields();
    // A reload leaves no location chosen and the location frame empty.
    clearLocationFields();

    if (!reloadAll)
        return;
    auto late = std::make_unique<qevClsLateHandler>();
    auto locations = std::make_unique<qevClsLocationList>();
    if (!m_holidays)
        m_holidays = std::make_unique<qevClsholidays>();
    if (!m_printDays)
        m_printDays = std::make_unique<qevClsPrintDays>();
    lstCurrentLocations->clear();
    qevClsErrorMsgs errmsgs;
    bool override = m_override;
    if (!m_client.getEditPreferenceInfo(*late, *locations, *m_holidays, *m_printDays, override,
                                        m_user, errmsgs)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errmsgs.Display());
        return;
    }
    m_late = std::move(late);
    m_locations = std::move(locations);
    m_override = override;
    for (const auto& location : m_locations->NewEnum())
        lstCurrentLocations->addItem(location->id());
    numLateRate->setValue(m_late->lateRate);
    numMinLateAmount->setValue(m_late->minlateAmout);
    numMinLateDays->setValue(m_late->minLateDays);
    chkChargeLateFees->setChecked(m_late->chargeLateFees);
    showHolidays();
    showPrintSchedule();
}
