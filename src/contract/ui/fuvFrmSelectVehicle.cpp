#include "contract/ui/fuvFrmSelectVehicle.h"

#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsDepositsFromPayments.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsVehicle.h"
#include "controls/fuvModControls.h"
#include "controls/fuvModNumberText.h"
#include "db/fuvModVersion.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fuvFrmSelectVehicleText {

QString joinedValues(const fuvClsDataPairList& list)
{
    QStringList values;
    for (const auto& pair : list.NewEnum())
        values << pair->value().toString();
    return values.join(QStringLiteral(", "));
}

QString dateOrUnavailable(const QDate& date)
{
    return date == EmptyDates::noDate() ? QStringLiteral("Unavailable") : ValueText::fromDate(date);
}

} // namespace fuvFrmSelectVehicleText

fuvFrmSelectVehicle::fuvFrmSelectVehicle(QWidget* parent)
    : fuvFrmWizardPageWindow<fuvClsSelectVehiclePage>(parent)
{
    setWindowTitle(QStringLiteral("Select Vehicle"));
    auto* layout = new QVBoxLayout(this);
    m_lblBuyerDetails = fuvModWizardPageLook::addInstructionBand(
        layout, this, QStringLiteral("lblBuyerDetails"),
        QStringLiteral("Select a vehicle from inventory and check all deposits to be credited to "
                       "the Cash Downpayment."));
    m_lblVehicle = fuvModWizardPageLook::sectionHeader(this, QStringLiteral("lblVehicle"),
                                                       QStringLiteral(" Vehicle Details"));
    layout->addWidget(m_lblVehicle);
    m_noVehicle = new QLabel(
        QStringLiteral(" No vehicle selected.  Click Search Inventory to select a vehicle."), this);
    m_noVehicle->setObjectName(QStringLiteral("lblNoVehicle"));
    layout->addWidget(m_noVehicle);
    m_lblSearch = new QLabel(QStringLiteral("<a href=\"search\">Search Inventory</a>"), this);
    m_lblSearch->setObjectName(QStringLiteral("lblSearch"));
    layout->addWidget(m_lblSearch, 0, Qt::AlignLeft);
    m_lblLoadingVehicle = new QLabel(QStringLiteral(" Loading vehicle, please wait..."), this);
    m_lblLoadingVehicle->setObjectName(QStringLiteral("lblLoadingVehicle"));
    m_lblLoadingVehicle->hide();
    layout->addWidget(m_lblLoadingVehicle);
    m_details = new QFrame(this);
    m_details->setObjectName(QStringLiteral("fraVehicleDetails"));
    new QGridLayout(m_details);
    addDetail(QStringLiteral("numVehicleYear"), QStringLiteral("lblTradeInYear"),
              QStringLiteral(" Year"), 0, 0);
    addDetail(QStringLiteral("txtVehicleMake"), QStringLiteral("lblVehicleMake"),
              QStringLiteral(" Make"), 0, 2);
    addDetail(QStringLiteral("txtVehicleModel"), QStringLiteral("lblVehicleModel"),
              QStringLiteral(" Model"), 1, 0);
    addDetail(QStringLiteral("txtVehicleBody"), QStringLiteral("lblTradeInBody"),
              QStringLiteral(" Body"), 1, 2);
    addDetail(QStringLiteral("txtVehicleColors"), QStringLiteral("lblVehicleColors"),
              QStringLiteral(" Colors"), 2, 0);
    addDetail(QStringLiteral("txtVehicleFeatures"), QStringLiteral("lblVehicleFeatures"),
              QStringLiteral(" Features"), 2, 2);
    addDetail(QStringLiteral("txtVehiclePlates"), QStringLiteral("lblVehiclePlates"),
              QStringLiteral(" Plates"), 3, 0);
    addDetail(QStringLiteral("txtVehicleVin"), QStringLiteral("lblVehicleVin"),
              QStringLiteral(" VIN"), 3, 2);
    addDetail(QStringLiteral("txtVehicleTitle"), QStringLiteral("lblVehicleTitle"),
              QStringLiteral(" Title"), 4, 0);
    addDetail(QStringLiteral("txtVehicleTitleRemarks"), QStringLiteral("lblVehicleTitleRemarks"),
              QStringLiteral(" Title Remarks"), 4, 2);
    addDetail(QStringLiteral("txtVehicleRegistration"), QStringLiteral("lblTradeInRegistration"),
              QStringLiteral(" Registration"), 5, 0);
    addDetail(QStringLiteral("txtVehicleInspection"), QStringLiteral("lblTradeInInspection"),
              QStringLiteral(" Inspection"), 5, 2);
    addDetail(QStringLiteral("numVehicleMileage"), QStringLiteral("lblTradeInMileage"),
              QStringLiteral(" Mileage"), 6, 0);
    addDetail(QStringLiteral("txtVehicleStockId"), QStringLiteral("lblVehicleStockId"),
              QStringLiteral(" Stock ID"), 6, 2);
    m_details->setEnabled(false);
    layout->addWidget(m_details);
    m_cmdSearch = new QPushButton(QStringLiteral("&Search Inventory"), this);
    m_cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    // Until a car is shown the link in the no-vehicle text starts the search.
    m_cmdSearch->hide();
    layout->addWidget(m_cmdSearch, 0, Qt::AlignLeft);
    layout->addWidget(buildDeposits(), 1);
    m_nav = fuvModWizardPageLook::addNavigationRow(layout, this, QStringLiteral("&Close"));
    m_nav.cmdCancel->setObjectName(QStringLiteral("cmdClose"));
    setBackButton(m_nav.cmdBack);
    resize(720, 520);

    connect(m_cmdSearch, &QPushButton::clicked, this, &fuvFrmSelectVehicle::cmdSearch_Click);
    connect(m_lblSearch, &QLabel::linkActivated, this, &fuvFrmSelectVehicle::cmdSearch_Click);
    // Each button first puts the focus where the user goes on when the page
    // is shown again.
    connect(m_nav.cmdBack, &QPushButton::clicked, this, [this] {
        setFocusForState();
        if (contractWizard())
            contractWizard()->ShowPrev();
    });
    connect(m_nav.cmdNext, &QPushButton::clicked, this, [this] {
        setFocusForState();
        if (contractWizard())
            contractWizard()->ShowNext();
    });
    connect(m_nav.cmdCancel, &QPushButton::clicked, this, [this] {
        setFocusForState();
        if (contractWizard())
            contractWizard()->Finish();
    });
    connect(m_nav.cmdEditContract, &QPushButton::clicked, this, [this] {
        if (contractWizard())
            contractWizard()->setReadOnly(false);
    });
    if (fuvModVersion::isSpanish())
        SetSpanish();
    setContract(QSharedPointer<fuvClsContract>::create());
}

