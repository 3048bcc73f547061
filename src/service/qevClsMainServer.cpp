#include "service/qevClsMainServer.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsEmployeeList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"
#include "service/ServerArgumentReader.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsServerDispatch.h"
#include "service/qevClsServerLocationScope.h"
#include "service/qevClsServerRecordIds.h"
#include "service/qevClsVoreClient.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <unistd.h>

namespace {

constexpr qint32 kServerSessionCommand = 0;
// A request that brings the server up to date; it needs no session.
constexpr qint32 kForceUpdateCommand = 95;
constexpr qint32 kServerGetEmployee = 191;
constexpr qint32 kServerGetEmployeeList = 192;

void serverRefuse(qevClsInternetMsg& reply, const QString& why)
{
    reply.args.Clear();
    reply.args.Add(QStringLiteral("False"));
    reply.errmsgs.Add(why);
}

// Takes a TLS connection only while the caps leave room for it (one beyond
// them is closed as it comes, before any TLS work), holds it through its
// handshake for the time given at most, and hands it over once encrypted.
class CappedTlsServer : public QTcpServer {
public:
    CappedTlsServer(QSslConfiguration configuration, int handshakeMs,
                    std::function<bool(const QHostAddress&)> admits,
                    std::function<void(QTcpSocket*)> holds)
        : m_configuration(std::move(configuration)), m_handshakeMs(handshakeMs),
          m_admits(std::move(admits)), m_holds(std::move(holds))
    {}

protected:
    void incomingConnection(qintptr handle) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            ::close(int(handle));
            delete socket;
            return;
        }
        if (!m_admits(socket->peerAddress())) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        m_holds(socket);
        socket->setSslConfiguration(m_configuration);
        auto* handshake = new QTimer(socket);
        handshake->setSingleShot(true);
        const auto letGo = [socket] {
            socket->abort();
            socket->deleteLater();
        };
        connect(handshake, &QTimer::timeout, this, letGo);
        connect(socket, &QAbstractSocket::errorOccurred, this, letGo);
        connect(socket, &QSslSocket::encrypted, this, [this, socket, handshake] {
            handshake->stop();
            socket->disconnect(this);
            addPendingConnection(socket);
        });
        handshake->start(m_handshakeMs);
        socket->startServerEncryption();
    }

private:
    QSslConfiguration m_configuration;
    int m_handshakeMs;
    std::function<bool(const QHostAddress&)> m_admits;
    std::function<void(QTcpSocket*)> m_holds;
};

void serverCopyErrors(const qevClsErrorMsgs& from, qevClsErrorMsgs& to)
{
    for (qint32 i = 1; i <= from.Count(); ++i)
        to.Add(from.item(i)->ErrorMsg());
}

} // namespace

qevClsMainServer::Settings qevClsMainServer::Settings::read(const QSettings& settings)
{
    Settings read;
    const QString address = settings.value(QStringLiteral("Server/Address")).toString();
    if (!address.isEmpty())
        read.address = QHostAddress(address);
    read.maxFrameBytes =
        settings.value(QStringLiteral("Server/MaxFrameBytes"), read.maxFrameBytes).toLongLong();
    read.sessionIdleSeconds =
        settings.value(QStringLiteral("Server/SessionIdleSeconds"), read.sessionIdleSeconds)
            .toInt();
    read.logOnDelayMs =
        settings.value(QStringLiteral("Server/LogOnDelayMs"), read.logOnDelayMs).toInt();
    read.logOnDelayCapMs =
        settings.value(QStringLiteral("Server/LogOnDelayCapMs"), read.logOnDelayCapMs).toInt();
    read.plainFrames = settings.value(QStringLiteral("Server/PlainFrames"), false).toBool();
    const auto number = [&settings](const char* key, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        field = Field(settings.value(QLatin1String(key), qlonglong(field)).toLongLong());
    };
    number("Server/LogOnSeconds", read.logOnSeconds);
    number("Server/MaxConnections", read.maxConnections);
    number("Server/MaxConnectionsPerAddress", read.maxConnectionsPerAddress);
    number("Server/MaxRequestBytes", read.maxRequestBytes);
    number("Server/MaxRequestArguments", read.maxRequestArguments);
    number("Server/MaxSessionsPerConnection", read.maxSessionsPerConnection);
    return read;
}

