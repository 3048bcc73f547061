#pragma once

#include "contract/fuvClsTradePayoffSource.h"

#include <QtGlobal>

class qevClsVoreClient;

// The payoff look-up through the data-service facade; its error list is
// never shown to the user.
class fuvClsFacadeTradePayoff final : public fuvClsTradePayoffSource {
public:
    fuvClsFacadeTradePayoff(const qevClsVoreClient& client, qint32 user)
        : m_client(client), m_user(user)
    {}
    double tradePayoff(const QString& vin, const QDate& payoffDate) override;

private:
    const qevClsVoreClient& m_client;
    qint32 m_user;
};