fuvFrmSelectVehicle::~fuvFrmSelectVehicle()
{
    QObject::disconnect(m_changeConnection);
}

QLineEdit* fuvFrmSelectVehicle::addDetail(const QString& box, const QString& label,
                                          const QString& caption, int row, int column)
{
    auto* grid = static_cast<QGridLayout*>(m_details->layout());
    auto* text = new QLabel(caption, m_details);
    text->setObjectName(label);
    auto* edit = new QLineEdit(m_details);
    edit->setObjectName(box);
    edit->setReadOnly(true);
    grid->addWidget(text, row, column);
    grid->addWidget(edit, row, column + 1);
    m_boxes.insert(box, edit);
    return edit;
}

void fuvFrmSelectVehicle::contractChanged()
{
    QObject::disconnect(m_changeConnection);
    if (contract().isNull())
        return;
    m_changeConnection = connect(contract().data(), &fuvClsContract::Change, this,
                                 &fuvFrmSelectVehicle::m_Contract_Change);
    m_Contract_Change();
}

void fuvFrmSelectVehicle::m_Contract_Change()
{
    if (m_updatingDeposits)
        return;
    const QSharedPointer<fuvClsDepositList> credited = contract()->AmountFinanced()->DepositList();
    numSelectedDeposits->setText(fuvModNumberText::displayText(credited ? credited->total() : 0.0,
                                                               QStringLiteral("#,##0.00")));
    const QSharedPointer<fuvClsVehicle> car = contract()->vehicle();
    const bool shown = !car->Make()->value().toString().isEmpty();
    m_details->setVisible(shown);
    m_noVehicle->setVisible(!shown);
    m_lblSearch->setVisible(!shown);
    // The no-deposits text belongs to a chosen car; the deposit list, when
    // it has deposits, lies over it.
    m_noDepositsShown = shown;
    if (!shown) {
        fraDepositList->hide();
        showNoDeposits();
        return;
    }
    m_cmdSearch->show();
    showNoDeposits();
    const bool described =
        !car->Make()->value().toString().isEmpty() || !car->Model()->value().toString().isEmpty();
    m_boxes[QStringLiteral("numVehicleYear")]->setText(described ? QString::number(car->Year())
                                                                 : QString());
    m_boxes[QStringLiteral("txtVehicleMake")]->setText(car->Make()->value().toString());
    m_boxes[QStringLiteral("txtVehicleModel")]->setText(car->Model()->value().toString());
    m_boxes[QStringLiteral("txtVehicleBody")]->setText(car->body()->value().toString());
    m_boxes[QStringLiteral("txtVehicleColors")]->setText(
        fuvFrmSelectVehicleText::joinedValues(*car->Colors()));
    m_boxes[QStringLiteral("txtVehicleFeatures")]->setText(
        fuvFrmSelectVehicleText::joinedValues(*car->Features()));
    m_boxes[QStringLiteral("txtVehiclePlates")]->setText(car->Plates());
    m_boxes[QStringLiteral("txtVehicleVin")]->setText(car->Vin());
    m_boxes[QStringLiteral("txtVehicleTitle")]->setText(car->Title()->value().toString());
    m_boxes[QStringLiteral("txtVehicleTitleRemarks")]->setText(QStringLiteral("Unavailable"));
    m_boxes[QStringLiteral("txtVehicleRegistration")]->setText(
        fuvFrmSelectVehicleText::dateOrUnavailable(car->Registration()));
    m_boxes[QStringLiteral("txtVehicleInspection")]->setText(
        fuvFrmSelectVehicleText::dateOrUnavailable(car->Inspection()));
    m_boxes[QStringLiteral("numVehicleMileage")]->setText(
        described ? ValueText::fromDouble(car->Mileage()) : QString());
    QLineEdit* stockId = m_boxes[QStringLiteral("txtVehicleStockId")];
    stockId->setText(car->StockId());
    stockId->setVisible(!car->StockId().isEmpty());
    m_details->findChild<QLabel*>(QStringLiteral("lblVehicleStockId"))
        ->setVisible(!car->StockId().isEmpty());
}

