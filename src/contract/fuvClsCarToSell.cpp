#include "contract/fuvClsCarToSell.h"

#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsString.h"
#include "common/qevClsStringList.h"
#include "contract/fuvClsVehicle.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

bool fuvClsCarToSell::confirmWarnings(const qevClsVoreClient& client, qint32 stockNumber,
                                      qint32 user)
{
    qevClsStringList warnings;
    qevClsErrorMsgs errmsgs;
    client.getDealWarnings(warnings, stockNumber, user, errmsgs);
    if (errmsgs.Count() > 0) {
        const QStringList lines{
            QStringLiteral("An error occurred verifying Car To Sell: ") + errmsgs.Display(),
            QStringLiteral("You may or may not be able to sell the car as normal "),
            QStringLiteral("Be aware: If this vehicle was recently repossessed, it may or may "
                           "not  have been so less than 10 days ago, and cannot be sold."),
            QStringLiteral("You may not have written a check for this car"),
            QStringLiteral("This car may have a Salvage, Out of State, or no Title")};
        MessageBox::show(lines.join(QStringLiteral("\r\n")), QString());
        return true;
    }
    if (warnings.Count() == 0)
        return true;
    bool critical = false;
    for (const auto& warning : warnings.NewEnum()) {
        errmsgs.Add(warning->value());
        critical = critical || warning->id() > 0;
    }
    return MessageBox::show(errmsgs.Display(), QStringLiteral("Confirmation Required."),
                            MessageBox::Buttons::YesNo,
                            critical ? MessageBox::Icon::Critical : MessageBox::Icon::Warning) ==
           MessageBox::Answer::Yes;
}

QSharedPointer<fuvClsVehicle> fuvClsCarToSell::vehicleFromCar(const qevClsCar& car)
{
    auto vehicle = QSharedPointer<fuvClsVehicle>::create();
    vehicle->body()->setValue(car.body());
    for (qint32 i = 1; i <= car.color().Count(); ++i)
        if (const auto colour = car.color().item(i)) {
            auto pair = QSharedPointer<fuvClsDataPair>::create();
            pair->pair(static_cast<qint32>(colour->id()), colour->color());
            vehicle->Colors()->Append(pair);
        }
    vehicle->setInspection(car.InspectionExpirationDate());
    vehicle->Make()->setValue(car.Make());
    vehicle->setMileage(static_cast<double>(car.Mileage()));
    vehicle->Model()->setValue(car.Model());
    vehicle->setPlates(car.LicensePlateNumber());
    vehicle->setRegistration(car.PlateExirationDate());
    vehicle->setStockNumber(static_cast<qint32>(car.stocknum()));
    vehicle->Title()->setValue(car.Title().TitleType());
    vehicle->setTitleRemarks(car.Title().Remarks());
    vehicle->setVin(car.Vin());
    vehicle->setYear(car.Year());
    vehicle->setStockId(car.StockId());
    vehicle->setSubsequentDeal(!car.chargeInvTax());
    return vehicle;
}
