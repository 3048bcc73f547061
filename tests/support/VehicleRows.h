#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// Vehicles stored as the deal load reads them, for tests that write their
// deal rows directly: a make, model and body (made when this is created), a
// tblCar row and a tblDeal row with every column the load needs.
class VehicleRows {
public:
    VehicleRows();

    // The car of the VIN and its deal row under the stock number (sale type 0
    // for a vehicle in stock); buyer 1 when given.
    void add(qint32 stockNumber, const QString& vin, qint32 saleType, const QDate& sold = {},
             const QVariant& buyer1 = {}) const;

private:
    qint64 m_makeModelId = -1;
    qint64 m_bodyId = -1;
};
