#include "service/FrameReceiver.h"

#include "common/RaisedError.h"
#include "common/Windows1252.h"

namespace {

const QString kSeparator = QStringLiteral("</qevClsInternetMsg>");

} // namespace

FrameReceiver::FrameReceiver(qint64 maxFrameBytes) : m_decoder(maxFrameBytes) {}

FrameReceiver::Received FrameReceiver::receive(const QByteArray& bytes)
{
    using Status = FrameStreamDecoder::Status;
    Received received;
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        qsizetype used = 0;
        const Status status =
            m_decoder.feed(bytes.constData() + offset, bytes.size() - offset, used);
        offset += used;
        if (status == Status::Incomplete)
            break;
        if (status == Status::Invalid) {
            m_decoder.reset();
            received.broken = true;
            break;
        }
        if (status == Status::Complete) {
            for (auto& message : readMessages(Windows1252::toUnicode(m_decoder.takeMessage())))
                received.messages.push_back(std::move(message));
        }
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
