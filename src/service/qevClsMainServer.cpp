#include "service/qevClsMainServer.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsEmployeeList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/SharedReadConnection.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsServerDispatch.h"
#include "service/qevClsVoreClient.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr qint32 kServerSessionCommand = 0;
constexpr qint32 kServerGetEmployee = 191;
constexpr qint32 kServerGetEmployeeList = 192;

void serverRefuse(qevClsInternetMsg& reply, const QString& why)
{
    reply.args.Clear();
    reply.args.Add(QStringLiteral("False"));
    reply.errmsgs.Add(why);
}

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
    addEmployeeHandlers();
    addTableHandlers();
}

void qevClsMainServer::holdSession(const qevClsInternetMsg& request)
{
    if (m_sessions.value(request.location()).contains(request.id()))
        m_held[request.location()].insert(request.id());
}

bool qevClsMainServer::releaseSession(const qevClsInternetMsg& request, qint32 session)
{
    if (!m_held[request.location()].remove(session))
        return false;
    m_sessions[request.location()].remove(session);
    return true;
}

void qevClsMainServer::addTableHandlers()
{
    qevClsServerDispatch::install(*this, m_facade);
}

qevClsMainServer::~qevClsMainServer()
{
    for (auto& [socket, connection] : m_connections) {
        socket->disconnect(this);
        socket->abort();
    }
}

bool qevClsMainServer::listen(quint16 mainPort, quint16 locationPort, QString* reason)
{
    try {
        if (!m_reads)
            m_reads = std::make_unique<SharedReadConnection>();
    } catch (const DbException& failure) {
        if (reason)
            *reason = failure.description();
        return false;
    }
    const auto open = [&](std::unique_ptr<QTcpServer>& server, quint16 port) {
        server = std::make_unique<QTcpServer>();
        connect(server.get(), &QTcpServer::newConnection, this,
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

void qevClsMainServer::setHandler(qint32 command, Kind kind, Handler handler)
{
    m_handlers[command] = {kind, std::move(handler)};
}

void qevClsMainServer::accept(QTcpServer* server)
{
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        m_connections[socket].receiver = std::make_unique<FrameReceiver>(m_settings.maxFrameBytes);
        // Requests and replies are small: send each at once.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (m_connections.erase(socket) > 0) {
                socket->deleteLater();
                emit connectionClosed();
            }
        });
    }
}

void qevClsMainServer::drop(QTcpSocket* socket)
{
    if (m_connections.erase(socket) == 0)
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit connectionClosed();
}

void qevClsMainServer::readFrom(QTcpSocket* socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    FrameReceiver::Received received = found->second.receiver->receive(socket->readAll());
    for (const auto& msg : received.messages) {
        const auto still = m_connections.find(socket);
        if (still == m_connections.end())
            return;
        handle(socket, still->second, *msg);
    }
    // Bytes that are no frame, or more than a frame may hold: the sender
    // is broken or hostile.
    if (received.broken)
        drop(socket);
}

void qevClsMainServer::handle(QTcpSocket* socket, Connection& connection,
                              const qevClsInternetMsg& msg)
{
    if (connection.location.isEmpty()) {
        if (!logOn(connection, msg))
            drop(socket);
        return;
    }
    // A connection speaks for the location it logged on for only.
    if (msg.location() != connection.location || msg.Command() == qevClsInternetMsg::kLogOnCommand)
        return;
    if (msg.Command() == kServerSessionCommand) {
        qevClsInternetMsg reply;
        reply.setId(m_nextSession++);
        reply.setCommand(kServerSessionCommand);
        reply.setLocation(msg.location());
        reply.setProvider(qevClsInternetMsg::MainServer);
        m_sessions[connection.location].insert(reply.id());
        send(socket, reply);
        emit answered(kServerSessionCommand);
        return;
    }
    answer(socket, connection, msg);
}

bool qevClsMainServer::logOn(Connection& connection, const qevClsInternetMsg& msg)
{
    if (msg.Command() != qevClsInternetMsg::kLogOnCommand || msg.args.Count() < 1 ||
        msg.location().isEmpty())
        return false;
    QString stored;
    try {
        stored = Module1::getDatabase()
                     ->scalar(QStringLiteral("SELECT LocationPassword FROM tblLocation WHERE "
                                             "Location_ID = ?"),
                              {msg.location()})
                     .toString();
    } catch (const DbException&) {
        return false;
    }
    // A location without a password set takes no connections.
    if (stored.isEmpty() || !passwordMatches(msg.location(), msg.args.item(1).arg(), stored))
        return false;
    connection.location = msg.location();
    return true;
}

bool qevClsMainServer::passwordMatches(const QString& location, const QString& password,
                                       const QString& stored)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, m_digestKey);
    mac.addData(Windows1252::fromUnicode(password));
    const QByteArray digest = mac.result();
    const auto known = m_verified.constFind(location);
    if (known != m_verified.cend() && known->stored == stored) {
        // Compared in constant time, like the hash itself.
        quint8 difference = known->digest.size() == digest.size() ? 0 : 1;
        for (qsizetype i = 0; i < qMin(digest.size(), known->digest.size()); ++i)
            difference |= quint8(digest[i] ^ known->digest[i]);
        if (difference == 0)
            return true;
    }
    if (!PasswordHash::verify(password, stored))
        return false;
    m_verified.insert(location, {stored, digest});
    return true;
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
    if (!m_sessions.value(connection.location).contains(msg.id())) {
        serverRefuse(reply,
                     QStringLiteral("The session of this request is not known to the server. "
                                    "Please try again."));
    } else if (handler == m_handlers.end()) {
        serverRefuse(reply, QStringLiteral("The server does not answer this request (command %1).")
                                .arg(msg.Command()));
    } else if (handler->second.first == Kind::Read || mayWrite(msg.EmployeeID(), reply)) {
        try {
            handler->second.second(msg, reply);
        } catch (const RaisedError& failure) {
            serverRefuse(reply, failure.description());
        } catch (const DbException& failure) {
            serverRefuse(reply, failure.description());
        }
    }
    if (!m_held.value(connection.location).contains(msg.id()))
        m_sessions[connection.location].remove(msg.id());
    send(socket, reply);
    emit answered(msg.Command());
}

bool qevClsMainServer::mayWrite(qint32 employeeId, qevClsInternetMsg& reply) const
{
    qevClsEmployee employee;
    employee.setId(employeeId);
    qevClsErrorMsgs errors;
    m_facade.GetEmployee(employee, errors);
    if (errors.Count() == 0 && employeeId > 0 && employee.current_Employee() &&
        !employee.Display_ID().isEmpty())
        return true;
    serverRefuse(reply, QStringLiteral("The employee with id %1 cannot do this: there is no such "
                                       "current employee.")
                            .arg(employeeId));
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
                   employee.setStoredPassword({});
                   reply.args.Add(employee.ToString());
                   serverCopyErrors(errors, reply.errmsgs);
               });
    setHandler(kServerGetEmployeeList, Kind::Read,
               [this](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                   qevClsErrorMsgs errors;
                   const auto list = m_facade.GetEmployeeList(errors);
                   for (qint32 i = 1; i <= list->Count(); ++i)
                       list->item(i)->setStoredPassword({});
                   reply.args.Add(list->ToString());
                   serverCopyErrors(errors, reply.errmsgs);
               });
}
