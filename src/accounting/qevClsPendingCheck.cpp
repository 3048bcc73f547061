#include "accounting/qevClsPendingCheck.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

bool qevClsPendingCheck::addToDB(qevClsErrorMsgs& errmsgs)
{
    try {
        const auto db = Module1::getDatabase();
        const qint32 newId =
            qint32(NextId::of(*db, QStringLiteral("tblPendingchecks"), QStringLiteral("id")));
        db->execute(QStringLiteral("INSERT INTO tblPendingchecks (id, \"check\") VALUES (?, ?)"),
                    {newId, check.ToString()});
        m_id = newId;
    } catch (const DbException& error) {
        errmsgs.Add(error.description());
        return false;
    }
    return true;
}
