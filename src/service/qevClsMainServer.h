#pragma once

#include "service/FrameReceiver.h"
#include "service/qevClsHuffman.h"
#include "service/qevClsServerRecordHolds.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSettings;
class QTcpServer;
class QTcpSocket;
class qevClsInternetMsg;
class qevClsVoreClient;

// The server the networked clients talk to: it listens on the main port
// and on the current location's port, hands out session ids and answers
// each request from the facade on its own database. Connections are TLS
// under the server's own certificate unless it is set to plain frames.
//
// A connection is answered only after it has logged on with its location's
// password and then proven its desk's employee with that employee's own
// password (both checked against the stored hashes, off the server's
// thread, a peer's failed log-ons slowed down); a wrong one, or anything
// else first, closes it. Until then a frame may hold 64 KiB at most. Every
// request is made as the proven employee: one naming another is refused.
// A request needs a session issued to that desk; the facade's own access
// check then applies. A desk whose employee may not see every location
// reaches only its own location's data (qevClsServerLocationScope). Replies never
// carry password hashes. Rows the desk locks are locked in the desk's own
// name, and given back when the session held for them lies unused for the
// idle time; a record it loaded for change is held for it
// (qevClsServerRecordHolds).
class qevClsMainServer : public QObject {
    Q_OBJECT
public:
    struct Settings {
        // The address listened on; another than this machine's own only
        // when an administrator sets it ("Server/Address").
        QHostAddress address = QHostAddress::LocalHost;
        // Longest frame accepted after the log-on ("Server/MaxFrameBytes"):
        // twice the longest request kept (maxRequestBytes), some ninety
        // full sales. A frame announcing more closes its connection at its
        // header, before any of it is decoded, so that no desk's frame
        // keeps the others' answers waiting for long.
        qint64 maxFrameBytes = 2LL * 1024 * 1024;
        // How long a session may lie unused before it is given up
        // ("Server/SessionIdleSeconds").
        int sessionIdleSeconds = 15 * 60;
        // The pause before a peer's next log-on is checked after a failed
        // one, doubled with every further failure up to the cap
        // ("Server/LogOnDelayMs", "Server/LogOnDelayCapMs").
        int logOnDelayMs = 500;
        int logOnDelayCapMs = 30000;
        // How long a connection may take to finish its TLS handshake and
        // log on before it is closed ("Server/LogOnSeconds").
        int logOnSeconds = 10;
        // The connections held at once, from one address and in all; new
        // ones beyond either are closed at once ("Server/MaxConnections",
        // "Server/MaxConnectionsPerAddress").
        int maxConnections = 512;
        int maxConnectionsPerAddress = 32;
        // The longest request and the most arguments a logged-on desk may
        // send; a longer one is read through unkept and refused
        // ("Server/MaxRequestBytes", "Server/MaxRequestArguments"). A full
        // sale, the largest request a desk sends, is about 23 KB of text in
        // one argument (network bench); the longest request of the table
        // has 37 arguments.
        qint64 maxRequestBytes = 1024 * 1024;
        qint32 maxRequestArguments = 256;
        // The sessions one connection may hold given out and not yet used;
        // one more is refused until it uses or gives one back
        // ("Server/MaxSessionsPerConnection"). A desk asks one for each
        // request and sends the request at once; a session kept for the
        // rows a request locked is used, and is not counted.
        qint32 maxSessionsPerConnection = 16;
        // Desks talk TLS with the server unless it is set to speak the
        // plain frames ("Server/PlainFrames"), for trusted networks only.
        bool plainFrames = false;
        // The server's own certificate and key (ServerCertificate).
        QSslCertificate certificate;
        QSslKey key;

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
    // What the server says at its start of a port the database leaves at 0:
    // the system picked the one it listens on for this start only, which no
    // desk can find, and which setting fixes it. Empty when both are set.
    static QStringList unsetPortNotices(quint16 storedMain, quint16 storedLocation,
                                        quint16 listeningMain, quint16 listeningLocation);

    // Adds or replaces the answer to a command.
    void setHandler(qint32 command, Kind kind, Handler handler);

    int openConnections() const { return int(m_connections.size()); }
    // The connections held, in their TLS handshake or after it.
    int heldConnections() const { return int(m_held.size()); }
    // The sessions given out and not yet given back or expired.
    int openSessions() const { return int(m_sessions.size()); }
    // Gives up every session unused for longer than the time given (the
    // idle setting's, on a timer).
    void expireIdleSessions(qint64 idleMs);
    // The pause the next log-on from that address waits before its check.
    int logOnDelay(const QHostAddress& peer) const;
    // The longest frame a connection may send before it has logged on.
    static constexpr qint64 kLogOnFrameBytes = 64 * 1024;
    // Why the server may not serve the current database, empty when it may:
    // a database without an administrator password lets every employee act
    // as one.
    static QString refusalToServe();
    // Closes the connections that have not logged on in time and the
    // logged-on ones silent for the idle time (on a timer).
    void closeSilentConnections();

