#pragma once

#include "contract/fuvClsDepositSource.h"

class qevClsVoreClient;

// The deposits taken on a car, read through the data-service facade.
class fuvClsFacadeDeposits final : public fuvClsDepositSource {
public:
    explicit fuvClsFacadeDeposits(const qevClsVoreClient& client) : m_client(client) {}
    bool depositsOf(qint32 stockNumber, QList<Payment>& payments,
                    qevClsErrorMsgs& errmsgs) override;

private:
    const qevClsVoreClient& m_client;
};
