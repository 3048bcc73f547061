// Journal entries read back in one query, the chart filled with balances,
// and one balanced entry stored, over a chart of 200 accounts and 20,000
// two-line entries.
#include "BenchSchema.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int accountCount = 200;
constexpr int entryCount = 20000;

class BenchDatabase {
public:
    BenchDatabase()
    {
        TransactionScope tx;
        DbConnection& c = *tx.connection();
        for (int n = 1; n <= accountCount; ++n)
            c.execute(u"INSERT INTO tblAccounts (ID, Name, accounttypeid, inactive, "
                      u"ParentAccountID) VALUES (?, ?, ?, ?, ?)"_s,
                      {n, u"Account %1"_s.arg(n), n % 16, false,
                       n > 20 ? QVariant(1 + n % 20) : QVariant(QMetaType(QMetaType::Int))});
        for (int n = 1; n <= entryCount; ++n) {
            c.execute(u"INSERT INTO tblJournalEntry (id, date, internal) VALUES (?, ?, ?)"_s,
                      {n, QDate(2020, 1, 1).addDays(n % 1500), true});
            const double amount = 10 + n % 997;
            c.execute(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, "
                      u"subtracted) VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"_s,
                      {2 * n - 1, n, 1 + n % accountCount, amount, false, 2 * n, n,
                       1 + (n * 7) % accountCount, amount, true});
        }
        tx.commit();
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

BenchDatabase& database()
{
    static BenchDatabase db;
    return db;
}

void BM_JournalEntryListAll(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsJournalEntryList list;
        list.fillList();
        found = list.Count();
    }
    state.counters["entries"] = found;
}
BENCHMARK(BM_JournalEntryListAll)->Unit(benchmark::kMillisecond);

void BM_JournalEntryListOneAccount(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsJournalEntryList list;
        list.accountID = 42;
        list.fillList();
        found = list.Count();
    }
    state.counters["entries"] = found;
}
BENCHMARK(BM_JournalEntryListOneAccount)->Unit(benchmark::kMillisecond);

void BM_ChartWithBalances(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsAccountList list;
        list.fillList(nullptr, false, false, false, false, true, QDate(2024, 1, 1));
        list.Sort();
        found = list.CountWithChildren();
    }
    state.counters["accounts"] = found;
}
BENCHMARK(BM_ChartWithBalances)->Unit(benchmark::kMillisecond);

void BM_StoreBalancedEntry(benchmark::State& state)
{
    database();
    for (auto _ : state) {
        qevClsJournalEntry entry;
        entry.tDate = QDate(2024, 6, 1);
        for (const auto& [accountId, amount, credit] :
             {std::tuple{3, 107.5, false}, std::tuple{4, 100.0, true}, std::tuple{5, 7.5, true}}) {
            auto account = std::make_shared<qevClsAccount>();
            account->id = accountId;
            entry.list()->Add(-1, amount, credit, account, std::make_shared<qevClsPerson>(),
                              std::make_shared<qevClsCompany>(), {});
        }
        qevClsErrorMsgs errors;
        if (!entry.addToDB(errors))
            state.SkipWithError("entry refused");
    }
}
BENCHMARK(BM_StoreBalancedEntry)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
