// GetEmployee, getLateInfo and getOwedForDeal requests of the networked
// client to its own server on 127.0.0.1 over TLS (the client pinned to the
// server's certificate), each with its session request, pauses 0, on a fresh
// SQLite database (one sold car for the account requests). Aims: a new
// desk's TLS log-on with one getOwedForDeal under 50 ms; over one TLS
// connection at least 200 requests per second. getOwedForDeal through the
// loopback should keep 200 per second, and the late report over 5,000 active
// notes through client and loopback at most twice the facade's own. Every
// request connects anew, so over TLS each pays a whole handshake (the TLS
// layer builds its context per connection, so no session is resumed);
// BM_GetOwedForDealPlainFrames shows the same requests without it.
// Under a hostile desk's load: the text of a full sale (the largest request,
// which sets Server/MaxRequestBytes), the rate of wrong location passwords
// sent at once from one address, a good desk's log-on and session while
// 300 hostile connections are held (aim: under 500 ms), and the server's
// resident memory after a refused request of 300,000 arguments.
// Measured on the shared 8-core machine under a load of about 30: a full
// sale is 22,866 bytes in one argument; 24 wrong passwords sent at once
// from one address were checked at 0.95 per second with pauses of 5 ms
// capped at 40 ms (at the defaults, one per 30 s once the cap is reached;
// before, 50 were checked in 4.1 s); a good desk's log-on and session took
// 25 ms while 300 hostile connections were held (before, 9.76 s); resident
// memory went from 44.5 to 53.0 MiB over the refused 14 MB request,
// desk's side included (before, 40 to 294 MiB, kept).
// The longest frame the default bounds let a logged-on desk send (2 MiB) is
// read through in 32.7 ms on the shared 15-core machine under a load of
// about 28; a 64 MiB frame, the bound before, kept the others waiting for
// 2.1 s.
// Run by hand: build/bench/network_bench

#include "BenchDeals.h"
#include "BenchSchema.h"
#include "common/Windows1252.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "reports/QXVclsLateReport.h"
#include "service/FrameReceiver.h"
#include "service/ServerCertificate.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsVoreClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSslSocket>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPassword = u"bench lot password"_s;

// The rows a loopback needs: the current location with its password, the
// settings row naming the server, and employee 1; then the server listening.
void prepareLoopback(const std::shared_ptr<DbConnection>& connection, qevClsMainServer& server)
{
    if (connection->scalar(u"SELECT COUNT(*) FROM tblLocation"_s).toInt() == 0)
        connection->execute(u"INSERT INTO tblLocation (Location_ID, Location_Name, "
                            u"isActiveLocation, isCurrentLocation) VALUES (?, ?, ?, ?)"_s,
                            {u"01"_s, u"Main Lot"_s, true, true});
    if (connection->scalar(u"SELECT COUNT(*) FROM tblInitialValues"_s).toInt() == 0)
        connection->execute(u"INSERT INTO tblInitialValues (Current_PermID) VALUES (0)"_s);
    if (connection->scalar(u"SELECT COUNT(*) FROM tblEmployee WHERE ID = 1"_s).toInt() == 0)
        connection->execute(u"INSERT INTO tblEmployee (ID, Display_ID, current_Employee) "
                            u"VALUES (1, ?, ?)"_s,
                            {u"admin"_s, true});
    connection->execute(u"UPDATE tblLocation SET LocationPassword = ?"_s,
                        {PasswordHash::hash(kPassword)});
    QString reason;
    if (!server.listen(0, 0, &reason))
        qFatal("%s", qPrintable(reason));
    connection->execute(u"UPDATE tblInitialValues SET MainServerIP = ?, Port = ?"_s,
                        {u"127.0.0.1"_s, server.mainPort()});
}

// The server's certificate, made once for the run.
const ServerCertificate& benchIdentity()
{
    static QTemporaryDir folder;
    static ServerCertificate identity;
    static const bool made = identity.loadOrCreate(folder.path(), nullptr);
    if (!made)
        qFatal("no certificate");
    return identity;
}

