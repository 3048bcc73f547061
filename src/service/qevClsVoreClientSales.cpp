#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceList.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsStatus.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsTitle.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "service/WorkstationSteps.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientSales {

constexpr qint64 repossessedStatus = 7;
constexpr int daysBeforeARepossessedCarSells = 10;

// The stock number of the latest earlier deal of the same car, -1 if none.
qint64 previousStockOfVin(const QString& vin, qint32 stockNumber)
{
    const QVariant previous = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT MAX(Stock_Number) FROM tblDeal WHERE "
                       "Vehicle_Identification_Number = ? AND Stock_Number < ?"),
        {vin, stockNumber});
    return previous.isNull() ? -1 : previous.toLongLong();
}

// Loads the stored deal of the stock number (a sale unless soldOnly is
// off); false with the reason in the list.
bool loadDealOf(qevClsDeal& deal, qint32 stockNumber, bool soldOnly, qevClsErrorMsgs& errmsgs)
{
    const qint32 before = errmsgs.Count();
    deal.fromStock(stockNumber, errmsgs, true);
    if (errmsgs.Count() != before)
        return false;
    if (deal.stocknum() == -1 || (soldOnly && deal.DealTypeID() == 0)) {
        errmsgs.Add(QStringLiteral("There is no deal with stock number %1.").arg(stockNumber));
        return false;
    }
    return true;
}

} // namespace qevClsVoreClientSales

bool qevClsVoreClient::getDealWarnings(qevClsStringList& warnings, qint32 stockNumber, qint32 user,
                                       qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, Access{&qevClsEmployee::PrivCashDeal, &qevClsEmployee::PrivNoteDeal},
                errmsgs))
        return true;
    try {
        qevClsCar car;
        car.fromStock(stockNumber);
        if (car.stocknum() == -1) {
            errmsgs.Add(QStringLiteral("There is no car with stock number %1.").arg(stockNumber));
            return true;
        }
        const qint64 previous = qevClsVoreClientSales::previousStockOfVin(car.Vin(), stockNumber);
        if (previous != -1) {
            qevClsStatus status;
            status.fromStock(previous);
            if (status.StatusID() == qevClsVoreClientSales::repossessedStatus &&
                status.StatusDate() > QDate::currentDate().addDays(
                                          -qevClsVoreClientSales::daysBeforeARepossessedCarSells))
                warnings.Add(QStringLiteral("This deal was repossessed less than 10 days ago and "
                                            "may not be sold."),
                             1);
        }
        const qint64 titleType = car.Title().Title_ID();
        if (titleType != 2 && titleType != 3)
            warnings.Add(QStringLiteral("This deal has title : ") + car.Title().TitleType(), -1);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
    return true;
}

// Edit/Remove Deal removes any deal; Remove Car From Inventory takes a car
// in stock (no sale) out of inventory and nothing else.
bool qevClsVoreClient::removeDeal(qint32 stockNumber, bool addBack, qint32 user,
                                  qevClsErrorMsgs& errmsgs)
{
    Q_UNUSED(addBack)
    return write(
        user, Access{&qevClsEmployee::PrivRemoveDeal, &qevClsEmployee::PrivRemoveCar}, errmsgs,
        Change::Deal,
        [&] {
            const qint32 before = errmsgs.Count();
            qevClsDeal deal;
            deal.fromStock(stockNumber, errmsgs, true);
            if (errmsgs.Count() != before)
                return false;
            // A car in stock without a sale is removed from inventory.
            if (deal.stocknum() == -1) {
                errmsgs.Add(
                    QStringLiteral("There is no deal with stock number %1.").arg(stockNumber));
                return false;
            }
            if (deal.DealTypeID() != 0 &&
                !mayAct(user, Access{&qevClsEmployee::PrivRemoveDeal}, errmsgs))
                return false;
            // A car taken in trade that has been sold again keeps this sale.
            for (qint32 position = 1; position <= deal.TradeIn().Count(); ++position) {
                qevClsDeal tradeInDeal;
                tradeInDeal.fromStock(
                    qint32(deal.TradeIn().item(position)->theTradeIn().stocknum()), errmsgs, false);
                if (tradeInDeal.DealTypeID() != 0) {
                    errmsgs.Add(QStringLiteral("A tradein on this deal has been sold, please "
                                               "remove the tradein deal to remove this deal"));
                    return false;
                }
            }
            qevClsInvoiceList invoices;
            invoices.stocknum = stockNumber;
            bool allOfTheDeal = true;
            invoices.fillList(allOfTheDeal, true);
            qevClsDealList reopened;
            return deal.removeFromDB(reopened, invoices, errmsgs,
                                     deal.DealType() != QStringLiteral("No Deal"), nullptr);
        },
        [&] { return stockNumber; });
}

