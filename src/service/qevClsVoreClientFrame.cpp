#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsEmployee.h"
#include "platform/DataFolder.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::isConnected(int provider) const
{
    Q_UNUSED(provider)
    return true;
}

QString qevClsVoreClient::getDocPath() const
{
    return DataFolder::current().documentsFolder();
}

QString qevClsVoreClient::getRECpath() const
{
    return DataFolder::current().receiptsFolder();
}

QString qevClsVoreClient::getUnsubmittedContractPath() const
{
    return DataFolder::current().contractsFolder();
}

bool qevClsVoreClient::mayAct(qint32 user, bool qevClsEmployee::*privilege,
                              qevClsErrorMsgs& errmsgs) const
{
    qevClsEmployee employee;
    employee.setId(user);
    GetEmployee(employee, errmsgs);
    if (!errmsgs.isEmpty())
        return false;
    if (!employee.current_Employee() || employee.Display_ID().isEmpty()) {
        errmsgs.Add(QStringLiteral("The employee with id %1 cannot do this: there is no such "
                                   "current employee.")
                        .arg(user));
        return false;
    }
    if (!(employee.*privilege)) {
        errmsgs.Add(QStringLiteral("%1 does not have the privilege to do this.")
                        .arg(employee.Display_ID()));
        return false;
    }
    return true;
}