// How desk and server talk: TLS, or the plain frames a server may be set
// to speak on a trusted network.
enum class Wire { Tls, PlainFrames };

qevClsMainServer::Settings tlsSettings(Wire wire = Wire::Tls)
{
    qevClsMainServer::Settings settings;
    settings.certificate = benchIdentity().certificate();
    settings.key = benchIdentity().key();
    settings.plainFrames = wire == Wire::PlainFrames;
    // BM_OneTlsConnection asks a thousand sessions over one connection and
    // uses none, which a desk never does and the default bound refuses.
    settings.maxSessionsPerConnection = 1 << 20;
    return settings;
}

std::unique_ptr<qevClsLocalClient> loopbackClient(Wire wire = Wire::Tls)
{
    qevClsLocalClient::Settings settings;
    settings.locationPassword = kPassword;
    settings.pauseMs = 0;
    settings.serverFingerprint = benchIdentity().fingerprint();
    settings.plainFrames = wire == Wire::PlainFrames;
    auto client = std::make_unique<qevClsLocalClient>(settings);
    client->setEmployeeLogOn(1, QString());
    return client;
}

class Loopback {
public:
    Loopback()
    {
        prepareLoopback(m_schema.connection(), m_server);
        m_client = loopbackClient();
    }

    qevClsLocalClient& client() { return *m_client; }

private:
    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
    qevClsVoreClient m_facade;
    qevClsMainServer m_server{m_facade, tlsSettings()};
    std::unique_ptr<qevClsLocalClient> m_client;
};

// One note sold on a fresh database, asked about over the loopback.
class SoldCarLoopback {
public:
    explicit SoldCarLoopback(Wire wire = Wire::Tls) : m_server(m_facade, tlsSettings(wire))
    {
        prepareLoopback(m_database.connection(), m_server);
        stock = m_database.stockCar(1);
        BenchDeals::sellNote(stock, 1);
        m_client = loopbackClient(wire);
    }

    qevClsLocalClient& client() { return *m_client; }
    qint32 stock = -1;

private:
    BenchDeals::BenchDatabase m_database;
    qevClsVoreClient m_facade;
    qevClsMainServer m_server;
    std::unique_ptr<qevClsLocalClient> m_client;
};

