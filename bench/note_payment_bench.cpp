// Note payments posted as the payment desk posts them (lock, split, late
// fee, note, invoices, payment rows, unlock, in the desk's one transaction)
// on notes sold on a fresh database. SQLite in a temporary folder, or
// PostgreSQL when DXM_BENCH_PG_URL names an empty database (the test
// cluster of scripts/pg-test-cluster.sh gives one). Run by hand:
// QT_QPA_PLATFORM=offscreen build/bench/note_payment_bench
//
// NotePayment: one workstation, one payment at a time; on a server that
// counts statements (pg_stat_statements) also the statements per payment.
// SharedDeals: 8 workstations (processes of this program, each with its own
// connection) posting at once, round robin on 3 shared deals; the median
// and the slowest time of a payment.
// SharedDesks: the same 8 workstations on the same 3 deals, each taking
// turns at a payment and a misc charge, and every third round the removal
// of the deal's last payment, as desks at a counter do; the median and 90th percentile of
// each kind.
#include "BenchDeals.h"
#include "BenchEngine.h"
#include "accounting/qevClsInvoice.h"
#include "db/SchemaBuilder.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsWayPaid.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace note_payment_bench {

constexpr int kWorkstations = 8;
constexpr int kSharedDeals = 3;
constexpr int kPaymentsEach = 15;
// A desk's rounds in SharedDesks: about a minute of a busy counter, so the
// deals' histories grow as they do over a day.
constexpr int kDeskRounds = 60;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// One 10.00 cash payment on the account, posted in one transaction as the
// desk's facade posts it; the refusal, empty when it was posted.
QString pay(qint32 stock)
{
    qevClsPaymentGroup group;
    group.paymentType->setId(qevClsPaymentType::account);
    group.paymentDate = QDate::currentDate();
    group.paymentList->addTendered(qevClsWayPaid::cash, 10);
    qevClsErrorMsgs errors;
    try {
        TransactionScope tx;
        if (!group.post(stock, 1, errors))
            return errors.Display();
        tx.commit();
    } catch (const DbException& failure) {
        return failure.message();
    }
    return {};
}

// A 25.00 misc charge due in a month, posted as the desk posts one; the
// refusal, empty when it was posted.
QString charge(qint32 stock)
{
    qevClsErrorMsgs errors;
    try {
        TransactionScope tx;
        qevClsInvoice invoice;
        invoice.tDate = QDate::currentDate();
        invoice.dueDate = QDate::currentDate().addMonths(1);
        qevClsBuyer buyers;
        buyers.fromStock(stock);
        invoice.cust()->setId(buyers.Buyer1().id());
        qevClsMiscTable table;
        table.setStocknum(stock);
        if (!invoice.addMiscFee(25, QStringLiteral("Bench fee"), errors) ||
            !table.postChargeToMisc(invoice, errors))
            return errors.Display();
        tx.commit();
    } catch (const DbException& failure) {
        return failure.message();
    }
    return {};
}

// The deal's last payment taken back, as the desk takes it back; the
// refusal, empty when it was taken back. Another desk may have taken it
// back first: then this one takes back the one before it.
QString takeBack(qint32 stock)
{
    qevClsErrorMsgs errors;
    try {
        qevClsPaymentGroup last;
        if (!last.loadLastPayment(stock, errors))
            return errors.Display();
        TransactionScope tx;
        qevClsPaymentGroup group;
        group.id = last.id;
        group.fromID();
        if (!group.removeFromDB(errors, false))
            return errors.Display();
        tx.commit();
    } catch (const DbException& failure) {
        return failure.message();
    }
    return {};
}

// The schema with every posting role bound and cars sold on notes; their
// stock numbers.
QList<qint32> prepare()
{
    const bool postgres = BenchDeals::configureBenchEngine(folder());
    auto connection = Database::connect();
    if (connection->hasTable(QStringLiteral("tblDeal")))
        throw std::runtime_error("DXM_BENCH_PG_URL must name an empty database");
    QSqlDatabase db = connection->database();
    connection->begin();
    SchemaBuilder::create(db, postgres ? SqlEngine::Postgres : SqlEngine::Sqlite);
    for (qint32 role = 1; role <= 26; ++role)
        connection->execute(
            QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
            {100 + role, QStringLiteral("Role %1").arg(role), role});
    connection->commit();
    QList<qint32> stocks;
    for (int n = 1; n <= kSharedDeals; ++n) {
        qevClsCar car;
        BenchDeals::storeGammaWagon(car, QStringLiteral("1FTRX18W0000000%1").arg(40 + n));
        stocks.append(qint32(car.stocknum()));
        BenchDeals::sellNote(stocks.last(), n);
    }
    // No ANALYZE here: statistics taken of three notes would leave the
    // server sure for the whole run that the ledgers, invoices and payment
    // tables hold a handful of rows, and plan every posting's reads as scans
    // of them. A dealer's server keeps them itself as the tables grow.
    Q_UNUSED(postgres)
    return stocks;
}

