#include "repairs/qevClsLaborTrackingList.h"

#include "db/Module1.h"
#include "platform/Recordset.h"
#include "repairs/qevClsLaborTrackingEntry.h"

#include <QStringList>

void qevClsLaborTrackingList::fillList()
{
    m_items.clear();
    QStringList conditions;
    QVariantList values;
    if (!employee.isEmpty()) {
        conditions.append(QStringLiteral("lower(e.Display_ID) = lower(?)"));
        values.append(employee);
    }
    if (minDate != EmptyDates::noDate()) {
        conditions.append(QStringLiteral("l.Date >= ?"));
        values.append(minDate);
    }
    if (maxDate != EmptyDates::noDate()) {
        conditions.append(QStringLiteral("l.Date <= ?"));
        values.append(maxDate);
    }
    if (minAmount != -1) {
        conditions.append(QStringLiteral("l.Amount >= ?"));
        values.append(minAmount);
    }
    if (maxAmount != -1) {
        conditions.append(QStringLiteral("l.Amount <= ?"));
        values.append(maxAmount);
    }
    if (stocknum != -1) {
        conditions.append(QStringLiteral("l.Stock_Number = ?"));
        values.append(stocknum);
    }
    QString statement = QStringLiteral(
        "SELECT l.ID, l.Amount, l.Stock_Number, l.Date, l.Employeeid, l.Description, "
        "e.Display_ID FROM tblLaborLog l LEFT JOIN tblEmployee e ON e.ID = l.Employeeid");
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    statement += QStringLiteral(" ORDER BY l.Date DESC, l.ID DESC");
    Recordset rows(Module1::getDatabase(), statement, values);
    for (; !rows.eof(); rows.moveNext()) {
        auto entry = std::make_shared<qevClsLaborTrackingEntry>();
        entry->id = rows.toInt(QStringLiteral("ID"));
        entry->amount = rows.toDouble(QStringLiteral("Amount"));
        entry->stocknum = rows.toInt(QStringLiteral("Stock_Number"));
        entry->tDate = rows.toDate(QStringLiteral("Date"));
        entry->employeeId = rows.toInt(QStringLiteral("Employeeid"));
        entry->employee = rows.text(QStringLiteral("Display_ID"));
        entry->description = rows.text(QStringLiteral("Description"));
        m_items.append(std::move(entry));
    }
}
