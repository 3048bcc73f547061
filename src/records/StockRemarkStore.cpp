#include "records/StockRemarkStore.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

QString StockRemarkStore::table() const
{
    return m_kind == Kind::Comment ? QStringLiteral("tblComments") : QStringLiteral("tblAlerts");
}

QString StockRemarkStore::textColumn() const
{
    return m_kind == Kind::Comment ? QStringLiteral("Comment") : QStringLiteral("Alert");
}

qint32 StockRemarkStore::add(qint32 stockNumber, const QDate& date, const QString& text,
                             qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        const auto id = qint32(NextId::of(db, table(), QStringLiteral("ID")));
        db.execute(QStringLiteral("INSERT INTO %1 (ID, Stock_Number, Date, %2) VALUES (?, ?, ?, ?)")
                       .arg(table(), textColumn()),
                   {id, stockNumber, date, text});
        tx.commit();
        return id;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return -1;
    }
}

bool StockRemarkStore::update(qint32 id, qint32 stockNumber, const QDate& date, const QString& text,
                              qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        const bool stored =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = ?").arg(table()), {id})
                .toInt() > 0;
        if (!stored) {
            errmsgs.Add(QStringLiteral("This note no longer exists."));
            return false;
        }
        if (text.isEmpty())
            db.execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(table()), {id});
        else
            db.execute(
                QStringLiteral("UPDATE %1 SET Stock_Number = ?, Date = ?, %2 = ? WHERE ID = ?")
                    .arg(table(), textColumn()),
                {stockNumber, date, text, id});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

QList<StockRemarkStore::Row> StockRemarkStore::rowsOf(qint32 stockNumber) const
{
    QList<Row> rows;
    Recordset found(Module1::getDatabase(),
                    QStringLiteral("SELECT ID, Stock_Number, Date, %1 AS RemarkText FROM %2 WHERE "
                                   "Stock_Number = ? ORDER BY Date DESC, ID DESC")
                        .arg(textColumn(), table()),
                    {stockNumber});
    for (; !found.eof(); found.moveNext())
        rows.append({found.toInt(QStringLiteral("ID")), found.toInt(QStringLiteral("Stock_Number")),
                     found.toDate(QStringLiteral("Date")),
                     found.text(QStringLiteral("RemarkText"))});
    return rows;
}
