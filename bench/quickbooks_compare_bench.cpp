// Building the customer comparison list of 10,000 customers whose package
// versions all differ (one ZIP code each), sorting it by the program's
// names and drawing its grid, on SQLite in a temporary folder. The target:
// under a second for the three together. Run by hand:
// build/bench/quickbooks_compare_bench

#include "BenchSchema.h"
#include "QtBenchMain.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "platform/DbConnection.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "support/FakeGridSink.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int customers = 10000;

class CompareBenchDatabase {
public:
    CompareBenchDatabase()
    {
        const auto& connection = m_schema.connection();
        connection->begin();
        for (int i = 1; i <= customers; ++i)
            connection->execute(
                u"INSERT INTO tblPerson (ID, First_Name, Last_Name, Zip_Code, qbid, EditSequence) "
                u"VALUES (?, ?, ?, ?, ?, ?)"_s,
                QVariantList{i + 10, u"First%1"_s.arg(i), u"Last%1"_s.arg((i * 7919) % customers),
                             u"78701"_s, u"QB-%1"_s.arg(i), 1});
        connection->commit();
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

void BM_BuildSortAndDraw(benchmark::State& state)
{
    static CompareBenchDatabase database;
    for (auto _ : state) {
        state.PauseTiming();
        qevClsPersonList package;
        for (int i = 1; i <= customers; ++i) {
            qevClsPerson p;
            p.setFirstName(u"First%1"_s.arg(i));
            p.setLastName(u"Last%1"_s.arg((i * 7919) % customers));
            p.address()->setZip(u"78702"_s);
            p.setQbid(u"QB-%1"_s.arg(i));
            p.setEditSequence(2);
            package.addPerson(p, {});
        }
        state.ResumeTiming();
        qevClsPersonCompareList list;
        list.fillList(package);
        list.Sort(11);
        FakeGridSink grid;
        list.addToGrid(grid);
        benchmark::DoNotOptimize(grid.rowCount());
    }
}
BENCHMARK(BM_BuildSortAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QCoreApplication>(argc, argv);
}
