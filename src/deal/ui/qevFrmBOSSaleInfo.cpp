#include "deal/ui/qevFrmBOSSaleInfo.h"

#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsLong.h"
#include "common/qevClsLongList.h"
#include "common/ui/modMainForm.h"
#include "controls/LockedPickList.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "db/fuvModVersion.h"
#include "deal/CashSaleEntry.h"
#include "deal/CashSalePrintouts.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "deal/ui/qevFrmBOSSaleInfoCustomerTab.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeature.h"
#include "inventory/ui/WidgetNames.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroupList.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/ListWidgetSink.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

qevFrmBOSSaleInfo::qevFrmBOSSaleInfo(qevClsVoreClient& client, qint32 user, Services services,
                                     QWidget* parent)
    : QDialog(parent), m_client(client), m_services(std::move(services)),
      m_deal(std::make_shared<qevClsDeal>()),
      m_deposits(std::make_unique<qevClsPaymentGroupList>()),
      m_Auction(std::make_shared<qevClsCompany>()), m_Company(std::make_shared<qevClsCompany>()),
      m_filledFromSelection(std::make_unique<qevClsLongList>()),
      m_keepCompanyText(std::make_unique<qevClsLongList>())
{
    for (qevClsLongList* flags : {m_filledFromSelection.get(), m_keepCompanyText.get()})
        for (const QString& key : {QStringLiteral("0"), QStringLiteral("1")})
            flags->Add(0, key);
    m_deal->setSellDate(QDate::currentDate());
    build();
    setNumUser(user);
    // No button answers Enter until a commit makes Exit the default one: a
    // Return typed in a box would otherwise press the first button after it
    // (the name search, which clears a buyer it does not find).
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    if (m_services.printouts)
        m_services.printouts->setOwner(this);
    modMainForm::installBusyCloseGuard(this);
    loadLists();
    watchFocus();
    enableTradeInButtons(true);
    m_deal->itemized().setAmount(qevClsItemizedCharges::EtagFeeCode, CashSaleEntry::etagFee);
    if (fuvModVersion::isSpanish())
        SetSpanish();
    connect(m_deal.get(), &qevClsDeal::NumberChange, this, &qevFrmBOSSaleInfo::deal_NumberChange);
    // While it is open the window takes what the record pickers hand to the
    // bill of sale.
    RecordPickerTargets& targets = RecordPickerTargets::program();
    targets.persons.insert(customerAction1, this);
    targets.persons.insert(customerAction2, this);
    targets.billOfSale = this;
}

qevFrmBOSSaleInfo::~qevFrmBOSSaleInfo()
{
    // The dialog hides itself only after this window's own members are gone:
    // a box losing the focus then must not reach a handler of this window.
    for (QWidget* control : findChildren<QWidget*>())
        control->blockSignals(true);
    if (m_services.printouts)
        m_services.printouts->setOwner(nullptr);
    RecordPickerTargets& targets = RecordPickerTargets::program();
    for (const qint32 action : {customerAction1, customerAction2})
        if (targets.persons.value(action) == this)
            targets.persons.remove(action);
    if (targets.billOfSale == this)
        targets.billOfSale = nullptr;
}

void qevFrmBOSSaleInfo::receivePerson(qint32 passTo, std::shared_ptr<qevClsPerson> person)
{
    if (passTo == customerAction1)
        m_cust1 = std::move(person);
    else if (passTo == customerAction2)
        m_cust2 = std::move(person);
}

void qevFrmBOSSaleInfo::receiveSaleCar(std::shared_ptr<qevClsCar> car, qint32 stockNumber)
{
    if (car)
        m_deal->setCar(std::move(car));
    m_deal->setStocknum(stockNumber);
}

