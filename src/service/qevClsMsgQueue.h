#pragma once

#include "service/qevClsInternetMsg.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class qevClsArguments;
class qevClsErrorMsgs;

// The keyed queue of network messages, oldest first, positions from 1. It
// keeps its own copies; one message per key: the server's pending id when
// there is one, else the session id, command and location.
class qevClsMsgQueue {
public:
    // While false the queue takes no new messages.
    bool MsgsAllowed = true;

    // The key of a message without a pending id: the decimal id, the
    // decimal command and the location run together.
    static QString keyOf(qint32 id, qint32 command, const QString& location);
    static QString keyOf(const qevClsInternetMsg& msg);

    void Clear();
    // Queues a copy of the message with all its fields.
    qevClsInternetMsg* addMsg(const qevClsInternetMsg& msg);
    // True when a message's time for action (seconds after midnight) has
    // come; the time of day is passed so that callers and tests agree.
    bool anyReadyForAction(float secondsAfterMidnight) const;
    bool anyReadyForAction() const;
    // Builds a message from the fields and queues it; none (nullptr) when
    // the queue refuses messages or the key is queued already.
    qevClsInternetMsg* Push(qint32 id, const qevClsArguments& arguments, qint32 clientID,
                            qint32 Command, qint32 provider, const qevClsErrorMsgs& errmsgs,
                            const QString& location, qint32 EmployeeID, const QString& permLocID,
                            float timeForAction, qint16 numberPrinted, qint16 nextToPrint,
                            const QString& serverPendingTransactionID);
    // The first message, left in the queue; none when empty.
    qevClsInternetMsg* Top() const;
    // Raise RaisedError SubscriptOutOfRange outside 1 to Count.
    qevClsInternetMsg& item(qint32 index) const;
    void Reset(qint32 index);
    void Remove(qint32 index);
    qint32 Count() const { return qint32(m_entries.size()); }
    // The queued messages, oldest first, for a caller to walk.
    QList<qevClsInternetMsg*> NewEnum() const;
    // Takes out every message whose id, command and location give the key
    // (keyOf) and returns the last of them; the others stay in order, due
    // at once with their print counters back at 1. None when no message has
    // the key. The queue takes messages again afterwards.
    std::unique_ptr<qevClsInternetMsg> removeFromQueue(const QString& key);
    void Pop();

private:
    struct Entry {
        QString key;
        std::unique_ptr<qevClsInternetMsg> message;
    };
    // Push's work, with Push's arguments.
    qevClsInternetMsg* enqueueMsg(qint32 id, const qevClsArguments& arguments, qint32 clientID,
                                  qint32 Command, qint32 provider, const qevClsErrorMsgs& errmsgs,
                                  const QString& location, qint32 EmployeeID,
                                  const QString& permLocID, float timeForAction,
                                  qint16 numberPrinted, qint16 nextToPrint,
                                  const QString& serverPendingTransactionID);
    std::size_t indexOf(qint32 index) const;

    std::vector<Entry> m_entries;
};
