#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <memory>

class qevClsBankDepositList;
class qevClsErrorMsgs;
class qevClsJournalEntryList;
class qevClsTransaction;
class qevclsAccountDetailList;

// What the register's find window asks of the facade: the three searches
// and the load of a chosen check. Every filter left unset is -1, 1/1/1900 or
// empty text.
class FindChecksServices {
public:
    virtual ~FindChecksServices() = default;

    struct CheckSearch {
        qint32 bankAccountId = -1;
        QDate minDate = EmptyDates::noDate();
        QDate maxDate = EmptyDates::noDate();
        qint32 customerId = -1;
        qint32 companyId = -1;
        qint32 accountId = -1;
        double minAmount = -1;
        double maxAmount = -1;
        QString lowestNumber;
        QString highestNumber;
        qint32 stockNumber = -1;
        qint32 otherNameId = -1;
    };

    // The checks (register transactions with a number) that match.
    virtual std::unique_ptr<qevclsAccountDetailList> findChecks(const CheckSearch& search,
                                                                qevClsErrorMsgs& errmsgs) = 0;
    virtual std::unique_ptr<qevClsJournalEntryList>
    getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount, double maxAmount,
              const QDate& minDate, const QDate& maxDate) = 0;
    virtual std::unique_ptr<qevClsTransaction> loadCheck(qint32 id, qevClsErrorMsgs& errmsgs) = 0;
    // Misc bank deposits into depositToId with a line from fromAccountId,
    // paid by the person, company or other name.
    virtual std::unique_ptr<qevClsBankDepositList>
    getBankDepositList(qevClsErrorMsgs& errmsgs, qint32 customerId, qint32 companyId,
                       qint32 otherNameId, double minAmount, double maxAmount, const QDate& minDate,
                       const QDate& maxDate, qint32 depositToId, qint32 fromAccountId) = 0;
};
