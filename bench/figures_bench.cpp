// Account figure benchmark: all 21 month balances of 10,000 note accounts on
// SQLite, once through the one-reading form the reports use and once through
// the 21 single figures, each reading the account afresh.
#include "db/SchemaBuilder.h"
#include "deal/QXVclsFigureAccountReader.h"
#include "deal/QXVclsFigureMonthBalances.h"
#include "deal/QXVmodReports.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int AccountCount = 10000;
constexpr int Installments = 36;
const QDate ReportDate(2024, 6, 15);

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Each account: a deal sold between January 2023 and December 2023 with an
// inventory tax, three contract charges, a trade-in payoff, a note of 36
// monthly installments paid up to May 2024, and a misc ledger of four rows.
void fill()
{
    TransactionScope transaction;
    DbConnection& db = *transaction.connection();
    db.execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (1, 0.0625)"));
    db.execute(QStringLiteral("INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (1, 0.00167)"));
    int id = 1;
    for (int stock = 1; stock <= AccountCount; ++stock) {
        const QDate sold = QDate(2023, 1, 1).addDays(stock % 365);
        db.execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, Sale_Type, Our_Sell_Day, "
                                  "Price, Sales_Tax_Rate_ID, Inventory_Tax_Rate_ID, "
                                  "invTaxChargedToCust, Location_ID) "
                                  "VALUES (?, 3, ?, 8000, 1, 1, ?, '01')"),
                   {stock, sold, true});
        db.execute(QStringLiteral("INSERT INTO tblMiscContractCharges (ID, Stock_Number, "
                                  "Itemized_Code, Itemized_Amount) VALUES (?, ?, 4, 150), "
                                  "(?, ?, 6, 28), (?, ?, 16, 500)"),
                   {id, stock, id + 1, stock, id + 2, stock});
        db.execute(QStringLiteral("INSERT INTO tblDeferred (ID, Stock_Number, Deferred_Code, "
                                  "Deferred_Amount) VALUES (?, ?, 8, 300)"),
                   {id, stock});
        db.execute(QStringLiteral("INSERT INTO tblTradeIns (ID, Stock_Number, Trade_In_Payoff) "
                                  "VALUES (?, ?, 1200)"),
                   {id, stock});
        id += 3;
        double principal = 9000;
        for (int n = 0; n <= Installments; ++n) {
            const QDate due = sold.addMonths(n);
            const bool paid = due < QDate(2024, 6, 1);
            const double payment = n == 0 ? 0 : 320;
            if (n > 0 && paid)
                principal -= 220;
            db.execute(
                QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
                               "\"actual pmt date\", \"pmt amt\", \"int pmt\", \"princ pmt\", "
                               "\"tax pmt\", Principal, \"short int\", \"total tax\", "
                               "\"finance charge remaining\", IntTaxCar, "
                               "\"ideal cumlative interest\") "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {stock, n, due, paid ? QVariant(due) : QVariant(QMetaType(QMetaType::QDate)),
                 payment, 80, 220, 20, paid ? principal : 0.0, 1.5, 500 - 10.0 * n, 3000 - 80.0 * n,
                 11520 - 320.0 * n, n == 0 ? 0.0 : 80.0 * n});
        }
        const QVariant noDate(QMetaType(QMetaType::QDate));
        db.execute(QStringLiteral("INSERT INTO tblcustacctsmisc (stocknum, Number, \"For ID\", "
                                  "\"Amount Paid or Charged\", \"date posted\", \"payment date\") "
                                  "VALUES (?, 1, 8, -300, ?, ?), (?, 2, 8, 150, ?, ?), "
                                  "(?, 3, 21, -15, ?, ?), (?, 4, 21, 15, ?, ?)"),
                   {stock, sold, noDate, stock, sold.addMonths(1), sold.addMonths(1), stock,
                    QDate(2024, 6, 3), noDate, stock, QDate(2024, 6, 9), QDate(2024, 6, 9)});
    }
    transaction.commit();
}

void prepareSqlite()
{
    DatabaseConfig config;
    config.sqliteFile = folder().filePath(QStringLiteral("figures.db"));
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
    fill();
}

void reportPerAccount(benchmark::State& state)
{
    state.counters["accounts"] = AccountCount;
    state.counters["perAccount"] =
        benchmark::Counter(double(AccountCount) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reports' form: one reading of the account's rows gives all 21.
void allFiguresOneReading(benchmark::State& state)
{
    QXVclsFigureAccountReader reader(Database::connect());
    for (auto _ : state) {
        double total = 0;
        for (int stock = 1; stock <= AccountCount; ++stock) {
            const auto all = QXVclsFigureMonthBalances::readAll(reader, stock, ReportDate);
            total += all.CarPrincBalZ + all.MiscBalZ + all.IntBalA;
        }
        benchmark::DoNotOptimize(total);
    }
    reportPerAccount(state);
}

// The 21 single figures, each reading the tables afresh.
void allFiguresOneByOne(benchmark::State& state)
{
    using Figure = double (*)(qint64, const QXVmodReports::Connection&, const QDate&);
    static const Figure figures[] = {
        QXVmodReports::getShortIntBalA,  QXVmodReports::getShortIntBalS,
        QXVmodReports::getShortIntBalZ,  QXVmodReports::getIntBalA,
        QXVmodReports::getIntBalS,       QXVmodReports::getIntBalZ,
        QXVmodReports::getCarPrincBalA,  QXVmodReports::getCarPrincBalS,
        QXVmodReports::getCarPrincBalZ,  QXVmodReports::getItemPrincBalA,
        QXVmodReports::getItemPrincBalS, QXVmodReports::getItemPrincBalZ,
        QXVmodReports::getTaxBalA,       QXVmodReports::getTaxBalS,
        QXVmodReports::getTaxBalZ,       QXVmodReports::getMiscBalA,
        QXVmodReports::getMiscBalS,      QXVmodReports::getMiscBalZ,
        QXVmodReports::getLateFeeBalA,   QXVmodReports::getLateFeeBalS,
        QXVmodReports::getLateFeeBalZ};
    const auto connection = Database::connect();
    for (auto _ : state) {
        double total = 0;
        for (int stock = 1; stock <= AccountCount; ++stock)
            for (const Figure figure : figures)
                total += figure(stock, connection, ReportDate);
        benchmark::DoNotOptimize(total);
    }
    reportPerAccount(state);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    prepareSqlite();
    benchmark::RegisterBenchmark("sqlite/monthBalances/all21/oneReading", allFiguresOneReading)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("sqlite/monthBalances/all21/oneByOne", allFiguresOneByOne)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
