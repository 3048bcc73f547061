#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransactionList.h"
#include "admin/qevClsLocationList.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsholidays.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsTax.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsCarList.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "quickbooks/qevClsAccountCompareList.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsReplyReader.h"

namespace qevClsLocalClientRecordsParts {

using Reply = qevClsCommandRequest::Reply;

// An accepted save's new id in argument 2, handed to the record.
bool newId(const Reply& reply, const std::function<void(qint32)>& setId, qevClsErrorMsgs& errmsgs)
{
    qint32 id = -1;
    if (!qevClsReplyReader::read(
            errmsgs, [&] { id = ValueText::toLong(qevClsReplyReader::needed(reply, 2)); }))
        return false;
    setId(id);
    return true;
}

} // namespace qevClsLocalClientRecordsParts

using qevClsLocalClientRecordsParts::newId;

bool qevClsLocalClient::addCar(qevClsCar& car, qint32 user, qevClsErrorMsgs& errmsgs)
{
    return addCar(car, user, errmsgs, progress);
}

bool qevClsLocalClient::addCar(qevClsCar& car, qint32 user, qevClsErrorMsgs& errmsgs,
                               ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addCar"), {car.ToString()}, user, errmsgs,
                    reply);
}

bool qevClsLocalClient::addComment(qevClsComment& comment, qint32 stockNumber,
                                   qevClsCommentList& comments, qint32 user,
                                   qevClsErrorMsgs& errmsgs)
{
    return addComment(comment, stockNumber, comments, user, errmsgs, progress);
}

bool qevClsLocalClient::addComment(qevClsComment& comment, qint32 stockNumber,
                                   qevClsCommentList& comments, qint32 user,
                                   qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("addComment"),
                  {ValueText::fromLong(stockNumber), comment.ToString()}, user,
                  errmsgs, reply))
        return false;
    return !reply.has(2) || qevClsReplyReader::into(reply, 2, comments, errmsgs);
}

bool qevClsLocalClient::addComments(const qevClsDealList& deals, const qevClsComment& comment,
                                    qint32 user, qevClsErrorMsgs& errmsgs)
{
    return addComments(deals, comment, user, errmsgs, progress);
}

bool qevClsLocalClient::addComments(const qevClsDealList& deals, const qevClsComment& comment,
                                    qint32 user, qevClsErrorMsgs& errmsgs,
                                    ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addComments"),
                    {deals.ToString(false, false), comment.ToString()}, user,
                    errmsgs, reply);
}

bool qevClsLocalClient::addAlert(qevClsAlert& alert, qint32 stockNumber, qevClsAlertList& alerts,
                                 qint32 user, qevClsErrorMsgs& errmsgs)
{
    return addAlert(alert, stockNumber, alerts, user, errmsgs, progress);
}

bool qevClsLocalClient::addAlert(qevClsAlert& alert, qint32 stockNumber, qevClsAlertList& alerts,
                                 qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("addAlert"), {ValueText::fromLong(stockNumber), alert.ToString()},
                  user, errmsgs, reply))
        return false;
    return !reply.has(2) || qevClsReplyReader::into(reply, 2, alerts, errmsgs);
}

bool qevClsLocalClient::addLabor(qevClsLaborTrackingEntry& entry, qevClsLaborTrackingList& entries,
                                 qint32 user, qevClsErrorMsgs& errmsgs)
{
    return addLabor(entry, entries, user, errmsgs, progress);
}

bool qevClsLocalClient::addLabor(qevClsLaborTrackingEntry& entry, qevClsLaborTrackingList& entries,
                                 qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    // The list is left as it was: the server sends none back.
    Q_UNUSED(entries)
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addLabor"), {entry.ToString()}, user, errmsgs,
                    reply);
}

bool qevClsLocalClient::getComments(qevClsCommentList& comments, qint32 stockNumber, qint32 user,
                                    qevClsErrorMsgs& errmsgs) const
{
    return getComments(comments, stockNumber, user, errmsgs, progress);
}

