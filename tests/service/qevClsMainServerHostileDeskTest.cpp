#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsHoliday.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "common/Windows1252.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsRefund.h"
#include "platform/DbConnection.h"
#include "platform/SqlEngine.h"
#include "records/qevClsAlert.h"
#include "records/qevClsComment.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsRepair.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsRequestTable.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// A hostile desk on the dealership's network, played from loopback: each
// attack is refused or closed, and afterwards the server still answers a
// good desk and the database holds what it held.

namespace {

constexpr int kWaitMs = 30000;
constexpr qint32 kGetEmployee = 191;
constexpr qint32 kUpdateAdminPwd = 159;
// A desk elsewhere on the network, whose log-ons no attack slows down.
const QString kGoodAddress = QStringLiteral("127.0.0.2");

// A frame of any text, as a desk would pack it.
QByteArray hostileFrameOfText(const QByteArray& text)
{
    return qevClsHuffman().encodeBytes(text);
}

bool holdsErrorWith(const qevClsInternetMsg& reply, const QString& part)
{
    for (qint32 i = 1; i <= reply.errmsgs.Count(); ++i) {
        if (reply.errmsgs.item(i)->ErrorMsg().contains(part))
            return true;
    }
    return false;
}

} // namespace

class HostileDeskTest : public LoopbackFixture {
protected:
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        m_before = snapshot();
    }
    // What the attack must leave as it is now.
    void remember() { m_before = snapshot(); }
    void TearDown() override
    {
        if (server) {
            EXPECT_TRUE(goodDeskAnswered()) << "the server no longer answers a good desk";
            EXPECT_EQ(snapshot(), m_before) << "the database changed";
        }
        LoopbackFixture::TearDown();
    }

    // What no attack may change: the employees, their privileges and
    // passwords, the settings row, the deals and their comments.
    QStringList snapshot() const
    {
        QStringList rows;
        rows << value(QStringLiteral("SELECT adminpwd FROM tblInitialValues")).toString();
        rows << QString::number(count(QStringLiteral("tblEmployee")));
        rows << QString::number(
            count(QStringLiteral("tblEmployee"), QStringLiteral("PrivAdministration = ?"), {true}));
        rows << QString::number(count(QStringLiteral("tblDeal")));
        rows << QString::number(count(QStringLiteral("tblComments")));
        rows << QString::number(count(QStringLiteral("tblLocation")));
        return rows;
    }

    // The rows of every table of the database.
    QStringList everyTableCount() const
    {
        const QString tables =
            db.engine() == SqlEngine::Sqlite
                ? QStringLiteral(
                      "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")
                : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                 "table_schema = current_schema() ORDER BY table_name");
        QStringList counts;
        const auto connection = db.connect();
        for (const QVariantList& row : connection->readRows(tables)) {
            const QString table = row.at(0).toString();
            counts << table + QLatin1Char('=') +
                          connection->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table)
                              .toString();
        }
        return counts;
    }

    void restartServer()
    {
        server.reset();
        server = std::make_unique<qevClsMainServer>(client, serverSettings);
        ASSERT_TRUE(server->listen(0, 0, nullptr));
        db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET Port = ?"),
                              {server->mainPort()});
    }

    // A connection from the given loopback address, TLS or plain, its
    // handshake not waited for.
    std::unique_ptr<QSslSocket> connectFrom(const QString& address, bool tls)
    {
        auto socket = std::make_unique<QSslSocket>();
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        EXPECT_TRUE(socket->bind(QHostAddress(address)));
        if (tls)
            socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), server->mainPort());
        else
            socket->connectToHost(QStringLiteral("127.0.0.1"), server->mainPort());
        return socket;
    }
    std::unique_ptr<QSslSocket> tlsFrom(const QString& address)
    {
        auto socket = connectFrom(address, true);
        QSignalSpy encrypted(socket.get(), &QSslSocket::encrypted);
        EXPECT_TRUE(socket->isEncrypted() || encrypted.wait(kWaitMs));
        return socket;
    }
    std::unique_ptr<QSslSocket> plainFrom(const QString& address)
    {
        auto socket = connectFrom(address, false);
        QSignalSpy connected(socket.get(), &QTcpSocket::connected);
        EXPECT_TRUE(socket->state() == QAbstractSocket::ConnectedState || connected.wait(kWaitMs));
        return socket;
    }
    // Whether the desk's log-on (location, then the administrator) passes.
    static bool logsOn(QTcpSocket& desk, const QString& token = QStringLiteral("good desk"))
    {
        desk.write(frameOf(logOnMessage(kPassword)) +
                   frameOf(employeeLogOnMessage(admin, QString(), token)));
        const auto verdict = nextReply(desk);
        return verdict.size() == 1U && verdict.at(0)->args.Count() > 0 &&
               verdict.at(0)->args.item(1).arg() == QStringLiteral("True");
    }
    // A desk of its own address logs on and is given a session.
    bool goodDeskAnswered()
    {
        const auto desk = tlsFrom(kGoodAddress);
        return logsOn(*desk) && sessionOf(*desk) > 0;
    }
    static qint32 sessionOf(QTcpSocket& desk)
    {
        desk.write(frameOf(message(0, -1)));
        const auto reply = nextReply(desk);
        return reply.size() == 1U ? reply.at(0)->id() : -1;
    }
    // The one reply to the frame, none when the server closes instead.
    static std::unique_ptr<qevClsInternetMsg> replyTo(QTcpSocket& desk, const QByteArray& frame)
    {
        desk.write(frame);
        auto reply = nextReply(desk);
        return reply.size() == 1U ? std::move(reply.front()) : nullptr;
    }

