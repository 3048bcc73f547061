#include "accounting/qevClsAccountLookup.h"

#include "accounting/qevClsAccountList.h"
#include "platform/DbConnection.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

qevClsAccountLookup::qevClsAccountLookup(std::shared_ptr<DbConnection> connection)
    : m_connection(std::move(connection))
{}

bool qevClsAccountLookup::readsAsNumber(const QString& typed)
{
    static const QRegularExpression number(
        u"^\\s*[-+]?(\\d{1,3}(,\\d{3})+|\\d+)?(\\.\\d*)?\\s*$"_s);
    const QString trimmed = typed.trimmed();
    return !trimmed.isEmpty() && trimmed.contains(QRegularExpression(u"\\d"_s)) &&
           number.match(typed).hasMatch();
}

QString qevClsAccountLookup::statement(const qevClsAccountList& list,
                                       const QString& condition) const
{
    // The list's own condition stays one whole: its alternatives are joined
    // by OR, so the added condition must not bind to the last of them only.
    QString text = u"SELECT Number, AccountName FROM AccountsWithParents WHERE "_s;
    if (!list.mCondition.isEmpty())
        text += u"("_s + list.mCondition + u") AND "_s;
    return text + condition +
           u" ORDER BY accounttypeid, CASE WHEN parentID IS NULL THEN 0 ELSE 1 END, "
           u"parentID, accountName"_s;
}

QString qevClsAccountLookup::uniqueNumber(const qevClsAccountList& list, const QString& typed) const
{
    if (list.mQuery.isEmpty())
        return {};
    QVariantList values = list.mQueryValues;
    // Bound as typed: blanks around the digits are part of what was typed.
    values.append(typed);
    Recordset rows(m_connection, statement(list, u"Number = ?"_s), values,
                   Recordset::Access::ReadOnly);
    if (rows.eof())
        return {};
    const QString number = rows.text(u"Number"_s);
    rows.moveNext();
    return rows.eof() ? number : QString();
}

QString qevClsAccountLookup::firstNameStartingWith(const qevClsAccountList& list,
                                                   const QString& typed) const
{
    if (list.mQuery.isEmpty() || typed.isEmpty())
        return {};
    // Every typed character stands for itself, the wildcards too.
    QVariantList values = list.mQueryValues;
    values.append(LikePattern::literalStartsWith(typed));
    Recordset rows(m_connection,
                   statement(list, u"AccountName ILIKE ?"_s + LikePattern::escapeClause()), values,
                   Recordset::Access::ReadOnly);
    return rows.eof() ? QString() : rows.text(u"AccountName"_s);
}
