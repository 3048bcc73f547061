#include "common/fuvModMath.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/EditablePickList.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/CashSaleEntry.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "printing/ui/Module1Windows.h"
#include "inventory/ui/WidgetNames.h"
#include "platform/MessageBox.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qevFrmBOSSaleInfoAmounts {

// The computed boxes show their figure within their own range, as every
// number box does; the deal keeps the whole figure.
constexpr double boxTop = 99999.99;
constexpr double balanceBottom = -999999.99;
constexpr double totalBottom = -9999999.99;

QLineEdit* greyField(QWidget* parent, const char* name)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    box->setStyleSheet(QStringLiteral("background-color: #E0E0E0;"));
    return box;
}

} // namespace qevFrmBOSSaleInfoAmounts

QWidget* qevFrmBOSSaleInfo::buildVehiclePage()
{
    using namespace qevFrmBOSSaleInfoAmounts;
    auto* page = new QWidget(m_tabVehicalInformation);
    auto* grid = new QGridLayout(page);
    m_txtYear = greyField(page, "txtYear");
    m_txtMake = greyField(page, "txtMake");
    m_txtModel = greyField(page, "txtModel");
    m_txtVin = greyField(page, "txtVin");
    m_txtPlates = greyField(page, "txtPlates");
    m_txtVehicleColor = greyField(page, "txtVehicleColor");
    m_txtVStockID = greyField(page, "txtVStockID");
    int row = 0;
    const auto field = [&](const char* label, const QString& caption, QWidget* box, int column) {
        grid->addWidget(named(new QLabel(caption, page), label), row, column);
        grid->addWidget(box, row, column + 1);
    };
    field("lblYr", QStringLiteral("Year"), m_txtYear, 0);
    field("lblMake", QStringLiteral("Make"), m_txtMake, 2);
    field("lblModel", QStringLiteral("Model"), m_txtModel, 4);
    ++row;
    field("lblVIN", QStringLiteral("VIN"), m_txtVin, 0);
    field("lblPlates", QStringLiteral("Plates"), m_txtPlates, 2);
    field("lblColor", QStringLiteral("Color"), m_txtVehicleColor, 4);
    ++row;
    field("lblStockId", QStringLiteral("Stock ID"), m_txtVStockID, 0);
    ++row;
    const auto amount = [&](const char* name, const char* label, const QString& caption,
                            double minimum, double maximum, bool typed, int column) {
        auto* box = named(new fuvCtlNumberBox(page), name);
        box->setFixedHeight(24);
        box->setDataFormat(QStringLiteral("$#,##0.00"));
        box->setMin(minimum);
        box->setMax(maximum);
        box->setEnabled(typed);
        field(label, caption, box, column);
        return box;
    };
    const double typedMax = CashSaleEntry::largestTypedAmount;
    m_numPrice = amount("numPrice", "lblPRIce", QStringLiteral("Price"), 0, typedMax, true, 0);
    m_numSalesTax = amount("numSalesTax", "lblSalesTax", QStringLiteral("SalesTax"), 0, boxTop,
                           false, 2);
    ++row;
    m_numOptionalEquipandAccessories =
        amount("numOptionalEquipandAccessories", "lblOpt",
               QStringLiteral("Optional Equip and Accessories"), 0, typedMax, true, 0);
    m_numINVTax = amount("numINVTax", "lblInuTax", QStringLiteral("INV Tax"), 0, boxTop, false, 2);
    ++row;
    m_numTradeInAllowance =
        amount("numTradeInAllowance", "lblTradeIn", QStringLiteral("Tade-In Allowance"), balanceBottom,
               boxTop, false, 0);
    m_numRecordingFee = amount("numRecordingFee", "lblRecordingFee",
                               QStringLiteral("Recording Fee"), 0, typedMax, true, 2);
    ++row;
    m_numLessLien = amount("numLessLien", "lblLein", QStringLiteral("Less Lien"), 0, boxTop, false, 0);
    m_numLicenseFee = amount("numLicenseFee", "lblLicenceFee", QStringLiteral("License Fee"), 0,
                             typedMax, true, 2);
    ++row;
    m_numBalance = amount("numBalance", "lblBalance", QStringLiteral("Balance"), balanceBottom,
                          boxTop, false, 0);
    m_numTitleFee =
        amount("numTitleFee", "lblTitleFee", QStringLiteral("Title Fee"), 0, typedMax, true, 2);
    ++row;
    m_numDeposit = amount("numDeposit", "lblDeposit", QStringLiteral("Pre-paid Deposit"), 0,
                          boxTop, false, 0);
    m_chkEtagFee = named(new QCheckBox(QStringLiteral("Etag Fee"), page), "chkEtagFee");
    m_chkEtagFee->setChecked(true);
    m_numEtagFee = named(new fuvCtlNumberBox(page), "numEtagFee");
    m_numEtagFee->setFixedHeight(24);
    m_numEtagFee->setDataFormat(QStringLiteral("$#,##0.00"));
    m_numEtagFee->setMax(typedMax);
    m_numEtagFee->setEnabled(false);
    m_numEtagFee->setValue(CashSaleEntry::etagFee);
    grid->addWidget(m_chkEtagFee, row, 2);
    grid->addWidget(m_numEtagFee, row, 3);
    ++row;
    m_numTotal =
        amount("numTotal", "lblTotal", QStringLiteral("Total"), totalBottom, boxTop, false, 0);
    m_numCashOnDelivery = amount("numCashOnDelivery", "lblCOD", QStringLiteral("Cash on Delivery"),
                                 totalBottom, boxTop, false, 2);
    ++row;
    // The deal's stock number travels with the figures but is never shown.
    m_numStockNumber = named(new fuvCtlNumberBox(page), "numStockNumber");
    m_numStockNumber->setMax(999999);
    m_numStockNumber->hide();
    // So are the car's body and mileage.
    m_txtSavedBody = named(new QLineEdit(page), "txtSavedBody");
    m_txtSavedBody->hide();
    m_txtSavedMiles = named(new QLineEdit(page), "txtSavedMiles");
    m_txtSavedMiles->hide();
    m_optAddPayment = named(new QCheckBox(QStringLiteral("Add Payment"), page), "optAddPayment");
    m_optAddPayment->hide();
    m_numPayment = named(new fuvCtlNumberBox(page), "numPayment");
    m_numPayment->setFixedHeight(24);
    m_numPayment->setDataFormat(QStringLiteral("$#,##0.00"));
    m_numPayment->setMax(typedMax);
    m_lblPayment = named(new QLabel(QStringLiteral("Payment"), page), "lblPayment");
    m_calPaymentDate = named(new QDateEdit(QDate::currentDate(), page), "calPaymentDate");
    m_calPaymentDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    m_calPaymentDate->setCalendarPopup(true);
    m_lblPaymentDate = named(new QLabel(QStringLiteral("Payment Due"), page), "lblPaymentDate");
    grid->addWidget(m_lblPayment, row, 0);
    grid->addWidget(m_numPayment, row, 1);
    grid->addWidget(m_lblPaymentDate, row, 2);
    grid->addWidget(m_calPaymentDate, row, 3);
    paymentShown(false);
    ++row;
    m_fmeSaleType = named(new QGroupBox(QStringLiteral("Sell Type"), page), "fmeSaleType");
    auto* types = new QVBoxLayout(m_fmeSaleType);
    m_optRetail = named(new QRadioButton(QStringLiteral("Retail"), m_fmeSaleType), "optRetail");
    m_optWholesale =
        named(new QRadioButton(QStringLiteral("Wholesale"), m_fmeSaleType), "optWholesale");
    types->addWidget(m_optRetail);
    types->addWidget(m_optWholesale);
    grid->addWidget(m_fmeSaleType, row, 0, 2, 2);
    m_chkOutOfStateSale =
        named(new QCheckBox(QStringLiteral("Out of State Sale"), page), "chkOutOfStateSale");
    grid->addWidget(m_chkOutOfStateSale, row, 2, 1, 2);
    m_chkInvTaxChargedToCust =
        named(new QCheckBox(QStringLiteral("invtax"), page), "chkInvTaxChargedToCust");
    m_chkInvTaxChargedToCust->hide();
    m_chkChargeINVTax = named(new QCheckBox(QStringLiteral("invtax"), page), "chkChargeINVTax");
    m_chkChargeINVTax->hide();
    ++row;
    m_dtpSellDate = named(new QDateEdit(QDate::currentDate(), page), "dtpSellDate");
    m_dtpSellDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    m_dtpSellDate->setCalendarPopup(true);
    field("lblDate", QStringLiteral("Sell Date"), m_dtpSellDate, 2);
    ++row;
    m_cboSalesperson = named(new QComboBox(page), "cboSalesperson");
    EditablePickList::makeEditable(m_cboSalesperson);
    field("lblSalesPerson", QStringLiteral("Salesperson"), m_cboSalesperson, 0);
    ++row;
    grid->setRowStretch(row, 1);
    connectAmounts();
    watchVinKeys();
    return page;
}