qevClsMainServer::qevClsMainServer(qevClsVoreClient& facade, const Settings& settings,
                                   QObject* parent)
    : QObject(parent), m_facade(facade), m_settings(settings)
{
    m_codec.setMaxLength(settings.maxFrameBytes);
    m_digestKey.resize(32);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(m_digestKey.data()),
                                          m_digestKey.size() / 4);
    // Lock owners of different server runs should not meet in rows a run
    // left locked.
    m_nextLockOwner = 1000000 + qint32(QRandomGenerator::system()->bounded(1000000000));
    m_checks.setMaxThreadCount(2);
    m_clock.start();
    m_idleSweep.setInterval(qBound(1000, m_settings.sessionIdleSeconds * 250, 60000));
    connect(&m_idleSweep, &QTimer::timeout, this,
            [this] { expireIdleSessions(qint64(m_settings.sessionIdleSeconds) * 1000); });
    m_idleSweep.start();
    m_silenceSweep.setInterval(qBound(100, m_settings.logOnSeconds * 250, 1000));
    connect(&m_silenceSweep, &QTimer::timeout, this, [this] { closeSilentConnections(); });
    m_silenceSweep.start();
    addEmployeeHandlers();
    addTableHandlers();
}

void qevClsMainServer::holdSession(const qevClsInternetMsg& request)
{
    const auto found = m_sessions.find(request.id());
    if (m_current && found != m_sessions.end())
        found->second.held = true;
}

bool qevClsMainServer::releaseSession(const qevClsInternetMsg& request, qint32 session)
{
    Q_UNUSED(request)
    // Only the desk a session was given to gives it back.
    const auto found = m_sessions.find(session);
    if (!m_current || found == m_sessions.end() || !found->second.held ||
        m_lockOwners.value(found->second.deskKey) != m_current->lockOwner)
        return false;
    m_sessions.erase(found);
    m_holds.releaseSession(session);
    return true;
}

void qevClsMainServer::expireIdleSessions(qint64 idleMs)
{
    const qint64 now = m_clock.elapsed();
    QSet<QString> leftHolding;
    std::erase_if(m_sessions, [&](const auto& entry) {
        if (now - entry.second.lastUsedMs < idleMs)
            return false;
        if (entry.second.held)
            leftHolding.insert(entry.second.deskKey);
        return true;
    });
    m_holds.expire(now, idleMs);
    for (const QString& deskKey : std::as_const(leftHolding))
        giveBackRows(deskKey);
    // A peer's failures are forgotten once the longest pause has passed
    // twice over.
    const qint64 forget = 2LL * m_settings.logOnDelayCapMs;
    for (auto it = m_failures.begin(); it != m_failures.end();)
        it = now - it->lastMs > forget ? m_failures.erase(it) : std::next(it);
}

qint32 qevClsMainServer::lockOwnerOf(const QString& deskKey)
{
    auto found = m_lockOwners.find(deskKey);
    if (found == m_lockOwners.end())
        found = m_lockOwners.insert(deskKey, m_nextLockOwner++);
    return found.value();
}

void qevClsMainServer::giveBackRows(const QString& deskKey)
{
    // The buyer rows a desk locks across requests stay locked under a
    // session held for what follows (a payment, a removal); once none is
    // left, unused, nobody would ever free them.
    const bool stillHeld =
        std::any_of(m_sessions.cbegin(), m_sessions.cend(), [&](const auto& entry) {
            return entry.second.held && entry.second.deskKey == deskKey;
        });
    if (stillHeld || !m_lockOwners.contains(deskKey))
        return;
    try {
        TransactionScope tx;
        tx.connection()->execute(
            QStringLiteral("UPDATE tblBuyerDeals SET Locked_By = NULL WHERE TRIM(Locked_By) = ?"),
            {QString::number(m_lockOwners.value(deskKey))});
        tx.commit();
    } catch (const DbException&) {
        // Left locked: an administrator's desk frees them.
    }
}

