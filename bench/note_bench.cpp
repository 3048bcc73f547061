// Note installment tables and payment postings on an SQLite database of the
// full schema: 1,000 notes built, then 60 monthly payments applied to each.
// Run by hand: build/bench/note_bench

#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/SchemaBuilder.h"
#include "deal/NoteDealFigures.h"
#include "deal/qevClsAccountTable.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int payments = 60;

struct BenchFigures final : NoteDealFigures {
    double itemizedPrincStart(qint64) const override { return 250; }
    double itemizedPrincStartForPayment(qint64) const override { return 0; }
    double carSalesTaxRate(qint64) const override { return 0.07; }
    double invTaxBalStart(qint64) const override { return 0; }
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
        QSqlDatabase db = connection->database();
        connection->begin();
        SchemaBuilder::create(db, SqlEngine::Sqlite);
        connection->commit();
    }

private:
    QTemporaryDir m_folder;
};

BenchDatabase& benchDatabase()
{
    static int argc = 1;
    static char name[] = "note_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static BenchDatabase database;
    return database;
}

// NOTE_BENCH_NOTES runs a smaller set for a quick look.
int notesOf(const benchmark::State& state)
{
    const int wanted = qEnvironmentVariableIntValue("NOTE_BENCH_NOTES");
    return wanted > 0 ? wanted : int(state.range(0));
}

std::unique_ptr<qevClsAccountTable> noteFor(int stock)
{
    static const auto figures = std::make_shared<BenchFigures>();
    auto note = std::make_unique<qevClsAccountTable>();
    note->setDealFigures(figures);
    note->setStocknum(stock);
    // About what 60 installments of 222.00 at 18 % pay off.
    note->setAmountFinanced(8600 + stock % 100);
    note->setPayment(207.48);
    note->setPaymentPT(222.00);
    note->setAprPT(0.18);
    note->setNumberOfPayments(60);
    note->setPaymentsPerYear(12);
    note->setContractDate(QDate(2024, 1, 1));
    note->setFirstPaymentDate(QDate(2024, 2, 1));
    return note;
}

void BM_BuildTables(benchmark::State& state)
{
    benchDatabase();
    const int notes = notesOf(state);
    for (auto _ : state) {
        for (int stock = 1; stock <= notes; ++stock) {
            qevClsErrorMsgs errors;
            if (!noteFor(stock)->addToDB(0, 0, 250, 562.62, errors, false))
                state.SkipWithError(errors.Display().toStdString().c_str());
        }
    }
    state.counters["tables_per_second"] = benchmark::Counter(notes, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildTables)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every note built above gets its 60 installments, paid each month a little early or
// late and now and then short, as customers pay; each posting is one
// business operation with its own transaction.
void BM_PostPayments(benchmark::State& state)
{
    benchDatabase();
    const int notes = notesOf(state);
    for (auto _ : state) {
        for (int stock = 1; stock <= notes; ++stock) {
            auto note = noteFor(stock);
            for (int k = 1; k <= payments; ++k) {
                QDate date = QDate(2024, 1, 1).addMonths(k).addDays((stock + k) % 7 - 3);
                const double amount = (stock + k) % 11 == 0 ? 150.0 : 222.0;
                NotePaymentFigures paid;
                qevClsErrorMsgs errors;
                if (note->makePayment(amount, date, 0, 0, paid.carPrincipalPaid, paid.itemizedPrincipalPaid,
                                      paid.interestPaid, paid.taxPaid, false, paid.deferredTax,
                                      errors))
                    continue;
                // Paid ahead, the last installment can be more than the
                // payoff: the desk then takes the payoff.
                QDate payoffDate = date;
                const double payoff =
                    fuvModMath::roundTo(note->calculatePayoff(payoffDate, false, false), 2);
                qevClsErrorMsgs retry;
                if (!note->makePayment(payoff, date, 0, 0, paid.carPrincipalPaid,
                                       paid.itemizedPrincipalPaid, paid.interestPaid, paid.taxPaid,
                                       false, paid.deferredTax, retry))
                    state.SkipWithError(retry.Display().toStdString().c_str());
            }
        }
    }
    state.counters["payments_per_second"] =
        benchmark::Counter(double(notes) * payments, benchmark::Counter::kIsRate);
    state.counters["seconds_per_payment"] = benchmark::Counter(
        double(notes) * payments, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PostPayments)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
