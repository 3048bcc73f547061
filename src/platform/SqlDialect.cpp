#include "platform/SqlDialect.h"

#include "platform/DbException.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QTime>

namespace {

// The key of the writer lock on a server: any number no other program of the
// same database uses; these are the letters "DXM".
constexpr qint64 WriterLockKey = 0x44584D;

// Replaces the word ILIKE outside quoted text and identifiers.
QString replaceIlike(const QString& statement)
{
    QString result;
    result.reserve(statement.size());
    QChar quote;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            result.append(c);
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            result.append(c);
            continue;
        }
        const bool wordStart = i == 0 || !(statement.at(i - 1).isLetterOrNumber() ||
                                           statement.at(i - 1) == QLatin1Char('_'));
        if (wordStart &&
            statement.mid(i, 5).compare(QStringLiteral("ILIKE"), Qt::CaseInsensitive) == 0) {
            const qsizetype end = i + 5;
            const bool wordEnd =
                end >= statement.size() ||
                !(statement.at(end).isLetterOrNumber() || statement.at(end) == QLatin1Char('_'));
            if (wordEnd) {
                result.append(QStringLiteral("LIKE"));
                i = end - 1;
                continue;
            }
        }
        result.append(c);
    }
    return result;
}

// "LIKE ? ESCAPE '\'" and "ILIKE ? ESCAPE '\'" compare with a bound form of
// LikePattern, an anchored expression: SQLite reads it through the program's
// regexp function, the server through its case-ignoring match.
QString replacePatternMatches(const QString& statement, SqlEngine engine)
{
    static const QRegularExpression comparison(
        QStringLiteral("\\b(NOT\\s+)?I?LIKE\\s+\\?\\s+ESCAPE\\s+'\\\\'"),
        QRegularExpression::CaseInsensitiveOption);
    const bool sqlite = engine == SqlEngine::Sqlite;
    QString result;
    qsizetype done = 0;
    for (auto it = comparison.globalMatch(statement); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        const bool negated = found.capturedLength(1) > 0;
        result += statement.mid(done, found.capturedStart() - done);
        if (sqlite)
            result += negated ? QStringLiteral("NOT REGEXP ?") : QStringLiteral("REGEXP ?");
        else
            result += negated ? QStringLiteral("!~* ?") : QStringLiteral("~* ?");
        done = found.capturedEnd();
    }
    return result + statement.mid(done);
}

int sqliteNumber(int code, const QString& text)
{
    switch (code & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return DbException::RecordLocked;
    case 8:  // SQLITE_READONLY
    case 23: // SQLITE_AUTH
        return DbException::NoPermission;
    case 11: // SQLITE_CORRUPT
        return DbException::CorruptDatabase;
    case 14: // SQLITE_CANTOPEN
        return DbException::NoPermission;
    case 19: // SQLITE_CONSTRAINT
        if (text.contains(QStringLiteral("CHECK constraint failed: length(")))
            return DbException::FieldTooSmall; // the schema's length checks
        return DbException::DuplicateKey;
    case 26: // SQLITE_NOTADB
        return DbException::UnrecognizedFormat;
    default:
        break;
    }
    if (text.contains(QStringLiteral("no such column"), Qt::CaseInsensitive))
        return DbException::MissingColumn;
    if (text.contains(QStringLiteral("no such table"), Qt::CaseInsensitive))
        return DbException::MissingTable;
    return DbException::OtherEngineFailure;
}

int postgresNumber(const QString& state)
{
    if (state == QStringLiteral("42P01"))
        return DbException::MissingTable;
    if (state == QStringLiteral("42703"))
        return DbException::MissingColumn;
    if (state == QStringLiteral("23505"))
        return DbException::DuplicateKey;
    if (state == QStringLiteral("22001")) // string data right truncation
        return DbException::FieldTooSmall;
    if (state == QStringLiteral("40001") || state == QStringLiteral("40P01") ||
        state == QStringLiteral("55P03"))
        return DbException::RecordLocked;
    if (state == QStringLiteral("55006"))
        return DbException::DatabaseInUse;
    if (state == QStringLiteral("28P01") || state == QStringLiteral("28000"))
        return DbException::InvalidPassword;
    if (state == QStringLiteral("3D000"))
        return DbException::FileNotFound;
    if (state == QStringLiteral("42501"))
        return DbException::NoPermission;
    if (state.startsWith(QStringLiteral("08")))
        return DbException::CannotConnect;
    return DbException::OtherEngineFailure;
}

} // namespace