void qevFrmBOSSaleInfo::build()
{
    setObjectName(QStringLiteral("qevFrmBOSSaleInfo"));
    setWindowTitle(QStringLiteral("Bill of Sale"));
    setMinimumSize(780, 640);
    auto* layout = new QVBoxLayout(this);
    m_tabVehicalInformation = named(new QTabWidget(this), "tabVehicalInformation");
    layout->addWidget(m_tabVehicalInformation);

    auto* customers = new QWidget(m_tabVehicalInformation);
    auto* customerLayout = new QVBoxLayout(customers);
    m_chkBuyer2 =
        named(new QCheckBox(QStringLiteral("Second Buyer Present"), customers), "chkBuyer2");
    customerLayout->addWidget(m_chkBuyer2);
    m_SSTab1 = named(new QTabWidget(customers), "SSTab1");
    m_SSTab1->addTab(buildCustomerPage(0), QStringLiteral("Customer1"));
    m_SSTab1->addTab(buildCustomerPage(1), QStringLiteral("Customer2"));
    customerLayout->addWidget(m_SSTab1);
    m_tabVehicalInformation->addTab(customers, QStringLiteral("Customer"));
    m_tabVehicalInformation->addTab(buildVehiclePage(), QStringLiteral("Vehicle"));
    m_tabVehicalInformation->addTab(buildTradeInPage(), QStringLiteral("Trade In"));
    m_tabVehicalInformation->addTab(buildDepositPage(), QStringLiteral("Deposit History"));

    auto* bottom = new QHBoxLayout;
    m_chkReadOnly = named(new QCheckBox(QStringLiteral("Read Only"), this), "chkReadOnly");
    m_chkReadOnly->setAutoFillBackground(true);
    m_optReadOnly = named(new QRadioButton(this), "optReadOnly");
    m_optReadOnly->setAutoExclusive(false);
    m_optReadOnly->hide();
    m_numUser = named(new fuvCtlNumberBox(this), "numUser");
    // Any employee id fits, and the -1 of nobody.
    m_numUser->setMin(std::numeric_limits<qint32>::min());
    m_numUser->setMax(std::numeric_limits<qint32>::max());
    m_numUser->hide();
    m_comPrint = named(new QPushButton(QStringLiteral("Commit"), this), "comPrint");
    m_cmdPrintPreview =
        named(new QPushButton(QStringLiteral("Print Preview"), this), "cmdPrintPreview");
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    if (!m_services.printouts) {
        m_cmdPrintPreview->setEnabled(false);
        m_cmdPrintPreview->setToolTip(
            QStringLiteral("The bill of sale cannot be printed in this version of the program."));
    }
    bottom->addWidget(m_chkReadOnly);
    bottom->addStretch();
    bottom->addWidget(m_cmdPrintPreview);
    bottom->addWidget(m_comPrint);
    bottom->addWidget(m_cmdExit);
    layout->addLayout(bottom);

    int previousTab = 0;
    connect(m_tabVehicalInformation, &QTabWidget::currentChanged, this,
            [this, previousTab](int index) mutable {
                const int left = previousTab;
                previousTab = index;
                tabLeft(left);
            });
    // Runs whenever the box changes, by the user or by the window itself.
    connect(m_chkReadOnly, &QCheckBox::toggled, this, &qevFrmBOSSaleInfo::readOnlyClicked);
    connect(m_comPrint, &QPushButton::clicked, this, &qevFrmBOSSaleInfo::commitClicked);
    connect(m_cmdPrintPreview, &QPushButton::clicked, this,
            &qevFrmBOSSaleInfo::printPreviewClicked);
    connect(m_cmdExit, &QPushButton::clicked, this, &qevFrmBOSSaleInfo::cancelClicked);
}

QWidget* qevFrmBOSSaleInfo::buildDepositPage()
{
    auto* page = new QWidget(m_tabVehicalInformation);
    auto* layout = new QVBoxLayout(page);
    m_grdDepositHistory = named(new QTableWidget(page), "grdDepositHistory");
    m_grdDepositHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdDepositHistory->verticalHeader()->hide();
    m_fmeNoDeposit = named(new QGroupBox(page), "fmeNoDeposit");
    auto* none = new QVBoxLayout(m_fmeNoDeposit);
    none->addWidget(named(new QLabel(QStringLiteral("No Deposits On this Vehicle"), m_fmeNoDeposit),
                          "lblNoDeposits"));
    layout->addWidget(m_fmeNoDeposit);
    layout->addWidget(m_grdDepositHistory);
    m_grdDepositHistory->hide();
    return page;
}

