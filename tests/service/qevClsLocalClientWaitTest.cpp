// The exchange's waits against a server of the test's own that answers as
// told: late, never, or first with a reply nobody waits for.
#include "platform/ProgressSink.h"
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

TEST(NetworkSettings, ServerListensOnThisMachineUnlessSetOtherwise)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("dxm.ini")), QSettings::IniFormat);
    EXPECT_EQ(qevClsMainServer::Settings::read(settings).address,
              QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(qevClsMainServer::Settings::read(settings).maxFrameBytes, 64LL * 1024 * 1024);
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
