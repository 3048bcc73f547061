// The register of one bank account holding 50,000 movements (checks with two
// lines, journal lines, cashed checks and deposits), read and folded with one
// statement; and the account report over 212,500 postings of the books.
#include "BenchSchema.h"
#include "accounting/qevClsAccountReport.h"
#include "accounting/qevclsAccountDetailList.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int accountCount = 20;
constexpr int bank = 1;
// Each round stores one movement of each of four kinds on the bank.
constexpr int rounds = 12500;

class BenchDatabase {
public:
    BenchDatabase()
    {
        TransactionScope tx;
        DbConnection& c = *tx.connection();
        for (int n = 1; n <= accountCount; ++n)
            c.execute(u"INSERT INTO tblAccounts (ID, Name, accounttypeid, inactive) "
                      u"VALUES (?, ?, ?, ?)"_s,
                      {n, u"Account %1"_s.arg(n), n == bank ? 2 : 6, false});
        c.execute(u"INSERT INTO tblPerson (ID, First_Name, Last_Name, CompanyName) "
                  u"VALUES (5, 'Ann', 'Lee', '')"_s);
        for (int n = 1; n <= rounds; ++n) {
            const QDate date = QDate(2020, 1, 1).addDays(n % 1500);
            const int other = 2 + n % (accountCount - 1);
            c.execute(u"INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, "
                      u"Payment_To, payment_to_person, payment_to_other, transaction_Date, void, "
                      u"noQB, toprint) VALUES (?, ?, ?, 0, 5, 0, ?, ?, ?, ?)"_s,
                      {n, bank, QString::number(1000 + n), date, false, false, false});
            c.execute(u"INSERT INTO tblTransactionLines (transactionID, amount, accountid) "
                      u"VALUES (?, ?, ?), (?, ?, ?)"_s,
                      {n, 60.25, other, n, 39.75, 2 + (n + 3) % (accountCount - 1)});
            c.execute(u"INSERT INTO tblJournalEntry (id, date, internal) VALUES (?, ?, ?)"_s,
                      {n, date, false});
            c.execute(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, "
                      u"subtracted) VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"_s,
                      {2 * n - 1, n, bank, 12.5, false, 2 * n, n, other, 12.5, true});
            // Entries between other accounts: postings of the books that the
            // bank's register never reads.
            for (int k = 1; k <= 3; ++k) {
                const int id = rounds + 3 * (n - 1) + k;
                c.execute(u"INSERT INTO tblJournalEntry (id, date, internal) VALUES (?, ?, ?)"_s,
                          {id, date, false});
                c.execute(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, "
                          u"subtracted) VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"_s,
                          {2 * id - 1, id, other, 7.0 + k, false, 2 * id, id, 3, 7.0 + k, true});
            }
            c.execute(u"INSERT INTO tblDeposit (Deposit_Number, Account, fromAccount, Date) "
                      u"VALUES (?, ?, ?, ?)"_s,
                      {n, bank, other, date});
            c.execute(u"INSERT INTO tblCashedChecks (id, amount, toAccountID, fromAccountID, "
                      u"depositID, custid, qdate) VALUES (?, ?, ?, ?, ?, 5, ?), "
                      u"(?, ?, ?, ?, NULL, 5, ?)"_s,
                      {2 * n - 1, 30.0, other, 3, n, date, 2 * n, 20.0, bank, other, date});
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

void BM_RegisterOfABankAccount(benchmark::State& state)
{
    database();
    qint32 lines = 0;
    for (auto _ : state) {
        qevclsAccountDetailList list;
        list.acctid = bank;
        list.fillList();
        lines = list.Count();
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_RegisterOfABankAccount)->Unit(benchmark::kMillisecond);

void BM_CheckSearchByNumber(benchmark::State& state)
{
    database();
    qint32 lines = 0;
    for (auto _ : state) {
        qevclsAccountDetailList list;
        list.checksOnly = true;
        list.minNumber = u"2000"_s;
        list.maxNumber = u"3000"_s;
        list.fillList();
        lines = list.Count();
    }
    state.counters["checks"] = lines;
}
BENCHMARK(BM_CheckSearchByNumber)->Unit(benchmark::kMillisecond);

// Every posting of the books filed into the history of its accounts: each
// round above files a check's three sides, eight journal lines, two cashed
// checks' two sides each and a deposit's two, 212,500 postings in all.
void BM_AccountReportOfTheBooks(benchmark::State& state)
{
    database();
    for (auto _ : state) {
        qevClsAccountReport report;
        report.createReport();
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_AccountReportOfTheBooks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
