#pragma once

#include "service/FrameReceiver.h"
#include "service/qevClsHuffman.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QSettings;
class SharedReadConnection;
class QTcpServer;
class QTcpSocket;
class qevClsInternetMsg;
class qevClsVoreClient;

// The server the networked clients talk to: it listens on the main port
// and on the current location's port, hands out session ids and answers
// each request from the facade on its own database.
//
// A connection is answered only after it has logged on with its location's
// password (checked against the stored hash); a wrong one, or anything else
// first, closes it. A request needs a session issued to that connection;
// a writing request also an employee who is current (the facade's own
// access check then applies). Replies never carry password hashes.
class qevClsMainServer : public QObject {
    Q_OBJECT
public:
    struct Settings {
        // The address listened on; another than this machine's own only
        // when an administrator sets it ("Server/Address").
        QHostAddress address = QHostAddress::LocalHost;
        // Longest frame accepted ("Server/MaxFrameBytes").
        qint64 maxFrameBytes = qevClsHuffman::kDefaultMaxLength;

        static Settings read(const QSettings& settings);
    };

    // What a request handler gets and fills: the request, and the reply
    // whose id, command and location are already set.
    using Handler = std::function<void(const qevClsInternetMsg& request, qevClsInternetMsg& reply)>;
    enum class Kind { Read, Write };

    qevClsMainServer(qevClsVoreClient& facade, const Settings& settings, QObject* parent = nullptr);
    ~qevClsMainServer() override;

    // Listens on both ports (0 picks a free one); false with the reason when
    // either cannot be had. The same port twice listens once.
    bool listen(quint16 mainPort, quint16 locationPort, QString* reason);
    quint16 mainPort() const;
    quint16 locationPort() const;
    // The ports the database names: tblInitialValues.Port and the current
    // location's Port.
    static bool storedPorts(quint16* mainPort, quint16* locationPort, QString* reason);

    // Adds or replaces the answer to a command.
    void setHandler(qint32 command, Kind kind, Handler handler);

    int openConnections() const { return int(m_connections.size()); }

    // Keeps the request's session after its reply, for the requests that
    // follow on the same record (a payment after what is owed, a ledger's
    // changes); released by giving it back.
    void holdSession(const qevClsInternetMsg& request);
    // Gives a held session of the request's location back; false when the
    // location holds no such session.
    bool releaseSession(const qevClsInternetMsg& request, qint32 session);

signals:
    // A connection was closed by the server (a refused log-on, a broken
    // stream) or by its client.
    void connectionClosed();
    // A request was answered.
    void answered(qint32 command);

private:
    struct Connection {
        std::unique_ptr<FrameReceiver> receiver;
        QString location; // empty until logged on
    };
    void accept(QTcpServer* server);
    void readFrom(QTcpSocket* socket);
    void handle(QTcpSocket* socket, Connection& connection, const qevClsInternetMsg& msg);
    bool logOn(Connection& connection, const qevClsInternetMsg& msg);
    bool passwordMatches(const QString& location, const QString& password, const QString& stored);
    void answer(QTcpSocket* socket, Connection& connection, const qevClsInternetMsg& msg);
    bool mayWrite(qint32 employeeId, qevClsInternetMsg& reply) const;
    void send(QTcpSocket* socket, const qevClsInternetMsg& reply);
    void drop(QTcpSocket* socket);
    void addEmployeeHandlers();
    void addTableHandlers();

    qevClsVoreClient& m_facade;
    Settings m_settings;
    qevClsHuffman m_codec;
    // The server's reads share one connection for its whole life; every
    // request opening the database anew would cost more than the request.
    std::unique_ptr<SharedReadConnection> m_reads;
    std::unique_ptr<QTcpServer> m_main;
    std::unique_ptr<QTcpServer> m_location;
    std::map<QTcpSocket*, Connection> m_connections;
    std::map<qint32, std::pair<Kind, Handler>> m_handlers;
    qint32 m_nextSession = 1;
    // The sessions each location was given: a client connects anew for
    // most requests, so a session outlives its connection. One not held is
    // given up with its reply.
    QHash<QString, QSet<qint32>> m_sessions;
    QHash<QString, QSet<qint32>> m_held;
    // The last password each location logged on with, as a keyed digest:
    // a client connects anew for most requests, and the stored hash is
    // made to be slow to check. A changed stored hash is checked again.
    struct Verified {
        QString stored;
        QByteArray digest;
    };
    QHash<QString, Verified> m_verified;
    QByteArray m_digestKey;
};
