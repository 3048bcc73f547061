#include "app/DatabaseBootstrap.h"
#include "app/DatabaseSetting.h"
#include "platform/DataFolder.h"
#include "platform/SettingsFile.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsVoreClient.h"

#include <QCoreApplication>
#include <QSettings>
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

    qevClsVoreClient facade;
    qevClsMainServer server(facade, qevClsMainServer::Settings::read(settings));
    quint16 mainPort = 0;
    quint16 locationPort = 0;
    if (!qevClsMainServer::storedPorts(&mainPort, &locationPort, &reason) ||
        !server.listen(mainPort, locationPort, &reason)) {
        err << reason << '\n';
        return 1;
    }
    QTextStream(stdout) << "Listening on ports " << server.mainPort() << " and "
                        << server.locationPort() << '\n';
    return QCoreApplication::exec();
}
