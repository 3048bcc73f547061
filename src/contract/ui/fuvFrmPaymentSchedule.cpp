#include "contract/ui/fuvFrmPaymentSchedule.h"

#include "common/fuvModMath.h"
#include "common/ui/modMainForm.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsFigureLoop.h"
#include "contract/fuvClsPaymentLimits.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsProgressIndicator.h"
#include "contract/fuvClsSummaryText.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvFrmScheduleTabs.h"
#include "contract/ui/fuvFrmWizardNavigation.h"
#include "contract/ui/fuvModWizardPageLook.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "db/fuvModVersion.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The page's progress bar as the finance engine sees it.
class fuvFrmPaymentScheduleProgress final : public fuvClsProgressIndicator {
public:
    explicit fuvFrmPaymentScheduleProgress(QProgressBar* bar) : m_bar(bar) {}
    int value() const override { return m_bar->value(); }
    void setValue(int value) override { m_bar->setValue(value); }
    int minimum() const override { return m_bar->minimum(); }
    int maximum() const override { return m_bar->maximum(); }

private:
    QProgressBar* m_bar;
};

const QString paymentScheduleCrLf = QStringLiteral("\r\n");
// Key codes of the arrows, as the number boxes report them.
constexpr int paymentScheduleVkUp = 38;
constexpr int paymentScheduleVkDown = 40;

QDateEdit* paymentScheduleDatePicker(QWidget* parent, const QString& name)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

fuvFrmPaymentSchedule::fuvFrmPaymentSchedule(QWidget* parent)
    : fuvFrmWizardPageWindow<fuvClsPaymentSchedulePage>(parent)
{
    setWindowTitle(QStringLiteral("Payment Schedule"));
    buildWindow();
    contractGridRows = tabSchedule->contractGridRowCount();
    if (fuvModVersion::isSpanish())
        SetSpanish();
    setContract(QSharedPointer<fuvClsContract>::create());
    m_aprTableLoaded = true;
    // Target entry 0 is chosen at load, as a click on it would.
    cboTargetValue->setCurrentIndex(0);
    targetClicked(0);
}

bool fuvFrmPaymentSchedule::EnableContractType() const
{
    return cboContractType->isEnabled();
}

void fuvFrmPaymentSchedule::setMaxContractYears(int years)
{
    m_maxContractYears = years;
    numNumberOfPayments->setMax(maxPayments());
}

QSharedPointer<fuvClsAmountFinanced> fuvFrmPaymentSchedule::AmountFinanced() const
{
    return contract() ? contract()->AmountFinanced() : nullptr;
}

QSharedPointer<fuvClsPaymentSchedule> fuvFrmPaymentSchedule::PaymentSchedule() const
{
    return contract() ? contract()->PaymentSchedule() : nullptr;
}

QSharedPointer<fuvClsVehicle> fuvFrmPaymentSchedule::vehicle() const
{
    return contract() ? contract()->vehicle() : nullptr;
}

