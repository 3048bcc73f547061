#pragma once

#include "service/FrameStreamDecoder.h"
#include "service/qevClsHuffman.h"
#include "service/qevClsInternetMsg.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class RaisedError;

// Turns the bytes one end of a connection receives into messages: decodes
// them into the frame under way as they come (never twice), and reads every
// message a complete frame carries (split at "</qevClsInternetMsg>"). A frame that fails its
// checksum is dropped; bytes that cannot be a frame, or more of them than the
// longest frame allowed, break the stream. A message that cannot be read, or
// is longer or carries more arguments than the receiver keeps, is reported
// as unread with what was wrong, so that its sender can be told.
class FrameReceiver {
public:
    explicit FrameReceiver(qint64 maxFrameBytes = qevClsHuffman::kDefaultMaxLength);

    struct Unread {
        // Its place: before the message of that index in messages.
        std::size_t before = 0;
        // What was wrong with it, as its sender is told.
        QString reason;
        // The fields that name the request (id, command, location), as far
        // as they could be read without reading the message.
        qint32 id = -1;
        qint32 command = -1;
        QString location;
    };
    struct Received {
        std::vector<std::unique_ptr<qevClsInternetMsg>> messages;
        std::vector<Unread> unread;
        // Nothing more on this connection can be trusted: close it.
        bool broken = false;
    };
    Received receive(const QByteArray& bytes);
    void clear() { m_decoder.reset(); }
    void setMaxFrameBytes(qint64 bytes) { m_decoder.setMaxLength(bytes); }
    // Longer messages are read through without being kept, and reported as
    // unread; -1 keeps every one the frame length allows.
    void setMaxMessageBytes(qint64 bytes) { m_decoder.setKeptLength(bytes); }
    // Messages with more arguments are reported as unread before they are
    // parsed; -1 reads every one.
    void setMaxArguments(qint32 count) { m_maxArguments = count; }

    // The messages of one unpacked frame text, in order.
    static std::vector<std::unique_ptr<qevClsInternetMsg>> readMessages(const QString& text);
    // The fields naming a message (the last of each name) read from its text
    // without parsing it: enough to address a refusal.
    static Unread envelopeOf(const QString& text, const QString& reason);

private:
    void readInto(const QString& text, Received& received) const;
    // What keeps the text from being parsed at all, empty when nothing.
    QString refusedUnread(const QString& text) const;
    // Why parsing the text failed, as its sender is told.
    static QString whyUnreadable(const QString& text, const RaisedError& failure);

    FrameStreamDecoder m_decoder;
    qint32 m_maxArguments = -1;
};
