#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::addCar(qevClsCar& car, qint32 user, qevClsErrorMsgs& errmsgs)
{
    if (!mayAct(user, {&qevClsEmployee::PrivAddCarToInventory}, errmsgs))
        return false;
    try {
        // The car's own save is one unit and leaves nothing behind when it
        // is refused.
        if (!car.addToDB(errmsgs, false, QString()))
            return false;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    // The car is in stock; its purchase check is told to the clerk instead
    // of being queued, since this installation keeps no check queue yet.
    errmsgs.Add(QStringLiteral("The purchase check for stock number %1 was not queued: "
                               "write it in the check register.")
                    .arg(car.stocknum()));
    return true;
}