private:
    QStringList m_before;
};

TEST_F(HostileDeskTest, AnEmployeeIdThatIsNoNumberClosesTheConnectionNotTheServer)
{
    for (const QString& id : {QStringLiteral("abc"), QStringLiteral("12345678901234567890")}) {
        SCOPED_TRACE(id.toStdString());
        const auto desk = rawConnection();
        qevClsInternetMsg logOn = message(qevClsInternetMsg::kEmployeeLogOnCommand, -1);
        logOn.args.Add(id);
        logOn.args.Add(QString());
        logOn.args.Add(QStringLiteral("desk"));
        desk->write(frameOf(logOnMessage(kPassword)) + frameOf(logOn));
        EXPECT_TRUE(closedByServer(*desk));
    }
    // After the log-on the same text is the desk's error reply.
    const auto desk = loggedOnConnection();
    qevClsInternetMsg ask = message(kGetEmployee, sessionOf(*desk));
    ask.args.Add(QStringLiteral("12345678901234567890"));
    const auto reply = replyTo(*desk, frameOf(ask));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->args.item(1).arg(), QStringLiteral("False"));
    EXPECT_TRUE(holdsErrorWith(*reply, QStringLiteral("Overflow")))
        << reply->errmsgs.Display().toStdString();
}

TEST_F(HostileDeskTest, NoDeskSetsTheAdministratorPasswordWithoutProvingTheCurrentOne)
{
    // The test database has none yet: every employee acts as administrator
    // at the facade, but not through the server.
    ASSERT_TRUE(
        value(QStringLiteral("SELECT adminpwd FROM tblInitialValues")).toString().isEmpty());
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivReports")});
    remember();
    const auto desk = loggedOnConnection(clerk, QStringLiteral("pw-clerk"));
    qevClsInternetMsg change = message(kUpdateAdminPwd, sessionOf(*desk));
    change.args.Add(QStringLiteral("taken over 123"));
    change.args.Add(QString());
    const auto reply = replyTo(*desk, frameOf(change));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->args.item(1).arg(), QStringLiteral("False"));
    EXPECT_TRUE(holdsErrorWith(*reply, QStringLiteral("first start")))
        << reply->errmsgs.Display().toStdString();
}

