// Car saves and the car list's filters on a database of the full schema:
// SQLite in a temporary folder, or a new database on the PostgreSQL server
// named by DXM_BENCH_PG_URL. Run by hand: build/bench/inventory_bench
// DXM_BENCH_CARS sets how many cars one process saves; the benchmark of eight
// workstations starts eight processes of this program that save
// DXM_BENCH_CARS_PER_PROCESS cars each. Each reports how long a save holds
// the database's write lock.

#include "QtBenchMain.h"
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
#include "platform/DatabaseUrl.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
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

// How long saves hold the write lock: from the statement that took it to
// the end of the COMMIT, seen through the statements the program runs.
struct LockTiming {
    QElapsedTimer held;
    qint64 totalNs = 0;
    qint64 count = 0;
};

LockTiming& lockTiming()
{
    static LockTiming timing;
    return timing;
}

void observeLock(const QString& statement)
{
    LockTiming& timing = lockTiming();
    if (statement.startsWith(u"SELECT pg_advisory_xact_lock"_s) ||
        statement == u"BEGIN IMMEDIATE"_s) {
        timing.held.start();
    } else if (statement == u"COMMIT"_s && timing.held.isValid()) {
        timing.totalNs += timing.held.nsecsElapsed();
        ++timing.count;
        timing.held.invalidate();
    }
}

bool onServer()
{
    return !qEnvironmentVariable("DXM_BENCH_PG_URL").isEmpty();
}

int envCount(const char* name, int sqliteDefault, int serverDefault)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : (onServer() ? serverDefault : sqliteDefault);
}

// A process started by the benchmark of several workstations: attaches to
// the database its parent made and saves cars.
bool childMode()
{
    return !qEnvironmentVariable("DXM_BENCH_CHILD_DATABASE").isEmpty();
}

class BenchDatabase {
public:
    BenchDatabase()
    {
        DatabaseConfig config;
        if (onServer()) {
            QString reason;
            if (!DatabaseUrl::parse(qEnvironmentVariable("DXM_BENCH_PG_URL"), &config, &reason))
                throw std::runtime_error(reason.toStdString());
        }
        if (childMode()) {
            const QString name = qEnvironmentVariable("DXM_BENCH_CHILD_DATABASE");
            (onServer() ? config.databaseName : config.sqliteFile) = name;
            Database::configure(config);
            readReference();
            return;
        }
        if (onServer()) {
            Database::configure(config);
            config.databaseName = u"dxm_bench_%1"_s.arg(QCoreApplication::applicationPid());
            Database::connectNew()->execute(u"CREATE DATABASE "_s + config.databaseName);
        } else {
            config.sqliteFile = m_folder.filePath(u"bench.db"_s);
            QFile blank(config.sqliteFile);
            blank.open(QIODevice::WriteOnly);
            blank.close();
        }
        Database::configure(config);
        auto connection = Database::connectNew();
        // As the program lays out a new database.
        if (!onServer())
            connection->execute(u"PRAGMA journal_mode = WAL"_s);
        QSqlDatabase db = connection->database();
        connection->begin();
        SchemaBuilder::create(db, onServer() ? SqlEngine::Postgres : SqlEngine::Sqlite);
        connection->commit();
        connection.reset();
        addReference();
        m_name = onServer() ? config.databaseName : config.sqliteFile;
    }