void fuvFrmPaymentSchedule::SetSpanish()
{
    fuvModWizardPageLook::setSpanishCaptions(
        this,
        {{QStringLiteral("Specify the payment period and financing information, then click "
                         "Figure."),
          QStringLiteral("Especifique el periodo de pagos y la informacion de Financiamiento, "
                         "seleccione Calcular")},
         {QStringLiteral(" Annual Percentage Rate (APR)"),
          QStringLiteral("Cuota de Porcentaje Anual (APR)")},
         {QStringLiteral(" Finance Charge"), QStringLiteral("Cargo por Financiamiento")},
         {QStringLiteral(" Payment Period"), QStringLiteral("Período de Pago")},
         {QStringLiteral("  Payment Amount Limit"), QStringLiteral("Limite de Pago")},
         {QStringLiteral("  Number Of Payments"), QStringLiteral("Numero de Pagos")},
         {QStringLiteral(" Contract Date"), QStringLiteral("Fecha de Contrato")},
         {QStringLiteral(" Deferred Payment Date"), QStringLiteral("Fecha para Pago Diferido")},
         {QStringLiteral(" First Payment Date"), QStringLiteral("Fecha para Primer Pago")},
         {QStringLiteral(" Second Payment Date"), QStringLiteral("Fecha para Segundo Pago")},
         {QStringLiteral(" Contract Type"), QStringLiteral("Tipo de Contrato")},
         {QStringLiteral(" APR Limit"), QStringLiteral("Limite APR")},
         {QStringLiteral(" Vehicle Year"), QStringLiteral("Año del Vehiculo")},
         {QStringLiteral("APR Table"), QStringLiteral("Tabla APR")},
         {QStringLiteral("Contract Schedule"), QStringLiteral("Tabla Contrato")},
         {QStringLiteral("Loan Schedule"), QStringLiteral("Tabla Préstamo")},
         {QStringLiteral(" Months"), QStringLiteral("Meses")},
         {QStringLiteral(" New "), QStringLiteral("Nuevo")},
         {QStringLiteral("1-2 years"), QStringLiteral("1-2 Años")},
         {QStringLiteral("3-4 years"), QStringLiteral("3-4 Años")},
         {QStringLiteral("5+ years"), QStringLiteral("5+ Años")},
         {QStringLiteral("Vehicle Age"), QStringLiteral("Edad del Vehiculo")},
         {QStringLiteral("Max Add-On"), QStringLiteral("Maximo Agregado")},
         {QStringLiteral("Max APR"), QStringLiteral("Maximo APR")},
         {QStringLiteral(" Amount Financed"), QStringLiteral("Cantidad Financiada")},
         {QStringLiteral(" Payment Amount"), QStringLiteral("Pago")},
         {QStringLiteral(" Annual Percentage Rate"), QStringLiteral("Tasa de Porcentaje Anual")},
         {QStringLiteral(" Unpaid Balance Plus Itemized Charges"),
          QStringLiteral("Balance más Cargo por Impuestos")},
         {QStringLiteral(" Principal Portion of  Payment"),
          QStringLiteral("Parte Principal del Pago")},
         {QStringLiteral(" Effective Rate"), QStringLiteral("Tasa Efectiva")},
         {QStringLiteral(" Date"), QStringLiteral("Fecha")},
         {QStringLiteral(" Days"), QStringLiteral("Dias")},
         {QStringLiteral("Interest"), QStringLiteral("Interes")},
         {QStringLiteral("Print Table"), QStringLiteral("Imprimir Tabla")},
         {QStringLiteral("< &Back "), QStringLiteral("Regresar")},
         {QStringLiteral("&Close"), QStringLiteral("Cerrar")}});
    fuvModWizardPageLook::setComboEntries(cboPaymentPeriod, {QStringLiteral("Pagos Mensuales"),
                                                             QStringLiteral("Pagos Semimensuales"),
                                                             QStringLiteral("Pagos Catorcenales"),
                                                             QStringLiteral("Pagos Semanales")});
    fuvModWizardPageLook::setComboEntries(
        cboContractType,
        {QStringLiteral("Impuesto de Venta Diferido - Metodo Actuarial de Ingresos"),
         QStringLiteral("Impuesto de Venta Avanzado - Metodo Actuarial de Ingresos")});
    fuvModWizardPageLook::setComboEntries(
        cboTargetValue,
        {QStringLiteral("Limite Maximo APR"), QStringLiteral("Limite Personalizado APR"),
         QStringLiteral("Limite Personalizado de Cuota Efectiva")});
    cmdNext->setText(QStringLiteral("Calcular"));
}

fuvFrmPaymentSchedule::~fuvFrmPaymentSchedule()
{
    disconnect(m_changeConnection);
}