    // The employee a request is made for: the one its desk proved.
    // Handlers read it rather than the request's own field.
    struct Desk {
        QString location;
        qint32 employee = 0;
        bool administrator = false;
        // The owner of the rows the desk locks.
        qint32 lockOwner = 0;
    };
    // The desk of the request being answered (none outside a handler).
    const Desk* currentDesk() const { return m_current; }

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
    // A log-on check waits the pause its address's failures call for.
    void logOnPaused();

private:
    // A message read and waiting for its turn, or one that could not be
    // read, to be refused in its turn.
    struct Pending {
        std::unique_ptr<qevClsInternetMsg> msg;
        FrameReceiver::Unread unread;
    };
    struct Connection {
        std::unique_ptr<FrameReceiver> receiver;
        // Messages read and not yet handled: a log-on being checked holds
        // the ones behind it.
        std::deque<Pending> backlog;
        bool checking = false;
        // Its log-on check waits for its address's turn.
        bool queued = false;
        // It has waited its address's pause once.
        bool paused = false;
        QString location; // empty until logged on
        Desk desk;        // employee 0 until proven
        QString deskKey;
        QHostAddress peer;
        qint64 openedMs = 0;
        qint64 lastHeardMs = 0;
    };
    struct Session {
        QString deskKey;
        QTcpSocket* issuedOn = nullptr;
        bool held = false;
        qint64 lastUsedMs = 0;
    };
    void accept(QTcpServer* server);
    void readFrom(QTcpSocket* socket);
    void handle(QTcpSocket* socket, Connection& connection, const qevClsInternetMsg& msg);
    void logOn(QTcpSocket* socket, Connection& connection, const qevClsInternetMsg& msg);
    void employeeLogOn(QTcpSocket* socket, Connection& connection, const qevClsInternetMsg& msg);
    // Runs the check off this thread after the peer's pause, then done with
    // its outcome on this thread while the connection is still open.
    // One check runs at a time per address, each after the pause its
    // address's failures so far call for; a desk that logs on as it did
    // before (proved) does not queue behind its neighbours' guesses.
    void checkLater(QTcpSocket* socket, bool lastStep, bool proved, std::function<bool()> check,
                    std::function<void(Connection&, bool)> done);
    void runCheck(const QString& address, std::function<void()> start);
    void nextCheck(const QString& address);
    // Refuses what a desk sent and the server cannot act on: before the
    // log-on is done the connection is closed.
    void refuse(QTcpSocket* socket, qint32 id, qint32 command, const QString& why);
    void take(Connection& connection, FrameReceiver::Received received);
    // Whether another connection from the address may be held.
    bool roomFor(const QHostAddress& peer) const;
    void track(QTcpSocket* socket);
    void logOnChecked(const QHostAddress& peer, bool passed);
    void answer(QTcpSocket* socket, Connection& connection, const qevClsInternetMsg& msg);
    bool mayAct(const Connection& connection, const qevClsInternetMsg& msg,
                qevClsInternetMsg& reply) const;
    // The desk's location scope and the records other desks hold; the held
    // record the request changes, if any, goes to changed.
    bool admitted(const Connection& connection, const qevClsInternetMsg& msg,
                  std::optional<qevClsServerRecordHolds::Record>& changed,
                  qevClsInternetMsg& reply) const;
    void keepHolds(const Connection& connection, const qevClsInternetMsg& msg,
                   const std::optional<qevClsServerRecordHolds::Record>& changed,
                   const qevClsInternetMsg& reply);
    // Frees the buyer rows the desk locked once its held sessions have
    // been given up unused.
    void giveBackRows(const QString& deskKey);
    qint32 lockOwnerOf(const QString& deskKey);
    void send(QTcpSocket* socket, const qevClsInternetMsg& reply);
    void drop(QTcpSocket* socket);
    void addEmployeeHandlers();
    void addTableHandlers();

    qevClsVoreClient& m_facade;
    Settings m_settings;
    qevClsHuffman m_codec;
    std::unique_ptr<QTcpServer> m_main;
    std::unique_ptr<QTcpServer> m_location;
    std::map<QTcpSocket*, Connection> m_connections;
    std::map<qint32, std::pair<Kind, Handler>> m_handlers;
    qint32 m_nextSession = 1;
    // The sessions each desk was given: a client connects anew for most
    // requests, so a held session outlives its connection. One not held is
    // given up with its reply or when its connection closes; any is given
    // up after the idle time.
    std::map<qint32, Session> m_sessions;
    QElapsedTimer m_clock;
    QTimer m_idleSweep;
    // Each desk's lock owner, handed out once per desk.
    QHash<QString, qint32> m_lockOwners;
    qint32 m_nextLockOwner = 0;
    const Desk* m_current = nullptr;
    qevClsServerRecordHolds m_holds;
    // Failed log-ons per peer address, forgotten once their pause has
    // long passed.
    struct Failures {
        int count = 0;
        qint64 lastMs = 0;
    };
    QHash<QString, Failures> m_failures;
    QThreadPool m_checks;
    // The last password each location logged on with, as a keyed digest:
    // a client connects anew for most requests, and the stored hash is
    // made to be slow to check. A changed stored hash is checked again.
    struct Verified {
        QString stored;
        QByteArray digest;
    };
    QHash<QString, Verified> m_verified;
    // Likewise each desk's employee log-on (by desk key).
    QHash<QString, Verified> m_verifiedDesks;
    // The log-on checks waiting per address behind the one running.
    struct AddressChecks {
        bool running = false;
        std::deque<std::function<void()>> waiting;
    };
    QHash<QString, AddressChecks> m_addressChecks;
    // Every socket held, in its handshake or after, by its peer address.
    QHash<QTcpSocket*, QString> m_held;
    QTimer m_silenceSweep;
    QByteArray m_digestKey;
};
