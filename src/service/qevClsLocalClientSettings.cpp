#include "admin/qevClsPrintDays.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsLateHandler.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPersonList.h"
#include "reports/qevClsReportDefaults.h"
#include "service/qevClsLocalClient.h"

// Each of these changes only asks the server: the outcome is argument 1 of
// the reply, and the reply's reasons are the caller's afterwards.

bool qevClsLocalClient::editDeal(qevClsDeal& deal, const QString& oldvin, qint32 SalesPerson,
                                 qint32 user, qevClsErrorMsgs& errmsgs)
{
    return editDeal(deal, oldvin, SalesPerson, user, errmsgs, progress);
}

bool qevClsLocalClient::editDeal(qevClsDeal& deal, const QString& oldvin, qint32 SalesPerson,
                                 qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("editDeal"),
                    {deal.ToString(), oldvin, ValueText::fromLong(SalesPerson)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::updatePersonList(qevClsPersonList& customers, qint32 user,
                                         qevClsErrorMsgs& errmsgs) const
{
    return updatePersonList(customers, user, errmsgs, progress);
}

bool qevClsLocalClient::updatePersonList(qevClsPersonList& customers, qint32 user,
                                         qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    return self().exchange(QStringLiteral("updatePersonList"), {customers.ToString()},
                           user, errmsgs, reply);
}

bool qevClsLocalClient::updateothernameList(qevClsOtherNameList& otherNames, qint32 user,
                                            qevClsErrorMsgs& errmsgs) const
{
    return updateothernameList(otherNames, user, errmsgs, progress);
}

bool qevClsLocalClient::updateothernameList(qevClsOtherNameList& otherNames, qint32 user,
                                            qevClsErrorMsgs& errmsgs,
                                            ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    return self().exchange(QStringLiteral("updateothernameList"), {otherNames.ToString()},
                           user, errmsgs, reply);
}

bool qevClsLocalClient::updateCompanyList(qevClsCompanyList& companies, qint32 user,
                                          qevClsErrorMsgs& errmsgs) const
{
    return updateCompanyList(companies, user, errmsgs, progress);
}

bool qevClsLocalClient::updateCompanyList(qevClsCompanyList& companies, qint32 user,
                                          qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    return self().exchange(QStringLiteral("updateCompanyList"), {companies.ToString()},
                           user, errmsgs, reply);
}

bool qevClsLocalClient::editTitleFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs)
{
    return editTitleFee(fee, user, errmsgs, progress);
}

bool qevClsLocalClient::editTitleFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs,
                                     ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("editTitleFee"), {ValueText::fromDouble(fee)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::editdocFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs)
{
    return editdocFee(fee, user, errmsgs, progress);
}

bool qevClsLocalClient::editdocFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs,
                                   ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("editdocFee"), {ValueText::fromDouble(fee)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::editlicenseFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs)
{
    return editlicenseFee(fee, user, errmsgs, progress);
}

bool qevClsLocalClient::editlicenseFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs,
                                       ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("editlicenseFee"), {ValueText::fromDouble(fee)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::editLateInfo(qint32 user, qevClsLateHandler& lateSettings,
                                     qevClsErrorMsgs& errmsgs)
{
    return editLateInfo(user, lateSettings, errmsgs, progress);
}

bool qevClsLocalClient::editLateInfo(qint32 user, qevClsLateHandler& lateSettings,
                                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("editLateInfo"), {lateSettings.ToString()}, user,
                    errmsgs, reply);
}

bool qevClsLocalClient::updateReportDefaults(qint32 user, const qevClsReportDefaults& thresholds,
                                             qevClsErrorMsgs& errmsgs)
{
    return updateReportDefaults(user, thresholds, errmsgs, progress);
}

bool qevClsLocalClient::updateReportDefaults(qint32 user, const qevClsReportDefaults& thresholds,
                                             qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("updateReportDefaults"), {thresholds.ToString()},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::updateAdminPwd(qint32 user, const QString& currentPassword,
                                       const QString& newPassword, qevClsErrorMsgs& errmsgs)
{
    return updateAdminPwd(user, currentPassword, newPassword, errmsgs, progress);
}

bool qevClsLocalClient::updateAdminPwd(qint32 user, const QString& currentPassword,
                                       const QString& newPassword, qevClsErrorMsgs& errmsgs,
                                       ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("updateAdminPwd"), {newPassword, currentPassword},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::updateACV(qint32 user, bool showPrice, bool showACV,
                                  qevClsErrorMsgs& errmsgs)
{
    return updateACV(user, showPrice, showACV, errmsgs, progress);
}

bool qevClsLocalClient::updateACV(qint32 user, bool showPrice, bool showACV,
                                  qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("updateACV"),
                    {ValueText::fromBool(showPrice), ValueText::fromBool(showACV)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::updateErrorPrintingInfo(qint32 user, qevClsPrintDays& schedule,
                                                bool overrideHolidaysAndTimes,
                                                bool resetAllPrintTasks, qevClsErrorMsgs& errmsgs)
{
    return updateErrorPrintingInfo(user, schedule, overrideHolidaysAndTimes, resetAllPrintTasks,
                                   errmsgs, progress);
}

bool qevClsLocalClient::updateErrorPrintingInfo(qint32 user, qevClsPrintDays& schedule,
                                                bool overrideHolidaysAndTimes,
                                                bool resetAllPrintTasks, qevClsErrorMsgs& errmsgs,
                                                ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("updateErrorPrintingInfo"),
                    {schedule.ToString(), ValueText::fromBool(overrideHolidaysAndTimes),
                     ValueText::fromBool(resetAllPrintTasks)},
                    user, errmsgs, reply);
}