TEST_F(HostileDeskTest, TheServerProgramRefusesADatabaseWithoutAdministratorPassword)
{
    // A new data folder: the program makes its database, owner-only, and
    // says how the password is set instead of serving.
    QTemporaryDir data;
    QTemporaryDir settingsHome;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsHome.path());
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/../src/trevalin-dxm-server"),
                  {QStringLiteral("--data-dir"), data.path()});
    ASSERT_TRUE(program.waitForStarted(kWaitMs));
    const bool ended = program.waitForFinished(kWaitMs);
    if (!ended) {
        program.kill();
        program.waitForFinished(kWaitMs);
    }
    ASSERT_TRUE(ended) << "the server served a database without an administrator password";
    EXPECT_EQ(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("administrator password")) &&
                said.contains(QStringLiteral("trevalin-dxm")))
        << said.toStdString();
    const QString file = QDir(data.path()).filePath(QStringLiteral("serverdb.db"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(QFile::permissions(file) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(HostileDeskTest, GuessesSentAtOnceAreCheckedOneAtATimeWhileAProvedDeskLogsOn)
{
    serverSettings.logOnDelayMs = 250;
    serverSettings.logOnDelayCapMs = 250;
    restartServer();
    // The desk logs on once from this address: it has proved itself.
    ASSERT_TRUE(logsOn(*rawConnection(), QStringLiteral("front desk")));

    std::vector<std::unique_ptr<QTcpSocket>> guesses;
    for (int i = 0; i < 24; ++i)
        guesses.push_back(rawConnection());
    QSignalSpy closed(server.get(), &qevClsMainServer::connectionClosed);
    for (std::size_t i = 0; i < guesses.size(); ++i)
        guesses[i]->write(frameOf(logOnMessage(QStringLiteral("guess %1").arg(i))));
    EXPECT_TRUE(closed.wait(kWaitMs)); // the first guess was checked

    // Its next log-on waits no more than the cap, not behind the guesses.
    ASSERT_TRUE(logsOn(*rawConnection(), QStringLiteral("front desk")));
    const auto open = std::count_if(guesses.cbegin(), guesses.cend(), [](const auto& guess) {
        return guess->state() == QAbstractSocket::ConnectedState;
    });
    EXPECT_GE(open, 12) << "the guesses were checked side by side";
}

TEST_F(HostileDeskTest, SilentConnectionsAreClosed)
{
    serverSettings.logOnSeconds = 1;
    serverSettings.sessionIdleSeconds = 1;
    restartServer();
    // TLS done, never logged on.
    const auto silent = rawConnection();
    EXPECT_TRUE(closedByServer(*silent));
    // TLS never started.
    const auto plain = plainConnection();
    EXPECT_TRUE(closedByServer(*plain));
    // Logged on, then half a frame and silence.
    const auto desk = loggedOnConnection();
    const QByteArray frame = frameOf(message(0, -1));
    desk->write(frame.left(frame.size() / 2));
    EXPECT_TRUE(closedByServer(*desk));
}

TEST_F(HostileDeskTest, ConnectionsBeyondTheCapsAreClosedAtOnce)
{
    serverSettings.maxConnectionsPerAddress = 3;
    serverSettings.maxConnections = 6;
    restartServer();
    std::vector<std::unique_ptr<QSslSocket>> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(plainFrom(QStringLiteral("127.0.0.1")));
    const auto beyondAddress = plainFrom(QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(closedByServer(*beyondAddress));
    for (int i = 0; i < 2; ++i)
        held.push_back(plainFrom(QStringLiteral("127.0.0.3")));
    // One place is left in all: the good desk's at the end. Filling it
    // leaves none for the next.
    held.push_back(plainFrom(QStringLiteral("127.0.0.4")));
    const auto beyondAll = plainFrom(QStringLiteral("127.0.0.5"));
    EXPECT_TRUE(closedByServer(*beyondAll));
    for (const auto& socket : held)
        EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
    // Their places come free as they go, for the good desk at the end.
    held.clear();
    EXPECT_TRUE(QTest::qWaitFor([this] { return server->heldConnections() == 0; }, kWaitMs));
}

TEST_F(HostileDeskTest, ARequestBeyondItsBoundsIsRefusedUnread)
{
    serverSettings.maxRequestBytes = 64 * 1024;
    restartServer();
    const auto desk = loggedOnConnection();
    const qint32 session = sessionOf(*desk);
    qevClsInternetMsg large = message(kGetEmployee, session);
    large.args.Add(QString(200 * 1024, QLatin1Char('x')));
    auto reply = replyTo(*desk, frameOf(large));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->id(), session);
    EXPECT_TRUE(holdsErrorWith(*reply, QStringLiteral("longer than the server takes")))
        << reply->errmsgs.Display().toStdString();

    qevClsInternetMsg many = message(kGetEmployee, sessionOf(*desk));
    for (int i = 0; i < serverSettings.maxRequestArguments + 1; ++i)
        many.args.Add(QStringLiteral("1"));
    reply = replyTo(*desk, frameOf(many));
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(holdsErrorWith(*reply, QStringLiteral("more arguments")))
        << reply->errmsgs.Display().toStdString();
    EXPECT_GT(sessionOf(*desk), 0);
}

TEST_F(HostileDeskTest, EveryMessageThatDoesNotParseIsAnsweredWithWhatWasWrong)
{
    const auto desk = loggedOnConnection();
    const auto text = [&](qint32 command) {
        return message(command, sessionOf(*desk)).ToString().toLatin1();
    };
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\">";
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY " + QByteArray(1, char('a' + i)) + " \"" +
                  QByteArray(1, char('a' + i - 1)).prepend('&').append(';').repeated(10) + "\">";
    laughs += "]>";
    // clang-format off
    const struct {
        const char* name;
        QByteArray text;
        QString named;
    } cases[] = {
        {"unknown command", text(40000), QStringLiteral("\"Command\"")},
        {"session id of 20 digits", text(kGetEmployee).replace("<id>", "<id>1234567890123456789"), QStringLiteral("\"id\"")},
        {"employee id of 20 digits", text(kGetEmployee).replace("<EmployeeID>0", "<EmployeeID>12345678901234567890"), QStringLiteral("\"EmployeeID\"")},
        {"control characters", text(kGetEmployee).replace("<location>01", "<location>0\x01" "1"), QStringLiteral("well-formed")},
        {"nested entities", laughs + text(kGetEmployee).replace("<location>01", "<location>&j;"), QStringLiteral("document type")},
        {"no XML", QByteArray("no message at all"), QStringLiteral("well-formed")},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = replyTo(*desk, hostileFrameOfText(c.text));
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->args.item(1).arg(), QStringLiteral("False"));
        EXPECT_TRUE(holdsErrorWith(*reply, c.named)) << reply->errmsgs.Display().toStdString();
    }
    // Before the log-on the connection is closed instead.
    const auto stranger = rawConnection();
    stranger->write(hostileFrameOfText("no message at all"));
    EXPECT_TRUE(closedByServer(*stranger));
}

TEST_F(HostileDeskTest, ConnectionsTheServerClosedLeaveTheirPlacesFree)
{
    serverSettings.maxConnectionsPerAddress = 2;
    serverSettings.maxConnections = 4;
    serverSettings.logOnSeconds = 1;
    serverSettings.sessionIdleSeconds = 1;
    restartServer();
    const QString address = QStringLiteral("127.0.0.6");
    // Each round one connection is left idle after its log-on and one
    // never logs on: the server closes both.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const auto idle = tlsFrom(address);
        ASSERT_TRUE(logsOn(*idle));
        const auto silent = tlsFrom(address);
        EXPECT_TRUE(closedByServer(*idle));
        EXPECT_TRUE(closedByServer(*silent));
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return server->heldConnections() == 0; }, kWaitMs));
    const auto again = tlsFrom(address);
    EXPECT_TRUE(logsOn(*again)) << "the address is refused after its closed connections";
}

