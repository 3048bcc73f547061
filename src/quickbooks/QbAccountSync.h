#pragma once

#include "common/qevClsLongList.h"

#include <QList>
#include <QString>
#include <memory>

class QbRequestSet;
class qevClsAccount;
class qevClsAccountList;
class qevClsErrorMsgs;
class qevClsQuickBooks;

// The passes that create the program's new accounts in the package, parents
// first: an account whose parent has no list id yet waits for the next
// pass; a linked account is only named for editing by hand. The children of
// a parent the package refused are dropped with a message instead of
// waiting for ever, and the passes are bounded.
class QbAccountSync {
public:
    static constexpr int kMaxPasses = 32;

    QbAccountSync(qevClsQuickBooks& link, qevClsAccountList& list, qevClsErrorMsgs& errmsgs);
    ~QbAccountSync();
    QbAccountSync(const QbAccountSync&) = delete;
    QbAccountSync& operator=(const QbAccountSync&) = delete;

    // True when the passes ended, refusals (told in the error list)
    // included; false after an unexpected error (one message).
    bool run();

private:
    void keepDeferred(int pass);
    void buildPass();
    bool handLinked(qevClsAccount& account);
    void appendAdd(const std::shared_ptr<qevClsAccount>& account);
    void readResponses();
    qevClsAccountList& workingTree() const;
    void drop(const qevClsAccount& account);

    qevClsQuickBooks& m_link;
    qevClsAccountList& m_list;
    qevClsErrorMsgs& m_errmsgs;
    std::unique_ptr<QbRequestSet> m_set;
    std::shared_ptr<qevClsAccountList> m_snapshot;
    QList<std::shared_ptr<qevClsAccount>> m_requested;
    // Record ids of the accounts whose parent has no list id yet.
    qevClsLongList m_deferred;
    QList<qint32> m_dropped;
    bool m_addStep = false;
};
