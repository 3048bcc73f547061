#include "db/clsQevDBLocker.h"
#include "inventory/qevClsColor.h"
#include "platform/DbConnection.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsInternetMsg.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <functional>

// What the server lets a desk do: TLS to the pinned server only, bounded
// frames before the log-on, slowed guesses, locks and sessions per desk,
// and bad input that changes nothing.

namespace {

constexpr int kServerWaitMs = 30000;
constexpr qint32 kLockingCommand = 500;
constexpr qint32 kBuyerStock = 700;

const QString kUntrusted = QStringLiteral(
    "The server's certificate is not the one this desk trusts (Network/ServerFingerprint): "
    "nothing was sent.");

} // namespace

class MainServerTest : public LoopbackFixture {
protected:
    // The messages of the next frame, or none when the server closes first.
    static std::vector<std::unique_ptr<qevClsInternetMsg>> sessionOn(QTcpSocket& socket)
    {
        socket.write(frameOf(message(0, -1)));
        return nextReply(socket);
    }
    // Whether another desk logged on before still gets a session.
    bool anotherDeskIsAnswered(QTcpSocket& desk)
    {
        const auto reply = sessionOn(desk);
        return reply.size() == 1U && reply.at(0)->id() > 0;
    }
    void restartServer()
    {
        server.reset();
        serverSettings.certificate = testIdentity().certificate();
        serverSettings.key = testIdentity().key();
        server = std::make_unique<qevClsMainServer>(client, serverSettings);
        ASSERT_TRUE(server->listen(0, 0, nullptr));
        db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET Port = ?"),
                              {server->mainPort()});
    }
};

TEST_F(MainServerTest, ADeskPinnedToAnotherServerSendsNothing)
{
    qevClsLocalClient::Settings settings;
    settings.locationPassword = kPassword;
    settings.pauseMs = 0;
    settings.serverFingerprint = QString(64, QLatin1Char('A'));
    qevClsLocalClient pinnedElsewhere(settings);
    pinnedElsewhere.setEmployeeLogOn(admin, QString());
    QSignalSpy closed(server.get(), &qevClsMainServer::connectionClosed);
    EXPECT_FALSE(pinnedElsewhere.getSessionID(errors, nullptr, false));
    EXPECT_TRUE(errorsHold(errors, kUntrusted)) << shownErrors();
    EXPECT_EQ(pinnedElsewhere.messagesSent(), 0);

    // Without a pin nothing is tried at all.
    settings.serverFingerprint.clear();
    qevClsLocalClient unpinned(settings);
    qevClsErrorMsgs none;
    EXPECT_FALSE(unpinned.getSessionID(none, nullptr, false));
    EXPECT_EQ(unpinned.messagesSent(), 0);

    // The pinned fingerprint is taken with or without colons, in any case.
    settings.serverFingerprint =
        ServerCertificate::normalized(testIdentity().fingerprint()).toLower();
    qevClsLocalClient pinned(settings);
    pinned.setEmployeeLogOn(admin, QString());
    qevClsErrorMsgs fine;
    EXPECT_TRUE(pinned.getSessionID(fine, nullptr, false)) << fine.Display().toStdString();
}

TEST_F(MainServerTest, APlainDeskIsRefusedByATlsServerAndTheOtherWayRound)
{
    const auto plain = plainConnection();
    plain->write(frameOf(logOnMessage(kPassword)) + frameOf(employeeLogOnMessage(admin, {})));
    EXPECT_TRUE(closedByServer(*plain));

    // A server set to plain frames answers desks set to plain frames only.
    serverSettings.plainFrames = true;
    restartServer();
    qevClsLocalClient::Settings settings;
    settings.locationPassword = kPassword;
    settings.pauseMs = 0;
    settings.plainFrames = true;
    qevClsLocalClient plainDesk(settings);
    plainDesk.setEmployeeLogOn(admin, QString());
    EXPECT_TRUE(plainDesk.getSessionID(errors, nullptr, false)) << shownErrors();
    qevClsErrorMsgs refused;
    EXPECT_FALSE(networked->getSessionID(refused, nullptr, false));
}