void qevFrmBOSSaleInfo::connectAmounts()
{
    qevClsItemizedCharges& itemized = m_deal->itemized();
    Q_UNUSED(itemized)
    const auto writes = [this](fuvCtlNumberBox* box,
                               std::function<void(qevClsDeal&, double)> write) {
        connect(box, &fuvCtlNumberBox::Change, this,
                [this, box, write] { write(*m_deal, box->value()); });
    };
    writes(m_numPrice, [](qevClsDeal& deal, double value) { deal.setPrice(value); });
    writes(m_numOptionalEquipandAccessories, [](qevClsDeal& deal, double value) {
        deal.itemized().setAmount(qevClsItemizedCharges::OptionalEquipmentCode, value);
    });
    writes(m_numLicenseFee, [](qevClsDeal& deal, double value) {
        deal.itemized().setAmount(qevClsItemizedCharges::LicenseFeeCode, value);
    });
    writes(m_numRecordingFee, [](qevClsDeal& deal, double value) {
        deal.itemized().setAmount(qevClsItemizedCharges::DocumentaryFeeCode, value);
    });
    writes(m_numTitleFee, [](qevClsDeal& deal, double value) {
        deal.itemized().setAmount(qevClsItemizedCharges::TitleFeeCode, value);
    });
    connect(m_numPayment, &fuvCtlNumberBox::Change, this, &qevFrmBOSSaleInfo::paymentChanged);
    SelectionClick::onChosen(m_optRetail, this, [this] { saleTypeClicked(true); });
    SelectionClick::onChosen(m_optWholesale, this, [this] { saleTypeClicked(false); });
    connect(m_optAddPayment, &QCheckBox::clicked, this, [this](bool checked) {
        paymentShown(checked);
        m_numPayment->setValue(0);
    });
    connect(m_chkEtagFee, &QCheckBox::clicked, this, &qevFrmBOSSaleInfo::etagClicked);
    connect(m_chkInvTaxChargedToCust, &QCheckBox::clicked, this,
            [this](bool checked) { m_deal->setChargeInvTaxToCust(checked); });
    connect(m_chkOutOfStateSale, &QCheckBox::clicked, this, &qevFrmBOSSaleInfo::outOfStateClicked);
    connect(m_calPaymentDate, &QDateEdit::dateChanged, this, &qevFrmBOSSaleInfo::dueDateChanged);
    // A day picked on the open calendar is a click on the picker; its date
    // has already gone through the change above.
    connect(m_calPaymentDate->calendarWidget(), &QCalendarWidget::clicked, this,
            &qevFrmBOSSaleInfo::dueDateClicked);
    connect(m_dtpSellDate, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { m_deal->setSellDate(date); });
    SelectionClick::onClick(m_cboSalesperson, this, [this] { salespersonChosen(); });
    // Leaving the box completes the typed text as a pattern, case ignored,
    // to the first listed employee it fits; the pick is then taken as a
    // click on it.
    connect(m_cboSalesperson->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        Module1::autoCompleteCombo(m_cboSalesperson, m_cboSalesperson->currentText(), true);
        if (m_cboSalesperson->currentIndex() >= 0)
            salespersonChosen();
    });
}