void qevFrmBOSSaleInfo::loadLists()
{
    try {
        qevClsErrorMsgs errors;
        {
            // Filling the list chooses nobody: the deal keeps its salesperson.
            const QSignalBlocker filling(m_cboSalesperson);
            ComboBoxSink salespeople(m_cboSalesperson);
            m_client.fillEmployeeCombo(salespeople, true, errors);
            m_cboSalesperson->setCurrentIndex(-1);
        }
        ComboBoxSink makes(m_cboTradeInMake);
        qevClsCar::fillMakeCombo(makes);
        ComboBoxSink bodies(m_cboTradeInBody);
        qevClsCar::fillBodyCombo(bodies);
        ComboBoxSink titles(m_cboTradeInTitle);
        qevClsTitle::fillTitleCombo(titles);
        for (QComboBox* combo : {m_cboTradeInMake, m_cboTradeInBody, m_cboTradeInTitle})
            combo->setCurrentIndex(-1);
        // The names go into the check lists, their ids at the same position
        // into the hidden id lists.
        for (fuvCtlCheckList* shown : {m_lstTradeInColors, m_lstTradeInFeatures}) {
            QListWidget names;
            ListWidgetSink nameSink(&names);
            if (shown == m_lstTradeInColors) {
                ListWidgetSink ids(m_lstColorIDs);
                qevClsColor::fillColorList(nameSink, ids);
            } else {
                ListWidgetSink ids(m_lstFeaturesiD);
                qevClsVehicleFeature::fillList(nameSink, ids);
            }
            for (int row = 0; row < names.count(); ++row)
                shown->AddItem(names.item(row)->text());
        }
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
}

void qevFrmBOSSaleInfo::setDeal(std::shared_ptr<qevClsDeal> deal)
{
    if (!deal)
        return;
    disconnect(m_deal.get(), nullptr, this, nullptr);
    m_deal = std::move(deal);
    connect(m_deal.get(), &qevClsDeal::NumberChange, this, &qevFrmBOSSaleInfo::deal_NumberChange);
}

qint32 qevFrmBOSSaleInfo::numUser() const
{
    return qint32(std::lround(m_numUser->value()));
}

void qevFrmBOSSaleInfo::setNumUser(qint32 user)
{
    m_numUser->setValue(user);
}

bool qevFrmBOSSaleInfo::optReadOnly() const
{
    return m_optReadOnly->isChecked();
}

void qevFrmBOSSaleInfo::setAuction(std::shared_ptr<qevClsCompany> company)
{
    m_Auction = company ? std::move(company) : std::make_shared<qevClsCompany>();
}

void qevFrmBOSSaleInfo::setCompany(std::shared_ptr<qevClsCompany> company)
{
    m_Company = company ? std::move(company) : std::make_shared<qevClsCompany>();
}

bool qevFrmBOSSaleInfo::tabFlag(const qevClsLongList& flags, int tab)
{
    return flags.item(QString::number(tab))->value() != 0;
}

void qevFrmBOSSaleInfo::setTabFlag(qevClsLongList& flags, int tab, bool on)
{
    flags.item(QString::number(tab))->setValue(on ? 1 : 0);
}

void qevFrmBOSSaleInfo::setDeposits(const qevClsPaymentGroupList& deposits)
{
    *m_deposits = deposits;
    m_grdDepositHistory->setColumnCount(0);
    TableWidgetGridSink grid(m_grdDepositHistory);
    deposits.addToGrid(grid);
    const bool any = deposits.Count() > 0;
    m_grdDepositHistory->setVisible(any);
    m_fmeNoDeposit->setVisible(!any);
}

void qevFrmBOSSaleInfo::fromDeal()
{
    modMainForm::beginBusy(this);
    qevClsDeal& deal = *m_deal;
    const qevClsCar& car = deal.car();
    m_txtYear->setText(QString::number(car.Year()));
    m_txtMake->setText(car.Make());
    m_txtModel->setText(car.Model());
    m_txtVin->setText(car.Vin());
    // Read from its first character when it is longer than its box.
    m_txtVin->setCursorPosition(0);
    m_txtPlates->setText(car.LicensePlateNumber());
    m_txtSavedBody->setText(car.body());
    m_txtSavedMiles->setText(QString::number(car.Mileage()));
    m_txtVehicleColor->setText(car.color().Colors());
    m_txtVStockID->setText(car.StockId());
    m_chkInvTaxChargedToCust->setChecked(deal.chargeInvTaxToCust());
    showSaleType();
    m_chkOutOfStateSale->setChecked(deal.isOutOfStateSale());
    m_chkOnTitle->setChecked(deal.buyer2OnTitle());
    if (deal.SellDate().isValid() && deal.SellDate() != QDate(2075, 1, 1))
        m_dtpSellDate->setDate(deal.SellDate());
    else
        deal.setSellDate(m_dtpSellDate->date());
    if (deal.salespersonID() != -1) {
        const int index = m_cboSalesperson->findData(deal.salespersonID());
        if (index >= 0)
            m_cboSalesperson->setCurrentIndex(index);
    }
    // A sale without a payment due date yet is due today, as a new bill of
    // sale starts (its printout shows the date).
    if (deal.miscTable().cashDealPaymentDueDate() <= EmptyDates::noDate())
        deal.miscTable().setCashDealPaymentDueDate(m_calPaymentDate->date());
    const double owedLater = deal.miscTable().cashDealPayment();
    if (owedLater != 0) {
        m_optAddPayment->setChecked(true);
        paymentShown(true);
        m_numPayment->setValue(std::abs(owedLater));
    }
    m_calPaymentDate->setDate(deal.miscTable().cashDealPaymentDueDate());
    m_cust1 = std::make_shared<qevClsPerson>();
    m_cust1->copy(deal.buyer().Buyer1());
    m_cust2 = std::make_shared<qevClsPerson>();
    m_cust2->copy(deal.buyer().Buyer2());
    showCustomer(0);
    showCustomer(1);
    m_Auction->copy(deal.buyer().Auction());
    m_loadingCustomer = true;
    const bool auctioned = m_Auction->companyid > 1;
    m_chkSoldThroughAuction->setChecked(auctioned);
    m_txtAuction->setText(auctioned ? m_Auction->companyName : QString());
    m_loadingCustomer = false;
    showTradeIns();
    modMainForm::endBusy(this);
    deal_NumberChange();
}

void qevFrmBOSSaleInfo::setChargeInvTax(bool charged)
{
    m_chkChargeINVTax->setChecked(charged);
}

void qevFrmBOSSaleInfo::showSaleType()
{
    qevClsDeal& deal = *m_deal;
    m_chargedTaxes = {deal.salestaxid(), deal.SalesTaxRate(), deal.inventoryTaxID(),
                      deal.InvTaxRate()};
    const bool retail = deal.DealType() == QStringLiteral("Retail");
    {
        const QSignalBlocker quietRetail(m_optRetail);
        const QSignalBlocker quietWholesale(m_optWholesale);
        m_optRetail->setAutoExclusive(false);
        m_optWholesale->setAutoExclusive(false);
        m_optRetail->setChecked(deal.DealTypeID() != 0 && retail);
        m_optWholesale->setChecked(deal.DealTypeID() != 0 && !retail);
        m_optRetail->setAutoExclusive(true);
        m_optWholesale->setAutoExclusive(true);
    }
    // Choosing the type is a click on it: a retail sale takes the settings'
    // current taxes, a wholesale one clears what wholesale clears.
    if (deal.DealTypeID() != 0)
        saleTypeClicked(retail);
}

void qevFrmBOSSaleInfo::showStored()
{
    // A stored sale shows, and reprints, the taxes it was charged.
    qevClsDeal& deal = *m_deal;
    deal.setSalestaxid(m_chargedTaxes.salesTaxId);
    deal.setSalesTaxRate(m_chargedTaxes.salesTaxRate);
    deal.setInventoryTaxID(m_chargedTaxes.inventoryTaxId);
    deal.setInvTaxRate(m_chargedTaxes.inventoryTaxRate);
    deal_NumberChange();
    m_optReadOnly->setChecked(true);
    m_chkReadOnly->setChecked(true);
    styleReadOnly();
    lockFields(true);
}

void qevFrmBOSSaleInfo::styleReadOnly()
{
    const bool stored = m_chkReadOnly->isChecked() && optReadOnly();
    m_chkReadOnly->setText(
        stored
            ? QStringLiteral("Read Only (Uncheck to remove deal and return vehicle to inventory)")
            : QStringLiteral("Read Only"));
    m_chkReadOnly->setStyleSheet(stored ? QStringLiteral("background-color: red; color: white;")
                                        : QString());
}

void qevFrmBOSSaleInfo::readOnlyClicked()
{
    if (!m_chkReadOnly->isChecked() && optReadOnly()) {
        if (MessageBox::show(QStringLiteral("REMOVE DEAL FROM DATABASE?\r\n(Note: It is necessary "
                                            "to remove deal if you wish to edit deal.)"),
                             QStringLiteral("A Response Is Required."),
                             MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
            m_chkReadOnly->setChecked(true);
        } else {
            qevClsErrorMsgs errors;
            if (!m_client.removeDeal(m_deal->stocknum(), true, numUser(), errors)) {
                MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
                m_chkReadOnly->setChecked(true);
            } else {
                m_optReadOnly->setChecked(false);
                // Sold anew, the sale takes today's taxes, as choosing its
                // type would have given it when it was shown.
                if (m_optRetail->isChecked())
                    takeCurrentTaxes();
                deal_NumberChange();
            }
        }
    }
    styleReadOnly();
    lockFields(m_chkReadOnly->isChecked());
    m_comPrint->setEnabled(true);
}

void qevFrmBOSSaleInfo::lockFields(bool locked)
{
    for (const auto& tab : m_tabs) {
        tab->lock(locked);
        lockCombo(tab->cboBuyerState, locked);
    }
    m_txtTradeInStockId->setReadOnly(locked);
    m_txtTradeInTitleRemarks->setReadOnly(locked);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_numPrice,
                                                           m_numOptionalEquipandAccessories,
                                                           m_numPayment,
                                                           m_numLicenseFee,
                                                           m_numRecordingFee,
                                                           m_numTitleFee,
                                                           m_chkEtagFee,
                                                           m_dtpSellDate,
                                                           m_dtpTradeInInspection,
                                                           m_dtpTradeInRegistration,
                                                           m_calPaymentDate,
                                                           m_chkBuyer2,
                                                           m_chkOnTitle,
                                                           m_chkOutOfStateSale,
                                                           m_chkSoldThroughAuction,
                                                           m_mskTradeInPlates,
                                                           m_mskTradeInVin,
                                                           m_lstTradeInFeatures,
                                                           m_lstTradeInColors,
                                                           m_optAddPayment,
                                                           m_fmeSaleType,
                                                           m_numTradeInCredit,
                                                           m_numTradeInMileage,
                                                           m_cmdChooseAuction})
        widget->setEnabled(!locked);
    // The pick lists are locked rather than disabled: they still show their
    // choice in plain colours and take the focus.
    for (QComboBox* list : {m_cboSalesperson, m_cboTradeInBody, m_cboTradeInMake, m_cboTradeInModel,
                            m_cboTradeInTitle})
        lockCombo(list, locked);
    if (m_Auction->companyid == -1)
        for (QPushButton* button :
             {m_cmdAddTradeIn, m_cmdEditTradeIn, m_cmdMoveDown, m_cmdMoveUp, m_cmdRemoveTradeIn})
            button->setEnabled(!locked);
}

