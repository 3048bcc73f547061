#include "db/clsQevDBLocker.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/NoticePrinter.h"
#include "platform/Recordset.h"

#include <QSysInfo>

namespace {

QString systemComputerName()
{
    // The name as the operating system gives it, cut to the fifteen
    // characters a workstation name has always had here.
    return QSysInfo::machineHostName().left(15);
}

clsQevDBLocker::NameSource nameSource = &systemComputerName;

const QString lockColumn = QStringLiteral("Locked_By");

QString buyerRowsStatement()
{
    return QStringLiteral("SELECT * FROM tblBuyerDeals WHERE Stock_Number = ?");
}

QString contactLine()
{
    return QStringLiteral("Please contact software distributer, please save this message as a "
                          "reference.");
}

// The tables of a deal whose rows carry a lock, with the column that holds
// the stock number in each.
struct DealTable {
    const char16_t* table;
    const char16_t* stockColumn;
};
constexpr DealTable dealTables[] = {
    {u"tblBuyerDeals", u"Stock_Number"},
    {u"tblComments", u"Stock_Number"},
    {u"tblDeferred", u"Stock_Number"},
    {u"tblInsurance", u"Stock_Number"},
    {u"tblMiscContractCharges", u"Stock_Number"},
    {u"tblNote", u"Stock_Number"},
    {u"tblPaymentGroup", u"StockNum"},
    {u"tblStatusChange", u"Stock_Number"},
    {u"tblTitleProgress", u"Stock_Number"},
    {u"tblTradeIns", u"Stock_Number"},
};

} // namespace

clsQevDBLocker& clsQevDBLocker::instance()
{
    static clsQevDBLocker locker;
    return locker;
}

void clsQevDBLocker::setComputerNameSource(NameSource source)
{
    nameSource = source ? source : &systemComputerName;
}

QVariant clsQevDBLocker::ownerValue(const QString& computerName) const
{
    return m_clientInfoOnly ? QVariant(computerName) : QVariant(QString::number(m_id));
}

bool clsQevDBLocker::isFree(const QVariant& lockedBy, const QString& computerName,
                            EmptyText empty) const
{
    if (DbValue::isNull(lockedBy))
        return true;
    const QString owner = lockedBy.toString().trimmed();
    if (owner.isEmpty())
        return m_clientInfoOnly || empty == EmptyText::IsFree;
    return owner == ownerValue(computerName).toString();
}

QString clsQevDBLocker::freeCondition(EmptyText empty) const
{
    const bool emptyIsFree = m_clientInfoOnly || empty == EmptyText::IsFree;
    return emptyIsFree ? QStringLiteral("Locked_By IS NULL OR TRIM(Locked_By) = '' OR "
                                        "TRIM(Locked_By) = ?")
                       : QStringLiteral("Locked_By IS NULL OR TRIM(Locked_By) = ?");
}

bool clsQevDBLocker::writeLock(Recordset& record, const QVariant& newValue,
                               const QString& computerName, EmptyText empty) const
{
    return record.updateIf(lockColumn, newValue, freeCondition(empty), {ownerValue(computerName)});
}

bool clsQevDBLocker::isTableLocked(qint32 stockNumber, qevClsErrorMsgs& errors) const
{
    const QString name = nameSource();
    if (name.isEmpty()) {
        errors.Add(QStringLiteral("Error retrieving computer name"));
        return true;
    }
    const Recordset buyers(Module1::getDatabase(), buyerRowsStatement(), {stockNumber});
    if (buyers.isEmpty()) {
        errors.Add(QStringLiteral("Deal not in tblBuyerDeals"));
        return true;
    }
    return !isFree(buyers.value(lockColumn), name, EmptyText::IsFree);
}

