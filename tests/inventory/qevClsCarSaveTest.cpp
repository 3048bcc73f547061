#include "InventoryFixture.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"

#include <atomic>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString vinA = u"1HGCM82633A004352"_s;
const QString vinB = u"2FTRX18W1XCA12345"_s;
const QString vinC = u"3VWFE21C04M000001"_s;
} // namespace

using CarSaveTest = InventoryTest;

TEST_F(CarSaveTest, FirstCarGetsStockNumberOneAndAnEmptyStay)
{
    auto car = validCar(vinA);
    EXPECT_EQ(addCar(*car), 1);
    EXPECT_EQ(car->makemodelid(), DbValue::toLong(value(u"SELECT Make_Model_ID FROM tblCar WHERE "
                                                        u"Vehicle_Identification_Number = ?"_s,
                                                        {vinA})));
    auto stay = db->connect();
    const QVariant saleType =
        stay->scalar(u"SELECT Sale_Type FROM tblDeal WHERE Stock_Number = 1"_s);
    EXPECT_EQ(DbValue::toInt(saleType), 0);
    EXPECT_TRUE(DbValue::isNull(stay->scalar(u"SELECT Buyer_1 FROM tblDeal"_s)));
    EXPECT_TRUE(DbValue::isNull(stay->scalar(u"SELECT Buyer_2 FROM tblDeal"_s)));
    EXPECT_TRUE(DbValue::isNull(stay->scalar(u"SELECT Individual_Source FROM tblDeal"_s)));
    EXPECT_EQ(DbValue::toLong(stay->scalar(u"SELECT Auction_Source FROM tblDeal"_s)), 0);
    EXPECT_EQ(car->auctionSourceId(), 0);
    EXPECT_EQ(count(u"tblTitleProgress"_s, u"Stock_Number = 1"_s), 1);
    EXPECT_TRUE(DbValue::isNull(stay->scalar(u"SELECT Locked_By FROM tblDeal"_s)));
    EXPECT_TRUE(DbValue::isNull(stay->scalar(u"SELECT Locked_By FROM tblCar"_s)));
}

TEST_F(CarSaveTest, NextCarTakesTheHighestStockNumberPlusOne)
{
    addCar(vinA);
    db->connect()->execute(u"UPDATE tblDeal SET Stock_Number = 40"_s);
    EXPECT_EQ(addCar(vinB), 41);
}

TEST_F(CarSaveTest, CarInStockIsRefusedAndNothingIsWritten)
{
    addCar(vinA);
    const qint64 rows = count(u"tblTitleProgress"_s);
    auto again = validCar(vinA);
    again->setMileage(5);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(again->addToDB(errors, false, QString()));
    EXPECT_EQ(messages(errors), QStringList{u"The car with Vin " + vinA +
                                            u" is already in inventory in the database."});
    EXPECT_EQ(again->stocknum(), 1);
    EXPECT_EQ(count(u"tblDeal"_s), 1);
    EXPECT_EQ(count(u"tblTitleProgress"_s), rows);
    EXPECT_EQ(DbValue::toLong(value(u"SELECT Mileage FROM tblDeal"_s)), 123456);
}

TEST_F(CarSaveTest, CarWithAnActiveAccountIsRefused)
{
    const qint64 stock = addCar(vinA);
    setSaleType(stock, 2);
    setStatus(stock, 1);
    qevClsErrorMsgs errors;
    auto again = validCar(vinA);
    EXPECT_FALSE(again->addToDB(errors, false, QString()));
    EXPECT_EQ(messages(errors), QStringList{u"This car is currently involved in an active "
                                            u"account.\r\nPlease Close Account with Vin: " +
                                            vinA});
    EXPECT_EQ(count(u"tblDeal"_s), 1);
    EXPECT_EQ(again->stocknum(), -1);
}