void qevClsMainServer::addTableHandlers()
{
    qevClsServerDispatch::install(*this, m_facade);
}

qevClsMainServer::~qevClsMainServer()
{
    m_checks.waitForDone();
    for (auto& [socket, connection] : m_connections) {
        socket->disconnect(this);
        socket->abort();
    }
    // The listeners own their sockets; they go while what counts the
    // sockets is still here.
    m_main.reset();
    m_location.reset();
    m_held.clear();
}

bool qevClsMainServer::listen(quint16 mainPort, quint16 locationPort, QString* reason)
{
    try {
        // A server whose database cannot be opened does not listen.
        Module1::getDatabase();
    } catch (const DbException& failure) {
        if (reason)
            *reason = failure.description();
        return false;
    }
    if (!m_settings.plainFrames && (m_settings.certificate.isNull() || m_settings.key.isNull())) {
        if (reason)
            *reason = QStringLiteral("The server has no certificate to speak TLS with.");
        return false;
    }
    const auto open = [&](std::unique_ptr<QTcpServer>& server, quint16 port) {
        if (m_settings.plainFrames) {
            server = std::make_unique<QTcpServer>();
        } else {
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(m_settings.certificate);
            configuration.setPrivateKey(m_settings.key);
            configuration.setProtocol(QSsl::TlsV1_2OrLater);
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            auto secure = std::make_unique<CappedTlsServer>(
                configuration, m_settings.logOnSeconds * 1000,
                [this](const QHostAddress& peer) { return roomFor(peer); },
                [this](QTcpSocket* socket) { track(socket); });
            server = std::move(secure);
        }
        // The caps bound the connections held, not the queue's own small
        // default.
        server->setMaxPendingConnections(qMax(1, m_settings.maxConnections));
        // Nor the system's queue of connections not yet taken: one that
        // overflows leaves desks waiting on their retries.
        server->setListenBacklogSize(qMax(50, m_settings.maxConnections));
        // A TLS connection is handed over once its handshake is done.
        connect(server.get(), &QTcpServer::pendingConnectionAvailable, this,
                [this, raw = server.get()] { accept(raw); });
        if (server->listen(m_settings.address, port))
            return true;
        if (reason)
            *reason = QStringLiteral("The server cannot listen on %1 port %2: %3")
                          .arg(m_settings.address.toString())
                          .arg(port)
                          .arg(server->errorString());
        return false;
    };
    if (!open(m_main, mainPort))
        return false;
    if (locationPort != 0 && locationPort == mainPort)
        return true;
    return open(m_location, locationPort);
}

quint16 qevClsMainServer::mainPort() const
{
    return m_main ? m_main->serverPort() : 0;
}

quint16 qevClsMainServer::locationPort() const
{
    return m_location ? m_location->serverPort() : mainPort();
}

bool qevClsMainServer::storedPorts(quint16* mainPort, quint16* locationPort, QString* reason)
{
    try {
        const auto db = Module1::getDatabase();
        *mainPort = quint16(
            db->scalar(QStringLiteral("SELECT Port FROM tblInitialValues ORDER BY ID")).toUInt());
        *locationPort = quint16(
            db->scalar(QStringLiteral("SELECT Port FROM tblLocation WHERE isCurrentLocation = ?"),
                       {true})
                .toUInt());
        return true;
    } catch (const DbException& failure) {
        if (reason)
            *reason = failure.description();
        return false;
    }
}