bool qevClsVoreClient::editDeal(qevClsDeal& deal, const QString& oldvin, qint32 SalesPerson,
                                qint32 user, qevClsErrorMsgs& errmsgs)
{
    // Only a stored edit is a success; a refused one (0) or one refused for
    // a recent repossession (-1) is not.
    return write(
        user, Access{&qevClsEmployee::PrivEditVehicle}, errmsgs, Change::Deal,
        [&] {
            qevClsDealList reopened;
            qevClsPaymentGroupList closed;
            const qevClsPaymentList noPayments;
            return deal.addToDB(reopened, errmsgs, closed, true, oldvin, SalesPerson, noPayments) ==
                   1;
        },
        [&] { return deal.stocknum(); });
}

bool qevClsVoreClient::changeStatus(qint32 stockNumber, qint32 newStatus, bool restock,
                                    double repoFee, const QDate& newPlateExpiration,
                                    const QDate& newInspectionExpiration, const QString& newPlates,
                                    const QString& newLocation, qint32 newMileage,
                                    const QString& StockId, qint32 user, bool giveBack,
                                    const QDate& StatusDate, qevClsErrorMsgs& errmsgs,
                                    double BlueBookVal)
{
    qevClsDeal::StatusChange change;
    change.newStatus = newStatus;
    change.updateDate = StatusDate;
    change.updater = user;
    change.restock = restock;
    change.repoFee = repoFee;
    change.newPlateExpiration = newPlateExpiration;
    change.newInspectionExpiration = newInspectionExpiration;
    change.newPlates = newPlates;
    change.newLocation = newLocation;
    change.newMileage = newMileage;
    change.StockId = StockId;
    change.giveBackToCust = giveBack;
    change.BlueBookVal = BlueBookVal;
    double payoff = 0;
    const bool changed = write(
        user,
        Access{&qevClsEmployee::PrivStatusChange, &qevClsEmployee::PrivPutACarUpForRepo,
               &qevClsEmployee::PrivRepoCar, &qevClsEmployee::PrivReturnCar},
        errmsgs, Change::Deal,
        [&] {
            // A car is given back from its in-stock record; every other
            // change is made on a sale.
            qevClsDeal deal;
            if (!qevClsVoreClientSales::loadDealOf(deal, stockNumber, !giveBack, errmsgs))
                return false;
            qint32 newStock = -1;
            qint32 removeStock = -1;
            if (!deal.ChangeAccountStatus(change, newStock, removeStock, errmsgs))
                return false;
            payoff = payoffAfterStatusChange(deal.stocknum(), errmsgs);
            return true;
        },
        [&] { return stockNumber; });
    if (!changed)
        return false;
    // The letters go out once the change is stored.
    if (!m_servingDesks)
        WorkstationSteps::printStatusLetters(stockNumber, newStatus, payoff, repoFee);
    return true;
}

double qevClsVoreClient::payoffAfterStatusChange(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    qevClsDeal changedDeal;
    changedDeal.fromStock(stockNumber, errmsgs, true);
    QDate today = EmptyDates::noDate();
    return changedDeal.calculatePayoff(today, false, false);
}

QStringList qevClsVoreClient::repoLetterOptions(double payoff, double repoFee)
{
    return {QString::number(fuvModMath::roundTo(payoff - repoFee, 2), 'f', 2),
            ValueText::fromDouble(repoFee)};
}
