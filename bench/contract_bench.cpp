#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsVehicle.h"
#include "platform/MessageBox.h"

#include <QDate>
#include <QSharedPointer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <vector>

// Figures 10,000 contracts of mixed targets, periods and terms; reports the
// median and mean time of one Figure.
namespace {

constexpr int ContractCount = 10000;

// The 0 % notices of the solver are answered without printing them.
class SilentMessageBox final : public MessageBoxPort {
public:
    Answer ask(const Request&) override { return Answer::Ok; }
};

std::vector<QSharedPointer<fuvClsContract>> makeContracts()
{
    std::mt19937 random(20240315);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int terms[4][2] = {{12, 60}, {24, 120}, {26, 130}, {52, 260}};
    std::vector<QSharedPointer<fuvClsContract>> contracts;
    contracts.reserve(ContractCount);
    for (int i = 0; i < ContractCount; ++i) {
        auto contract = QSharedPointer<fuvClsContract>::create();
        contract->setSuppressUsRuleMsgBox(true);
        const auto af = contract->AmountFinanced();
        af->setCashPrice(pick(2000, 30000) + pick(0, 99) / 100.0);
        af->setCashDownpayment(pick(0, 1500));
        af->setDocumentaryFee(pick(0, 200));
        af->setTitleFee(33);
        auto rate = QSharedPointer<fuvClsDataPair>::create();
        rate->pair(1, 0.0625);
        af->setSalesTaxRate(rate);
        contract->vehicle()->setYear(pick(2005, 2024));
        const int period = pick(0, 3);
        const auto schedule = contract->PaymentSchedule();
        schedule->setContractDate(QDate(2024, 1, 1).addDays(pick(0, 365)));
        schedule->setPaymentPeriod(period);
        schedule->setNumberOfPayments(pick(terms[period][0], terms[period][1]));
        contract->setContractType(pick(0, 1));
        const int target = i % 4;
        contract->setSelectedTarget(target);
        if (target == 1 || target == 2)
            contract->setTargetValue(pick(0, 25) / 100.0);
        else if (target == 3)
            contract->setTargetValue(pick(50, 900));
        contracts.push_back(contract);
    }
    return contracts;
}

void BM_FigureMixedContracts(benchmark::State& state)
{
    SilentMessageBox silent;
    MessageBox::setPort(&silent);
    const auto contracts = makeContracts();
    std::vector<double> micros;
    micros.reserve(contracts.size());
    for (auto _ : state) {
        micros.clear();
        for (const auto& contract : contracts) {
            const auto start = std::chrono::steady_clock::now();
            contract->Figure();
            const auto stop = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    double total = 0;
    for (const double value : micros)
        total += value;
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["mean_us"] = total / double(micros.size());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
    state.SetItemsProcessed(state.iterations() * int64_t(contracts.size()));
    MessageBox::setPort(nullptr);
}

} // namespace

BENCHMARK(BM_FigureMixedContracts)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
