// The vehicle tab's lists filled from 50 makes with 2,000 models between
// them (40 each) and 50 body styles, colours and features: the
// classification tree read by the editor, and the five pick lists of the
// list frames.
#include "BenchSchema.h"
#include "admin/ui/VehicleListFrames.h"
#include "admin/ui/fuvCtlPreferences.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int makes = 50;
constexpr int models = 2000;
constexpr int others = 50;

class BenchLists {
public:
    BenchLists()
    {
        TransactionScope tx;
        DbConnection& c = *tx.connection();
        for (int n = 1; n <= makes; ++n)
            c.execute(u"INSERT INTO tblMakes (Make_ID, Make_Type) VALUES (?, ?)"_s,
                      {n, u"Make %1"_s.arg(n)});
        for (int n = 1; n <= models; ++n) {
            c.execute(u"INSERT INTO tblModels (ID, Model) VALUES (?, ?)"_s,
                      {n, u"Model %1"_s.arg(n)});
            c.execute(u"INSERT INTO tblMakeModel (ID, Make_ID, Model_ID) VALUES (?, ?, ?)"_s,
                      {n, 1 + n % makes, n});
        }
        for (int n = 1; n <= others; ++n) {
            c.execute(u"INSERT INTO tblBodys (ID, Body_Type) VALUES (?, ?)"_s,
                      {n, u"B%1"_s.arg(n)});
            c.execute(u"INSERT INTO tblCarColors (ID, Color) VALUES (?, ?)"_s,
                      {n, u"Color %1"_s.arg(n)});
            c.execute(u"INSERT INTO tblCarFeatures (ID, Feature) VALUES (?, ?)"_s,
                      {n, u"Feature %1"_s.arg(n)});
        }
        tx.commit();
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

BenchLists& lists()
{
    static BenchLists db;
    return db;
}

void BM_ClassificationTreeLoad(benchmark::State& state)
{
    lists();
    qevClsVoreClient client;
    fuvCtlPreferences editor(client, 1);
    editor.resize(760, 520);
    editor.show();
    for (auto _ : state)
        editor.Load();
}
BENCHMARK(BM_ClassificationTreeLoad)->Unit(benchmark::kMillisecond);

void BM_VehicleListFramesLoad(benchmark::State& state)
{
    lists();
    qevClsVoreClient client;
    VehicleListFrames frames(client, 1);
    frames.show();
    for (auto _ : state)
        frames.load();
}
BENCHMARK(BM_VehicleListFramesLoad)->Unit(benchmark::kMillisecond);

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