QWidget* fuvFrmSelectVehicle::buildDeposits()
{
    fraVehicleDeposits = new QWidget(this);
    fraVehicleDeposits->setObjectName(QStringLiteral("fraVehicleDeposits"));
    auto* box = new QVBoxLayout(fraVehicleDeposits);
    box->setContentsMargins(0, 0, 0, 0);
    lblDepositList = fuvModWizardPageLook::sectionHeader(this, QStringLiteral("lblDepositList"),
                                                         QStringLiteral(" Deposit List"));
    box->addWidget(lblDepositList);
    lblNoDeposits =
        new QLabel(QStringLiteral(" No deposits recorded for the selected vehicle."), this);
    lblNoDeposits->setObjectName(QStringLiteral("lblNoDeposits"));
    box->addWidget(lblNoDeposits);
    fraDepositList = new QFrame(this);
    fraDepositList->setObjectName(QStringLiteral("fraDepositList"));
    auto* list = new QGridLayout(fraDepositList);
    list->setContentsMargins(0, 0, 0, 0);
    flxDepositList = new QTableWidget(0, 4, fraDepositList);
    flxDepositList->setObjectName(QStringLiteral("flxDepositList"));
    flxDepositList->setHorizontalHeaderLabels({QString(), QStringLiteral(" Date "),
                                               QStringLiteral(" Deposited By"),
                                               QStringLiteral("Amount")});
    flxDepositList->verticalHeader()->setVisible(false);
    flxDepositList->setSelectionBehavior(QAbstractItemView::SelectRows);
    flxDepositList->setSelectionMode(QAbstractItemView::SingleSelection);
    flxDepositList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxDepositList->verticalHeader()->setDefaultSectionSize(fuvModControls::twipsToPixelsY(255));
    flxDepositList->horizontalHeader()->setStretchLastSection(false);
    flxDepositList->horizontalHeader()->setMinimumSectionSize(1);
    const int widths[] = {255, 930, 5985, 960};
    for (int column = 0; column < 4; ++column)
        flxDepositList->setColumnWidth(column, fuvModControls::twipsToPixelsX(widths[column]));
    flxDepositList->setMinimumHeight(110);
    list->addWidget(flxDepositList, 0, 0, 1, 3);
    numNetDeposits = new QLabel(fraDepositList);
    numNetDeposits->setObjectName(QStringLiteral("numNetDeposits"));
    numNetDeposits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numNetDeposits->setMinimumWidth(100);
    list->addWidget(numNetDeposits, 1, 2);
    box->addWidget(fraDepositList, 1);
    auto* credited = new QHBoxLayout;
    lblTotalDeposits =
        new QLabel(QStringLiteral(" Total Deposits Credited to Cash Downpayment"), this);
    lblTotalDeposits->setObjectName(QStringLiteral("lblTotalDeposits"));
    numSelectedDeposits = new QLabel(this);
    numSelectedDeposits->setObjectName(QStringLiteral("numSelectedDeposits"));
    numSelectedDeposits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numSelectedDeposits->setMinimumWidth(100);
    credited->addWidget(lblTotalDeposits);
    credited->addStretch(1);
    credited->addWidget(numSelectedDeposits);
    box->addLayout(credited);
    connect(flxDepositList, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { depositChecked(item); });
    flxDepositList->installEventFilter(this);
    fraDepositList->setVisible(false);
    return fraVehicleDeposits;
}