void fuvFrmPaymentSchedule::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* instructions = new QLabel(
        QStringLiteral("Specify the payment period and financing information, then click Figure."),
        this);
    instructions->setObjectName(QStringLiteral("lblInstructions"));
    layout->addWidget(instructions);

    fraHeader = new QWidget(this);
    auto* header = new QHBoxLayout(fraHeader);
    numAnnualPercentageRate = fuvModWizardPageLook::numberBox(
        fraHeader, QStringLiteral("numAnnualPercentageRate"), QStringLiteral("0.00%"), 0, 100);
    numFinanceCharge = fuvModWizardPageLook::numberBox(
        fraHeader, QStringLiteral("numFinanceCharge"), QStringLiteral("#,##0.00"), 0, 9999999);
    numAnnualPercentageRate->setEnabled(false);
    numFinanceCharge->setEnabled(false);
    header->addWidget(new QLabel(QStringLiteral(" Annual Percentage Rate (APR)"), fraHeader));
    header->addWidget(numAnnualPercentageRate);
    header->addWidget(new QLabel(QStringLiteral(" Finance Charge"), fraHeader));
    header->addWidget(numFinanceCharge);
    layout->addWidget(fraHeader);

    // The inputs share one host, so that figuring can lock them together
    // without touching the enabled state each of them keeps.
    fraInputs = new QWidget(this);
    fraInputs->setObjectName(QStringLiteral("fraInputs"));
    auto* inputs = new QGridLayout(fraInputs);
    inputs->setContentsMargins(0, 0, 0, 0);
    cboPaymentPeriod = new QComboBox(this);
    cboPaymentPeriod->setObjectName(QStringLiteral("cboPaymentPeriod"));
    cboPaymentPeriod->addItems(
        {QStringLiteral(" Monthly payment(s)"), QStringLiteral(" Semimonthly payment(s)"),
         QStringLiteral(" Biweekly payment(s)"), QStringLiteral(" Weekly payment(s)")});
    optPaymentAmountLimit = new QRadioButton(QStringLiteral("  Payment Amount Limit"), this);
    optPaymentAmountLimit->setObjectName(QStringLiteral("optPaymentAmountLimit"));
    optNumberOfPayments = new QRadioButton(QStringLiteral("  Number Of Payments"), this);
    optNumberOfPayments->setObjectName(QStringLiteral("optNumberOfPayments"));
    numPaymentAmountLimit = fuvModWizardPageLook::numberBox(
        this, QStringLiteral("numPaymentAmountLimit"), QStringLiteral("$#,##0.00"), 1, 999999);
    numNumberOfPayments = fuvModWizardPageLook::numberBox(
        this, QStringLiteral("numNumberOfPayments"), QStringLiteral("0"), 1, 520);
    dtpContractDate = paymentScheduleDatePicker(this, QStringLiteral("dtpContractDate"));
    dtpDeferredDate = paymentScheduleDatePicker(this, QStringLiteral("dtpDeferredDate"));
    dtpPayment1Date = paymentScheduleDatePicker(this, QStringLiteral("dtpPayment1Date"));
    dtpPayment2Date = paymentScheduleDatePicker(this, QStringLiteral("dtpPayment2Date"));
    cboContractType = new QComboBox(this);
    cboContractType->setObjectName(QStringLiteral("cboContractType"));
    cboContractType->addItems(
        {QStringLiteral(" Sales Tax Deferred\u00B7Acturial Method of Earnings"),
         QStringLiteral(" Sales Tax Advanced\u00B7Acturial Method of Earnings")});
    cboTargetValue = new QComboBox(this);
    cboTargetValue->setObjectName(QStringLiteral("cboTargetValue"));
    cboTargetValue->addItems({QStringLiteral(" Maximum APR Limit"),
                              QStringLiteral(" Custom APR Limit"),
                              QStringLiteral(" Custom Effective Rate Limit")});
    numTargetValue = fuvModWizardPageLook::numberBox(this, QStringLiteral("numTargetValue"),
                                                     QStringLiteral("0.00%"), 0, 1);
    numTargetValue->setIncrement(0.01);
    numVehicleYear = fuvModWizardPageLook::numberBox(this, QStringLiteral("numVehicleYear"),
                                                     QStringLiteral("yyyy"), 0, 9999);
    int row = 0;
    const auto addRow = [&](const QString& caption, QWidget* input, QWidget* second = nullptr) {
        if (!caption.isEmpty())
            inputs->addWidget(new QLabel(caption, this), row, 0);
        inputs->addWidget(input, row, 1);
        if (second != nullptr)
            inputs->addWidget(second, row, 2);
        ++row;
    };
    addRow(QStringLiteral(" Payment Period"), cboPaymentPeriod);
    inputs->addWidget(optPaymentAmountLimit, row, 0);
    addRow(QString(), numPaymentAmountLimit);
    inputs->addWidget(optNumberOfPayments, row, 0);
    addRow(QString(), numNumberOfPayments);
    addRow(QStringLiteral(" Contract Date"), dtpContractDate);
    addRow(QStringLiteral(" Deferred Payment Date"), dtpDeferredDate);
    addRow(QStringLiteral(" First Payment Date"), dtpPayment1Date);
    addRow(QStringLiteral(" Second Payment Date"), dtpPayment2Date);
    addRow(QStringLiteral(" Contract Type"), cboContractType);
    addRow(QStringLiteral(" APR Limit"), cboTargetValue, numTargetValue);
    addRow(QStringLiteral(" Vehicle Year"), numVehicleYear);
    inputs->setRowStretch(row, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(fraInputs);
    tabSchedule = new fuvFrmScheduleTabs(m_aprTable, this);
    body->addWidget(tabSchedule, 1);
    layout->addLayout(body, 1);

    prgProgress = new QProgressBar(this);
    prgProgress->setObjectName(QStringLiteral("prgProgress"));
    prgProgress->setVisible(false);
    layout->addWidget(prgProgress);

    const fuvFrmWizardNavigation navigation(this, QStringLiteral("&Figure"));
    cmdEditContract = navigation.cmdEditContract;
    cmdBack = navigation.cmdBack;
    cmdNext = navigation.cmdNext;
    cmdClose = navigation.cmdClose;
    cmdPrintTable = new QPushButton(QStringLiteral("Print Table"), this);
    cmdPrintTable->setObjectName(QStringLiteral("cmdPrintTable"));
    navigation.row->insertWidget(0, cmdPrintTable);
    fraNavigation = navigation.frame(this);
    layout->addWidget(fraNavigation);
    navigation.connectEditContract(this, [this] { return contractWizard(); });
    setBackButton(cmdBack);
    resize(980, 560);

    optPaymentAmountLimit->setChecked(true);
    selectOption(true);
    SelectionClick::onClick(cboPaymentPeriod, this,
                            [this] { periodClicked(cboPaymentPeriod->currentIndex()); });
    SelectionClick::onChosen(optPaymentAmountLimit, this, [this] { selectOption(true); });
    SelectionClick::onChosen(optNumberOfPayments, this, [this] { selectOption(false); });
    connect(numPaymentAmountLimit, &fuvCtlNumberBox::Change, this, [this] { limitChanged(); });
    connect(numNumberOfPayments, &fuvCtlNumberBox::Change, this, [this] { countChanged(); });
    for (QDateEdit* picker : {dtpContractDate, dtpDeferredDate, dtpPayment1Date, dtpPayment2Date})
        connect(picker, &QDateEdit::editingFinished, this, [this, picker] { dateLeft(picker); });
    SelectionClick::onClick(cboContractType, this, [this] {
        if (!m_refreshing && contract() && cboContractType->currentIndex() >= 0)
            contract()->setContractType(cboContractType->currentIndex());
    });
    SelectionClick::onClick(cboTargetValue, this,
                            [this] { targetClicked(cboTargetValue->currentIndex()); });
    connect(numTargetValue, &fuvCtlNumberBox::Change, this, [this] {
        if (!m_refreshing && contract())
            showFigured(numTargetValue->value() == contract()->targetValue());
    });
    connect(numTargetValue->textBox(), &QLineEdit::editingFinished, this, [this] {
        if (m_refreshing || !contract())
            return;
        if (cboTargetValue->currentIndex() == 1)
            contract()->setTargetContractApr(numTargetValue->value());
        else if (cboTargetValue->currentIndex() == 2)
            contract()->setTargetLoanApr(numTargetValue->value());
    });
    connect(numVehicleYear, &fuvCtlNumberBox::Change, this, [this] {
        if (!contract())
            return;
        const auto vehicle = contract()->vehicle();
        if (numVehicleYear->value() == 0) {
            numVehicleYear->setValue(QDate::currentDate().year() + 1);
            fuvModControls::selectAllText(numVehicleYear);
            return;
        }
        const int length = int(numVehicleYear->Text().trimmed().size());
        if (length == 4 || (length == 2 && numVehicleYear->value() > 20)) {
            vehicle->setYear(int(numVehicleYear->value()));
            if (numVehicleYear->value() != vehicle->Year()) {
                numVehicleYear->setValue(vehicle->Year());
                fuvModControls::selectAllText(numVehicleYear);
            }
        }
    });
    connect(numPaymentAmountLimit->textBox(), &QLineEdit::editingFinished, this,
            [this] { validateLimit(); });
    // The arrow keys step between the limit and the number of payments.
    connect(numPaymentAmountLimit, &fuvCtlNumberBox::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == paymentScheduleVkDown) {
            optNumberOfPayments->setFocus();
            keyCode = 0;
        }
    });
    connect(numNumberOfPayments, &fuvCtlNumberBox::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == paymentScheduleVkUp) {
            optPaymentAmountLimit->setFocus();
            keyCode = 0;
        }
    });
    cboContractType->installEventFilter(this);
    numPaymentAmountLimit->textBox()->installEventFilter(this);
    numVehicleYear->textBox()->installEventFilter(this);
    // A click or a key that moves the selection marks the contract's cell
    // again: the table only shows where the contract stands.
    connect(tabSchedule->aprGrid(), &QTableWidget::cellClicked, this, [this] { showMaxApr(); });
    connect(tabSchedule->aprGrid(), &QTableWidget::currentCellChanged, this, [this] {
        if (!m_markingApr)
            showMaxApr();
    });
    connect(cmdPrintTable, &QPushButton::clicked, this, [this] { printTable(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { clickNext(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        focusAmountField();
        if (auto* wizard = contractWizard())
            wizard->ShowPrev();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        focusAmountField();
        if (auto* wizard = contractWizard())
            wizard->Finish();
    });
}

void fuvFrmPaymentSchedule::contractChanged()
{
    disconnect(m_changeConnection);
    m_watched = contract();
    if (!m_watched)
        return;
    m_watched->setSuppressUsRuleMsgBox(true);
    m_changeConnection =
        connect(m_watched.data(), &fuvClsContract::Change, this, [this] { m_Contract_Change(); });
    m_Contract_Change();
}

int fuvFrmPaymentSchedule::maxPayments() const
{
    if (!contract())
        return 60;
    return int(std::lround(m_maxContractYears * contract()->PaymentSchedule()->PaymentsPerYear()));
}

double fuvFrmPaymentSchedule::paymentForCount(int count) const
{
    return fuvClsPaymentLimits::forContract(*contract(), m_maxContractYears).paymentForCount(count);
}

double fuvFrmPaymentSchedule::minimumPaymentLimit() const
{
    return fuvClsPaymentLimits::forContract(*contract(), m_maxContractYears).minimumPaymentLimit();
}

int fuvFrmPaymentSchedule::paymentsForLimit(double limit) const
{
    return fuvClsPaymentLimits::forContract(*contract(), m_maxContractYears)
        .paymentsForLimit(limit);
}

void fuvFrmPaymentSchedule::m_Contract_Change()
{
    const auto c = contract();
    if (!c)
        return;
    m_refreshing = true;
    const auto schedule = c->PaymentSchedule();
    numFinanceCharge->setValue(c->FinanceCharge());
    numAnnualPercentageRate->setValue(c->ContractApr());
    if (c->ContractType() == 0 || c->ContractType() == 1)
        cboContractType->setCurrentIndex(c->ContractType());
    static const int targetEntries[] = {0, 2, 1};
    if (c->selectedTarget() >= 0 && c->selectedTarget() <= 2)
        cboTargetValue->setCurrentIndex(targetEntries[c->selectedTarget()]);
    // The target box's enabled state is the target choice's (its click runs
    // when the entry changes), and Edit Contract's: not redone here.
    numTargetValue->setMax(c->MaxLegalApr());
    numTargetValue->setValue(c->targetValue());
    numNumberOfPayments->setMax(maxPayments());
    const double af = c->AmountFinanced()->AmountFinanced();
    if (af != m_lastAmountFinanced) {
        m_lastAmountFinanced = af;
        const int count = m_readOnly ? schedule->NumberOfPayments()
                                     : int(std::lround(schedule->PaymentsPerYear()));
        numPaymentAmountLimit->setValue(fuvModMath::roundTo(paymentForCount(count), 2));
    }
    numVehicleYear->setEnabled(!m_readOnly && c->vehicle()->Make()->value().toString().isEmpty());
    numVehicleYear->setValue(c->vehicle()->Year());
    numNumberOfPayments->setValue(schedule->NumberOfPayments());
    cboPaymentPeriod->setCurrentIndex(schedule->PaymentPeriod());
    dtpContractDate->setDate(schedule->ContractDate());
    dtpDeferredDate->setDate(schedule->DeferredDate());
    dtpPayment1Date->setDate(schedule->Payment1Date());
    dtpPayment2Date->setDate(schedule->Payment2Date());
    dtpPayment2Date->setEnabled(!m_readOnly &&
                                schedule->PaymentPeriod() == fuvClsPaymentSchedule::Semimonthly);
    tabSchedule->showContract(*c);
    showMaxApr();
    showFigured(c->Figured() && cmdNext->isEnabled());
    m_refreshing = false;
}

bool fuvFrmPaymentSchedule::figureState() const
{
    return cmdNext->text() == QStringLiteral("&Figure") ||
           cmdNext->text() == QStringLiteral("Calcular");
}

void fuvFrmPaymentSchedule::showFigured(bool figured)
{
    QFont font = cmdNext->font();
    font.setBold(!figured);
    cmdNext->setFont(font);
    if (fuvModVersion::isSpanish())
        cmdNext->setText(figured ? QStringLiteral("Siguiente") : QStringLiteral("Calcular"));
    else
        cmdNext->setText(figured ? QStringLiteral("&Next >") : QStringLiteral("&Figure"));
    cmdNext->setEnabled(figured || m_enableFigure);
    // The new caption is drawn before the schedules are filled or cleared.
    // Only the drawing runs here: a pending focus step of a box (its text
    // selected) run in the middle of a keystroke would swallow what is typed.
    cmdNext->repaint();
    QThread::msleep(1);
    if (figured) {
        tabSchedule->showContract(*contract());
        tabSchedule->fillContractSchedule(*contract());
        tabSchedule->fillLoanSchedule(*contract());
    } else {
        tabSchedule->clearContractSchedule(contractGridRows);
        tabSchedule->clearLoanSchedule(contractGridRows);
    }
    fraHeader->setVisible(figured);
    tabSchedule->setCurrentIndex(figured ? 1 : 0);
}

void fuvFrmPaymentSchedule::showMaxApr()
{
    if (!contract())
        return;
    const QScopedValueRollback marking(m_markingApr, true);
    tabSchedule->showMaxApr(*contract());
}

void fuvFrmPaymentSchedule::selectOption(bool limit)
{
    if (m_readOnly)
        return;
    fuvCtlNumberBox* own = limit ? numPaymentAmountLimit : numNumberOfPayments;
    fuvCtlNumberBox* other = limit ? numNumberOfPayments : numPaymentAmountLimit;
    other->setEnabled(false);
    other->setFocusPolicy(Qt::NoFocus);
    own->setEnabled(true);
    own->setFocusPolicy(Qt::StrongFocus);
    if (isVisible())
        own->setFocus();
}

void fuvFrmPaymentSchedule::periodClicked(int index)
{
    if (m_refreshing || !contract() || index < 0)
        return;
    contract()->PaymentSchedule()->setPaymentPeriod(index);
    numNumberOfPayments->setMax(maxPayments());
    const int perYear = int(std::lround(contract()->PaymentSchedule()->PaymentsPerYear()));
    numNumberOfPayments->setValue(perYear);
    numPaymentAmountLimit->setValue(fuvModMath::roundTo(paymentForCount(perYear), 2));
    showMaxApr();
}

void fuvFrmPaymentSchedule::limitChanged()
{
    if (!optPaymentAmountLimit->isChecked() || !contract())
        return;
    showFigured(false);
    const int count = paymentsForLimit(numPaymentAmountLimit->value());
    if (count != int(numNumberOfPayments->value()) && !m_readOnly)
        numNumberOfPayments->setValue(count);
}

void fuvFrmPaymentSchedule::countChanged()
{
    if (!contract())
        return;
    const int count = int(std::lround(numNumberOfPayments->value()));
    contract()->PaymentSchedule()->setNumberOfPayments(count);
    showMaxApr();
    if (optNumberOfPayments->isChecked())
        numPaymentAmountLimit->setValue(fuvModMath::roundTo(paymentForCount(count), 2));
}

bool fuvFrmPaymentSchedule::validateLimit()
{
    if (m_validatingLimit || !contract() || !numPaymentAmountLimit->isEnabled())
        return true;
    m_validatingLimit = true;
    const double minimum = minimumPaymentLimit();
    bool accepted = true;
    if (numPaymentAmountLimit->value() < minimum) {
        MessageBox::show(QStringLiteral("The minimum payment amount limit for this   ") +
                             paymentScheduleCrLf + QStringLiteral("contract is ") +
                             fuvClsSummaryText::money(minimum) + QStringLiteral(".   "),
                         QStringLiteral("Payment Amount Limit Too Low"));
        numPaymentAmountLimit->setValue(minimum);
        numPaymentAmountLimit->setFocus();
        accepted = false;
    }
    m_validatingLimit = false;
    return accepted;
}

void fuvFrmPaymentSchedule::dateLeft(QDateEdit* picker)
{
    if (m_refreshing || !contract())
        return;
    // A half-typed field is taken by the picker's own parser before reading.
    picker->interpretText();
    const QDate date = picker->date();
    const auto schedule = contract()->PaymentSchedule();
    QStringList broken;
    QString title;
    if (picker == dtpDeferredDate) {
        title = QStringLiteral("Deferred Payment Date");
        if (date < schedule->ContractDate())
            broken << QStringLiteral("The Deferred Payment Date may not   ") + paymentScheduleCrLf +
                          QStringLiteral("be before the Contract Date.");
        if (date >= schedule->Payment2Date())
            broken << QStringLiteral("The Deferred Payment Date must be   ") + paymentScheduleCrLf +
                          QStringLiteral("before the Second Payment Date.    ");
    } else if (picker == dtpPayment1Date) {
        title = QStringLiteral("First Payment Date");
        if (date < schedule->ContractDate())
            broken << QStringLiteral("The First Payment Date may not   ") + paymentScheduleCrLf +
                          QStringLiteral("be before the Contract Date.");
    } else if (picker == dtpPayment2Date) {
        title = QStringLiteral("Second Payment Date");
        if (date < schedule->Payment1Date())
            broken << QStringLiteral("The Second Payment Date must be   ") + paymentScheduleCrLf +
                          QStringLiteral("after the First Payment Date.");
        if (date > schedule->MaxPayment2Date())
            broken << QStringLiteral("The Second Payment Date must be   ") + paymentScheduleCrLf +
                          QStringLiteral("before the third payment.    ");
    }
    for (const QString& text : broken)
        MessageBox::show(text, title);
    // Passing through a picker without changing it must not put the later
    // dates back to their defaults.
    const QDate held = picker == dtpContractDate   ? schedule->ContractDate()
                       : picker == dtpDeferredDate ? schedule->DeferredDate()
                       : picker == dtpPayment1Date ? schedule->Payment1Date()
                                                   : schedule->Payment2Date();
    if (date == held && broken.isEmpty())
        return;
    if (picker == dtpContractDate)
        schedule->setContractDate(date);
    else if (picker == dtpDeferredDate)
        schedule->setDeferredDate(date);
    else if (picker == dtpPayment1Date)
        schedule->setPayment1Date(date);
    else
        schedule->setPayment2Date(date);
    m_Contract_Change();
    if (!broken.isEmpty())
        picker->setFocus();
}

void fuvFrmPaymentSchedule::targetClicked(int index)
{
    if (!contract())
        return;
    const bool custom = index != 0 && !m_readOnly;
    numTargetValue->setEnabled(custom);
    static const int targets[] = {0, 2, 1};
    contract()->setSelectedTarget(targets[qBound(0, index, 2)]);
    if (custom && numTargetValue->isVisible())
        numTargetValue->setFocus();
}

void fuvFrmPaymentSchedule::clickNext()
{
    if (!fraNavigation->isEnabled())
        return;
    if (numPaymentAmountLimit->isEnabled() && !validateLimit())
        return;
    if (!cmdNext->isEnabled() || !contract())
        return;
    cmdNext->setFocus();
    modMainForm::letPendingEventsRun(this);
    if (contract()->PaymentSchedule()->ContractDate() > QDate::currentDate()) {
        MessageBox::show(QStringLiteral("Contract date cannot be in the future."),
                         MessageBox::programTitle());
        return;
    }
    if (!figureState()) {
        focusAmountField();
        if (auto* wizard = contractWizard())
            wizard->ShowNext();
        return;
    }
    if (!m_enableFigure) {
        cmdNext->setEnabled(false);
        return;
    }
    beginFiguring();
    figureContract();
    endFiguring();
    checkUsRule();
}

QList<QWidget*> fuvFrmPaymentSchedule::lockedWhileFiguring() const
{
    return {fraHeader, fraInputs, tabSchedule, fraNavigation};
}

// Figuring lets window events run: nothing may be typed, chosen or pressed
// until it is over.
void fuvFrmPaymentSchedule::beginFiguring()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget* frame : lockedWhileFiguring())
        frame->setEnabled(false);
    prgProgress->setVisible(true);
}

