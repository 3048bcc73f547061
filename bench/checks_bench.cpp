// The check register at size: 50,000 checks with 150,000 split lines, of
// which 500 are still to be printed. Times the unprinted list of an account,
// a register search by amount and check number, and 100 checks painted to
// PDF pages.
#include "BenchSchema.h"
#include "accounting/CheckPage.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvCtlPainter.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int checkCount = 50000;
constexpr int linesPerCheck = 3;
constexpr int bank = 1;

class BenchDatabase {
public:
    BenchDatabase()
    {
        TransactionScope tx;
        DbConnection& c = *tx.connection();
        c.execute(u"INSERT INTO tblAccounts (ID, Name, accounttypeid) VALUES (1, 'Checking', 2), "
                  u"(2, 'Office', 6), (3, 'Rent', 6), (4, 'Fuel', 6)"_s);
        for (int n = 1; n <= checkCount; ++n) {
            c.execute(u"INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, "
                      u"transaction_Date, void, noQB, toprint) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                      {n, bank, QString::number(1000 + n), QDate(2020, 1, 1).addDays(n % 1500),
                       false, false, n % 100 == 0});
            for (int line = 0; line < linesPerCheck; ++line)
                c.execute(u"INSERT INTO tblTransactionLines (transactionID, memo, amount, "
                          u"accountid) VALUES (?, ?, ?, ?)"_s,
                          {n, u"line"_s, 10.0 + (n + line) % 500, 2 + line});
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

void BM_UnprintedChecksOfAnAccount(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsTransactionList list;
        list.accountID = bank;
        list.unPrinted = true;
        list.fillList();
        found = list.Count();
    }
    state.counters["checks"] = found;
}
BENCHMARK(BM_UnprintedChecksOfAnAccount)->Unit(benchmark::kMillisecond);

void BM_FindChecksByAmountAndNumber(benchmark::State& state)
{
    database();
    qint32 found = 0;
    for (auto _ : state) {
        qevClsTransactionList list;
        list.accountID = bank;
        list.mintransactionAmount = 1400;
        list.minCheckNumber = u"2000"_s;
        list.maxCheckNumber = u"3000"_s;
        list.fillList();
        found = list.Count();
    }
    state.counters["checks"] = found;
}
BENCHMARK(BM_FindChecksByAmountAndNumber)->Unit(benchmark::kMillisecond);

void BM_HundredChecksToPdf(benchmark::State& state)
{
    database();
    qevClsTransactionList list;
    list.accountID = bank;
    list.unPrinted = true;
    list.fillList();
    QTemporaryDir folder;
    const CheckPage page;
    QFont font(u"Times New Roman"_s);
    font.setPointSize(14);
    for (auto _ : state) {
        QPdfWriter writer(folder.filePath(u"checks.pdf"_s));
        fuvCtlPainter painter;
        fuvClsPagedMedia media(&writer);
        media.setPaper(1, 1);
        painter.Canvas()->setMedia(&media);
        for (qint32 index = 1; index <= 100 && index <= list.Count(); ++index) {
            media.beginPage();
            page.paint(*list.item(index), painter, font);
            media.endPage();
        }
        media.endDoc();
    }
}
BENCHMARK(BM_HundredChecksToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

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
