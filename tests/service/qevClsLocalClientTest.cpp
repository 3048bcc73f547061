#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsEmployeeList.h"
#include "parties/qevClsPerson.h"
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
    // The location's log-on, the employee's, then the session request.
    EXPECT_EQ(networked->messagesSent(), 3);
    const qint32 first = networked->currentIDFromServer;
    EXPECT_GT(first, 0);
    ASSERT_TRUE(networked->getSessionID(errors, nullptr, false)) << shownErrors();
    EXPECT_EQ(networked->messagesSent(), 4); // the same connection: no new log-on
    EXPECT_NE(networked->currentIDFromServer, first);
    // The check reuses the open connection, then closes it ...
    EXPECT_TRUE(networked->isConnected(qevClsLocalClient::MainServer));
    EXPECT_EQ(networked->messagesSent(), 4);
    // ... so the next one connects anew and logs on.
    EXPECT_TRUE(networked->isConnected(qevClsLocalClient::MainServer));
    EXPECT_EQ(networked->messagesSent(), 6);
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

TEST_F(LocalClientLoopback, APasswordSetAtADeskIsStoredAndOneItNeverSawIsKept)
{
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    const auto stored = [&] {
        return value(QStringLiteral("SELECT Password FROM tblEmployee WHERE ID = ?"), {clerk})
            .toString();
    };
    const auto logsOn = [&](const QString& password) {
        qevClsErrorMsgs refused;
        return makeClient(kPassword, clerk, password)->getSessionID(refused, nullptr, false);
    };
    qevClsEmployee employee;
    employee.setId(clerk);
    networked->GetEmployee(employee, errors, nullptr);
    ASSERT_EQ(errors.Count(), 0) << shownErrors();

    // The desk never saw the stored hash: saving the record keeps it.
    employee.PrivReports = true;
    ASSERT_TRUE(networked->addEmployee(admin, employee, errors)) << shownErrors();
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("pw-clerk"), stored()));
    EXPECT_EQ(
        value(QStringLiteral("SELECT PrivReports FROM tblEmployee WHERE ID = ?"), {clerk}).toBool(),
        true);

    // A password typed at the desk goes to the server as its hash.
    employee.setPassword(QStringLiteral("Fresh#2026"));
    ASSERT_TRUE(networked->addEmployee(admin, employee, errors)) << shownErrors();
    EXPECT_EQ(stored(), employee.Password());
    EXPECT_TRUE(logsOn(QStringLiteral("Fresh#2026")));
    EXPECT_FALSE(logsOn(QStringLiteral("pw-clerk")));

    // A desk without the Administration privilege sets no hash, even its
    // employee's own, and a plain value is no stored form of a password.
    const auto clerkDesk = makeClient(kPassword, clerk, QStringLiteral("Fresh#2026"));
    qevClsEmployee own;
    own.copy(employee);
    own.setPassword(QStringLiteral("Mine#2026"));
    struct Case {
        const char* what;
        qevClsLocalClient* desk;
        qint32 user;
        QString form;
        QString message;
    };
    QString plain = employee.ToString();
    plain.replace(employee.Password(), QStringLiteral("Plain#2026"));
    const Case refusals[] = {
        {"clerk", clerkDesk.get(), clerk, own.ToString(),
         QStringLiteral("clerk does not have the privilege to do this.")},
        {"plain", networked.get(), admin, plain,
         QStringLiteral("The server cannot take argument 1 (employee) of addEmployee: its "
                        "password is neither empty nor a salted hash.")},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        errors.Clear();
        EXPECT_FALSE(
            c.desk->call(QStringLiteral("addEmployee"), {c.form}, c.user, errors, nullptr));
        EXPECT_TRUE(errorsHold(errors, c.message)) << shownErrors();
        EXPECT_EQ(stored(), employee.Password());
    }

    // An emptied password is stored empty, as the administration window
    // stores it.
    errors.Clear();
    employee.setPassword(QString());
    ASSERT_TRUE(networked->addEmployee(admin, employee, errors)) << shownErrors();
    EXPECT_EQ(stored(), QString());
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
    const auto socket = loggedOnConnection();
    qevClsInternetMsg big = message(0, -1);
    big.args.Add(QString(4000, QLatin1Char('x')) + QStringLiteral("yz"));
    socket->write(frameOf(big));
    EXPECT_TRUE(closedByServer(*socket));

    const auto garbage = rawConnection();
    garbage->write("GET / HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(closedByServer(*garbage));
}

