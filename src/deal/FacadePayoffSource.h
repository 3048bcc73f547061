#pragma once

#include "deal/PayoffSource.h"

class qevClsVoreClient;

// The payoff window's questions answered by the facade.
class FacadePayoffSource : public PayoffSource {
public:
    explicit FacadePayoffSource(qevClsVoreClient& client) : m_client(client) {}

    bool owed(qint32 stockNumber, const QDate& date, qint32 user, Owed& owed,
              qevClsErrorMsgs& errmsgs) override;
    bool unlock(qint32 stockNumber, qevClsErrorMsgs& errmsgs) override;

private:
    qevClsVoreClient& m_client;
};
