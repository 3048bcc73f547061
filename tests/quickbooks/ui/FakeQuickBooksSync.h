#pragma once

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBucketList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPersonList.h"
#include "quickbooks/qevClsAccountCompareList.h"
#include "quickbooks/qevClsCompanyCompareList.h"
#include "quickbooks/qevClsOtherNameCompareList.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "quickbooks/ui/QuickBooksSyncServices.h"

#include <QStringList>
#include <functional>

// Answers the synchronisation windows with prepared lists and records what
// they send.
class FakeQuickBooksSync final : public QuickBooksSyncServices {
public:
    std::shared_ptr<qevClsPersonCompareList> customers;
    std::shared_ptr<qevClsCompanyCompareList> vendors;
    std::shared_ptr<qevClsOtherNameCompareList> otherNames;
    QString loadError;
    bool updateAnswer = true;
    QStringList calls;
    qint32 sentCount = -1;
    // Fills the four account lists; none means the load is refused.
    std::function<void(qevClsAccountList&, qevClsAccountList&, qevClsAccountCompareList&,
                       qevClsAccountCompareList&)>
        accounts;

    std::shared_ptr<qevClsPersonCompareList>
    getUnsynchronizedCustomers(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs, ProgressSink*) override
    {
        calls.append(
            QStringLiteral("customers %1-%2 %3").arg(startsWith, endsWith).arg(maxRecords));
        return answer(customers, errmsgs);
    }
    std::shared_ptr<qevClsCompanyCompareList> getUnsynchronizedCompanies(const QString&,
                                                                         const QString&, qint32,
                                                                         qevClsErrorMsgs& errmsgs,
                                                                         ProgressSink*) override
    {
        calls.append(QStringLiteral("vendors"));
        return answer(vendors, errmsgs);
    }
    std::shared_ptr<qevClsOtherNameCompareList> getUnsynchronizedothername(const QString&,
                                                                           const QString&, qint32,
                                                                           qevClsErrorMsgs& errmsgs,
                                                                           ProgressSink*) override
    {
        calls.append(QStringLiteral("other names"));
        return answer(otherNames, errmsgs);
    }
    bool updatePersonList(qevClsPersonList& list, qevClsErrorMsgs& errmsgs, ProgressSink*) override
    {
        sentCount = list.Count();
        sentPersons = list.NewEnum();
        return updated(errmsgs);
    }
    bool updateCompanyList(qevClsCompanyList& list, qevClsErrorMsgs& errmsgs,
                           ProgressSink*) override
    {
        sentCount = list.Count();
        return updated(errmsgs);
    }
    bool updateothernameList(qevClsOtherNameList& list, qevClsErrorMsgs& errmsgs,
                             ProgressSink*) override
    {
        sentCount = list.Count();
        return updated(errmsgs);
    }
    bool getUnsynchronizedAccounts(qevClsAccountList& qbAccounts, qevClsAccountList& accountList,
                                   qevClsAccountCompareList& compareList,
                                   qevClsAccountCompareList& forced,
                                   qevClsErrorMsgs& errmsgs) override
    {
        if (!accounts) {
            errmsgs.Add(QStringLiteral("Quickbooks option is turned off."));
            return false;
        }
        accounts(qbAccounts, accountList, compareList, forced);
        return true;
    }
    bool synchronizeAccounts(qevClsAccountList& list, qevClsErrorMsgs& errmsgs) override
    {
        sentCount = list.Count();
        calls.append(QStringLiteral("synchronize %1").arg(list.Count()));
        return updated(errmsgs);
    }
    std::shared_ptr<qevClsBucketList> boundRoles() override
    {
        return std::make_shared<qevClsBucketList>();
    }

    QList<std::shared_ptr<qevClsPerson>> sentPersons;

private:
    template <typename List>
    std::shared_ptr<List> answer(const std::shared_ptr<List>& list, qevClsErrorMsgs& errmsgs)
    {
        if (!loadError.isEmpty()) {
            errmsgs.Add(loadError);
            return nullptr;
        }
        return list;
    }
    bool updated(qevClsErrorMsgs& errmsgs)
    {
        calls.append(QStringLiteral("update"));
        if (!updateAnswer)
            errmsgs.Add(QStringLiteral("Quickbooks Option is not turned on."));
        return updateAnswer;
    }
};
