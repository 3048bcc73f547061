#pragma once

#include "accounting/ui/FindChecksServices.h"

class qevClsVoreClient;

// The find window's searches and loads, passed to the facade.
class VoreFindChecksServices final : public FindChecksServices {
public:
    explicit VoreFindChecksServices(qevClsVoreClient& client) : m_client(client) {}

    std::unique_ptr<qevclsAccountDetailList> findChecks(const CheckSearch& search,
                                                        qevClsErrorMsgs& errmsgs) override;
    std::unique_ptr<qevClsJournalEntryList> getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId,
                                                      double minAmount, double maxAmount,
                                                      const QDate& minDate,
                                                      const QDate& maxDate) override;
    std::unique_ptr<qevClsTransaction> loadCheck(qint32 id, qevClsErrorMsgs& errmsgs) override;
    std::unique_ptr<qevClsBankDepositList>
    getBankDepositList(qevClsErrorMsgs& errmsgs, qint32 customerId, qint32 companyId,
                       qint32 otherNameId, double minAmount, double maxAmount, const QDate& minDate,
                       const QDate& maxDate, qint32 depositToId, qint32 fromAccountId) override;

private:
    qevClsVoreClient& m_client;
};
