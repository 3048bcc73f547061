#include "service/qevClsMsgQueue.h"

void qevClsMsgQueue::Push(const QString& text)
{
    if (m_allowed)
        m_messages.append({text, 1, 1});
}

qevClsMsgQueue::Message* qevClsMsgQueue::item(qint32 position)
{
    if (position < 1 || position > Count())
        return nullptr;
    return &m_messages[position - 1];
}

void qevClsMsgQueue::Reset(qint32 position)
{
    if (Message* message = item(position)) {
        message->numberPrinted = 1;
        message->nextNumToPrint = 1;
    }
}
