#include "records/StockRemarkStore.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

QVariant StockRemarkStore::storedDate(const QDateTime& date)
{
    if (date.isValid() && date.time() == QTime(0, 0))
        return date.date();
    return date;
}

QString StockRemarkStore::table() const
{
    return m_kind == Kind::Comment ? QStringLiteral("tblComments") : QStringLiteral("tblAlerts");
}

QString StockRemarkStore::textColumn() const
{
    return m_kind == Kind::Comment ? QStringLiteral("Comment") : QStringLiteral("Alert");
}

qint32 StockRemarkStore::add(qint32 stockNumber, const QDateTime& date, const QString& text,
                             qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        const auto id = qint32(NextId::of(db, table(), QStringLiteral("ID")));
        db.execute(QStringLiteral("INSERT INTO %1 (ID) VALUES (?)").arg(table()), {id});
        Recordset row(tx.connection(), QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(table()),
                      {id});
        if (!writeRow(row, stockNumber, date, text, errmsgs))
            return -1;
        tx.commit();
        return id;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return -1;
    }
}

bool StockRemarkStore::update(qint32 id, qint32 stockNumber, const QDateTime& date,
                              const QString& text, qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope tx;
        Recordset row(tx.connection(), QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(table()),
                      {id});
        if (row.isEmpty()) {
            errmsgs.Add(QStringLiteral("This note no longer exists."));
            return false;
        }
        if (!writeRow(row, stockNumber, date, text, errmsgs))
            return false;
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

bool StockRemarkStore::writeRow(Recordset& row, qint32 stockNumber, const QDateTime& date,
                                const QString& text, qevClsErrorMsgs& errmsgs) const
{
    // A note another workstation is writing is left to it, as every other
    // record is.
    clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(row, errmsgs))
        return false;
    if (text.isEmpty()) {
        row.deleteCurrent();
        return true;
    }
    row.edit();
    row.setValue(QStringLiteral("Stock_Number"), stockNumber);
    row.setValue(QStringLiteral("Date"), storedDate(date));
    row.setValue(textColumn(), text);
    row.update();
    locker.unLockCurrentRecord(row, errmsgs, true);
    return true;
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
                     found.toDateTime(QStringLiteral("Date")),
                     found.text(QStringLiteral("RemarkText"))});
    return rows;
}
