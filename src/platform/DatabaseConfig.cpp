#include "platform/DatabaseConfig.h"

QString DatabaseConfig::displayName() const
{
    if (engine == SqlEngine::Sqlite)
        return sqliteFile;
    return QStringLiteral("postgresql://%1@%2:%3/%4")
        .arg(userName, host, QString::number(port), databaseName);
}

QString DatabaseConfig::key() const
{
    return displayName();
}