QSharedPointer<fuvClsPerson> fuvFrmSelectVehicle::Buyer1() const
{
    return contract()->Buyer1();
}

void fuvFrmSelectVehicle::setBuyer1(QSharedPointer<fuvClsPerson> buyer)
{
    contract()->setBuyer1(std::move(buyer));
}

QSharedPointer<fuvClsPerson> fuvFrmSelectVehicle::Buyer2() const
{
    return contract()->Buyer2();
}

void fuvFrmSelectVehicle::setBuyer2(QSharedPointer<fuvClsPerson> buyer)
{
    contract()->setBuyer2(std::move(buyer));
}

QSharedPointer<fuvClsAmountFinanced> fuvFrmSelectVehicle::AmountFinanced() const
{
    return contract()->AmountFinanced();
}

QSharedPointer<fuvClsVehicle> fuvFrmSelectVehicle::vehicle() const
{
    return contract()->vehicle();
}

void fuvFrmSelectVehicle::setVehicle(QSharedPointer<fuvClsVehicle> vehicle)
{
    contract()->setVehicle(std::move(vehicle));
}

void fuvFrmSelectVehicle::setDepositList(QSharedPointer<fuvClsDepositList> deposits)
{
    m_deposits = std::move(deposits);
    showDeposits();
}

QSharedPointer<fuvClsDepositList> fuvFrmSelectVehicle::DepositList()
{
    if (!m_deposits)
        m_deposits = QSharedPointer<fuvClsDepositList>::create();
    return m_deposits;
}

void fuvFrmSelectVehicle::depositsFromPayments(const QList<fuvClsDepositSource::Payment>& payments)
{
    if (!contract())
        return;
    setDepositList(fuvClsDepositsFromPayments::build(payments, *contract()));
    contract()->AmountFinanced()->setDepositList(m_deposits->Selected());
    showDeposits();
}