void BM_GetLateInfo(benchmark::State& state)
{
    SoldCarLoopback loopback;
    for (auto _ : state) {
        double behind = 0, nextAmount = 0;
        QDate lastDue, nextDue;
        qevClsErrorMsgs errors;
        if (!loopback.client().getLateInfo(loopback.stock, QDate::currentDate(), behind, lastDue,
                                           nextDue, nextAmount, errors, nullptr, false, false))
            state.SkipWithError(qPrintable(errors.Display()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetLateInfo)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What is owed on one account, asked again and again; the buyer rows the
// first ask takes stay with this workstation.
void owedThrough(benchmark::State& state, qevClsVoreOperations& operations, qint32 stock)
{
    for (auto _ : state) {
        double payoff = 0, installment = 0, dueNow = 0, dueThen = 0, behind = 0, balance = 0,
               payoffSpecial = 0;
        qevClsMiscRecords misc;
        qevClsArray warnings;
        QDate nextDue;
        QDateTime serverTime;
        qint16 perYear = 0;
        qevClsErrorMsgs errors;
        if (!operations.getOwedForDeal(stock, QDate::currentDate(), payoff, installment, dueNow,
                                       misc, nextDue, dueThen, 1, warnings, behind, balance, false,
                                       serverTime, perYear, payoffSpecial, errors)) {
            state.SkipWithError(qPrintable(errors.Display()));
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GetOwedForDealFacade(benchmark::State& state)
{
    SoldCarLoopback loopback;
    qevClsVoreClient facade;
    owedThrough(state, facade, loopback.stock);
}
BENCHMARK(BM_GetOwedForDealFacade)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GetOwedForDeal(benchmark::State& state)
{
    SoldCarLoopback loopback;
    loopback.client().loggedInEmployee = 1;
    owedThrough(state, loopback.client(), loopback.stock);
}
BENCHMARK(BM_GetOwedForDeal)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same over plain frames: each request's new connection without its TLS
// handshake.
void BM_GetOwedForDealPlainFrames(benchmark::State& state)
{
    SoldCarLoopback loopback(Wire::PlainFrames);
    loopback.client().loggedInEmployee = 1;
    owedThrough(state, loopback.client(), loopback.stock);
}
BENCHMARK(BM_GetOwedForDealPlainFrames)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 5,000 active note accounts, each sold in the last year with twelve
// installments, most paid until two months ago and one in seven behind.
class LateBook {
public:
    static constexpr int kNotes = 5000;
    // Above the people a fresh database already holds.
    static constexpr int kFirstBuyer = 100000;
    static inline const QDate kToday{2024, 7, 15};

    LateBook()
    {
        DbConnection& db = *m_schema.connection();
        db.execute(u"BEGIN"_s);
        for (int stock = 1; stock <= kNotes; ++stock)
            addNote(db, stock);
        db.execute(u"COMMIT"_s);
        prepareLoopback(m_schema.connection(), m_server);
        m_client = loopbackClient();
    }

    qevClsVoreOperations& direct() { return m_facade; }
    qevClsVoreOperations& networked() { return *m_client; }

private:
    static void addNote(DbConnection& db, int stock)
    {
        const QDate sold = QDate(2023, 9, 1).addDays(stock % 240);
        db.execute(u"INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, "
                   "Location_ID, Sale_Type, Our_Sell_Day, Price, Buyer_1) VALUES (?, ?, '01', 3, "
                   "?, 8000, ?)"_s,
                   {stock, u"V%1"_s.arg(stock), sold, kFirstBuyer + stock});
        // A person buyer (a social security number on file): the report
        // names the buyer and lists the account when it is behind.
        db.execute(u"INSERT INTO tblPerson (ID, Social_Security_Number, Last_Name, First_Name) "
                   "VALUES (?, ?, 'Lee', 'Kim')"_s,
                   {kFirstBuyer + stock, u"%1"_s.arg(stock, 9, 10, QLatin1Char('0'))});
        db.execute(u"INSERT INTO tblNote (Stock_Number, Frequency_ID, "
                   "Contracted_Number_of_Payments, Car_Payment_Plus_Tax_Payment) VALUES (?, 1, "
                   "12, 400)"_s,
                   {stock});
        db.execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                   "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, 1)"_s,
                   {stock, stock, sold});
        const QVariant noDate(QMetaType(QMetaType::QDate));
        for (int n = 0; n <= 12; ++n) {
            const QDate due = sold.addMonths(n);
            const bool paid = n == 0 || (due < kToday.addMonths(-2) && stock % 7 != 0);
            db.execute(u"INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
                       "\"actual pmt date\", \"pmt amt\", Principal, IntTaxCar) VALUES (?, ?, "
                       "?, ?, ?, 4000, ?)"_s,
                       {stock, n, due, paid ? QVariant(due) : noDate, paid ? 400.0 : 0.0,
                        400.0 * (12 - n)});
        }
    }

    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
    qevClsVoreClient m_facade;
    qevClsMainServer m_server{m_facade, tlsSettings()};
    std::unique_ptr<qevClsLocalClient> m_client;
};

void lateReportThrough(benchmark::State& state, qevClsVoreOperations& operations)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        QXVclsLateReport report;
        report.setToday(LateBook::kToday);
        report.setReportdate(QDate(2024, 6, 1));
        qevClsErrorMsgs errors;
        if (!operations.getLateREport(1, report, errors)) {
            state.SkipWithError(qPrintable(errors.Display()));
            return;
        }
        rows = report.listedRows().size();
    }
    state.counters["rows"] = double(rows);
}

void BM_LateReportFacade(benchmark::State& state)
{
    LateBook book;
    lateReportThrough(state, book.direct());
}
BENCHMARK(BM_LateReportFacade)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LateReportLoopback(benchmark::State& state)
{
    LateBook book;
    lateReportThrough(state, book.networked());
}
BENCHMARK(BM_LateReportLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();

bool owedFor(qevClsLocalClient& client, qint32 stock, qevClsErrorMsgs& errors)
{
    double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behind = 0, balance = 0,
           payoffWsc = 0;
    qevClsMiscRecords misc;
    QDate futureDate;
    qevClsArray warnings;
    QDateTime serverTime;
    qint16 perYear = 0;
    return client.getOwedForDeal(stock, QDate::currentDate(), payoff, installment, dueNow, misc,
                                 futureDate, futureDue, 1, warnings, behind, balance, false,
                                 serverTime, perYear, payoffWsc, errors, nullptr);
}

// A desk that has just started: its TLS connection, both log-ons and one
// getOwedForDeal.
void BM_TlsLogOnAndOwed(benchmark::State& state)
{
    SoldCarLoopback loopback;
    for (auto _ : state) {
        const auto desk = loopbackClient();
        qevClsErrorMsgs errors;
        if (!owedFor(*desk, loopback.stock, errors))
            state.SkipWithError(qPrintable(errors.Display()));
        // The desk gives the account's buyer rows back for the next desk.
        state.PauseTiming();
        qevClsDeal deal;
        deal.setStocknum(loopback.stock);
        if (!desk->unlockBuyerTable(deal, errors, nullptr))
            state.SkipWithError(qPrintable(errors.Display()));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TlsLogOnAndOwed)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Requests one after the other on one TLS connection that stays open.
void BM_OneTlsConnection(benchmark::State& state)
{
    Loopback loopback;
    qevClsErrorMsgs errors;
    for (auto _ : state) {
        if (!loopback.client().getSessionID(errors, nullptr, false))
            state.SkipWithError(qPrintable(errors.Display()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneTlsConnection)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GetEmployee(benchmark::State& state)
{
    Loopback loopback;
    for (auto _ : state) {
        qevClsEmployee employee;
        employee.setId(1);
        qevClsErrorMsgs errors;
        loopback.client().GetEmployee(employee, errors, nullptr);
        if (errors.Count() > 0 || employee.Display_ID().isEmpty())
            state.SkipWithError(qPrintable(errors.Display()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetEmployee)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SettingsRead(benchmark::State& state)
{
    Loopback loopback;
    for (auto _ : state)
        benchmark::DoNotOptimize(loopback.client().getMainServerIP());
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameRoundTrip(benchmark::State& state)
{
    qevClsInternetMsg msg;
    msg.setCommand(191);
    msg.args.Add(u"12"_s);
    const qevClsHuffman codec;
    for (auto _ : state) {
        FrameReceiver receiver;
        benchmark::DoNotOptimize(
            receiver.receive(codec.encodeBytes(msg.ToString().toLatin1())).messages.size());
    }
}
BENCHMARK(BM_FrameRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The longest frame a logged-on desk may send under the default bounds,
// decoded as the server receives it (its one argument past the longest
// request kept, so read through unkept): how long one desk's frame can
// keep the others' answers waiting.
void BM_LongestFrameReceived(benchmark::State& state)
{
    const qevClsMainServer::Settings defaults;
    qevClsInternetMsg msg;
    msg.setCommand(191);
    msg.args.Add(QString(qsizetype(defaults.maxFrameBytes) - 1024, QLatin1Char('x')));
    const QByteArray frame = qevClsHuffman().encodeBytes(msg.ToString().toLatin1());
    for (auto _ : state) {
        FrameReceiver receiver(defaults.maxFrameBytes);
        receiver.setMaxMessageBytes(defaults.maxRequestBytes);
        const FrameReceiver::Received received = receiver.receive(frame);
        if (received.broken || received.unread.size() != 1U)
            state.SkipWithError("the longest frame was not read through");
    }
}
BENCHMARK(BM_LongestFrameReceived)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- A hostile desk's load, and what the server holds under it ----

// Waits, serving the server, until done or the time is up.
bool serveUntil(const std::function<bool()>& done, int ms = 60000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

std::unique_ptr<QSslSocket> socketFrom(const QString& address, quint16 port, bool tls)
{
    auto socket = std::make_unique<QSslSocket>();
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->bind(QHostAddress(address));
    if (tls)
        socket->connectToHostEncrypted(u"127.0.0.1"_s, port);
    else
        socket->connectToHost(u"127.0.0.1"_s, port);
    return socket;
}

QByteArray frameOf(const qevClsInternetMsg& msg)
{
    return qevClsHuffman().encodeBytes(Windows1252::fromUnicode(msg.ToString()));
}

qevClsInternetMsg benchMessage(qint32 command, qint32 id = -1)
{
    qevClsInternetMsg msg;
    msg.setCommand(command);
    msg.setId(id);
    msg.setLocation(u"01"_s);
    return msg;
}

// The server's resident memory, in MiB (this process holds it), once the
// allocator has given back what nobody holds.
double residentMiB()
{
    malloc_trim(0);
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// The text of the largest request a desk sends: a note sale with its
// buyer, car, note and charges, as addDeal carries it. Sets the default of
// Server/MaxRequestBytes (1 MiB) with room to spare.
void BM_FullSaleRequestText(benchmark::State& state)
{
    BenchDeals::BenchDatabase database;
    const qint32 stock = database.stockCar(1);
    BenchDeals::sellNote(stock, 1);
    qevClsVoreClient facade;
    qint64 bytes = 0;
    qint32 arguments = 0;
    for (auto _ : state) {
        qevClsDeal deal;
        deal.setStocknum(stock);
        qevClsErrorMsgs errors;
        if (!facade.getDetailedDeal(deal, errors, nullptr))
            state.SkipWithError(qPrintable(errors.Display()));
        qevClsInternetMsg sale = benchMessage(13, 1);
        sale.args.Add(deal.ToString());
        bytes = Windows1252::fromUnicode(sale.ToString()).size();
        arguments = sale.args.Count();
    }
    state.counters["request_bytes"] = double(bytes);
    state.counters["arguments"] = arguments;
}
BENCHMARK(BM_FullSaleRequestText)->Iterations(1)->Unit(benchmark::kMillisecond);

// Wrong location passwords sent at once from one address on as many
// connections: they are checked one at a time, each after its doubling
// pause. With the pause 5 ms capped at 40 ms (the defaults are 100 times
// as long: 500 ms, capped at 30 s), the rate shows how the pauses bound
// guessing; the defaults allow one guess per 30 s once the cap is reached.
void BM_ParallelGuessRate(benchmark::State& state)
{
    BenchDeals::BenchSchema schema{BenchDeals::BenchSchema::Roles::None};
    qevClsVoreClient facade;
    qevClsMainServer::Settings settings = tlsSettings();
    settings.logOnDelayMs = 5;
    settings.logOnDelayCapMs = 40;
    qevClsMainServer server(facade, settings);
    prepareLoopback(schema.connection(), server);
    constexpr int kGuesses = 24;
    for (auto _ : state) {
        std::vector<std::unique_ptr<QSslSocket>> guesses;
        for (int i = 0; i < kGuesses; ++i)
            guesses.push_back(socketFrom(u"127.0.0.1"_s, server.mainPort(), true));
        state.PauseTiming();
        serveUntil([&] {
            return std::all_of(guesses.cbegin(), guesses.cend(),
                               [](const auto& g) { return g->isEncrypted(); });
        });
        state.ResumeTiming();
        for (int i = 0; i < kGuesses; ++i) {
            qevClsInternetMsg guess = benchMessage(qevClsInternetMsg::kLogOnCommand);
            guess.args.Add(u"guess %1"_s.arg(i));
            guesses[std::size_t(i)]->write(frameOf(guess));
        }
        if (!serveUntil([&] {
                return std::all_of(guesses.cbegin(), guesses.cend(), [](const auto& g) {
                    return g->state() == QAbstractSocket::UnconnectedState;
                });
            }))
            state.SkipWithError("guesses still open");
    }
    state.counters["guesses_per_s"] = benchmark::Counter(
        double(kGuesses) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParallelGuessRate)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A good desk's new connection, log-ons and session while 300 hostile
// connections are held: 150 that finished TLS and never log on, 150 that
// never start TLS, from ten other addresses (30 each, under the cap per
// address). Aim: under 500 ms.
void BM_GoodDeskUnder300HeldConnections(benchmark::State& state)
{
    BenchDeals::BenchSchema schema{BenchDeals::BenchSchema::Roles::None};
    qevClsVoreClient facade;
    qevClsMainServer::Settings settings = tlsSettings();
    settings.logOnSeconds = 600; // held for the whole run
    qevClsMainServer server(facade, settings);
    prepareLoopback(schema.connection(), server);
    std::vector<std::unique_ptr<QSslSocket>> hostile;
    for (int i = 0; i < 300; ++i)
        hostile.push_back(
            socketFrom(u"127.0.0.%1"_s.arg(2 + i % 10), server.mainPort(), i % 2 == 0));
    serveUntil([&] { return server.heldConnections() >= 300; }, 120000);
    serveUntil([&] { return server.openConnections() >= 150; }, 120000);
    for (auto _ : state) {
        const auto desk = loopbackClient();
        qevClsErrorMsgs errors;
        if (!desk->getSessionID(errors, nullptr, false))
            state.SkipWithError(qPrintable(errors.Display()));
    }
    state.counters["held"] = server.heldConnections();
}
BENCHMARK(BM_GoodDeskUnder300HeldConnections)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A logged-on desk's request of 300,000 arguments (about 14 MB of text):
// refused unread, and the server's resident memory after it, measured with
// the request's frame already built on the desk's side.
void BM_MemoryAfterLargeRequest(benchmark::State& state)
{
    BenchDeals::BenchSchema schema{BenchDeals::BenchSchema::Roles::None};
    qevClsVoreClient facade;
    qevClsMainServer server(facade, tlsSettings());
    prepareLoopback(schema.connection(), server);
    double before = 0;
    double after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray frame;
        {
            // More arguments than a list of them may hold: written as a
            // hostile desk writes them, into the text.
            qevClsInternetMsg large = benchMessage(191, 1);
            large.args.Add(u"PLACE"_s);
            const QString one = u"<qevClsArgument><arg>12</arg></qevClsArgument>"_s;
            QString text = large.ToString();
            text.replace(u"<qevClsArgument><arg>PLACE</arg></qevClsArgument>"_s,
                         one.repeated(300000));
            frame = qevClsHuffman().encodeBytes(text.toLatin1());
        }
        const auto desk = socketFrom(u"127.0.0.1"_s, server.mainPort(), true);
        serveUntil([&] { return desk->isEncrypted(); });
        qevClsInternetMsg logOn = benchMessage(qevClsInternetMsg::kLogOnCommand);
        logOn.args.Add(kPassword);
        qevClsInternetMsg employee = benchMessage(qevClsInternetMsg::kEmployeeLogOnCommand);
        employee.args.Add(u"1"_s);
        employee.args.Add(QString());
        employee.args.Add(u"bench desk"_s);
        desk->write(frameOf(logOn) + frameOf(employee));
        serveUntil([&] { return desk->bytesAvailable() > 0; });
        desk->readAll();
        before = residentMiB();
        state.ResumeTiming();
        desk->write(frame);
        if (!serveUntil([&] { return desk->bytesAvailable() > 0; }))
            state.SkipWithError("no reply to the large request");
        state.PauseTiming();
        after = residentMiB();
        state.ResumeTiming();
    }
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_after_MiB"] = after;
}
BENCHMARK(BM_MemoryAfterLargeRequest)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
