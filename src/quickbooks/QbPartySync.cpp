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
    qevClsLongList retry;
    try {
        for (int pass = 1;; ++pass) {
            if (pass > 1) {
                if (retry.Count() == 0)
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

bool QbPartySync::onePass(qevClsLongList& retry, qevClsErrorMsgs& errmsgs, bool& refused)
{
    retry.Clear();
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
                              qevClsLongList& retry, QList<qint32>& accepted,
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
            // An answer without the package's version compares as an empty
            // record, so the look-up settles it.
            if (settleStale(position, response.hasRecord() ? response.record() : QbRecord{},
                            errmsgs))
                retry.Add(position);
            break;
        case 3120:
            forgetListId(position);
            retry.Add(position);
            break;
        case 3100:
            adoptByName(position, errmsgs);
            retry.Add(position);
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

void QbPartySync::keepOnly(const qevClsLongList& retry)
{
    // A position not in the set reads as -1.
    for (qint32 position = count(); position >= 1; --position)
        if (retry.item(QString::number(position))->value() == -1)
            removeAt(position);
}
