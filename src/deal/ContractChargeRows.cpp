#include "deal/ContractChargeRows.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

const ContractChargeRows::Table& ContractChargeRows::tableOf(Kind kind)
{
    static const Table itemized{
        u"tblMiscContractCharges"_s, u"Itemized_Code"_s, u"Itemized_Amount"_s,
        u"There was an error opening tblMiscContractCharges."_s,
        u"An duplicate primary Key was produced for tblMiscContractCharges."_s,
        u"You are attempting to add bad data to tblMiscContractCharges."_s, false};
    static const Table deferred{
        u"tblDeferred"_s, u"Deferred_Code"_s, u"Deferred_Amount"_s,
        u"Table tblDeferred is locked exclusivly by another user. Please try again later."_s,
        u"Table tblDeferred is locked exclusivly by another user. Please try again later."_s,
        u"You have attempted to put bad data in the database, transaction aborted. "_s, true};
    return kind == Kind::Itemized ? itemized : deferred;
}

QList<std::pair<qint32, double>> ContractChargeRows::load(Kind kind, qint32 stockNumber)
{
    const Table& table = tableOf(kind);
    Recordset rs(Module1::getDatabase(),
                 u"SELECT %1, %2 FROM %3 WHERE Stock_Number = ? ORDER BY ID"_s.arg(
                     table.codeColumn, table.amountColumn, table.name),
                 {stockNumber}, Recordset::Access::ReadOnly);
    QList<std::pair<qint32, double>> stored;
    for (; !rs.eof(); rs.moveNext())
        stored.append({rs.toInt(table.codeColumn), rs.toDouble(table.amountColumn)});
    return stored;
}

bool ContractChargeRows::store(Kind kind, qint32 stockNumber,
                               const QList<std::pair<qint32, double>>& amounts,
                               const QVariantMap& newRowValues, qevClsErrorMsgs& errors)
{
    return inOneUnit(
        kind,
        [&] {
            for (const auto& [code, amount] : amounts) {
                if (!storeRow(kind, stockNumber, code, amount, newRowValues, errors))
                    return false;
            }
            return true;
        },
        errors);
}

bool ContractChargeRows::inOneUnit(Kind kind, const std::function<bool()>& work,
                                   qevClsErrorMsgs& errors)
{
    const Table& table = tableOf(kind);
    try {
        TransactionScope tx;
        if (!work())
            return false;
        tx.commit();
        return true;
    } catch (const DbException& e) {
        errors.Add(e.number() == DbException::DuplicateKey ? table.duplicateKeyMessage
                                                           : table.badDataMessage);
        return false;
    }
}

bool ContractChargeRows::storeRow(Kind kind, qint32 stockNumber, qint32 code, double amount,
                                  const QVariantMap& newRowValues, qevClsErrorMsgs& errors)
{
    const Table& table = tableOf(kind);
    // An amount of 0 or below is not stored, and its stored row is never
    // deleted here: it keeps its old amount, and the deal's removal takes
    // the rows away with the deal.
    if (amount <= 0)
        return true;
    // The table and column names come from tableOf, never from input.
    std::unique_ptr<Recordset> opened;
    qint64 id = 0;
    try {
        opened = std::make_unique<Recordset>(
            Module1::getDatabase(),
            u"SELECT * FROM %1 WHERE Stock_Number = ? AND %2 = ?"_s.arg(table.name,
                                                                        table.codeColumn),
            QVariantList{stockNumber, code});
        if (opened->eof())
            id = NextId::of(opened->connection(), table.name, u"ID"_s);
    } catch (const DbException&) {
        // The save as a whole is undone by the caller's unit of work.
        errors.Add(table.openMessage);
        return false;
    }
    Recordset& rs = *opened;
    if (rs.eof()) {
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
    // An itemized charge is written once, with the sale: a code that has
    // its row already keeps the stored amount.
    if (!table.replacesStoredAmount)
        return true;
    clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(rs, errors))
        return false;
    rs.edit();
    rs.setValue(table.amountColumn, amount);
    rs.update();
    // The release of this owner's own lock is asked to tell a failure; the
    // row is stored either way.
    locker.unLockCurrentRecord(rs, errors, true);
    return true;
}
