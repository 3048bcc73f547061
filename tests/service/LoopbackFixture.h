#pragma once

#include "service/ServerCertificate.h"
#include "service/VoreClientFixture.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsMainServer.h"

#include <QTcpSocket>
#include <memory>

// A server on 127.0.0.1 (ports the system picks) working on the test's
// database through the fixture's facade, and a networked client whose
// settings name it. The location "01" has the password kPassword; the
// client's pauses are 0. They talk TLS, the client pinned to the server's
// certificate. Time-out prompts are answered No, so no wait can
// outlast its own time-out.
class LoopbackFixture : public VoreClientFixture {
public:
    // The certificate the test servers speak TLS with, made once.
    static const ServerCertificate& testIdentity();

protected:
    static inline const QString kPassword = QStringLiteral("lot 01 secret");

    void SetUp() override;
    void TearDown() override;

    // A client of the location logging its desk on for the employee (the
    // administrator, who has no password, unless told otherwise).
    std::unique_ptr<qevClsLocalClient> makeClient(const QString& password = kPassword,
                                                  qint32 employee = admin,
                                                  const QString& employeePassword = {});
    // A frame of the message as the client would send it.
    static QByteArray frameOf(const qevClsInternetMsg& msg);
    static qevClsInternetMsg logOnMessage(const QString& password);
    static qevClsInternetMsg employeeLogOnMessage(qint32 employee, const QString& password,
                                                  const QString& desk = QStringLiteral("desk"));
    static qevClsInternetMsg message(qint32 command, qint32 id,
                                     const QString& location = QStringLiteral("01"));
    // Whether the list holds a message of exactly that text.
    static bool errorsHold(const qevClsErrorMsgs& errors, const QString& text);
    // A socket of our own, TLS like every desk's, connected to the
    // server's main port.
    std::unique_ptr<QTcpSocket> rawConnection();
    // A socket without TLS.
    std::unique_ptr<QTcpSocket> plainConnection();
    // A plain socket logged on for the location and the employee, its
    // log-on's answer read.
    std::unique_ptr<QTcpSocket> loggedOnConnection(qint32 employee = admin,
                                                   const QString& password = {},
                                                   const QString& desk = QStringLiteral("desk"));
    // Waits until the socket is closed by the server; false when it is not.
    static bool closedByServer(QTcpSocket& socket);
    // The messages of the next frame the socket receives.
    static std::vector<std::unique_ptr<qevClsInternetMsg>> nextReply(QTcpSocket& socket);

    qevClsMainServer::Settings serverSettings;
    std::unique_ptr<qevClsMainServer> server;
    std::unique_ptr<qevClsLocalClient> networked;
};
