// The checks a start and a log-in make: the posting-role check of the sales
// buttons and the log-in decision of an employee (the administrator password
// tried first, then the employee's own).
#include "BenchSchema.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/PasswordHash.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"

#include <benchmark/benchmark.h>

namespace {

// A new database with an administrator password and one employee.
class AppBenchDatabase {
public:
    AppBenchDatabase()
    {
        const auto& connection = m_schema.connection();
        connection->execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ?"),
                            {PasswordHash::hash(QStringLiteral("Admin#2024"))});
        connection->execute(QStringLiteral("UPDATE tblEmployee SET Password = ? WHERE ID = 1"),
                            {PasswordHash::hash(QStringLiteral("clerk-pw"))});
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

AppBenchDatabase& appBenchDatabase()
{
    static AppBenchDatabase database;
    return database;
}

void BM_PostingRoleCheck(benchmark::State& state)
{
    appBenchDatabase();
    const qevClsVoreClient client;
    for (auto _ : state) {
        qevClsErrorMsgs errors;
        benchmark::DoNotOptimize(client.checkBuckets(errors));
    }
}
BENCHMARK(BM_PostingRoleCheck)->Unit(benchmark::kMicrosecond);

void BM_EmployeeLogIn(benchmark::State& state)
{
    appBenchDatabase();
    qevClsVoreClient client;
    for (auto _ : state) {
        qevClsErrorMsgs errors;
        LoginOutcome outcome;
        if (!client.logIn(1, QStringLiteral("clerk-pw"), outcome, errors))
            state.SkipWithError("the log-in was refused");
    }
}
BENCHMARK(BM_EmployeeLogIn)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
