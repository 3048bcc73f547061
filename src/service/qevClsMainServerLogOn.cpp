#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsVoreClient.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// The log-on of a connection: its location's password, then its desk's
// employee, each checked off the server's thread after its address's pause.

namespace {

// A keyed digest of a password a desk logged on with, so that the same
// log-on later is known without the slow stored hash.
QByteArray serverDigest(const QByteArray& key, const QString& password)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(Windows1252::fromUnicode(password));
    return mac.result();
}

bool serverSameDigest(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && QCryptographicHash::hash(a, QCryptographicHash::Sha256) ==
                                       QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

} // namespace

int qevClsMainServer::logOnDelay(const QHostAddress& peer) const
{
    const int count = m_failures.value(peer.toString()).count;
    if (count == 0)
        return 0;
    qint64 delay = m_settings.logOnDelayMs;
    for (int i = 1; i < count && delay < m_settings.logOnDelayCapMs; ++i)
        delay *= 2;
    return int(qMin<qint64>(delay, m_settings.logOnDelayCapMs));
}

void qevClsMainServer::checkLater(QTcpSocket* socket, bool lastStep, bool proved,
                                  std::function<bool()> check,
                                  std::function<void(Connection&, bool)> done)
{
    Connection& connection = m_connections.at(socket);
    connection.checking = true;
    const QPointer<QTcpSocket> guarded(socket);
    const QHostAddress peer = connection.peer;
    const QString address = peer.toString();
    const auto finish = [this, guarded, peer, address, lastStep, proved,
                         done = std::move(done)](bool passed) {
        // Only a whole log-on clears the peer's failures: knowing the
        // location's password must not make guessing an employee's cheap.
        if (!passed || lastStep)
            logOnChecked(peer, passed);
        if (!proved)
            nextCheck(address);
        if (!guarded)
            return;
        const auto found = m_connections.find(guarded.data());
        if (found == m_connections.end())
            return;
        try {
            done(found->second, passed);
        } catch (const RaisedError&) {
            passed = false;
        } catch (const DbException&) {
            passed = false;
        }
        if (!passed) {
            // Nothing more is read; a refusal sent goes out before the
            // connection closes.
            found->second.backlog.clear();
            guarded->disconnectFromHost();
            return;
        }
        found->second.checking = false;
        // The next step's time starts now: the wait was the server's.
        found->second.openedMs = m_clock.elapsed();
        readFrom(guarded.data());
    };
    const auto run = [this, guarded, address, proved, check = std::move(check), finish] {
        if (!guarded) {
            // Gone while it waited: nothing to check, the next one's turn.
            if (!proved)
                nextCheck(address);
            return;
        }
        m_checks.start([this, check, finish] {
            bool passed = false;
            try {
                passed = check();
            } catch (const std::exception&) {
                passed = false; // a check that cannot run lets nobody on
            }
            QMetaObject::invokeMethod(
                this, [finish, passed] { finish(passed); }, Qt::QueuedConnection);
        });
    };
    // Each check waits the pause its address's failures call for when its
    // turn comes, not when it was asked for.
    // A desk logging on as it did before waits its address's pause once
    // for the whole log-on, not once per step.
    const bool pause = !proved || !connection.paused;
    const auto start = [this, guarded, peer, address, proved, pause, run] {
        const auto found = guarded ? m_connections.find(guarded.data()) : m_connections.end();
        if (found == m_connections.end()) {
            // Closed while it waited its turn: the next one's turn.
            if (!proved)
                nextCheck(address);
            return;
        }
        found->second.queued = false;
        const int delay = pause ? logOnDelay(peer) : 0;
        if (delay > 0) {
            found->second.paused = true;
            emit logOnPaused();
            QTimer::singleShot(delay, this, run);
        } else {
            run();
        }
    };
    if (proved) {
        start();
    } else {
        connection.queued = true;
        runCheck(address, start);
    }
}

void qevClsMainServer::runCheck(const QString& address, std::function<void()> start)
{
    AddressChecks& checks = m_addressChecks[address];
    if (checks.running) {
        checks.waiting.push_back(std::move(start));
        return;
    }
    checks.running = true;
    start();
}

void qevClsMainServer::nextCheck(const QString& address)
{
    const auto found = m_addressChecks.find(address);
    if (found == m_addressChecks.end())
        return;
    if (found->waiting.empty()) {
        m_addressChecks.erase(found);
        return;
    }
    const std::function<void()> start = std::move(found->waiting.front());
    found->waiting.pop_front();
    start();
}

