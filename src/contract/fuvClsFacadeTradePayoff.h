#pragma once

#include "contract/fuvClsTradePayoffSource.h"

class qevClsVoreClient;

// The payoff look-up through the data-service facade; its error list is
// never shown to the user.
class fuvClsFacadeTradePayoff final : public fuvClsTradePayoffSource {
public:
    explicit fuvClsFacadeTradePayoff(const qevClsVoreClient& client) : m_client(client) {}
    double tradePayoff(const QString& vin, const QDate& payoffDate) override;

private:
    const qevClsVoreClient& m_client;
};
