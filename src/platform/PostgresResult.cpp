#include "platform/PostgresResult.h"

#include "platform/PostgresAnswer.h"
#include "platform/PostgresDriver.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlField>
#include <QTime>
#include <cmath>
#include <libpq-fe.h>
#include <limits>
#include <vector>

namespace {

// The server's type numbers of the columns the program reads.
constexpr Oid postgresResultBool = 16;
constexpr Oid postgresResultBytea = 17;
constexpr Oid postgresResultInt8 = 20;
constexpr Oid postgresResultInt2 = 21;
constexpr Oid postgresResultInt4 = 23;
constexpr Oid postgresResultOid = 26;
constexpr Oid postgresResultFloat4 = 700;
constexpr Oid postgresResultFloat8 = 701;
constexpr Oid postgresResultDate = 1082;
constexpr Oid postgresResultTime = 1083;
constexpr Oid postgresResultTimestamp = 1114;
constexpr Oid postgresResultTimestampTz = 1184;
constexpr Oid postgresResultTimeTz = 1266;
constexpr Oid postgresResultNumeric = 1700;

QMetaType postgresResultTypeOf(Oid type)
{
    switch (type) {
    case postgresResultBool:
        return QMetaType(QMetaType::Bool);
    case postgresResultInt8:
        return QMetaType(QMetaType::LongLong);
    case postgresResultInt2:
    case postgresResultInt4:
    case postgresResultOid:
        return QMetaType(QMetaType::Int);
    case postgresResultFloat4:
    case postgresResultFloat8:
    case postgresResultNumeric:
        return QMetaType(QMetaType::Double);
    case postgresResultDate:
        return QMetaType(QMetaType::QDate);
    case postgresResultTime:
    case postgresResultTimeTz:
        return QMetaType(QMetaType::QTime);
    case postgresResultTimestamp:
    case postgresResultTimestampTz:
        return QMetaType(QMetaType::QDateTime);
    case postgresResultBytea:
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString);
    }
}

double postgresResultDouble(const char* text)
{
    if (qstrcmp(text, "NaN") == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (qstrcmp(text, "Infinity") == 0)
        return std::numeric_limits<double>::infinity();
    if (qstrcmp(text, "-Infinity") == 0)
        return -std::numeric_limits<double>::infinity();
    return QByteArray(text).toDouble();
}

// The server writes times in ISO form (the session's date style) with a
// blank between date and time, and a zone offset only for zoned columns.
QDateTime postgresResultDateTime(const char* value)
{
    QString text = QString::fromLatin1(value);
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    const qsizetype sign = text.size() - 3;
    if (sign > 10 && (text.at(sign) == QLatin1Char('+') || text.at(sign) == QLatin1Char('-')))
        text.append(QStringLiteral(":00")); // the server leaves out whole-hour minutes
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    return moment.timeSpec() == Qt::LocalTime ? moment : moment.toLocalTime();
}

// A value's text as the server reads it for a parameter of any type.
struct PostgresResultParameter {
    QByteArray text;
    bool null = false;
    bool binary = false; // bytes, sent as they are
};

PostgresResultParameter postgresResultParameter(const QVariant& value)
{
    PostgresResultParameter parameter;
    if (value.isNull()) {
        parameter.null = true;
        return parameter;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        parameter.text = value.toBool() ? "true" : "false";
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isnan(number))
            parameter.text = "NaN";
        else if (std::isinf(number))
            parameter.text = number < 0 ? "-Infinity" : "Infinity";
        else
            parameter.text =
                QString::number(number, 'g', QLocale::FloatingPointShortest).toLatin1();
        break;
    }
    case QMetaType::QDate:
        parameter.null = !value.toDate().isValid();
        parameter.text = value.toDate().toString(Qt::ISODate).toLatin1();
        break;
    case QMetaType::QTime:
        parameter.null = !value.toTime().isValid();
        parameter.text = value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        break;
    case QMetaType::QDateTime:
        // The columns keep the workstation's clock time.
        parameter.null = !value.toDateTime().isValid();
        parameter.text =
            value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case QMetaType::QByteArray:
        parameter.text = value.toByteArray();
        parameter.binary = true;
        break;
    default:
        parameter.text = value.toString().toUtf8();
        break;
    }
    return parameter;
}

// One statement with its values, as libpq takes them.
struct PostgresResultStatement {
    const QByteArray& text;
    const std::vector<Oid>& types;
    const std::vector<const char*>& values;
    const std::vector<int>& lengths;
    const std::vector<int>& formats;
    int count() const { return int(types.size()); }
};

// The server's answer to a statement, or the failure of what went out
// before it in the same round trip (BEGIN, the preparation).
struct PostgresResultAnswer {
    PostgresAnswer result;
    bool failedBefore = false;
    bool prepared = false; // the preparation asked for was accepted
};

