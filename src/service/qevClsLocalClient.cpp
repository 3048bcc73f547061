#include "service/qevClsLocalClient.h"

#include "common/RaisedError.h"
#include "common/Windows1252.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsEmployeeList.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/PendingEvents.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "service/ServerCertificate.h"
#include "service/qevClsReplyReader.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QSettings>
#include <QSslSocket>
#include <QTimer>
#include <QUuid>

namespace {

constexpr qint32 kSessionCommand = 0;
constexpr qint32 kGetEmployee = 191;
constexpr qint32 kGetEmployeeList = 192;
constexpr float kStandardWait = 15.0F;
constexpr float kSessionWait = 20.0F;

const QString kUnableToConnect = QStringLiteral("Unable to connect to local server");
const QString kConnectionLost =
    QStringLiteral("Connection was lost to server during attempt, please try again.");
const QString kServerNotContacted = QStringLiteral("Server cannot be contacted, Please try again.");
const QString kRequestWaiting = QStringLiteral(
    "Another request to the server is still waiting for its reply. Try again when it is done.");
const QString kUnreadableReply = QStringLiteral("The reply of the server could not be read.");
const QString kUntrustedServer = QStringLiteral(
    "The server's certificate is not the one this desk trusts (Network/ServerFingerprint): "
    "nothing was sent.");
const QString kNoFingerprint = QStringLiteral(
    "No server fingerprint is set (Network/ServerFingerprint): this desk does not know which "
    "server to trust.");

void showProgress(ProgressSink* progress, int maximum)
{
    if (!progress)
        return;
    progress->setMaximum(maximum);
    progress->setVisible(true);
    progress->setValue(0);
}

void hideProgress(ProgressSink* progress)
{
    if (progress)
        progress->setVisible(false);
}

qint32 portNumber(const QString& text)
{
    bool ok = false;
    const qint32 port = text.trimmed().toInt(&ok);
    return ok ? port : 0;
}

// A reply the client cannot read: the server's reasons when it gave any.
void appendReasons(const qevClsErrorMsgs& refusal, qevClsErrorMsgs& errmsgs)
{
    for (qint32 i = 1; i <= refusal.Count(); ++i)
        errmsgs.Add(refusal.item(i)->ErrorMsg());
    if (refusal.Count() == 0)
        errmsgs.Add(kUnreadableReply);
}

QDeadlineTimer secondsFromNow(float seconds)
{
    return QDeadlineTimer(qint64(double(seconds) * 1000.0));
}

} // namespace

qevClsLocalClient::Settings qevClsLocalClient::Settings::read(const QSettings& settings)
{
    Settings read;
    read.locationPassword = settings.value(QStringLiteral("Network/LocationPassword")).toString();
    read.pauseMs = settings.value(QStringLiteral("Network/PauseMs"), read.pauseMs).toInt();
    read.maxFrameBytes =
        settings.value(QStringLiteral("Network/MaxFrameBytes"), read.maxFrameBytes).toLongLong();
    read.connectSeconds =
        settings.value(QStringLiteral("Network/ConnectSeconds"), read.connectSeconds).toInt();
    read.serverFingerprint = settings.value(QStringLiteral("Network/ServerFingerprint")).toString();
    read.plainFrames = settings.value(QStringLiteral("Network/PlainFrames"), false).toBool();
    return read;
}

qevClsLocalClient::qevClsLocalClient(const Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_socket(std::make_unique<QSslSocket>()),
      m_receiver(settings.maxFrameBytes)
{
    Huffman.setMaxLength(settings.maxFrameBytes);
    m_deskToken = QUuid::createUuid().toString(QUuid::WithoutBraces);
    msgFromServer.MsgsAllowed = true;
    connect(m_socket.get(), &QTcpSocket::readyRead, this, &qevClsLocalClient::DataArrival);
    connect(m_socket.get(), &QTcpSocket::bytesWritten, this, [this] {
        if (m_socket->bytesToWrite() == 0)
            SendComplete();
    });
    connect(m_socket.get(), &QTcpSocket::stateChanged, this, &qevClsLocalClient::progressed);
    connect(m_socket.get(), &QTcpSocket::errorOccurred, this, &qevClsLocalClient::progressed);
    // The server is known by its own certificate's fingerprint, not by an
    // authority: the handshake itself checks nothing, and nothing is sent
    // before the fingerprint has been compared.
    m_socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(m_socket.get(), &QSslSocket::encrypted, this, [this] {
        const QString presented = ServerCertificate::normalized(
            ServerCertificate::fingerprintOf(m_socket->peerCertificate()));
        if (presented != ServerCertificate::normalized(m_settings.serverFingerprint)) {
            m_logOnRefusal = kUntrustedServer;
            m_socket->abort();
        }
        emit progressed();
    });
}

qevClsLocalClient::~qevClsLocalClient()
{
    m_socket->disconnect(this);
    m_socket->abort();
}

void qevClsLocalClient::closeMe()
{
    m_socket->abort();
    m_receiver.clear();
    currentIDFromServer = -1;
    msgFromServer.Clear();
    m_sendCompleted = false;
}

bool qevClsLocalClient::connected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState &&
           (m_settings.plainFrames || m_socket->isEncrypted());
}

