#include "app/DatabaseBootstrap.h"
#include "app/DatabaseSetting.h"
#include "platform/DataFolder.h"
#include "platform/DbException.h"
#include "platform/SettingsFile.h"
#include "service/ServerCertificate.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsVoreClient.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QTextStream>

// The headless server of the networked clients: it works on this
// installation's database and settings, like the program itself.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trevalin"));
    QCoreApplication::setApplicationName(QStringLiteral("DXM"));
    QTextStream err(stderr);

    const QStringList arguments = QCoreApplication::arguments();
    const QSettings settings;
    if (!SettingsFile::keepPrivate(settings.fileName())) {
        err << "The settings file '" << settings.fileName()
            << "' cannot be made private to this user.\n";
        return 1;
    }
    const DataFolder folder(DataFolder::choose(arguments));
    DatabaseConfig config;
    QString reason;
    if (!DatabaseSetting::choose(arguments, folder, settings, &config, &reason)) {
        err << reason << '\n';
        return 1;
    }
    DatabaseBootstrap bootstrap;
    if (bootstrap.prepare(folder, config) != DatabaseBootstrap::Outcome::Ready) {
        err << bootstrap.message() << '\n';
        return 1;
    }

    try {
        reason = qevClsMainServer::refusalToServe();
    } catch (const DbException& failure) {
        reason = failure.description();
    }
    if (!reason.isEmpty()) {
        err << reason << '\n';
        return 1;
    }

    qevClsMainServer::Settings serverSettings = qevClsMainServer::Settings::read(settings);
    QTextStream out(stdout);
    if (serverSettings.plainFrames) {
        out << "TLS is off (Server/PlainFrames): desks must be set to plain frames, and the wire "
               "is readable by anyone on the network.\n";
    } else {
        // Made on the first start, kept in the data folder for the owner only.
        ServerCertificate identity;
        if (!identity.loadOrCreate(folder.path(), &reason)) {
            err << reason << '\n';
            return 1;
        }
        serverSettings.certificate = identity.certificate();
        serverSettings.key = identity.key();
        out << "Server certificate SHA-256 fingerprint: " << identity.fingerprint() << '\n'
            << "Set it as Network/ServerFingerprint on every desk.\n";
    }
    qevClsVoreClient facade;
    qevClsMainServer server(facade, serverSettings);
    quint16 mainPort = 0;
    quint16 locationPort = 0;
    if (!qevClsMainServer::storedPorts(&mainPort, &locationPort, &reason) ||
        !server.listen(mainPort, locationPort, &reason)) {
        err << reason << '\n';
        return 1;
    }
    // Told before the ports, which a caller may wait for.
    for (const QString& notice : qevClsMainServer::unsetPortNotices(
             mainPort, locationPort, server.mainPort(), server.locationPort()))
        out << notice << '\n';
    out << "Listening on ports " << server.mainPort() << " and " << server.locationPort() << '\n';
    out.flush();
    return QCoreApplication::exec();
}
