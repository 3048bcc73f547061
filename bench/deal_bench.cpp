// Saving 1,000 note sales (buyer, note and schedule, status, sale columns,
// down payment) and loading each back through the saved query, on SQLite.
#include "BenchDeals.h"

#include <benchmark/benchmark.h>

namespace deal_bench {

using BenchDeals::BenchDatabase;
using BenchDeals::sellNote;

constexpr int dealCount = 1000;

void SaveAndReloadNoteDeals(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchDatabase db;
        QList<qint32> stocks;
        for (int n = 0; n < dealCount; ++n)
            stocks.append(db.stockCar(n));
        state.ResumeTiming();
        for (int n = 0; n < dealCount; ++n) {
            sellNote(stocks.at(n), n);
            qevClsDeal loaded;
            qevClsErrorMsgs errors;
            loaded.fromStock(stocks.at(n), errors, false);
            benchmark::DoNotOptimize(loaded.Price());
        }
    }
    state.counters["deals_per_second"] =
        benchmark::Counter(double(dealCount), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(SaveAndReloadNoteDeals)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace deal_bench

BENCHMARK_MAIN();