void qevFrmBOSSaleInfo::deal_NumberChange()
{
    if (modMainForm::isBusy(this))
        return;
    // Only the window's "disabled" flag, held while the boxes are written:
    // no pointer and no pending input handled in between, or a value typed
    // meanwhile would change the deal and its own refresh be skipped.
    setProperty("disabled", true);
    const qevClsDeal& deal = *m_deal;
    const qevClsItemizedCharges& itemized = deal.itemized();
    // The boxes are written with their change events held back, so that a
    // figure is never written back into the deal by the refresh.
    const auto show = [](fuvCtlNumberBox* box, double value) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    };
    show(m_numPrice, deal.Price());
    show(m_numOptionalEquipandAccessories, itemized.OptionalEquipmentAndAccessories());
    show(m_numLessLien, itemized.Lien());
    show(m_numCashOnDelivery, deal.calcCOD());
    show(m_numBalance, deal.calcBOSBallance());
    show(m_numDeposit, deal.totalDeposits());
    show(m_numINVTax, deal.calcInvTax());
    show(m_numSalesTax, deal.calcSalesTax());
    show(m_numLicenseFee, itemized.LicenseFee());
    show(m_numPayment, std::abs(deal.miscTable().cashDealPayment()));
    show(m_numRecordingFee, itemized.DocumentaryFee());
    show(m_numStockNumber, deal.stocknum());
    show(m_numTitleFee, itemized.TitleFee());
    show(m_numTotal, deal.calcBOSTotal());
    show(m_numTradeInAllowance,
         fuvModMath::roundTo(
             deal.TradeIn().TradeInCredit() - deal.TradeIn().TradeInPayoff().value_or(0), 2));
    show(m_numEtagFee, itemized.EtagFee());
    if (m_numEtagFee->value() != 0)
        m_chkEtagFee->setChecked(true);
    setProperty("disabled", false);
}