TEST_F(HostileDeskTest, FramesRefusedBeforeTheLogOnLeaveTheTotalFree)
{
    serverSettings.maxConnectionsPerAddress = 2;
    serverSettings.maxConnections = 3;
    restartServer();
    // Twice the whole cap, from a few addresses, each closed for its frame.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto desk = tlsFrom(QStringLiteral("127.0.0.%1").arg(10 + i % 3));
        desk->write(frameOf(message(0, -1)));
        EXPECT_TRUE(closedByServer(*desk));
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return server->heldConnections() == 0; }, kWaitMs));
    const auto stranger = tlsFrom(QStringLiteral("127.0.0.20"));
    EXPECT_TRUE(logsOn(*stranger)) << "a new address is refused after the closed connections";
}

TEST_F(HostileDeskTest, ADeskLoggingOnAsBeforeWaitsThePauseOnce)
{
    serverSettings.logOnDelayMs = 200;
    serverSettings.logOnDelayCapMs = 200;
    restartServer();
    ASSERT_TRUE(logsOn(*rawConnection(), QStringLiteral("front desk")));
    // A wrong guess from the same address makes its next log-on pause.
    const auto guess = rawConnection();
    guess->write(frameOf(logOnMessage(QStringLiteral("guess"))));
    ASSERT_TRUE(closedByServer(*guess));
    ASSERT_GT(server->logOnDelay(QHostAddress(QStringLiteral("127.0.0.1"))), 0);
    QSignalSpy paused(server.get(), &qevClsMainServer::logOnPaused);
    ASSERT_TRUE(logsOn(*rawConnection(), QStringLiteral("front desk")));
    EXPECT_EQ(paused.count(), 1) << "each step of the log-on waited the pause";
}