void fuvFrmSelectVehicle::showDeposits()
{
    m_updatingDeposits = true;
    const QSharedPointer<fuvClsDepositList> deposits = DepositList();
    fraDepositList->setVisible(deposits->Count() > 0);
    showNoDeposits();
    flxDepositList->setRowCount(deposits->Count());
    for (int row = 0; row < deposits->Count(); ++row) {
        const QSharedPointer<fuvClsDeposit> deposit = deposits->Deposit(row + 1);
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        flxDepositList->setItem(row, 0, check);
        const QString texts[] = {
            deposit->DepositDate().toString(QStringLiteral("MM/dd/yyyy")),
            deposit->Depositor()->FirstName() + QLatin1Char(' ') + deposit->Depositor()->LastName(),
            fuvModNumberText::displayText(deposit->amount(), QStringLiteral("#,##0.00"))};
        const Qt::Alignment alignments[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                            Qt::AlignRight | Qt::AlignVCenter};
        for (int column = 1; column <= 3; ++column) {
            auto* cell = new QTableWidgetItem(texts[column - 1]);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(alignments[column - 1]);
            flxDepositList->setItem(row, column, cell);
        }
    }
    numNetDeposits->setText(
        fuvModNumberText::displayText(deposits->total(), QStringLiteral("#,##0.00")));
    if (deposits->Count() > 0)
        flxDepositList->setCurrentCell(0, 0);
    syncDepositChecks();
    m_updatingDeposits = false;
}

void fuvFrmSelectVehicle::syncDepositChecks()
{
    // Setting a check here is no click of the clerk's.
    const bool updating = m_updatingDeposits;
    m_updatingDeposits = true;
    const QSharedPointer<fuvClsDepositList> deposits = DepositList();
    for (int row = 0; row < flxDepositList->rowCount(); ++row) {
        QTableWidgetItem* check = flxDepositList->item(row, 0);
        if (!check)
            continue;
        const QSharedPointer<fuvClsDeposit> deposit = deposits->Deposit(row + 1);
        check->setCheckState(deposit && deposit->Selected() ? Qt::Checked : Qt::Unchecked);
    }
    m_updatingDeposits = updating;
}

QSharedPointer<fuvClsPerson>
fuvFrmSelectVehicle::depositorFromCustomer(const fuvClsDepositSource::Payment& payment) const
{
    return fuvClsDepositsFromPayments::depositorFromCustomer(payment, *contract());
}

bool fuvFrmSelectVehicle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == flxDepositList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // Space is the current row's check box, whichever cell of the row
        // is current.
        if (QTableWidgetItem* check = flxDepositList->item(flxDepositList->currentRow(), 0))
            check->setCheckState(check->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return true;
    }
    return fuvFrmWizardPageWindow<fuvClsSelectVehiclePage>::eventFilter(watched, event);
}

void fuvFrmSelectVehicle::depositChecked(QTableWidgetItem* item)
{
    if (m_updatingDeposits || item->column() != 0 || !contract())
        return;
    const QSharedPointer<fuvClsDeposit> deposit = DepositList()->Deposit(item->row() + 1);
    if (!deposit)
        return;
    deposit->setSelected(item->checkState() == Qt::Checked);
    contract()->AmountFinanced()->setDepositList(m_deposits->Selected());
    syncDepositChecks();
    flxDepositList->setFocus();
}

void fuvFrmSelectVehicle::cmdSearch_Click()
{
    if (!contract() || m_searching)
        return;
    setSearching(true);
    // The deposits credited for the previous car go; the cash down payment
    // keeps its amount.
    contract()->AmountFinanced()->setDepositList(QSharedPointer<fuvClsDepositList>::create());
    QList<fuvClsDepositSource::Payment> deposits;
    // No car taken leaves the contract without a vehicle; a host without an
    // inventory to search takes none.
    contract()->setVehicle(m_finder ? m_finder(deposits) : QSharedPointer<fuvClsVehicle>());
    depositsFromPayments(deposits);
    applyInventoryTaxRate();
    setSearching(false);
    setFocusForState();
}

void fuvFrmSelectVehicle::setFocusForState()
{
    if (!isVisible() || !isEnabled() || !contract())
        return;
    const QSharedPointer<fuvClsVehicle> car = contract()->vehicle();
    if (car->Make()->value().toString().isEmpty() && car->Model()->value().toString().isEmpty()) {
        if (m_cmdSearch->isVisible())
            m_cmdSearch->setFocus();
    } else if (fraDepositList->isVisible() && !m_readOnly) {
        flxDepositList->setFocus();
    } else if (m_nav.cmdNext->isEnabled()) {
        m_nav.cmdNext->setFocus();
    }
}

void fuvFrmSelectVehicle::showNoDeposits()
{
    lblNoDeposits->setVisible(m_noDepositsShown && fraDepositList->isHidden());
}