void qevClsLocalClient::SendComplete()
{
    m_sendCompleted = true;
    emit progressed();
}

void qevClsLocalClient::DataArrival()
{
    if (!connected())
        return;
    receiveBytes(m_socket->readAll());
}

void qevClsLocalClient::receiveBytes(const QByteArray& bytes)
{
    FrameReceiver::Received received = m_receiver.receive(bytes);
    for (const auto& msg : received.messages) {
        if (msg->location() != currentLocation() || msg->Command() == -1)
            continue;
        if (msg->Command() == qevClsInternetMsg::kEmployeeLogOnCommand) {
            const bool accepted =
                msg->args.Count() >= 1 && msg->args.item(1).arg() == QStringLiteral("True");
            m_employeeVerdict = accepted ? Verdict::Accepted : Verdict::Refused;
            if (!accepted && msg->errmsgs.Count() > 0)
                m_logOnRefusal = msg->errmsgs.item(1)->ErrorMsg();
            continue;
        }
        if (currentIDFromServer != -1 && msg->id() != currentIDFromServer)
            continue;
        msg->setTimeForAction(0);
        msg->setNumberPrinted(1);
        msg->setNextNumToPrint(1);
        msg->setServerPendingTransactionID({});
        msgFromServer.addMsg(*msg);
    }
    // A server whose bytes cannot be frames is not talked to any further.
    if (received.broken)
        m_socket->abort();
    emit progressed();
}

bool qevClsLocalClient::pumpUntil(const std::function<bool()>& done, const QDeadlineTimer& deadline,
                                  const std::function<void()>& eachSecond)
{
    QDeadlineTimer nextTick(1000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &qevClsLocalClient::progressed, &loop, &QEventLoop::quit);
        const qint64 untilDeadline = deadline.remainingTime();
        const qint64 untilTick = nextTick.remainingTime();
        timer.start(int(untilDeadline < 0 ? untilTick : qMin(untilDeadline, untilTick)));
        PendingEvents::exec(loop);
        if (nextTick.hasExpired()) {
            if (eachSecond)
                eachSecond();
            nextTick.setRemainingTime(1000);
        }
    }
    return true;
}

void qevClsLocalClient::pause()
{
    if (m_settings.pauseMs <= 0) {
        PendingEvents::run();
        return;
    }
    pumpUntil([] { return false; }, QDeadlineTimer(m_settings.pauseMs));
}

bool qevClsLocalClient::writeFrame(const QString& message)
{
    const QByteArray frame = Huffman.encodeBytes(Windows1252::fromUnicode(message));
    // The reader at the other end finds a frame by its terminator, which
    // only packed frames carry; a message is never short enough for less.
    if (!frame.endsWith(" END") || !connected())
        return false;
    m_sendCompleted = false;
    ++m_messagesSent;
    m_lastMessageSent = message;
    return m_socket->write(frame) == frame.size();
}

bool qevClsLocalClient::lostConnection(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    m_socket->abort();
    PendingEvents::run();
    hideProgress(prgProgress);
    errmsgs.Add(kConnectionLost);
    return false;
}

