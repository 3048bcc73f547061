#include "db/IdRowStore.h"

#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

bool IdRowStore::store(DbConnection& db, const QString& table, qint32& id,
                       const QStringList& columns, const QVariantList& values,
                       const QString& missingMessage, qevClsErrorMsgs& errmsgs, bool insertMissing)
{
    const auto insert = [&](qint32 newId) {
        QStringList marks(columns.size() + 1, QStringLiteral("?"));
        db.execute(
            QStringLiteral("INSERT INTO %1 (ID, %2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            QVariantList{newId} + values);
        id = newId;
        return true;
    };
    if (id == -1)
        return insert(qint32(NextId::of(db, table, QStringLiteral("ID"))));
    QStringList assignments;
    for (const QString& column : columns)
        assignments.append(column + QStringLiteral(" = ?"));
    if (db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                       .arg(table, assignments.join(QStringLiteral(", "))),
                   values + QVariantList{id}) == 1)
        return true;
    if (insertMissing)
        return insert(id);
    errmsgs.Add(missingMessage);
    return false;
}

bool IdRowStore::save(const QString& table, qint32& id, const QStringList& columns,
                      const std::function<QVariantList()>& values, const QString& missingMessage,
                      qevClsErrorMsgs& errmsgs, const std::function<bool()>& before,
                      bool insertMissing)
{
    qint32 storedId = id;
    try {
        TransactionScope tx;
        if (before && !before())
            return false;
        if (!store(*tx.connection(), table, storedId, columns, values(), missingMessage, errmsgs,
                   insertMissing))
            return false;
        tx.commit();
        id = storedId;
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
