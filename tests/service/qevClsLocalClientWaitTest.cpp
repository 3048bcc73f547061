// The exchange's waits against a server of the test's own that answers as
// told: late, never, or first with a reply nobody waits for.
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/ProgressSink.h"
#include "reports/QXVclsBadCreditReport.h"
#include "reports/QXVclsLocReportList.h"
#include "reports/QXVclsSNReportList.h"
#include "service/FrameReceiver.h"
#include "service/LoopbackFixture.h"

#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

class WaitRecordedProgress final : public ProgressSink {
public:
    void setMaximum(int maximum) override { this->maximum = maximum; }
    int value() const override { return current; }
    void setValue(int value) override { current = value; }
    void setVisible(bool visible) override { this->visible = visible; }

    int maximum = -1;
    int current = -1;
    bool visible = false;
};

// Accepts plain connections, accepts the desk's log-on, then answers the
// first request with the frames given, or closes the connection when the
// request comes.
class ScriptedServer {
public:
    enum class Then { Answer, Close };
    explicit ScriptedServer(QByteArray answer, Then then = Then::Answer)
        : m_answer(std::move(answer)), m_then(then)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // A new connection logs on anew.
                m_received.clear();
                m_loggedOn = false;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_received += socket->readAll();
                    if (!m_loggedOn && m_received.count(" END") >= 2) {
                        m_loggedOn = true;
                        socket->write(qevClsHuffman().encodeBytes(verdict().ToString().toLatin1()));
                        return;
                    }
                    if (!m_loggedOn)
                        return;
                    if (m_then == Then::Close && m_received.count(" END") >= 3)
                        socket->close();
                    else if (!m_answer.isEmpty())
                        socket->write(std::exchange(m_answer, {}));
                });
            }
        });
    }
    qint32 port() const { return m_server.serverPort(); }
    // The messages the last connection sent, its log-ons included.
    std::vector<std::unique_ptr<qevClsInternetMsg>> received() const
    {
        return std::move(FrameReceiver().receive(m_received).messages);
    }

private:
    static qevClsInternetMsg verdict()
    {
        qevClsInternetMsg accepted;
        accepted.setCommand(qevClsInternetMsg::kEmployeeLogOnCommand);
        accepted.setLocation(QStringLiteral("01"));
        accepted.args.Add(QStringLiteral("True"));
        return accepted;
    }

    bool m_loggedOn = false;
    QTcpServer m_server;
    QByteArray m_answer;
    Then m_then;
    QByteArray m_received;
};

const QString kWaitQuestion =
    QStringLiteral("Confirmation from server has not arrived, would you like to continue to wait?");

} // namespace

// The scripted servers speak plain frames, and so does the desk here.
class ExchangeWaits : public LoopbackFixture {
protected:
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        qevClsLocalClient::Settings settings;
        settings.locationPassword = kPassword;
        settings.pauseMs = 0;
        settings.plainFrames = true;
        networked = std::make_unique<qevClsLocalClient>(settings);
        networked->setEmployeeLogOn(admin, QString());
    }
};

TEST_F(ExchangeWaits, UnexpectedReplyIsDroppedAndTheWaitGoesOn)
{
    qevClsInternetMsg other = message(56, 3);
    qevClsInternetMsg expected = message(191, 3);
    expected.args.Add(QStringLiteral("done"));
    ScriptedServer scripted(frameOf(other) + frameOf(expected));
    WaitRecordedProgress progress;
    ASSERT_TRUE(networked->sendData(message(191, 3).ToString(), 191, QStringLiteral("127.0.0.1"),
                                    scripted.port(), 20, false, false, errors, &progress, false));
    ASSERT_EQ(networked->msgFromServer.Count(), 1);
    EXPECT_EQ(networked->msgFromServer.Top()->args.item(1).arg(), QStringLiteral("done"));
    EXPECT_EQ(progress.maximum, 20);
    EXPECT_FALSE(progress.visible);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ExchangeWaits, SilentServerAsksAndNoGivesUp)
{
    // The silent server never answers, so the short wait always runs out.
    ScriptedServer silent({});
    ScriptedMessageBox answers;
    answers.answerNext(MessageBoxPort::Answer::Yes);
    answers.answerNext(MessageBoxPort::Answer::No);
    WaitRecordedProgress progress;
    EXPECT_FALSE(networked->sendData(message(191, 3).ToString(), 191, QStringLiteral("127.0.0.1"),
                                     silent.port(), 0.05F, false, false, errors, &progress, false));
    ASSERT_EQ(answers.shown().size(), 2); // Yes waited a second time
    EXPECT_EQ(answers.shown().at(0).title, QStringLiteral("Confirmation Required."));
    EXPECT_EQ(answers.shown().at(0).text, kWaitQuestion);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_FALSE(progress.visible);
    // The connection was closed: the next exchange connects and logs on anew.
    const int sent = networked->messagesSent();
    answers.answerNext(MessageBoxPort::Answer::No);
    EXPECT_FALSE(networked->sendData(message(191, 3).ToString(), 191, QStringLiteral("127.0.0.1"),
                                     silent.port(), 0.05F, true, false, errors, nullptr, false));
    EXPECT_EQ(networked->messagesSent(), sent + 3); // both log-ons and the request
    EXPECT_EQ(answers.shown().at(2).text,
              QStringLiteral("Confirmation from server has not arrived\r\nWould you like to "
                             "continue to wait in order to get the account  balance?"));
}

