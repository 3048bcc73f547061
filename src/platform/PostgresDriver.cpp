#include "platform/PostgresDriver.h"

#include "platform/PostgresAnswer.h"
#include "platform/PostgresResult.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <libpq-fe.h>
#include <poll.h>
#include <vector>

namespace {

// Statements run by this program that may have changed a table's shape.
std::atomic<quint64> schemaChanges{0};

bool changesSchema(const QByteArray& statement)
{
    const QByteArray start = statement.trimmed().left(6).toUpper();
    return start.startsWith("CREATE") || start.startsWith("ALTER") || start.startsWith("DROP");
}

} // namespace

PostgresDriver::PostgresDriver(QList<Setting> settings) : m_settings(std::move(settings)) {}

PostgresDriver::~PostgresDriver()
{
    close();
}

bool PostgresDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case QuerySize:
    case Unicode:
    case BLOB:
    case PositionalPlaceholders:
        return true;
    default:
        // Values are bound by the result itself, one round trip per run;
        // the database layer begins and ends transactions with statements.
        return false;
    }
}

bool PostgresDriver::open(const QString& db, const QString& user, const QString& password,
                          const QString& host, int port, const QString& /*options*/)
{
    close();
    QList<Setting> settings;
    if (!host.isEmpty())
        settings.append(Setting("host", host.toUtf8()));
    if (port > 0)
        settings.append(Setting("port", QByteArray::number(port)));
    settings.append(Setting("dbname", db.toUtf8()));
    if (!user.isEmpty())
        settings.append(Setting("user", user.toUtf8()));
    if (!password.isEmpty())
        settings.append(Setting("password", password.toUtf8()));
    settings.append(Setting("client_encoding", "UTF8"));
    settings.append(m_settings);
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (const Setting& setting : std::as_const(settings)) {
        keywords.push_back(setting.first.constData());
        values.push_back(setting.second.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    m_connection = PQconnectdbParams(keywords.data(), values.data(), 0);
    if (PQstatus(m_connection) != CONNECTION_OK) {
        setLastError(QSqlError(QStringLiteral("Unable to connect"),
                               QString::fromUtf8(PQerrorMessage(m_connection)),
                               QSqlError::ConnectionError));
        PQfinish(m_connection);
        m_connection = nullptr;
        setOpenError(true);
        return false;
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

void PostgresDriver::close()
{
    m_beginPending = false;
    m_statements.clear();
    if (m_connection) {
        PQfinish(m_connection);
        m_connection = nullptr;
    }
    setOpen(false);
}

QSqlResult* PostgresDriver::createResult() const
{
    return new PostgresResult(this); // owned by the QSqlQuery that asked for it
}

QSqlError PostgresDriver::errorOf(const PGresult* result) const
{
    const QString code =
        result ? QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QString();
    QString text =
        QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(m_connection));
    if (!code.isEmpty())
        text += QStringLiteral("(%1)").arg(code);
    return QSqlError(QStringLiteral("Unable to run the statement"), text, QSqlError::StatementError,
                     code);
}

QSqlError PostgresDriver::check(const QString& statement) const
{
    int placeholders = 0;
    const QByteArray text = PostgresResult::numberedPlaceholders(statement, &placeholders);
    const PostgresAnswer answer(PQprepare(m_connection, "", text.constData(), 0, nullptr));
    if (answer && PQresultStatus(answer.get()) == PGRES_COMMAND_OK)
        return {};
    return errorOf(answer.get());
}

QStringList PostgresDriver::namesOf(const QString& statement, const QString& tableName) const
{
    QStringList names;
    QSqlQuery query(createResult());
    query.prepare(statement);
    query.addBindValue(tableName);
    if (!query.exec())
        return names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

QSqlIndex PostgresDriver::primaryIndex(const QString& tableName) const
{
    QSqlIndex index(tableName);
    const QStringList columns = namesOf(
        QStringLiteral(
            "SELECT a.attname FROM pg_index i CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY "
            "AS k(attnum, position) JOIN pg_attribute a ON a.attrelid = i.indrelid "
            "AND a.attnum = k.attnum WHERE i.indrelid = to_regclass(?) AND i.indisprimary "
            "ORDER BY k.position"),
        tableName);
    for (const QString& column : columns)
        index.append(QSqlField(column, QMetaType(QMetaType::QString)));
    return index;
}

QSqlRecord PostgresDriver::record(const QString& tableName) const
{
    // Asked of the catalogue: reading a missing table would spoil the
    // transaction the question is asked in.
    QSqlRecord fields;
    const QStringList columns =
        namesOf(QStringLiteral("SELECT attname FROM pg_attribute WHERE attrelid = "
                               "to_regclass(?) AND attnum > 0 AND NOT attisdropped "
                               "ORDER BY attnum"),
                tableName);
    for (const QString& column : columns)
        fields.append(QSqlField(column, QMetaType(QMetaType::QString)));
    return fields;
}

QStringList PostgresDriver::tables(QSql::TableType type) const
{
    QStringList kinds;
    if (type & QSql::Tables)
        kinds << QStringLiteral("'r'") << QStringLiteral("'p'");
    if (type & QSql::Views)
        kinds << QStringLiteral("'v'") << QStringLiteral("'m'");
    QStringList names;
    if (kinds.isEmpty())
        return names;
    QSqlQuery query(createResult());
    if (!query.exec(QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n "
                                   "ON n.oid = c.relnamespace WHERE n.nspname = current_schema() "
                                   "AND c.relkind IN (%1) ORDER BY c.relname")
                        .arg(kinds.join(QLatin1Char(',')))))
        return names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

bool PostgresDriver::idleAndAlive() const
{
    if (!m_connection || m_beginPending || PQstatus(m_connection) != CONNECTION_OK ||
        PQtransactionStatus(m_connection) != PQTRANS_IDLE)
        return false;
    pollfd socket{PQsocket(m_connection), POLLIN, 0};
    return ::poll(&socket, 1, 0) == 0;
}

bool PostgresDriver::statementsUsable() const
{
    const quint64 changes = schemaChanges.load(std::memory_order_acquire);
    if (m_statementsSchema == changes)
        return true;
    if (!m_statements.isEmpty()) {
        const PostgresAnswer answer(PQexec(m_connection, "DEALLOCATE ALL"));
        if (!answer || PQresultStatus(answer.get()) != PGRES_COMMAND_OK)
            return false;
        m_statements.clear();
    }
    m_statementsSchema = changes;
    return true;
}

void PostgresDriver::ran(const QByteArray& statement)
{
    if (changesSchema(statement))
        schemaChanges.fetch_add(1, std::memory_order_release);
}
