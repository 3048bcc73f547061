// A deal's misc ledger on an SQLite database of the full schema: the search
// for the payment rows that make up an amount, a charge posted ahead of
// every row, and a payment of many rows applied and taken back.
// Run by hand: build/bench/misc_ledger_bench

#include "BenchSchema.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

class MiscBenchDatabase {
public:
    // A ledger of open rows of 10.00 each, due a day apart.
    static void layOut(qint32 stock, int rows)
    {
        TransactionScope tx;
        tx.connection()->execute(u"DELETE FROM tblcustacctsmisc WHERE stocknum = ?"_s, {stock});
        for (int i = 0; i < rows; ++i)
            tx.connection()->execute(
                u"INSERT INTO tblcustacctsmisc (stocknum, Number, ID, \"for\", \"for id\", "
                u"\"date due\", \"misc due payment\", \"misc due sum\", \"misc total\") "
                u"VALUES (?, ?, ?, 'Fee', 23, ?, 10, ?, ?)"_s,
                {stock, i, i, QDate(2024, 4, 1).addDays(i), 10.0 * (i + 1), 10.0 * (i + 1)});
        tx.commit();
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

MiscBenchDatabase& database()
{
    static MiscBenchDatabase db;
    return db;
}

void BM_GetSumTo(benchmark::State& state)
{
    const int rows = int(state.range(0));
    qevClsMiscRecords list;
    for (int i = 0; i < rows; ++i)
        list.Add(10.0 + (i % 7) * 0.25, i, u"Fee"_s, QDate(2024, 4, 1), ValueText::zeroDate(), 23,
                 i, 0, QDate(2024, 5, 1));
    // The two oldest rows: the newest-first preference has to look past all others.
    const double target = list.item(rows - 1)->amount + list.item(rows)->amount;
    for (auto _ : state)
        benchmark::DoNotOptimize(list.getSumTo(target));
}
BENCHMARK(BM_GetSumTo)->Arg(30)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PostChargeAheadOfEveryRow(benchmark::State& state)
{
    database();
    const int rows = int(state.range(0));
    qevClsMiscTable table;
    table.setStocknum(1);
    for (auto _ : state) {
        state.PauseTiming();
        MiscBenchDatabase::layOut(1, rows);
        qevClsInvoice invoice;
        invoice.tDate = QDate(2024, 3, 1);
        invoice.dueDate = QDate(2024, 3, 15);
        invoice.invoiceLineList()->Add(25, nullptr, nullptr, -1, 23, u"Fee"_s);
        invoice.doNotAdd = true;
        state.ResumeTiming();
        qevClsErrorMsgs errors;
        if (!table.postChargeToMisc(invoice, errors))
            throw std::runtime_error(errors.Display().toStdString());
    }
}
BENCHMARK(BM_PostChargeAheadOfEveryRow)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PayThirtyRowsAndTakeThePaymentBack(benchmark::State& state)
{
    database();
    qevClsMiscTable table;
    table.setStocknum(2);
    auto cash = std::make_shared<qevClsWayPaid>();
    cash->setId(qevClsWayPaid::cash);
    for (auto _ : state) {
        state.PauseTiming();
        MiscBenchDatabase::layOut(2, 300);
        state.ResumeTiming();
        double contract = 0;
        double code0 = 0;
        qevClsPaymentList payments;
        qevClsAccountPaymentList paid;
        qevClsErrorMsgs errors;
        table.makePayment(300, QDate(2024, 5, 1), contract, code0, payments, paid, nullptr, cash);
        if (!table.removepayment(300, QDate(2024, 5, 1), errors))
            throw std::runtime_error(errors.Display().toStdString());
    }
}
BENCHMARK(BM_PayThirtyRowsAndTakeThePaymentBack)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