void qevClsMainServer::logOnChecked(const QHostAddress& peer, bool passed)
{
    if (passed) {
        m_failures.remove(peer.toString());
        return;
    }
    Failures& failures = m_failures[peer.toString()];
    failures.count = qMin(failures.count + 1, 30);
    failures.lastMs = m_clock.elapsed();
}

void qevClsMainServer::logOn(QTcpSocket* socket, Connection& connection,
                             const qevClsInternetMsg& msg)
{
    if (msg.Command() != qevClsInternetMsg::kLogOnCommand || msg.args.Count() < 1 ||
        msg.location().isEmpty()) {
        drop(socket);
        return;
    }
    QString stored;
    try {
        stored = Module1::getDatabase()
                     ->scalar(QStringLiteral("SELECT LocationPassword FROM tblLocation WHERE "
                                             "Location_ID = ?"),
                              {msg.location()})
                     .toString();
    } catch (const DbException&) {
        drop(socket);
        return;
    }
    const QString location = msg.location();
    const QString password = msg.args.item(1).arg();
    // A connection that logged on before with the same password is checked
    // by its keyed digest; the stored hash is made to be slow to check.
    const QByteArray digest = serverDigest(m_digestKey, password);
    const auto known = m_verified.constFind(location);
    const bool remembered = known != m_verified.cend() && known->stored == stored &&
                            serverSameDigest(known->digest, digest);
    // A location without a password set takes no connections.
    checkLater(
        socket, false, remembered,
        [stored, password, remembered] {
            return !stored.isEmpty() && (remembered || PasswordHash::verify(password, stored));
        },
        [this, location, stored, digest](Connection& done, bool passed) {
            if (!passed)
                return;
            m_verified.insert(location, {stored, digest});
            done.location = location;
        });
    Q_UNUSED(connection)
}

void qevClsMainServer::employeeLogOn(QTcpSocket* socket, Connection& connection,
                                     const qevClsInternetMsg& msg)
{
    if (msg.Command() != qevClsInternetMsg::kEmployeeLogOnCommand || msg.args.Count() < 3 ||
        msg.location() != connection.location) {
        drop(socket);
        return;
    }
    qevClsEmployee employee;
    employee.setId(ValueText::toLong(msg.args.item(1).arg()));
    qevClsErrorMsgs errors;
    if (employee.id() > 0)
        m_facade.GetEmployee(employee, errors);
    const bool known = errors.Count() == 0 && employee.id() > 0 && employee.current_Employee() &&
                       !employee.Display_ID().isEmpty();
    const QString stored = known ? employee.Password() : QString();
    const QString password = msg.args.item(2).arg();
    const QString deskKey = QStringLiteral("%1/%2/%3")
                                .arg(connection.location)
                                .arg(employee.id())
                                .arg(msg.args.item(3).arg().left(64));
    Desk desk{connection.location, employee.id(), employee.PrivAdministration, 0};
    const QByteArray digest = serverDigest(m_digestKey, password);
    const auto before = m_verifiedDesks.constFind(deskKey);
    const bool remembered = known && before != m_verifiedDesks.cend() && before->stored == stored &&
                            serverSameDigest(before->digest, digest);
    // An employee without a password logs on with none, as at the log-in
    // window; a stored value that is not hashed is refused here until the
    // employee has logged in once at a desk of the database's own.
    checkLater(
        socket, true, remembered,
        [known, stored, password, remembered] {
            if (remembered)
                return true;
            if (!known)
                return false;
            if (stored.isEmpty())
                return password.isEmpty();
            return PasswordHash::verify(password, stored);
        },
        [this, socket, desk, deskKey, stored, digest,
         location = connection.location](Connection& done, bool passed) mutable {
            qevClsInternetMsg reply;
            reply.setCommand(qevClsInternetMsg::kEmployeeLogOnCommand);
            reply.setLocation(location);
            reply.setProvider(qevClsInternetMsg::MainServer);
            if (passed) {
                desk.lockOwner = lockOwnerOf(deskKey);
                m_verifiedDesks.insert(deskKey, {stored, digest});
                done.desk = desk;
                done.deskKey = deskKey;
                // Logged on: frames may be as long as the setting allows,
                // and requests as long as the largest real one needs.
                done.receiver->setMaxFrameBytes(m_settings.maxFrameBytes);
                done.receiver->setMaxMessageBytes(m_settings.maxRequestBytes);
                done.receiver->setMaxArguments(m_settings.maxRequestArguments);
                socket->setReadBufferSize(0);
                reply.args.Add(QStringLiteral("True"));
            } else {
                reply.args.Add(QStringLiteral("False"));
                reply.errmsgs.Add(QStringLiteral("The employee or the password is not right, or "
                                                 "the employee is no longer current."));
            }
            send(socket, reply);
        });
}
