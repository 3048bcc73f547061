#include "quickbooks/PartyRangeQuery.h"

#include "common/qevClsErrorMsgs.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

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
    const QString notStored =
        u"The QuickBooks edit sequence of "_s + name + u" could not be stored"_s;
    try {
        TransactionScope tx;
        // The table is one of the three party tables named by the build.
        Recordset row(tx.connection(),
                      u"SELECT ID, editSequence, Locked_By FROM "_s + table + u" WHERE ID = ?"_s,
                      {id});
        if (row.eof()) {
            errmsgs.Add(notStored + u"."_s, QString());
            return false;
        }
        // A row another workstation holds is left as it is, as the row's
        // own store would leave it.
        row.edit();
        row.setValue(u"editSequence"_s, editSequence);
        if (!clsQevDBLocker::instance().updateLockedRecord(row, errmsgs)) {
            errmsgs.Add(notStored + u"."_s, QString());
            return false;
        }
        tx.commit();
        return true;
    } catch (const DbException& error) {
        errmsgs.Add(notStored + u": "_s + error.description(), QString());
    }
    return false;
}
