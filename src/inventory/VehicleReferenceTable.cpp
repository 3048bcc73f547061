#include "inventory/VehicleReferenceTable.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

VehicleReferenceTable::VehicleReferenceTable(QString table, QString idColumn, QString nameColumn)
    : m_table(std::move(table)), m_idColumn(std::move(idColumn)),
      m_nameColumn(std::move(nameColumn))
{}

bool VehicleReferenceTable::add(const QString& name, qint64& id, const QString& refusal,
                                qevClsErrorMsgs& errors) const
{
    // Failures of the database itself are not caught: they are the caller's
    // to report, and the transaction writes nothing of them.
    TransactionScope tx;
    qint64 chosen = id;
    {
        Recordset matches(tx.connection(),
                          u"SELECT %1 FROM %2 WHERE lower(%3) = lower(?) OR %1 = ?"_s.arg(
                              m_idColumn, m_table, m_nameColumn),
                          {name, id});
        if (!matches.eof()) {
            const qint64 found = matches.toLong(m_idColumn);
            matches.moveNext();
            if (!matches.eof()) {
                errors.Add(refusal);
                return false;
            }
            chosen = found;
        } else if (id == -1) {
            chosen = NextId::of(*tx.connection(), m_table, m_idColumn);
        }
    }
    Recordset row(
        tx.connection(),
        u"SELECT %1, %2, Locked_By FROM %3 WHERE %1 = ?"_s.arg(m_idColumn, m_nameColumn, m_table),
        {chosen});
    if (row.eof()) {
        row.addNew();
        row.setValue(m_idColumn, chosen);
        row.update();
    }
    const clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(row, errors))
        return false;
    row.edit();
    row.setValue(m_nameColumn, name);
    row.update();
    locker.unLockCurrentRecord(row, errors, true);
    tx.commit();
    id = chosen;
    return true;
}

QString VehicleReferenceTable::selectAll(bool sortByName) const
{
    QString statement = u"SELECT %1, %2 FROM %3"_s.arg(m_idColumn, m_nameColumn, m_table);
    // Names sort as users read them, without regard to case.
    statement += sortByName ? u" ORDER BY lower(%1), %1"_s.arg(m_nameColumn)
                            : u" ORDER BY %1"_s.arg(m_idColumn);
    return statement;
}

void VehicleReferenceTable::fill(ComboSink& combo, bool sortByName) const
{
    combo.clear();
    Recordset rows(Module1::getDatabase(), selectAll(sortByName));
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(m_nameColumn), rows.toLong(m_idColumn));
}

void VehicleReferenceTable::fill(ComboSink& names, ComboSink& ids, bool sortByName) const
{
    names.clear();
    ids.clear();
    Recordset rows(Module1::getDatabase(), selectAll(sortByName));
    for (; !rows.eof(); rows.moveNext()) {
        names.addItem(rows.text(m_nameColumn));
        ids.addItem(QString::number(rows.toLong(m_idColumn)), rows.toLong(m_idColumn));
    }
}