bool succeeded(const PGresult* result)
{
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// A statement prepared before the shape of a table it reads changed, or
// one the session no longer has.
bool stalePreparation(const PGresult* result)
{
    if (!result || succeeded(result))
        return false;
    const QByteArray code = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return code == "0A000" || code == "26000";
}

// Statements differ by text and by the types given to their values.
QByteArray statementKey(const QByteArray& text, const std::vector<Oid>& types)
{
    QByteArray key = text;
    for (const Oid type : types)
        key += ',' + QByteArray::number(type);
    return key;
}

PGresult* runOnce(pg_conn* connection, const PostgresResultStatement& statement,
                  const QByteArray& name)
{
    if (name.isEmpty())
        return PQexecParams(connection, statement.text.constData(), statement.count(),
                            statement.types.data(), statement.values.data(),
                            statement.lengths.data(), statement.formats.data(), 0);
    return PQexecPrepared(connection, name.constData(), statement.count(), statement.values.data(),
                          statement.lengths.data(), statement.formats.data(), 0);
}

bool sendInPipeline(pg_conn* connection, const PostgresResultStatement& statement,
                    const QByteArray& name)
{
    if (name.isEmpty())
        return PQsendQueryParams(connection, statement.text.constData(), statement.count(),
                                 statement.types.data(), statement.values.data(),
                                 statement.lengths.data(), statement.formats.data(), 0) == 1;
    return PQsendQueryPrepared(connection, name.constData(), statement.count(),
                               statement.values.data(), statement.lengths.data(),
                               statement.formats.data(), 0) == 1;
}

// The first result of the next request in the pipeline; the rest of it is
// dropped.
PostgresAnswer nextInPipeline(pg_conn* connection)
{
    PostgresAnswer first(PQgetResult(connection));
    while (PGresult* rest = PQgetResult(connection))
        PQclear(rest);
    return first;
}

// Runs the statement in one round trip, with BEGIN before it and its
// preparation when asked.
PostgresResultAnswer send(pg_conn* connection, const PostgresResultStatement& statement, bool begin,
                          const PostgresStatementCache::Use& use)
{
    PostgresResultAnswer answer;
    if (!begin && !use.mustPrepare) {
        answer.result.reset(runOnce(connection, statement, use.name));
        return answer;
    }
    const bool sent =
        PQenterPipelineMode(connection) == 1 &&
        (!begin ||
         PQsendQueryParams(connection, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1) &&
        (!use.mustPrepare ||
         PQsendPrepare(connection, use.name.constData(), statement.text.constData(),
                       statement.count(), statement.types.data()) == 1) &&
        sendInPipeline(connection, statement, use.name) && PQpipelineSync(connection) == 1;
    if (!sent) {
        PQexitPipelineMode(connection);
        return answer; // no result: the connection's error tells why
    }
    PostgresAnswer begun = begin ? nextInPipeline(connection) : nullptr;
    PostgresAnswer preparation = use.mustPrepare ? nextInPipeline(connection) : nullptr;
    answer.result = nextInPipeline(connection);
    // The pipeline's end mark, then out of pipeline mode.
    while (PGresult* mark = PQgetResult(connection)) {
        const bool end = PQresultStatus(mark) == PGRES_PIPELINE_SYNC;
        PQclear(mark);
        if (end)
            break;
    }
    PQexitPipelineMode(connection);
    answer.prepared =
        use.mustPrepare && preparation && PQresultStatus(preparation.get()) == PGRES_COMMAND_OK;
    for (PostgresAnswer* before : {&begun, &preparation}) {
        if (*before && PQresultStatus(before->get()) != PGRES_COMMAND_OK) {
            answer.result = std::move(*before);
            answer.failedBefore = true;
            break;
        }
    }
    return answer;
}

} // namespace

PostgresResult::PostgresResult(const PostgresDriver* driver) : QSqlResult(driver) {}

PostgresResult::~PostgresResult() = default;

const PostgresDriver& PostgresResult::postgres() const
{
    return *static_cast<const PostgresDriver*>(driver());
}

QByteArray PostgresResult::numberedPlaceholders(const QString& statement, int* count)
{
    QString text;
    text.reserve(statement.size() + 16);
    int next = 0;
    QChar quote; // inside a quoted text or name while set
    for (const QChar c : statement) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar(); // a doubled quote reopens at once
            text.append(c);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            text.append(c);
        } else if (c == QLatin1Char('?')) {
            text.append(QLatin1Char('$') + QString::number(++next));
        } else {
            text.append(c);
        }
    }
    *count = next;
    return text.toUtf8();
}

void PostgresResult::forget()
{
    m_result.reset();
    m_rows = 0;
    setAt(QSql::BeforeFirstRow);
    setActive(false);
    setSelect(false);
}

bool PostgresResult::take(pg_result* answer)
{
    m_result.reset(answer);
    const ExecStatusType status = answer ? PQresultStatus(answer) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        setLastError(postgres().errorOf(answer));
        m_result.reset();
        return false;
    }
    const bool rows = status == PGRES_TUPLES_OK;
    m_rows = rows ? PQntuples(answer) : 0;
    setSelect(rows);
    setActive(true);
    return true;
}

