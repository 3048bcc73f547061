// Storage benchmarks: opening a connection per operation and the vehicle
// search over Main, each next to the same statement on one connection that
// is already open. Runs on SQLite, and on PostgreSQL too when
// DXM_BENCH_PG_URL names a server (an empty database is filled once).
#include "db/SchemaBuilder.h"
#include "db/modMainForm.h"
#include "platform/Database.h"
#include "platform/DatabaseUrl.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int StockCount = 50000;
constexpr int PageRows = 50;

void fill(DbConnection& connection)
{
    TransactionScope transaction;
    DbConnection& db = *transaction.connection();
    static const QStringList lastNames{QStringLiteral("Smith"), QStringLiteral("Garcia"),
                                       QStringLiteral("Nguyen"), QStringLiteral("O'Neil"),
                                       QStringLiteral("Johnson")};
    for (int i = 1; i <= StockCount; ++i) {
        const QString vin = QStringLiteral("1FTRX18W%1").arg(i, 9, 10, QLatin1Char('0'));
        db.execute(
            QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (?, ?, ?)"),
            {i + 10, QStringLiteral("Pat%1").arg(i % 97), lastNames.at(i % lastNames.size())});
        db.execute(
            QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, Year_of_Vehicle) "
                           "VALUES (?, ?)"),
            {vin, 1995 + i % 30});
        db.execute(
            QStringLiteral("INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, "
                           "Buyer_1, Sale_Type, Location_ID) VALUES (?, ?, ?, ?, '01')"),
            {i, vin, i + 10, i % 4});
    }
    transaction.commit();
    Q_UNUSED(connection);
}

struct Engine {
    QString name;
    DatabaseConfig config;
};

QList<Engine>& engines()
{
    static QList<Engine> list;
    return list;
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

void prepareSqlite()
{
    DatabaseConfig config;
    config.sqliteFile = folder().filePath(QStringLiteral("bench.db"));
    QFile blank(config.sqliteFile);
    blank.open(QIODevice::WriteOnly);
    blank.close();
    {
        DbConnection connection(config);
        connection.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        QSqlDatabase db = connection.database();
        connection.begin();
        SchemaBuilder::create(db, SqlEngine::Sqlite);
        connection.commit();
    }
    Database::configure(config);
    fill(*Database::connect());
    engines().append({QStringLiteral("sqlite"), config});
}

void preparePostgres()
{
    DatabaseConfig config;
    QString reason;
    if (!DatabaseUrl::parse(qEnvironmentVariable("DXM_BENCH_PG_URL"), &config, &reason))
        return;
    Database::configure(config);
    {
        auto connection = Database::connect();
        if (!connection->hasTable(QStringLiteral("tblDeal"))) {
            QSqlDatabase db = connection->database();
            connection->begin();
            SchemaBuilder::create(db, SqlEngine::Postgres);
            connection->commit();
            fill(*connection);
        }
        connection->execute(QStringLiteral("ANALYZE"));
    }
    engines().append({QStringLiteral("postgres"), config});
}

void connectAndReadOneRow(benchmark::State& state, int engine)
{
    Database::configure(engines().at(engine).config);
    for (auto _ : state) {
        const Recordset row(Database::connect(),
                            QStringLiteral("SELECT Price FROM tblDeal WHERE Stock_Number = ?"),
                            {777});
        benchmark::DoNotOptimize(row.value(QStringLiteral("Price")));
    }
}

void rawOneRow(benchmark::State& state, int engine)
{
    DbConnection open(engines().at(engine).config);
    for (auto _ : state) {
        QSqlQuery query =
            open.run(QStringLiteral("SELECT Price FROM tblDeal WHERE Stock_Number = ?"), {777});
        query.next();
        benchmark::DoNotOptimize(query.value(0));
    }
}

void readPage(Recordset& rows)
{
    for (int i = 0; i < PageRows && !rows.eof(); ++i) {
        benchmark::DoNotOptimize(rows.value(QStringLiteral("Stock_Number")));
        rows.moveNext();
    }
}

void searchByVinEnding(benchmark::State& state, int engine)
{
    Database::configure(engines().at(engine).config);
    for (auto _ : state) {
        std::unique_ptr<Recordset> rows;
        modMainForm::openVehicleSearch(rows, 0, {}, {}, {}, {}, QStringLiteral("0012345"), 0, {},
                                       false, false, {}, {}, false, false, false, {}, false, {},
                                       {}, {}, {});
        readPage(*rows);
    }
}

void searchByLastName(benchmark::State& state, int engine)
{
    Database::configure(engines().at(engine).config);
    for (auto _ : state) {
        std::unique_ptr<Recordset> rows;
        modMainForm::openVehicleSearch(rows, 0, {}, {}, {}, {}, {}, 0, {}, false, false, {},
                                       QStringLiteral("neil"), false, false, false, {}, false, {},
                                       {}, {}, {});
        readPage(*rows);
    }
}

void rawSearch(benchmark::State& state, int engine, const QString& condition, const QString& value)
{
    DbConnection open(engines().at(engine).config);
    const QString statement = QStringLiteral("SELECT * FROM Main WHERE ") + condition;
    for (auto _ : state) {
        QSqlQuery query = open.run(statement, {value});
        for (int i = 0; i < PageRows && query.next(); ++i)
            benchmark::DoNotOptimize(query.value(0));
    }
}

// The same statement on an open connection, reading every column of the
// page's rows as a record set does for a grid.
void rawSearchAllColumns(benchmark::State& state, int engine, const QString& condition,
                         const QString& value)
{
    DbConnection open(engines().at(engine).config);
    const QString statement = QStringLiteral("SELECT * FROM Main WHERE ") + condition;
    for (auto _ : state) {
        QSqlQuery query = open.run(statement, {value});
        const int columns = query.record().count();
        for (int i = 0; i < PageRows && query.next(); ++i) {
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(query.value(column));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    prepareSqlite();
    preparePostgres();
    for (int i = 0; i < engines().size(); ++i) {
        const std::string name = engines().at(i).name.toStdString();
        benchmark::RegisterBenchmark((name + "/getDatabase+oneRow").c_str(), connectAndReadOneRow,
                                     i);
        benchmark::RegisterBenchmark((name + "/raw/oneRow").c_str(), rawOneRow, i);
        benchmark::RegisterBenchmark((name + "/search/vinEnding").c_str(), searchByVinEnding, i);
        benchmark::RegisterBenchmark(
            (name + "/raw/vinEnding").c_str(), rawSearch, i,
            QStringLiteral("Vehicle_Identification_Number ILIKE ? ESCAPE '\\'"),
            QStringLiteral("%0012345"));
        benchmark::RegisterBenchmark((name + "/search/lastName").c_str(), searchByLastName, i);
        benchmark::RegisterBenchmark((name + "/raw/lastName").c_str(), rawSearch, i,
                                     QStringLiteral("\"tblbuyer1.last_name\" ILIKE ? ESCAPE '\\'"),
                                     QStringLiteral("%neil%"));
        benchmark::RegisterBenchmark((name + "/raw/lastNameAllColumns").c_str(),
                                     rawSearchAllColumns, i,
                                     QStringLiteral("\"tblbuyer1.last_name\" ILIKE ? ESCAPE '\\'"),
                                     QStringLiteral("%neil%"));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
