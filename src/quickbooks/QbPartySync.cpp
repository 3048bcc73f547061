#include "quickbooks/QbPartySync.h"

#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbResponse.h"
#include "quickbooks/QbSyncSteps.h"
#include "quickbooks/qevClsQuickBooks.h"

using namespace Qt::StringLiterals;

bool QbPartySync::run(qevClsErrorMsgs& errmsgs)
{
    const qint32 before = errmsgs.Count();
    m_unexpected = false;
    bool refused = false;
    QList<qint32> retry;
    try {
        for (int pass = 1;; ++pass) {
            if (pass > 1) {
                if (retry.isEmpty())
                    break;
                keepOnly(retry);
            }
            if (pass > kMaxPasses) {
                for (qint32 position = 1; position <= count(); ++position)
                    errmsgs.Add(u"QuickBooks kept refusing "_s + describe(position) +
                                u"; it was not sent again."_s);
                m_unexpected = true;
                return false;
            }
            if (!onePass(retry, errmsgs, refused))
                break;
        }
    } catch (const RaisedError& error) {
        QbSyncSteps::reportUnexpected(errmsgs, error.description());
        m_unexpected = true;
        return false;
    } catch (const DbException& error) {
        QbSyncSteps::reportUnexpected(errmsgs, error.message());
        m_unexpected = true;
        return false;
    }
    return !refused && errmsgs.Count() == before;
}

bool QbPartySync::onePass(QList<qint32>& retry, qevClsErrorMsgs& errmsgs, bool& refused)
{
    retry.clear();
    QbRequestSet& set = m_link.requestSet();
    set.clear();
    set.setOnError(1);
    QList<qint32> sent;
    for (qint32 position = 1; position <= count(); ++position) {
        if (!wantsRequest(position))
            continue;
        appendRequest(set, position);
        sent.append(position);
    }
    if (sent.isEmpty()) {
        if (sendsEmptyPass())
            m_link.sendRequests();
        return false;
    }
    set.setOnError(1);
    // Held apart from the request set: look-ups reuse the set while the
    // rest of these responses are read.
    const QList<QbResponse> responses = m_link.sendRequests();
    QList<qint32> accepted;
    try {
        readAnswers(sent, responses, retry, accepted, errmsgs, refused);
    } catch (const RaisedError&) {
        // The package holds the records it accepted before the answer that
        // failed: they are linked all the same, or the next run would add
        // them again.
        storeAll(accepted, errmsgs);
        throw;
    } catch (const DbException&) {
        storeAll(accepted, errmsgs);
        throw;
    }
    storeAll(accepted, errmsgs);
    return true;
}

void QbPartySync::readAnswers(const QList<qint32>& sent, const QList<QbResponse>& responses,
                              QList<qint32>& retry, QList<qint32>& accepted,
                              qevClsErrorMsgs& errmsgs, bool& refused)
{
    for (qsizetype i = 0; i < sent.size() && i < responses.size(); ++i) {
        const qint32 position = sent.at(i);
        const QbResponse& response = responses.at(i);
        switch (response.statusCode) {
        case 0:
            if (response.hasRecord()) {
                this->accepted(position, response.record());
                accepted.append(position);
            }
            break;
        case 3200:
            // Without the package's version there is nothing to settle with.
            if (!response.hasRecord()) {
                errmsgs.Add(refusalPrefix() + response.statusMessage);
                refused = true;
            } else if (settleStale(position, response.record(), errmsgs)) {
                retry.append(position);
            }
            break;
        case 3120:
            forgetListId(position);
            retry.append(position);
            break;
        case 3100:
            adoptByName(position, errmsgs);
            retry.append(position);
            break;
        default:
            errmsgs.Add(refusalPrefix() + response.statusMessage);
            refused = true;
        }
    }
}

// The accepted records of a pass are stored in one unit of work, so a pass
// costs one commit however many records it carries. When the database
// refuses one of them, each is stored again on its own: the others keep
// their list ids, and the refused one's messages are told once.
void QbPartySync::storeAll(const QList<qint32>& positions, qevClsErrorMsgs& errmsgs)
{
    if (positions.isEmpty())
        return;
    const qint32 before = errmsgs.Count();
    try {
        TransactionScope tx;
        bool stored = true;
        for (qint32 position : positions)
            stored = store(position, errmsgs) && stored;
        if (stored) {
            tx.commit();
            return;
        }
    } catch (const DbException&) {
        // Stored one by one below, where each refusal is told.
    }
    while (errmsgs.Count() > before)
        errmsgs.Remove(errmsgs.Count());
    for (qint32 position : positions)
        store(position, errmsgs);
}

void QbPartySync::keepOnly(const QList<qint32>& retry)
{
    for (qint32 position = count(); position >= 1; --position)
        if (!retry.contains(position))
            removeAt(position);
}
