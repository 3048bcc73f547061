#include "support/VehicleRows.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"

#include <gtest/gtest.h>

VehicleRows::VehicleRows()
{
    qevClsErrorMsgs errors;
    qevClsCar reference;
    reference.setMake(QStringLiteral("Delta"));
    reference.setModel(QStringLiteral("Van"));
    reference.setBody(QStringLiteral("Cargo"));
    EXPECT_TRUE(reference.addMaketodb(errors) && reference.addModeltodb(errors))
        << errors.Display().toStdString();
    reference.setMakemodelid(-1);
    EXPECT_TRUE(reference.addMakeModelCombo(errors) && reference.addbodytoDB(errors))
        << errors.Display().toStdString();
    m_makeModelId = reference.makemodelid();
    m_bodyId = reference.bodyid();
}

void VehicleRows::add(qint32 stockNumber, const QString& vin, qint32 saleType, const QDate& sold,
                      const QVariant& buyer1) const
{
    const auto connection = Module1::getDatabase();
    connection->execute(QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, "
                                       "Make_Model_ID, Body_ID, Year_of_Vehicle) VALUES (?, ?, ?, "
                                       "?)"),
                        {vin, m_makeModelId, m_bodyId, 2006});
    connection->execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, Sale_Type, "
                                       "Our_Sell_Day, Buyer_1, Vehicle_Identification_Number, "
                                       "Location_ID, Mileage) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {stockNumber, saleType, sold.isValid() ? QVariant(sold) : QVariant(),
                         buyer1, vin, QStringLiteral("01"), 1000});
}