bool qevClsLocalClient::getComments(qevClsCommentList& comments, qint32 stockNumber, qint32 user,
                                    qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    self().exchange(QStringLiteral("getComments"), {ValueText::fromLong(stockNumber)}, user,
                    errmsgs, reply);
    if (!reply.exchanged)
        return false;
    return !reply.has(1) || qevClsReplyReader::into(reply, 1, comments, errmsgs);
}

bool qevClsLocalClient::getAlerts(qevClsAlertList& alerts, qint32 stockNumber, qint32 user,
                                  qevClsErrorMsgs& errmsgs) const
{
    return getAlerts(alerts, stockNumber, user, errmsgs, progress);
}

bool qevClsLocalClient::getAlerts(qevClsAlertList& alerts, qint32 stockNumber, qint32 user,
                                  qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    self().exchange(QStringLiteral("getAlerts"), {ValueText::fromLong(stockNumber)}, user, errmsgs,
                    reply);
    if (!reply.exchanged)
        return false;
    return !reply.has(1) || qevClsReplyReader::into(reply, 1, alerts, errmsgs);
}

bool qevClsLocalClient::getDealWarnings(qevClsStringList& warnings, qint32 stockNumber, qint32 user,
                                        qevClsErrorMsgs& errmsgs) const
{
    return getDealWarnings(warnings, stockNumber, user, errmsgs, progress);
}

bool qevClsLocalClient::getDealWarnings(qevClsStringList& warnings, qint32 stockNumber, qint32 user,
                                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    self().exchange(QStringLiteral("getDealWarnings"), {ValueText::fromLong(stockNumber)}, user,
                    errmsgs, reply);
    if (!reply.exchanged)
        return false;
    return !reply.has(1) || qevClsReplyReader::into(reply, 1, warnings, errmsgs);
}

double qevClsLocalClient::getTradePayoff(const QString& vin, const QDate& payoffDate, qint32 user,
                                         qevClsErrorMsgs& errmsgs) const
{
    return getTradePayoff(vin, payoffDate, user, errmsgs, progress);
}

double qevClsLocalClient::getTradePayoff(const QString& vin, const QDate& payoffDate, qint32 user,
                                         qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!self().exchange(QStringLiteral("getTradePayoff"), {vin, ValueText::fromDate(payoffDate)},
                         user, errmsgs, reply))
        return 0;
    double payoff = 0;
    qevClsReplyReader::read(
        reply, errmsgs, [&] { payoff = ValueText::toDouble(qevClsReplyReader::needed(reply, 1)); });
    return payoff;
}

std::unique_ptr<qevClsCashedChecks>
qevClsLocalClient::getCashedCheckList(qint32 accountId, qint32 customerId, const QDate& minDate,
                                      const QDate& maxDate, double minAmt, double maxAmt,
                                      const QString& location, qint32 user,
                                      qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsCashedChecks>(
        QStringLiteral("getCashedCheckList"),
        {ValueText::fromLong(accountId), ValueText::fromLong(customerId),
         ValueText::fromDate(minDate), ValueText::fromDate(maxDate), ValueText::fromDouble(minAmt),
         ValueText::fromDouble(maxAmt), location},
        errmsgs, ListReply::Data, user);
}

std::unique_ptr<qevClsCarList>
qevClsLocalClient::getCarList(const QString& vinEnding, const QString& make, const QString& model,
                              const QString& body, qint16 year, const QString& color, bool inINV,
                              const QString& stockId, qevClsErrorMsgs& errmsgs) const
{
    return getCarList(vinEnding, make, model, body, year, color, inINV, stockId, errmsgs, progress);
}

std::unique_ptr<qevClsCarList>
qevClsLocalClient::getCarList(const QString& vinEnding, const QString& make, const QString& model,
                              const QString& body, qint16 year, const QString& color, bool inINV,
                              const QString& stockId, qevClsErrorMsgs& errmsgs,
                              ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    return self().listRequest<qevClsCarList>(QStringLiteral("getCarList"),
                                             {vinEnding, make, model, body,
                                              ValueText::fromLong(year), color,
                                              ValueText::fromBool(inINV), stockId},
                                             errmsgs, ListReply::Data);
}

