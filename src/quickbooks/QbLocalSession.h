#pragma once

#include "quickbooks/QbSessionManager.h"

#include <memory>

class QbLedger;

// A session on the stand-in ledger: the connection and session calls check
// their order the way the package does; requests go to the ledger.
class QbLocalSession final : public QbSessionManager {
public:
    explicit QbLocalSession(std::shared_ptr<QbLedger> ledger);

    void openConnection(const QString& appId, const QString& appName) override;
    void beginSession(const QString& companyFile, int openMode) override;
    QString companyFileName() override;
    void endSession() override;
    void closeConnection() override;
    QList<QbResponse> send(const QbRequestSet& requests) override;

private:
    std::shared_ptr<QbLedger> m_ledger;
    bool m_connected = false;
    bool m_inSession = false;
};