QStringList qevClsMainServer::unsetPortNotices(quint16 storedMain, quint16 storedLocation,
                                               quint16 listeningMain, quint16 listeningLocation)
{
    QStringList notices;
    if (storedMain == 0)
        notices << QStringLiteral(
                       "The main server's port is not set (tblInitialValues.Port is 0): "
                       "this start listens on port %1, which the system picked, and the "
                       "next start picks another, so the desks cannot find it. No window "
                       "sets it: set the column Port of tblInitialValues to a fixed free "
                       "port (the desks read the same column) and start the server "
                       "again.")
                       .arg(listeningMain);
    if (storedLocation == 0)
        notices << QStringLiteral(
                       "The current location's port is not set (its Port in tblLocation "
                       "is 0): this start listens on port %1, which the system picked. "
                       "Set the location's Port in the preferences window (Location tab, "
                       "at most 36364) and start the server again.")
                       .arg(listeningLocation);
    return notices;
}

void qevClsMainServer::setHandler(qint32 command, Kind kind, Handler handler)
{
    m_handlers[command] = {kind, std::move(handler)};
}

void qevClsMainServer::accept(QTcpServer* server)
{
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        if (!m_held.contains(socket)) {
            if (!roomFor(socket->peerAddress())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            track(socket);
        }
        Connection& connection = m_connections[socket];
        connection.openedMs = m_clock.elapsed();
        connection.lastHeardMs = connection.openedMs;
        // Until the desk has logged on it gets no more room than a log-on
        // needs, in the frame and in what is read ahead of it.
        connection.receiver = std::make_unique<FrameReceiver>(kLogOnFrameBytes);
        connection.peer = socket->peerAddress();
        socket->setReadBufferSize(kLogOnFrameBytes);
        // Requests and replies are small: send each at once.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
    }
}

void qevClsMainServer::drop(QTcpSocket* socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    m_connections.erase(found);
    // The place it held is free at once: the handlers that would free it
    // on its close are cut below.
    m_held.remove(socket);
    // Sessions given on this connection and not held for later requests
    // go with it.
    std::erase_if(m_sessions, [socket](const auto& entry) {
        return entry.second.issuedOn == socket && !entry.second.held;
    });
    for (auto& [id, session] : m_sessions) {
        if (session.issuedOn == socket)
            session.issuedOn = nullptr;
    }
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit connectionClosed();
}

void qevClsMainServer::readFrom(QTcpSocket* socket)
{
    for (;;) {
        auto found = m_connections.find(socket);
        if (found == m_connections.end())
            return;
        Connection& connection = found->second;
        if (connection.checking)
            return; // the rest waits for the log-on's outcome
        if (!connection.backlog.empty()) {
            Pending next = std::move(connection.backlog.front());
            connection.backlog.pop_front();
            if (!next.msg) {
                refuse(socket, next.unread.id, next.unread.command, next.unread.reason);
                continue;
            }
            // One guard per message: whatever its text makes fail ends
            // the connection before the log-on, and is the desk's error
            // reply after it; the server goes on serving everyone.
            try {
                handle(socket, connection, *next.msg);
            } catch (const RaisedError& failure) {
                refuse(socket, next.msg->id(), next.msg->Command(), failure.description());
            } catch (const DbException& failure) {
                refuse(socket, next.msg->id(), next.msg->Command(), failure.description());
            } catch (const std::exception& failure) {
                refuse(socket, next.msg->id(), next.msg->Command(),
                       QString::fromLocal8Bit(failure.what()));
            }
            continue;
        }
        if (socket->bytesAvailable() == 0)
            return;
        connection.lastHeardMs = m_clock.elapsed();
        take(connection, connection.receiver->receive(socket->readAll()));
    }
}

