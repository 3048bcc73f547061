#pragma once

#include "service/FrameStreamDecoder.h"
#include "service/qevClsHuffman.h"
#include "service/qevClsInternetMsg.h"

#include <QByteArray>
#include <memory>
#include <vector>

// Turns the bytes one end of a connection receives into messages: decodes
// them into the frame under way as they come (never twice), and reads every
// message a complete frame carries (split at "</qevClsInternetMsg>"). A frame that fails its
// checksum and a message that does not parse are dropped; bytes that cannot be a frame, or more of
// them than the longest frame allowed, break the stream.
class FrameReceiver {
public:
    explicit FrameReceiver(qint64 maxFrameBytes = qevClsHuffman::kDefaultMaxLength);

    struct Received {
        std::vector<std::unique_ptr<qevClsInternetMsg>> messages;
        // Nothing more on this connection can be trusted: close it.
        bool broken = false;
    };
    Received receive(const QByteArray& bytes);
    void clear() { m_decoder.reset(); }
    void setMaxFrameBytes(qint64 bytes) { m_decoder.setMaxLength(bytes); }

    // The messages of one unpacked frame text, in order.
    static std::vector<std::unique_ptr<qevClsInternetMsg>> readMessages(const QString& text);

private:
    FrameStreamDecoder m_decoder;
};