bool PostgresResult::reset(const QString& statement)
{
    forget();
    if (!driver() || !driver()->isOpen())
        return false;
    // Several statements in one text answer with the last one's result, or
    // with the first failure.
    const QByteArray given = statement.toUtf8();
    QByteArray text = given;
    if (postgres().takeBegin())
        text.prepend("BEGIN; ");
    pg_result* answer = PQexec(postgres().connection(), text.constData());
    if (succeeded(answer))
        PostgresDriver::ran(given);
    return take(answer);
}

bool PostgresResult::prepare(const QString& statement)
{
    forget();
    m_prepared = numberedPlaceholders(statement, &m_placeholders);
    return true;
}

bool PostgresResult::exec()
{
    forget();
    if (!driver() || !driver()->isOpen())
        return false;
    const QVariantList values = boundValues();
    if (values.size() != m_placeholders) {
        setLastError(QSqlError(QStringLiteral("Wrong number of values"),
                               QStringLiteral("The statement has %1 placeholders but %2 values.")
                                   .arg(m_placeholders)
                                   .arg(values.size()),
                               QSqlError::StatementError));
        return false;
    }
    std::vector<PostgresResultParameter> parameters;
    parameters.reserve(values.size());
    for (const QVariant& value : values)
        parameters.push_back(postgresResultParameter(value));
    std::vector<const char*> texts(parameters.size());
    std::vector<int> lengths(parameters.size());
    std::vector<int> formats(parameters.size());
    std::vector<Oid> types(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        const PostgresResultParameter& parameter = parameters[i];
        texts[i] = parameter.null ? nullptr : parameter.text.constData();
        lengths[i] = int(parameter.text.size());
        formats[i] = parameter.binary ? 1 : 0;
        // Every other value is typed by its place in the statement.
        types[i] = parameter.binary ? postgresResultBytea : 0;
    }
    const PostgresResultStatement statement{m_prepared, types, texts, lengths, formats};
    const bool begin = postgres().takeBegin();
    const QByteArray key = statementKey(m_prepared, types);
    PostgresStatementCache::Use use;
    if (postgres().statementsUsable())
        use = postgres().statements().use(key);
    pg_conn* connection = postgres().connection();
    const bool inTransaction = begin || PQtransactionStatus(connection) != PQTRANS_IDLE;
    PostgresResultAnswer answer = send(connection, statement, begin, use);
    if (use.mustPrepare && !answer.prepared)
        postgres().statements().forget(key);
    else if (use.mustPrepare)
        postgres().statements().prepared(key);
    if (!use.name.isEmpty() && !answer.failedBefore && stalePreparation(answer.result.get())) {
        // Another program changed the shape of a table the statement reads
        // since it was prepared. Outside a transaction nothing is lost by
        // running it again unnamed; inside one the server has abandoned the
        // transaction already.
        postgres().statements().forget(key);
        if (!inTransaction)
            answer = send(connection, statement, false, {});
    }
    if (succeeded(answer.result.get()))
        PostgresDriver::ran(m_prepared);
    return take(answer.result.release());
}

bool PostgresResult::fetch(int row)
{
    if (!isActive() || !isSelect() || row < 0 || row >= m_rows)
        return false;
    setAt(row);
    return true;
}

bool PostgresResult::fetchFirst()
{
    return fetch(0);
}

bool PostgresResult::fetchLast()
{
    return fetch(m_rows - 1);
}

int PostgresResult::size()
{
    return isSelect() ? m_rows : -1;
}

int PostgresResult::numRowsAffected()
{
    return m_result ? QByteArray(PQcmdTuples(m_result.get())).toInt() : -1;
}

bool PostgresResult::isNull(int field)
{
    return !m_result || at() < 0 || field < 0 || field >= PQnfields(m_result.get()) ||
           PQgetisnull(m_result.get(), at(), field);
}

QVariant PostgresResult::data(int field)
{
    if (!m_result || at() < 0 || field < 0 || field >= PQnfields(m_result.get()))
        return {};
    const QMetaType type = postgresResultTypeOf(PQftype(m_result.get(), field));
    if (PQgetisnull(m_result.get(), at(), field))
        return QVariant(type);
    const char* text = PQgetvalue(m_result.get(), at(), field);
    switch (type.id()) {
    case QMetaType::Bool:
        return text[0] == 't';
    case QMetaType::LongLong:
        return QByteArray(text).toLongLong();
    case QMetaType::Int:
        return QByteArray(text).toInt();
    case QMetaType::Double:
        return postgresResultDouble(text);
    case QMetaType::QDate:
        return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(text).left(15), Qt::ISODateWithMs);
    case QMetaType::QDateTime:
        return postgresResultDateTime(text);
    case QMetaType::QByteArray: {
        size_t length = 0;
        unsigned char* bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
        const QByteArray result(reinterpret_cast<const char*>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return result;
    }
    default:
        return QString::fromUtf8(text, PQgetlength(m_result.get(), at(), field));
    }
}

QSqlRecord PostgresResult::record() const
{
    QSqlRecord fields;
    if (!m_result || !isSelect())
        return fields;
    const int count = PQnfields(m_result.get());
    for (int i = 0; i < count; ++i)
        fields.append(QSqlField(QString::fromUtf8(PQfname(m_result.get(), i)),
                                postgresResultTypeOf(PQftype(m_result.get(), i))));
    return fields;
}