bool qevClsLocalClient::getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                                     qevClsErrorMsgs& errmsgs, qint32 accountId) const
{
    return getCheckInfo(unprinted, pendingCount, errmsgs, accountId, progress);
}

bool qevClsLocalClient::getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                                     qevClsErrorMsgs& errmsgs, qint32 accountId,
                                     ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    self().exchange(QStringLiteral("getCheckInfo"), {ValueText::fromLong(accountId)}, 0, errmsgs,
                    reply);
    if (!reply.exchanged)
        return false;
    qint16 count = pendingCount;
    if (reply.has(2) &&
        !qevClsReplyReader::read(reply, errmsgs, [&] { count = ValueText::toInteger(reply.arg(2)); }))
        return false;
    if (reply.has(1) && !qevClsReplyReader::into(reply, 1, unprinted, errmsgs))
        return false;
    pendingCount = count;
    return true;
}

bool qevClsLocalClient::getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                                    qevClsTransactionList& outstanding1,
                                    qevClsTransactionList& outstanding2, double& today1,
                                    double& yesterday1, double& today2, double& yesterday2,
                                    qevClsErrorMsgs& errmsgs) const
{
    return getBallance(listOutstanding, account1, account2, outstanding1, outstanding2, today1,
                       yesterday1, today2, yesterday2, errmsgs, progress);
}

bool qevClsLocalClient::getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                                    qevClsTransactionList& outstanding1,
                                    qevClsTransactionList& outstanding2, double& today1,
                                    double& yesterday1, double& today2, double& yesterday2,
                                    qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!self().exchange(QStringLiteral("getBallance"),
                         {ValueText::fromBool(listOutstanding), ValueText::fromLong(account1),
                          ValueText::fromLong(account2)},
                         0, errmsgs, reply))
        return false;
    double balances[4] = {};
    if (!qevClsReplyReader::read(errmsgs, [&] {
            for (qint32 i = 0; i < 4; ++i)
                balances[i] = ValueText::toDouble(qevClsReplyReader::needed(reply, i + 2));
        }))
        return false;
    if ((reply.has(6) && !qevClsReplyReader::into(reply, 6, outstanding1, errmsgs)) ||
        (reply.has(7) && !qevClsReplyReader::into(reply, 7, outstanding2, errmsgs)))
        return false;
    today1 = balances[0];
    yesterday1 = balances[1];
    today2 = balances[2];
    yesterday2 = balances[3];
    return true;
}

bool qevClsLocalClient::getEditPreferenceInfo(qevClsLateHandler& lateSettings,
                                              qevClsLocationList& locations,
                                              qevClsholidays& holidays, qevClsPrintDays& schedule,
                                              bool& overrideHolidaysAndTimes, qint32 user,
                                              qevClsErrorMsgs& errmsgs) const
{
    return getEditPreferenceInfo(lateSettings, locations, holidays, schedule,
                                 overrideHolidaysAndTimes, user, errmsgs, progress);
}

bool qevClsLocalClient::getEditPreferenceInfo(qevClsLateHandler& lateSettings,
                                              qevClsLocationList& locations,
                                              qevClsholidays& holidays, qevClsPrintDays& schedule,
                                              bool& overrideHolidaysAndTimes, qint32 user,
                                              qevClsErrorMsgs& errmsgs,
                                              ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!self().exchange(QStringLiteral("getEditPreferenceInfo"), {}, user, errmsgs, reply))
        return false;
    bool overrides = false;
    if (!qevClsReplyReader::read(
            reply, errmsgs,
            [&] { overrides = ValueText::toBool(qevClsReplyReader::needed(reply, 5)); }) ||
        !qevClsReplyReader::into(reply, 1, lateSettings, errmsgs) ||
        !qevClsReplyReader::into(reply, 2, locations, errmsgs) ||
        !qevClsReplyReader::into(reply, 3, holidays, errmsgs) ||
        !qevClsReplyReader::into(reply, 4, schedule, errmsgs))
        return false;
    overrideHolidaysAndTimes = overrides;
    return true;
}

bool qevClsLocalClient::addcompany(qint32 user, qevClsCompany& company, qevClsErrorMsgs& errmsgs)
{
    return addcompany(user, company, errmsgs, progress);
}