void fuvFrmPaymentSchedule::endFiguring()
{
    // Clicks and keys made while figuring were held back; they reach the
    // page while it is still locked, so none of them acts on the figured page.
    modMainForm::letHeldInputRun(this);
    prgProgress->setVisible(false);
    for (QWidget* frame : lockedWhileFiguring())
        frame->setEnabled(true);
    focusAmountField();
    QApplication::restoreOverrideCursor();
}

void fuvFrmPaymentSchedule::figureContract()
{
    cmdNext->setEnabled(false);
    fuvFrmPaymentScheduleProgress progress(prgProgress);
    fuvClsFigureLoop loop(*contract(), maxPayments());
    if (optNumberOfPayments->isChecked())
        loop.figureOnce(&progress);
    else
        loop.figureToLimit(numPaymentAmountLimit->value(), &progress);
    cmdNext->setEnabled(true);
    // Also after a U.S. Rule violation (the contract then is not marked
    // figured): the check tells it, and the user chooses whether to move on.
    showFigured(true);
}

void fuvFrmPaymentSchedule::checkUsRule()
{
    if (!contract()->UsRuleViolation())
        return;
    const QStringList lines{QStringLiteral("The First Payment Date has   "),
                            QStringLiteral("been overextended.  Please   "),
                            QStringLiteral("choose a First Payment Date   "),
                            QStringLiteral("closer to the Contract Date.   "),
                            QString(),
                            QStringLiteral("The US rule states that the   "),
                            QStringLiteral("interest accrued between the   "),
                            QStringLiteral("Contract Date and the First   "),
                            QStringLiteral("Payment Date should not   "),
                            QStringLiteral("exceed the payment amount.   ")};
    MessageBox::show(lines.join(paymentScheduleCrLf), QStringLiteral("U.S. Rule"));
    dtpPayment1Date->setFocus();
}