bool qevClsLocalClient::sendData(const QString& message, qint32 expectedReply,
                                 const QString& address, qint32 port, float timeOutTime,
                                 bool isPayment, bool ignoreResponse, qevClsErrorMsgs& errmsgs,
                                 ProgressSink* prgProgress, bool disconnect)
{
    if (m_inFlight) {
        errmsgs.Add(kRequestWaiting);
        return false;
    }
    m_inFlight = true;
    const auto done = qScopeGuard([this] { m_inFlight = false; });
    showProgress(prgProgress, int(timeOutTime));
    PendingEvents::run();
    if (!connected() || m_socket->peerName() != address || m_socket->peerPort() != port) {
        if (!connectToServer(address, port)) {
            errmsgs.Add(kUnableToConnect);
            if (!m_logOnRefusal.isEmpty())
                errmsgs.Add(m_logOnRefusal);
            hideProgress(prgProgress);
            return false;
        }
    }
    if (!writeFrame(message))
        return lostConnection(errmsgs, prgProgress);
    // The send gets as long as a connection attempt, whatever the reply's
    // wait (which may be 0: then the prompt comes as soon as it is sent).
    pumpUntil([this] { return m_sendCompleted || !connected(); },
              secondsFromNow(qMax(timeOutTime, float(m_settings.connectSeconds))));
    if (!m_sendCompleted || !connected())
        return lostConnection(errmsgs, prgProgress);
    m_sendCompleted = false;
    if (ignoreResponse)
        return false;
    for (;;) {
        const QDeadlineTimer deadline = secondsFromNow(timeOutTime);
        const auto tick = [prgProgress] {
            if (prgProgress)
                prgProgress->setValue(prgProgress->value() + 1);
        };
        pumpUntil([this] { return msgFromServer.Count() > 0 || !connected(); }, deadline, tick);
        if (msgFromServer.Count() > 0) {
            if (prgProgress)
                prgProgress->setValue(0);
            if (msgFromServer.Top()->Command() == expectedReply) {
                hideProgress(prgProgress);
                if (disconnect)
                    m_socket->disconnectFromHost();
                pause();
                return true;
            }
            msgFromServer.Pop(); // not the reply waited for: wait anew
            continue;
        }
        if (!connected())
            return lostConnection(errmsgs, prgProgress);
        if (prgProgress)
            prgProgress->setValue(0);
        const QString question =
            isPayment ? QStringLiteral("Confirmation from server has not arrived\r\nWould you like "
                                       "to continue to wait in order to get the account  balance?")
                      : QStringLiteral("Confirmation from server has not arrived, would you like "
                                       "to continue to wait?");
        if (MessageBox::show(question, QStringLiteral("Confirmation Required."),
                             MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
            m_socket->abort();
            hideProgress(prgProgress);
            return false;
        }
    }
}

bool qevClsLocalClient::connectToServer(const QString& address, qint32 port)
{
    m_logOnRefusal.clear();
    if (port <= 0 || port > 65535 || address.isEmpty())
        return false;
    if (!m_settings.plainFrames &&
        ServerCertificate::normalized(m_settings.serverFingerprint).isEmpty()) {
        m_logOnRefusal = kNoFingerprint;
        return false;
    }
    bool started = false;
    for (;;) {
        if (m_socket->state() != QAbstractSocket::UnconnectedState &&
            (m_socket->peerName() != address || m_socket->peerPort() != port))
            m_socket->abort();
        if (!connected()) {
            m_socket->abort();
            m_receiver.clear();
            if (m_settings.plainFrames)
                m_socket->connectToHost(address, quint16(port));
            else
                m_socket->connectToHostEncrypted(address, quint16(port));
            started = true;
        }
        const bool settled = pumpUntil(
            [this] {
                return connected() || m_socket->state() == QAbstractSocket::UnconnectedState;
            },
            QDeadlineTimer(qint64(m_settings.connectSeconds) * 1000));
        if (connected())
            break;
        if (settled)
            return false; // refused or unreachable
        if (MessageBox::show(QStringLiteral("Connection has not yet been made, would you like to "
                                            "continue trying to make connection?"),
                             QStringLiteral("Connect to server"),
                             MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
            m_socket->abort();
            return false;
        }
    }
    if (started) {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        qevClsInternetMsg logOn;
        logOn.setCommand(qevClsInternetMsg::kLogOnCommand);
        logOn.setLocation(currentLocation());
        logOn.args.Add(getPassword());
        if (!writeFrame(logOn.ToString()))
            return false;
        pumpUntil([this] { return m_sendCompleted || !connected(); },
                  QDeadlineTimer(qint64(m_settings.connectSeconds) * 1000));
        m_sendCompleted = false;
        if (!logOnEmployee()) {
            m_socket->abort();
            return false;
        }
        pause();
    }
    PendingEvents::run();
    return connected();
}

void qevClsLocalClient::setEmployeeLogOn(qint32 employee, const QString& password)
{
    if (employee != loggedInEmployee || password != m_employeePassword)
        m_socket->abort();
    loggedInEmployee = employee;
    m_employeePassword = password;
}

bool qevClsLocalClient::logOnEmployee()
{
    m_employeeVerdict = Verdict::None;
    m_logOnRefusal.clear();
    qevClsInternetMsg proof;
    proof.setCommand(qevClsInternetMsg::kEmployeeLogOnCommand);
    proof.setLocation(currentLocation());
    proof.args.Add(QString::number(loggedInEmployee));
    proof.args.Add(m_employeePassword);
    proof.args.Add(m_deskToken);
    if (!writeFrame(proof.ToString()))
        return false;
    pumpUntil([this] { return m_employeeVerdict != Verdict::None || !connected(); },
              QDeadlineTimer(qint64(m_settings.connectSeconds) * 1000));
    m_sendCompleted = false;
    if (m_employeeVerdict == Verdict::Accepted)
        return true;
    if (m_logOnRefusal.isEmpty())
        m_logOnRefusal = QStringLiteral("The server did not accept this desk's log-on.");
    return false;
}

bool qevClsLocalClient::isConnected(qint32 provider)
{
    QString address;
    qint32 port = 0;
    if (provider == LocalServer) {
        address = getLocationIP();
        port = portNumber(getLocationPort());
    } else if (provider == MainServer) {
        address = getMainServerIP();
        port = portNumber(getMainServerPort());
    } else {
        return false;
    }
    const bool reached = connectToServer(address, port);
    m_socket->disconnectFromHost();
    m_socket->abort();
    PendingEvents::run();
    return reached;
}

qevClsInternetMsg qevClsLocalClient::request(qint32 command)
{
    qevClsInternetMsg msg;
    msg.setLocation(currentLocation());
    msg.setId(currentIDFromServer);
    msg.setCommand(command);
    return msg;
}

bool qevClsLocalClient::getSessionID(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
                                     bool disconnect)
{
    return sessionFrom(mainServer(), errmsgs, prgProgress, disconnect);
}

bool qevClsLocalClient::sessionFrom(const Endpoint& server, qevClsErrorMsgs& errmsgs,
                                    ProgressSink* prgProgress, bool disconnect)
{
    // What was kept pending reaches the server before anything newer.
    if (!m_sendingPending)
        sendPendingFirst(prgProgress);
    currentIDFromServer = -1;
    const qevClsInternetMsg msg = request(kSessionCommand);
    m_sessionServer = server;
    if (!sendData(msg.ToString(), kSessionCommand, m_sessionServer.address, m_sessionServer.port,
                  kSessionWait, false, false, errmsgs, prgProgress, disconnect)) {
        errmsgs.Add(kServerNotContacted);
        return false;
    }
    const qevClsInternetMsg* reply = msgFromServer.Top();
    bool result = false;
    if (reply->errmsgs.Count() > 0) {
        errmsgs.Clear();
        for (qint32 i = 1; i <= reply->errmsgs.Count(); ++i)
            errmsgs.Add(reply->errmsgs.item(i)->ErrorMsg());
        m_socket->abort();
    } else {
        currentIDFromServer = reply->id();
        result = true;
    }
    msgFromServer.Pop();
    pause();
    return result;
}

float qevClsLocalClient::currentLocationsWait()
{
    try {
        const QVariant count = Module1::getDatabase()->scalar(
            QStringLiteral("SELECT COUNT(*) FROM tblLocation WHERE isCurrentLocation = ?"), {true});
        return float(count.toLongLong() * 90);
    } catch (const DbException&) {
        return 0;
    }
}

void qevClsLocalClient::GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs,
                                    ProgressSink* prgProgress)
{
    // The wait is known before the session is asked for.
    const float wait = currentLocationsWait();
    if (!getSessionID(errmsgs, prgProgress, false))
        return;
    qevClsInternetMsg msg = request(kGetEmployee);
    msg.args.Add(QString::number(employee.id()));
    if (!sendData(msg.ToString(), kGetEmployee, m_sessionServer.address, m_sessionServer.port, wait,
                  false, false, errmsgs, prgProgress, true))
        return;
    qevClsInternetMsg reply;
    reply.args.copy(msgFromServer.Top()->args);
    const qevClsErrorMsgs refusal = msgFromServer.Top()->errmsgs;
    msgFromServer.Pop();
    currentIDFromServer = -1;
    try {
        if (reply.args.Count() < 1)
            throw RaisedError(RaisedError::SubscriptOutOfRange, kUnreadableReply);
        // Checked on an employee of its own before the caller's changes.
        qevClsEmployee trial;
        qevClsReplyReader::fillAsked(
            trial, reply.args.item(1).arg(),
            [&](const qevClsEmployee& read) { return read.id() == employee.id(); });
        employee.FromString(reply.args.item(1).arg());
    } catch (const RaisedError&) {
        appendReasons(refusal, errmsgs);
        if (refusal.Count() == 0)
            errmsgs.Add(kUnreadableReply);
    }
}

std::unique_ptr<qevClsEmployeeList> qevClsLocalClient::GetEmployeeList(qevClsErrorMsgs& errmsgs,
                                                                       ProgressSink* prgProgress)
{
    if (!getSessionID(errmsgs, prgProgress, false))
        return nullptr;
    const qevClsInternetMsg msg = request(kGetEmployeeList);
    if (!sendData(msg.ToString(), kGetEmployeeList, m_sessionServer.address, m_sessionServer.port,
                  kStandardWait, false, false, errmsgs, prgProgress, true))
        return nullptr;
    qevClsArguments args;
    args.copy(msgFromServer.Top()->args);
    const qevClsErrorMsgs refusal = msgFromServer.Top()->errmsgs;
    msgFromServer.Pop();
    currentIDFromServer = -1;
    auto list = std::make_unique<qevClsEmployeeList>();
    if (args.Count() >= 1) {
        try {
            qevClsReplyReader::fill(*list, args.item(1).arg());
        } catch (const RaisedError&) {
            appendReasons(refusal, errmsgs);
            return nullptr;
        }
    }
    return list;
}

qint32 qevClsLocalClient::getNextPermID(qevClsErrorMsgs& errmsgs)
{
    // One increment under the engine's write lock, which waits a bounded
    // time for another workstation's: no row is marked and left locked.
    const QString firstRow = QStringLiteral(" WHERE ID = (SELECT MIN(ID) FROM tblInitialValues)");
    try {
        TransactionScope tx;
        tx.connection()->execute(QStringLiteral("UPDATE tblInitialValues SET Current_PermID = "
                                                "COALESCE(Current_PermID, 0) + 1") +
                                 firstRow);
        const QVariant next = tx.connection()->scalar(
            QStringLiteral("SELECT Current_PermID FROM tblInitialValues") + firstRow);
        tx.commit();
        if (next.isNull()) {
            errmsgs.Add(QStringLiteral("The settings row of the database is missing."));
            return -1;
        }
        return next.toInt();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return -1;
    }
}

QString qevClsLocalClient::permLocID(qevClsErrorMsgs& errmsgs)
{
    const qint32 next = getNextPermID(errmsgs);
    return next < 0 ? QString() : QString::number(next) + currentLocation();
}

QString qevClsLocalClient::initialValue(const QString& column) const
{
    try {
        return Module1::getDatabase()
            ->scalar(QStringLiteral("SELECT %1 FROM tblInitialValues ORDER BY ID").arg(column))
            .toString();
    } catch (const DbException&) {
        return {}; // no address or folder: the exchange then says it cannot connect
    }
}

QString qevClsLocalClient::locationValue(const QString& column) const
{
    try {
        return Module1::getDatabase()
            ->scalar(QStringLiteral("SELECT %1 FROM tblLocation WHERE Location_ID = ?").arg(column),
                     {currentLocation()})
            .toString();
    } catch (const DbException&) {
        return {};
    }
}

qevClsLocalClient::Endpoint qevClsLocalClient::mainServer() const
{
    try {
        Recordset row(
            Module1::getDatabase(),
            QStringLiteral("SELECT MainServerIP, Port FROM tblInitialValues ORDER BY ID"));
        if (row.eof())
            return {};
        return {row.text(QStringLiteral("MainServerIP")),
                portNumber(row.text(QStringLiteral("Port")))};
    } catch (const DbException&) {
        return {};
    }
}

QString qevClsLocalClient::getMainServerIP() const
{
    return initialValue(QStringLiteral("MainServerIP"));
}

QString qevClsLocalClient::getMainServerPort() const
{
    return initialValue(QStringLiteral("Port"));
}

qevClsLocalClient::Endpoint qevClsLocalClient::locationServer() const
{
    return {getLocationIP(), portNumber(getLocationPort())};
}

QString qevClsLocalClient::getLocationIP() const
{
    return locationValue(QStringLiteral("IP_Address"));
}

QString qevClsLocalClient::getLocationPort() const
{
    return locationValue(QStringLiteral("Port"));
}

QString qevClsLocalClient::getDocPath() const
{
    return initialValue(QStringLiteral("docPath"));
}

QString qevClsLocalClient::getRECpath() const
{
    return initialValue(QStringLiteral("recPath"));
}

QString qevClsLocalClient::getUnsubmittedContractPath() const
{
    return initialValue(QStringLiteral("UnsubmittedContractPath"));
}

QString qevClsLocalClient::currentLocation() const
{
    if (!m_locationRead) {
        try {
            m_location = Module1::getCurrentLocationId();
            m_locationRead = true;
        } catch (const DbException&) {
            return {};
        }
    }
    return m_location;
}
