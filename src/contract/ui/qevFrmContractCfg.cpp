#include "contract/ui/qevFrmContractCfg.h"

#include "common/fuvModMath.h"
#include "common/fuvModRegistry.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractFormDrawing.h"
#include "contract/fuvClsContractPrinters.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsDeferredItemNames.h"
#include "contract/fuvClsPrintArea.h"
#include "contract/fuvModPrintContract.h"
#include "contract/ui/fuvFrmEnterTradeIn.h"
#include "contract/ui/fuvModWizardPageLook.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "db/fuvModVersion.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace qevFrmContractCfgParts {

fuvCtlNumberBox* feeBox(QWidget* parent, const QString& name, const QString& format, double max)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setDataFormat(format);
    box->setMin(0);
    box->setMax(max);
    // A fee is whole cents: anything finer is cut off, as it is saved.
    box->setLimitDecimals(2);
    box->setFixedHeight(24);
    return box;
}

QLabel* named(QLabel* label, const QString& name)
{
    label->setObjectName(name);
    return label;
}

const QString kMiddleDot = QString(QChar(0x00B7));

} // namespace qevFrmContractCfgParts

qevFrmContractCfg::qevFrmContractCfg(qevClsVoreClient& client, fuvClsContractPrinters& printers,
                                     QWidget* parent)
    : QWidget(parent), m_client(client), m_printers(printers)
{
    setObjectName(QStringLiteral("qevFrmContractCfg"));
    setWindowTitle(QStringLiteral("Contract Settings"));
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    fraGeneral = new QFrame;
    fraGeneral->setObjectName(QStringLiteral("fraSettings1"));
    fraMisc = new QFrame;
    fraMisc->setObjectName(QStringLiteral("fraSettings2"));
    SSTab1->addTab(fraGeneral, QStringLiteral("General Settings"));
    SSTab1->addTab(fraMisc, QStringLiteral("Misc Settings"));
    buildGeneralTab(fraGeneral);
    buildMiscTab(fraMisc);
    layout->addWidget(SSTab1, 1);
    fmeSave = new QFrame(this);
    fmeSave->setObjectName(QStringLiteral("fmeSave"));
    auto* saveRow = new QHBoxLayout(fmeSave);
    saveRow->addStretch(1);
    cmdSave = new QPushButton(QStringLiteral("Save"), fmeSave);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    saveRow->addWidget(cmdSave);
    layout->addWidget(fmeSave);
    modMainForm::installBusyCloseGuard(this);
    resize(760, 560);

    connect(chkOverrideGlobal, &QCheckBox::clicked, this, [this] { clickOverride(); });
    connect(cboContractPrinter, &QComboBox::currentIndexChanged, this,
            [this] { printerClicked(); });
    connect(cmdPrintSample, &QPushButton::clicked, this, [this] { clickPrintSample(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { clickSave(); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { bringTabOf(now); });

    // Loading: the installed printers, the current one chosen; the settings
    // themselves come with the owner's first Reset.
    SSTab1->setCurrentIndex(0);
    {
        const QSignalBlocker quiet(cboContractPrinter);
        for (const QString& name : m_printers.installed())
            cboContractPrinter->addItem(QLatin1Char(' ') + name);
        cboContractPrinter->setCurrentIndex(-1);
    }
    fuvModControls::selectComboText(cboContractPrinter, QLatin1Char(' ') + m_printers.current());
    if (cboContractPrinter->currentIndex() < 0)
        printerClicked();
}

qevFrmContractCfg::~qevFrmContractCfg() = default;

void qevFrmContractCfg::buildGeneralTab(QWidget* tab)
{
    using qevFrmContractCfgParts::named;
    auto* grid = new QGridLayout(tab);
    int row = 0;
    chkOverrideGlobal =
        new QCheckBox(QStringLiteral("Use My Local Preferences When Printing Contracts "), tab);
    chkOverrideGlobal->setObjectName(QStringLiteral("chkOverrideGlobal"));
    grid->addWidget(chkOverrideGlobal, row++, 0, 1, 4);
    lblPrintSettings = named(new QLabel(QStringLiteral(" Print Settings"), tab),
                             QStringLiteral("lblPrintSettings"));
    QFont bold = lblPrintSettings->font();
    bold.setBold(true);
    lblPrintSettings->setFont(bold);
    grid->addWidget(lblPrintSettings, row++, 0, 1, 4);
    lblContractPrinter = named(new QLabel(QStringLiteral(" Contract Printer"), tab),
                               QStringLiteral("lblContractPrinter"));
    cboContractPrinter = new QComboBox(tab);
    cboContractPrinter->setObjectName(QStringLiteral("cboContractPrinter"));
    grid->addWidget(lblContractPrinter, row, 0);
    grid->addWidget(cboContractPrinter, row++, 1, 1, 3);
    lblContractPrinterType = named(new QLabel(QStringLiteral(" Contract Output"), tab),
                                   QStringLiteral("lblContractPrinterType"));
    optContractPrinterType0 =
        new QRadioButton(QStringLiteral(" Print contract image and data (Laser && Inkjet) "), tab);
    optContractPrinterType0->setObjectName(QStringLiteral("optContractPrinterType0"));
    optContractPrinterType1 =
        new QRadioButton(QStringLiteral(" Print contract data only (Dot Matrix) "), tab);
    optContractPrinterType1->setObjectName(QStringLiteral("optContractPrinterType1"));
    auto* types = new QButtonGroup(this);
    types->addButton(optContractPrinterType0, 0);
    types->addButton(optContractPrinterType1, 1);
    grid->addWidget(lblContractPrinterType, row, 0);
    grid->addWidget(optContractPrinterType0, row++, 1, 1, 3);
    grid->addWidget(optContractPrinterType1, row++, 1, 1, 3);
    numContractPrinterXOffset =
        fuvModWizardPageLook::marginBox(tab, QStringLiteral("numContractPrinterXOffset"));
    numContractPrinterYOffset =
        fuvModWizardPageLook::marginBox(tab, QStringLiteral("numContractPrinterYOffset"));
    lblContractPrinterXOffset = named(new QLabel(QStringLiteral(" Left Margin"), tab),
                                      QStringLiteral("lblContractPrinterXOffset"));
    lblContractPrinterYOffset = named(new QLabel(QStringLiteral(" Top Margin"), tab),
                                      QStringLiteral("lblContractPrinterYOffset"));
    grid->addWidget(numContractPrinterXOffset, row, 0);
    grid->addWidget(lblContractPrinterXOffset, row, 1);
    grid->addWidget(numContractPrinterYOffset, row, 2);
    grid->addWidget(lblContractPrinterYOffset, row++, 3);
    auto* area = new QHBoxLayout;
    lblPrintArea0 =
        named(new QLabel(QStringLiteral(" Print Area:"), tab), QStringLiteral("lblPrintArea0"));
    lblPrintArea1 = named(new QLabel(tab), QStringLiteral("lblPrintArea1"));
    lblPrintArea2 = named(new QLabel(QStringLiteral("  Must be 8.25\" x 16.25\""), tab),
                          QStringLiteral("lblPrintArea2"));
    for (QLabel* label : {lblPrintArea0, lblPrintArea1, lblPrintArea2}) {
        label->setAutoFillBackground(true);
        label->setVisible(false);
        area->addWidget(label);
    }
    area->addStretch(1);
    grid->addLayout(area, row++, 0, 1, 4);
    lblPrinterError =
        named(new QLabel(QStringLiteral(" Printer Error"), tab), QStringLiteral("lblPrinterError"));
    lblPrinterError->setVisible(false);
    lblPrinterError->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    grid->addWidget(lblPrinterError, row++, 0, 1, 4);
    cmdPrintSample = new QPushButton(QStringLiteral("Print Sample Contract"), tab);
    cmdPrintSample->setObjectName(QStringLiteral("cmdPrintSample"));
    grid->addWidget(cmdPrintSample, row++, 0, 1, 2);
    lblContractCopiesInfo =
        named(new QLabel(QStringLiteral("You may want to print a certain number of copies of each "
                                        "contract by default.  For example, print one copy for the "
                                        "customer and one to keep as a record of the customer's "
                                        "signature."),
                         tab),
              QStringLiteral("lblContractCopiesInfo"));
    lblContractCopiesInfo->setWordWrap(true);
    numContractCopies = fuvModWizardPageLook::copiesBox(tab, QStringLiteral("numContractCopies"));
    grid->addWidget(numContractCopies, row, 0);
    grid->addWidget(lblContractCopiesInfo, row++, 1, 1, 3);
    lblDefaultContractType = named(new QLabel(QStringLiteral(" Default Contract Type"), tab),
                                   QStringLiteral("lblDefaultContractType"));
    cboContractType = new QComboBox(tab);
    cboContractType->setObjectName(QStringLiteral("cboContractType"));
    cboContractType->addItems(
        {QStringLiteral(" Sales Tax Deferred") + qevFrmContractCfgParts::kMiddleDot +
             QStringLiteral("Acturial Method of Earnings"),
         QStringLiteral(" Sales Tax Advanced") + qevFrmContractCfgParts::kMiddleDot +
             QStringLiteral("Acturial Method of Earnings")});
    chkHideContractType =
        new QCheckBox(QStringLiteral(" Disable Contract Type in Contract Wizard."), tab);
    chkHideContractType->setObjectName(QStringLiteral("chkHideContractType"));
    grid->addWidget(lblDefaultContractType, row, 0);
    grid->addWidget(cboContractType, row++, 1, 1, 3);
    grid->addWidget(chkHideContractType, row++, 1, 1, 3);
    Label1 = named(new QLabel(QStringLiteral("Note:  Print Settings will be saved locally, all "
                                             "other settings will be saved globally."),
                              tab),
                   QStringLiteral("Label1"));
    grid->addWidget(Label1, row++, 0, 1, 4);
    grid->setRowStretch(row, 1);
}

void qevFrmContractCfg::buildMiscTab(QWidget* tab)
{
    using qevFrmContractCfgParts::feeBox;
    using qevFrmContractCfgParts::named;
    auto* grid = new QGridLayout(tab);
    int row = 0;
    chkHideDeferredOptions = new QCheckBox(
        QStringLiteral(" Hide Deferred Downpayment Options in Contract Wizard. Checking this box "
                       "prevents sales staff from altering the Deferred Downpayment Amount."),
        tab);
    chkHideDeferredOptions->setObjectName(QStringLiteral("chkHideDeferredOptions"));
    grid->addWidget(chkHideDeferredOptions, row++, 0, 1, 3);
    chkInvTaxFinanced =
        new QCheckBox(QStringLiteral("Charge Customers Inventory Tax for Financed Deals"), tab);
    chkInvTaxFinanced->setObjectName(QStringLiteral("chkInvTaxFinanced"));
    chkChargeInventoryTaxCAsh =
        new QCheckBox(QStringLiteral("Charge Customers Inventory Tax for Cash Deals"), tab);
    chkChargeInventoryTaxCAsh->setObjectName(QStringLiteral("chkChargeInventoryTaxCAsh"));
    lblDefaultItemizedCharges0 = named(new QLabel(QStringLiteral(" Itemized Charges"), tab),
                                       QStringLiteral("lblDefaultItemizedCharges0"));
    lblDefaultItemizedCharges1 = named(new QLabel(QStringLiteral(" Inventory Tax"), tab),
                                       QStringLiteral("lblDefaultItemizedCharges1"));
    numDocumentaryFee =
        feeBox(tab, QStringLiteral("numDocumentaryFee"), QStringLiteral("#,##0.00"), 1000);
    numTitleFee = feeBox(tab, QStringLiteral("numTitleFee"), QStringLiteral("#,##0.00"), 999999);
    numLicenseFee = feeBox(tab, QStringLiteral("numLicenseFee"), QStringLiteral("0.00"), 999999);
    lblDocumentaryFee = named(new QLabel(QStringLiteral(" Docmentary Fee"), tab),
                              QStringLiteral("lblDocumentaryFee"));
    lblTitleFee =
        named(new QLabel(QStringLiteral(" Title Fee"), tab), QStringLiteral("lblTitleFee"));
    lblLicenseFee =
        named(new QLabel(QStringLiteral(" License Fee"), tab), QStringLiteral("lblLicenseFee"));
    grid->addWidget(lblDefaultItemizedCharges0, row++, 0, 1, 2);
    for (const auto& [label, box] :
         {std::pair{lblDocumentaryFee, numDocumentaryFee}, std::pair{lblTitleFee, numTitleFee},
          std::pair{lblLicenseFee, numLicenseFee}}) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->addWidget(lblDefaultItemizedCharges1, row++, 0, 1, 2);
    grid->addWidget(chkInvTaxFinanced, row++, 0, 1, 2);
    grid->addWidget(chkChargeInventoryTaxCAsh, row++, 0, 1, 2);
    lblDeferredDownpayment = named(new QLabel(QStringLiteral(" Deferred Downpayment"), tab),
                                   QStringLiteral("lblDeferredDownpayment"));
    lblDefaultDeferredDownpayment =
        named(new QLabel(QStringLiteral("By default, the following checked items will be "
                                        "included in the Deferred Downpayment."),
                         tab),
              QStringLiteral("lblDefaultDeferredDownpayment"));
    lblDefaultDeferredDownpayment->setWordWrap(true);
    lstDefaultDeferredDownpayment = new QListWidget(tab);
    lstDefaultDeferredDownpayment->setObjectName(QStringLiteral("lstDefaultDeferredDownpayment"));
    for (const QString& text : fuvClsDeferredItemNames::english()) {
        auto* item = new QListWidgetItem(text, lstDefaultDeferredDownpayment);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    const int top = 1;
    grid->addWidget(lblDeferredDownpayment, top, 2);
    grid->addWidget(lblDefaultDeferredDownpayment, top + 1, 2);
    grid->addWidget(lstDefaultDeferredDownpayment, top + 2, 2, row - top, 1);
    grid->setRowStretch(row, 1);
}

void qevFrmContractCfg::Reset()
{
    m_loading = true;
    auto settings = std::make_unique<fuvClsContractWizCfg>();
    settings->loadDB(false, false);
    const bool checked = chkOverrideGlobal->isChecked();
    const bool keepGlobal = !checked && m_Loaded;
    const bool forceLocal = checked && m_Loaded;
    settings->LoadReg(fuvModRegistry::RootKey::ClassesRoot, fuvModRegistry::contractSettingsKey(),
                      fuvClsContractWizCfg::registryValueName(), true, keepGlobal, forceLocal);
    m_settings = std::move(settings);
    connect(m_settings.get(), &fuvClsContractWizCfg::Change, this, [this] { showSettings(); });
    m_loading = false;
    m_Loaded = true;
    showSettings();
}

void qevFrmContractCfg::callChange()
{
    showSettings();
}

void qevFrmContractCfg::showSettings()
{
    if (m_loading || !m_settings)
        return;
    const fuvClsContractWizCfg& cfg = *m_settings;
    const fuvClsAmountFinanced& amount = *cfg.Contract()->AmountFinanced();
    if (!m_keepSwitch) {
        m_loading = true;
        chkOverrideGlobal->setChecked(cfg.OverRideGlobalSettings());
        m_loading = false;
    }
    numContractCopies->setValue(cfg.ContractCopies());
    numContractPrinterXOffset->setValue(fuvModMath::roundTo(cfg.ContractPrinterXOffset(), 4));
    numContractPrinterYOffset->setValue(fuvModMath::roundTo(cfg.ContractPrinterYOffset(), 4));
    numDocumentaryFee->setValue(amount.DocumentaryFee());
    numLicenseFee->setValue(amount.LicenseFee());
    numTitleFee->setValue(amount.TitleFee());
    // The saved printer, else the first one whose name begins with it.
    const QString wanted = QLatin1Char(' ') + cfg.ContractPrinter();
    int index = cboContractPrinter->findText(wanted, Qt::MatchFixedString);
    if (index < 0)
        index = cboContractPrinter->findText(wanted, Qt::MatchStartsWith);
    cboContractPrinter->setCurrentIndex(index);
    (cfg.ContractPrinterType() == 0 ? optContractPrinterType0 : optContractPrinterType1)
        ->setChecked(true);
    if (cfg.ContractPrinterType() != 0 && cfg.ContractPrinterType() != 1) {
        // No option of that index: neither is selected.
        auto* group = optContractPrinterType0->group();
        group->setExclusive(false);
        optContractPrinterType0->setChecked(false);
        optContractPrinterType1->setChecked(false);
        group->setExclusive(true);
    }
    chkHideDeferredOptions->setChecked(!cfg.ShowDeferredOptions());
    chkHideContractType->setChecked(!cfg.EnableContractType());
    chkInvTaxFinanced->setChecked(amount.invTaxChargedToCustomer());
    chkChargeInventoryTaxCAsh->setChecked(amount.invTaxChargedToCustomerCash());
    cboContractType->setCurrentIndex(cfg.ContractType() >= 0 &&
                                             cfg.ContractType() < cboContractType->count()
                                         ? cfg.ContractType()
                                         : -1);
    const fuvClsDeferredDownpayment& deferred = *amount.DeferredDownpayment();
    for (int i = 0; i < lstDefaultDeferredDownpayment->count(); ++i)
        lstDefaultDeferredDownpayment->item(i)->setCheckState(
            deferred.isDeferred(fuvClsDeferredDownpayment::Item(i)) ? Qt::Checked : Qt::Unchecked);
}

void qevFrmContractCfg::setSettingsEnabled(bool enabled)
{
    if (enabled)
        QApplication::restoreOverrideCursor();
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget* part : {static_cast<QWidget*>(fraGeneral), static_cast<QWidget*>(fraMisc),
                          static_cast<QWidget*>(fmeSave), static_cast<QWidget*>(SSTab1)})
        part->setEnabled(enabled);
}

void qevFrmContractCfg::clickOverride()
{
    if (m_loading)
        return;
    setSettingsEnabled(false);
    m_keepSwitch = true;
    Reset();
    m_keepSwitch = false;
    setSettingsEnabled(true);
    chkOverrideGlobal->setFocus();
}

void qevFrmContractCfg::printerClicked()
{
    for (QLabel* label : {lblPrintArea0, lblPrintArea1}) {
        fuvFrmEnterTradeIn::markField(label, true);
        label->setVisible(false);
    }
    lblPrintArea2->setVisible(false);
    lblPrinterError->setVisible(false);
    setSettingsEnabled(false);
    QThread::msleep(10);
    fuvClsPrintArea::Check check;
    const int index = cboContractPrinter->currentIndex();
    const QStringList installed = m_printers.installed();
    if (index >= 0 && index < installed.size()) {
        check = fuvClsPrintArea::onPrinter(m_printers, installed.at(index),
                                           fuvClsPrintArea::tallPaper(),
                                           fuvClsPrintArea::tallMinimum());
        if (check.answer.ok())
            lblPrintArea1->setText(check.text);
    }
    setSettingsEnabled(true);
    if (check.tooSmall) {
        for (QLabel* label : {lblPrintArea0, lblPrintArea1}) {
            fuvFrmEnterTradeIn::markField(label, false);
            label->setVisible(true);
        }
        lblPrintArea2->setVisible(true);
    }
    const QString error = fuvClsPrintArea::errorText(check.answer);
    lblPrinterError->setText(error);
    lblPrinterError->setVisible(!error.isEmpty());
    if (isVisible())
        focusControl(cboContractPrinter);
}

void qevFrmContractCfg::bringTabOf(const QWidget* focused)
{
    if (!focused)
        return;
    const std::pair<const QWidget*, int> controls[] = {
        {cboContractPrinter, 0}, {cboContractType, 0},   {chkOverrideGlobal, 0},
        {cmdPrintSample, 0},     {numContractCopies, 0}, {lstDefaultDeferredDownpayment, 1},
        {numLicenseFee, 1}};
    for (const auto& [control, tab] : controls)
        if (control == focused || control->isAncestorOf(focused))
            SSTab1->setCurrentIndex(tab);
}

void qevFrmContractCfg::focusControl(QWidget* control)
{
    bringTabOf(control);
    control->setFocus();
}

QString qevFrmContractCfg::chosenPrinter() const
{
    QString name = cboContractPrinter->currentText();
    while (name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    return name;
}

void qevFrmContractCfg::clickPrintSample()
{
    if (cboContractPrinter->currentText().isEmpty()) {
        MessageBox::show(QStringLiteral("Choose Printer!"), QString());
        return;
    }
    setSettingsEnabled(false);
    modMainForm::letPendingEventsRun(this);
    QThread::msleep(1);
    setSettingsEnabled(true);
    cmdPrintSample->setFocus();
    // The sample shows the settings' own template contract: its fees as
    // they stand in the window's settings.
    const QSharedPointer<fuvClsContract> sample =
        m_settings ? m_settings->Contract() : QSharedPointer<fuvClsContract>::create();
    const int type = optContractPrinterType0->isChecked() ? 0 : 1;
    const double left = numContractPrinterXOffset->value();
    const double top = numContractPrinterYOffset->value();
    const QString printer = chosenPrinter();
    fuvClsContractFormDrawing form;
    m_printers.printOnLegal(
        1, QStringLiteral("Sample Contract"),
        [&](fuvClsPrintSurface& surface, const fuvClsContractPrinters::Answer& paper) {
            fuvModPrintContract::printContractPage(&surface, sample.data(), true, type, left, top,
                                                   form, printer, paper);
        });
}

std::unique_ptr<fuvClsContractWizCfg> qevFrmContractCfg::settingsFromControls() const
{
    auto cfg = std::make_unique<fuvClsContractWizCfg>();
    fuvClsAmountFinanced& amount = *cfg->Contract()->AmountFinanced();
    fuvClsDeferredDownpayment& deferred = *amount.DeferredDownpayment();
    for (int i = 0; i < lstDefaultDeferredDownpayment->count(); ++i)
        deferred.setDeferred(fuvClsDeferredDownpayment::Item(i),
                             lstDefaultDeferredDownpayment->item(i)->checkState() == Qt::Checked);
    cfg->setOverRideGlobalSettings(chkOverrideGlobal->checkState() != Qt::Unchecked);
    amount.setTitleFee(numTitleFee->value());
    amount.setLicenseFee(numLicenseFee->value());
    amount.setDocumentaryFee(numDocumentaryFee->value());
    cfg->setContractCopies(static_cast<qint16>(std::nearbyint(numContractCopies->value())));
    cfg->setContractPrinterXOffset(numContractPrinterXOffset->value());
    cfg->setContractPrinterYOffset(numContractPrinterYOffset->value());
    cfg->setContractPrinter(chosenPrinter());
    amount.setInvTaxChargedToCustomer(chkInvTaxFinanced->isChecked());
    amount.setInvTaxChargedToCustomerCash(chkChargeInventoryTaxCAsh->isChecked());
    cfg->setContractPrinterType(optContractPrinterType0->isChecked() ? 0 : 1);
    cfg->setShowDeferredOptions(!chkHideDeferredOptions->isChecked());
    cfg->setEnableContractType(!chkHideContractType->isChecked());
    cfg->setContractType(cboContractType->currentIndex());
    return cfg;
}

void qevFrmContractCfg::clickSave()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    const std::unique_ptr<fuvClsContractWizCfg> cfg = settingsFromControls();
    if (cboContractPrinter->currentText().isEmpty()) {
        MessageBox::show(QStringLiteral("Please choose a contract printer."), QString());
    } else {
        qevClsErrorMsgs errors;
        if (m_client.updateContractSettings(m_user, *cfg, errors))
            MessageBox::show(QStringLiteral("Updated!"), QStringLiteral("Success!"));
        else
            MessageBox::show(QStringLiteral("An Error Has Occured: ") + errors.Display(),
                             QStringLiteral("Error."));
    }
    modMainForm::endBusy(this);
}

void qevFrmContractCfg::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && fuvModVersion::isSpanish())
        SetSpanish();
}

void qevFrmContractCfg::SetSpanish()
{
    SSTab1->setTabText(0, QStringLiteral("Preferencias Generales"));
    SSTab1->setTabText(1, QStringLiteral("Preferencias Varias"));
    cboContractType->setItemText(
        0, QStringLiteral("Impuesto de Venta Diferido - Metodo Actuarial de Ingresos"));
    cboContractType->setItemText(
        1, QStringLiteral("Impuesto de Venta Avanzado - Metodo Actuarial de Ingresos"));
    chkHideContractType->setText(
        QStringLiteral("Deshabilitar Tipo de Contrato en el Operador de Contrado"));
    lblPrintSettings->setText(QStringLiteral("Preferencias de Impresion"));
    lblContractPrinter->setText(QStringLiteral("Impresor de Contrato"));
    lblContractPrinterType->setText(QStringLiteral("Salida de Contrato"));
    lblPrintArea0->setText(QStringLiteral("Area de Impresion"));
    lblPrintArea2->setText(QStringLiteral("Debe ser 8.25 x 16.25"));
    cmdPrintSample->setText(QStringLiteral("Imprimir Muestra de Contrato"));
    optContractPrinterType0->setText(
        QStringLiteral("Imprimir Imagen y Datos de Contrato (Laser e Inyección de Tinta)"));
    optContractPrinterType1->setText(QStringLiteral("Imprimir Datos (Matriz de Punto)"));
    lblContractPrinterXOffset->setText(QStringLiteral("Margen Izquierdo"));
    lblContractPrinterYOffset->setText(QStringLiteral("Margen Superior"));
    lblContractCopiesInfo->setText(QStringLiteral(
        "Usted puede desear imprimir cierto número de copias de cada contrato por defecto. Por "
        "ejemplo, copia de la impresión una para el cliente y una a guardar como expediente de "
        "la firma del cliente."));
    chkOverrideGlobal->setText(
        QStringLiteral("Usar Mis Preferencias Locales para Imprimir Contratos"));
    Label1->setText(QStringLiteral("Nota: Los ajustes de la impresión serán ahorrados "
                                   "localmente, el resto de los ajustes serán ahorrados global."));
    cmdSave->setText(QStringLiteral("Guardar"));
    lblDeferredDownpayment->setText(QStringLiteral("Enganche Diferido"));
    lblDefaultDeferredDownpayment->setText(
        QStringLiteral("Por el defecto, los artículos comprobados siguientes serán incluidos en "
                       "el enganche diferido."));
    const QStringList items = fuvClsDeferredItemNames::spanish();
    for (int i = 0; i < lstDefaultDeferredDownpayment->count() && i < items.size(); ++i)
        lstDefaultDeferredDownpayment->item(i)->setText(items.at(i));
    chkHideDeferredOptions->setText(QStringLiteral(
        "Ocultar las Opciones del Enganche Diferido en el Operador de Contrato. Aprobando esta "
        "Opcion, evitara que el personal de ventas altere la cantidad del Enganche Diferido"));
    lblDefaultItemizedCharges0->setText(QStringLiteral("Detalle de Cobros"));
    lblDocumentaryFee->setText(QStringLiteral("Cuota por Documentacion"));
    lblTitleFee->setText(QStringLiteral("Cuota por Titulo"));
    lblLicenseFee->setText(QStringLiteral("Cuota por Licencia"));
    lblDefaultItemizedCharges1->setText(QStringLiteral("Impuesto por Inventario"));
    chkChargeInventoryTaxCAsh->setText(
        QStringLiteral("Cobrar a Cliente Impuesto por Inventario venta al Contado"));
    chkInvTaxFinanced->setText(
        QStringLiteral("Cobrar a Cliente Impuesto por Inventaria por Financiamiento"));
}