TEST_F(HostileDeskTest, WrongLogOnsWaitingTheirTurnAreClosedWhenTheirTimeIsUp)
{
    // The first wrong log-on is checked at once; the one after it pauses
    // far longer than a log-on may take, and the ones queued behind it
    // are closed before their turn comes.
    serverSettings.logOnSeconds = 1;
    serverSettings.logOnDelayMs = 4000;
    serverSettings.logOnDelayCapMs = 60000;
    restartServer();
    std::vector<std::unique_ptr<QTcpSocket>> guesses;
    for (int i = 0; i < 5; ++i)
        guesses.push_back(rawConnection());
    for (std::size_t i = 0; i < guesses.size(); ++i)
        guesses[i]->write(frameOf(logOnMessage(QStringLiteral("guess %1").arg(i))));
    for (const auto& guess : guesses)
        EXPECT_TRUE(closedByServer(*guess));
    // Two were checked at most: the others were closed unchecked.
    EXPECT_LE(server->logOnDelay(QHostAddress(QStringLiteral("127.0.0.1"))),
              2 * serverSettings.logOnDelayMs);
}

TEST_F(HostileDeskTest, LogOnsAgainAndOtherLocationsAreAnsweredWithAnError)
{
    const auto desk = loggedOnConnection();
    // clang-format off
    const struct {
        const char* name;
        qevClsInternetMsg msg;
        QString named;
    } cases[] = {
        {"location log-on again", logOnMessage(kPassword), QStringLiteral("logged on")},
        {"employee log-on again", employeeLogOnMessage(admin, QString()), QStringLiteral("logged on")},
        {"another location", message(kGetEmployee, -1, QStringLiteral("02")), QStringLiteral("location 01")},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qevClsInternetMsg msg = c.msg;
        msg.setId(sessionOf(*desk));
        const auto reply = replyTo(*desk, frameOf(msg));
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->location(), QStringLiteral("01"));
        EXPECT_EQ(reply->args.item(1).arg(), QStringLiteral("False"));
        EXPECT_TRUE(holdsErrorWith(*reply, c.named)) << reply->errmsgs.Display().toStdString();
    }
    EXPECT_GT(sessionOf(*desk), 0);
}