TEST_F(ExchangeWaits, IgnoredResponseReturnsOnceSent)
{
    ScriptedServer silent({});
    EXPECT_FALSE(networked->sendData(message(6, 3).ToString(), 6, QStringLiteral("127.0.0.1"),
                                     silent.port(), 15, false, true, errors, nullptr, false));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ExchangeWaits, DroppedConnectionIsReported)
{
    ScriptedServer closing({}, ScriptedServer::Then::Close);
    WaitRecordedProgress progress;
    EXPECT_FALSE(networked->sendData(message(191, 3).ToString(), 191, QStringLiteral("127.0.0.1"),
                                     closing.port(), 15, false, false, errors, &progress, false));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(),
              QStringLiteral("Connection was lost to server during attempt, please try again."));
    EXPECT_FALSE(progress.visible);
    EXPECT_EQ(networked->msgFromServer.Count(), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The requests sent to the scripted server's main port: the session's
// reply (id 5) and then the request's come back.
class ScriptedMainServer : public ExchangeWaits {
protected:
    static QByteArray answers(const qevClsInternetMsg& reply)
    {
        return frameOf(message(0, 5)) + frameOf(reply);
    }
    void pointAt(const ScriptedServer& scripted)
    {
        db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET Port = ?"),
                              {scripted.port()});
    }
    static const qevClsInternetMsg* sent(const std::vector<std::unique_ptr<qevClsInternetMsg>>& all,
                                         qint32 command)
    {
        for (const auto& msg : all) {
            if (msg->Command() == command)
                return msg.get();
        }
        return nullptr;
    }
};

