// Car saves and the car list's filters on an SQLite database of the full
// schema. Run by hand: build/bench/inventory_bench

#include "common/qevClsErrorMsgs.h"
#include "db/SchemaBuilder.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsCarList.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeature.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int savedCars = 10000;
constexpr int listedCars = 50000;

struct Reference {
    qint64 make = -1, model = -1, body = -1;
    QList<qint64> colors, features;
    QStringList colorNames, featureNames;
};

class BenchDatabase {
public:
    BenchDatabase()
    {
        const QString path = m_folder.filePath(u"bench.db"_s);
        QFile blank(path);
        blank.open(QIODevice::WriteOnly);
        blank.close();
        DatabaseConfig config;
        config.sqliteFile = path;
        Database::configure(config);
        auto connection = Database::connectNew();
        // As the program lays out a new database.
        connection->execute(u"PRAGMA journal_mode = WAL"_s);
        QSqlDatabase db = connection->database();
        connection->begin();
        SchemaBuilder::create(db, SqlEngine::Sqlite);
        connection->commit();
        addReference();
    }

    const Reference& reference() const { return m_reference; }

    std::unique_ptr<qevClsCar> car(int number) const
    {
        auto car = std::make_unique<qevClsCar>();
        car->setVin(u"1BENCH%1"_s.arg(number, 11, 10, QLatin1Char('0')));
        car->setYear(2003);
        car->setMake(u"Alpha Motors"_s);
        car->setMakeid(m_reference.make);
        car->setModel(u"Road Star"_s);
        car->setModelid(m_reference.model);
        car->setBody(u"Sedan"_s);
        car->setBodyid(m_reference.body);
        car->setLocation(u"01"_s);
        car->setMileage(1000 + number);
        car->setBuyDate(QDate(2024, 3, 15));
        car->setBuyAmount(2500);
        car->setDealerSourceId(2);
        for (int i : {number % 8, (number + 3) % 8})
            car->color().Add(m_reference.colorNames.at(i), m_reference.colors.at(i));
        for (int i : {number % 5, (number + 1) % 5})
            car->Features().Add(m_reference.featureNames.at(i), m_reference.features.at(i));
        car->Title().setDateEntered(QDate(2024, 3, 15));
        car->Title().setTitle_ID(2);
        car->Title().setTransactionID(1);
        return car;
    }

    // Stores more cars the quick way (plain inserts in one transaction), so
    // the filters can be timed on a large inventory.
    void fillUpTo(int total) const
    {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        const qint64 pair = DbValue::toLong(db.scalar(u"SELECT MAX(ID) FROM tblMakeModel"_s));
        const int stored = DbValue::toInt(db.scalar(u"SELECT COUNT(*) FROM tblCar"_s));
        qint64 stock = DbValue::toLong(db.scalar(u"SELECT MAX(Stock_Number) FROM tblDeal"_s));
        for (int number = 200000; number < 200000 + total - stored; ++number) {
            const auto source = car(number);
            source->color().loadColors();
            const QString vin = source->Vin();
            db.execute(u"INSERT INTO tblCar (Vehicle_Identification_Number, Year_of_Vehicle, "
                       u"Make_Model_ID, Body_ID, Colors, Features) VALUES (?, ?, ?, ?, ?, ?)"_s,
                       {vin, 2003, pair, m_reference.body, source->color().Colors(), QString()});
            db.execute(u"INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, "
                       u"Sale_Type, Location_ID) VALUES (?, ?, 0, '01')"_s,
                       {++stock, vin});
        }
        tx.commit();
    }

private:
    void addReference()
    {
        qevClsErrorMsgs errors;
        qevClsCar names;
        names.setMake(u"Alpha Motors"_s);
        names.setModel(u"Road Star"_s);
        names.setBody(u"Sedan"_s);
        if (!names.addMaketodb(errors) || !names.addModeltodb(errors) ||
            !names.addMakeModelCombo(errors) || !names.addbodytoDB(errors))
            throw std::runtime_error(errors.Display().toStdString());
        m_reference.make = names.makeid();
        m_reference.model = names.modelid();
        m_reference.body = names.bodyid();
        const QStringList colors{u"Red"_s,   u"Blue"_s,   u"Green"_s, u"White"_s,
                                 u"Black"_s, u"Silver"_s, u"Gold"_s,  u"Dark Red"_s};
        for (const QString& name : colors) {
            qevClsColor color(name, -1);
            color.addToDB(errors);
            m_reference.colors.append(color.id());
            m_reference.colorNames.append(name);
        }
        const QStringList features{u"Sunroof"_s, u"Tow Hitch"_s, u"Radio"_s, u"Leather"_s,
                                   u"Alloy Wheels"_s};
        for (const QString& name : features) {
            qevClsVehicleFeature feature(name, -1);
            feature.addToDB(errors);
            m_reference.features.append(feature.id());
            m_reference.featureNames.append(name);
        }
    }

    QTemporaryDir m_folder;
    Reference m_reference;
};

BenchDatabase& benchDatabase()
{
    static int argc = 1;
    static char name[] = "inventory_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static BenchDatabase database;
    return database;
}

void BM_AddCars(benchmark::State& state)
{
    BenchDatabase& database = benchDatabase();
    for (auto _ : state) {
        for (int number = 0; number < savedCars; ++number) {
            auto car = database.car(number);
            qevClsErrorMsgs errors;
            if (!car->addToDB(errors, false, QString()))
                state.SkipWithError(errors.Display().toStdString().c_str());
        }
    }
    state.counters["car_saves_per_second"] =
        benchmark::Counter(savedCars, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AddCars)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same saves inside one enclosing transaction: what the saves cost
// without opening a connection and committing for each.
void BM_AddCarsInOneTransaction(benchmark::State& state)
{
    BenchDatabase& database = benchDatabase();
    const int first = int(state.range(0));
    for (auto _ : state) {
        TransactionScope tx;
        for (int number = first; number < first + 2000; ++number) {
            auto car = database.car(number);
            qevClsErrorMsgs errors;
            if (!car->addToDB(errors, false, QString()))
                state.SkipWithError(errors.Display().toStdString().c_str());
        }
        tx.commit();
    }
    state.counters["car_saves_per_second"] = benchmark::Counter(2000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AddCarsInOneTransaction)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What one business operation costs before it writes anything: a
// transaction on its own connection that changes one row, committed.
void BM_TransactionBaseline(benchmark::State& state)
{
    benchDatabase();
    for (auto _ : state) {
        TransactionScope tx;
        tx.connection()->execute(u"UPDATE tblInitialValues SET showPrice = showPrice"_s);
        tx.commit();
    }
}
BENCHMARK(BM_TransactionBaseline)->Unit(benchmark::kMicrosecond)->UseRealTime();

void runFilter(benchmark::State& state, const std::function<void(qevClsCarList&)>& set)
{
    BenchDatabase& database = benchDatabase();
    static bool filled = false;
    if (!filled) {
        database.fillUpTo(listedCars);
        filled = true;
    }
    qint64 found = 0;
    for (auto _ : state) {
        qevClsCarList list;
        set(list);
        list.fillList();
        found = list.Count();
    }
    state.counters["cars_found"] = double(found);
    state.counters["cars_stored"] = double(listedCars);
}

void BM_VinEndingFilter(benchmark::State& state)
{
    runFilter(state, [](qevClsCarList& list) { list.setVin(u"1234"_s); });
}
BENCHMARK(BM_VinEndingFilter)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColorFilter(benchmark::State& state)
{
    runFilter(state, [](qevClsCarList& list) { list.setColor(u"dark red"_s); });
}
BENCHMARK(BM_ColorFilter)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