TEST_F(MainServerTest, FramesBeforeTheLogOnHold64KiBAtMost)
{
    // A frame announcing 50 MiB is refused at its header.
    QByteArray huge = frameOf(logOnMessage(kPassword));
    const quint32 fifty = 50U * 1024 * 1024;
    for (int i = 0; i < 4; ++i)
        huge[5 + i] = char((fifty >> (8 * i)) & 0xFF);
    const auto first = rawConnection();
    first->write(huge.left(11) + QByteArray(1024 * 1024, 'x'));
    EXPECT_TRUE(closedByServer(*first));

    // One of 70 KiB that announces no more than it holds is refused as well ...
    qevClsInternetMsg big = logOnMessage(kPassword);
    for (int i = 0; i < 70; ++i)
        big.args.Add(QString(1024, QLatin1Char(char('a' + i % 26))));
    const auto second = rawConnection();
    second->write(frameOf(big));
    EXPECT_TRUE(closedByServer(*second));

    // ... but after the log-on the setting's frames pass.
    const auto desk = loggedOnConnection();
    qevClsInternetMsg request = message(0, -1);
    request.args.Add(QString(200 * 1024, QLatin1Char('y')));
    desk->write(frameOf(request));
    const auto reply = nextReply(*desk);
    ASSERT_EQ(reply.size(), 1U);
    EXPECT_GT(reply.at(0)->id(), 0);
}

TEST_F(MainServerTest, FailedLogOnsAreSlowedWhileOtherDesksAreAnswered)
{
    // A pause long enough that the second guess is still waiting while
    // the other desk is answered.
    serverSettings.logOnDelayMs = 600000;
    serverSettings.logOnDelayCapMs = 600000;
    restartServer();
    const QHostAddress local(QHostAddress::LocalHost);
    const auto desk = loggedOnConnection();
    const auto guess = rawConnection();
    guess->write(frameOf(logOnMessage(QStringLiteral("guess 1"))));
    EXPECT_TRUE(closedByServer(*guess));
    EXPECT_EQ(server->logOnDelay(local), 600000);

    const auto again = rawConnection();
    again->write(frameOf(logOnMessage(QStringLiteral("guess 2"))));
    EXPECT_TRUE(anotherDeskIsAnswered(*desk));
    EXPECT_EQ(again->state(), QAbstractSocket::ConnectedState); // still waiting its turn
}

TEST_F(MainServerTest, TheLogOnPauseDoublesUpToItsCap)
{
    serverSettings.logOnDelayMs = 1;
    serverSettings.logOnDelayCapMs = 4;
    restartServer();
    const QHostAddress local(QHostAddress::LocalHost);
    std::vector<int> pauses;
    for (int i = 0; i < 4; ++i) {
        const auto guess = rawConnection();
        guess->write(frameOf(logOnMessage(kPassword)) +
                     frameOf(employeeLogOnMessage(admin, QStringLiteral("wrong"))));
        EXPECT_TRUE(closedByServer(*guess));
        QSignalSpy closed(server.get(), &qevClsMainServer::connectionClosed);
        if (server->openConnections() > 0) {
            EXPECT_TRUE(closed.wait(kServerWaitMs));
        }
        pauses.push_back(server->logOnDelay(local));
    }
    EXPECT_EQ(pauses, (std::vector<int>{1, 2, 4, 4}));
    // A good log-on forgets the peer's failures.
    loggedOnConnection();
    EXPECT_EQ(server->logOnDelay(local), 0);
}

TEST_F(MainServerTest, OneDesksBuyerRowsAreNotAnothers)
{
    db.connect()->execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"),
                          {kBuyerStock});
    server->setHandler(kLockingCommand, qevClsMainServer::Kind::Write,
                       [](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                           qevClsErrorMsgs lockErrors;
                           reply.args.Add(
                               clsQevDBLocker::instance().lockBuyerTable(kBuyerStock, lockErrors)
                                   ? QStringLiteral("True")
                                   : QStringLiteral("False"));
                       });
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    const auto lockAndUnlock = [&](QTcpSocket& desk, qint32 employee) {
        auto session = sessionOn(desk);
        qevClsInternetMsg lock = message(kLockingCommand, session.at(0)->id());
        lock.setEmployeeID(employee);
        desk.write(frameOf(lock));
        const auto locked = nextReply(desk);
        return locked.size() == 1U && locked.at(0)->args.item(1).arg() == QStringLiteral("True");
    };
    const auto unlock = [&](QTcpSocket& desk) {
        auto session = sessionOn(desk);
        qevClsInternetMsg request = message(31, session.at(0)->id());
        request.args.Add(QString::number(kBuyerStock));
        request.args.Add(QStringLiteral("-1"));
        desk.write(frameOf(request));
        const auto reply = nextReply(desk);
        return reply.size() == 1U && reply.at(0)->args.item(1).arg() == QStringLiteral("True");
    };
    const auto lockedBy = [this] {
        return value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                     {kBuyerStock})
            .toString();
    };
    const auto deskA = loggedOnConnection(clerk, QStringLiteral("pw-clerk"), QStringLiteral("A"));
    const auto deskB = loggedOnConnection(clerk, QStringLiteral("pw-clerk"), QStringLiteral("B"));
    ASSERT_TRUE(lockAndUnlock(*deskA, clerk));
    const QString holder = lockedBy();
    EXPECT_FALSE(holder.isEmpty());
    // The same employee at another desk neither takes nor frees it.
    EXPECT_FALSE(lockAndUnlock(*deskB, clerk));
    EXPECT_FALSE(unlock(*deskB));
    EXPECT_EQ(lockedBy(), holder);
    // Its holder frees it; then B may take it, and an administrator free it.
    EXPECT_TRUE(unlock(*deskA));
    EXPECT_TRUE(lockedBy().isEmpty());
    ASSERT_TRUE(lockAndUnlock(*deskB, clerk));
    const auto administrator = loggedOnConnection(admin, QString(), QStringLiteral("office"));
    EXPECT_TRUE(unlock(*administrator));
    EXPECT_TRUE(lockedBy().isEmpty());
}

