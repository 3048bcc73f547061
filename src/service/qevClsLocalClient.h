#pragma once

#include "service/FrameReceiver.h"
#include "service/qevClsCommandRequest.h"
#include "service/qevClsHuffman.h"
#include "service/qevClsMsgQueue.h"

#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ProgressSink;
class QSettings;
class QSslSocket;
class qevClsEmployee;
class qevClsEmployeeList;
class qevClsErrorMsgs;
class qevClsArray;
class qevClsDeal;
class qevClsDoc;
class qevClsMiscRecords;
class qevClsPaymentGroup;

// The networked implementation of the facade's operations: each one is a
// command message sent to a server over a TLS connection this client owns
// (to the server whose certificate fingerprint the settings pin),
// and the server's reply read from the reply queue. Every wait runs the
// event loop, so the socket's replies (and the windows) are served while a
// request waits; only one request may wait at a time.
//
// After every new connection the client logs on with its location's
// password, which it keeps in the workstation's private settings (the
// database holds only its hash), and then proves the desk's employee with
// the employee's own password, which it holds in memory only.
class qevClsLocalClient : public QObject {
    Q_OBJECT
public:
    // Kinds of server.
    enum Provider : qint32 { LocalServer = 1, MainServer = 2 };

    struct Settings {
        // The password the location logs on with.
        QString locationPassword;
        // The pause after a reply, the session reply and a log-on, which
        // gives an older server time to settle; 0 in tests.
        int pauseMs = 1000;
        // Longest frame accepted from a server.
        qint64 maxFrameBytes = qevClsHuffman::kDefaultMaxLength;
        // How long a connection attempt runs before the user is asked.
        int connectSeconds = 60;
        // The SHA-256 fingerprint of the server's certificate that the
        // server printed at its start: no other server is talked to.
        QString serverFingerprint;
        // Plain frames without TLS, only for a server set to speak them.
        bool plainFrames = false;

        // "Network/LocationPassword", "Network/PauseMs",
        // "Network/MaxFrameBytes", "Network/ConnectSeconds",
        // "Network/ServerFingerprint" and "Network/PlainFrames".
        static Settings read(const QSettings& settings);
    };

    explicit qevClsLocalClient(const Settings& settings, QObject* parent = nullptr);
    ~qevClsLocalClient() override;

    // The fields other operations share.
    qint32 currentIDFromServer = -1;
    qevClsMsgQueue msgFromServer;
    qevClsHuffman Huffman;
    qint32 lockedID = -1;
    bool Error_Occurred = false;
    std::shared_ptr<qevClsPaymentGroup> paymentGroup;

    bool SendCompleted() const { return m_sendCompleted; }
    void setSendCompleted(bool completed) { m_sendCompleted = completed; }

    // Closes the connection, forgets the session and empties the queue.
    void closeMe();
    // Whether a connection to that kind of server can be made (a new one
    // logs on); the connection is closed again. False for another kind.
    bool isConnected(qint32 provider);
    // Sends one message and waits for the reply with the expected command,
    // which is then first in msgFromServer. Waits timeOutTime seconds and
    // then asks whether to go on; isPayment words that question for the
    // account balance. With ignoreResponse it returns false once sent.
    bool sendData(const QString& message, qint32 expectedReply, const QString& address, qint32 port,
                  float timeOutTime, bool isPayment, bool ignoreResponse, qevClsErrorMsgs& errmsgs,
                  ProgressSink* prgProgress, bool disconnect);

    // The location's password (from the private settings).
    QString getPassword() const { return m_settings.locationPassword; }
    QString getDocPath() const;
    QString getRECpath() const;
    QString getUnsubmittedContractPath() const;

    // Fills the employee (by its id) from the main server.
    void GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // The employees from the main server; none when the exchange fails.
    std::unique_ptr<qevClsEmployeeList> GetEmployeeList(qevClsErrorMsgs& errmsgs,
                                                        ProgressSink* prgProgress);

    // The next permanent record id shared by all workstations, -1 (with
    // the reason) when the database could not give one.
    qint32 getNextPermID(qevClsErrorMsgs& errmsgs);
    // The permanent id of a new record: the next id followed by the
    // location id ("1234" at location "7" gives "12347"); empty on failure.
    QString permLocID(qevClsErrorMsgs& errmsgs);
    // Asks the main server for a session id (command 0).
    bool getSessionID(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress, bool disconnect);
    // Connects unless already connected to that address and port; a new
    // connection sends the log-on message.
    bool connectToServer(const QString& address, qint32 port);

    QString getMainServerIP() const;
    QString getMainServerPort() const;
    QString getLocationIP() const;
    QString getLocationPort() const;
    // The current location id, read once from the database.
    QString currentLocation() const;

    // The replies' road: bytes received on the connection become messages,
    // and those for this client (its location, a command, its session) are
    // queued. A stream that cannot be read closes the connection.
    void receiveBytes(const QByteArray& bytes);

    // The employee logged in on this workstation: a write whose request
    // names no employee of its own is made, and checked, for them.
    qint32 loggedInEmployee = 0;
    // The employee the desk logs on for from now on, with the password
    // typed at the log-in window (kept in memory, never stored); an open
    // connection logged on for another is closed.
    void setEmployeeLogOn(qint32 employee, const QString& password);

    // Any operation of the request table by its name, with its argument
    // texts in order, judged as its row says; the reply, when one came, in
    // reply. False (with the reason) for a name the table does not hold.
    bool call(const QString& operation, const QStringList& arguments, qint32 user,
              qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
              qevClsCommandRequest::Reply* reply = nullptr);

