// The table control bound to 30,000 deals (below its 32,767-row limit):
// binding, a sort by a date column and one changed deal; and a tree of
// 5,000 nodes set as the tree browser's root.
#include "common/fuvClsCollectionList.h"
#include "controls/fuvCtlTable.h"
#include "controls/fuvCtlTreeBrowser.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int dealCount = 30000;

std::shared_ptr<qevClsDealList> manyDeals()
{
    auto list = std::make_shared<qevClsDealList>();
    for (int n = 1; n <= dealCount; ++n) {
        auto deal = std::make_unique<qevClsDeal>();
        deal->car().setStockId(QString::number(n));
        deal->car().setVin(QStringLiteral("BENCH%1").arg(n, 12, 10, QLatin1Char('0')));
        deal->setSellDate(QDate(2000, 1, 1).addDays((n * 7919) % 9000));
        list->addDeal(*deal, QString::number(n));
    }
    return list;
}

void BM_ReadEveryCell(benchmark::State& state)
{
    const auto list = manyDeals();
    for (auto _ : state)
        for (int n = 1; n <= dealCount; ++n)
            for (qint16 k = 0; k < 14; ++k)
                benchmark::DoNotOptimize(list->item(n).Column(k));
}
BENCHMARK(BM_ReadEveryCell)->Unit(benchmark::kMillisecond);

void BM_BindTableToDeals(benchmark::State& state)
{
    const auto list = manyDeals();
    for (auto _ : state) {
        fuvCtlTable table;
        table.setCollection(list);
        benchmark::DoNotOptimize(table.MaxRowIndex());
    }
}
BENCHMARK(BM_BindTableToDeals)->Unit(benchmark::kMillisecond);

void BM_SortTableByDate(benchmark::State& state)
{
    fuvCtlTable table;
    table.setCollection(manyDeals());
    for (auto _ : state)
        table.setSortedColumn(7); // the sale date
}
BENCHMARK(BM_SortTableByDate)->Unit(benchmark::kMillisecond);

void BM_OneDealChanges(benchmark::State& state)
{
    const auto list = manyDeals();
    fuvCtlTable table;
    table.setCollection(list);
    qevClsDeal& deal = list->item(dealCount / 2);
    for (auto _ : state)
        deal.CollectionList().BroadcastEvent_Change(deal);
}
BENCHMARK(BM_OneDealChanges)->Unit(benchmark::kMicrosecond);

void BM_TreeOf5000NodesAsRoot(benchmark::State& state)
{
    auto root = fuvClsTree::Node::create();
    root->setLabel(QStringLiteral("Root"));
    for (int make = 1; make <= 100; ++make) {
        auto node = fuvClsTree::Node::create();
        node->setLabel(QStringLiteral("Make %1").arg(make));
        root->Append(node);
        for (int model = 1; model < 50; ++model) {
            auto child = fuvClsTree::Node::create();
            child->setLabel(QStringLiteral("Model %1").arg(model));
            node->Append(child);
        }
    }
    fuvCtlTreeBrowser browser;
    for (auto _ : state)
        browser.setRoot(root);
}
BENCHMARK(BM_TreeOf5000NodesAsRoot)->Unit(benchmark::kMillisecond);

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
