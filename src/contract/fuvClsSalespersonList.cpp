#include "contract/fuvClsSalespersonList.h"

#include "common/fuvClsDataPair.h"
#include "db/Module1.h"
#include "platform/Recordset.h"

void fuvClsSalespersonList::load()
{
    m_entries.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT e.ID, e.Display_ID, p.First_Name, p.Last_Name "
                                  "FROM tblEmployee e INNER JOIN tblPerson p ON e.personid = p.ID "
                                  "WHERE e.Current_Employee = ? ORDER BY e.Display_ID, e.ID"),
                   {true}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        auto pair = QSharedPointer<fuvClsDataPair>::create();
        pair->setKey(rows.toInt(QStringLiteral("ID")));
        pair->setValue(rows.text(QStringLiteral("Display_ID")));
        m_entries.push_back({pair, rows.text(QStringLiteral("First_Name")) + QLatin1Char(' ') +
                                       rows.text(QStringLiteral("Last_Name"))});
    }
}

int fuvClsSalespersonList::indexOfKey(qint32 employeeId) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].idPair->key() == employeeId)
            return static_cast<int>(i);
    return -1;
}
