#include "common/EmptyDates.h"
#include "db/Module1.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

using namespace Qt::Literals::StringLiterals;

// The car's own look-ups by VIN, stock number or name; each opens the
// database itself and reads one value.

namespace qevClsCarLookups {

// The one value the statement selects, or the fall-back when it finds no
// row or a Null.
QVariant valueOr(const QString& statement, const QVariantList& values, const QVariant& fallBack)
{
    const QVariant value = Module1::getDatabase()->scalar(statement, values);
    return DbValue::isNull(value) ? fallBack : value;
}

bool hasRow(const QString& statement, const QVariantList& values)
{
    return !DbValue::isNull(Module1::getDatabase()->scalar(statement, values));
}

// A column of the stay with the given stock number.
QVariant stayColumn(const QString& column, qint64 stockNumber, const QVariant& fallBack)
{
    return valueOr(u"SELECT "_s + column + u" FROM tblDeal WHERE Stock_Number = ?"_s, {stockNumber},
                   fallBack);
}

} // namespace qevClsCarLookups

using namespace qevClsCarLookups;

qevClsCar::IdLookup qevClsCar::makeIdLookup(const QString& makeName) const
{
    if (makeName.isEmpty())
        return {u"SELECT Make_ID FROM tblMakeModel WHERE ID = ?"_s, {m_makemodelid}};
    return {u"SELECT Make_ID FROM tblMakes WHERE lower(Make_Type) = lower(?)"_s, {makeName}};
}

qevClsCar::IdLookup qevClsCar::modelIdLookup(const QString& modelName) const
{
    if (modelName.isEmpty())
        return {u"SELECT Model_ID FROM tblMakeModel WHERE ID = ?"_s, {m_makemodelid}};
    return {u"SELECT ID FROM tblModels WHERE lower(Model) = lower(?)"_s, {modelName}};
}

qint64 qevClsCar::makeIdOf(const QString& makeName) const
{
    const IdLookup lookup = makeIdLookup(makeName);
    return DbValue::toLong(valueOr(lookup.statement, lookup.values, -1));
}

qint64 qevClsCar::modelIdOf(const QString& modelName) const
{
    const IdLookup lookup = modelIdLookup(modelName);
    return DbValue::toLong(valueOr(lookup.statement, lookup.values, -1));
}

qint16 qevClsCar::bodyIdOf(const QString& bodyName) const
{
    if (bodyName.isEmpty())
        return qint16(DbValue::toInt(valueOr(
            u"SELECT Body_ID FROM tblCar WHERE Vehicle_Identification_Number = ?"_s, {m_vin}, -1)));
    return qint16(DbValue::toInt(
        valueOr(u"SELECT ID FROM tblBodys WHERE lower(Body_Type) = lower(?)"_s, {bodyName}, -1)));
}

QString qevClsCar::bodyOfVin(qint64 bodyId) const
{
    if (bodyId == -1)
        return DbValue::toText(valueOr(u"SELECT b.Body_Type FROM tblCar c "
                                       u"JOIN tblBodys b ON b.ID = c.Body_ID "
                                       u"WHERE c.Vehicle_Identification_Number = ?"_s,
                                       {m_vin}, QString()));
    return DbValue::toText(
        valueOr(u"SELECT Body_Type FROM tblBodys WHERE ID = ?"_s, {bodyId}, u"N/A"_s));
}

QString qevClsCar::makeOfVin(qint64 makeModelId) const
{
    if (makeModelId == -1)
        return DbValue::toText(valueOr(u"SELECT mk.Make_Type FROM tblCar c "
                                       u"JOIN tblMakeModel mm ON mm.ID = c.Make_Model_ID "
                                       u"JOIN tblMakes mk ON mk.Make_ID = mm.Make_ID "
                                       u"WHERE c.Vehicle_Identification_Number = ?"_s,
                                       {m_vin}, QString()));
    return DbValue::toText(valueOr(u"SELECT mk.Make_Type FROM tblMakeModel mm "
                                   u"JOIN tblMakes mk ON mk.Make_ID = mm.Make_ID "
                                   u"WHERE mm.ID = ?"_s,
                                   {makeModelId}, u"unknown"_s));
}

