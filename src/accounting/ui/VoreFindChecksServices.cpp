#include "accounting/ui/VoreFindChecksServices.h"

#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevclsAccountDetailList.h"
#include "service/qevClsVoreClient.h"

std::unique_ptr<qevclsAccountDetailList>
VoreFindChecksServices::findChecks(const CheckSearch& search, qevClsErrorMsgs& errmsgs)
{
    return m_client.getAccountDetails(
        errmsgs, search.bankAccountId, search.minDate, search.maxDate, search.customerId,
        search.companyId, search.accountId, true, search.minAmount, search.maxAmount,
        search.lowestNumber, search.highestNumber, search.stockNumber, search.otherNameId, nullptr);
}

std::unique_ptr<qevClsJournalEntryList>
VoreFindChecksServices::getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                                  double maxAmount, const QDate& minDate, const QDate& maxDate)
{
    // The entries' search has no payee or vehicle here.
    return m_client.getJEList(errmsgs, accountId, minAmount, maxAmount, minDate, maxDate, -1, -1,
                              -1);
}

std::unique_ptr<qevClsTransaction> VoreFindChecksServices::loadCheck(qint32 id,
                                                                     qevClsErrorMsgs& errmsgs)
{
    return m_client.loadCheck(id, errmsgs);
}

std::unique_ptr<qevClsBankDepositList> VoreFindChecksServices::getBankDepositList(
    qevClsErrorMsgs& errmsgs, qint32 customerId, qint32 companyId, qint32 otherNameId,
    double minAmount, double maxAmount, const QDate& minDate, const QDate& maxDate,
    qint32 depositToId, qint32 fromAccountId)
{
    return m_client.getBankDepositList(errmsgs, depositToId, fromAccountId, minAmount, maxAmount,
                                       minDate, maxDate, customerId, companyId, otherNameId,
                                       nullptr);
}
