#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsEmployee.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"
#include "service/qevClsVoreClient.h"

qevClsVoreClient::qevClsVoreClient(QObject* parent) : QObject(parent) {}

qevClsVoreClient::~qevClsVoreClient() = default;

QString qevClsVoreClient::notAvailableMessage(const QString& operation)
{
    return QStringLiteral("%1 is not available in this version of the program.").arg(operation);
}

bool qevClsVoreClient::notAvailable(const QString& operation, qevClsErrorMsgs& errmsgs)
{
    errmsgs.Add(notAvailableMessage(operation));
    return false;
}

bool qevClsVoreClient::isConnected(int provider) const
{
    Q_UNUSED(provider)
    return true;
}

bool qevClsVoreClient::unlockBuyerTable(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    // A window that asked what is owed and closes without posting gives the
    // buyer rows back, so another desk can take a payment on the account;
    // a late fee booked on opening it is then no payment's to name.
    m_lateFeesBookedOnOpening.remove(stockNumber);
    bool unlocked = false;
    if (!inOneTransaction(errmsgs, [&] {
            unlocked = clsQevDBLocker::instance().unlockBuyerTable(stockNumber, errmsgs, false);
            return unlocked;
        }))
        return false;
    emit changed(Change::BuyerLock, stockNumber);
    return true;
}

bool qevClsVoreClient::unlockBuyerTable(const qevClsDeal& deal, qevClsErrorMsgs& errmsgs)
{
    return unlockBuyerTable(deal.stocknum(), errmsgs);
}

bool qevClsVoreClient::forceUpdate(qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(errmsgs)
    return false;
}

bool qevClsVoreClient::transferCar(qint32 user, qint32 stockNumber, const QString& location,
                                   qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(user)
    Q_UNUSED(stockNumber)
    Q_UNUSED(location)
    errmsgs.Add(QStringLiteral("This feature is not availble in the lite version."));
    return false;
}

QString qevClsVoreClient::getPassword() const
{
    try {
        return Module1::getDatabase()
            ->scalar(QStringLiteral("SELECT LocationPassword FROM tblLocation WHERE "
                                    "isCurrentLocation = ?"),
                     {true})
            .toString();
    } catch (const DbException&) {
        // Nothing of the stand-alone program asks; an unreadable row reads
        // as no password, the same as a location without one.
        return {};
    }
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

bool qevClsVoreClient::actsAsAdministrator(qint32 user) const
{
    if (m_administrators.contains(user))
        return true;
    // Without an administrator password every user works as an administrator.
    return Module1::getAdminPassword().isEmpty();
}

bool qevClsVoreClient::mayAct(qint32 user, Privilege privilege, qevClsErrorMsgs& errmsgs) const
{
    return mayAct(user, Access{privilege}, errmsgs);
}

bool qevClsVoreClient::mayAct(qint32 user, const Access& anyOf, qevClsErrorMsgs& errmsgs) const
{
    qevClsEmployee employee;
    employee.setId(user);
    // A caller's list may already hold messages; only a failed read of the
    // employee counts here.
    const qint32 before = errmsgs.Count();
    GetEmployee(employee, errmsgs);
    if (errmsgs.Count() != before)
        return false;
    if (!employee.current_Employee() || employee.Display_ID().isEmpty()) {
        errmsgs.Add(QStringLiteral("The employee with id %1 cannot do this: there is no such "
                                   "current employee.")
                        .arg(user));
        return false;
    }
    try {
        if (actsAsAdministrator(user))
            return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    for (const Privilege privilege : anyOf)
        if (employee.*privilege)
            return true;
    if (anyOf.empty())
        errmsgs.Add(QStringLiteral("%1 must log in as an administrator to do this.")
                        .arg(employee.Display_ID()));
    else
        errmsgs.Add(QStringLiteral("%1 does not have the privilege to do this.")
                        .arg(employee.Display_ID()));
    return false;
}

bool qevClsVoreClient::inOneTransaction(qevClsErrorMsgs& errmsgs, const std::function<bool()>& work)
{
    try {
        TransactionScope transaction;
        if (!work())
            return false;
        transaction.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsVoreClient::write(qint32 user, const Access& anyOf, qevClsErrorMsgs& errmsgs,
                             Change what, const std::function<bool()>& work,
                             const std::function<qint64()>& key)
{
    if (!mayAct(user, anyOf, errmsgs))
        return false;
    if (!inOneTransaction(errmsgs, work))
        return false;
    emit changed(what, key ? key() : -1);
    return true;
}

void qevClsVoreClient::refill(qevClsErrorMsgs& errmsgs, const std::function<void()>& fill)
{
    try {
        fill();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
}