qint64 qevClsCar::carIdOfVin() const
{
    return DbValue::toLong(
        valueOr(u"SELECT ID FROM tblCar WHERE Vehicle_Identification_Number = ?"_s, {m_vin}, 0));
}

QString qevClsCar::yearOfVin() const
{
    return DbValue::toText(
        valueOr(u"SELECT Year_of_Vehicle FROM tblCar WHERE Vehicle_Identification_Number = ?"_s,
                {m_vin}, QString()));
}

QString qevClsCar::featuresTextOfVin() const
{
    return DbValue::toText(
        valueOr(u"SELECT Features FROM tblCar WHERE Vehicle_Identification_Number = ?"_s, {m_vin},
                QString()));
}

bool qevClsCar::inventoryRowOfVin() const
{
    return hasRow(u"SELECT Stock_Number FROM tblDeal "
                  u"WHERE Vehicle_Identification_Number = ? AND Sale_Type = 0"_s,
                  {m_vin});
}

bool qevClsCar::locationRow() const
{
    return hasRow(u"SELECT Location_ID FROM tblLocation WHERE Location_ID = ?"_s, {m_location});
}

bool qevClsCar::makeModelRow() const
{
    return hasRow(u"SELECT ID FROM tblMakeModel WHERE ID = ?"_s, {m_makemodelid});
}

qint64 qevClsCar::dealerSourceId(qint64 stockNumber) const
{
    return DbValue::toLong(valueOr(u"SELECT co.ID FROM tblDeal d "
                                   u"JOIN tblCompanies co ON co.ID = d.Dealer_Source "
                                   u"WHERE d.Stock_Number = ?"_s,
                                   {stockNumber}, 0));
}

qint64 qevClsCar::auctionSourceId(qint64 stockNumber) const
{
    return DbValue::toLong(valueOr(u"SELECT co.ID FROM tblDeal d "
                                   u"JOIN tblCompanies co ON co.ID = d.Auction_Source "
                                   u"WHERE d.Stock_Number = ?"_s,
                                   {stockNumber}, 0));
}

qint64 qevClsCar::individualSourceId(qint64 stockNumber) const
{
    return DbValue::toLong(stayColumn(u"Individual_Source"_s, stockNumber, 0));
}

QDate qevClsCar::buyDateOf(qint64 stockNumber) const
{
    return DbValue::toDate(stayColumn(u"Our_Buy_Date"_s, stockNumber, EmptyDates::noDate()));
}

double qevClsCar::buyAmountOf(qint64 stockNumber) const
{
    return stayColumn(u"Our_Buy_Amount"_s, stockNumber, 0.0).toDouble();
}

QDate qevClsCar::plateExpirationOf(qint64 stockNumber) const
{
    return DbValue::toDate(
        stayColumn(u"License_Plate_Expiration_Date"_s, stockNumber, EmptyDates::noDate()));
}

QDate qevClsCar::inspectionExpirationOf(qint64 stockNumber) const
{
    return DbValue::toDate(
        stayColumn(u"Inspection_Expiration_Date"_s, stockNumber, EmptyDates::noDate()));
}

qint32 qevClsCar::mileageOf(qint64 stockNumber) const
{
    return DbValue::toInt(stayColumn(u"Mileage"_s, stockNumber, 0));
}

QString qevClsCar::plateNumberOf(qint64 stockNumber) const
{
    return DbValue::toText(stayColumn(u"License_Plate_Number"_s, stockNumber, QString()));
}

QString qevClsCar::vinOfStock(qint64 stockNumber) const
{
    return DbValue::toText(stayColumn(u"Vehicle_Identification_Number"_s, stockNumber, QString()));
}

QVariant qevClsCar::locationOfStock(qint64 stockNumber) const
{
    return stayColumn(u"Location_ID"_s, stockNumber, QVariant());
}
