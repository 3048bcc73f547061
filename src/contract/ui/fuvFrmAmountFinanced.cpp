#include "contract/ui/fuvFrmAmountFinanced.h"

#include "common/fuvClsDataPair.h"
#include "common/fuvModConstructors.h"
#include "common/fuvModMath.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsSummaryText.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/ui/fuvFrmDeferredOptions.h"
#include "contract/ui/fuvFrmEnterTradeIn.h"
#include "contract/ui/fuvFrmWizardNavigation.h"
#include "contract/ui/fuvModWizardPageLook.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "db/fuvModVersion.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace {
const QString amountFinancedCrLf = QStringLiteral("\r\n");
constexpr double amountFinancedEtagFee = 5.00;
} // namespace

struct fuvFrmAmountFinanced::Item {
    const char* name;
    QString caption;
    std::function<double(const fuvClsAmountFinanced&)> shown;
    // Empty for a box that only shows a figure.
    std::function<void(double)> write;
    // Empty for an item that is never marked.
    std::function<bool(const fuvClsAmountFinanced&)> valid;
    bool signedRange = false;
    QLabel* label = nullptr;
    fuvCtlNumberBox* box = nullptr;
};

fuvFrmAmountFinanced::fuvFrmAmountFinanced(QWidget* parent)
    : fuvFrmWizardPageWindow<fuvClsAmountFinancedPage>(parent)
{
    setWindowTitle(QStringLiteral("Amount Financed"));
    buildWindow();
    setContract(QSharedPointer<fuvClsContract>::create());
}

fuvFrmAmountFinanced::~fuvFrmAmountFinanced()
{
    disconnect(m_changeConnection);
}

fuvClsAmountFinanced& fuvFrmAmountFinanced::af() const
{
    return *contract()->AmountFinanced();
}

