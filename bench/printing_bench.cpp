// Lays out and paints a table of 50 pages into a PDF through the drawing
// kit's print path (canvas on a paged media, table painter, painter).
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvClsTablePainter.h"
#include "printing/fuvCtlPainter.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int targetPages = 50;

void fillTable(fuvClsTablePainter& table, int rows)
{
    table.setRows(rows + 1);
    table.setCols(6);
    table.setFixedRows(1);
    table.setFixedCols(1);
    const char* headings[] = {"Stock", "Year", "Make", "Model", "Buyer", "Balance"};
    for (int c = 0; c < 6; ++c)
        table.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
    for (int r = 1; r <= rows; ++r) {
        table.setTextMatrix(r, 0, QStringLiteral("A%1").arg(1000 + r));
        table.setTextMatrix(r, 1, QString::number(1995 + r % 25));
        table.setTextMatrix(r, 2, QStringLiteral("Make %1").arg(r % 17));
        table.setTextMatrix(r, 3, QStringLiteral("Model number %1").arg(r));
        table.setTextMatrix(r, 4, QStringLiteral("Buyer, Name %1").arg(r));
        table.setTextMatrix(
            r, 5, QStringLiteral("$%1.%2").arg(r * 37).arg(r % 100, 2, 10, QLatin1Char('0')));
    }
    table.setColAlignment(5, 7);
}

int printTable(const QString& path, int rows)
{
    QPdfWriter writer(path);
    writer.setResolution(600);
    fuvCtlPainter painter;
    painter.Canvas()->Margins()->Adjust(360, 360, 360, 360);
    fuvClsPagedMedia media(&writer);
    media.setPaper(1, 1);
    painter.Canvas()->setMedia(&media);
    fuvClsTablePainter table;
    fillTable(table, rows);
    table.Margins()->Adjust(0, 400, 0, 400);
    table.Paginate(painter);
    for (int page = 1; page <= table.PageCount(); ++page) {
        media.beginPage();
        table.Paint(page, painter);
        media.endPage();
    }
    media.endDoc();
    return table.PageCount();
}

// The most rows that still make 50 pages, found once by paginating alone.
int rowsForTargetPages()
{
    const auto pagesFor = [](int rows) {
        fuvCtlPainter painter;
        painter.Canvas()->Margins()->Adjust(360, 360, 360, 360);
        fuvClsTablePainter table;
        fillTable(table, rows);
        table.Margins()->Adjust(0, 400, 0, 400);
        table.Paginate(painter);
        return table.PageCount();
    };
    int low = 1;
    int high = 20000;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (pagesFor(middle) <= targetPages)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void BM_TablePrintout50Pages(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.pdf"));
    static const int rows = rowsForTargetPages();
    int pages = 0;
    for (auto _ : state) {
        pages = printTable(path, rows);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_TablePrintout50Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
