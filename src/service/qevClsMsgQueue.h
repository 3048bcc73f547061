#pragma once

#include <QList>
#include <QString>

// The queue of messages waiting to go out, with the two counters per
// message that space out repeated error pages for it (a page at the 1st,
// 2nd, 4th, 8th ... failure). While messages are not allowed, new ones are
// dropped.
class qevClsMsgQueue {
public:
    struct Message {
        QString text;
        qint16 numberPrinted = 1;
        qint16 nextNumToPrint = 1;
    };

    bool MsgsAllowed() const { return m_allowed; }
    void setMsgsAllowed(bool allowed) { m_allowed = allowed; }
    qint32 Count() const { return qint32(m_messages.size()); }
    void Push(const QString& text);
    // The message at a position from 1; a missing one is ignored.
    Message* item(qint32 position);
    // Both counters of the message at the position back to 1.
    void Reset(qint32 position);

private:
    bool m_allowed = true;
    QList<Message> m_messages;
};