void qevClsMainServer::take(Connection& connection, FrameReceiver::Received received)
{
    // Messages and refusals in the order they came.
    auto unread = received.unread.begin();
    for (std::size_t i = 0; i <= received.messages.size(); ++i) {
        for (; unread != received.unread.end() && unread->before == i; ++unread)
            connection.backlog.push_back({nullptr, std::move(*unread)});
        if (i < received.messages.size())
            connection.backlog.push_back({std::move(received.messages[i]), {}});
    }
    // Bytes that are no frame, or more than a frame may hold: the sender
    // is broken or hostile. What came before it is still answered.
    if (received.broken)
        connection.backlog.push_back({nullptr, {0, {}, -1, -1, {}}});
}

void qevClsMainServer::refuse(QTcpSocket* socket, qint32 id, qint32 command, const QString& why)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    Connection& connection = found->second;
    if (connection.desk.employee == 0 || why.isEmpty()) {
        drop(socket);
        return;
    }
    // The reply goes to the location the connection logged on for, never
    // with text the desk sent.
    qevClsInternetMsg reply;
    reply.setId(id);
    reply.setCommand(command);
    reply.setLocation(connection.location);
    reply.setProvider(qevClsInternetMsg::MainServer);
    serverRefuse(reply, why);
    const auto session = m_sessions.find(id);
    if (session != m_sessions.end() && !session->second.held &&
        session->second.deskKey == connection.deskKey)
        m_sessions.erase(session);
    send(socket, reply);
    emit answered(command);
}

bool qevClsMainServer::roomFor(const QHostAddress& peer) const
{
    if (m_held.size() >= m_settings.maxConnections)
        return false;
    const QString address = peer.toString();
    qsizetype fromPeer = 0;
    for (const QString& held : m_held)
        fromPeer += held == address ? 1 : 0;
    return fromPeer < m_settings.maxConnectionsPerAddress;
}