TEST_F(CarSaveTest, CarThatComesBackGetsANewStayOnItsOwnCarRow)
{
    const qint64 first = addCar(vinA);
    setSaleType(first, 2);
    setStatus(first, 9); // traded in: closed
    auto back = validCar(vinA);
    back->setYear(2004);
    EXPECT_EQ(addCar(*back), first + 1);
    EXPECT_EQ(count(u"tblCar"_s), 1);
    EXPECT_EQ(DbValue::toInt(value(u"SELECT Year_of_Vehicle FROM tblCar"_s)), 2004);
    EXPECT_EQ(back->prevStock(), first);
}

TEST_F(CarSaveTest, CarSavedWithoutFeaturesKeepsTheStoredFeatures)
{
    // A traded-in car is built from the trade-in's fields: its feature list
    // was never loaded, and saving it must not drop the vehicle's features.
    const qint64 first = addCar(vinA);
    setSaleType(first, 2);
    setStatus(first, 9);
    auto back = validCar(vinA);
    back->Features().Clear();
    EXPECT_EQ(addCar(*back), first + 1);
    EXPECT_EQ(count(u"tblCarFeature"_s, u"Vin = ?"_s, {vinA}), 1);

    qevClsCar loaded;
    loaded.fromStock(first + 1);
    ASSERT_EQ(loaded.Features().Count(), 1);
    EXPECT_EQ(loaded.Features().item(1)->Feature(), u"Sunroof"_s);
}

TEST_F(CarSaveTest, UnknownMakeAndModelIsStoredAsPair399)
{
    auto car = validCar(vinA);
    car->setModel(u"Cruiser"_s); // Cruiser is a Beta, not an Alpha Motors model
    qevClsErrorMsgs errors;
    ASSERT_TRUE(car->addToDB(errors, false, QString())) << errors.Display().toStdString();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(car->makemodelid(), 399);
    EXPECT_EQ(DbValue::toLong(value(u"SELECT Make_Model_ID FROM tblCar"_s)), 399);
    EXPECT_EQ(count(u"tblDeal"_s), 1);
    EXPECT_EQ(car->stocknum(), 1);
}

TEST_F(CarSaveTest, NamesWithAnApostropheAreFound)
{
    qevClsErrorMsgs errors;
    qevClsCar reference;
    reference.setMake(u"O'Neil's"_s);
    reference.setModel(u"Rock 'n' Roll"_s);
    ASSERT_TRUE(reference.addMaketodb(errors));
    ASSERT_TRUE(reference.addModeltodb(errors));
    ASSERT_TRUE(reference.addMakeModelCombo(errors));
    auto car = validCar(vinA);
    car->setMake(u"o'neil's"_s);
    car->setModel(u"Rock 'n' Roll"_s);
    ASSERT_TRUE(car->addToDB(errors, false, QString())) << errors.Display().toStdString();
    EXPECT_EQ(car->makemodelid(), reference.makemodelid());
}

TEST_F(CarSaveTest, DisplayTextsAreStoredCutTo255Characters)
{
    auto car = validCar(vinA);
    qevClsErrorMsgs errors;
    for (int i = 0; i < 30; ++i) {
        qevClsColor color(u"Colour number %1"_s.arg(i), -1);
        ASSERT_TRUE(color.addToDB(errors));
        car->color().Add(color.color(), color.id());
    }
    addCar(*car);
    EXPECT_EQ(car->color().Colors().size() > 255, true);
    EXPECT_EQ(DbValue::toText(value(u"SELECT Colors FROM tblCar"_s)),
              car->color().Colors().left(255));
    EXPECT_EQ(DbValue::toText(value(u"SELECT Features FROM tblCar"_s)), u"Sunroof"_s);
}

