// The headless server program, started as a process of its own on the
// test's SQLite database, answers a networked client.
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployeeList.h"
#include "platform/DbConnection.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsMainServer.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ServerProgram, AnswersAClientOnItsStoredPorts)
{
    if (TestDatabase::engineUnderTest() == SqlEngine::Postgres)
        GTEST_SKIP() << "the program is started on the test's SQLite file";
    TestDatabase db;
    ScriptedMessageBox boxes;
    for (int i = 0; i < 4; ++i)
        boxes.answerNext(MessageBoxPort::Answer::No);
    const QString password = QStringLiteral("program lot secret");
    {
        const auto connection = db.connect();
        connection->execute(QStringLiteral("UPDATE tblLocation SET LocationPassword = ?, Port = 0 "
                                           "WHERE Location_ID = '01'"),
                            {PasswordHash::hash(password)});
        // Port 0: the system picks free ports, which the program reports.
        // The server serves only a database whose administrator password
        // is set.
        connection->execute(QStringLiteral("UPDATE tblInitialValues SET Port = 0, adminpwd = ?"),
                            {PasswordHash::hash(QStringLiteral("program admin secret"))});
    }

    QTemporaryDir settingsHome;
    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsHome.path());
    server.setProcessEnvironment(environment);
    server.start(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/../src/trevalin-dxm-server"),
                 {QStringLiteral("--data-dir"), db.folder()});
    ASSERT_TRUE(server.waitForStarted(30000));
    QString output;
    static const QRegularExpression ports(QStringLiteral("Listening on ports (\\d+) and (\\d+)"));
    while (!output.contains(ports) && server.waitForReadyRead(30000))
        output += QString::fromLocal8Bit(server.readAllStandardOutput());
    const QRegularExpressionMatch listening = ports.match(output);
    ASSERT_TRUE(listening.hasMatch())
        << output.toStdString() << server.readAllStandardError().toStdString();
    // Neither port is set: the program says so, and which setting fixes it.
    EXPECT_TRUE(output.contains(QStringLiteral("tblInitialValues.Port"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Location tab"))) << output.toStdString();
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET MainServerIP = ?, Port = ?"),
                          {QStringLiteral("127.0.0.1"), listening.captured(1).toInt()});

    qevClsLocalClient::Settings settings;
    settings.locationPassword = password;
    settings.pauseMs = 0;
    // The server printed the fingerprint of the certificate it made.
    static const QRegularExpression fingerprint(
        QStringLiteral("SHA-256 fingerprint: ([0-9A-F:]+)"));
    settings.serverFingerprint = fingerprint.match(output).captured(1);
    ASSERT_FALSE(settings.serverFingerprint.isEmpty()) << output.toStdString();
    qevClsLocalClient client(settings);
    client.setEmployeeLogOn(1, QString()); // the administrator of a new database has no password
    qevClsErrorMsgs errors;
    const auto employees = client.GetEmployeeList(errors, nullptr);
    ASSERT_NE(employees, nullptr) << errors.Display().toStdString();
    EXPECT_EQ(employees->Count(), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    server.kill();
    server.waitForFinished(30000);
}

// A port the database leaves at 0 is one the system picks anew at every
// start, which no desk can find: the server says so and names the setting.
TEST(ServerProgram, APortLeftUnsetIsToldWithTheSettingThatFixesIt)
{
    const QStringList both = qevClsMainServer::unsetPortNotices(0, 0, 41001, 41002);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0],
              QStringLiteral("The main server's port is not set (tblInitialValues.Port is 0): this "
                             "start listens on port 41001, which the system picked, and the next "
                             "start picks another, so the desks cannot find it. No window sets it: "
                             "set the column Port of tblInitialValues to a fixed free port (the "
                             "desks read the same column) and start the server again."));
    EXPECT_EQ(both[1],
              QStringLiteral("The current location's port is not set (its Port in tblLocation is "
                             "0): this start listens on port 41002, which the system picked. Set "
                             "the location's Port in the preferences window (Location tab, at most "
                             "36364) and start the server again."));
    const QStringList mainOnly = qevClsMainServer::unsetPortNotices(0, 9000, 41001, 9000);
    ASSERT_EQ(mainOnly.size(), 1);
    EXPECT_TRUE(mainOnly[0].startsWith(QStringLiteral("The main server's port is not set")));
    EXPECT_TRUE(qevClsMainServer::unsetPortNotices(36000, 9000, 36000, 9000).isEmpty());
}