void qevClsMainServer::track(QTcpSocket* socket)
{
    m_held.insert(socket, socket->peerAddress().toString());
    // A closed connection leaves the count at once: its deferred deletion
    // waits for the event loop it was asked in, which a desk waiting on a
    // reply in a nested loop does not return to.
    connect(socket, &QAbstractSocket::disconnected, this,
            [this, socket] { m_held.remove(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { m_held.remove(socket); });
}

void qevClsMainServer::closeSilentConnections()
{
    const qint64 now = m_clock.elapsed();
    const qint64 logOnMs = qint64(m_settings.logOnSeconds) * 1000;
    const qint64 idleMs = qint64(m_settings.sessionIdleSeconds) * 1000;
    std::vector<QTcpSocket*> silent;
    for (const auto& [socket, connection] : m_connections) {
        // A log-on being checked, or pausing before its check, is the
        // server's delay, not the desk's; one still waiting for its turn
        // behind its address's other log-ons is closed on time.
        const bool late = connection.desk.employee == 0 &&
                          (!connection.checking || connection.queued) &&
                          now - connection.openedMs > logOnMs;
        const bool idle = connection.desk.employee != 0 && now - connection.lastHeardMs > idleMs;
        if (late || idle)
            silent.push_back(socket);
    }
    for (QTcpSocket* socket : silent)
        drop(socket);
}

QString qevClsMainServer::refusalToServe()
{
    if (!Module1::getAdminPassword().isEmpty())
        return {};
    return QStringLiteral(
        "This database has no administrator password, so every employee would act as the "
        "administrator. Start the program (trevalin-dxm) once on this database and data folder "
        "and set the administrator password it asks for; then start the server again.");
}

void qevClsMainServer::handle(QTcpSocket* socket, Connection& connection,
                              const qevClsInternetMsg& msg)
{
    if (connection.location.isEmpty()) {
        logOn(socket, connection, msg);
        return;
    }
    if (connection.desk.employee == 0) {
        employeeLogOn(socket, connection, msg);
        return;
    }
    // A connection speaks for the location it logged on for only, and logs
    // on once.
    if (msg.location() != connection.location) {
        refuse(socket, msg.id(), msg.Command(),
               QStringLiteral("This connection is logged on for location %1 only.")
                   .arg(connection.location));
        return;
    }
    if (msg.Command() == qevClsInternetMsg::kLogOnCommand ||
        msg.Command() == qevClsInternetMsg::kEmployeeLogOnCommand) {
        refuse(socket, msg.id(), msg.Command(),
               QStringLiteral("This connection has logged on already."));
        return;
    }
    if (msg.Command() == kServerSessionCommand) {
        const auto held =
            std::count_if(m_sessions.cbegin(), m_sessions.cend(), [socket](const auto& entry) {
                return entry.second.issuedOn == socket && !entry.second.held;
            });
        if (held >= m_settings.maxSessionsPerConnection) {
            refuse(socket, msg.id(), msg.Command(),
                   QStringLiteral("This connection holds %1 unused sessions, the most it may "
                                  "hold; a session is given back with its request's reply.")
                       .arg(held));
            return;
        }
        qevClsInternetMsg reply;
        reply.setId(m_nextSession++);
        reply.setCommand(kServerSessionCommand);
        reply.setLocation(msg.location());
        reply.setProvider(qevClsInternetMsg::MainServer);
        m_sessions[reply.id()] = {connection.deskKey, socket, false, m_clock.elapsed()};
        send(socket, reply);
        emit answered(kServerSessionCommand);
        return;
    }
    answer(socket, connection, msg);
}

void qevClsMainServer::answer(QTcpSocket* socket, Connection& connection,
                              const qevClsInternetMsg& msg)
{
    qevClsInternetMsg reply;
    reply.setId(msg.id());
    reply.setCommand(msg.Command());
    reply.setLocation(msg.location());
    reply.setProvider(qevClsInternetMsg::MainServer);
    const auto handler = m_handlers.find(msg.Command());
    const auto session = m_sessions.find(msg.id());
    // A logged-on desk asks the server to bring itself up to date under no
    // session: the request reads and changes nothing a session guards.
    const bool sessionless = msg.id() == -1 && msg.Command() == kForceUpdateCommand;
    if (!sessionless &&
        (session == m_sessions.end() || session->second.deskKey != connection.deskKey)) {
        serverRefuse(reply,
                     QStringLiteral("The session of this request is not known to the server. "
                                    "Please try again."));
    } else if (handler == m_handlers.end()) {
        serverRefuse(reply, QStringLiteral("The server does not answer this request (command %1).")
                                .arg(msg.Command()));
    } else if (std::optional<qevClsServerRecordHolds::Record> changed;
               mayAct(connection, msg, reply) && admitted(connection, msg, changed, reply)) {
        if (!sessionless)
            session->second.lastUsedMs = m_clock.elapsed();
        // The request is made for the desk's proven employee, under the
        // desk's own lock owner.
        qevClsInternetMsg bound = msg;
        bound.setEmployeeID(connection.desk.employee);
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        const qint32 previousOwner = locker.id();
        locker.setId(connection.desk.lockOwner);
        m_current = &connection.desk;
        const auto restore = qScopeGuard([&] {
            locker.setId(previousOwner);
            m_current = nullptr;
        });
        try {
            handler->second.second(bound, reply);
            if (!connection.desk.administrator &&
                !qevClsServerLocationScope::allowsReply(msg, reply, connection.location)) {
                reply.args.Clear();
                reply.errmsgs.Clear();
                serverRefuse(reply, qevClsServerLocationScope::kRefusal);
            }
            keepHolds(connection, msg, changed, reply);
        } catch (const RaisedError& failure) {
            serverRefuse(reply, failure.description());
        } catch (const DbException& failure) {
            serverRefuse(reply, failure.description());
        }
    }
    const auto after = m_sessions.find(msg.id());
    if (after != m_sessions.end() && !after->second.held &&
        after->second.deskKey == connection.deskKey)
        m_sessions.erase(after);
    send(socket, reply);
    emit answered(msg.Command());
}

bool qevClsMainServer::admitted(const Connection& connection, const qevClsInternetMsg& msg,
                                std::optional<qevClsServerRecordHolds::Record>& changed,
                                qevClsInternetMsg& reply) const
{
    try {
        if (!connection.desk.administrator &&
            !qevClsServerLocationScope::allows(msg, connection.location)) {
            serverRefuse(reply, qevClsServerLocationScope::kRefusal);
            return false;
        }
        if (const auto unstored = qevClsServerRecordIds::unstoredIn(msg)) {
            serverRefuse(reply,
                         ServerArgumentReader::refusal(msg, unstored->argument,
                                                       QStringLiteral("it names no stored row"))
                             .description());
            return false;
        }
        changed = qevClsServerRecordHolds::changedBy(msg);
    } catch (const RaisedError& failure) {
        serverRefuse(reply, failure.description());
        return false;
    } catch (const DbException& failure) {
        serverRefuse(reply, failure.description());
        return false;
    }
    if (changed && m_holds.heldByAnother(*changed, connection.deskKey)) {
        serverRefuse(reply, qevClsServerRecordHolds::kRefusal);
        return false;
    }
    return true;
}

void qevClsMainServer::keepHolds(const Connection& connection, const qevClsInternetMsg& msg,
                                 const std::optional<qevClsServerRecordHolds::Record>& changed,
                                 const qevClsInternetMsg& reply)
{
    // The holder's change went through: the record is free again.
    if (changed && reply.args.Count() > 0 && reply.args.item(1).arg() == QStringLiteral("True"))
        m_holds.release(*changed, connection.deskKey);
    if (const auto loaded = qevClsServerRecordHolds::loadedBy(msg, reply))
        m_holds.hold(*loaded, connection.deskKey, msg.id(), m_clock.elapsed());
}

bool qevClsMainServer::mayAct(const Connection& connection, const qevClsInternetMsg& msg,
                              qevClsInternetMsg& reply) const
{
    // A request that names no employee (0, or -1, as some send) is made for
    // the desk's own.
    if (msg.EmployeeID() > 0 && msg.EmployeeID() != connection.desk.employee) {
        serverRefuse(reply, QStringLiteral("This desk is logged on for employee %1; it cannot act "
                                           "for employee %2.")
                                .arg(connection.desk.employee)
                                .arg(msg.EmployeeID()));
        return false;
    }
    qevClsEmployee employee;
    employee.setId(connection.desk.employee);
    qevClsErrorMsgs errors;
    m_facade.GetEmployee(employee, errors);
    if (errors.Count() == 0 && employee.current_Employee() && !employee.Display_ID().isEmpty())
        return true;
    serverRefuse(reply, QStringLiteral("The employee with id %1 cannot do this: there is no such "
                                       "current employee.")
                            .arg(connection.desk.employee));
    return false;
}

void qevClsMainServer::send(QTcpSocket* socket, const qevClsInternetMsg& reply)
{
    socket->write(m_codec.encodeBytes(Windows1252::fromUnicode(reply.ToString())));
}

void qevClsMainServer::addEmployeeHandlers()
{
    // Employees go out without their stored password hashes.
    setHandler(kServerGetEmployee, Kind::Read,
               [this](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                   if (request.args.Count() < 1) {
                       serverRefuse(reply, QStringLiteral("The request names no employee."));
                       return;
                   }
                   qevClsEmployee employee;
                   employee.setId(ValueText::toLong(request.args.item(1).arg()));
                   qevClsErrorMsgs errors;
                   m_facade.GetEmployee(employee, errors);
                   employee.withholdPassword();
                   reply.args.Add(employee.ToString());
                   serverCopyErrors(errors, reply.errmsgs);
               });
    setHandler(kServerGetEmployeeList, Kind::Read,
               [this](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                   qevClsErrorMsgs errors;
                   const auto list = m_facade.GetEmployeeList(errors);
                   for (qint32 i = 1; i <= list->Count(); ++i)
                       list->item(i)->withholdPassword();
                   reply.args.Add(list->ToString());
                   serverCopyErrors(errors, reply.errmsgs);
               });
}
