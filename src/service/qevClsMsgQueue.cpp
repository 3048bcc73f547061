#include "service/qevClsMsgQueue.h"

#include "common/RaisedError.h"

#include <QTime>

namespace {

// A new message of the fields Push is given: a message's transaction number
// is not among them and stays 0.
std::unique_ptr<qevClsInternetMsg>
built(qint32 id, const qevClsArguments& arguments, qint32 clientID, qint32 Command, qint32 provider,
      const qevClsErrorMsgs& errmsgs, const QString& location, qint32 EmployeeID,
      const QString& permLocID, float timeForAction, qint16 numberPrinted, qint16 nextToPrint,
      const QString& serverPendingTransactionID)
{
    auto msg = std::make_unique<qevClsInternetMsg>();
    msg->setServerPendingTransactionID(serverPendingTransactionID);
    msg->setId(id);
    msg->args.copy(arguments);
    msg->setClientID(clientID);
    msg->setCommand(Command);
    msg->setProvider(provider);
    for (qint32 i = 1; i <= errmsgs.Count(); ++i)
        msg->errmsgs.Add(errmsgs.item(i)->ErrorMsg());
    msg->setLocation(location);
    msg->setEmployeeID(EmployeeID);
    msg->setPermLocID(permLocID);
    msg->setTimeForAction(timeForAction);
    msg->setNumberPrinted(numberPrinted);
    msg->setNextNumToPrint(nextToPrint);
    return msg;
}

// The copy pushed back when a message is taken out from the middle: due at
// once, its print counters back at the start.
std::unique_ptr<qevClsInternetMsg> requeued(const qevClsInternetMsg& msg)
{
    return built(msg.id(), msg.args, msg.clientID(), msg.Command(), msg.provider(), msg.errmsgs,
                 msg.location(), msg.EmployeeID(), msg.permLocID(), 0, 1, 1,
                 msg.serverPendingTransactionID());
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
    return Push(msg.id(), msg.args, msg.clientID(), msg.Command(), msg.provider(), msg.errmsgs,
                msg.location(), msg.EmployeeID(), msg.permLocID(), msg.timeForAction(),
                msg.numberPrinted(), msg.nextNumToPrint(), msg.serverPendingTransactionID());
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
    return enqueueMsg(id, arguments, clientID, Command, provider, errmsgs, location, EmployeeID,
                      permLocID, timeForAction, numberPrinted, nextToPrint,
                      serverPendingTransactionID);
}

qevClsInternetMsg* qevClsMsgQueue::enqueueMsg(qint32 id, const qevClsArguments& arguments,
                                              qint32 clientID, qint32 Command, qint32 provider,
                                              const qevClsErrorMsgs& errmsgs,
                                              const QString& location, qint32 EmployeeID,
                                              const QString& permLocID, float timeForAction,
                                              qint16 numberPrinted, qint16 nextToPrint,
                                              const QString& serverPendingTransactionID)
{
    if (!MsgsAllowed)
        return nullptr;
    auto msg =
        built(id, arguments, clientID, Command, provider, errmsgs, location, EmployeeID, permLocID,
              timeForAction, numberPrinted, nextToPrint, serverPendingTransactionID);
    const QString key =
        (serverPendingTransactionID.isEmpty() ? keyOf(*msg) : serverPendingTransactionID)
            .toCaseFolded();
    for (const Entry& entry : m_entries) {
        if (entry.key == key)
            return nullptr;
    }
    m_entries.push_back({key, std::move(msg)});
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