    // The operations whose replies carry figures or records.
    bool removeInvestment(qint32 investmentID, qint32 user, qevClsErrorMsgs& errmsgs,
                          ProgressSink* prgProgress);
    bool unlockBuyerTable(const qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                          ProgressSink* prgProgress);
    bool getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                     QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress, bool useLastpaymentdate,
                     bool secondOption);
    bool getOwedForDeal(qint32 stockNumber, const QDate& tDate, double& Payoff, double& notePayment,
                        double& NoteAmtCurrentlyDue, qevClsMiscRecords& miscList,
                        QDate& futurePaymentDate, double& futureNoteAmtDue, qint32 user,
                        qevClsArray& warnings, double& amtbehindahead, double& intTaxCar,
                        bool chargeLateFees, QDateTime& ServerTime, qint16& paySched,
                        double& payoffWSC, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // The figures a payment's reply brings back.
    struct PaymentFigures {
        double nextPayment = 0;
        QDate nextDate;
        double balance = 0;
        bool paidOff = false;
        double behindAhead = 0;
    };
    // Stores the payment as pending, then sends it to the location's
    // server; when that cannot be reached the payment stays pending, the
    // result is True and the caller's list says so.
    bool makePayment(qint32 user, qevClsPaymentGroup& group, PaymentFigures& figures,
                     qevClsMiscRecords& miscAfter, qevClsErrorMsgs& errmsgs,
                     ProgressSink* prgProgress);
    // Takes a stored payment group back on the location's server, under
    // the session held in lockedID (a new one, kept there, when none is
    // held), after storing the request as pending. When that server cannot
    // be reached the removal stays pending, the result is True and the
    // caller's list says so. tableLocked tells whether the account's rows
    // are still held after the server's answer.
    bool removepayment(qint32 user, qint32 groupId, qint32 stockNumber, PaymentFigures& figures,
                       double& installment, qevClsMiscRecords& miscList, bool& tableLocked,
                       bool voidFlag, bool removeFlag, qevClsErrorMsgs& errmsgs,
                       ProgressSink* prgProgress);
    // Sends the document's bytes (addDocument after its scan).
    bool sendDocument(const qevClsDoc& document, qint32 user, qevClsErrorMsgs& errmsgs,
                      ProgressSink* prgProgress);
    bool getDoc(qint32 stockNumber, qint32 docType, qevClsDoc& doc, qevClsErrorMsgs& errmsgs,
                ProgressSink* prgProgress);
    // Sends nothing and gives nothing back.
    static std::shared_ptr<qevClsPaymentGroup> getPayment() { return nullptr; }

    // Sends the payments and removals kept as pending, in the order they
    // were stored, each under the permanent id it was first sent with, so
    // the server takes none twice. One is marked sent once the server takes
    // it (or says it has it already); a refusal is recorded as the answer.
    // Stops at the first the server cannot be reached for, which stays
    // pending with those after it. Each outcome is told in errmsgs; the
    // result is how many the server answered. Every session request sends
    // them first, so they reach the server before the next request.
    int sendPending(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // What the sending before requests told, oldest first, for the user.
    const QStringList& pendingNotices() const { return m_pendingNotices; }
    void clearPendingNotices() { m_pendingNotices.clear(); }

    // How many messages have gone out on this client's connections.
    int messagesSent() const { return m_messagesSent; }

signals:
    // Something a wait may be waiting for happened on the connection.
    void progressed();
    // A pending payment or removal was answered by the server (the notice
    // says how) while sending it before a request.
    void pendingTold(const QString& notice);

private:
    void DataArrival();
    void SendComplete();
    // Runs the event loop until done() holds (true) or the deadline passes.
    bool pumpUntil(const std::function<bool()>& done, const QDeadlineTimer& deadline,
                   const std::function<void()>& eachSecond = {});
    void pause();
    bool connected() const;
    bool writeFrame(const QString& message);
    bool waitForReply(qint32 expectedReply, float timeOutTime, bool isPayment,
                      ProgressSink* prgProgress, bool disconnect);
    bool lostConnection(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    QString initialValue(const QString& column) const;
    QString locationValue(const QString& column) const;
    qevClsInternetMsg request(qint32 command);
    // The main server's address and port, read together in one look.
    struct Endpoint {
        QString address;
        qint32 port = 0;
    };
    Endpoint mainServer() const;

    Settings m_settings;
    std::unique_ptr<QSslSocket> m_socket;
    FrameReceiver m_receiver;
    mutable QString m_location;
    mutable bool m_locationRead = false;
    bool m_sendCompleted = false;
    bool m_inFlight = false;
    // The server the last session came from: the request it is for goes there.
    Endpoint m_sessionServer;
    int m_messagesSent = 0;
    QString m_employeePassword;
    // Tells this desk's sessions and locks from another desk's of the
    // same employee.
    QString m_deskToken;
    enum class Verdict { None, Accepted, Refused };
    Verdict m_employeeVerdict = Verdict::None;
    QString m_logOnRefusal;
    bool logOnEmployee();
    // One pending request sent again; false when the server was not reached.
    struct PendingSend;
    bool sendOnePending(const PendingSend& pending, qevClsErrorMsgs& errmsgs,
                        ProgressSink* prgProgress);
    bool openPendingSession(const PendingSend& pending, qevClsErrorMsgs& told,
                            ProgressSink* prgProgress);
    void sendPendingFirst(ProgressSink* prgProgress);
    bool m_sendingPending = false;
    QStringList m_pendingNotices;
};
