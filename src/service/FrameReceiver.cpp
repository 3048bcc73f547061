#include "service/FrameReceiver.h"

#include "common/RaisedError.h"
#include "common/Windows1252.h"

namespace {

const QString kSeparator = QStringLiteral("</qevClsInternetMsg>");

} // namespace

FrameReceiver::FrameReceiver(qint64 maxFrameBytes)
{
    m_codec.setMaxLength(maxFrameBytes);
}

FrameReceiver::Received FrameReceiver::receive(const QByteArray& bytes)
{
    using Status = qevClsHuffman::FrameRead::Status;
    Received received;
    m_buffer.append(bytes);
    while (!m_buffer.isEmpty()) {
        const qevClsHuffman::FrameRead read = m_codec.readFrame(m_buffer);
        if (read.status == Status::Incomplete)
            break;
        if (read.status == Status::Invalid) {
            m_buffer.clear();
            received.broken = true;
            break;
        }
        if (read.status == Status::Complete) {
            for (auto& message : readMessages(Windows1252::toUnicode(read.message)))
                received.messages.push_back(std::move(message));
        }
        m_buffer.remove(0, read.size);
    }
    return received;
}

std::vector<std::unique_ptr<qevClsInternetMsg>> FrameReceiver::readMessages(const QString& text)
{
    std::vector<std::unique_ptr<qevClsInternetMsg>> messages;
    for (QString piece : text.split(kSeparator)) {
        if (piece.isEmpty())
            continue;
        if (piece.startsWith(QLatin1Char(' ')))
            piece.remove(0, 1);
        auto message = std::make_unique<qevClsInternetMsg>();
        try {
            message->FromString(piece + kSeparator);
        } catch (const RaisedError&) {
            continue; // a message that does not parse is not for anybody
        }
        messages.push_back(std::move(message));
    }
    return messages;
}
