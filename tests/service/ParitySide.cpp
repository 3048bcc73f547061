#include "service/ParitySide.h"

#include "parties/PasswordHash.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsMainServer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

ParitySide::ParitySide(bool networked, const std::function<void(DbConnection&)>& seed)
    : m_previousFolder(DataFolder::current().path())
{
    // Each run keeps its documents in a folder of its own.
    DataFolder::setCurrent(m_folder.path());
    for (int i = 0; i < 4; ++i)
        m_boxes.answerNext(MessageBoxPort::Answer::No);
    const auto connection = m_db.connect();
    if (seed)
        seed(*connection);
    if (!networked)
        return;
    const QString password = u"parity lot"_s;
    connection->execute(u"UPDATE tblLocation SET LocationPassword = ? WHERE Location_ID = ?"_s,
                        {PasswordHash::hash(password), u"01"_s});
    qevClsMainServer::Settings serverSettings;
    serverSettings.certificate = LoopbackFixture::testIdentity().certificate();
    serverSettings.key = LoopbackFixture::testIdentity().key();
    m_server = std::make_unique<qevClsMainServer>(m_facade, serverSettings);
    QString reason;
    m_listening = m_server->listen(0, 0, &reason);
    EXPECT_TRUE(m_listening) << reason.toStdString();
    connection->execute(u"UPDATE tblInitialValues SET MainServerIP = ?, Port = ?"_s,
                        {u"127.0.0.1"_s, m_server->mainPort()});
    connection->execute(u"UPDATE tblLocation SET IP_Address = ?, Port = ? WHERE Location_ID = ?"_s,
                        {u"127.0.0.1"_s, m_server->locationPort(), u"01"_s});
    qevClsLocalClient::Settings settings;
    settings.locationPassword = password;
    settings.pauseMs = 0;
    settings.serverFingerprint = LoopbackFixture::testIdentity().fingerprint();
    m_client = std::make_unique<qevClsLocalClient>(settings);
    m_client->setEmployeeLogOn(kAdmin, QString());
    m_client->loggedInEmployee = kAdmin;
}

ParitySide::~ParitySide()
{
    m_client.reset();
    m_server.reset();
    DataFolder::setCurrent(m_previousFolder);
}

qevClsVoreOperations& ParitySide::ops()
{
    if (m_client)
        return *m_client;
    return m_facade;
}

QStringList ParitySide::stored(const QStringList& statements) const
{
    QStringList rows;
    const auto connection = m_db.connect();
    for (const QString& statement : statements) {
        for (const QVariantList& row : connection->readRows(statement)) {
            QStringList cells;
            for (const QVariant& value : row)
                cells << cellText(value);
            rows << statement.section(u" FROM "_s, 1).section(u' ', 0, 0) + u": "_s +
                        cells.join(u'|');
        }
    }
    return rows;
}

QString ParitySide::cellText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'f', 2);
    case QMetaType::QDateTime:
        return value.toDateTime().date().toString(Qt::ISODate);
    default: {
        // SQLite hands a stored moment back as its text: it too counts by its day.
        static const QRegularExpression moment(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[ T]\\d{2}:"));
        const QString text = value.toString();
        return moment.match(text).hasMatch() ? text.left(10) : text;
    }
    }
}
