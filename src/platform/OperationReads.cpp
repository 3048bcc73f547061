#include "platform/OperationReads.h"

#include "platform/StatementVerb.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace OperationReadsState {
thread_local OperationReads* outermost = nullptr;

// The statement and its values as one key; a value's type is part of it, so
// 1 and "1" are two reads (whole numbers of any width are one type).
QString keyOf(const QString& database, const QString& statement, const QVariantList& values)
{
    QString key = database + QChar(0x1e) + statement;
    for (const QVariant& value : values) {
        key += QChar(0x1f);
        if (value.isNull()) {
            key += QStringLiteral("null");
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // A stock number is the same key as qint32 or qint64.
            key += QStringLiteral("i:") + value.toString();
            continue;
        default:
            break;
        }
        key += QString::number(value.typeId()) + QLatin1Char(':');
        switch (value.typeId()) {
        case QMetaType::QDate:
            key += value.toDate().toString(Qt::ISODate);
            break;
        case QMetaType::QDateTime:
            key += value.toDateTime().toString(Qt::ISODateWithMs);
            break;
        case QMetaType::Double:
            key += QString::number(value.toDouble(), 'g', 17);
            break;
        default:
            key += value.toString();
            break;
        }
    }
    return key;
}

} // namespace OperationReadsState

OperationReads::OperationReads(std::shared_ptr<const ViewTables> viewTables)
    : m_viewTables(std::move(viewTables))
{
    if (OperationReadsState::outermost)
        m_outer = OperationReadsState::outermost;
    else
        OperationReadsState::outermost = this;
}

OperationReads::~OperationReads()
{
    if (!m_outer)
        OperationReadsState::outermost = nullptr;
}

OperationReads* OperationReads::current()
{
    return OperationReadsState::outermost;
}

bool OperationReads::cacheable(const QString& statement)
{
    if (StatementVerb::of(statement) != QLatin1String("SELECT"))
        return false;
    // Reads that change something (sequences, locks) or whose answer moves
    // with the clock are asked each time.
    static const QRegularExpression changing(
        QStringLiteral("nextval|setval|lastval|last_insert|pg_|random|now\\s*\\(|current_|"
                       "\\bfor\\s+(update|share)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return !changing.match(statement).hasMatch();
}

const OperationReads::Rows* OperationReads::find(const QString& database, const QString& statement,
                                                 const QVariantList& values)
{
    const auto found = m_entries.constFind(OperationReadsState::keyOf(database, statement, values));
    if (found == m_entries.constEnd())
        return nullptr;
    ++m_answered;
    return &found->rows;
}

void OperationReads::keep(const QString& database, const QString& statement,
                          const QVariantList& values, Rows rows)
{
    m_entries.insert(OperationReadsState::keyOf(database, statement, values),
                     Entry{std::move(rows), tablesOf(statement)});
}

QSet<QString> OperationReads::tablesOf(const QString& statement) const
{
    return tablesRead(statement, m_viewTables.get());
}

QSet<QString> OperationReads::tablesRead(const QString& statement, const ViewTables* views)
{
    // Every name in the statement counts as a table it may read (a column
    // that shares a table's name only makes a write forget a little more).
    static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    QSet<QString> tables;
    auto words = name.globalMatch(statement);
    while (words.hasNext()) {
        const QString word = words.next().captured(0).toLower();
        tables.insert(word);
        if (views) {
            const auto view = views->constFind(word);
            if (view != views->constEnd())
                tables.unite(*view);
        }
    }
    return tables;
}

void OperationReads::written(const QString& table)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->tables.contains(table))
            entry = m_entries.erase(entry);
        else
            ++entry;
    }
}

void OperationReads::ran(const QString& statement)
{
    OperationReads* reads = OperationReadsState::outermost;
    if (!reads || reads->m_entries.isEmpty())
        return;
    const QString verb = StatementVerb::of(statement);
    static const QSet<QString> changeNothing = {
        QStringLiteral("SELECT"),  QStringLiteral("BEGIN"),   QStringLiteral("COMMIT"),
        QStringLiteral("END"),     QStringLiteral("DECLARE"), QStringLiteral("FETCH"),
        QStringLiteral("CLOSE"),   QStringLiteral("SET"),     QStringLiteral("SHOW"),
        QStringLiteral("PRAGMA"),  QStringLiteral("EXPLAIN"), QStringLiteral("SAVEPOINT"),
        QStringLiteral("RELEASE"), QStringLiteral("ANALYZE")};
    if (changeNothing.contains(verb))
        return;
    // The table an INSERT, UPDATE or DELETE writes; anything else forgets all.
    static const QRegularExpression target(
        QStringLiteral("^\\W*(?:insert\\s+(?:or\\s+\\w+\\s+)?into|update|delete\\s+from|replace\\s+"
                       "into)\\s+\"?([A-Za-z_][A-Za-z0-9_ .]*?)\"?[\\s(]"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = target.match(statement + QLatin1Char(' '));
    if (!match.hasMatch()) {
        reads->m_entries.clear();
        return;
    }
    reads->written(match.captured(1).toLower());
}

void OperationReads::failed()
{
    forgetAll();
}

void OperationReads::forgetAll()
{
    if (OperationReads* reads = OperationReadsState::outermost)
        reads->m_entries.clear();
}