TEST_F(HostileDeskTest, ArgumentsTheServerCannotReadAreRefusedNamedAndNothingIsStored)
{
    ASSERT_EQ(count(QStringLiteral("tblModels"), QStringLiteral("ID = ?"), {102}), 0);
    qevClsBuisnessInvestment investment;
    investment.amount = 123.25;
    const QString hugeInvestment =
        investment.ToString().replace(QStringLiteral("123.25"), QStringLiteral("-1E+308"));
    ASSERT_NE(hugeInvestment, investment.ToString());
    const std::string before = everyTableCount().join(QStringLiteral(", ")).toStdString();
    const auto desk = loggedOnConnection();
    // clang-format off
    const struct {
        const char* operation;
        QStringList args;
        QString named;
    } cases[] = {
        // Record texts that do not parse, or are another record.
        {"addTransaction", {QStringLiteral("-1e308")}, QStringLiteral("argument 1 (transaction) of addTransaction")},
        {"updateChecks", {QStringLiteral("<qev")}, QStringLiteral("argument 1 (list) of updateChecks")},
        {"addPendingCheck", {QStringLiteral("2147483648")}, QStringLiteral("argument 1 (pending check)")},
        {"addcolor", {qevClsFee().ToString()}, QStringLiteral("it is no qevClsColor")},
        // A check of its own form without account or date.
        {"addTransaction", {qevClsTransaction().ToString()}, QStringLiteral("names no account")},
        {"addInvestment", {hugeInvestment, QStringLiteral("False"), QStringLiteral("False"), QStringLiteral("False")}, QStringLiteral("more than the books hold")},
        // Records the window would not store: their class's own checks.
        {"addFee", {qevClsFee().ToString(), QStringLiteral("False")}, QStringLiteral("argument 1 (fee) of addFee")},
        {"addcolor", {qevClsColor().ToString()}, QStringLiteral("argument 1 (colour) of addcolor")},
        // Names and ids.
        {"addMake", {QString(), QStringLiteral("-2147483648")}, QStringLiteral("argument 1 (Make) of addMake")},
        {"addMake", {QStringLiteral("Hostile"), QStringLiteral("-2147483648")}, QStringLiteral("argument 2 (makeid) of addMake")},
        {"addModel", {QStringLiteral("<"), QStringLiteral("102")}, QStringLiteral("argument 2 (modelid) of addModel")},
        {"addMakeModelCombo", {QStringLiteral("999999"), QStringLiteral("1"), QStringLiteral("-1")}, QStringLiteral("argument 1 (makeid)")},
        // Numbers, amounts, dates and flags.
        {"deletePendingCheck", {QStringLiteral("2147483648")}, QStringLiteral("argument 1")},
        {"removeDeal", {QStringLiteral("abc"), QStringLiteral("1")}, QStringLiteral("argument 1")},
        {"removeDeal", {QStringLiteral("12"), QStringLiteral("maybe")}, QStringLiteral("argument 2")},
        {"editTitleFee", {QStringLiteral("NaN")}, QStringLiteral("argument 1")},
        {"editdocFee", {QStringLiteral("-1e308")}, QStringLiteral("more than the books hold")},
        {"editMiscCharge", {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("13/45/2020")}, QStringLiteral("argument 7")},
        {"updateACV", {QStringLiteral("maybe"), QStringLiteral("True")}, QStringLiteral("argument 1")},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const qevClsRequestTable::Row* row =
            qevClsRequestTable::byOperation(QString::fromLatin1(c.operation));
        ASSERT_NE(row, nullptr);
        qevClsInternetMsg request = message(row->command, sessionOf(*desk));
        for (const QString& argument : c.args)
            request.args.Add(argument);
        const auto reply = replyTo(*desk, frameOf(request));
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->args.item(1).arg(), QStringLiteral("False"));
        EXPECT_TRUE(holdsErrorWith(*reply, c.named)) << reply->errmsgs.Display().toStdString();
        EXPECT_EQ(everyTableCount().join(QStringLiteral(", ")).toStdString(), before);
    }
}