    QString name() const { return m_name; }
    QString referenceText() const
    {
        QStringList parts{QString::number(m_reference.make), QString::number(m_reference.model),
                          QString::number(m_reference.body)};
        for (const qint64 id : m_reference.colors)
            parts.append(QString::number(id));
        parts.append(u"|"_s);
        for (const qint64 id : m_reference.features)
            parts.append(QString::number(id));
        return parts.join(u","_s);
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
    void readReference()
    {
        const QStringList parts = qEnvironmentVariable("DXM_BENCH_CHILD_REFERENCE").split(u","_s);
        m_reference.make = parts.value(0).toLongLong();
        m_reference.model = parts.value(1).toLongLong();
        m_reference.body = parts.value(2).toLongLong();
        const QStringList colorNames{u"Red"_s,   u"Blue"_s,   u"Green"_s, u"White"_s,
                                     u"Black"_s, u"Silver"_s, u"Gold"_s,  u"Dark Red"_s};
        const QStringList featureNames{u"Sunroof"_s, u"Tow Hitch"_s, u"Radio"_s, u"Leather"_s,
                                       u"Alloy Wheels"_s};
        const qsizetype bar = parts.indexOf(u"|"_s);
        for (qsizetype i = 3; i < bar; ++i) {
            m_reference.colors.append(parts.at(i).toLongLong());
            m_reference.colorNames.append(colorNames.value(i - 3));
        }
        for (qsizetype i = bar + 1; i < parts.size(); ++i) {
            m_reference.features.append(parts.at(i).toLongLong());
            m_reference.featureNames.append(featureNames.value(i - bar - 1));
        }
    }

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
    QString m_name;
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

// Saves cars first .. first + count - 1 one by one, each its own operation.
void saveCars(const BenchDatabase& database, int first, int count, const char** failure)
{
    for (int number = first; number < first + count; ++number) {
        auto car = database.car(number);
        qevClsErrorMsgs errors;
        if (!car->addToDB(errors, false, QString())) {
            static std::string text;
            text = errors.Display().toStdString();
            *failure = text.c_str();
        }
    }
}

void setLockCounters(benchmark::State& state, qint64 totalNs, qint64 count)
{
    if (count > 0)
        state.counters["write_lock_ms_per_save"] = double(totalNs) / double(count) / 1e6;
}

void BM_AddCars(benchmark::State& state)
{
    BenchDatabase& database = benchDatabase();
    const int cars = envCount("DXM_BENCH_CARS", 10000, 500);
    lockTiming() = LockTiming{};
    DbConnection::setStatementObserver(observeLock);
    for (auto _ : state) {
        const char* failure = nullptr;
        saveCars(database, 0, cars, &failure);
        if (failure)
            state.SkipWithError(failure);
    }
    DbConnection::setStatementObserver(nullptr);
    state.counters["car_saves_per_second"] = benchmark::Counter(cars, benchmark::Counter::kIsRate);
    setLockCounters(state, lockTiming().totalNs, lockTiming().count);
}
BENCHMARK(BM_AddCars)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Eight workstations saving at once: eight processes of this program, each
// saving its own cars into the same database.
void BM_AddCarsEightProcesses(benchmark::State& state)
{
    constexpr int processes = 8;
    BenchDatabase& database = benchDatabase();
    const int cars = envCount("DXM_BENCH_CARS_PER_PROCESS", 500, 100);
    qint64 lockNs = 0;
    qint64 locks = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < processes; ++i) {
            auto child = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"DXM_BENCH_CHILD_DATABASE"_s, database.name());
            environment.insert(u"DXM_BENCH_CHILD_REFERENCE"_s, database.referenceText());
            environment.insert(u"DXM_BENCH_CHILD_FIRST"_s, QString::number((i + 1) * 1000000));
            environment.insert(u"DXM_BENCH_CHILD_COUNT"_s, QString::number(cars));
            child->setProcessEnvironment(environment);
            child->start(QCoreApplication::applicationFilePath(), {});
            children.push_back(std::move(child));
        }
        for (const auto& child : children) {
            child->waitForFinished(-1);
            const QStringList figures =
                QString::fromUtf8(child->readAllStandardOutput()).trimmed().split(u" "_s);
            if (child->exitCode() != 0 || figures.size() != 2) {
                state.SkipWithError("a saving process failed");
                continue;
            }
            lockNs += figures.at(0).toLongLong();
            locks += figures.at(1).toLongLong();
        }
    }
    state.counters["car_saves_per_second"] =
        benchmark::Counter(processes * cars, benchmark::Counter::kIsRate);
    setLockCounters(state, lockNs, locks);
}
BENCHMARK(BM_AddCarsEightProcesses)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

int runChild()
{
    const BenchDatabase& database = benchDatabase();
    DbConnection::setStatementObserver(observeLock);
    const char* failure = nullptr;
    saveCars(database, qEnvironmentVariableIntValue("DXM_BENCH_CHILD_FIRST"),
             qEnvironmentVariableIntValue("DXM_BENCH_CHILD_COUNT"), &failure);
    if (failure) {
        std::fprintf(stderr, "%s\n", failure);
        return 1;
    }
    std::printf("%lld %lld\n", static_cast<long long>(lockTiming().totalNs),
                static_cast<long long>(lockTiming().count));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (childMode())
        return runChild();
    return runBenchmarks(argc, argv);
}
