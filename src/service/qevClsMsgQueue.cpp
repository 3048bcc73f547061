#include "service/qevClsMsgQueue.h"

#include "common/RaisedError.h"

#include <QTime>

namespace {

// A copy of the message whose lists are its own.
std::unique_ptr<qevClsInternetMsg> copyOf(const qevClsInternetMsg& msg)
{
    auto copy = std::make_unique<qevClsInternetMsg>();
    copy->setServerPendingTransactionID(msg.serverPendingTransactionID());
    copy->setId(msg.id());
    copy->args.copy(msg.args);
    copy->setClientID(msg.clientID());
    copy->setCommand(msg.Command());
    copy->setProvider(msg.provider());
    for (qint32 i = 1; i <= msg.errmsgs.Count(); ++i)
        copy->errmsgs.Add(msg.errmsgs.item(i)->ErrorMsg());
    copy->setLocation(msg.location());
    copy->setEmployeeID(msg.EmployeeID());
    copy->setPermLocID(msg.permLocID());
    copy->setTimeForAction(msg.timeForAction());
    copy->setNumberPrinted(msg.numberPrinted());
    copy->setNextNumToPrint(msg.nextNumToPrint());
    copy->setTransactionNumber(msg.transactionNumber());
    return copy;
}

// The copy kept when a message is taken out from the middle: due at once,
// its print counters back at the start.
std::unique_ptr<qevClsInternetMsg> requeued(const qevClsInternetMsg& msg)
{
    auto copy = copyOf(msg);
    copy->setTimeForAction(0);
    copy->setNumberPrinted(1);
    copy->setNextNumToPrint(1);
    return copy;
}

} // namespace

QString qevClsMsgQueue::keyOf(qint32 id, qint32 command, const QString& location)
{
    // Run together, as removeFromQueue is asked for them (id 12, command 56
    // and location 3 are "12563").
    return QString::number(id) + QString::number(command) + location;
}

QString qevClsMsgQueue::keyOf(const qevClsInternetMsg& msg)
{
    return keyOf(msg.id(), msg.Command(), msg.location());
}

void qevClsMsgQueue::Clear()
{
    while (!m_entries.empty())
        Pop();
}

qevClsInternetMsg* qevClsMsgQueue::addMsg(const qevClsInternetMsg& msg)
{
    return enqueueMsg(msg);
}

bool qevClsMsgQueue::anyReadyForAction(float secondsAfterMidnight) const
{
    for (const Entry& entry : m_entries) {
        if (secondsAfterMidnight >= entry.message->timeForAction())
            return true;
    }
    return false;
}

bool qevClsMsgQueue::anyReadyForAction() const
{
    return anyReadyForAction(float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0F);
}

qevClsInternetMsg* qevClsMsgQueue::Push(qint32 id, const qevClsArguments& arguments,
                                        qint32 clientID, qint32 Command, qint32 provider,
                                        const qevClsErrorMsgs& errmsgs, const QString& location,
                                        qint32 EmployeeID, const QString& permLocID,
                                        float timeForAction, qint16 numberPrinted,
                                        qint16 nextToPrint,
                                        const QString& serverPendingTransactionID)
{
    qevClsInternetMsg fields;
    fields.setServerPendingTransactionID(serverPendingTransactionID);
    fields.setId(id);
    fields.args.copy(arguments);
    fields.setClientID(clientID);
    fields.setCommand(Command);
    fields.setProvider(provider);
    for (qint32 i = 1; i <= errmsgs.Count(); ++i)
        fields.errmsgs.Add(errmsgs.item(i)->ErrorMsg());
    fields.setLocation(location);
    fields.setEmployeeID(EmployeeID);
    fields.setPermLocID(permLocID);
    fields.setTimeForAction(timeForAction);
    fields.setNumberPrinted(numberPrinted);
    fields.setNextNumToPrint(nextToPrint);
    return enqueueMsg(fields);
}

qevClsInternetMsg* qevClsMsgQueue::enqueueMsg(const qevClsInternetMsg& fields)
{
    if (!MsgsAllowed)
        return nullptr;
    const QString key =
        (fields.serverPendingTransactionID().isEmpty() ? keyOf(fields)
                                                       : fields.serverPendingTransactionID())
            .toCaseFolded();
    for (const Entry& entry : m_entries) {
        if (entry.key == key)
            return nullptr;
    }
    m_entries.push_back({key, copyOf(fields)});
    return m_entries.back().message.get();
}

qevClsInternetMsg* qevClsMsgQueue::Top() const
{
    return m_entries.empty() ? nullptr : m_entries.front().message.get();
}

std::size_t qevClsMsgQueue::indexOf(qint32 index) const
{
    if (index < 1 || index > Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return std::size_t(index - 1);
}

qevClsInternetMsg& qevClsMsgQueue::item(qint32 index) const
{
    return *m_entries[indexOf(index)].message;
}

QList<qevClsInternetMsg*> qevClsMsgQueue::NewEnum() const
{
    QList<qevClsInternetMsg*> messages;
    messages.reserve(qsizetype(m_entries.size()));
    for (const Entry& entry : m_entries)
        messages.append(entry.message.get());
    return messages;
}

void qevClsMsgQueue::Reset(qint32 index)
{
    qevClsInternetMsg& msg = item(index);
    msg.setNextNumToPrint(1);
    msg.setNumberPrinted(1);
}

void qevClsMsgQueue::Remove(qint32 index)
{
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(indexOf(index)));
}

void qevClsMsgQueue::Pop()
{
    if (!m_entries.empty())
        m_entries.erase(m_entries.begin());
}

std::unique_ptr<qevClsInternetMsg> qevClsMsgQueue::removeFromQueue(const QString& key)
{
    std::unique_ptr<qevClsInternetMsg> found;
    std::vector<Entry> kept;
    for (Entry& entry : m_entries) {
        if (keyOf(*entry.message) == key)
            found = std::move(entry.message);
        else
            kept.push_back({entry.key, requeued(*entry.message)});
    }
    // Each message put back lets messages in again; with none put back the
    // queue stays as it was.
    if (!kept.empty())
        MsgsAllowed = true;
    m_entries = std::move(kept);
    return found;
}