bool fuvFrmPaymentSchedule::eventFilter(QObject* watched, QEvent* event)
{
    for (fuvCtlNumberBox* box : {numPaymentAmountLimit, numVehicleYear})
        if (watched == box->textBox() && event->type() == QEvent::FocusIn)
            // Selected once the box has put its editing text in place.
            QMetaObject::invokeMethod(
                box, [box] { fuvModControls::selectAllText(box); }, Qt::QueuedConnection);
    if (watched == cboContractType && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        cmdNext->isEnabled()) {
        // Opened once the focus has settled, so the list keeps the keys.
        QMetaObject::invokeMethod(
            cboContractType,
            [list = cboContractType] {
                if (list->hasFocus())
                    fuvModControls::dropDownCombo(list);
            },
            Qt::QueuedConnection);
    }
    return fuvFrmWizardPageWindow<fuvClsPaymentSchedulePage>::eventFilter(watched, event);
}

void fuvFrmPaymentSchedule::focusAmountField()
{
    if (!isVisible() || !cboPaymentPeriod->isEnabled())
        return;
    if (optPaymentAmountLimit->isChecked())
        numPaymentAmountLimit->setFocus();
    else
        numNumberOfPayments->setFocus();
}

void fuvFrmPaymentSchedule::selectContractType(qint32 type)
{
    if (type < 0 || type > 1)
        return;
    cboContractType->setCurrentIndex(type);
    if (contract())
        contract()->setContractType(type);
}