TEST_F(HostileDeskTest, AColourOrFeatureByAnIdThatNamesNoStoredRowIsRefusedAndNamed)
{
    const auto desk = loggedOnConnection();
    const auto store = [&](const QString& operation, const QString& record) {
        const qevClsRequestTable::Row* row = qevClsRequestTable::byOperation(operation);
        qevClsInternetMsg request = message(row->command, sessionOf(*desk));
        request.args.Add(record);
        return replyTo(*desk, frameOf(request));
    };
    const struct {
        const char* operation;
        const char* table;
        std::function<QString(const QString&, qint64)> record;
    } kinds[] = {
        {"addcolor", "tblCarColors",
         [](const QString& name, qint64 id) {
             return qevClsColor(name, id).ToString();
         }},
        {"addFeature", "tblCarFeatures",
         [](const QString& name, qint64 id) {
             return qevClsVehicleFeature(name, id).ToString();
         }},
    };
    for (const auto& kind : kinds) {
        const QString operation = QString::fromLatin1(kind.operation);
        const QString table = QString::fromLatin1(kind.table);
        for (const qint64 id : {999, 0, -5}) {
            SCOPED_TRACE(kind.operation + std::string(" ") + std::to_string(id));
            const std::string before = everyTableCount().join(QStringLiteral(", ")).toStdString();
            const auto reply = store(operation, kind.record(QStringLiteral("Teal"), id));
            ASSERT_NE(reply, nullptr);
            EXPECT_EQ(reply->args.item(1).arg(), QStringLiteral("False"));
            const qevClsRequestTable::Row* row = qevClsRequestTable::byOperation(operation);
            EXPECT_TRUE(holdsErrorWith(
                *reply, QStringLiteral("argument 1 (%1) of %2: it names no stored row")
                            .arg(row->arguments.at(0), operation)))
                << reply->errmsgs.Display().toStdString();
            EXPECT_EQ(everyTableCount().join(QStringLiteral(", ")).toStdString(), before);
            EXPECT_EQ(count(table, QStringLiteral("lower(%1) = 'teal'")
                                       .arg(operation == QStringLiteral("addcolor")
                                                ? QStringLiteral("Color")
                                                : QStringLiteral("Feature"))),
                      0);
        }
        // -1 adds; the stored row's id renames it.
        SCOPED_TRACE(kind.operation);
        const auto added = store(operation, kind.record(QStringLiteral("Teal"), -1));
        ASSERT_NE(added, nullptr);
        EXPECT_NE(added->args.item(1).arg(), QStringLiteral("False"))
            << added->errmsgs.Display().toStdString();
        const qint64 stored =
            value(QStringLiteral("SELECT MAX(ID) FROM %1").arg(table)).toLongLong();
        const auto renamed = store(operation, kind.record(QStringLiteral("Deep Teal"), stored));
        ASSERT_NE(renamed, nullptr);
        EXPECT_NE(renamed->args.item(1).arg(), QStringLiteral("False"))
            << renamed->errmsgs.Display().toStdString();
        EXPECT_EQ(count(table, QStringLiteral("ID = ?"), {stored}), 1);
    }
}

TEST_F(HostileDeskTest, AConnectionHoldsABoundedNumberOfSessionsAndGivesThemUpWhenItCloses)
{
    serverSettings.maxSessionsPerConnection = 4;
    restartServer();
    auto desk = loggedOnConnection();
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(sessionOf(*desk), 0) << i;
    const auto beyond = replyTo(*desk, frameOf(message(0, -1)));
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(beyond->args.item(1).arg(), QStringLiteral("False"));
    EXPECT_TRUE(holdsErrorWith(*beyond, QStringLiteral("the most it may hold")))
        << beyond->errmsgs.Display().toStdString();
    EXPECT_EQ(server->openSessions(), 4);
    // Another connection of the same desk has sessions of its own.
    const auto other = loggedOnConnection();
    EXPECT_GT(sessionOf(*other), 0);
    // The closed connection's sessions go with it.
    desk->disconnectFromHost();
    desk.reset();
    EXPECT_TRUE(QTest::qWaitFor([this] { return server->openSessions() <= 1; }, kWaitMs))
        << server->openSessions();
}

TEST_F(HostileDeskTest, AFrameLongerThanAnyRequestIsClosedAtItsHeaderNotDecoded)
{
    ASSERT_EQ(serverSettings.maxFrameBytes, qevClsMainServer::Settings().maxFrameBytes);
    // Under the default bounds a request far longer than a full sale is
    // answered; a frame announcing more than twice the longest request
    // the server keeps closes its connection before it is decoded.
    const auto desk = loggedOnConnection();
    qevClsInternetMsg large = message(kGetEmployee, sessionOf(*desk));
    large.args.Add(QString(200 * 1024, QLatin1Char('x')));
    ASSERT_NE(replyTo(*desk, frameOf(large)), nullptr);
    qevClsInternetMsg huge = message(kGetEmployee, sessionOf(*desk));
    huge.args.Add(QString(3 * 1024 * 1024, QLatin1Char('x')));
    const QByteArray frame = frameOf(huge);
    desk->write(frame.left(64));
    EXPECT_TRUE(closedByServer(*desk));
}