TEST_F(LocalClientLoopback, ServerAnswersOnlyItsLocationAndSessions)
{
    const auto socket = loggedOnConnection();
    QByteArray damaged = frameOf(message(0, -1));
    damaged[4] = char(damaged[4] ^ 0x01); // checksum: dropped, not answered
    socket->write(frameOf(message(0, -1, QStringLiteral("NA"))) + damaged +
                  frameOf(message(191, 77)) + frameOf(message(0, -1)));
    std::vector<std::unique_ptr<qevClsInternetMsg>> replies;
    while (replies.size() < 3U) {
        auto later = nextReply(*socket);
        if (later.empty())
            break;
        for (auto& reply : later)
            replies.push_back(std::move(reply));
    }
    ASSERT_EQ(replies.size(), 3U);
    // The message for another location is refused, under this one's.
    EXPECT_EQ(replies.at(0)->Command(), 0);
    EXPECT_EQ(replies.at(0)->location(), QStringLiteral("01"));
    EXPECT_EQ(replies.at(0)->args.item(1).arg(), QStringLiteral("False"));
    // The request with a session never given comes back refused.
    EXPECT_EQ(replies.at(1)->Command(), 191);
    EXPECT_EQ(replies.at(1)->args.item(1).arg(), QStringLiteral("False"));
    EXPECT_EQ(replies.at(1)->errmsgs.Count(), 1);
    EXPECT_EQ(replies.at(2)->Command(), 0);
    EXPECT_EQ(replies.at(2)->location(), QStringLiteral("01"));
    EXPECT_GT(replies.at(2)->id(), 0);
    EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
}

TEST_F(LocalClientLoopback, ADeskActsOnlyForTheEmployeeItProved)
{
    int runs = 0;
    server->setHandler(500, qevClsMainServer::Kind::Write,
                       [&runs](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                           ++runs;
                           reply.args.Add(QString::number(request.EmployeeID()));
                       });
    server->setHandler(501, qevClsMainServer::Kind::Read,
                       [&runs](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                           ++runs;
                           reply.args.Add(QString::number(request.EmployeeID()));
                       });
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    const auto socket = loggedOnConnection(clerk, QStringLiteral("pw-clerk"));
    const auto ask = [&](qint32 command, qint32 employee) {
        socket->write(frameOf(message(0, -1)));
        auto session = nextReply(*socket);
        EXPECT_EQ(session.size(), 1U);
        qevClsInternetMsg request = message(command, session.empty() ? -1 : session.at(0)->id());
        request.setEmployeeID(employee);
        socket->write(frameOf(request));
        auto reply = nextReply(*socket);
        EXPECT_EQ(reply.size(), 1U);
        return reply.empty() ? QString() : reply.at(0)->args.item(1).arg();
    };
    // Naming the administrator, for a write or a read, is refused and runs nothing.
    EXPECT_EQ(ask(500, admin), QStringLiteral("False"));
    EXPECT_EQ(ask(501, admin), QStringLiteral("False"));
    EXPECT_EQ(runs, 0);
    // Its own id, or none (as some requests send), is made for the clerk.
    EXPECT_EQ(ask(500, clerk), QString::number(clerk));
    EXPECT_EQ(ask(501, 0), QString::number(clerk));
    EXPECT_EQ(ask(500, -1), QString::number(clerk));
    EXPECT_EQ(runs, 3);

    // A desk that cannot prove its employee is told why and gets nothing.
    struct Case {
        qint32 employee;
        QString password;
    };
    const qint32 former = addFormerEmployee();
    for (const Case& c : {Case{clerk, QStringLiteral("guess")}, Case{admin, QStringLiteral("x")},
                          Case{former, QString()}, Case{nobody, QString()}, Case{-7, QString()}}) {
        qevClsErrorMsgs refused;
        const auto desk = makeClient(kPassword, c.employee, c.password);
        EXPECT_FALSE(desk->getSessionID(refused, nullptr, false)) << c.employee;
        EXPECT_TRUE(errorsHold(refused, QStringLiteral("The employee or the password is not right, "
                                                       "or the employee is no longer current.")))
            << refused.Display().toStdString();
    }
    EXPECT_EQ(runs, 3);
}

TEST_F(LocalClientLoopback, AClientRequestNamingAnotherEmployeeStoresNothing)
{
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    const auto desk = makeClient(kPassword, clerk, QStringLiteral("pw-clerk"));
    const qint64 people = count(QStringLiteral("tblPerson"));
    const qint64 employees = count(QStringLiteral("tblEmployee"));
    qevClsPerson person;
    person.setFirstName(QStringLiteral("Mallory"));
    person.setLastName(QStringLiteral("Stone"));
    EXPECT_FALSE(
        desk->call(QStringLiteral("addPerson"), {person.ToString()}, admin, errors, nullptr));
    EXPECT_TRUE(errorsHold(errors, QStringLiteral("This desk is logged on for employee %1; it "
                                                  "cannot act for employee %2.")
                                       .arg(clerk)
                                       .arg(admin)))
        << shownErrors();
    // Its own right decides what its own employee may do.
    qevClsEmployee made;
    made.setDisplay_ID(QStringLiteral("mallory"));
    made.PrivAdministration = true;
    errors.Clear();
    EXPECT_FALSE(
        desk->call(QStringLiteral("addEmployee"), {made.ToString()}, clerk, errors, nullptr));
    EXPECT_EQ(count(QStringLiteral("tblPerson")), people);
    EXPECT_EQ(count(QStringLiteral("tblEmployee")), employees);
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

TEST_F(LocalClientLoopback, GetPaymentTakesTwelveInputsAndSendsNothing)
{
    const auto before = networked->messagesSent();
    EXPECT_EQ(qevClsLocalClient::getPayment(1, 2.5, QStringLiteral("x"), true, QDate(2026, 3, 2), 6,
                                            7, 8, 9, 10, 11, 12),
              nullptr);
    EXPECT_EQ(networked->messagesSent(), before);
}
