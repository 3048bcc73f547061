// Saving 1,000 note sales (buyer, note and schedule, status, sale columns,
// down payment) and loading each back through the saved query, on SQLite;
// and a note receipt of one of them painted into a PDF, form and all.
#include "BenchDeals.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "deal/NoteReceiptFigures.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvCtlPainter.h"

#include <QGuiApplication>
#include <QPdfWriter>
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

// What the payment desk hands the note receipt after a payment of 300 in
// cash (20 handed back) that also paid a late fee.
NoteReceiptFigures receiptFigures()
{
    NoteReceiptFigures figures;
    figures.NoteDueAfterPayment = 300;
    figures.LastPaymentDate = QDate(2025, 3, 2);
    figures.intTaxCar = 4850.25;
    figures.nextpaymentdate = QDate(2025, 4, 2);
    figures.amtbehindahead = -35.5;
    figures.miscPaidList->Add(25, QDate(2025, 3, 2), 2, 1, QString(), QStringLiteral("Late fee"));
    return figures;
}

void NoteReceiptToPdf(benchmark::State& state)
{
    BenchDatabase db;
    const qint32 stock = db.stockCar(1);
    sellNote(stock, 1);
    QTemporaryDir folder;
    DataFolder::setCurrent(folder.path());
    qevClsDeal deal;
    qevClsErrorMsgs errors;
    deal.fromStock(stock, errors, false);
    auto group = std::make_shared<qevClsPaymentGroup>();
    auto payer = std::make_shared<qevClsPerson>();
    payer->copy(deal.buyer().Buyer1());
    group->cust.set(payer);
    group->paymentType->setId(qevClsPaymentType::account);
    group->paymentDate = QDate(2025, 3, 5);
    group->paymentList->addTendered(qevClsWayPaid::cash, 320)
        ->Change->list()
        .Add(20, QString(), nullptr, -1);
    // No preview window here: the receipt is only kept and saved.
    if (!deal.printNoteRecipt(group, receiptFigures(), errors))
        throw std::runtime_error(errors.Display().toStdString());
    const QString path = folder.filePath(QStringLiteral("note-receipt.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        fuvCtlPainter painter;
        fuvClsPagedMedia media(&writer);
        media.setPaper(1, 1);
        painter.Canvas()->setMedia(&media);
        media.beginPage();
        deal.NoteReceiptPaint(painter);
        painter.FlushText();
        media.endPage();
        media.endDoc();
    }
    DataFolder::setCurrent(QString());
}
BENCHMARK(NoteReceiptToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace deal_bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
