#pragma once

#include "accounting/ui/CheckServices.h"

class qevClsVoreClient;

// The check windows' requests, passed to the facade with the logged-in
// employee, so the facade's access check applies to every write.
class VoreCheckServices final : public CheckServices {
public:
    VoreCheckServices(qevClsVoreClient& client, qint32 user) : m_client(client), m_user(user) {}

    std::unique_ptr<qevClsTransaction> loadCheck(qint32 id, qevClsErrorMsgs& errmsgs) override;
    std::unique_ptr<qevClsTransaction> LoadNextCheck(const QString& checkNumber, qint32 accountId,
                                                     qevClsErrorMsgs& errmsgs, qint32 id) override;
    std::unique_ptr<qevClsTransaction> loadPrevCheck(const QString& checkNumber, qint32 accountId,
                                                     qevClsErrorMsgs& errmsgs, qint32 id) override;
    bool addTransaction(qevClsTransaction& transaction, qevClsTransactionList& unprinted,
                        QString& nextNumber, qevClsErrorMsgs& errmsgs) override;
    bool voidTransaction(qevClsTransaction& transaction, qevClsTransactionList& unprinted,
                         QString& nextNumber, qevClsErrorMsgs& errmsgs) override;
    bool deleteTransaction(qevClsTransaction& transaction, qevClsTransactionList& unprinted,
                           qevClsErrorMsgs& errmsgs) override;
    bool updateChecks(qevClsTransactionList& checks, qevClsErrorMsgs& errmsgs) override;
    bool getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                      qevClsErrorMsgs& errmsgs, qint32 accountId) override;
    std::unique_ptr<qevClsPendingCheckList> getPendingChecks(qevClsErrorMsgs& errmsgs) override;
    bool deletePendingCheck(qint32 id, qevClsErrorMsgs& errmsgs) override;
    QString loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs) override;
    QStringList checkNumbersInUse(qint32 accountId, const QStringList& numbers,
                                  qevClsErrorMsgs& errmsgs) override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
};
