// Whether a deal is locked, asked for a long-running account: many rows in
// several of the deal's tables and a payment group for every payment, on
// the program's schema in SQLite. The check asks each table once, so its
// cost grows with the rows, never with their combinations.
// Run by hand: build/bench/locker_bench
#include "BenchSchema.h"
#include "QtBenchMain.h"
#include "db/clsQevDBLocker.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr qint32 LockerBenchStock = 5;

QString lockerBenchWorkstation()
{
    return QStringLiteral("DESK-1");
}

// One deal with `rows` rows in each of four of its tables and ten times as
// many payment groups.
void fillLongAccount(int rows)
{
    TransactionScope transaction;
    DbConnection& connection = *transaction.connection();
    connection.execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number) VALUES (?)"),
                       {LockerBenchStock});
    int id = 1;
    // Each table with its key column; the third value is the row's key again
    // (the charges are one per code).
    const QStringList inserts{
        QStringLiteral("INSERT INTO tblComments (ID, Stock_Number, Comment) VALUES (?, ?, ?)"),
        QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, New_Status_Type) "
                       "VALUES (?, ?, ?)"),
        QStringLiteral("INSERT INTO tblTitleProgress (ID, Stock_Number, Remarks) VALUES (?, ?, ?)"),
        QStringLiteral("INSERT INTO tblMiscContractCharges (ID, Stock_Number, Itemized_Code) "
                       "VALUES (?, ?, ?)")};
    for (const QString& insert : inserts)
        for (int i = 0; i < rows; ++i, ++id)
            connection.execute(insert, {id, LockerBenchStock, id});
    for (int i = 0; i < rows * 10; ++i)
        connection.execute(
            QStringLiteral("INSERT INTO tblPaymentGroup (ID, StockNum) VALUES (?, ?)"),
            {i + 1, LockerBenchStock});
    transaction.commit();
}

void BM_DealCheckOfALongAccount(benchmark::State& state)
{
    BenchDeals::BenchSchema schema{BenchDeals::BenchSchema::Roles::None};
    fillLongAccount(int(state.range(0)));
    clsQevDBLocker::setComputerNameSource(&lockerBenchWorkstation);
    clsQevDBLocker locker;
    for (auto _ : state)
        benchmark::DoNotOptimize(locker.isDealLocked(LockerBenchStock));
    clsQevDBLocker::setComputerNameSource(nullptr);
}
BENCHMARK(BM_DealCheckOfALongAccount)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QCoreApplication>(argc, argv);
}