TEST_F(MainServerTest, BuyerRowsComeBackWhenTheSessionHeldForThemLiesUnused)
{
    db.connect()->execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"),
                          {kBuyerStock});
    server->setHandler(
        kLockingCommand, qevClsMainServer::Kind::Write,
        [this](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
            qevClsErrorMsgs lockErrors;
            const bool locked = clsQevDBLocker::instance().lockBuyerTable(kBuyerStock, lockErrors);
            // As what is owed is asked before a payment.
            server->holdSession(request);
            reply.args.Add(locked ? QStringLiteral("True") : QStringLiteral("False"));
        });
    const auto lockedBy = [this] {
        return value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                     {kBuyerStock})
            .toString();
    };
    const auto lockAndLeave = [&] {
        const auto desk = loggedOnConnection(admin, QString(), QStringLiteral("A"));
        const auto session = sessionOn(*desk);
        ASSERT_EQ(session.size(), 1U);
        desk->write(frameOf(message(kLockingCommand, session.at(0)->id())));
        const auto reply = nextReply(*desk);
        ASSERT_EQ(reply.size(), 1U);
        ASSERT_EQ(reply.at(0)->args.item(1).arg(), QStringLiteral("True"));
        ASSERT_FALSE(lockedBy().isEmpty());
        QSignalSpy closed(server.get(), &qevClsMainServer::connectionClosed);
        desk->disconnectFromHost();
        ASSERT_TRUE(closed.wait(kServerWaitMs));
    };
    // Held for the payment that follows, the rows outlive the connection
    // (a desk connects anew for the payment), and come back when the
    // session has lain unused for the idle time.
    lockAndLeave();
    EXPECT_FALSE(lockedBy().isEmpty());
    server->expireIdleSessions(3600 * 1000);
    EXPECT_FALSE(lockedBy().isEmpty());
    server->expireIdleSessions(0);
    EXPECT_TRUE(lockedBy().isEmpty());
}

TEST_F(MainServerTest, SessionsGoWithTheirConnectionOrWhenIdle)
{
    {
        const auto desk = loggedOnConnection();
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(anotherDeskIsAnswered(*desk));
        EXPECT_EQ(server->openSessions(), 5);
        QSignalSpy closed(server.get(), &qevClsMainServer::connectionClosed);
        desk->disconnectFromHost();
        EXPECT_TRUE(closed.wait(kServerWaitMs));
    }
    EXPECT_EQ(server->openSessions(), 0);

    // A session held for the requests after it lives on without its
    // connection, until it has lain unused for the idle time.
    server->setHandler(kLockingCommand, qevClsMainServer::Kind::Read,
                       [this](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                           server->holdSession(request);
                           reply.args.Add(QStringLiteral("True"));
                       });
    const auto desk = loggedOnConnection();
    auto session = sessionOn(*desk);
    ASSERT_EQ(session.size(), 1U);
    desk->write(frameOf(message(kLockingCommand, session.at(0)->id())));
    ASSERT_EQ(nextReply(*desk).size(), 1U);
    ASSERT_TRUE(anotherDeskIsAnswered(*desk));
    EXPECT_EQ(server->openSessions(), 2);
    server->expireIdleSessions(3600 * 1000);
    EXPECT_EQ(server->openSessions(), 2);
    server->expireIdleSessions(0);
    EXPECT_EQ(server->openSessions(), 0);
    desk->write(frameOf(message(kLockingCommand, session.at(0)->id())));
    const auto refused = nextReply(*desk);
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused.at(0)->args.item(1).arg(), QStringLiteral("False"));
}

