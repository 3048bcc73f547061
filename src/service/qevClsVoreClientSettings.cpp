#include "admin/qevClsLocationList.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsholidays.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/modMainForm.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsTax.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "reports/qevClsReportDefaults.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientSettings {

// The stored administrator password of the settings row, read inside the
// caller's unit of work so a change decided on it cannot race another desk.
QString storedAdminPassword(DbConnection& connection)
{
    return connection.scalar(QStringLiteral("SELECT adminpwd FROM tblInitialValues")).toString();
}

void storeAdminPassword(DbConnection& connection, const QString& stored)
{
    if (connection.execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ?"), {stored}) !=
        1)
        throw DbException(DbException::NoCurrentRecord,
                          QStringLiteral("The settings row of the database is missing."));
}

// Whether the typed text is the stored administrator password. A value an
// older database still keeps in clear matches once and is stored hashed.
bool matchesAdminPassword(DbConnection& connection, const QString& stored, const QString& typed)
{
    if (stored.isEmpty())
        return false;
    if (PasswordHash::isHashed(stored))
        return PasswordHash::verify(typed, stored);
    if (stored != typed)
        return false;
    storeAdminPassword(connection, PasswordHash::hash(typed));
    return true;
}

bool acceptableNewPassword(const QString& password, const QString& repeated,
                           qevClsErrorMsgs& errmsgs)
{
    if (password.size() < qevClsVoreClient::minimumAdminPasswordLength) {
        errmsgs.Add(QStringLiteral("The administrator password must be at least %1 characters "
                                   "long.")
                        .arg(qevClsVoreClient::minimumAdminPasswordLength));
        return false;
    }
    if (password != repeated) {
        errmsgs.Add(QStringLiteral("The two passwords are not the same."));
        return false;
    }
    return true;
}

// Writes one column of the settings row. The column comes from the fixed
// statements below, never from a caller.
bool storeSettingValue(const QString& statement, const QVariantList& values)
{
    DbConnection& connection = *TransactionScope::ambientConnection();
    if (connection.execute(statement, values) != 1)
        throw DbException(DbException::NoCurrentRecord,
                          QStringLiteral("The settings row of the database is missing."));
    return true;
}

} // namespace qevClsVoreClientSettings

bool qevClsVoreClient::hasAdminPassword(qevClsErrorMsgs& errmsgs) const
{
    try {
        return !Module1::getAdminPassword().isEmpty();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return true;
    }
}

