#include "inventory/VehicleSearch.h"

#include "inventory/RecordPickerCodes.h"

namespace VehicleSearchParts {

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char('_')).trimmed();
}

} // namespace VehicleSearchParts

DealSearchArguments VehicleSearch::arguments(const Criteria& c, const Options& o, qint32 action)
{
    DealSearchArguments a;
    a.location = c.location == QStringLiteral("Any") ? QString() : c.location;
    a.Vin = VehicleSearchParts::withoutBlanks(c.vinText);
    a.Make = c.make;
    a.Model = c.model;
    a.Year = c.year;
    a.Plates = VehicleSearchParts::withoutBlanks(c.platesText);
    a.color = c.color;
    a.body = c.body;
    if (!c.allSaleDates) {
        a.soldBefore = c.soldBefore;
        a.soldAfter = c.soldAfter;
    }
    if (!c.allPurchaseDates) {
        a.boughtBefore = c.purchasedBefore;
        a.boughtAfter = c.purchasedAfter;
    }
    a.IndividualSource = c.individualLastName;
    a.DealerSource = c.dealer;
    a.auctionSource = c.auction;
    const bool depositsOfCar = action == RecordPickerCodes::depositsOfCar;
    a.inInventory = c.ownershipIndex == inInventoryItem || depositsOfCar;
    a.isSold = c.ownershipIndex == soldItem;
    a.ExcelID = c.excelId;
    a.showCurrent = o.optShowCurrent;
    a.BuyerFirstName = c.buyerFirstName;
    a.BuyerLastName = c.buyerLastName;
    a.ignoreZero = o.optIngnore0;
    a.showNoteDealsOnly = o.optShowNoteDealsOnly;
    a.isTradeIn = o.optTradeIn;
    a.lessThan10SinceRepo = o.optLess10Repo;
    a.noTitle = o.optNoTitle;
    a.unTransfered = o.optUntransfered;
    a.upForRepo = o.optupForRepo;
    a.withLoanPrincipal = o.optLoanPrincipal;
    a.isOpen = o.optActiveOrNotSold;
    a.useAllColors = o.optUseAllColors;
    a.Feature = c.feature;
    if (o.optShowNoteDealsOnly)
        a.DealType = QStringLiteral("Note");
    else if (o.optRetail)
        a.DealType = QStringLiteral("Retail");
    else if (o.optNote)
        a.DealType = QStringLiteral("Note");
    a.hasDeposit = depositsOfCar;
    a.buyer = c.buyerEmployee;
    a.fillTradeIN = o.chkFillTradeIn;
    a.giveBack = o.optGiveBackToCust;
    return a;
}

bool VehicleSearch::isUnlimited(const Criteria& c, const Options& o)
{
    for (const QString* text :
         {&c.buyerEmployee, &c.feature, &c.buyerFirstName, &c.buyerLastName, &c.individualLastName,
          &c.excelId, &c.model, &c.make, &c.dealer, &c.color, &c.body, &c.auction}) {
        if (!text->isEmpty())
            return false;
    }
    return c.ownershipText == QStringLiteral("Any") &&
           (c.location == QStringLiteral("Any") || c.location.isEmpty()) &&
           VehicleSearchParts::withoutBlanks(c.vinText).isEmpty() &&
           VehicleSearchParts::withoutBlanks(c.platesText).isEmpty() && c.allPurchaseDates &&
           c.allSaleDates && c.year == 0 && !o.optNote && !o.optRetail && !o.optTradeIn;
}

QString VehicleSearch::warningText()
{
    return QStringLiteral("No search parameters are selected.\r\n"
                          "This will cause the entire database to be displayed. \r\n"
                          "This may take several minutes to display ");
}

QString VehicleSearch::noRecordsText()
{
    return QStringLiteral("Your search produced 0 records.  Please try again.");
}

const std::vector<VehicleSearch::ColumnBox>& VehicleSearch::columnBoxes()
{
    static const std::vector<ColumnBox> boxes{
        {&Options::chkShowSellPrice, 13, "mnuSellPrice"},
        {&Options::chkCarBuyer, 12, "mnuShowCarBuyer"},
        {&Options::chkBuyer, 1, "mnuBuyer"},
        {&Options::chkCarInfo, 2, "mnuShowCar"},
        {&Options::chkDebtAtPurchaseTime, 5, "mnuShowDebt"},
        {&Options::chkInsurance, 10, "mnuInsurance"},
        {&Options::chkPurchasePrice, 3, "mnuBuyAmount"},
        {&Options::chkSource, 11, "mnuSource"},
        {&Options::chkStatus, 8, "mnuShowStatus"},
        {&Options::chkTitle, 9, "mnuShowTitle"},
        {&Options::chkStockNum, 0, "mnuShowStock"},
        {&Options::chkBuyDate, 4, "mnuBuyDate"},
        {&Options::chkDateSold, 6, "mnuDateSold"},
        {&Options::chkDealType, 7, "mnuDealType"},
    };
    return boxes;
}
