// Customer payments on 50 sold note accounts, on SQLite: 500 account
// payments posted through the desk's posting call (each its own
// transaction: lock, split, note, invoices, payment rows, unlock), then the
// last payment of every account found and taken back.
#include "BenchDeals.h"
#include "payments/qevClsWayPaid.h"

#include <benchmark/benchmark.h>

namespace payments_bench {

constexpr int accountCount = 50;
constexpr int paymentCount = 500;

void PostAndTakeBackPayments(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchDeals::BenchDatabase db;
        QList<qint32> stocks;
        for (int n = 0; n < accountCount; ++n) {
            stocks.append(db.stockCar(n));
            BenchDeals::sellNote(stocks.last(), n);
        }
        state.ResumeTiming();
        for (int n = 0; n < paymentCount; ++n) {
            qevClsPaymentGroup group;
            group.paymentType->setId(qevClsPaymentType::account);
            group.paymentDate = QDate::currentDate();
            group.paymentList->addTendered(qevClsWayPaid::cash, 25 + n % 7);
            qevClsErrorMsgs errors;
            if (!group.post(stocks.at(n % accountCount), 1, errors))
                throw std::runtime_error(errors.Display().toStdString());
        }
        for (const qint32 stock : stocks) {
            qevClsPaymentGroup last;
            qevClsErrorMsgs errors;
            if (!last.loadLastPayment(stock, errors) || !last.removeFromDB(errors))
                throw std::runtime_error(errors.Display().toStdString());
        }
    }
    state.counters["payments_per_second"] = benchmark::Counter(
        double(paymentCount + accountCount), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PostAndTakeBackPayments)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace payments_bench

BENCHMARK_MAIN();