void qevFrmBOSSaleInfo::lockCombo(QComboBox* combo, bool locked)
{
    LockedPickList::setLocked(combo, locked);
}

void qevFrmBOSSaleInfo::enableTradeInButtons(bool enabled)
{
    for (QPushButton* button :
         {m_cmdAddTradeIn, m_cmdEditTradeIn, m_cmdMoveDown, m_cmdMoveUp, m_cmdRemoveTradeIn})
        button->setEnabled(enabled);
    if (enabled)
        return;
    m_deal->TradeIn().Clear();
    m_flxTradeInList->setRowCount(0);
    showNetCredit();
    deal_NumberChange();
}

void qevFrmBOSSaleInfo::setTiReadOnly(bool readOnly)
{
    m_tiReadOnly = readOnly;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_fraTradeInDetails, m_cboTradeInMake, m_cboTradeInModel, m_cboTradeInBody,
             m_cboTradeInTitle, m_lstTradeInColors, m_lstTradeInFeatures, m_dtpTradeInRegistration,
             m_dtpTradeInInspection, m_fraTradeInList})
        widget->setEnabled(!readOnly);
    // Locked fields take the button face, free ones the window background.
    const quint32 back =
        readOnly ? fuvModControls::SystemButtonFace : fuvModControls::SystemWindowBackground;
    for (fuvCtlNumberBox* box : {m_numTradeInYear, m_numTradeInMileage, m_numTradeInBlueBook,
                                 m_numTradeInCredit, m_numTradeInPayoff})
        box->setBackColor(back);
    for (QWidget* field : std::initializer_list<QWidget*>{
             m_cboTradeInMake, m_cboTradeInModel, m_cboTradeInBody, m_cboTradeInTitle,
             m_lstTradeInColors, m_lstTradeInFeatures, m_mskTradeInPlates, m_mskTradeInVin,
             m_txtTradeInTitleRemarks, m_txtTradeInStockId})
        fuvModControls::setBackColorIf(field, true, back, back);
    if (readOnly) {
        for (QPushButton* button :
             {m_cmdAddTradeIn, m_cmdEditTradeIn, m_cmdRemoveTradeIn, m_cmdMoveUp, m_cmdMoveDown})
            button->setEnabled(false);
    } else {
        // A car sold through an auction company takes no trade-ins.
        m_cmdAddTradeIn->setEnabled(m_Auction->companyid == -1);
    }
}