bool qevClsVoreClient::isAdminPassword(const QString& typed, qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope transaction;
        DbConnection& connection = *transaction.connection();
        const QString stored = qevClsVoreClientSettings::storedAdminPassword(connection);
        const bool matches =
            qevClsVoreClientSettings::matchesAdminPassword(connection, stored, typed);
        transaction.commit();
        return matches;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsVoreClient::setFirstAdminPwd(const QString& password, const QString& repeated,
                                        qevClsErrorMsgs& errmsgs)
{
    if (!qevClsVoreClientSettings::acceptableNewPassword(password, repeated, errmsgs))
        return false;
    try {
        TransactionScope transaction;
        DbConnection& connection = *transaction.connection();
        if (!qevClsVoreClientSettings::storedAdminPassword(connection).isEmpty()) {
            errmsgs.Add(QStringLiteral("An administrator password has been set meanwhile; log in "
                                       "with it."));
            return false;
        }
        qevClsVoreClientSettings::storeAdminPassword(connection, PasswordHash::hash(password));
        transaction.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsVoreClient::updateAdminPwd(qint32 user, const QString& currentPassword,
                                      const QString& newPassword, qevClsErrorMsgs& errmsgs)
{
    if (!mayAct(user, &qevClsEmployee::PrivAdministration, errmsgs))
        return false;
    if (!qevClsVoreClientSettings::acceptableNewPassword(newPassword, newPassword, errmsgs))
        return false;
    try {
        TransactionScope transaction;
        DbConnection& connection = *transaction.connection();
        const QString stored = qevClsVoreClientSettings::storedAdminPassword(connection);
        if (!stored.isEmpty() &&
            !qevClsVoreClientSettings::matchesAdminPassword(connection, stored, currentPassword)) {
            errmsgs.Add(QStringLiteral("The current administrator password is not correct."));
            return false;
        }
        qevClsVoreClientSettings::storeAdminPassword(connection, PasswordHash::hash(newPassword));
        transaction.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

QString qevClsVoreClient::getCurrentLocationId(qevClsErrorMsgs& errmsgs) const
{
    try {
        return Module1::getCurrentLocationId();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return {};
    }
}

bool qevClsVoreClient::showsPrices(qevClsErrorMsgs& errmsgs) const
{
    try {
        return Module1::getShowPriceSetting() == 2;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsVoreClient::logIn(qint32 employeeId, const QString& typedPassword, LoginOutcome& outcome,
                             qevClsErrorMsgs& errmsgs)
{
    outcome = LoginOutcome();
    try {
        auto employee = std::make_shared<qevClsEmployee>();
        employee->setId(employeeId);
        GetEmployee(*employee, errmsgs);
        if (!errmsgs.isEmpty())
            return false;
        // The list of the login window may be older than the employee table.
        if (!employee->current_Employee() || employee->Display_ID().isEmpty()) {
            errmsgs.Add(QStringLiteral("This user can no longer log in; choose another one."));
            return false;
        }
        TransactionScope transaction;
        DbConnection& connection = *transaction.connection();
        const QString stored = qevClsVoreClientSettings::storedAdminPassword(connection);
        if (stored.isEmpty()) {
            outcome.isAdmin = true;
        } else if (qevClsVoreClientSettings::matchesAdminPassword(connection, stored,
                                                                  typedPassword)) {
            outcome.isAdmin = true;
            outcome.SetPrivs = true;
        } else if (employee->Password().isEmpty() && typedPassword.isEmpty()) {
            errmsgs.Add(QStringLiteral("This user has no password yet; an administrator must "
                                       "set one before the user can log in."));
            return false;
        } else if (!employee->checkPassword(typedPassword)) {
            // A typed password that is neither the administrator's nor the
            // user's own is a wrong password, whether or not the user has one.
            outcome.passwordRefused = true;
            errmsgs.Add(QStringLiteral("Invalid Password"));
            return false;
        } else {
            outcome.SetPrivs = true;
        }
        transaction.commit();
        if (outcome.isAdmin)
            m_administrators.insert(employee->id());
        else
            m_administrators.remove(employee->id());
        outcome.numUserID = employee->id();
        outcome.txtLoginID = employee->Display_ID();
        outcome.employee = std::move(employee);
        return true;
    } catch (const DbException& failure) {
        outcome = LoginOutcome();
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsVoreClient::editTitleFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs)
{
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings,
                 [&] { return qevClsDeal().setDefaultTitleFee(fee, errmsgs); });
}

bool qevClsVoreClient::editdocFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs)
{
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings,
                 [&] { return qevClsDeal().setDefaultDocumentFee(fee, errmsgs); });
}

bool qevClsVoreClient::editlicenseFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs)
{
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings,
                 [&] { return qevClsDeal().setDefaultlicenseFee(fee, errmsgs); });
}

bool qevClsVoreClient::updateACV(qint32 user, bool showPrice, bool showACV,
                                 qevClsErrorMsgs& errmsgs)
{
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings, [&] {
        return qevClsVoreClientSettings::storeSettingValue(
            QStringLiteral("UPDATE tblInitialValues SET showPrice = ?, showACV = ?"),
            {showPrice, showACV});
    });
}

bool qevClsVoreClient::addFees(qint32 user, qevClsTax& inventoryTax, qevClsTax& salesTax,
                               qevClsTax& carSalesTax, double repoFee, qevClsErrorMsgs& errmsgs)
{
    // A rate of 0 is no rate: it leaves its table alone. A refused rate does
    // not hold back the other rates or the fee; it only makes the answer
    // False, with its own message in the list.
    bool everyRateStored = true;
    const bool written =
        write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings, [&] {
            for (qevClsTax* tax : {&inventoryTax, &salesTax, &carSalesTax})
                if (tax->TaxRate() != 0 && !tax->addToDB(errmsgs))
                    everyRateStored = false;
            return qevClsDeal().setDefaultRepoFee(repoFee, errmsgs);
        });
    return written && everyRateStored;
}

bool qevClsVoreClient::editLateInfo(qint32 user, qevClsLateHandler& lateSettings,
                                    qevClsErrorMsgs& errmsgs)
{
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings,
                 [&] { return lateSettings.addToDB(errmsgs); });
}

bool qevClsVoreClient::updateErrorPrintingInfo(qint32 user, qevClsPrintDays& schedule,
                                               bool overrideHolidaysAndTimes,
                                               bool resetAllPrintTasks, qevClsErrorMsgs& errmsgs)
{
    // No print task keeps a state of its own here, so there is nothing to
    // reset.
    Q_UNUSED(resetAllPrintTasks)
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings,
                 [&] { return schedule.update(overrideHolidaysAndTimes, errmsgs); });
}

bool qevClsVoreClient::getEditPreferenceInfo(qevClsLateHandler& lateSettings,
                                             qevClsLocationList& locations,
                                             qevClsholidays& holidays, qevClsPrintDays& schedule,
                                             bool& overrideHolidaysAndTimes, qint32 user,
                                             qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(user)
    refill(errmsgs, [&] {
        locations.fillList();
        holidays.fillList();
        schedule.fillList();
        lateSettings.fromDB();
        overrideHolidaysAndTimes = modMainForm::getOverrideHolidaysSetting().toBool();
    });
    return true;
}

bool qevClsVoreClient::updateReportDefaults(qint32 user, const qevClsReportDefaults& thresholds,
                                            qevClsErrorMsgs& errmsgs)
{
    return write(user, {&qevClsEmployee::PrivAdministration}, errmsgs, Change::Settings,
                 [&] { return thresholds.addToDB(errmsgs); });
}
