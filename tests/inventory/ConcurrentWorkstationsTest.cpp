#include "InventoryFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "platform/DbValue.h"
#include "support/TestDatabase.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Workstations = 4;
constexpr int RecordsEach = 12;
constexpr int Attempts = 5;

struct Tally {
    std::atomic<int> cars = 0;
    std::atomic<int> persons = 0;
    std::atomic<int> unreported = 0; // a failed save that said nothing
    std::atomic<int> givenUp = 0;
};

// Saves as a clerk would: a refused save is shown and tried again.
template <typename Save>
bool saveWithRetries(Save save, Tally& tally)
{
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        qevClsErrorMsgs errors;
        if (save(errors))
            return true;
        if (errors.Count() == 0)
            ++tally.unreported;
    }
    ++tally.givenUp;
    return false;
}

} // namespace

// Four workstations add cars and customers at the same time on one database:
// no id or stock number is handed out twice, no row is lost, and every save
// that fails says why.
TEST_F(InventoryTest, FourWorkstationsAddCarsAndCustomersAtOnce)
{
    Tally tally;
    const auto workstation = [&](int station) {
        for (int i = 0; i < RecordsEach; ++i) {
            auto car = validCar(u"WS%1CAR%2"_s.arg(station).arg(i, 3, 10, QLatin1Char('0')));
            if (saveWithRetries(
                    [&](qevClsErrorMsgs& errors) { return car->addToDB(errors, false, QString()); },
                    tally))
                ++tally.cars;

            qevClsPerson person;
            person.setFirstName(u"Pat"_s);
            person.setLastName(u"Station%1 Customer%2"_s.arg(station).arg(i));
            person.setSSN(
                u"%1%2"_s.arg(station, 3, 10, QLatin1Char('0')).arg(i, 6, 10, QLatin1Char('0')));
            if (saveWithRetries(
                    [&](qevClsErrorMsgs& errors) { return person.addToDB(errors, false, false); },
                    tally))
                ++tally.persons;
        }
    };
    std::vector<std::thread> stations;
    for (int station = 1; station <= Workstations; ++station)
        stations.emplace_back(workstation, station);
    for (std::thread& station : stations)
        station.join();

    EXPECT_EQ(tally.unreported, 0);
    EXPECT_EQ(tally.givenUp, 0);
    EXPECT_EQ(tally.cars, Workstations * RecordsEach);
    EXPECT_EQ(tally.persons, Workstations * RecordsEach);

    EXPECT_EQ(count(u"tblCar"_s), tally.cars);
    EXPECT_EQ(count(u"tblDeal"_s), tally.cars);
    EXPECT_EQ(DbValue::toLong(value(u"SELECT COUNT(DISTINCT Stock_Number) FROM tblDeal"_s)),
              tally.cars);
    EXPECT_EQ(count(u"tblCarColor"_s), tally.cars);
    EXPECT_EQ(count(u"tblTitleProgress"_s), tally.cars);
    EXPECT_EQ(DbValue::toLong(value(u"SELECT COUNT(DISTINCT ID) FROM tblTitleProgress"_s)),
              tally.cars);
    // Rows 0 and 1 come with a new database.
    EXPECT_EQ(count(u"tblPerson"_s, u"Last_Name LIKE 'Station%'"_s), tally.persons);
    EXPECT_EQ(DbValue::toLong(value(u"SELECT COUNT(DISTINCT ID) FROM tblPerson"_s)),
              count(u"tblPerson"_s));
}

