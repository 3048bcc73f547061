#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/DealPostingRoles.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientCars {

// The check that pays for the car: to its dealer source, dated the buy day,
// the buy amount on the Inventory Asset account for the car, to print.
bool queuePurchaseCheck(const qevClsCar& car, qevClsErrorMsgs& errmsgs)
{
    qevClsPendingCheck pending;
    qevClsTransaction& check = pending.check();
    auto dealer = std::make_shared<qevClsCompany>();
    dealer->copy(car.DealerSource());
    check.setPaymentTo(dealer);
    check.transactiondate = car.buyDate().startOfDay();
    check.toPrint = true;
    auto vehicle = RegisterLineDeal::ofCar(car);
    check.list().Add(car.BuyAmount(), car.carInfo(),
                     DealPostingRoles::accountOf(DealPostingRoles::inventory), vehicle);
    return pending.addToDB(errmsgs);
}

} // namespace qevClsVoreClientCars

bool qevClsVoreClient::addCar(qevClsCar& car, qint32 user, qevClsErrorMsgs& errmsgs)
{
    if (!mayAct(user, {&qevClsEmployee::PrivAddCarToInventory}, errmsgs))
        return false;
    // The car and the check that pays for it are one unit: a car is never
    // left in stock without its queued check.
    return inOneTransaction(errmsgs, [&] {
        return car.addToDB(errmsgs, false, QString()) &&
               qevClsVoreClientCars::queuePurchaseCheck(car, errmsgs);
    });
}
