#include "platform/DatabaseUrl.h"

#include <QUrl>
#include <QUrlQuery>

bool DatabaseUrl::parse(const QString& text, DatabaseConfig* config, QString* reason)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() ||
        (scheme != QStringLiteral("postgresql") && scheme != QStringLiteral("postgres"))) {
        *reason = QStringLiteral("The database setting is not a postgresql:// address.");
        return false;
    }
    if (!url.password().isEmpty()) {
        *reason = QStringLiteral("The database address must not hold a password; keep it in the "
                                 "settings or in the PostgreSQL password file.");
        return false;
    }
    QString database = url.path();
    if (database.startsWith(QLatin1Char('/')))
        database.remove(0, 1);
    if (database.isEmpty() || database.contains(QLatin1Char('/'))) {
        *reason = QStringLiteral("The database address names no database.");
        return false;
    }
    config->engine = SqlEngine::Postgres;
    config->databaseName = database;
    config->userName = url.userName();
    config->host = url.host();
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("host")))
        config->host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    config->port = url.port(5432);
    return true;
}
