#pragma once

#include <QString>
#include <memory>

class ProgressSink;
class qevClsAccountCompareList;
class qevClsAccountList;
class qevClsBucketList;
class qevClsCompanyCompareList;
class qevClsCompanyList;
class qevClsErrorMsgs;
class qevClsOtherNameCompareList;
class qevClsOtherNameList;
class qevClsPersonCompareList;
class qevClsPersonList;

// What the synchronisation windows ask of the facade, on behalf of the
// employee who opened them. Tests hand the windows a fake that answers with
// lists; the program hands them VoreQuickBooksSyncServices.
class QuickBooksSyncServices {
public:
    virtual ~QuickBooksSyncServices() = default;

    // Each loader answers with the comparison list of the name range, or
    // null with the reason in the error list.
    virtual std::shared_ptr<qevClsPersonCompareList>
    getUnsynchronizedCustomers(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress) = 0;
    virtual std::shared_ptr<qevClsCompanyCompareList>
    getUnsynchronizedCompanies(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress) = 0;
    virtual std::shared_ptr<qevClsOtherNameCompareList>
    getUnsynchronizedothername(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress) = 0;
    virtual bool updatePersonList(qevClsPersonList& customers, qevClsErrorMsgs& errmsgs,
                                  ProgressSink* progress) = 0;
    virtual bool updateCompanyList(qevClsCompanyList& companies, qevClsErrorMsgs& errmsgs,
                                   ProgressSink* progress) = 0;
    virtual bool updateothernameList(qevClsOtherNameList& otherNames, qevClsErrorMsgs& errmsgs,
                                     ProgressSink* progress) = 0;
    virtual bool getUnsynchronizedAccounts(qevClsAccountList& qbAccounts,
                                           qevClsAccountList& accounts,
                                           qevClsAccountCompareList& compareList,
                                           qevClsAccountCompareList& forcedRelations,
                                           qevClsErrorMsgs& errmsgs) = 0;
    virtual bool synchronizeAccounts(qevClsAccountList& accounts, qevClsErrorMsgs& errmsgs) = 0;
    // The posting roles bound to an account, for the item an account goes
    // with.
    virtual std::shared_ptr<qevClsBucketList> boundRoles() = 0;
};
