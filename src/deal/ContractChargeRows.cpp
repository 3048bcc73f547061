#include "deal/ContractChargeRows.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

QList<std::pair<qint32, double>> ContractChargeRows::load(const Table& table, qint32 stockNumber)
{
    Recordset rs(Module1::getDatabase(),
                 u"SELECT %1, %2 FROM %3 WHERE Stock_Number = ? ORDER BY ID"_s.arg(
                     table.codeColumn, table.amountColumn, table.name),
                 {stockNumber}, Recordset::Access::ReadOnly);
    QList<std::pair<qint32, double>> stored;
    for (; !rs.eof(); rs.moveNext())
        stored.append({rs.toInt(table.codeColumn), rs.toDouble(table.amountColumn)});
    return stored;
}

bool ContractChargeRows::store(const Table& table, qint32 stockNumber,
                               const QList<std::pair<qint32, double>>& amounts,
                               const QVariantMap& newRowValues, qevClsErrorMsgs& errors)
{
    try {
        TransactionScope tx;
        for (const auto& [code, amount] : amounts) {
            if (!storeRow(table, stockNumber, code, amount, newRowValues, errors))
                return false;
        }
        tx.commit();
        return true;
    } catch (const DbException& e) {
        errors.Add(e.number() == DbException::DuplicateKey ? table.duplicateKeyMessage
                                                           : table.badDataMessage);
        return false;
    }
}

bool ContractChargeRows::storeRow(const Table& table, qint32 stockNumber, qint32 code,
                                  double amount, const QVariantMap& newRowValues,
                                  qevClsErrorMsgs& errors)
{
    // The table and column names are the two fixed tables' own, never input.
    Recordset rs(
        Module1::getDatabase(),
        u"SELECT * FROM %1 WHERE Stock_Number = ? AND %2 = ?"_s.arg(table.name, table.codeColumn),
        {stockNumber, code});
    if (rs.eof()) {
        if (amount <= 0)
            return true;
        const qint64 id = NextId::of(rs.connection(), table.name, u"ID"_s);
        rs.addNew();
        rs.setValue(u"ID"_s, id);
        rs.setValue(u"Stock_Number"_s, stockNumber);
        rs.setValue(table.codeColumn, code);
        rs.setValue(table.amountColumn, amount);
        for (auto it = newRowValues.cbegin(); it != newRowValues.cend(); ++it)
            rs.setValue(it.key(), it.value());
        rs.update();
        return true;
    }
    clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(rs, errors))
        return false;
    if (amount <= 0) {
        rs.deleteCurrent();
        return true;
    }
    rs.edit();
    rs.setValue(table.amountColumn, amount);
    rs.update();
    return locker.unLockCurrentRecord(rs, errors, true);
}
