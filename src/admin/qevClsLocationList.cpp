#include "admin/qevClsLocationList.h"

#include "db/Module1.h"
#include "deal/qevClsDealer.h"
#include "platform/Recordset.h"

#include <QStringList>

void qevClsLocationList::fillList()
{
    m_items.clear();
    QStringList ids;
    {
        Recordset rows(Module1::getDatabase(),
                       QStringLiteral("SELECT Location_ID FROM tblLocation WHERE Location_ID <> "
                                      "? ORDER BY Location_ID"),
                       {QStringLiteral("NA")});
        for (; !rows.eof(); rows.moveNext())
            ids.append(rows.text(QStringLiteral("Location_ID")));
    }
    for (const QString& id : ids) {
        auto location = std::make_shared<qevClsDealer>();
        location->fromID(id);
        m_items.append(std::move(location));
    }
}