TEST_F(HostileDeskTest, ARecordUnderAnIdThatNamesNoStoredRowIsRefusedNamedAndNothingIsStored)
{
    constexpr qint32 kNone = 999;
    const std::string before = everyTableCount().join(QStringLiteral(", ")).toStdString();
    const auto desk = loggedOnConnection();
    const QString no = QStringLiteral("False");
    const auto withId = [](auto record, auto setId) {
        setId(record);
        return record.ToString();
    };
    qevClsTransaction check;
    check.id = kNone;
    qevClsJournalEntry entry;
    entry.id = kNone;
    qevClsAccountDeposit deposit;
    deposit.DepositNumber = kNone;
    deposit.location = QStringLiteral("01");
    qevClsRepair bill;
    bill.id = kNone;
    qevClsComment comment;
    comment.setcommentID(kNone);
    comment.setcomment(QStringLiteral("called"));
    qevClsAlert alert;
    alert.setAlertID(kNone);
    alert.setAlert(QStringLiteral("keys"));
    qevClsLaborTrackingEntry labor;
    labor.id = kNone;
    qevClsCashedCheck cashed;
    cashed.id = kNone;
    cashed.location = QStringLiteral("01");
    qevClsBuisnessInvestment investment;
    investment.id = kNone;
    qevClsFee fee;
    fee.id = kNone;
    qevClsAccount account;
    account.id = kNone;
    qevClsHoliday holiday;
    holiday.id = kNone;
    qevClsCompany company;
    company.companyid = kNone;
    qevClsRefund refund;
    refund.id = kNone;
    refund.tDate = QDate(2024, 3, 1);
    refund.Transaction->setTransactionDay(refund.tDate);
    // clang-format off
    const struct {
        const char* operation;
        QStringList args;
        qint32 argument;
    } cases[] = {
        {"addTransaction", {check.ToString()}, 1},
        {"voidTransaction", {check.ToString()}, 1},
        {"deleteTransaction", {check.ToString()}, 1},
        {"addJournalEntry", {entry.ToString()}, 1},
        {"addRefund", {refund.ToString()}, 1},
        {"deleteRefund", {refund.ToString()}, 1},
        {"addaccountDeposit", {deposit.ToString()}, 1},
        {"removeAccountDeposit", {deposit.ToString()}, 1},
        {"addRepair", {bill.ToString()}, 1},
        {"addComment", {QStringLiteral("1"), comment.ToString()}, 2},
        {"addAlert", {QStringLiteral("1"), alert.ToString()}, 2},
        {"addLabor", {labor.ToString()}, 1},
        {"addCashedCheck", {cashed.ToString(), no}, 1},
        {"addInvestment", {investment.ToString(), no, no, no}, 1},
        {"addFee", {fee.ToString(), no}, 1},
        {"addaccount", {account.ToString()}, 1},
        {"addCounty", {withId(qevClsCounty(), [](auto& r) { r.setId(kNone); })}, 1},
        {"addTaxJurisdiction", {withId(qevClsTaxJurisdiction(), [](auto& r) { r.setId(kNone); })}, 1},
        {"addHoliday", {holiday.ToString()}, 1},
        {"addPerson", {withId(qevClsPerson(), [](auto& r) { r.setId(kNone); })}, 1},
        {"addOtherNAme", {withId(qevClsOtherName(), [](auto& r) { r.setId(kNone); })}, 1},
        {"addcompany", {company.ToString()}, 1},
        {"addEmployee", {withId(qevClsEmployee(), [](auto& r) { r.setId(kNone); })}, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const QString operation = QString::fromLatin1(c.operation);
        const qevClsRequestTable::Row* row = qevClsRequestTable::byOperation(operation);
        ASSERT_NE(row, nullptr);
        qevClsInternetMsg request = message(row->command, sessionOf(*desk));
        for (const QString& argument : c.args)
            request.args.Add(argument);
        // As a desk sends it: a note's separators are no Latin-1.
        const auto reply = replyTo(
            *desk, qevClsHuffman().encodeBytes(Windows1252::fromUnicode(request.ToString())));
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->args.item(1).arg(), no);
        EXPECT_TRUE(holdsErrorWith(*reply, QStringLiteral("argument %1 (%2) of %3: it names no "
                                                          "stored row")
                                               .arg(c.argument)
                                               .arg(row->arguments.at(c.argument - 1), operation)))
            << reply->errmsgs.Display().toStdString();
        EXPECT_EQ(everyTableCount().join(QStringLiteral(", ")).toStdString(), before);
    }
}
