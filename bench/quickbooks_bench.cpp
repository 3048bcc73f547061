// addCustomer of 1,000 new customers against the stand-in ledger, on SQLite
// in a temporary folder; one customer in ten carries a list id the ledger
// no longer holds, so a second pass adds it. Run by hand:
// build/bench/quickbooks_bench

#include "BenchSchema.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbLedger.h"
#include "quickbooks/QbLinkHost.h"
#include "quickbooks/QuickBooksSettings.h"
#include "quickbooks/qevClsQuickBooks.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int customers = 1000;

class QuietHost final : public QbLinkHost {
public:
    void endProgram(const QString&) override {}
    bool administratorConfirms(const QString&) override { return true; }
};

class QuickBooksBenchDatabase {
public:
    QuickBooksBenchDatabase()
    {
        const auto& connection = m_schema.connection();
        connection->begin();
        for (int i = 1; i <= customers; ++i)
            connection->execute(
                u"INSERT INTO tblPerson (ID, First_Name, Last_Name, City, State) VALUES (?, ?, "
                u"?, ?, ?)"_s,
                QVariantList{i + 10, u"First%1"_s.arg(i), u"Last%1"_s.arg(i), u"Austin"_s,
                             u"TX"_s});
        connection->commit();
    }

    const std::shared_ptr<DbConnection>& connection() const { return m_schema.connection(); }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

QuickBooksBenchDatabase& benchDatabase()
{
    static QuickBooksBenchDatabase database;
    return database;
}

void BM_AddCustomers(benchmark::State& state)
{
    const auto& connection = benchDatabase().connection();
    for (auto _ : state) {
        state.PauseTiming();
        connection->execute(u"UPDATE tblPerson SET QBID = NULL, EditSequence = NULL"_s);
        QTemporaryDir folder;
        QuickBooksSettings settings(folder.filePath(u"settings.ini"_s));
        QuietHost host;
        auto ledger = std::make_shared<QbLedger>();
        qevClsQuickBooks link(qevClsQuickBooks::standInFactory(ledger), host, settings);
        qevClsErrorMsgs errmsgs;
        bool doPrint = false;
        link.Loaded(errmsgs, doPrint);
        qevClsPersonList list;
        for (int i = 1; i <= customers; ++i) {
            qevClsPerson person;
            person.fromID(i + 10);
            if (i % 10 == 0)
                person.setQbid(u"gone-%1"_s.arg(i));
            list.addPerson(person, {});
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(link.addCustomer(list, errmsgs));
    }
}
BENCHMARK(BM_AddCustomers)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