TEST_F(MainServerTest, BadInputIsRefusedOrClosedAndStoresNothing)
{
    const qint64 people = count(QStringLiteral("tblPerson"));
    const qint64 colors = count(QStringLiteral("tblCarColors"));
    const auto other = loggedOnConnection(admin, QString(), QStringLiteral("other"));
    const QByteArray good = frameOf(message(0, -1));
    QByteArray badSum = good;
    badSum[4] = char(badSum[4] ^ 0x01);
    QByteArray badTable = good;
    badTable[12] = 0; // a code of no bits
    qevClsInternetMsg crowded = message(63, 1);
    crowded.args.Add(QStringLiteral("PLACE"));
    const QString one = QStringLiteral("<qevClsArgument><arg>1</arg></qevClsArgument>");
    QString manyArgs;
    manyArgs.reserve(one.size() * 1000000);
    for (int i = 0; i < 1000000; ++i)
        manyArgs += one;
    QString crowdedText = crowded.ToString();
    crowdedText.replace(QStringLiteral("<qevClsArgument><arg>PLACE</arg></qevClsArgument>"),
                        manyArgs);
    ASSERT_GT(crowdedText.size(), one.size() * 1000000);
    // A request under a session the desk was given (when session is 0).
    const auto withId = [](qint32 command, qint32 id, qint32 employee) {
        return [command, id, employee](qint32 session) {
            qevClsInternetMsg msg = message(command, id == 0 ? session : id);
            msg.setEmployeeID(employee);
            msg.args.Add(qevClsColor(QStringLiteral("Bad"), -1).ToString());
            return frameOf(msg);
        };
    };
    // A request whose one argument is a record id.
    const auto withArgument = [](qint32 command, const QString& argument) {
        return [command, argument](qint32 session) {
            qevClsInternetMsg msg = message(command, session);
            msg.args.Add(argument);
            return frameOf(msg);
        };
    };
    const auto fixed = [](const QByteArray& bytes) {
        return [bytes](qint32) {
            return bytes;
        };
    };
    const struct {
        const char* name;
        std::function<QByteArray(qint32)> bytes;
        bool closeAfter; // the sender gives up: a frame cut short stays so
    } cases[] = {
        {"truncated frame", fixed(good.left(good.size() / 2)), true},
        {"frame that never ends", fixed(good.left(20) + QByteArray(200000, '\x55')), false},
        {"wrong checksum", fixed(badSum), false},
        {"wrong table", fixed(badTable), false},
        {"a million arguments", fixed(qevClsHuffman().encodeBytes(crowdedText.toLatin1())), false},
        {"negative session", withId(63, -5, admin), false},
        {"huge session", withId(63, 2147483647, admin), false},
        {"huge employee", withId(63, 0, 2147483647), false},
        {"another employee", withId(63, 0, nobody), false},
        {"negative record id", withArgument(56, QStringLiteral("-7")), false},
        {"record id past 32 bits", withArgument(172, QStringLiteral("2147483648")), false},
        {"huge record id", withArgument(186, QStringLiteral("99999999999999999999")), false},
        {"record id that is no number", withArgument(56, QStringLiteral("1e9")), false},
        {"unknown command", withId(9999, 0, admin), false},
        {"negative command", withId(-42, 0, admin), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto desk = loggedOnConnection();
        const auto session = sessionOn(*desk);
        ASSERT_EQ(session.size(), 1U);
        // A good request after the bad bytes: answered only where they did
        // not end the connection.
        desk->write(c.bytes(session.at(0)->id()) +
                    (c.closeAfter ? QByteArray() : frameOf(message(0, -1))));
        if (c.closeAfter)
            desk->disconnectFromHost();
        EXPECT_TRUE(anotherDeskIsAnswered(*other));
        // Whatever comes back is a refusal, or the connection is closed.
        if (!c.closeAfter) {
            for (const auto& reply : nextReply(*desk)) {
                if (reply->args.Count() > 0) {
                    EXPECT_EQ(reply->args.item(1).arg(), QStringLiteral("False"));
                }
            }
        }
    }
    EXPECT_EQ(count(QStringLiteral("tblPerson")), people);
    EXPECT_EQ(count(QStringLiteral("tblInvestments")), 0);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 0);
    EXPECT_EQ(count(QStringLiteral("tblCarColors")), colors);
}