void fuvFrmAmountFinanced::buildWindow()
{
    using AF = fuvClsAmountFinanced;
    const auto set = [this](void (AF::*setter)(double)) {
        return [this, setter](double value) {
            (af().*setter)(value);
        };
    };
    const auto tradeIn = [this](void (fuvClsTradeIn::*setter)(double)) {
        return [this, setter](double value) {
            const auto first = contract()->TradeInList()->First();
            if (!m_tradeInBoxesEnabled || !first)
                return;
            ((*first).*setter)(value);
            contract()->Reset();
        };
    };
#define DXM_AF_VALID(f)                                                                            \
    [](const AF& a) {                                                                              \
        return a.f();                                                                              \
    }
    m_items = {
        {"CashPrice", QStringLiteral(" Cash Price"), &AF::CashPrice, set(&AF::setCashPrice),
         DXM_AF_VALID(ValidCashPrice)},
        {"CashDownpayment", QStringLiteral(" Cash Downpayment"), &AF::CashDownpayment,
         [this](double value) {
             if (value >= af().DepositList()->total())
                 af().setCashDownpayment(value);
         },
         DXM_AF_VALID(ValidCashDownpayment)},
        {"DeferredDownpayment",
         QStringLiteral(" Deferred Downpayment"),
         [](const AF& a) { return a.DeferredDownpayment()->DeferredDownpayment(); },
         {},
         DXM_AF_VALID(ValidDeferredDownpayment)},
        {"ManufacturersRebate", QStringLiteral(" Manufacturer's Rebate"), &AF::ManufacturersRebate,
         set(&AF::setManufacturersRebate), DXM_AF_VALID(ValidManufacturersRebate)},
        {"DownpaymentPlusRebate",
         QStringLiteral(" Downpayment Plus Rebate"),
         &AF::DownpaymentPlusRebate,
         {},
         {},
         true},
        {"TradeInCredit", QStringLiteral(" Trade-In Credit"), &AF::TradeInCredit,
         tradeIn(&fuvClsTradeIn::setCredit), DXM_AF_VALID(ValidTradeInCredit)},
        {"CashToBuyer", QStringLiteral(" Cash to Buyer"), &AF::CashToBuyer,
         set(&AF::setCashToBuyer), DXM_AF_VALID(ValidCashToBuyer)},
        {"TradeInPayoff", QStringLiteral(" Trade-In Payoff"), &AF::TradeInPayoff,
         tradeIn(&fuvClsTradeIn::setPayoff), DXM_AF_VALID(ValidTradeInPayoff)},
        {"NetTradeInCredit",
         QStringLiteral(" Net Trade-In Credit"),
         &AF::NetTradeInCredit,
         {},
         {},
         true},
        {"UnpaidBalanceOfCashPrice",
         QStringLiteral(" Unpaid Balance of Cash Price"),
         &AF::UnpaidBalanceOfCashPrice,
         {},
         {},
         true},
        {"DealersInventoryTax",
         QStringLiteral(" Dealer's Inventory Tax"),
         &AF::DealersInventoryTax,
         {},
         {}},
        {"StateInspection", QStringLiteral(" State Inspection"), &AF::StateInspection,
         set(&AF::setStateInspection), DXM_AF_VALID(ValidStateInspection)},
        {"DocumentaryFee", QStringLiteral(" Docmentary Fee"), &AF::DocumentaryFee,
         set(&AF::setDocumentaryFee), DXM_AF_VALID(ValidDocumentaryFee)},
        {"DeputyServiceFee", QStringLiteral(" Deputy Service Fee"), &AF::DeputyServiceFee,
         set(&AF::setDeputyServiceFee), DXM_AF_VALID(ValidDeputyServiceFee)},
        {"TitleFee", QStringLiteral(" Title Fee"), &AF::TitleFee, set(&AF::setTitleFee),
         DXM_AF_VALID(ValidTitleFee)},
        {"LicenseFee", QStringLiteral(" License Fee"), &AF::LicenseFee, set(&AF::setLicenseFee),
         DXM_AF_VALID(ValidLicenseFee)},
        {"VehicleInsurance", QStringLiteral(" Vehicle Insurance"), &AF::VehicleInsurance,
         set(&AF::setVehicleInsurance), DXM_AF_VALID(ValidVehicleInsurance)},
        {"CreditInsurance", QStringLiteral(" Credit Insurance"), &AF::CreditInsurance,
         set(&AF::setCreditInsurance), DXM_AF_VALID(ValidCreditInsurance)},
        {"UnemploymentInsurance", QStringLiteral(" Involuntary Unemployment Insurance"),
         &AF::UnemploymentInsurance, set(&AF::setUnemploymentInsurance),
         DXM_AF_VALID(ValidUnemploymentInsurance)},
        {"GapInsurance", QStringLiteral(" GAP Insurance"), &AF::GapInsurance,
         set(&AF::setGapInsurance), DXM_AF_VALID(ValidGapInsurance)},
        {"TheftProtectionPlan", QStringLiteral(" Theft Protection Plan"), &AF::TheftProtectionPlan,
         set(&AF::setTheftProtectionPlan), DXM_AF_VALID(ValidTheftProtectionPlan)},
        {"ServiceWarranteeContract", QStringLiteral(" Service/Warranty Contract"),
         &AF::ServiceWarranteeContract, set(&AF::setServiceWarranteeContract),
         DXM_AF_VALID(ValidServiceWarranteeContract)},
        {"TotalItemizedCharges",
         QStringLiteral(" Total Itemized Charges"),
         &AF::TotalItemizedCharges,
         {},
         {}},
        {"UnpaidBalancePlusItemizedCharges",
         QStringLiteral(" Unpaid Balance Plus Itemized Charges"),
         &AF::UnpaidBalancePlusItemizedCharges,
         {},
         {},
         true},
        {"TotalSalesTax", QStringLiteral(" Total Sales Tax"), &AF::TotalSalesTax, {}, {}, true},
        {"AmountFinanced", QStringLiteral(" Amount Financed"), &AF::AmountFinanced, {}, {}, true},
    };
#undef DXM_AF_VALID

    auto* layout = new QVBoxLayout(this);
    auto* instructions = new QLabel(QStringLiteral("Enter amounts for the cash price, downpayment "
                                                   "information, and itemized charges."),
                                    this);
    instructions->setObjectName(QStringLiteral("lblInstructions"));
    layout->addWidget(instructions);
    auto* columns = new QHBoxLayout;
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(24);
    columns->addLayout(right, 1);
    layout->addLayout(columns);
    auto* lblVehicle = new QLabel(QStringLiteral(" Itemization of Amount Financed"), this);
    lblVehicle->setObjectName(QStringLiteral("lblVehicle"));
    left->addWidget(lblVehicle, 0, 0, 1, 3);
    auto* Label1 = new QLabel(QStringLiteral(" Itemized Charges"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    right->addWidget(Label1, 0, 0, 1, 3);

    cboDealersInventoryTaxRate = new QComboBox(this);
    cboDealersInventoryTaxRate->setObjectName(QStringLiteral("cboDealersInventoryTaxRate"));
    cboDealersInventoryTaxRate->setToolTip(QStringLiteral("Dealer's Inventory Tax Rate"));
    cboDealersInventoryTaxRate->setVisible(false);
    cboSalesTaxRate = new QComboBox(this);
    cboSalesTaxRate->setObjectName(QStringLiteral("cboSalesTaxRate"));
    cboLicenseFee = new QComboBox(this);
    cboLicenseFee->setObjectName(QStringLiteral("cboLicenseFee"));
    chkChargeEtagFee = new QCheckBox(QStringLiteral("Etag fee"), this);
    chkChargeEtagFee->setObjectName(QStringLiteral("chkChargeEtagFee"));
    chkChargeEtagFee->setChecked(true);
    cmdDeferredOptions = new QPushButton(QStringLiteral("&Options   "), this);
    cmdDeferredOptions->setObjectName(QStringLiteral("cmdDeferredOptions"));
    cmdDeferredOptions->setToolTip(
        QStringLiteral("These options will assist you in figuring the Deferred Downpayment."));
    picDownArrow = new QToolButton(this);
    picDownArrow->setObjectName(QStringLiteral("picDownArrow"));
    picDownArrow->setArrowType(Qt::DownArrow);
    picDownArrow->setAutoRaise(true);
    picDownArrow->setFocusPolicy(Qt::NoFocus);
    picDownArrow->setToolTip(cmdDeferredOptions->toolTip());
    connect(picDownArrow, &QToolButton::clicked, this, [this] { showDeferredOptions(); });
    m_deferredOptions = new fuvFrmDeferredOptions(this);

    int leftRow = 1;
    int rightRow = 1;
    const QStringList leftItems{QStringLiteral("CashPrice"),
                                QStringLiteral("CashDownpayment"),
                                QStringLiteral("DeferredDownpayment"),
                                QStringLiteral("ManufacturersRebate"),
                                QStringLiteral("DownpaymentPlusRebate"),
                                QStringLiteral("TradeInCredit"),
                                QStringLiteral("CashToBuyer"),
                                QStringLiteral("TradeInPayoff"),
                                QStringLiteral("NetTradeInCredit"),
                                QStringLiteral("UnpaidBalanceOfCashPrice"),
                                QStringLiteral("UnpaidBalancePlusItemizedCharges"),
                                QStringLiteral("TotalSalesTax")};
    for (Item& item : m_items) {
        const QString name = QString::fromLatin1(item.name);
        item.label = new QLabel(item.caption, this);
        item.label->setObjectName(QStringLiteral("lbl") + name);
        item.box = new fuvCtlNumberBox(this);
        item.box->setObjectName(QStringLiteral("num") + name);
        item.box->setDataFormat(name == QStringLiteral("LicenseFee") ? QStringLiteral("0.00")
                                                                     : QStringLiteral("#,##0.00"));
        item.box->setMin(item.signedRange ? -999999 : 0);
        item.box->setMax(name == QStringLiteral("DeputyServiceFee") ? 10 : 999999);
        item.box->setFixedHeight(24);
        if (name == QStringLiteral("CashPrice")) {
            const QString tip = QStringLiteral("The retail cash price of the vehicle being sold.");
            item.label->setToolTip(tip);
            item.box->setToolTip(tip);
        }
        item.box->setEnabled(bool(item.write));
        const bool onLeft = leftItems.contains(name);
        QGridLayout* grid = onLeft ? left : right;
        int& row = onLeft ? leftRow : rightRow;
        grid->addWidget(item.label, row, 0);
        grid->addWidget(item.box, row, 1);
        if (name == QStringLiteral("DeferredDownpayment")) {
            grid->addWidget(cmdDeferredOptions, row, 2);
            grid->addWidget(picDownArrow, row, 3);
        } else if (name == QStringLiteral("TotalSalesTax"))
            grid->addWidget(cboSalesTaxRate, row, 2);
        else if (name == QStringLiteral("DealersInventoryTax"))
            grid->addWidget(cboDealersInventoryTaxRate, row, 2);
        else if (name == QStringLiteral("LicenseFee"))
            grid->addWidget(cboLicenseFee, row, 2);
        ++row;
        if (name == QStringLiteral("LicenseFee"))
            grid->addWidget(chkChargeEtagFee, row++, 1);
        if (item.write) {
            const QString key = name;
            connect(item.box, &fuvCtlNumberBox::Change, this, [this, key] {
                for (const Item& it : std::as_const(m_items))
                    if (QString::fromLatin1(it.name) == key)
                        itemChanged(it);
            });
        }
    }
    left->setRowStretch(leftRow, 1);
    right->setRowStretch(rightRow, 1);
    fraHeader = m_items.last().box;

    const fuvFrmWizardNavigation navigation(this, QStringLiteral("&Next >"));
    cmdEditContract = navigation.cmdEditContract;
    cmdBack = navigation.cmdBack;
    cmdNext = navigation.cmdNext;
    cmdClose = navigation.cmdClose;
    fraNavigation = navigation.frame(this);
    layout->addWidget(fraNavigation);
    navigation.connectEditContract(this, [this] { return contractWizard(); });
    setBackButton(cmdBack);
    resize(900, 620);

    fillSalesTaxRates();
    fillLicenseFeeChoices();
    if (fuvModVersion::isSpanish())
        SetSpanish();
    connect(cboSalesTaxRate, &QComboBox::activated, this, [this] { applySalesTaxChoice(); });
    connect(cboDealersInventoryTaxRate, &QComboBox::activated, this,
            [this] { applyInventoryTaxChoice(); });
    connect(cboLicenseFee, &QComboBox::activated, this, [this] { applyLicenseFeeChoice(); });
    cboLicenseFee->installEventFilter(this);
    cboDealersInventoryTaxRate->installEventFilter(this);
    connect(chkChargeEtagFee, &QCheckBox::clicked, this, [this] { markInvalidItems(); });
    connect(cmdDeferredOptions, &QPushButton::clicked, this, [this] { showDeferredOptions(); });
    connect(m_items.at(1).box->textBox(), &QLineEdit::editingFinished, this,
            [this] { cashDownpaymentLeft(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { clickNext(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        focusCashPrice();
        if (auto* wizard = contractWizard())
            wizard->ShowPrev();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        focusCashPrice();
        if (auto* wizard = contractWizard())
            wizard->Finish();
    });
}

bool fuvFrmAmountFinanced::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == cboLicenseFee)
            choiceEntered(cboLicenseFee);
        else if (watched == cboDealersInventoryTaxRate)
            choiceEntered(cboDealersInventoryTaxRate);
    }
    return fuvFrmWizardPageWindow<fuvClsAmountFinancedPage>::eventFilter(watched, event);
}

void fuvFrmAmountFinanced::choiceEntered(QComboBox* choice)
{
    if (choice->currentIndex() >= 0 || choice->count() == 0)
        return;
    choice->setCurrentIndex(0);
    if (choice == cboLicenseFee)
        applyLicenseFeeChoice();
    else
        applyInventoryTaxChoice();
    // Opened once the focus has settled, so the choice keeps the keys.
    QMetaObject::invokeMethod(
        choice,
        [choice] {
            if (choice->hasFocus())
                fuvModControls::dropDownCombo(choice);
        },
        Qt::QueuedConnection);
}

bool fuvFrmAmountFinanced::isValid() const
{
    return contract() && af().Valid();
}

void fuvFrmAmountFinanced::focusCashPrice()
{
    if (!m_readOnly)
        m_items.first().box->setFocus();
}

bool fuvFrmAmountFinanced::ShowDeferredOptions() const
{
    return !cmdDeferredOptions->isHidden();
}

QSharedPointer<fuvClsTradeIn> fuvFrmAmountFinanced::TradeIn() const
{
    if (!contract())
        return {};
    return contract()->TradeInList()->TradeIn(1);
}

QSharedPointer<fuvClsAmountFinanced> fuvFrmAmountFinanced::AmountFinanced() const
{
    return contract() ? contract()->AmountFinanced() : nullptr;
}

void fuvFrmAmountFinanced::showDeferredOptions()
{
    // The panel's top row lies over the page's deferred down payment row.
    m_deferredOptions->dropDownAt(m_items.at(2).label->mapTo(this, QPoint(0, 0)) -
                                  QPoint(0, m_deferredOptions->layout()->contentsMargins().top()));
}

void fuvFrmAmountFinanced::contractChanged()
{
    disconnect(m_changeConnection);
    m_watched = contract();
    if (!m_watched)
        return;
    m_changeConnection =
        connect(m_watched.data(), &fuvClsContract::Change, this, [this] { refresh(); });
    // The box is left as it is here: a contract with the fee checks it in the
    // refresh, and one without takes the box's state in the marking below,
    // so a new contract is charged the fee unless the user cleared the box.
    m_deferredOptions->setContract(m_watched);
    refresh();
    markInvalidItems(false);
}

void fuvFrmAmountFinanced::refresh()
{
    if (!contract())
        return;
    m_refreshing = true;
    for (const Item& item : std::as_const(m_items))
        item.box->setValue(item.shown(af()));
    const auto rate = af().SalesTaxRate();
    if ((!rate || rate->value().toDouble() == 0) && cboSalesTaxRate->currentIndex() == 0)
        cboSalesTaxRate->setCurrentIndex(1);
    // A contract shown read-only (a stored deal opened again) shows the fee
    // it carries; elsewhere the box keeps its state for a contract without one.
    if (af().EtagFee() > 0 || m_readOnly)
        chkChargeEtagFee->setChecked(af().EtagFee() > 0);
    // The two totals, captions and figures, show only for a priced vehicle.
    const bool priced = af().CashPrice() > 0;
    for (const int total : {22, 25}) {
        m_items.at(total).label->setVisible(priced);
        m_items.at(total).box->setVisible(priced);
    }
    m_refreshing = false;
}

void fuvFrmAmountFinanced::itemChanged(const Item& item)
{
    if (m_refreshing || !contract() || m_readOnly)
        return;
    item.write(item.box->value());
    markInvalidItems();
}

QWidget* fuvFrmAmountFinanced::markInvalidItems(std::optional<bool> marking)
{
    if (marking)
        m_marking = *marking;
    if (!contract())
        return nullptr;
    // Written only when it differs, so that a refresh does not overwrite a
    // box the user is still typing in.
    // Nothing is written into a contract shown read-only: its fee is the one
    // it was stored with.
    const double etag = chkChargeEtagFee->isChecked() ? amountFinancedEtagFee : 0;
    if (!m_readOnly && af().EtagFee() != etag)
        af().setEtagFee(etag);
    if (!m_marking)
        return nullptr;
    QWidget* focus = m_items.first().box;
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it)
        if (it->valid && !fuvFrmEnterTradeIn::markField(it->label, it->valid(af())))
            focus = it->box;
    return focus;
}

bool fuvFrmAmountFinanced::checkCashDownpayment()
{
    const double deposits = af().DepositList()->total();
    fuvCtlNumberBox* box = m_items.at(1).box;
    if (box->value() >= deposits)
        return true;
    MessageBox::show(QStringLiteral("The Cash Downpayment may not be less than ") +
                         fuvClsSummaryText::money(deposits) + QStringLiteral(",  ") +
                         amountFinancedCrLf +
                         QStringLiteral("the Total Deposits Credited to Cash Downpayment.  "),
                     QStringLiteral("Insufficient Cash Downpayment"));
    box->setValue(deposits);
    af().setCashDownpayment(deposits);
    box->setFocus();
    return false;
}

// Only leaving the box writes the amount: Next checks it and moves on, so a
// contract figured before the page was passed again keeps its figures.
void fuvFrmAmountFinanced::cashDownpaymentLeft()
{
    if (!contract() || !checkCashDownpayment())
        return;
    if (!m_readOnly)
        af().setCashDownpayment(m_items.at(1).box->value());
    markInvalidItems();
}

bool fuvFrmAmountFinanced::checkLicenseFee()
{
    if (cboLicenseFee->currentIndex() >= 0)
        return true;
    const QStringList lines{QStringLiteral("Please select the appropriate License Fee  "),
                            QStringLiteral("for this vehicle."),
                            QString(),
                            QStringLiteral("Note: License Fee should be charged only   "),
                            QStringLiteral("if the vehicle registration will be paid by"),
                            QStringLiteral("the seller.")};
    MessageBox::show(lines.join(amountFinancedCrLf), QStringLiteral("Unspecified License Fee"));
    if (!m_readOnly)
        cboLicenseFee->setFocus();
    return false;
}

void fuvFrmAmountFinanced::clickNext()
{
    if (!fraNavigation->isEnabled())
        return;
    if (!contract() || !checkCashDownpayment() || !checkInventoryTaxRate() || !checkLicenseFee())
        return;
    if (isValid() || m_readOnly) {
        focusCashPrice();
        if (auto* wizard = contractWizard())
            wizard->ShowNext();
        return;
    }
    QWidget* focus = markInvalidItems(true);
    MessageBox::show(QStringLiteral("Please check the items indicated in red.  "),
                     QStringLiteral("Negative Unpaid Balance"));
    if (focus != nullptr)
        focus->setFocus();
}

void fuvFrmAmountFinanced::applySalesTaxChoice()
{
    if (!contract())
        return;
    const auto rate = af().SalesTaxRate();
    const double held = rate ? rate->value().toDouble() : 0;
    if (cboSalesTaxRate->currentIndex() <= 0 && cboSalesTaxRate->currentIndex() != 0) {
        if (held != 0)
            af().setSalesTaxRate(fuvModConstructors::newDataPair(0, 0.0));
    } else if (cboSalesTaxRate->currentIndex() == 1) {
        if (held != 0)
            af().setSalesTaxRate(fuvModConstructors::newDataPair(0, 0.0));
    } else if (held != m_defaultSalesTaxRate) {
        af().setSalesTaxRate(fuvModConstructors::newDataPair(1, m_defaultSalesTaxRate));
    }
    markInvalidItems();
}

void fuvFrmAmountFinanced::lockLicenseFee()
{
    fuvCtlNumberBox* box = m_items.at(15).box;
    box->setEnabled(false);
    box->setFocusPolicy(Qt::NoFocus);
}

void fuvFrmAmountFinanced::unlockLicenseFee()
{
    fuvCtlNumberBox* box = m_items.at(15).box;
    box->setEnabled(true);
    box->setFocusPolicy(Qt::StrongFocus);
}

bool fuvFrmAmountFinanced::lockOrOpenLicenseFee()
{
    const bool other = cboLicenseFee->currentIndex() == 2 && !m_readOnly;
    if (other)
        unlockLicenseFee();
    else
        lockLicenseFee();
    return other;
}

void fuvFrmAmountFinanced::fillLicenseFeeChoices()
{
    cboLicenseFee->clear();
    cboLicenseFee->addItems(licenseFeeChoices());
    cboLicenseFee->setCurrentIndex(-1);
}

QStringList fuvFrmAmountFinanced::licenseFeeChoices()
{
    if (fuvModVersion::isSpanish())
        return {QStringLiteral(" Ninguna"), QStringLiteral(" Predeterminado"),
                QStringLiteral(" Otro...")};
    return {QStringLiteral(" None"), QStringLiteral(" Default"), QStringLiteral(" Other...")};
}

void fuvFrmAmountFinanced::selectLicenseFeeChoice(int choice)
{
    cboLicenseFee->setCurrentIndex(
        cboLicenseFee->findText(licenseFeeChoices().at(choice), Qt::MatchExactly));
}

void fuvFrmAmountFinanced::fillSalesTaxRates()
{
    cboSalesTaxRate->clear();
    cboSalesTaxRate->addItems({QStringLiteral(" Texas"), QStringLiteral(" None")});
}

void fuvFrmAmountFinanced::applyLicenseFeeChoice()
{
    fuvCtlNumberBox* box = m_items.at(15).box;
    const int choice = cboLicenseFee->currentIndex();
    const bool other = lockOrOpenLicenseFee();
    if (!contract())
        return;
    if (choice <= 0) {
        box->setValue(0);
        af().setLicenseFee(0);
    } else if (choice == 1) {
        // The box's change writes the fee, and only when it differs: the
        // same fee chosen again leaves a figured contract as it is.
        box->setValue(m_defaultLicenseFee);
    } else if (other && box->isVisible()) {
        box->setFocus();
    }
    markInvalidItems();
}

void fuvFrmAmountFinanced::setDefaultLicenseFee(double fee)
{
    m_defaultLicenseFee = fee < 0 ? 0 : fuvModMath::truncateTo(fee, 2);
    fillLicenseFeeChoices();
    applyLicenseFeeChoice();
}

void fuvFrmAmountFinanced::setDefaultSalesTaxRate(double rate)
{
    m_defaultSalesTaxRate = rate < 0 || rate > 1 ? 0 : rate;
    fillSalesTaxRates();
    cboSalesTaxRate->setCurrentIndex(0);
    applySalesTaxChoice();
}

void fuvFrmAmountFinanced::setShowDeferredOptions(bool show)
{
    cmdDeferredOptions->setVisible(show);
    picDownArrow->setVisible(show);
    if (!show)
        m_deferredOptions->hide();
}

void fuvFrmAmountFinanced::SetSpanish()
{
    fuvModWizardPageLook::setSpanishCaptions(
        this,
        {{QStringLiteral("Amount Financed"), QStringLiteral("Operador de Contrato")},
         {QStringLiteral("Enter amounts for the cash price, downpayment information, and "
                         "itemized charges."),
          QStringLiteral("Entre el precio de contado, informacion de enganche  y cargos sobre "
                         "impuestos")},
         {QStringLiteral(" Itemization of Amount Financed"),
          QStringLiteral("Desgloce de Financiamiento")},
         {QStringLiteral(" Itemized Charges"), QStringLiteral("Cargo sobre Impuesto")},
         {QStringLiteral("&Options   "), QStringLiteral("Opciones")},
         {QStringLiteral("< &Back "), QStringLiteral("Regresar")},
         {QStringLiteral("&Next >"), QStringLiteral("Siguiente")},
         {QStringLiteral("&Close"), QStringLiteral("Cerrar")},
         {QStringLiteral("&Edit Contract"), QStringLiteral("Editar Contrato")},
         {QStringLiteral(" Cash Price"), QStringLiteral("Precio al Contado")},
         {QStringLiteral(" Cash Downpayment"), QStringLiteral("Enganche")},
         {QStringLiteral(" Deferred Downpayment"), QStringLiteral("Enganche Diferido")},
         {QStringLiteral(" Manufacturer's Rebate"), QStringLiteral("Bonificacion del Fabricante")},
         {QStringLiteral(" Downpayment Plus Rebate"), QStringLiteral("Enganche Más Descuento")},
         {QStringLiteral(" Trade-In Credit"), QStringLiteral("Crédito por Intercambio")},
         {QStringLiteral(" Cash to Buyer"), QStringLiteral("Efectivo para Comprador")},
         {QStringLiteral(" Trade-In Payoff"), QStringLiteral("Liquidacion por Intercambio")},
         {QStringLiteral(" Net Trade-In Credit"), QStringLiteral("Credito Neto por Intercambio")},
         {QStringLiteral(" Unpaid Balance of Cash Price"),
          QStringLiteral("Balance del Precio al Contado")},
         {QStringLiteral(" Dealer's Inventory Tax"), QStringLiteral("Impuesto de Inventario")},
         {QStringLiteral(" State Inspection"), QStringLiteral("Inspeccion Estatal")},
         {QStringLiteral(" Docmentary Fee"), QStringLiteral("Cuota por Documentacion")},
         {QStringLiteral(" Deputy Service Fee"),
          QStringLiteral("Cuota por Servicio de Jurisdiccion")},
         {QStringLiteral(" Title Fee"), QStringLiteral("Cuota por titulo")},
         {QStringLiteral(" License Fee"), QStringLiteral("Cuota por Licencia")},
         {QStringLiteral(" Vehicle Insurance"), QStringLiteral("Seguro del Vehiculo")},
         {QStringLiteral(" Credit Insurance"), QStringLiteral("Credito por Seguro")},
         {QStringLiteral(" Involuntary Unemployment Insurance"),
          QStringLiteral("Seguro por Desempleo Involuntario")},
         {QStringLiteral(" GAP Insurance"), QStringLiteral("Seguro GAP")},
         {QStringLiteral(" Theft Protection Plan"),
          QStringLiteral("Plan de Protección Contra Robo")},
         {QStringLiteral(" Service/Warranty Contract"),
          QStringLiteral("Contrato/Garantia de Sevicio")},
         {QStringLiteral(" Total Itemized Charges"), QStringLiteral("Total Detallado de Cobros")},
         {QStringLiteral(" Unpaid Balance Plus Itemized Charges"),
          QStringLiteral("Balance de adeudo Más Cargo sobre Impuesto")},
         {QStringLiteral(" Total Sales Tax"), QStringLiteral("Total Impuestos Sobre Venta")},
         {QStringLiteral(" Amount Financed"), QStringLiteral("Cantidad Financiada")}});
    fuvModWizardPageLook::setComboEntries(cboLicenseFee, {QStringLiteral(" Ninguna"),
                                                          QStringLiteral(" Predeterminado"),
                                                          QStringLiteral(" Otro...")});
}

void fuvFrmAmountFinanced::setTradeInBoxesEnabled(bool enabled)
{
    m_tradeInBoxesEnabled = enabled;
    m_items.at(5).box->setEnabled(enabled && !m_readOnly);
    m_items.at(7).box->setEnabled(enabled && !m_readOnly);
}

void fuvFrmAmountFinanced::cboLicenseFee_Display()
{
    fuvCtlNumberBox* box = m_items.at(15).box;
    const double fee = box->value();
    selectLicenseFeeChoice(fee == 0 ? 0 : fee == m_defaultLicenseFee ? 1 : 2);
    // The entry locks or opens the fee box as choosing it would, but the fee
    // is not written back: it is already the box's, and the write would count
    // as an edit of the itemization and clear the figures of a contract
    // already figured.
    if (lockOrOpenLicenseFee() && box->isVisible())
        box->setFocus();
    markInvalidItems();
}

void fuvFrmAmountFinanced::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    cmdEditContract->setVisible(readOnly);
    if (readOnly)
        cboLicenseFee_Display();
    for (const Item& item : std::as_const(m_items))
        if (item.write)
            item.box->setEnabled(!readOnly);
    setTradeInBoxesEnabled(m_tradeInBoxesEnabled);
    m_items.at(15).box->setEnabled(!readOnly && cboLicenseFee->currentIndex() == 2);
    cboSalesTaxRate->setEnabled(!readOnly);
    cboLicenseFee->setEnabled(!readOnly);
    chkChargeEtagFee->setEnabled(!readOnly);
    if (readOnly && contract())
        chkChargeEtagFee->setChecked(af().EtagFee() > 0);
    m_deferredOptions->setReadOnly(readOnly);
}

void fuvFrmAmountFinanced::closeRequested(bool* cancel)
{
    if (auto* wizard = contractWizard())
        wizard->Finish(cancel);
}
