#pragma once

#include <QSharedPointer>
#include <QtGlobal>

class fuvClsVehicle;
class qevClsCar;
class qevClsVoreClient;

// The car a note deal sells, once picked from inventory: the warnings that
// may stop the sale (a recent repossession, a title that needs attention)
// and the contract vehicle made from the car.
class fuvClsCarToSell {
public:
    // False when the user declines the warnings. A failure to work them out
    // is told and the car is still taken.
    static bool confirmWarnings(const qevClsVoreClient& client, qint32 stockNumber, qint32 user);
    static QSharedPointer<fuvClsVehicle> vehicleFromCar(const qevClsCar& car);
};
