#include "deal/qevClsStatus.h"

#include "common/EmptyDates.h"
#include "db/Module1.h"
#include "platform/Recordset.h"

using namespace Qt::Literals::StringLiterals;

qevClsStatus::qevClsStatus() : m_statusDate(EmptyDates::noDate()) {}

void qevClsStatus::fromStock(qint64 stockNumber)
{
    Recordset row(Module1::getDatabase(),
                  u"SELECT c.Description, c.ID, c.Code, c.isClosed, sc.Date_of_Status_Change "
                  u"FROM tblStatusChange sc JOIN tblCodes c ON c.ID = sc.New_Status_Type "
                  u"WHERE sc.Stock_Number = ? ORDER BY sc.Status_ID DESC"_s,
                  {stockNumber});
    if (row.eof())
        return;
    m_currentStatus = row.text(u"Description"_s);
    m_statusId = row.toLong(u"ID"_s);
    m_statusCode = row.text(u"Code"_s);
    m_statusDate = row.toDate(u"Date_of_Status_Change"_s);
    m_active = !row.toBool(u"isClosed"_s);
}