void qevFrmBOSSaleInfo::paymentChanged()
{
    const bool wasBusy = modMainForm::isBusy(this);
    if (!wasBusy)
        modMainForm::beginBusy(this);
    m_deal->miscTable().setCashDealPayment(m_numPayment->value());
    m_deal->itemized().setAmount(qevClsItemizedCharges::LienCode, m_numPayment->value());
    if (!wasBusy) {
        modMainForm::endBusy(this);
        deal_NumberChange();
    }
}

void qevFrmBOSSaleInfo::paymentShown(bool shown)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_lblPayment, m_numPayment,
                                                           m_lblPaymentDate, m_calPaymentDate})
        widget->setVisible(shown);
}

void qevFrmBOSSaleInfo::takeCurrentTaxes()
{
    m_deal->setSalestaxid(m_settings.salesTaxId);
    m_deal->setSalesTaxRate(m_settings.salesTaxRate);
    m_deal->setInventoryTaxID(m_settings.inventoryTaxId);
    m_deal->setInvTaxRate(m_settings.inventoryTaxRate);
}

void qevFrmBOSSaleInfo::saleTypeClicked(bool retail)
{
    // Filling the window chooses the type too; its own busy state then
    // holds until it has filled every box.
    const bool wasBusy = modMainForm::isBusy(this);
    if (!retail) {
        m_optAddPayment->setChecked(false);
        paymentShown(false);
        m_numPayment->setValue(0);
        m_optAddPayment->hide();
    }
    if (!wasBusy)
        modMainForm::beginBusy(this);
    if (retail) {
        m_deal->setDealTypeID(1);
        takeCurrentTaxes();
        m_deal->setDealType(QStringLiteral("Retail"));
    } else {
        m_deal->setDealTypeID(2);
        m_deal->setDealType(QStringLiteral("Wholesale"));
    }
    if (!wasBusy)
        modMainForm::endBusy(this);
    for (fuvCtlNumberBox* box :
         {m_numRecordingFee, m_numTitleFee, m_numLicenseFee, m_numOptionalEquipandAccessories})
        box->setEnabled(retail);
    deal_NumberChange();
}

void qevFrmBOSSaleInfo::etagClicked()
{
    const double fee = m_chkEtagFee->isChecked() ? CashSaleEntry::etagFee : 0;
    m_deal->itemized().setAmount(qevClsItemizedCharges::EtagFeeCode, fee);
    const QSignalBlocker quiet(m_numEtagFee);
    m_numEtagFee->setValue(fee);
}

void qevFrmBOSSaleInfo::outOfStateClicked()
{
    m_deal->setIsOutOfStateSale(m_chkOutOfStateSale->isChecked());
    // Kept at 0 by the deal while the sale is out of state or wholesale.
    m_deal->setSalestaxid(m_settings.salesTaxId);
    m_deal->setSalesTaxRate(m_settings.salesTaxRate);
    if (m_deal->isOutOfStateSale()) {
        m_deal->setSalestaxid(0);
    }
    deal_NumberChange();
}

void qevFrmBOSSaleInfo::dueDateChanged()
{
    const QDate chosen = m_calPaymentDate->date();
    const QDate limited = CashSaleEntry::limitedDueDate(chosen, QDate::currentDate(),
                                                        CashSaleEntry::paymentWithinDays);
    if (limited != chosen) {
        MessageBox::error(qevModMessages::payWithinDaysMessage(
            QString::number(CashSaleEntry::paymentWithinDays)));
        const QSignalBlocker quiet(m_calPaymentDate);
        m_calPaymentDate->setDate(limited);
    }
    m_deal->miscTable().setCashDealPaymentDueDate(m_calPaymentDate->date());
}

void qevFrmBOSSaleInfo::dueDateClicked()
{
    // The click keeps a wider limit of its own and stores nothing itself:
    // moving the picker runs the change, which stores the date.
    constexpr int clickWithinDays = 20;
    const QDate chosen = m_calPaymentDate->date();
    const QDate limited =
        CashSaleEntry::limitedDueDate(chosen, QDate::currentDate(), clickWithinDays);
    if (limited == chosen)
        return;
    MessageBox::error(qevModMessages::payWithinDaysMessage(QString::number(clickWithinDays)));
    m_calPaymentDate->setDate(limited);
}

void qevFrmBOSSaleInfo::salespersonChosen()
{
    m_deal->setSalesPerson(m_cboSalesperson->currentText());
    if (m_cboSalesperson->currentIndex() >= 0)
        m_deal->setSalespersonID(m_cboSalesperson->currentData().toInt());
}
