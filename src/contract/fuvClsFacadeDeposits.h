#pragma once

#include "contract/fuvClsDepositSource.h"

class qevClsPaymentGroupList;
class qevClsVoreClient;

// The deposits taken on a car, read through the data-service facade.
class fuvClsFacadeDeposits final : public fuvClsDepositSource {
public:
    explicit fuvClsFacadeDeposits(const qevClsVoreClient& client) : m_client(client) {}
    bool depositsOf(qint32 stockNumber, QList<Payment>& payments,
                    qevClsErrorMsgs& errmsgs) override;
    // One entry per payment group, in list order, with its paying customer.
    static QList<Payment> paymentsOf(const qevClsPaymentGroupList& groups);

private:
    const qevClsVoreClient& m_client;
};
