// Tax rate reuse and addition over 10,000 stored rates, a location save with
// a typed password, and sorting 10,000 buyer pairs.
#include "BenchSchema.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace dealparts_bench {

constexpr int rateCount = 10000;

double rateOf(int n)
{
    return n / 1000000.0;
}

// One database for the whole run, laid out by the program's schema.
class BenchDatabase {
public:
    BenchDatabase()
    {
        TransactionScope tx;
        for (int n = 1; n <= rateCount; ++n)
            tx.connection()->execute(
                QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (?, ?)"),
                {n, rateOf(n)});
        tx.commit();
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

BenchDatabase& database()
{
    static BenchDatabase db;
    return db;
}

void BM_TaxRateReuse(benchmark::State& state)
{
    database();
    qint32 id = -1;
    for (auto _ : state) {
        qevClsTax tax;
        tax.setTypeOfTax(2);
        tax.setTaxRate(rateOf(rateCount - 1));
        qevClsErrorMsgs errors;
        tax.addToDB(errors);
        id = tax.TaxID();
    }
    state.counters["id"] = id;
}
BENCHMARK(BM_TaxRateReuse)->Unit(benchmark::kMillisecond);

void BM_TaxRateNew(benchmark::State& state)
{
    database();
    int n = 0;
    for (auto _ : state) {
        qevClsTax tax;
        tax.setTypeOfTax(2);
        tax.setTaxRate(0.5 + (++n) / 1e7);
        qevClsErrorMsgs errors;
        tax.addToDB(errors);
    }
}
BENCHMARK(BM_TaxRateNew)->Unit(benchmark::kMillisecond);

void BM_LocationSaveWithTypedPassword(benchmark::State& state)
{
    database();
    for (auto _ : state) {
        qevClsDealer location;
        location.setId(QStringLiteral("02"));
        location.setLocationName(QStringLiteral("North Lot"));
        location.setPassword(QStringLiteral("lot-secret"));
        qevClsErrorMsgs errors;
        location.addToDB(errors);
    }
}
BENCHMARK(BM_LocationSaveWithTypedPassword)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SortTenThousandBuyerPairs(benchmark::State& state)
{
    std::vector<std::unique_ptr<qevClsBuyer>> pairs;
    for (int n = 0; n < 10000; ++n) {
        auto pair = std::make_unique<qevClsBuyer>();
        pair->Buyer1().setLastName(QStringLiteral("Name%1").arg((n * 7919) % 10000));
        pair->Buyer1().setFirstName(QStringLiteral("First%1").arg(n % 97));
        pair->Buyer1().setSSN(QStringLiteral("123-45-%1").arg(1000 + n % 9000));
        pairs.push_back(std::move(pair));
    }
    for (auto _ : state) {
        std::vector<const qevClsBuyer*> order;
        for (const auto& pair : pairs)
            order.push_back(pair.get());
        std::sort(order.begin(), order.end(), [](const qevClsBuyer* a, const qevClsBuyer* b) {
            qint16 number = 1;
            return a->compare(*b, number) < 0;
        });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_SortTenThousandBuyerPairs)->Unit(benchmark::kMillisecond);

} // namespace dealparts_bench

BENCHMARK_MAIN();
