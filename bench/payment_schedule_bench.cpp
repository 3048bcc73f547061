// A weekly contract figured to its longest term: the figure loop's passes,
// the loop's worst case (sixty lengthenings, each figured afresh), and the
// schedule page figuring 260 weekly payments and filling both of its
// schedules. Run by hand: build/bench/payment_schedule_bench
#include "QtBenchMain.h"
#include "contract/ContractFixture.h"
#include "contract/fuvClsFigureLoop.h"
#include "contract/fuvClsPaymentLimits.h"
#include "contract/ui/fuvFrmPaymentSchedule.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// The notices of the solver are answered without showing them.
class ScheduleBenchMessageBox final : public MessageBoxPort {
public:
    Answer ask(const Request&) override { return Answer::Ok; }
};

ContractTerms weeklyTerms()
{
    const QDate today = QDate::currentDate();
    return {"weekly", 10000, 0, 0, 0, today.year() - 6, today, 3, 52, 0, 0, 0};
}

void BM_FigureWeeklyContractToItsLimit(benchmark::State& state)
{
    int payments = 0;
    for (auto _ : state) {
        const auto contract = makeContract(weeklyTerms());
        const double limit = fuvClsPaymentLimits::forContract(*contract).minimumPaymentLimit();
        fuvClsFigureLoop loop(*contract, 260);
        loop.figureToLimit(limit);
        payments = contract->PaymentSchedule()->NumberOfPayments();
        state.counters["passes"] = loop.passes();
    }
    state.counters["payments"] = payments;
}
BENCHMARK(BM_FigureWeeklyContractToItsLimit)->Unit(benchmark::kMillisecond);

void BM_SixtyOneSuccessiveWeeklyFigurings(benchmark::State& state)
{
    const auto contract = makeContract(weeklyTerms());
    for (auto _ : state)
        for (int count = 200; count <= 260; ++count) {
            contract->PaymentSchedule()->setNumberOfPayments(count);
            contract->Figure();
        }
}
BENCHMARK(BM_SixtyOneSuccessiveWeeklyFigurings)->Unit(benchmark::kMillisecond);

void BM_SchedulePageFiguresAndFills260WeeklyPayments(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const auto contract = makeContract(weeklyTerms());
        fuvFrmPaymentSchedule page;
        page.setContract(contract);
        page.show();
        (void)QTest::qWaitForWindowExposed(&page);
        page.selectNumberOfPayments();
        contract->PaymentSchedule()->setNumberOfPayments(260);
        auto* next = page.findChild<QPushButton*>(QStringLiteral("cmdNext"));
        state.ResumeTiming();
        QTest::mouseClick(next, Qt::LeftButton);
        if (!contract->Figured())
            state.SkipWithError("the page did not figure the contract");
    }
}
BENCHMARK(BM_SchedulePageFiguresAndFills260WeeklyPayments)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ScheduleBenchMessageBox silent;
    MessageBox::setPort(&silent);
    const int result = runQtBenchmarks<QApplication>(argc, argv);
    MessageBox::setPort(nullptr);
    return result;
}
