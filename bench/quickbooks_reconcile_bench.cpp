// validateJE over 5,000 journal entries against the stand-in ledger, on
// SQLite in a temporary folder: every entry is looked up on its own, read
// back from the database and compared, then the package's whole list is
// matched. All agree, so no box is shown and nothing is reported. Run by
// hand: build/bench/quickbooks_reconcile_bench

#include "BenchSchema.h"
#include "QtBenchMain.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/ProgressSink.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbLedger.h"
#include "quickbooks/QbLinkHost.h"
#include "quickbooks/QuickBooksSettings.h"
#include "quickbooks/qevClsQuickBooks.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int entries = 5000;

class QuietHost final : public QbLinkHost {
public:
    void endProgram(const QString&) override {}
    bool administratorConfirms(const QString&) override { return true; }
};

class NoBar final : public ProgressSink {
public:
    void setMaximum(int) override {}
    int value() const override { return m_value; }
    void setValue(int value) override { m_value = value; }
    void setVisible(bool) override {}

private:
    int m_value = 0;
};

// The entries of the database and the ledger that holds each of them.
struct Books {
    Books()
    {
        const auto& connection = schema.connection();
        connection->begin();
        for (int entry = 1; entry <= entries; ++entry) {
            const QString amount = QString::number(100 + entry % 900) + u".25"_s;
            const QString qbid =
                ledger->insert(QbRequest::Kind::TxnQuery,
                               {{QbField::txnType, u"15"_s}, {QbField::txnDate, u"2026-03-01"_s}},
                               {{{QbField::lineKind, u"debit"_s}, {QbField::amount, amount}},
                                {{QbField::lineKind, u"credit"_s}, {QbField::amount, amount}}});
            connection->execute(u"INSERT INTO tblJournalEntry (id, date, qbid) VALUES (?, ?, ?)"_s,
                                {entry, QDate(2026, 3, 1), qbid});
            connection->execute(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, "
                                u"amount, subtracted) VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"_s,
                                {entry * 2, entry, 101, amount.toDouble(), false, entry * 2 + 1,
                                 entry, 102, amount.toDouble(), true});
        }
        connection->commit();
    }

    BenchDeals::BenchSchema schema{BenchDeals::BenchSchema::Roles::Bound};
    std::shared_ptr<QbLedger> ledger = std::make_shared<QbLedger>();
};

void BM_ValidateJE(benchmark::State& state)
{
    static Books books;
    QTemporaryDir folder;
    DataFolder::setCurrent(folder.path());
    QuickBooksSettings settings(folder.filePath(u"settings.ini"_s));
    QuietHost host;
    qevClsQuickBooks link(qevClsQuickBooks::standInFactory(books.ledger), host, settings);
    qevClsErrorMsgs errmsgs;
    bool doPrint = false;
    link.Loaded(errmsgs, doPrint);
    NoBar bar;
    for (auto _ : state) {
        link.validateJE(bar);
        benchmark::DoNotOptimize(bar.value());
    }
    if (bar.value() != entries)
        state.SkipWithError("not every entry was looked up");
}
BENCHMARK(BM_ValidateJE)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QCoreApplication>(argc, argv);
}
