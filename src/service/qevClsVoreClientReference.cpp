#include "admin/qevClsCounty.h"
#include "admin/qevClsHoliday.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsholidays.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDealer.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

qevClsVoreClient::Access qevClsVoreClient::vehicleReferenceAccess()
{
    return {&qevClsEmployee::PrivAdministration, &qevClsEmployee::PrivAddCarToInventory,
            &qevClsEmployee::PrivEditVehicle};
}

bool qevClsVoreClient::addMake(qint32 user, const QString& make, qint64& makeId,
                               qevClsErrorMsgs& errmsgs)
{
    qevClsCar car;
    car.setMake(make);
    car.setMakeid(makeId);
    if (!write(
            user, vehicleReferenceAccess(), errmsgs, Change::ReferenceData,
            [&] { return car.addMaketodb(errmsgs); }, [&] { return car.makeid(); }))
        return false;
    makeId = car.makeid();
    return true;
}

bool qevClsVoreClient::addModel(qint32 user, const QString& model, qint64& modelId,
                                qevClsErrorMsgs& errmsgs)
{
    qevClsCar car;
    car.setModel(model);
    car.setModelid(modelId);
    if (!write(
            user, vehicleReferenceAccess(), errmsgs, Change::ReferenceData,
            [&] { return car.addModeltodb(errmsgs); }, [&] { return car.modelid(); }))
        return false;
    modelId = car.modelid();
    return true;
}

bool qevClsVoreClient::addbody(qint32 user, const QString& body, qint64& bodyId,
                               qevClsErrorMsgs& errmsgs)
{
    qevClsCar car;
    car.setBody(body);
    car.setBodyid(bodyId);
    if (!write(
            user, vehicleReferenceAccess(), errmsgs, Change::ReferenceData,
            [&] { return car.addbodytoDB(errmsgs); }, [&] { return car.bodyid(); }))
        return false;
    bodyId = car.bodyid();
    return true;
}

bool qevClsVoreClient::addMakeModelCombo(qint32 user, qint64 makeId, qint64 modelId,
                                         qint64& makeModelId, qevClsErrorMsgs& errmsgs)
{
    qevClsCar car;
    car.setMakeid(makeId);
    car.setModelid(modelId);
    car.setMakemodelid(makeModelId);
    if (!write(
            user, vehicleReferenceAccess(), errmsgs, Change::ReferenceData,
            [&] { return car.addMakeModelCombo(errmsgs); }, [&] { return car.makemodelid(); }))
        return false;
    makeModelId = car.makemodelid();
    return true;
}

bool qevClsVoreClient::addcolor(qint32 user, qevClsColor& color, qevClsErrorMsgs& errmsgs)
{
    return write(
        user, vehicleReferenceAccess(), errmsgs, Change::ReferenceData,
        [&] { return color.addToDB(errmsgs); }, [&] { return color.id(); });
}

bool qevClsVoreClient::addFeature(qint32 user, qevClsVehicleFeature& feature,
                                  qevClsErrorMsgs& errmsgs)
{
    return write(
        user, vehicleReferenceAccess(), errmsgs, Change::ReferenceData,
        [&] { return feature.addToDB(errmsgs); }, [&] { return feature.id(); });
}

bool qevClsVoreClient::addLocation(qint32 user, qevClsDealer& location, qevClsErrorMsgs& errmsgs)
{
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Location,
                 [&] { return location.addToDB(errmsgs); });
}

bool qevClsVoreClient::addCounty(qint32 user, qevClsCounty& county, qevClsErrorMsgs& errmsgs)
{
    return write(
        user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::ReferenceData,
        [&] { return county.addToDB(errmsgs); }, [&] { return county.id(); });
}

bool qevClsVoreClient::addTaxJurisdiction(qint32 user, qevClsTaxJurisdiction& jurisdiction,
                                          qevClsErrorMsgs& errmsgs)
{
    return write(
        user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::ReferenceData,
        [&] { return jurisdiction.addToDB(errmsgs); }, [&] { return jurisdiction.id(); });
}

bool qevClsVoreClient::addHoliday(qint32 user, qevClsHoliday& holiday, qevClsholidays& holidays,
                                  qevClsErrorMsgs& errmsgs)
{
    const bool stored = write(
        user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::ReferenceData,
        [&] { return holiday.addToDB(errmsgs); }, [&] { return holiday.id; });
    refill(errmsgs, [&] { holidays.fillList(); });
    return stored;
}