bool qevClsLocalClient::addcompany(qint32 user, qevClsCompany& company, qevClsErrorMsgs& errmsgs,
                                   ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addcompany"), {company.ToString()}, user,
                    errmsgs, reply) &&
           newId(
               reply, [&](qint32 id) { company.companyid = id; }, errmsgs);
}

bool qevClsLocalClient::addPerson(qint32 user, qevClsPerson& customer, qevClsErrorMsgs& errmsgs)
{
    return addPerson(user, customer, errmsgs, progress);
}

bool qevClsLocalClient::addPerson(qint32 user, qevClsPerson& customer, qevClsErrorMsgs& errmsgs,
                                  ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addPerson"), {customer.ToString()}, user,
                    errmsgs, reply) &&
           newId(
               reply, [&](qint32 id) { customer.setId(id); }, errmsgs);
}

bool qevClsLocalClient::addOtherNAme(qint32 user, qevClsOtherName& otherName,
                                     qevClsErrorMsgs& errmsgs)
{
    return addOtherNAme(user, otherName, errmsgs, progress);
}

bool qevClsLocalClient::addOtherNAme(qint32 user, qevClsOtherName& otherName,
                                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addOtherNAme"), {otherName.ToString()}, user,
                    errmsgs, reply) &&
           newId(
               reply, [&](qint32 id) { otherName.setId(id); }, errmsgs);
}

bool qevClsLocalClient::addPendingCheck(qint32 user, qevClsPendingCheck& pending,
                                        qevClsErrorMsgs& errmsgs)
{
    return addPendingCheck(user, pending, errmsgs, progress);
}

bool qevClsLocalClient::addPendingCheck(qint32 user, qevClsPendingCheck& pending,
                                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addPendingCheck"), {pending.ToString()}, user,
                    errmsgs, reply);
}

bool qevClsLocalClient::deletePendingCheck(qint32 user, qint32 pendingCheckId,
                                           qevClsErrorMsgs& errmsgs)
{
    return deletePendingCheck(user, pendingCheckId, errmsgs, progress);
}

bool qevClsLocalClient::deletePendingCheck(qint32 user, qint32 pendingCheckId,
                                           qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("deletePendingCheck"), {ValueText::fromLong(pendingCheckId)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::addFees(qint32 user, qevClsTax& inventoryTax, qevClsTax& salesTax,
                                qevClsTax& carSalesTax, double repoFee, qevClsErrorMsgs& errmsgs)
{
    return addFees(user, inventoryTax, salesTax, carSalesTax, repoFee, errmsgs, progress);
}

bool qevClsLocalClient::addFees(qint32 user, qevClsTax& inventoryTax, qevClsTax& salesTax,
                                qevClsTax& carSalesTax, double repoFee, qevClsErrorMsgs& errmsgs,
                                ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addFees"),
                    {inventoryTax.ToString(), salesTax.ToString(), carSalesTax.ToString(),
                     ValueText::fromDouble(repoFee)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::synchronizeAccounts(qevClsAccountList& accounts, qevClsErrorMsgs& errmsgs,
                                            ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    // It has no user: the message names employee 0.
    return self().exchange(QStringLiteral("synchronizeAccounts"), {accounts.ToString()}, 0, errmsgs,
                           reply);
}

bool qevClsLocalClient::getUnsynchronizedAccounts(qevClsAccountList& qbAccounts,
                                                  qevClsAccountList& accounts,
                                                  qevClsAccountCompareList& compareList,
                                                  qevClsAccountCompareList& forcedRelations,
                                                  qevClsErrorMsgs& errmsgs,
                                                  ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    return self().exchange(QStringLiteral("getUnsynchronizedAccounts"), {}, 0, errmsgs, reply) &&
           qevClsReplyReader::into(reply, 2, qbAccounts, errmsgs) &&
           qevClsReplyReader::into(reply, 3, accounts, errmsgs) &&
           qevClsReplyReader::into(reply, 4, compareList, errmsgs) &&
           qevClsReplyReader::into(reply, 5, forcedRelations, errmsgs);
}
