#include "service/LoopbackFixture.h"

#include "parties/PasswordHash.h"
#include "platform/DbConnection.h"
#include "service/FrameReceiver.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Generous: a busy two-core machine may take long, but a lost signal must
// fail the test rather than hang it.
constexpr int kSignalWaitMs = 30000;

// Waits until the socket has bytes to read or the peer has closed it; a
// closed socket ends the wait at once instead of at the time limit.
bool readableOrClosed(QTcpSocket& socket)
{
    if (socket.bytesAvailable() > 0)
        return true;
    if (socket.state() == QAbstractSocket::UnconnectedState)
        return false;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(kSignalWaitMs);
    loop.exec();
    return socket.bytesAvailable() > 0;
}

} // namespace

void LoopbackFixture::SetUp()
{
    VoreClientFixture::SetUp();
    for (int i = 0; i < 4; ++i)
        boxes.answerNext(MessageBoxPort::Answer::No);
    db.connect()->execute(
        QStringLiteral("UPDATE tblLocation SET LocationPassword = ? WHERE Location_ID = ?"),
        {PasswordHash::hash(kPassword), QStringLiteral("01")});
    serverSettings.certificate = testIdentity().certificate();
    serverSettings.key = testIdentity().key();
    // A failed log-on is still slowed, but by milliseconds: tests that try
    // several wrong employees wait on the refusals, not on the pause (the
    // pause's own tests set theirs).
    serverSettings.logOnDelayMs = 1;
    serverSettings.logOnDelayCapMs = 8;
    server = std::make_unique<qevClsMainServer>(client, serverSettings);
    QString reason;
    ASSERT_TRUE(server->listen(0, 0, &reason)) << reason.toStdString();
    const auto connection = db.connect();
    connection->execute(QStringLiteral("UPDATE tblInitialValues SET MainServerIP = ?, Port = ?"),
                        {QStringLiteral("127.0.0.1"), server->mainPort()});
    connection->execute(
        QStringLiteral("UPDATE tblLocation SET IP_Address = ?, Port = ? WHERE Location_ID = ?"),
        {QStringLiteral("127.0.0.1"), server->locationPort(), QStringLiteral("01")});
    networked = makeClient();
}

void LoopbackFixture::TearDown()
{
    networked.reset();
    server.reset();
}

std::unique_ptr<qevClsLocalClient> LoopbackFixture::makeClient(const QString& password,
                                                               qint32 employee,
                                                               const QString& employeePassword)
{
    qevClsLocalClient::Settings settings;
    settings.locationPassword = password;
    settings.pauseMs = 0;
    settings.serverFingerprint = testIdentity().fingerprint();
    auto made = std::make_unique<qevClsLocalClient>(settings);
    made->setEmployeeLogOn(employee, employeePassword);
    return made;
}

QByteArray LoopbackFixture::frameOf(const qevClsInternetMsg& msg)
{
    return qevClsHuffman().encodeBytes(msg.ToString().toLatin1());
}

qevClsInternetMsg LoopbackFixture::logOnMessage(const QString& password)
{
    qevClsInternetMsg logOn = message(qevClsInternetMsg::kLogOnCommand, -1);
    logOn.args.Add(password);
    return logOn;
}

qevClsInternetMsg LoopbackFixture::employeeLogOnMessage(qint32 employee, const QString& password,
                                                        const QString& desk)
{
    qevClsInternetMsg logOn = message(qevClsInternetMsg::kEmployeeLogOnCommand, -1);
    logOn.args.Add(QString::number(employee));
    logOn.args.Add(password);
    logOn.args.Add(desk);
    return logOn;
}

qevClsInternetMsg LoopbackFixture::message(qint32 command, qint32 id, const QString& location)
{
    qevClsInternetMsg msg;
    msg.setCommand(command);
    msg.setId(id);
    msg.setLocation(location);
    return msg;
}

bool LoopbackFixture::errorsHold(const qevClsErrorMsgs& errors, const QString& text)
{
    for (qint32 i = 1; i <= errors.Count(); ++i) {
        if (errors.item(i)->ErrorMsg() == text)
            return true;
    }
    return false;
}

const ServerCertificate& LoopbackFixture::testIdentity()
{
    static QTemporaryDir folder;
    static ServerCertificate identity;
    static const bool made = identity.loadOrCreate(folder.path(), nullptr);
    EXPECT_TRUE(made);
    return identity;
}

std::unique_ptr<QTcpSocket> LoopbackFixture::rawConnection()
{
    auto socket = std::make_unique<QSslSocket>();
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    QSignalSpy encrypted(socket.get(), &QSslSocket::encrypted);
    socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), server->mainPort());
    EXPECT_TRUE(encrypted.wait(kSignalWaitMs));
    return socket;
}

std::unique_ptr<QTcpSocket> LoopbackFixture::plainConnection()
{
    auto socket = std::make_unique<QTcpSocket>();
    QSignalSpy connected(socket.get(), &QTcpSocket::connected);
    socket->connectToHost(QStringLiteral("127.0.0.1"), server->mainPort());
    EXPECT_TRUE(connected.wait(kSignalWaitMs));
    return socket;
}

std::unique_ptr<QTcpSocket>
LoopbackFixture::loggedOnConnection(qint32 employee, const QString& password, const QString& desk)
{
    auto socket = rawConnection();
    socket->write(frameOf(logOnMessage(kPassword)) +
                  frameOf(employeeLogOnMessage(employee, password, desk)));
    const auto verdict = nextReply(*socket);
    EXPECT_EQ(verdict.size(), 1U);
    if (verdict.size() == 1U) {
        EXPECT_EQ(verdict.at(0)->Command(), qevClsInternetMsg::kEmployeeLogOnCommand);
        EXPECT_EQ(verdict.at(0)->args.item(1).arg(), QStringLiteral("True"));
    }
    return socket;
}

bool LoopbackFixture::closedByServer(QTcpSocket& socket)
{
    if (socket.state() == QAbstractSocket::UnconnectedState)
        return true;
    QSignalSpy disconnected(&socket, &QTcpSocket::disconnected);
    return disconnected.wait(kSignalWaitMs) || socket.state() == QAbstractSocket::UnconnectedState;
}

std::vector<std::unique_ptr<qevClsInternetMsg>> LoopbackFixture::nextReply(QTcpSocket& socket)
{
    FrameReceiver receiver;
    for (;;) {
        if (!readableOrClosed(socket))
            return {};
        FrameReceiver::Received received = receiver.receive(socket.readAll());
        if (!received.messages.empty() || received.broken)
            return std::move(received.messages);
    }
}
