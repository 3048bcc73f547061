#include "InventoryWindowsFixture.h"
#include "parties/PasswordHash.h"
#include "platform/DbConnection.h"
#include "support/EmployeeRows.h"

class AddCarThroughFacadeTest : public InventoryWindowsTest {};

TEST_F(AddCarThroughFacadeTest, StoresTheCarInUpperCaseUnderANewStockNumber)
{
    auto car = validCar(QStringLiteral("1hgcm82633a004352"));
    qevClsErrorMsgs errors;
    EXPECT_TRUE(client->addCar(*car, buyer, errors));
    EXPECT_GT(car->stocknum(), 0);
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Vehicle_Identification_Number = ?"),
                    {QStringLiteral("1HGCM82633A004352")}),
              1);

    // The same car again, in either spelling, is refused and adds nothing.
    auto again = validCar(QStringLiteral("1HGCM82633A004352"));
    qevClsErrorMsgs refused;
    EXPECT_FALSE(client->addCar(*again, buyer, refused));
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_EQ(count(QStringLiteral("tblDeal")), 1);
}

TEST_F(AddCarThroughFacadeTest, AnEmployeeWithoutTheAddCarRightIsRefused)
{
    db->connect()->execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ?"),
                           {PasswordHash::hash(QStringLiteral("Admin#2024"))});
    const qint32 clerk = EmployeeRows::add(*db->connect(), QStringLiteral("sales"), QString(),
                                           {QStringLiteral("PrivCashDeal")});
    auto car = validCar(QStringLiteral("1HGCM82633A004352"));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(client->addCar(*car, clerk, errors));
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(count(QStringLiteral("tblCar")), 0);
}
