// The Accounts window opening on a chart of 2,000 accounts, the detail view
// of an account with 50,000 register lines, and one type-ahead keystroke in
// the account picker over that chart.
#include "BenchSchema.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/AccountingServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int chartSize = 2000;
constexpr int registerLines = 50000;

class BenchChart {
public:
    BenchChart()
    {
        TransactionScope tx;
        DbConnection& c = *tx.connection();
        for (int n = 1; n <= chartSize; ++n)
            c.execute(u"INSERT INTO tblAccounts (ID, Name, Number, accounttypeid, inactive, "
                      u"ParentAccountID) VALUES (?, ?, ?, ?, ?, ?)"_s,
                      {n, u"Account %1"_s.arg(n), QString::number(10000 + n), n % 16, false,
                       n > 100 ? QVariant(1 + n % 100) : QVariant(QMetaType(QMetaType::Int))});
        tx.commit();
    }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

BenchChart& chart()
{
    static BenchChart db;
    return db;
}

// Register lines made in memory: the facade's registers are not kept yet.
class BenchServices final : public AccountingServices {
public:
    std::unique_ptr<qevclsAccountDetailList> getAccountDetails(qevClsErrorMsgs&,
                                                               qint32 accountId) override
    {
        auto details = std::make_unique<qevclsAccountDetailList>();
        details->acctid = accountId;
        for (int n = 0; n < registerLines; ++n) {
            const auto line = details->Add();
            line->tType = qevClsAccountDetail::JournalEntry;
            line->id = n;
            line->tDate = QDate(2020, 1, 1).addDays(n % 1500).startOfDay();
            line->Payee = u"Payee %1"_s.arg(n % 300);
            line->account = u"Account %1"_s.arg(n % chartSize);
            (n % 2 ? line->Payment : line->Deposit) = 10 + n % 997;
        }
        return details;
    }
    bool associateAccountAndBucket(qevClsBucket&, qevClsBucketList&, qevClsErrorMsgs&) override
    {
        return false;
    }
    bool associateItem(qevClsQBItem&, qevClsQBItemList&, qevClsErrorMsgs&) override
    {
        return false;
    }
    bool addaccount(qevClsAccount&, qevClsErrorMsgs&) override { return false; }
    bool loadJE(qint32, qevClsJournalEntry&, qevClsErrorMsgs&) override { return false; }
    bool addJournalEntry(qevClsJournalEntry&, qevClsErrorMsgs&) override { return false; }
    bool deleteJE(qint32, qevClsErrorMsgs&) override { return false; }
};

void BM_AccountsWindowOpens(benchmark::State& state)
{
    chart();
    BenchServices services;
    int rows = 0;
    for (auto _ : state) {
        qevFrmAccounts window(services, nullptr);
        rows = window.grdAccountList()->rowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AccountsWindowOpens)->Unit(benchmark::kMillisecond);

void BM_DetailViewOf50000Lines(benchmark::State& state)
{
    chart();
    BenchServices services;
    qevFrmAccounts window(services, nullptr);
    int account = 1;
    for (auto _ : state) {
        state.PauseTiming();
        window.showDetailsClicked(); // back to the chart when the lines show
        if (window.viewMode() == 1)
            window.showDetailsClicked();
        window.grdAccountList()->setCurrentCell(account++ % 50 + 1, 1);
        state.ResumeTiming();
        window.gridDoubleClicked();
    }
    state.counters["rows"] = window.grdAccountList()->rowCount();
}
BENCHMARK(BM_DetailViewOf50000Lines)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TypeAheadKeystroke(benchmark::State& state)
{
    chart();
    qevCtrlAcctListCombo picker;
    picker.show();
    const QString keys = u"Account 1999"_s;
    int at = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (at == keys.size()) {
            picker.textBox()->clear();
            at = 0;
        }
        state.ResumeTiming();
        const QString key = keys.mid(at++, 1);
        QKeyEvent press(QEvent::KeyPress, key.at(0).unicode(), Qt::NoModifier, key);
        QApplication::sendEvent(picker.textBox(), &press);
    }
}
BENCHMARK(BM_TypeAheadKeystroke)->Unit(benchmark::kMillisecond);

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
