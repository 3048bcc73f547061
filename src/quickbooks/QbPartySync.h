#pragma once

#include "common/qevClsLongList.h"

#include <QList>
#include <QString>

struct QbRecord;
struct QbResponse;
class QbRequestSet;
class qevClsErrorMsgs;
class qevClsQuickBooks;

// The passes that bring a list of names (customers, other names, vendors)
// into the package: one request set per pass, a modify for a record with a
// list id and an add for one without; a stale edit sequence (3200), an
// unknown list id (3120) and a name in use (3100) are settled and the record
// sent again in the next pass; other refusals are reported. Passes are
// bounded, so a record the package refuses the same way every time cannot
// keep the operation running. Each kind of name fills in the steps.
class QbPartySync {
public:
    static constexpr int kMaxPasses = 8;

    explicit QbPartySync(qevClsQuickBooks& link) : m_link(link) {}
    virtual ~QbPartySync() = default;
    QbPartySync(const QbPartySync&) = delete;
    QbPartySync& operator=(const QbPartySync&) = delete;

    // True when the package accepted every record sent and nothing was
    // added to the error list. Unexpected errors add the two messages of
    // the link and give false.
    bool run(qevClsErrorMsgs& errmsgs);
    // True when the last run stopped on an unexpected error (or the bound
    // on passes) rather than ending its passes.
    bool stoppedUnexpectedly() const { return m_unexpected; }

protected:
    qevClsQuickBooks& link() { return m_link; }

    virtual qint32 count() const = 0;
    virtual void removeAt(qint32 position) = 0;
    virtual bool wantsRequest(qint32 position) const = 0;
    virtual void appendRequest(QbRequestSet& set, qint32 position) const = 0;
    // Status 0: the list id and edit sequence the package gave the record.
    virtual void accepted(qint32 position, const QbRecord& record) = 0;
    // Stores the accepted record with its list id; false (with messages)
    // when the database refused it.
    virtual bool store(qint32 position, qevClsErrorMsgs& errmsgs) = 0;
    // Status 3200; true when the record is to be sent again.
    virtual bool settleStale(qint32 position, const QbRecord& record, qevClsErrorMsgs& errmsgs) = 0;
    // Status 3120.
    virtual void forgetListId(qint32 position) = 0;
    // Status 3100: adopt the package's record of that name.
    virtual void adoptByName(qint32 position, qevClsErrorMsgs& errmsgs) = 0;
    virtual QString refusalPrefix() const = 0;
    // Whether a pass that appended nothing still sends its (empty) set.
    virtual bool sendsEmptyPass() const { return false; }
    virtual QString describe(qint32 position) const = 0;

private:
    // The retry set holds positions, each under its decimal text.
    bool onePass(qevClsLongList& retry, qevClsErrorMsgs& errmsgs, bool& refused);
    // Handles the answers of a pass in request order; the positions the
    // package accepted are collected for storing.
    void readAnswers(const QList<qint32>& sent, const QList<QbResponse>& responses,
                     qevClsLongList& retry, QList<qint32>& accepted, qevClsErrorMsgs& errmsgs,
                     bool& refused);
    void keepOnly(const qevClsLongList& retry);
    void storeAll(const QList<qint32>& positions, qevClsErrorMsgs& errmsgs);

    qevClsQuickBooks& m_link;
    bool m_unexpected = false;
};
