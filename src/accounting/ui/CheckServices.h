#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

class qevClsErrorMsgs;
class qevClsPendingCheckList;
class qevClsTransaction;
class qevClsTransactionList;

// What the check writer and its companion windows ask of the facade, on
// behalf of the employee who opened them.
class CheckServices {
public:
    virtual ~CheckServices() = default;

    virtual std::unique_ptr<qevClsTransaction> loadCheck(qint32 id, qevClsErrorMsgs& errmsgs) = 0;
    virtual std::unique_ptr<qevClsTransaction> LoadNextCheck(const QString& checkNumber,
                                                             qint32 accountId,
                                                             qevClsErrorMsgs& errmsgs,
                                                             qint32 id) = 0;
    virtual std::unique_ptr<qevClsTransaction> loadPrevCheck(const QString& checkNumber,
                                                             qint32 accountId,
                                                             qevClsErrorMsgs& errmsgs,
                                                             qint32 id) = 0;
    virtual bool addTransaction(qevClsTransaction& transaction, qevClsTransactionList& unprinted,
                                QString& nextNumber, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool voidTransaction(qevClsTransaction& transaction, qevClsTransactionList& unprinted,
                                 QString& nextNumber, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool deleteTransaction(qevClsTransaction& transaction, qevClsTransactionList& unprinted,
                                   qevClsErrorMsgs& errmsgs) = 0;
    virtual bool updateChecks(qevClsTransactionList& checks, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                              qevClsErrorMsgs& errmsgs, qint32 accountId) = 0;
    virtual std::unique_ptr<qevClsPendingCheckList> getPendingChecks(qevClsErrorMsgs& errmsgs) = 0;
    virtual bool deletePendingCheck(qint32 id, qevClsErrorMsgs& errmsgs) = 0;
    virtual QString loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs) = 0;
    virtual QStringList checkNumbersInUse(qint32 accountId, const QStringList& numbers,
                                          qevClsErrorMsgs& errmsgs) = 0;
};
