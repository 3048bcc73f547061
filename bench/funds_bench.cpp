// Fees, investments and fund transfers at size: 20,000 fees (40,000 entry
// lines), 20,000 investments and a register of 50,000 transactions of which
// every tenth is a fund transfer. Times the unfiltered fee and investment
// lists and a fund-transfer search of one account.
#include "BenchSchema.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsTransactionList.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int feeCount = 20000;
constexpr int investmentCount = 20000;
constexpr int transactionCount = 50000;

class BenchDatabase {
public:
    BenchDatabase()
    {
        TransactionScope tx;
        DbConnection& c = *tx.connection();
        c.execute(u"INSERT INTO tblAccounts (ID, Name, accounttypeid) VALUES (1, 'Checking', 2), "
                  u"(2, 'Savings', 2), (3, 'Bank Charges', 6), (4, 'Owner Investment', 11), "
                  u"(5, 'Office', 6)"_s);
        c.execute(u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent, isDealership) "
                  u"VALUES (5, 'Dealership', ?, ?)"_s,
                  {true, true});
        for (int n = 1; n <= feeCount; ++n) {
            const QDate date = QDate(2020, 1, 1).addDays(n % 1500);
            const double amount = 5.0 + n % 50;
            c.execute(u"INSERT INTO tblJournalEntry (id, date, internal) VALUES (?, ?, ?)"_s,
                      {n, date, true});
            c.execute(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, "
                      u"subtracted) VALUES (?, ?, 1, ?, ?), (?, ?, 3, ?, ?)"_s,
                      {2 * n - 1, n, amount, true, 2 * n, n, amount, false});
            c.execute(u"INSERT INTO tblFees (ID, description, journalID) VALUES (?, ?, ?)"_s,
                      {n, QString(u"Service charge "_s + QString::number(n)), n});
        }
        for (int n = 1; n <= investmentCount; ++n)
            c.execute(u"INSERT INTO tblInvestments (ID, amount, date, toAccount, fromAccount, "
                      u"compInvestor) VALUES (?, ?, ?, 1, 4, 5)"_s,
                      {n, 100.0 + n % 900, QDate(2020, 1, 1).addDays(n % 1500)});
        for (int n = 1; n <= transactionCount; ++n) {
            const bool transfer = n % 10 == 0;
            c.execute(
                u"INSERT INTO tblTransactionRegister (ID, AccountID, Payment_To, "
                u"transaction_Date, void, noQB, toprint) VALUES (?, 1, ?, ?, ?, ?, ?)"_s,
                {n, transfer ? 5 : 1, QDate(2020, 1, 1).addDays(n % 1500), false, false, false});
            c.execute(
                u"INSERT INTO tblTransactionLines (transactionID, memo, amount, "
                u"accountid) VALUES (?, ?, ?, ?)"_s,
                {n, transfer ? u"fund transfer"_s : u"line"_s, 10.0 + n % 500, transfer ? 2 : 5});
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

void BM_EveryFee(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsFeeList list;
        list.fillList();
        found = list.Count();
    }
    state.counters["fees"] = found;
}
BENCHMARK(BM_EveryFee)->Unit(benchmark::kMillisecond);

void BM_FeeRowsOnly(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        Recordset rows(Module1::getDatabase(),
                       u"SELECT f.ID AS feeID, f.description, je.id AS journalid, l.amount AS "
                       u"feeamount, je.date AS feedate, a.ID AS accountid, a.Name AS accountname, "
                       u"a.AccountTypeID, je.qbid, l.subtracted FROM tblFees f "
                       u"JOIN tblJournalEntry je ON je.id = f.journalID "
                       u"JOIN tblJournalEntryLines l ON l.journalid = je.id "
                       u"JOIN tblAccounts a ON a.ID = l.Accountid ORDER BY je.id, l.id, f.ID"_s,
                       {}, Recordset::Access::ReadOnly);
        found = 0;
        while (!rows.eof()) {
            ++found;
            rows.moveNext();
        }
    }
    state.counters["rows"] = found;
}
BENCHMARK(BM_FeeRowsOnly)->Unit(benchmark::kMillisecond);

void BM_EveryInvestment(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsBuisnessInvestmentList list;
        list.fillList();
        found = list.Count();
    }
    state.counters["investments"] = found;
}
BENCHMARK(BM_EveryInvestment)->Unit(benchmark::kMillisecond);

void BM_FundTransfersOfAnAccount(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsTransactionList list;
        list.accountID = 1;
        list.showFundTransfersOnly = true;
        list.fillList();
        found = list.Count();
    }
    state.counters["transfers"] = found;
}
BENCHMARK(BM_FundTransfersOfAnAccount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