void qevFrmBOSSaleInfo::SetSpanish()
{
    m_tabVehicalInformation->setTabText(0, QStringLiteral("Cliente"));
    m_tabVehicalInformation->setTabText(1, QStringLiteral("Vehiculo"));
    m_tabVehicalInformation->setTabText(2, QStringLiteral("Intercambio"));
    m_tabVehicalInformation->setTabText(3, QStringLiteral("Historial de Depositos"));
    m_SSTab1->setTabText(0, QStringLiteral("Cliente 1"));
    m_SSTab1->setTabText(1, QStringLiteral("Cliente 2"));
    for (const auto& tab : m_tabs)
        tab->setSpanish();
    m_chkSoldThroughAuction->setText(QStringLiteral("Vendido en Subasta"));
    m_cmdChooseAuction->setText(QStringLiteral("Obtener Subasta"));
    m_chkOnTitle->setText(QStringLiteral("En Titulo"));
    m_chkBuyer2->setText(QStringLiteral("Segundo Comprador Presente"));
    m_comPrint->setText(QStringLiteral("Aceptar"));
    m_cmdExit->setText(QStringLiteral("Cancelar"));
    m_cmdPrintPreview->setText(QStringLiteral("Imprimir"));
    setLabelTexts(this, {{"lblYr", u"Año"},
                         {"lblMake", u"Marca"},
                         {"lblModel", u"Modelo"},
                         {"lblPlates", u"Placas"},
                         {"lblStockId", u"No. de Almacenaje"},
                         {"lblPRIce", u"Precio"},
                         {"lblOpt", u"Equipo y Accesorias Opcional"},
                         {"lblTradeIn", u"Pago por Intercambio"},
                         {"lblRecordingFee", u"Cuota por Archivo"},
                         {"lblLicenceFee", u"Cuota por Licencia"},
                         {"lblTitleFee", u"Cuota por Titulo"},
                         {"lblInuTax", u"Impuesto INV"},
                         {"lblSalesTax", u"Impuesto por Venta"},
                         {"lblDeposit", u"Deposito Pre-pagado"},
                         {"lblDate", u"Fecha de Venta"},
                         {"lblTradeInYear", u"Año"},
                         {"lblTradeInMake", u"Marca"},
                         {"lblTradeInModel", u"Modelo"},
                         {"lblTradeInBody", u"Carrocería"},
                         {"lblTradeInColors", u"Color(es)"},
                         {"lblTradeInFeatures", u"Caracteristicas"},
                         {"lblTradeInPlates", u"Placas"},
                         {"lblTradeInTitle", u"Titulo"},
                         {"lblTradeInTitleRemarks", u"Titulo - Comentarios"},
                         {"lblTradeInRegistration", u"Registro"},
                         {"lblTradeInInspection", u"Inspeccion"},
                         {"lblTradeInMileage", u"Millas"},
                         {"lblTradeInStockId", u"No. de Almacenaje"},
                         {"lblBlueBook", u"Libro Azul"},
                         {"lblTradeInCredit", u"Credito"},
                         {"lblTradeInPayoff", u"Saldo"},
                         {"lblNetTradeInCredit", u"Credito Neto"},
                         {"lblNoDeposits", u"No Depositos en Este Vehiculo"}});
    m_fmeSaleType->setTitle(QStringLiteral("Tipo de Venta"));
    m_optRetail->setText(QStringLiteral("Menudeo"));
    m_optWholesale->setText(QStringLiteral("Mayoreo"));
    m_chkOutOfStateSale->setText(QStringLiteral("Venta Fuera del Estado"));
    m_fraTradeInDetails->setTitle(QStringLiteral("Datos de Intercambio"));
    m_cmdAddTradeIn->setText(QStringLiteral("Agregar a lista de Intercambio"));
    m_cmdEditTradeIn->setText(QStringLiteral("Editar"));
    m_cmdRemoveTradeIn->setText(QStringLiteral("Borrar"));
    m_cmdMoveUp->setText(QStringLiteral("Mover Arriba"));
    m_cmdMoveDown->setText(QStringLiteral("Mover Abajo"));
    m_flxTradeInList->setHorizontalHeaderLabels(
        {QStringLiteral("Año"), QStringLiteral("Marca"), QStringLiteral("Modelo"),
         QStringLiteral("Color(es)"), QStringLiteral("Placas"), QStringLiteral("VIN"),
         QStringLiteral("Credito"), QStringLiteral("Saldo"), QStringLiteral("Libro Azul")});
    m_tabVehicalInformation->setCurrentIndex(0);
    m_SSTab1->setCurrentIndex(0);
}