const QList<qint32>& stocks()
{
    static const QList<qint32> sold = prepare();
    return sold;
}

// Statements the server has run in this database so far, or -1 when it
// does not count them.
qint64 serverStatements(DbConnection& counter)
{
    if (counter.config().engine != SqlEngine::Postgres)
        return -1;
    try {
        counter.execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_stat_statements"));
        return DbValue::toLong(counter.scalar(QStringLiteral(
            "SELECT COALESCE(SUM(calls), 0) FROM pg_stat_statements WHERE dbid = (SELECT oid "
            "FROM pg_database WHERE datname = current_database())")));
    } catch (const DbException&) {
        return -1;
    }
}

void NotePayment(benchmark::State& state)
{
    const qint32 stock = stocks().first();
    const auto counter = Database::connectNew();
    const qint64 before = serverStatements(*counter);
    qint64 posted = 0;
    for (auto _ : state) {
        const QString refused = pay(stock);
        if (!refused.isEmpty()) {
            state.SkipWithError(refused.toStdString().c_str());
            break;
        }
        ++posted;
    }
    const qint64 after = serverStatements(*counter);
    // The second count is one statement of its own.
    if (before >= 0 && posted > 0)
        state.counters["statements"] = double(after - before - 1) / double(posted);
}
BENCHMARK(NotePayment)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

// Each workstation prints the milliseconds of each of its payments.
void SharedDeals(benchmark::State& state)
{
    QStringList list;
    for (const qint32 stock : stocks())
        list.append(QString::number(stock));
    for (auto _ : state) {
        QList<double> times;
        QList<QProcess*> workstations;
        for (int w = 0; w < kWorkstations; ++w) {
            auto* process = new QProcess;
            process->setProcessChannelMode(QProcess::SeparateChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--workstation"), list.join(QLatin1Char(',')),
                            QString::number(kPaymentsEach), QString::number(w),
                            Database::config().sqliteFile});
            workstations.append(process);
        }
        QString failure;
        for (QProcess* process : workstations) {
            process->waitForFinished(-1);
            const QList<QByteArray> lines = process->readAllStandardOutput().split('\n');
            for (const QByteArray& line : lines)
                if (!line.trimmed().isEmpty())
                    times.append(line.trimmed().toDouble());
            if (process->exitCode() != 0 && failure.isEmpty())
                failure = QString::fromUtf8(process->readAllStandardError());
            delete process;
        }
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toStdString().c_str());
            break;
        }
        std::sort(times.begin(), times.end());
        state.counters["payments"] = double(times.size());
        state.counters["median_ms"] = times.isEmpty() ? 0 : times.at(times.size() / 2);
        state.counters["max_ms"] = times.isEmpty() ? 0 : times.last();
    }
}
BENCHMARK(SharedDeals)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The value below which the given share of the sorted times lie.
double percentile(const QList<double>& sorted, double share)
{
    return sorted.isEmpty() ? 0
                            : sorted.at(qMin(sorted.size() - 1, qsizetype(sorted.size() * share)));
}

