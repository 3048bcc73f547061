// One note payment at a time, posted as the payment desk posts it (lock,
// split, late fee, note, invoices, payment rows, unlock), on a note sold on
// a fresh database. SQLite in a temporary folder, or PostgreSQL when
// DXM_BENCH_PG_URL names an empty database (the test cluster of
// scripts/pg-test-cluster.sh gives one). Run by hand:
// QT_QPA_PLATFORM=offscreen build/bench/note_payment_bench
#include "BenchDeals.h"
#include "BenchEngine.h"
#include "db/SchemaBuilder.h"
#include "payments/qevClsWayPaid.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace note_payment_bench {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The schema with every posting role bound, a stocked car sold on a note;
// its stock number.
qint32 prepare()
{
    const bool postgres = BenchDeals::configureBenchEngine(folder());
    auto connection = Database::connect();
    if (connection->hasTable(QStringLiteral("tblDeal")))
        throw std::runtime_error("DXM_BENCH_PG_URL must name an empty database");
    QSqlDatabase db = connection->database();
    connection->begin();
    SchemaBuilder::create(db, postgres ? SqlEngine::Postgres : SqlEngine::Sqlite);
    for (qint32 role = 1; role <= 26; ++role)
        connection->execute(
            QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
            {100 + role, QStringLiteral("Role %1").arg(role), role});
    connection->commit();
    qevClsCar car;
    BenchDeals::storeGammaWagon(car, QStringLiteral("1FTRX18W000000042"));
    const qint32 stock = qint32(car.stocknum());
    BenchDeals::sellNote(stock, 1);
    if (postgres)
        connection->execute(QStringLiteral("ANALYZE"));
    return stock;
}

void NotePayment(benchmark::State& state)
{
    static const qint32 stock = prepare();
    for (auto _ : state) {
        qevClsPaymentGroup group;
        group.paymentType->setId(qevClsPaymentType::account);
        group.paymentDate = QDate::currentDate();
        group.paymentList->addTendered(qevClsWayPaid::cash, 10);
        qevClsErrorMsgs errors;
        if (!group.post(stock, 1, errors)) {
            state.SkipWithError(errors.Display().toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(NotePayment)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

} // namespace note_payment_bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
