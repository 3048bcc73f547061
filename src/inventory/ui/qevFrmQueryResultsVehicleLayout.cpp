#include "inventory/ui/qevFrmQueryResults.h"

// The vehicle layout of the results window: its frame and detail panel, the
// View and Sort menus over the deal list, and its Spanish captions.
#include "common/ValueText.h"
#include "common/ui/modMainForm.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsStatus.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "inventory/ui/WidgetNames.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/ui/ProgressBarSink.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qevFrmQueryResultsVehicleParts {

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

QString number(double value)
{
    return ValueText::fromDouble(value);
}

} // namespace qevFrmQueryResultsVehicleParts

void qevFrmQueryResults::buildMenus()
{
    using namespace qevFrmQueryResultsVehicleParts;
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
        } else {
            // An item with no column of its own keeps its mark whatever the click.
            connect(action, &QAction::triggered, action, [action] { action->setChecked(true); });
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

void qevFrmQueryResults::buildVehicleFrame()
{
    using namespace qevFrmQueryResultsVehicleParts;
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
    // The list prints itself: its preview stands on its own, with no
    // position given and no owner window.
    connect(print, &QPushButton::clicked, this,
            [this] { m_deals->printDealList(std::nullopt, std::nullopt, nullptr); });
}

void qevFrmQueryResults::setDeallist(std::shared_ptr<qevClsDealList> deals)
{
    m_deals = deals ? std::move(deals) : std::make_shared<qevClsDealList>();
    fillGrid();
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
    label("numTotalLoanBallance", qevFrmQueryResultsVehicleParts::number(remainingPrincipal));
}

void qevFrmQueryResults::showVehicle(int row)
{
    using qevFrmQueryResultsVehicleParts::number;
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

void qevFrmQueryResults::SetSpanish(qevFrmQueryResults& theform) const
{
    using namespace qevFrmQueryResultsVehicleParts;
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
