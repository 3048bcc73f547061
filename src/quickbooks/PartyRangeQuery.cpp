#include "quickbooks/PartyRangeQuery.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

using namespace Qt::Literals::StringLiterals;

PartyRangeQuery::PartyRangeQuery(const QString& head, const QStringList& nameColumns,
                                 const QString& nameStarts, const QString& nameEnds)
    : m_head(head), m_nameColumns(nameColumns), m_nameStarts(nameStarts), m_nameEnds(nameEnds)
{}

namespace {

QString bound(const QStringList& columns, const QString& comparison)
{
    QStringList parts;
    for (const QString& column : columns)
        parts.append(u"lower("_s + column + u") "_s + comparison + u" ?"_s);
    return u"("_s + parts.join(u" OR "_s) + u")"_s;
}

} // namespace

QString PartyRangeQuery::statement() const
{
    QStringList conditions{m_head};
    // The upper bound lets every name that begins with the end text pass.
    if (!m_nameEnds.isEmpty())
        conditions.append(bound(m_nameColumns, u"<="_s));
    if (!m_nameStarts.isEmpty())
        conditions.append(bound(m_nameColumns, u">="_s));
    return conditions.join(u" AND "_s);
}

QVariantList PartyRangeQuery::values() const
{
    QVariantList values;
    if (!m_nameEnds.isEmpty())
        for (qsizetype i = 0; i < m_nameColumns.size(); ++i)
            values.append((m_nameEnds + u"z*"_s).toLower());
    if (!m_nameStarts.isEmpty())
        for (qsizetype i = 0; i < m_nameColumns.size(); ++i)
            values.append(m_nameStarts.toLower());
    return values;
}

bool PartyRangeQuery::refreshEditSequence(const QString& table, qint32 id, qint32 editSequence,
                                          const QString& name, qevClsErrorMsgs& errmsgs)
{
    try {
        const int written = Module1::getDatabase()->execute(
            u"UPDATE "_s + table + u" SET editSequence = ? WHERE ID = ?"_s, {editSequence, id});
        if (written == 1)
            return true;
        errmsgs.Add(u"The QuickBooks edit sequence of "_s + name + u" could not be stored."_s,
                    QString());
    } catch (const DbException& error) {
        errmsgs.Add(u"The QuickBooks edit sequence of "_s + name + u" could not be stored: "_s +
                        error.description(),
                    QString());
    }
    return false;
}