bool clsQevDBLocker::lockBuyerTable(qint32 stockNumber, qevClsErrorMsgs& errors) const
{
    const QString name = nameSource();
    if (name.isEmpty()) {
        errors.Add(QStringLiteral("Error retrieving computer name"));
        return false;
    }
    // A database that cannot be opened is the caller's to report; only what
    // goes wrong once it is open means the buyer table is held.
    const std::shared_ptr<DbConnection> connection = Module1::getDatabase();
    bool locked = false;
    try {
        Recordset buyers(connection, buyerRowsStatement(), {stockNumber});
        if (buyers.isEmpty()) {
            errors.Add(QStringLiteral("Table does not exist"));
            return false;
        }
        if (!isFree(buyers.value(lockColumn), name, EmptyText::IsForeign)) {
            if (!m_clientInfoOnly) {
                errors.Add(QStringLiteral("Table is locked by another user"));
            } else if (buyers.isNull(QStringLiteral("Table_Locked_By"))) {
                errors.Add(QStringLiteral("Table buyerDeals is open"));
            } else {
                errors.Add(QStringLiteral("This record is in use by ") +
                           buyers.text(QStringLiteral("Table_Locked_By")));
            }
            return false;
        }
        if (!writeLock(buyers, ownerValue(name), name, EmptyText::IsForeign)) {
            errors.Add(m_clientInfoOnly
                           ? QStringLiteral("This record is in use by ") + buyers.text(lockColumn)
                           : QStringLiteral("Table is locked by another user"));
            return false;
        }
        locked = true;
    } catch (const DbException&) {
        errors.Add(QStringLiteral("Table buyerDeals is open"));
    }
    return locked;
}

bool clsQevDBLocker::unlockBuyerTable(qint32 stockNumber, qevClsErrorMsgs& errors,
                                      bool printNotice) const
{
    const QString name = nameSource();
    if (name.isEmpty()) {
        errors.Add(QStringLiteral("Error retrieving computer name"));
        return false;
    }
    try {
        Recordset buyers(Module1::getDatabase(), buyerRowsStatement(), {stockNumber});
        if (buyers.isEmpty())
            return true;
        if (!isFree(buyers.value(lockColumn), name, EmptyText::IsFree)) {
            errors.Add(m_clientInfoOnly ? QStringLiteral("You are not able to unlock this record.")
                                        : QStringLiteral("Table is locked by another user."));
            return false;
        }
        if (!writeLock(buyers, QVariant(), name, EmptyText::IsFree)) {
            errors.Add(m_clientInfoOnly ? QStringLiteral("You are not able to unlock this record.")
                                        : QStringLiteral("Table is locked by another user."));
            return false;
        }
        return true;
    } catch (const DbException&) {
        if (printNotice)
            PrintUnlockBuyerTable(stockNumber);
        errors.Add(QStringLiteral("Error unlocking table"));
        return false;
    }
}

bool clsQevDBLocker::lockCurrentRecord(Recordset& record, qevClsErrorMsgs& errors) const
{
    const QString name = nameSource();
    if (name.isEmpty()) {
        errors.Add(QStringLiteral("Error retrieving computer name"));
        return false;
    }
    if (!isFree(record.value(lockColumn), name, EmptyText::IsFree) ||
        !writeLock(record, ownerValue(name), name, EmptyText::IsFree)) {
        errors.Add(m_clientInfoOnly
                       ? QStringLiteral("This record is in use by ") + record.text(lockColumn)
                       : QStringLiteral("Record is locked"));
        return false;
    }
    return true;
}

bool clsQevDBLocker::updateLockedRecord(Recordset& record, qevClsErrorMsgs& errors) const
{
    const QString name = nameSource();
    if (name.isEmpty()) {
        record.cancelUpdate();
        errors.Add(QStringLiteral("Error retrieving computer name"));
        return false;
    }
    // Marking the row, writing it and clearing the mark, as one statement
    // that holds only while the row is free for this owner; inside the
    // operation's transaction the mark would never be seen by anyone.
    bool written = isFree(record.value(lockColumn), name, EmptyText::IsFree);
    if (written) {
        record.setValue(lockColumn, QVariant());
        written = record.updateWhere(freeCondition(EmptyText::IsFree), {ownerValue(name)});
    }
    if (!written) {
        record.cancelUpdate();
        errors.Add(m_clientInfoOnly
                       ? QStringLiteral("This record is in use by ") + record.text(lockColumn)
                       : QStringLiteral("Record is locked"));
    }
    return written;
}

