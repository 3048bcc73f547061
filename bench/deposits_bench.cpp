// Deposits at size: 5,000 undeposited payments of one location loaded into
// a new deposit, and the list of 10,000 saved deposits the deposit window
// offers to reopen.
#include "BenchSchema.h"
#include "QtBenchMain.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsAccountDeposits.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int undepositedPayments = 5000;
constexpr int savedDeposits = 10000;

class BenchDatabase {
public:
    BenchDatabase()
    {
        TransactionScope tx;
        DbConnection& c = *tx.connection();
        c.execute(u"INSERT INTO tblAccounts (ID, Name, accounttypeid) VALUES (1, 'Checking', 2)"_s);
        c.execute(u"INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (5, 'Ann', 'Lee')"_s);
        c.execute(u"INSERT INTO tblEmployee (ID, Display_ID, personid) VALUES (2, 'clerk', 5)"_s);
        c.execute(u"INSERT INTO tblDeal (Stock_Number, Old_System_ID) VALUES (100, 'A100')"_s);
        for (int n = 1; n <= undepositedPayments; ++n) {
            c.execute(u"INSERT INTO tblPaymentGroup (id, paymentDate, cashier, placePaid, "
                      u"stocknum, payType, cust, removed) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {n, QDate(2024, 1, 1).addDays(n % 300), 2, u"01"_s, 100, 1, 5, false});
            c.execute(u"INSERT INTO tblPayment (id, paymentGroupID, wayPaid, totalPayment, "
                      u"depositid) VALUES (?, ?, ?, ?, ?)"_s,
                      {n, n, 1 + n % 3, 10.0 + n % 90, 0});
        }
        for (int n = 1; n <= savedDeposits; ++n)
            c.execute(u"INSERT INTO tblDeposit (Deposit_Number, Actual_Cash, Actual_Credit_Card, "
                      u"Account, fromAccount, Date, Location_ID) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                      {n, 100.0 + n % 50, n % 4 == 0 ? 80.0 : 0.0, 1, 114,
                       QDate(2020, 1, 1).addDays(n % 2000), u"01"_s});
        tx.commit();
    }

private:
    BenchDeals::BenchSchema m_schema;
};

BenchDatabase& database()
{
    static BenchDatabase db;
    return db;
}

void BM_LoadUndepositedPayments(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsAccountDeposit deposit;
        deposit.location = u"01"_s;
        deposit.checkCashMoneyOrderOnly = true;
        deposit.notDeposited = true;
        deposit.fillDeposit();
        found = deposit.reciepts().Count();
    }
    state.counters["payments"] = found;
}
BENCHMARK(BM_LoadUndepositedPayments)->Unit(benchmark::kMillisecond);

void BM_ListSavedDeposits(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsAccountDeposits list;
        list.location = u"01"_s;
        list.fillaccountDeposits(false);
        found = list.Count();
    }
    state.counters["deposits"] = found;
}
BENCHMARK(BM_ListSavedDeposits)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QCoreApplication>(argc, argv);
}