// Cars bought from private sellers, taken in at four workstations at once.
// Each save is all or nothing: a saved car's stay names its own seller,
// stored once; a car whose save was given up left neither its seller nor
// its car row behind.
TEST_F(InventoryTest, FourWorkstationsTakeInCarsFromSellersAtOnce)
{
    struct Intake {
        QString vin;
        QString ssn;
        bool saved = false;
    };
    std::vector<Intake> intakes;
    for (int station = 1; station <= Workstations; ++station)
        for (int i = 0; i < RecordsEach; ++i)
            intakes.push_back({u"WS%1SELLER%2"_s.arg(station).arg(i, 3, 10, QLatin1Char('0')),
                               u"%1-%2-%3"_s.arg(station, 3, 10, QLatin1Char('0'))
                                   .arg(i, 2, 10, QLatin1Char('0'))
                                   .arg(1000 + i)});
    Tally tally;
    const auto workstation = [&](int station) {
        for (int i = 0; i < RecordsEach; ++i) {
            Intake& intake = intakes[std::size_t((station - 1) * RecordsEach + i)];
            auto car = validCar(intake.vin);
            qevClsPerson& seller = car->IndividualSource();
            seller.setFirstName(u"Sam"_s);
            seller.setLastName(u"Seller"_s);
            seller.setSSN(intake.ssn);
            intake.saved = saveWithRetries(
                [&](qevClsErrorMsgs& errors) { return car->addToDB(errors, false, QString()); },
                tally);
        }
    };
    std::vector<std::thread> stations;
    for (int station = 1; station <= Workstations; ++station)
        stations.emplace_back(workstation, station);
    for (std::thread& station : stations)
        station.join();

    EXPECT_EQ(tally.unreported, 0);
    for (const Intake& intake : intakes) {
        const QVariant named =
            value(u"SELECT p.Social_Security_Number FROM tblDeal d JOIN tblPerson p "
                  u"ON p.ID = d.Individual_Source WHERE d.Vehicle_Identification_Number = ?"_s,
                  {intake.vin});
        const qint64 sellers = count(u"tblPerson"_s, u"Social_Security_Number = ?"_s, {intake.ssn});
        const qint64 carRows =
            count(u"tblCar"_s, u"Vehicle_Identification_Number = ?"_s, {intake.vin});
        if (intake.saved) {
            EXPECT_EQ(named.toString(), intake.ssn) << intake.vin.toStdString();
            EXPECT_EQ(sellers, 1) << intake.vin.toStdString();
        } else {
            EXPECT_EQ(sellers, 0) << intake.vin.toStdString();
            EXPECT_EQ(carRows, 0) << intake.vin.toStdString();
        }
    }
    EXPECT_EQ(DbValue::toLong(value(u"SELECT COUNT(DISTINCT ID) FROM tblPerson"_s)),
              count(u"tblPerson"_s));
}

// Eight workstations take in the same cars at the same moment, each in its
// own order. Each car gets one car row and one stay in stock; every other
// save of it is refused with the in-stock message, and nothing is lost.
TEST_F(InventoryTest, EightWorkstationsTakingInTheSameCarsStoreEachOnce)
{
    constexpr int Stations = 8;
    constexpr int Cars = 6;
    QStringList vins;
    for (int i = 0; i < Cars; ++i)
        vins.append(u"SAMECAR%1"_s.arg(i, 3, 10, QLatin1Char('0')));
    std::atomic<int> saved = 0;
    std::atomic<int> refusedInStock = 0;
    std::atomic<int> otherFailures = 0;
    std::atomic<bool> go = false;
    const auto workstation = [&](int station) {
        while (!go)
            std::this_thread::yield();
        for (int i = 0; i < Cars; ++i) {
            auto car = validCar(vins.at((station + i) % Cars));
            qevClsErrorMsgs errors;
            if (car->addToDB(errors, false, QString()))
                ++saved;
            else if (errors.Display().contains(u"is already in inventory"_s))
                ++refusedInStock;
            else
                ++otherFailures;
        }
    };
    std::vector<std::thread> stations;
    for (int station = 0; station < Stations; ++station)
        stations.emplace_back(workstation, station);
    go = true;
    for (std::thread& station : stations)
        station.join();

    EXPECT_EQ(saved, Cars);
    EXPECT_EQ(refusedInStock, Stations * Cars - Cars);
    EXPECT_EQ(otherFailures, 0);
    for (const QString& vin : std::as_const(vins)) {
        EXPECT_EQ(count(u"tblCar"_s, u"Vehicle_Identification_Number = ?"_s, {vin}), 1)
            << vin.toStdString();
        EXPECT_EQ(
            count(u"tblDeal"_s, u"Vehicle_Identification_Number = ? AND Sale_Type = 0"_s, {vin}), 1)
            << vin.toStdString();
    }
    EXPECT_EQ(count(u"tblDeal"_s), Cars);
    EXPECT_EQ(count(u"tblTitleProgress"_s), Cars);
}
