// The headless server program, started as a process of its own on the
// test's SQLite database, answers a networked client.
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployeeList.h"
#include "platform/DbConnection.h"
#include "service/qevClsLocalClient.h"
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