TEST_F(CarSaveTest, VinChangeToAnUnknownVinRenamesTheCarRow)
{
    auto car = validCar(vinA);
    addCar(*car);
    car->setVin(vinB);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(car->addToDB(errors, true, vinA)) << errors.Display().toStdString();
    EXPECT_EQ(count(u"tblCar"_s), 1);
    EXPECT_EQ(count(u"tblCar"_s, u"Vehicle_Identification_Number = ?"_s, {vinB}), 1);
    EXPECT_EQ(count(u"tblDeal"_s, u"Vehicle_Identification_Number = ?"_s, {vinB}), 1);
    EXPECT_EQ(count(u"tblCarColor"_s, u"Vin = ?"_s, {vinB}), 1);
}

TEST_F(CarSaveTest, VinChangeRules)
{
    auto car = validCar(vinA);
    addCar(*car);

    qevClsErrorMsgs errors;
    auto missing = validCar(vinB);
    EXPECT_FALSE(missing->addToDB(errors, true, vinC));
    EXPECT_EQ(messages(errors), QStringList{u"Car with Vin " + vinC + u" does not exist."});

    // The new VIN belongs to a car whose newest stay is an active account.
    const qint64 other = addCar(vinB);
    setSaleType(other, 2);
    setStatus(other, 1);
    errors.Clear();
    car->setVin(vinB);
    EXPECT_FALSE(car->addToDB(errors, true, vinA));
    EXPECT_EQ(messages(errors), QStringList{vinB +
                                            u" is involved in an active deal, the car with "
                                            u"Vin " +
                                            vinA + u" cannot be changed."});
    EXPECT_EQ(count(u"tblCar"_s, u"Vehicle_Identification_Number = ?"_s, {vinA}), 1);

    // Once that account is closed the stay moves onto the existing car row.
    setStatus(other, 8);
    errors.Clear();
    ASSERT_TRUE(car->addToDB(errors, true, vinA)) << errors.Display().toStdString();
    EXPECT_EQ(DbValue::toText(value(
                  u"SELECT Vehicle_Identification_Number FROM tblDeal WHERE Stock_Number = ?"_s,
                  {car->stocknum()})),
              vinB);
}

