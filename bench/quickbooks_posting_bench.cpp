// addDeal of 500 sales against the stand-in ledger, on SQLite in a
// temporary folder: each sale has its invoice with cost entry, a trade-in
// entry and credit, a cash down payment and customer deposits, so every
// sale sends six exchanges and writes five ids back. Run by hand:
// build/bench/quickbooks_posting_bench

#include "BenchSchema.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbLedger.h"
#include "quickbooks/QbLinkHost.h"
#include "quickbooks/QuickBooksSettings.h"
#include "quickbooks/qevClsQuickBooks.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int sales = 500;
constexpr qint32 notesAccount = 122;
constexpr qint32 stockAccount = 101;

class QuietHost final : public QbLinkHost {
public:
    void endProgram(const QString&) override {}
    bool administratorConfirms(const QString&) override { return true; }
};

// The rows every sale writes its ids to: an invoice, three entries, a
// payment, numbered from the sale's number.
class PostingBenchDatabase {
public:
    PostingBenchDatabase()
    {
        const auto& connection = m_schema.connection();
        connection->begin();
        connection->execute(u"DELETE FROM tblQBItems WHERE id = 8"_s);
        connection->execute(u"INSERT INTO tblQBItems (id, qbname) VALUES (8, 'Used Car')"_s);
        for (int sale = 1; sale <= sales; ++sale) {
            connection->execute(u"INSERT INTO tblMiscInvoices (id, custID) VALUES (?, ?)"_s,
                                {sale, 1});
            for (int entry = 0; entry < 3; ++entry)
                connection->execute(u"INSERT INTO tblJournalEntry (id) VALUES (?)"_s,
                                    {sale * 10 + entry});
            connection->execute(u"INSERT INTO tblPayment (id) VALUES (?)"_s, {sale});
        }
        connection->commit();
    }

    const std::shared_ptr<DbConnection>& connection() const { return m_schema.connection(); }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::Bound};
};

PostingBenchDatabase& benchDatabase()
{
    static PostingBenchDatabase database;
    return database;
}

std::shared_ptr<qevClsAccount> knownAccount(QbLedger& ledger, qint32 id)
{
    auto account = std::make_shared<qevClsAccount>();
    account->id = id;
    account->acctName = u"Role %1"_s.arg(id - 100);
    account->qbid =
        ledger.insert(QbRequest::Kind::AccountQuery, {{QbField::name, account->acctName}});
    benchDatabase().connection()->execute(u"UPDATE tblAccounts SET qbid = ? WHERE ID = ?"_s,
                                          {account->qbid, id});
    return account;
}

void fillEntry(qevClsJournalEntry& entry, qint32 id, double amount,
               const std::shared_ptr<qevClsAccount>& debit,
               const std::shared_ptr<qevClsAccount>& credit)
{
    entry.id = id;
    entry.tDate = QDate(2026, 3, 1);
    entry.list()->Add(-1, amount, false, debit, std::make_shared<qevClsPerson>(),
                      std::make_shared<qevClsCompany>(), QString());
    entry.list()->Add(-1, amount, true, credit, std::make_shared<qevClsPerson>(),
                      std::make_shared<qevClsCompany>(), QString());
}

std::unique_ptr<qevClsDeal> sale(int number, QbLedger& ledger,
                                 const std::shared_ptr<qevClsAccount>& notes,
                                 const std::shared_ptr<qevClsAccount>& stock)
{
    auto deal = std::make_unique<qevClsDeal>();
    auto buyer = std::make_shared<qevClsPerson>();
    buyer->setId(1000 + number);
    buyer->setQbid(ledger.insert(QbRequest::Kind::CustomerQuery,
                                 {{QbField::name, u"Buyer %1"_s.arg(number)}}));
    deal->buyer().setBuyer1(buyer);
    qevClsInvoice& invoice = deal->invoice();
    invoice.id = number;
    invoice.setAccountTo(notes);
    invoice.tDate = QDate(2026, 3, 1);
    invoice.dueDate = QDate(2026, 3, 1);
    auto car = std::make_shared<qevClsBucket>();
    car->bucket = 8;
    invoice.invoiceLineList()->Add(9000 + number, notes, car, 0, 0, QString());
    fillEntry(deal->cogsJE(), number * 10, 6000, notes, stock);
    fillEntry(deal->tradeJE(), number * 10 + 1, 1500, notes, stock);
    fillEntry(deal->depositJE(), number * 10 + 2, 500, notes, stock);
    deal->setTotalDeposits(500);
    qevClsPayment cash;
    cash.id = number;
    cash.wayPaid->setId(1);
    cash.totalPayment = 1000;
    cash.list->Add(-1, 1000, std::make_shared<qevClsInvoice>(), true);
    deal->dealPayment().paymentList->addPayment(cash, true);
    deal->dealPayment().paymentDate = QDate(2026, 3, 1);
    return deal;
}

void BM_AddDeals(benchmark::State& state)
{
    benchDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        QuickBooksSettings settings(folder.filePath(u"settings.ini"_s));
        QuietHost host;
        auto ledger = std::make_shared<QbLedger>();
        ledger->addItem(u"Used Car"_s);
        qevClsQuickBooks link(qevClsQuickBooks::standInFactory(ledger), host, settings);
        qevClsErrorMsgs errmsgs;
        bool doPrint = false;
        link.Loaded(errmsgs, doPrint);
        const auto notes = knownAccount(*ledger, notesAccount);
        const auto stock = knownAccount(*ledger, stockAccount);
        std::vector<std::unique_ptr<qevClsDeal>> deals;
        for (int number = 1; number <= sales; ++number)
            deals.push_back(sale(number, *ledger, notes, stock));
        state.ResumeTiming();
        bool posted = true;
        for (const auto& deal : deals) {
            qevClsDealList closings;
            qevClsPaymentGroupList groups;
            posted = link.addDeal(*deal, closings, groups, errmsgs) && posted;
        }
        if (!posted)
            state.SkipWithError(errmsgs.Display().toStdString().c_str());
        benchmark::DoNotOptimize(posted);
    }
}
BENCHMARK(BM_AddDeals)->Unit(benchmark::kMillisecond)->UseRealTime();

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