// Each workstation prints the kind and the milliseconds of each of its
// operations; a refused removal (another desk took the payment back
// first) is counted, not timed.
void SharedDesks(benchmark::State& state)
{
    QStringList list;
    for (const qint32 stock : stocks())
        list.append(QString::number(stock));
    for (auto _ : state) {
        QMap<QString, QList<double>> times;
        QList<QProcess*> workstations;
        for (int w = 0; w < kWorkstations; ++w) {
            auto* process = new QProcess;
            process->setProcessChannelMode(QProcess::SeparateChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--desk"), list.join(QLatin1Char(',')),
                            QString::number(kDeskRounds), QString::number(w),
                            Database::config().sqliteFile});
            workstations.append(process);
        }
        QString failure;
        for (QProcess* process : workstations) {
            process->waitForFinished(-1);
            const QList<QByteArray> lines = process->readAllStandardOutput().split('\n');
            for (const QByteArray& line : lines) {
                const QList<QByteArray> parts = line.trimmed().split(' ');
                if (parts.size() == 2)
                    times[QString::fromLatin1(parts.at(0))].append(parts.at(1).toDouble());
            }
            if (process->exitCode() != 0 && failure.isEmpty())
                failure = QString::fromUtf8(process->readAllStandardError());
            delete process;
        }
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toStdString().c_str());
            break;
        }
        for (auto kind = times.begin(); kind != times.end(); ++kind) {
            QList<double>& sorted = kind.value();
            std::sort(sorted.begin(), sorted.end());
            const std::string name = kind.key().toStdString();
            state.counters[name + "s"] = double(sorted.size());
            if (kind.key() == QStringLiteral("refused"))
                continue;
            state.counters[name + "_median_ms"] = percentile(sorted, 0.5);
            state.counters[name + "_p90_ms"] = percentile(sorted, 0.9);
        }
    }
}
BENCHMARK(SharedDesks)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void configureWorkstation(const QStringList& arguments)
{
    DatabaseConfig config;
    QString reason;
    if (!DatabaseUrl::parse(qEnvironmentVariable("DXM_BENCH_PG_URL"), &config, &reason)) {
        config = DatabaseConfig();
        config.sqliteFile = arguments.at(3);
    }
    Database::configure(config);
}

// A desk of SharedDesks: rounds of a payment, a misc charge and a removal,
// each round on the next shared deal.
int desk(const QStringList& arguments)
{
    configureWorkstation(arguments);
    QList<qint32> shared;
    for (const QString& stock : arguments.at(0).split(QLatin1Char(',')))
        shared.append(stock.toInt());
    const int rounds = arguments.at(1).toInt();
    const int first = arguments.at(2).toInt();
    const std::pair<const char*, QString (*)(qint32)> steps[] = {
        {"payment", pay}, {"charge", charge}, {"removal", takeBack}};
    for (int i = 0; i < rounds; ++i) {
        const qint32 stock = shared.at((first + i) % shared.size());
        for (const auto& [kind, step] : steps) {
            // One removal every third round: the deals' histories grow as a
            // day at the counter makes them grow.
            if (std::strcmp(kind, "removal") == 0 && i % 3 != 2)
                continue;
            QElapsedTimer clock;
            clock.start();
            const QString refused = step(stock);
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            if (!refused.isEmpty() && std::strcmp(kind, "removal") == 0) {
                std::printf("refused 0\n");
                continue;
            }
            if (!refused.isEmpty()) {
                std::fprintf(stderr, "%s: %s\n", kind, qPrintable(refused));
                return 1;
            }
            std::printf("%s %.1f\n", kind, ms);
        }
    }
    return 0;
}

// A workstation of SharedDeals: the database is the one DXM_BENCH_PG_URL
// names, else the SQLite file given (prepared by the benchmark that started
// it).
int workstation(const QStringList& arguments)
{
    DatabaseConfig config;
    QString reason;
    if (!DatabaseUrl::parse(qEnvironmentVariable("DXM_BENCH_PG_URL"), &config, &reason)) {
        config = DatabaseConfig();
        config.sqliteFile = arguments.at(3);
    }
    Database::configure(config);
    QList<qint32> shared;
    for (const QString& stock : arguments.at(0).split(QLatin1Char(',')))
        shared.append(stock.toInt());
    const int count = arguments.at(1).toInt();
    const int first = arguments.at(2).toInt();
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QString refused = pay(shared.at((first + i) % shared.size()));
        if (!refused.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(refused));
            return 1;
        }
        std::printf("%.1f\n", double(clock.nsecsElapsed()) / 1e6);
    }
    return 0;
}

} // namespace note_payment_bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 6 && std::strcmp(argv[1], "--workstation") == 0)
        return note_payment_bench::workstation(app.arguments().mid(2));
    if (argc == 6 && std::strcmp(argv[1], "--desk") == 0)
        return note_payment_bench::desk(app.arguments().mid(2));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
