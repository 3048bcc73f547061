#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsEmployee.h"
#include "platform/ComboSink.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::fillEmployeeCombo(ComboSink& combo, bool currentOnly,
                                         qevClsErrorMsgs& errmsgs) const
{
    try {
        const qevClsEmployee lister;
        lister.fillEmployeeCombo(combo, currentOnly);
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

void qevClsVoreClient::GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs) const
{
    try {
        employee.fromID(employee.id());
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
}
