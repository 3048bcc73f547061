// The bill of sale's print preview of a cash sale in progress, opened in the
// real preview window offscreen: the program's printer made the first time
// (the printing system is asked for its printers then), and a preview
// opened, painted and closed again.
#include "BenchDeals.h"
#include "QtBenchMain.h"
#include "deal/qevClsDeal.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <benchmark/benchmark.h>

namespace bill_of_sale_preview_bench {

using BenchDeals::BenchDatabase;

// The first use of the program's printer, on its own: measured once, as a
// program start meets it once.
void ProgramPrinterFirstUse(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(fuvClsProgramPrinter::instance().printer().isValid());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(ProgramPrinterFirstUse)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// A printer of the printing system made afresh, as each QPrinter is.
void AnotherPrinter(benchmark::State& state)
{
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        benchmark::DoNotOptimize(printer.isValid());
    }
}
BENCHMARK(AnotherPrinter)->Unit(benchmark::kMillisecond)->UseRealTime();

// The preview of an unsold cash sale: window made, page painted, closed.
void BillOfSalePreview(benchmark::State& state)
{
    BenchDatabase db;
    qevClsDeal deal;
    qevClsErrorMsgs errors;
    deal.fromStock(db.stockCar(1), errors, false);
    deal.setDealType(QStringLiteral("Retail"));
    deal.setDealTypeID(1);
    deal.setPrice(5000.90);
    deal.setSalesTaxRate(0.0625);
    fuvClsPreviewWindowPort windows;
    fuvClsPreviewPort::install(&windows);
    for (auto _ : state) {
        fuvClsPreviewPort::Document document;
        document.caption = QStringLiteral("Print Preview - Bill of Sale");
        document.pageCount = 1;
        document.paintPage = [&deal](qint16, fuvCtlPainter& painter) {
            deal.BoSPaint(painter);
        };
        const std::unique_ptr<fuvClsPreviewWindow> preview = windows.create(document);
        preview->display(std::nullopt, std::nullopt, nullptr, false);
        QApplication::processEvents();
    }
    fuvClsPreviewPort::install(nullptr);
}
BENCHMARK(BillOfSalePreview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bill_of_sale_preview_bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runQtBenchmarks<QApplication>(argc, argv);
}