bool clsQevDBLocker::unLockCurrentRecord(Recordset& record, qevClsErrorMsgs& errors,
                                         bool printNotice) const
{
    const QString name = nameSource();
    if (name.isEmpty()) {
        errors.Add(QStringLiteral("Error retrieving computer name"));
        return false;
    }
    if (!isFree(record.value(lockColumn), name, EmptyText::IsForeign) ||
        !writeLock(record, QVariant(), name, EmptyText::IsForeign)) {
        if (m_clientInfoOnly) {
            errors.Add(QStringLiteral("You are not able to unlock this record.  It is locked by ") +
                       record.text(lockColumn));
        } else {
            errors.Add(QStringLiteral("Record locked by another user"));
            if (printNotice)
                printUnlockRecord(record);
        }
        return false;
    }
    return true;
}

bool clsQevDBLocker::isRecordLocked(const Recordset& record, qevClsErrorMsgs& errors) const
{
    const QString name = nameSource();
    if (name.isEmpty()) {
        errors.Add(QStringLiteral("Error retrieving computer name"));
        return true;
    }
    if (isFree(record.value(lockColumn), name, EmptyText::IsForeign))
        return false;
    errors.Add(QStringLiteral("Record is locked"));
    return true;
}

bool clsQevDBLocker::isDealLocked(qint32 stockNumber) const
{
    if (stockNumber == -1)
        return false;
    const QString name = nameSource();
    if (name.isEmpty())
        return false;

    // The deal's own row counts as much as the rows of its other tables. Each
    // table is asked on its own (whether it has a held row), so the rows of a
    // long account are never multiplied with each other.
    QStringList held{QStringLiteral("(d.Locked_By IS NOT NULL AND d.Locked_By <> ?)")};
    for (const DealTable& table : dealTables) {
        held.append(
            QStringLiteral("EXISTS (SELECT 1 FROM %1 t WHERE t.%2 = d.Stock_Number AND "
                           "t.Locked_By IS NOT NULL AND t.Locked_By <> ?)")
                .arg(QString::fromUtf16(table.table), QString::fromUtf16(table.stockColumn)));
        if (m_clientInfoOnly)
            break; // in name mode only the buyer rows count
    }
    QVariantList values{stockNumber};
    const QString owner = ownerValue(name).toString();
    for (int i = 0; i < held.size(); ++i)
        values.append(owner);
    const QString statement = QStringLiteral("SELECT d.Stock_Number FROM tblDeal d "
                                             "WHERE d.Stock_Number = ? AND (") +
                              held.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    const Recordset found(Module1::getDatabase(), statement, values);
    return !found.isEmpty();
}

void clsQevDBLocker::PrintUnlockBuyerTable(qint32 stockNumber) const
{
    NoticePrinter::print(
        {QStringLiteral("Unable to unlock BuyerTable ") + QString::number(stockNumber),
         contactLine()});
}

void clsQevDBLocker::printUnlockRecord(const Recordset& record) const
{
    NoticePrinter::print({QStringLiteral("Unable to unlock record in ") +
                              tableNameOf(record.statement()) + QStringLiteral(" with ID = ") +
                              QString::number(m_id),
                          contactLine()});
}

QString clsQevDBLocker::tableNameOf(const QString& statement)
{
    const QStringList words = statement.split(QLatin1Char(' '));
    const qsizetype from = words.indexOf(QStringLiteral("from"));
    if (from < 0)
        return words.value(0);
    // A statement ending in "from" names no table after it: the notice says so.
    return words.value(from + 1);
}