QString SqlDialect::qtDriverName() const
{
    return m_engine == SqlEngine::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
}

QStringList SqlDialect::beginTransaction() const
{
    if (m_engine == SqlEngine::Sqlite)
        return {QStringLiteral("BEGIN IMMEDIATE")};
    // An advisory lock of this database, released by COMMIT or ROLLBACK.
    // Sent on its own: the driver would not report a lock refused in the
    // same round trip as the BEGIN.
    return {beginWithoutWriteLock(), writeLockStatement()};
}

QString SqlDialect::beginWithoutWriteLock() const
{
    return m_engine == SqlEngine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE")
                                         : QStringLiteral("BEGIN");
}

QString SqlDialect::writeLockStatement() const
{
    if (m_engine == SqlEngine::Sqlite)
        return QString();
    return QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(WriterLockKey);
}

QString SqlDialect::prepare(const QString& statement) const
{
    QString text = statement;
    if (text.contains(QStringLiteral("ESCAPE"), Qt::CaseInsensitive))
        text = replacePatternMatches(text, m_engine);
    if (m_engine == SqlEngine::Sqlite && text.contains(QStringLiteral("ILIKE"), Qt::CaseInsensitive))
        return replaceIlike(text);
    return text;
}

QVariant SqlDialect::toBindValue(const QVariant& value) const
{
    if (value.isNull())
        return value;
    // A text is stored as text, the empty one as the zero-length text, as
    // the server's driver does: Qt's SQLite driver would store a null
    // QString as NULL, so the same save would leave NULL on one engine and
    // the empty text on the other, and a search for the empty text would
    // find nothing. A column is set NULL by a value that holds nothing.
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QVariant(QStringLiteral(""));
    if (m_engine == SqlEngine::Postgres) {
        // The server's driver would send a time as a moment in UTC, which the
        // server turns into its own zone's clock time; the columns keep the
        // workstation's clock time, as it reads back.
        if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid())
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        return value;
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return value;
    }
}

DbException SqlDialect::toException(const QSqlError& error, const QString& statement) const
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    const QString native = error.nativeErrorCode();
    const int number =
        m_engine == SqlEngine::Sqlite ? sqliteNumber(native.toInt(), text) : postgresNumber(native);
    if (number == DbException::FieldTooSmall)
        return DbException(number, DbException::fieldTooSmallText(), statement);
    // A server's text comes in lines with indentation ("ERROR:  ...", its
    // code on a line of its own); one line reads better under a message.
    if (m_engine == SqlEngine::Postgres)
        text = text.simplified();
    if (waitedOutWriteLock(native))
        return DbException(number,
                           DbException::databaseBusyText() + QLatin1Char('\n') + text.trimmed(),
                           statement);
    return DbException(number, text.trimmed(), statement);
}

bool SqlDialect::waitedOutWriteLock(const QString& nativeCode) const
{
    if (m_engine == SqlEngine::Sqlite)
        return (nativeCode.toInt() & 0xff) == 5;  // SQLITE_BUSY after the busy wait
    return nativeCode == QStringLiteral("55P03"); // lock_timeout ran out
}

QString SqlDialect::tableCountStatement() const
{
    if (m_engine == SqlEngine::Sqlite)
        return QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                              "AND name NOT LIKE 'sqlite%'");
    return QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                          "WHERE table_schema = current_schema() AND table_type = 'BASE TABLE'");
}

QString SqlDialect::tableExistsStatement() const
{
    if (m_engine == SqlEngine::Sqlite)
        return QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'view') "
                              "AND lower(name) = lower(?)");
    return QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                          "WHERE table_schema = current_schema() AND table_name = lower(?)");
}
