#include "app/qevClsPassword.h"

#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"

bool qevClsPassword::verify() const
{
    try {
        qevClsEmployee employee;
        const qint32 id = employee.findEmployeeID(m_loginId, -1);
        if (id < 0)
            return false;
        employee.fromID(id);
        return employee.checkPassword(m_password);
    } catch (const DbException&) {
        return false;
    }
}