TEST_F(CarSaveTest, EditOfAMissingStayIsRefused)
{
    auto car = validCar(vinA);
    addCar(*car);
    db->connect()->execute(u"DELETE FROM tblDeal"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(car->addToDB(errors, true, QString()));
    EXPECT_EQ(messages(errors), QStringList{u"Vehicle with Vin " + vinA + u" does not exist "});

    // An edit of a car that never had a stay names the next free number and
    // finds no row under it: nothing is claimed or written.
    auto unsaved = validCar(vinB);
    errors.Clear();
    EXPECT_FALSE(unsaved->addToDB(errors, true, QString()));
    EXPECT_EQ(messages(errors), QStringList{u"Vehicle with Vin " + vinB + u" does not exist "});
    EXPECT_EQ(count(u"tblDeal"_s), 0);
}

TEST_F(CarSaveTest, SaveFailingHalfWayLeavesTheDatabaseAsItWas)
{
    auto car = validCar(vinA);
    addCar(*car);
    const auto snapshot = [this] {
        return QStringList{
            DbValue::toText(value(u"SELECT Colors || '|' || Year_of_Vehicle FROM tblCar"_s)),
            QString::number(count(u"tblCarColor"_s)), QString::number(count(u"tblCarFeature"_s)),
            QString::number(count(u"tblTitleProgress"_s)),
            DbValue::toText(value(u"SELECT Mileage FROM tblDeal"_s))};
    };
    const QStringList before = snapshot();

    // Another workstation holds the stay row: the car row, features and
    // colours are written first, then the stay row's lock is refused.
    db->connect()->execute(u"UPDATE tblDeal SET Locked_By = 'OTHER-DESK'"_s);
    car->setYear(2010);
    car->setMileage(99);
    car->color().Clear();
    car->color().Add(u"Blue"_s, blue);
    car->color().Add(u"Dark Red"_s, darkRed);
    car->Features().Clear();
    qevClsErrorMsgs errors;
    EXPECT_FALSE(car->addToDB(errors, true, QString()));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CarSaveTest, NewCarFailingAtItsLastStepStoresNothing)
{
    // The title history cannot be written: the car row, colours, features
    // and stay row written before it must not stay behind.
    db->connect()->execute(db->engine() == SqlEngine::Sqlite
                               ? u"DROP TABLE tblTitleProgress"_s
                               : u"DROP TABLE tblTitleProgress CASCADE"_s);
    auto car = validCar(vinA);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(car->addToDB(errors, false, QString()));
    EXPECT_EQ(messages(errors), QStringList{u"Error opening tblTitleProgress"_s});
    EXPECT_EQ(car->stocknum(), -1);
    for (const QString& table : {u"tblCar"_s, u"tblDeal"_s, u"tblCarColor"_s, u"tblCarFeature"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
}

TEST_F(CarSaveTest, ChangeLocationMovesTheStoredStay)
{
    auto car = validCar(vinA);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(car->ChangeLocation(u"NA"_s, errors));
    EXPECT_EQ(errors.Count(), 0);
    addCar(*car);
    EXPECT_TRUE(car->ChangeLocation(u"NA"_s, errors));
    EXPECT_EQ(DbValue::toText(value(u"SELECT Location_ID FROM tblDeal"_s)), u"NA"_s);
    EXPECT_EQ(car->location(), u"01"_s);
}

// Moving and removing a stay leave a database failure to their caller.
TEST_F(CarSaveTest, MovingOrRemovingAStayPassesADatabaseFailureOn)
{
    auto car = validCar(vinA);
    addCar(*car);
    db->connect()->execute(db->engine() == SqlEngine::Sqlite ? u"DROP TABLE tblDeal"_s
                                                             : u"DROP TABLE tblDeal CASCADE"_s);
    qevClsErrorMsgs errors;
    EXPECT_THROW(car->ChangeLocation(u"NA"_s, errors), DbException);
    EXPECT_THROW(car->removeFromDB(errors), DbException);
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(CarSaveTest, RemovingAStayKeepsTheVehicle)
{
    auto car = validCar(vinA);
    addCar(*car);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(car->removeFromDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(count(u"tblDeal"_s), 0);
    EXPECT_EQ(count(u"tblTitleProgress"_s), 0);
    EXPECT_EQ(count(u"tblCar"_s), 1);
    EXPECT_EQ(count(u"tblCarColor"_s), 1);
    EXPECT_EQ(count(u"tblCarFeature"_s), 1);
}

TEST_F(CarSaveTest, RemovalIsRefusedForASoldStayAndForHeldDeposits)
{
    auto sold = validCar(vinA);
    addCar(*sold);
    setSaleType(sold->stocknum(), 2);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(sold->removeFromDB(errors));
    EXPECT_EQ(messages(errors),
              QStringList{u"This car is involved in a deal, it cannot be removed."_s});

    auto held = validCar(vinB);
    addCar(*held);
    db->connect()->execute(u"INSERT INTO tblPaymentGroup (id, stocknum, payType, removed) "
                           u"VALUES (1, ?, 7, FALSE)"_s,
                           {held->stocknum()});
    errors.Clear();
    EXPECT_FALSE(held->removeFromDB(errors));
    EXPECT_EQ(messages(errors),
              QStringList{u"This car holds customer deposits, it cannot be removed. Refund the "
                          u"deposits or move them to another car first."_s});
    EXPECT_EQ(count(u"tblPaymentGroup"_s), 1);
    EXPECT_EQ(count(u"tblDeal"_s), 2);
}

TEST_F(CarSaveTest, TwoWorkstationsNeverGetTheSameStockNumber)
{
    // Two connections save at the same time, as two programs on one database
    // would. A save that loses the race for a number is tried once more; one
    // that loses twice is reported and stores nothing.
    constexpr int carsEach = 15;
    std::atomic<int> saved = 0;
    std::atomic<int> unexplained = 0;
    const auto workstation = [&](int station) {
        for (int i = 0; i < carsEach; ++i) {
            auto car = validCar(u"STATION%1CAR%2"_s.arg(station).arg(i, 2, 10, QLatin1Char('0')));
            qevClsErrorMsgs errors;
            if (car->addToDB(errors, false, QString()))
                ++saved;
            else if (errors.Count() == 0 || car->stocknum() != -1)
                ++unexplained;
        }
    };
    std::thread first(workstation, 1);
    std::thread second(workstation, 2);
    first.join();
    second.join();
    EXPECT_EQ(unexplained, 0);
    if (db->engine() == SqlEngine::Sqlite) { // saves wait for each other's write lock
        EXPECT_EQ(saved, 2 * carsEach);
    }
    EXPECT_EQ(count(u"tblDeal"_s), saved);
    EXPECT_EQ(DbValue::toLong(value(u"SELECT COUNT(DISTINCT Stock_Number) FROM tblDeal"_s)), saved);
    EXPECT_EQ(count(u"tblCar"_s), saved);
    EXPECT_EQ(count(u"tblTitleProgress"_s), saved);
    EXPECT_EQ(count(u"tblCarColor"_s), saved);
    EXPECT_EQ(count(u"tblCarFeature"_s), saved);
}

TEST_F(CarSaveTest, ClientSideSaveRewritesTheStayInStockInTheShortForm)
{
    auto stored = validCar(vinA);
    const qint64 stock = addCar(*stored);
    auto client = validCar(vinA);
    client->setClientInfoOnly(true);
    client->setMileage(777);
    client->setBuyAmount(9999);
    client->Title().setTitle_ID(4);
    const qint64 titles = count(u"tblTitleProgress"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(client->addToDB(errors, false, QString())) << errors.Display().toStdString();
    EXPECT_EQ(client->stocknum(), -1);
    EXPECT_EQ(count(u"tblDeal"_s), 1);
    EXPECT_EQ(
        DbValue::toLong(value(u"SELECT Mileage FROM tblDeal WHERE Stock_Number = ?"_s, {stock})),
        777);
    EXPECT_EQ(DbValue::toLong(value(u"SELECT Title_Type FROM tblDeal"_s)), 4);
    // The short form leaves the purchase columns and the title history alone.
    EXPECT_EQ(DbValue::toDouble(value(u"SELECT Our_Buy_Amount FROM tblDeal"_s)), 2500.5);
    EXPECT_EQ(count(u"tblTitleProgress"_s), titles);
}

TEST_F(CarSaveTest, VinsWithPatternCharactersMatchOnlyThemselves)
{
    addCar(u"WILD1"_s);
    for (const QString& vin :
         {u"WILD?"_s, u"WILD*"_s, u"WILD#"_s, u"WIL[D]1"_s, u"WILD%"_s, u"WILD_"_s}) {
        auto car = validCar(vin);
        qevClsErrorMsgs errors;
        EXPECT_TRUE(car->addToDB(errors, false, QString()))
            << vin.toStdString() << ": " << errors.Display().toStdString();
    }
    EXPECT_EQ(count(u"tblCar"_s), 7);
    EXPECT_EQ(count(u"tblCarColor"_s, u"Vin = ?"_s, {u"WILD1"_s}), 1);
}

TEST_F(CarSaveTest, TitleEntryThatCannotGetTheWriteLockSaysTheTableCouldNotBeOpened)
{
    // Another workstation is writing: the entry never got as far as its
    // values, so the clerk hears the table could not be opened, not that the
    // values were bad.
    DbConnection holder(db->config());
    holder.begin(true);
    DatabaseConfig impatient = db->config();
    impatient.busyTimeoutMs = 200;
    Database::configure(impatient);
    qevClsTitle title;
    title.setRemarks(u"Waiting"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(title.addToDB(1, errors));
    EXPECT_EQ(messages(errors), QStringList{u"Error opening tblTitleProgress"_s});
    holder.rollback();
    Database::configure(db->config());
    EXPECT_EQ(count(u"tblTitleProgress"_s), 0);
}