void fuvFrmPaymentSchedule::setEnableContractType(bool enable)
{
    m_enableContractType = enable;
    cboContractType->setEnabled(enable && !m_readOnly);
}

void fuvFrmPaymentSchedule::selectNumberOfPayments()
{
    optNumberOfPayments->setChecked(true);
    selectOption(false);
}

void fuvFrmPaymentSchedule::setEnableFigure(bool enable)
{
    m_enableFigure = enable;
    if (figureState())
        cmdNext->setEnabled(enable);
}

void fuvFrmPaymentSchedule::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    cmdEditContract->setVisible(readOnly);
    for (QWidget* input : std::initializer_list<QWidget*>{
             cboPaymentPeriod, optPaymentAmountLimit, optNumberOfPayments, dtpContractDate,
             dtpDeferredDate, dtpPayment1Date, cboTargetValue, numTargetValue, numVehicleYear})
        input->setEnabled(!readOnly);
    if (readOnly) {
        numPaymentAmountLimit->setEnabled(false);
        numNumberOfPayments->setEnabled(false);
        dtpPayment2Date->setEnabled(false);
        optNumberOfPayments->setChecked(true);
        cboContractType->setEnabled(false);
    } else {
        // Editable again, the contract type and the APR limit may be changed
        // whatever the wizard's setting and the limit chosen.
        cboContractType->setEnabled(true);
        selectOption(optPaymentAmountLimit->isChecked());
        m_Contract_Change();
        numTargetValue->setEnabled(true);
    }
}

void fuvFrmPaymentSchedule::closeRequested(bool* cancel)
{
    if (auto* wizard = contractWizard())
        wizard->Finish(cancel);
}

void fuvFrmPaymentSchedule::printTable(bool showPreview)
{
    tabSchedule->printTable(showPreview);
}