void fuvFrmSelectVehicle::setSearching(bool searching)
{
    m_searching = searching;
    if (searching)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    m_lblLoadingVehicle->setVisible(searching);
    // Shown and usable after a search, also one run in read-only mode.
    m_cmdSearch->setEnabled(!searching);
    // The buttons come back as they were (Back stays off on a first page).
    const std::array<QPushButton*, 4> buttons{m_nav.cmdBack, m_nav.cmdNext, m_nav.cmdCancel,
                                              m_nav.cmdEditContract};
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (searching)
            m_navEnabled[i] = buttons[i]->isEnabled();
        buttons[i]->setEnabled(!searching && m_navEnabled[i]);
    }
    if (searching) {
        m_details->hide();
        fraDepositList->hide();
        m_noDepositsShown = false;
        showNoDeposits();
        return;
    }
    m_cmdSearch->show();
    m_Contract_Change();
    showDeposits();
}

void fuvFrmSelectVehicle::applyInventoryTaxRate()
{
    // A car on which no inventory tax is charged (a subsequent deal) carries
    // none on the contract; any other car takes the settings' current rate.
    const QSharedPointer<fuvClsDataPair> rate =
        contract()->AmountFinanced()->DealersInventoryTaxRate();
    if (contract()->vehicle()->SubsequentDeal()) {
        rate->setValue(0.0);
        rate->setKey(0);
    } else if (contractWizard() != nullptr) {
        const QSharedPointer<fuvClsDataPair> current =
            contractWizard()->settings().Contract()->AmountFinanced()->DealersInventoryTaxRate();
        rate->setValue(current->value());
        rate->setKey(current->key());
    }
}

void fuvFrmSelectVehicle::closeRequested(bool* cancel)
{
    if (m_searching) {
        *cancel = true;
        return;
    }
    contractWizard()->Finish(cancel);
}

void fuvFrmSelectVehicle::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_nav.cmdEditContract->setVisible(readOnly);
    m_cmdSearch->setEnabled(!readOnly);
    fraVehicleDeposits->setEnabled(!readOnly);
}

void fuvFrmSelectVehicle::SetSpanish()
{
    m_lblBuyerDetails->setText(
        QStringLiteral("Seleccione un vehiculo del inventario y revice los "
                       "depositos para ser acreditado a Enganche en Efectivo."));
    m_lblVehicle->setText(QStringLiteral("Datos del Vehiculo"));
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("lblTradeInYear"), QStringLiteral("Año")},
        {QStringLiteral("lblVehicleMake"), QStringLiteral("Marca")},
        {QStringLiteral("lblVehicleModel"), QStringLiteral("Modelo")},
        {QStringLiteral("lblTradeInBody"), QStringLiteral("Carroceria")},
        {QStringLiteral("lblVehicleColors"), QStringLiteral("Color(es)")},
        {QStringLiteral("lblVehicleFeatures"), QStringLiteral("Caracteristicas")},
        {QStringLiteral("lblVehiclePlates"), QStringLiteral("Placas")},
        {QStringLiteral("lblVehicleTitle"), QStringLiteral("Titulo")},
        {QStringLiteral("lblVehicleTitleRemarks"), QStringLiteral("Titulo - Comentarios")},
        {QStringLiteral("lblTradeInRegistration"), QStringLiteral("Registro")},
        {QStringLiteral("lblTradeInInspection"), QStringLiteral("Inspeccion")},
        {QStringLiteral("lblTradeInMileage"), QStringLiteral("Millas")},
        {QStringLiteral("lblVehicleStockId"), QStringLiteral("Acción de ID")}};
    for (const auto& [name, caption] : captions)
        if (auto* label = findChild<QLabel*>(name))
            label->setText(caption);
    m_cmdSearch->setText(QStringLiteral("Buscar en Inventario"));
    lblDepositList->setText(QStringLiteral("Lista de Depositos"));
    m_nav.cmdBack->setText(QStringLiteral("Regresar"));
    m_nav.cmdNext->setText(QStringLiteral("Siguiente"));
    m_nav.cmdCancel->setText(QStringLiteral("Cerrar"));
    m_nav.cmdEditContract->setText(QStringLiteral("Editar Contrato"));
}