std::shared_ptr<qevClsPerson>& qevFrmBOSSaleInfo::customer(int tab)
{
    return tab == 0 ? m_cust1 : m_cust2;
}

void qevFrmBOSSaleInfo::watchFocus()
{
    for (QWidget* watched : std::initializer_list<QWidget*>{
             m_numPrice->textBox(), m_cmdPrintPreview, m_numTradeInYear->textBox(),
             m_cboTradeInMake, m_cboTradeInModel, m_cboTradeInBody, m_cboTradeInTitle,
             m_cboSalesperson})
        watched->installEventFilter(this);
    for (const auto& tab : m_tabs)
        for (QLineEdit* masked :
             {tab->mskBuyerSSN, tab->mskBuyerDL, tab->mskFax, tab->mskHomePhone, tab->mskOtherPhone,
              tab->mskPhone, tab->mskWorkPhone, tab->mskBuyerZip})
            masked->installEventFilter(this);
    for (fuvCtlCheckList* list : {m_lstTradeInColors, m_lstTradeInFeatures})
        list->box()->installEventFilter(this);
}

bool qevFrmBOSSaleInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return QDialog::eventFilter(watched, event);
    // Entering a trade-in check list opens its drop-down (not the focus
    // coming back from its own list).
    for (fuvCtlCheckList* list : {m_lstTradeInColors, m_lstTradeInFeatures}) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched == list->box() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason))
            list->setShowList(true);
    }
    if (watched == m_numPrice->textBox() || watched == m_cmdPrintPreview)
        m_tabVehicalInformation->setCurrentIndex(1);
    else if (watched == m_numTradeInYear->textBox())
        m_tabVehicalInformation->setCurrentIndex(2);
    // A trade-in or salesperson pick list opens as it is entered, once the focus has settled
    // (its own list giving the focus back is no entry).
    if (auto* list = qobject_cast<QComboBox*>(watched);
        list && !LockedPickList::isLocked(list) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        QMetaObject::invokeMethod(
            list, [list] { fuvModControls::dropDownCombo(list); }, Qt::QueuedConnection);
    for (int tab = 0; tab < int(m_tabs.size()); ++tab) {
        if (watched == m_tabs[tab]->mskBuyerSSN) {
            m_tabVehicalInformation->setCurrentIndex(0);
            m_SSTab1->setCurrentIndex(tab);
        }
    }
    // The customer boxes (masked or not) select their whole text.
    if (auto* box = qobject_cast<QLineEdit*>(watched);
        box && box->objectName().startsWith(QStringLiteral("msk")))
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void qevFrmBOSSaleInfo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void qevFrmBOSSaleInfo::done(int result)
{
    if (modMainForm::isBusy(this))
        return;
    QDialog::done(result);
}
