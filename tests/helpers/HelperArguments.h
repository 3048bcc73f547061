#pragma once

#include "platform/DatabaseConfig.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The key=value arguments of the programs the tests start as processes of
// their own, and the database they name. Keys: engine (sqlite|postgres),
// file, host, port, database, user, busy (ms), idle (ms).
namespace HelperArguments {

inline QHash<QString, QString> parse(const QStringList& arguments)
{
    QHash<QString, QString> values;
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals > 0)
            values.insert(argument.left(equals), argument.mid(equals + 1));
    }
    return values;
}

inline DatabaseConfig config(const QHash<QString, QString>& values)
{
    DatabaseConfig config;
    config.durable = false;
    if (values.value(QStringLiteral("engine")) == QStringLiteral("postgres")) {
        config.engine = SqlEngine::Postgres;
        config.host = values.value(QStringLiteral("host"));
        config.port = values.value(QStringLiteral("port"), QStringLiteral("5432")).toInt();
        config.databaseName = values.value(QStringLiteral("database"));
        config.userName = values.value(QStringLiteral("user"));
    } else {
        config.sqliteFile = values.value(QStringLiteral("file"));
    }
    config.busyTimeoutMs = values.value(QStringLiteral("busy"), QStringLiteral("10000")).toInt();
    config.idleInTransactionTimeoutMs =
        values.value(QStringLiteral("idle"), QStringLiteral("60000")).toInt();
    return config;
}

// The arguments that name the database of the config.
inline QStringList databaseArguments(const DatabaseConfig& config)
{
    if (config.engine == SqlEngine::Sqlite)
        return {QStringLiteral("engine=sqlite"), QStringLiteral("file=") + config.sqliteFile};
    return {QStringLiteral("engine=postgres"), QStringLiteral("host=") + config.host,
            QStringLiteral("port=%1").arg(config.port),
            QStringLiteral("database=") + config.databaseName,
            QStringLiteral("user=") + config.userName};
}

} // namespace HelperArguments