TEST_F(ScriptedMainServer, ReportsAndQueriesNameNoEmployee)
{
    // The monthly location report and a report object's round trip.
    const struct {
        qint32 command;
        QString answer;
        std::function<bool(qevClsLocalClient&, qevClsErrorMsgs&)> ask;
    } cases[] = {
        {58, QXVclsLocReportList().ToString(),
         [](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             QXVclsLocReportList list;
             return c.getLocReport(admin, list, e);
         }},
        {84, QXVclsBadCreditReport().ToString(),
         [](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             QXVclsBadCreditReport report;
             return c.getbadCreditREport(admin, report, e);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        qevClsInternetMsg reply = message(c.command, 5);
        reply.args.Add(c.answer);
        ScriptedServer scripted(answers(reply));
        pointAt(scripted);
        errors.Clear();
        ASSERT_TRUE(c.ask(*networked, errors)) << shownErrors();
        const auto all = scripted.received();
        const qevClsInternetMsg* request = sent(all, c.command);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->EmployeeID(), 0);
        EXPECT_TRUE(request->permLocID().isEmpty());
    }
}

TEST_F(ScriptedMainServer, ReportsShowTheirWaitOnTheCallersProgressBar)
{
    const struct {
        qint32 command;
        QString answer;
        int wait;
        std::function<void(qevClsLocalClient&, qevClsErrorMsgs&, ProgressSink*)> ask;
    } cases[] = {
        {84, QXVclsBadCreditReport().ToString(), 120,
         [](qevClsLocalClient& c, qevClsErrorMsgs& e, ProgressSink* p) {
             QXVclsBadCreditReport report;
             EXPECT_TRUE(c.getbadCreditREport(report, e, p));
         }},
        // A summary not given leaves the list as it was.
        {83, QString(), 360,
         [](qevClsLocalClient& c, qevClsErrorMsgs& e, ProgressSink* p) {
             QXVclsSNReportList list;
             EXPECT_TRUE(c.getDetailedSummaryReport(list, e, p));
         }},
        // One location marked current: 90 seconds.
        {58, QXVclsLocReportList().ToString(), 90,
         [](qevClsLocalClient& c, qevClsErrorMsgs& e, ProgressSink* p) {
             QXVclsLocReportList list;
             c.getLocReport(list, e, p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        qevClsInternetMsg reply = message(c.command, 5);
        if (!c.answer.isEmpty())
            reply.args.Add(c.answer);
        ScriptedServer scripted(answers(reply));
        pointAt(scripted);
        errors.Clear();
        WaitRecordedProgress progress;
        c.ask(*networked, errors, &progress);
        EXPECT_EQ(progress.maximum, c.wait) << shownErrors();
        EXPECT_FALSE(progress.visible);
        EXPECT_EQ(networked->progress, nullptr);
    }
}

TEST_F(ScriptedMainServer, ARowWithoutAnEmployeeNamesNoneEvenForAChange)
{
    // removeLastaccountDeposit changes data and names employee -1;
    // synchronizeAccounts and getCurrentCheckNumber have no user and name 0;
    // removeInvestment names the employee given.
    const struct {
        const char* operation;
        qint32 command;
        QStringList arguments;
        qint32 named;
    } cases[] = {
        {"removeLastaccountDeposit",
         44,
         {QStringLiteral("01"), QStringLiteral("False"), QStringLiteral("True")},
         -1},
        {"synchronizeAccounts", 129, {QStringLiteral("<qevClsAccountList/>")}, 0},
        {"getCurrentCheckNumber", 96, {QStringLiteral("201")}, 0},
        {"removeInvestment", 56, {QStringLiteral("31")}, admin},
    };
    networked->loggedInEmployee = admin;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        qevClsInternetMsg reply = message(c.command, 5);
        reply.args.Add(QStringLiteral("True"));
        ScriptedServer scripted(answers(reply));
        pointAt(scripted);
        db.connect()->execute(
            QStringLiteral("UPDATE tblLocation SET Port = ? WHERE Location_ID = ?"),
            {scripted.port(), QStringLiteral("01")});
        errors.Clear();
        EXPECT_TRUE(
            networked->call(QString::fromLatin1(c.operation), c.arguments, admin, errors, nullptr))
            << shownErrors();
        const auto all = scripted.received();
        const qevClsInternetMsg* request = sent(all, c.command);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->EmployeeID(), c.named);
    }
}

TEST_F(ScriptedMainServer, TheEmployeeRequestWaitsNinetySecondsPerCurrentLocation)
{
    networked->currentLocation(); // the desk's own location is known before
    const auto connection = db.connect();
    const QString other =
        connection
            ->scalar(QStringLiteral("SELECT MIN(Location_ID) FROM tblLocation WHERE "
                                    "Location_ID <> ?"),
                     {QStringLiteral("01")})
            .toString();
    ASSERT_FALSE(other.isEmpty());
    for (const auto& [current, wait] : {std::pair{0, 0}, std::pair{1, 90}, std::pair{2, 180}}) {
        SCOPED_TRACE(current);
        connection->execute(QStringLiteral("UPDATE tblLocation SET isCurrentLocation = ?"),
                            {false});
        if (current > 0)
            connection->execute(
                QStringLiteral(
                    "UPDATE tblLocation SET isCurrentLocation = ? WHERE Location_ID = ?"),
                {true, QStringLiteral("01")});
        if (current > 1)
            connection->execute(
                QStringLiteral(
                    "UPDATE tblLocation SET isCurrentLocation = ? WHERE Location_ID = ?"),
                {true, other});
        errors.Clear();
        qevClsEmployee asked;
        asked.setId(admin);
        qevClsInternetMsg reply = message(191, 5);
        reply.args.Add(asked.ToString());
        ScriptedServer scripted(answers(reply));
        pointAt(scripted);
        WaitRecordedProgress progress;
        networked->GetEmployee(asked, errors, &progress);
        EXPECT_EQ(progress.maximum, wait) << shownErrors();
        EXPECT_NE(sent(scripted.received(), 191), nullptr) << shownErrors();
        // No wait at all still sends: the prompt, not a lost connection.
        EXPECT_FALSE(errorsHold(errors, QStringLiteral("Connection was lost to server during "
                                                       "attempt, please try again.")));
    }
}

TEST(NetworkSettings, ServerListensOnThisMachineUnlessSetOtherwise)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("dxm.ini")), QSettings::IniFormat);
    EXPECT_EQ(qevClsMainServer::Settings::read(settings).address,
              QHostAddress(QHostAddress::LocalHost));
    // A frame holds twice the longest request the server keeps, no more.
    EXPECT_EQ(qevClsMainServer::Settings::read(settings).maxFrameBytes, 2LL * 1024 * 1024);
    EXPECT_EQ(qevClsMainServer::Settings::read(settings).maxSessionsPerConnection, 16);
    const qevClsLocalClient::Settings client = qevClsLocalClient::Settings::read(settings);
    EXPECT_EQ(client.pauseMs, 1000);
    EXPECT_TRUE(client.locationPassword.isEmpty());
    settings.setValue(QStringLiteral("Server/Address"), QStringLiteral("10.0.0.5"));
    settings.setValue(QStringLiteral("Network/PauseMs"), 0);
    settings.setValue(QStringLiteral("Network/LocationPassword"), QStringLiteral("lot pw"));
    EXPECT_EQ(qevClsMainServer::Settings::read(settings).address,
              QHostAddress(QStringLiteral("10.0.0.5")));
    EXPECT_EQ(qevClsLocalClient::Settings::read(settings).pauseMs, 0);
    EXPECT_EQ(qevClsLocalClient::Settings::read(settings).locationPassword,
              QStringLiteral("lot pw"));
}
