#include "support/StatementLog.h"

#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

QMutex mutex;
QSet<QString>& statements()
{
    static QSet<QString> set;
    return set;
}

void record(const QString& statement)
{
    // Only what the program itself runs on its real schema: reads and
    // writes of rows, not the tests' own tables, engine settings or the
    // database layer's own catalogue questions, locks, server settings and
    // the server's statement counts, which differ by engine.
    static const QRegularExpression rowStatement(
        QStringLiteral("^\\s*(SELECT|INSERT|UPDATE|DELETE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression catalogue(
        QStringLiteral(
            "\\b(sqlite_master|information_schema|pg_indexes|pg_views|pg_advisory_xact_lock|pg_stat_"
            "statements\\w*|set_config)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (!TestDatabase::fullSchemaInUse() || !rowStatement.match(statement).hasMatch() ||
        catalogue.match(statement).hasMatch())
        return;
    QString line = statement;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QMutexLocker lock(&mutex);
    statements().insert(line);
}

} // namespace

void StatementLog::installFromEnvironment()
{
    if (!qEnvironmentVariableIsEmpty("DXM_STATEMENT_LOG"))
        DbConnection::setStatementObserver(&record);
}

void StatementLog::writeFile()
{
    const QString folder = qEnvironmentVariable("DXM_STATEMENT_LOG");
    if (folder.isEmpty())
        return;
    DbConnection::setStatementObserver(nullptr);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("%1-%2.sql")
                                         .arg(QCoreApplication::applicationName())
                                         .arg(QCoreApplication::applicationPid())));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    const QMutexLocker lock(&mutex);
    for (const QString& statement : std::as_const(statements()))
        out << statement << '\n';
}
