#include "parties/qevClsEmployee.h"
#include "parties/qevClsEmployeeList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "service/LoopbackFixture.h"
#include "support/EmployeeRows.h"

#include <QSignalSpy>
#include <QTcpServer>

namespace {

const QString kUnableToConnect = QStringLiteral("Unable to connect to local server");
const QString kLost =
    QStringLiteral("Connection was lost to server during attempt, please try again.");
const QString kNotContacted = QStringLiteral("Server cannot be contacted, Please try again.");

} // namespace

using LocalClientLoopback = LoopbackFixture;

TEST_F(LocalClientLoopback, LogsOnOncePerNewConnection)
{
    ASSERT_TRUE(networked->getSessionID(errors, nullptr, false)) << shownErrors();
    EXPECT_EQ(networked->messagesSent(), 2); // the log-on, then the session request
    const qint32 first = networked->currentIDFromServer;
    EXPECT_GT(first, 0);
    ASSERT_TRUE(networked->getSessionID(errors, nullptr, false)) << shownErrors();
    EXPECT_EQ(networked->messagesSent(), 3); // the same connection: no new log-on
    EXPECT_NE(networked->currentIDFromServer, first);
    // The check reuses the open connection, then closes it ...
    EXPECT_TRUE(networked->isConnected(qevClsLocalClient::MainServer));
    EXPECT_EQ(networked->messagesSent(), 3);
    // ... so the next one connects anew and logs on.
    EXPECT_TRUE(networked->isConnected(qevClsLocalClient::MainServer));
    EXPECT_EQ(networked->messagesSent(), 4);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LocalClientLoopback, EmployeesComeWithoutPasswords)
{
    const qint32 clerk =
        EmployeeRows::add(*db.connect(), QStringLiteral("clerk"), QStringLiteral("clerk pw"),
                          {QStringLiteral("PrivMakePayment")});
    qevClsEmployee employee;
    employee.setId(clerk);
    networked->GetEmployee(employee, errors, nullptr);
    EXPECT_EQ(errors.Count(), 0) << shownErrors();
    EXPECT_EQ(employee.Display_ID(), QStringLiteral("clerk"));
    EXPECT_TRUE(employee.Password().isEmpty());
    EXPECT_EQ(networked->currentIDFromServer, -1);

    const auto list = networked->GetEmployeeList(errors, nullptr);
    ASSERT_NE(list, nullptr) << shownErrors();
    EXPECT_EQ(list->Count(), 2);
    for (qint32 i = 1; i <= list->Count(); ++i)
        EXPECT_TRUE(list->item(i)->Password().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LocalClientLoopback, ListReplyWithoutArgumentIsEmpty)
{
    server->setHandler(192, qevClsMainServer::Kind::Read,
                       [](const qevClsInternetMsg&, qevClsInternetMsg&) {});
    const auto list = networked->GetEmployeeList(errors, nullptr);
    ASSERT_NE(list, nullptr) << shownErrors();
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(LocalClientLoopback, WrongPasswordClosesTheConnection)
{
    const auto stranger = makeClient(QStringLiteral("guess"));
    QSignalSpy closed(server.get(), &qevClsMainServer::connectionClosed);
    EXPECT_FALSE(stranger->getSessionID(errors, nullptr, false));
    // The server may close before or after the request goes out.
    EXPECT_TRUE(errorsHold(errors, kLost) || errorsHold(errors, kUnableToConnect)) << shownErrors();
    EXPECT_TRUE(errorsHold(errors, kNotContacted));
    EXPECT_EQ(stranger->currentIDFromServer, -1);
    EXPECT_TRUE(closed.count() > 0 || closed.wait(30000));
    EXPECT_EQ(server->openConnections(), 0);
}

TEST_F(LocalClientLoopback, NothingIsAnsweredBeforeTheLogOn)
{
    const auto socket = rawConnection();
    socket->write(frameOf(message(0, -1)));
    EXPECT_TRUE(closedByServer(*socket));
    // A log-on for a location without a password set is refused as well.
    const auto other = rawConnection();
    other->write(frameOf(logOnMessage(QString())));
    EXPECT_TRUE(closedByServer(*other));
}

TEST_F(LocalClientLoopback, OversizedOrBrokenFramesCloseTheConnection)
{
    server.reset();
    serverSettings.maxFrameBytes = 2048;
    server = std::make_unique<qevClsMainServer>(client, serverSettings);
    ASSERT_TRUE(server->listen(0, 0, nullptr));
    const auto socket = rawConnection();
    qevClsInternetMsg big = message(0, -1);
    big.args.Add(QString(4000, QLatin1Char('x')) + QStringLiteral("yz"));
    socket->write(frameOf(logOnMessage(kPassword)) + frameOf(big));
    EXPECT_TRUE(closedByServer(*socket));

    const auto garbage = rawConnection();
    garbage->write("GET / HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(closedByServer(*garbage));
}

TEST_F(LocalClientLoopback, ServerAnswersOnlyItsLocationAndSessions)
{
    const auto socket = rawConnection();
    QByteArray damaged = frameOf(message(0, -1));
    damaged[4] = char(damaged[4] ^ 0x01); // checksum: dropped, not answered
    socket->write(frameOf(logOnMessage(kPassword)) + frameOf(message(0, -1, QStringLiteral("NA"))) +
                  damaged + frameOf(message(191, 77)) + frameOf(message(0, -1)));
    auto replies = nextReply(*socket);
    if (replies.size() == 1) {
        for (auto& later : nextReply(*socket))
            replies.push_back(std::move(later));
    }
    ASSERT_EQ(replies.size(), 2U);
    // The request with a session never given comes back refused.
    EXPECT_EQ(replies.at(0)->Command(), 191);
    EXPECT_EQ(replies.at(0)->args.item(1).arg(), QStringLiteral("False"));
    EXPECT_EQ(replies.at(0)->errmsgs.Count(), 1);
    EXPECT_EQ(replies.at(1)->Command(), 0);
    EXPECT_EQ(replies.at(1)->location(), QStringLiteral("01"));
    EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
}

TEST_F(LocalClientLoopback, WritesNeedACurrentEmployee)
{
    int runs = 0;
    server->setHandler(500, qevClsMainServer::Kind::Write,
                       [&runs](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                           ++runs;
                           reply.args.Add(QStringLiteral("True"));
                       });
    const qint32 former = addFormerEmployee();
    const auto socket = rawConnection();
    socket->write(frameOf(logOnMessage(kPassword)) + frameOf(message(0, -1)));
    auto session = nextReply(*socket);
    ASSERT_EQ(session.size(), 1U);
    const qint32 id = session.at(0)->id();
    qevClsInternetMsg write = message(500, id);
    write.setEmployeeID(former);
    socket->write(frameOf(write));
    auto reply = nextReply(*socket);
    ASSERT_EQ(reply.size(), 1U);
    EXPECT_EQ(reply.at(0)->args.item(1).arg(), QStringLiteral("False"));
    EXPECT_EQ(runs, 0);

    socket->write(frameOf(message(0, -1)));
    session = nextReply(*socket);
    ASSERT_EQ(session.size(), 1U);
    write.setId(session.at(0)->id());
    write.setEmployeeID(admin);
    socket->write(frameOf(write));
    reply = nextReply(*socket);
    ASSERT_EQ(reply.size(), 1U);
    EXPECT_EQ(reply.at(0)->args.item(1).arg(), QStringLiteral("True"));
    EXPECT_EQ(runs, 1);
}

TEST_F(LocalClientLoopback, UnreachableServer)
{
    quint16 freePort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        freePort = probe.serverPort();
    }
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET Port = ?"), {freePort});
    EXPECT_FALSE(networked->getSessionID(errors, nullptr, false));
    EXPECT_TRUE(errorsHold(errors, kUnableToConnect)) << shownErrors();
    EXPECT_TRUE(errorsHold(errors, kNotContacted));
    EXPECT_FALSE(networked->isConnected(qevClsLocalClient::MainServer));
    EXPECT_FALSE(networked->isConnected(7));
    EXPECT_EQ(networked->GetEmployeeList(errors, nullptr), nullptr);
}

TEST_F(LocalClientLoopback, OneRequestAtATime)
{
    qevClsErrorMsgs second;
    std::unique_ptr<qevClsEmployeeList> nested;
    server->setHandler(192, qevClsMainServer::Kind::Read,
                       [&](const qevClsInternetMsg&, qevClsInternetMsg&) {
                           // Runs while the client waits for this very reply.
                           nested = networked->GetEmployeeList(second, nullptr);
                       });
    const auto list = networked->GetEmployeeList(errors, nullptr);
    ASSERT_NE(list, nullptr) << shownErrors();
    EXPECT_EQ(nested, nullptr);
    EXPECT_TRUE(
        errorsHold(second, QStringLiteral("Another request to the server is still waiting for "
                                          "its reply. Try again when it is done.")));
}

TEST_F(LocalClientLoopback, PermanentIds)
{
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET Current_PermID = 41"));
    EXPECT_EQ(networked->getNextPermID(errors), 42);
    EXPECT_EQ(value(QStringLiteral("SELECT Current_PermID FROM tblInitialValues")).toInt(), 42);
    EXPECT_EQ(count(QStringLiteral("tblInitialValues"), QStringLiteral("Locked_By <> ''")), 0);

    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET Current_PermID = 1233"));
    db.connect()->execute(
        QStringLiteral("UPDATE tblLocation SET Location_ID = '7' WHERE Location_ID = '01'"));
    const auto atSeven = makeClient();
    EXPECT_EQ(atSeven->permLocID(errors), QStringLiteral("12347"));
    EXPECT_EQ(errors.Count(), 0) << shownErrors();
}

TEST_F(LocalClientLoopback, SettingsReaders)
{
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET docPath = ?, recPath = ?"),
                          {QStringLiteral("D:\\DOC\\"), QStringLiteral("D:\\REC\\")});
    EXPECT_EQ(networked->getDocPath(), QStringLiteral("D:\\DOC\\"));
    EXPECT_EQ(networked->getRECpath(), QStringLiteral("D:\\REC\\"));
    EXPECT_EQ(networked->getUnsubmittedContractPath(), QString());
    EXPECT_EQ(networked->getMainServerIP(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(networked->getMainServerPort(), QString::number(server->mainPort()));
    EXPECT_EQ(networked->getLocationPort(), QString::number(server->locationPort()));
    EXPECT_EQ(networked->getPassword(), kPassword);
    EXPECT_TRUE(networked->isConnected(qevClsLocalClient::LocalServer));
}

TEST_F(LocalClientLoopback, AFailingRequestIsRefusedNotFatal)
{
    server->setHandler(192, qevClsMainServer::Kind::Read,
                       [](const qevClsInternetMsg&, qevClsInternetMsg&) {
                           throw DbException(3061, QStringLiteral("The database is not at hand."));
                       });
    const auto list = networked->GetEmployeeList(errors, nullptr);
    // The refusal's "False" is no list: the client tells the server's reason.
    EXPECT_EQ(list, nullptr);
    EXPECT_TRUE(errorsHold(errors, QStringLiteral("The database is not at hand.")))
        << shownErrors();
    // The server goes on answering.
    qevClsEmployee employee;
    employee.setId(admin);
    qevClsErrorMsgs more;
    networked->GetEmployee(employee, more, nullptr);
    EXPECT_EQ(more.Count(), 0) << more.Display().toStdString();
    EXPECT_FALSE(employee.Display_ID().isEmpty());
}
