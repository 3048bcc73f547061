#include "app/DatabaseSetting.h"

#include "platform/DataFolder.h"
#include "platform/DatabaseUrl.h"

#include <QSettings>

namespace {
QString argumentAfter(const QStringList& arguments, const QString& flag)
{
    const qsizetype at = arguments.indexOf(flag);
    if (at >= 0 && at + 1 < arguments.size())
        return arguments.at(at + 1);
    const QString prefix = flag + QLatin1Char('=');
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return {};
}
} // namespace

bool DatabaseSetting::choose(const QStringList& arguments, const DataFolder& folder,
                             const QSettings& settings, DatabaseConfig* config, QString* reason)
{
    QString url = argumentAfter(arguments, QStringLiteral("--database"));
    if (url.isEmpty())
        url = settings.value(QStringLiteral("Database/Url")).toString();
    if (url.isEmpty()) {
        config->engine = SqlEngine::Sqlite;
        config->sqliteFile = folder.databaseFile();
        return true;
    }
    if (!DatabaseUrl::parse(url, config, reason))
        return false;
    config->password = settings.value(QStringLiteral("Database/Password")).toString();
    return true;
}
