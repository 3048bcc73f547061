#include "service/qevClsHuffman.h"

#include "common/RaisedError.h"
#include "common/Windows1252.h"

#include <cstring>

namespace {

constexpr char kMagic[4] = {'H', 'E', '3', '\r'};
constexpr char kStoredMagic[4] = {'H', 'E', '0', '\r'};
const QByteArray kTerminator(" END");
// Header, N and the shortest table: a buffer shorter cannot be judged yet.
constexpr qsizetype kHeaderSize = 11;
// What a packed frame holds beside its message bits at most: header, a
// table of 256 entries and their codes, the terminator. Packed bits never
// outgrow the message (a longer packing is sent stored).
constexpr qsizetype kMostOverhead = kHeaderSize + 512 + 256 * 32 + 4;

bool startsWith(const QByteArray& bytes, const char (&marker)[4])
{
    return bytes.size() >= 4 && std::equal(marker, marker + 4, bytes.constData());
}

fuvModHuffman::UnpackRules rulesFor(qint64 maxLength, bool stream)
{
    fuvModHuffman::UnpackRules rules;
    rules.maxLength = qMin<qint64>(maxLength, 0x7FFFFFFF);
    rules.strictTable = true;
    rules.needAllSymbols = stream;
    return rules;
}

[[noreturn]] void headerError()
{
    throw RaisedError(qevClsHuffman::kCorruptError,
                      QStringLiteral("The data either was not compressed with HE3 or is corrupt"),
                      QStringLiteral("HuffmanDecode()"));
}

[[noreturn]] void outOfRange()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                      QStringLiteral("clsHuffman.Decode()"));
}

} // namespace

void qevClsHuffman::assignCodes(const fuvModHuffman::HuffmanTree& nodes, int node,
                                std::vector<quint8>& codeSoFar, fuvModHuffman::CodeTable& codes)
{
    fuvModHuffman::buildCodeTable(nodes, node, codeSoFar, codes);
}

void qevClsHuffman::insertCode(fuvModHuffman::HuffmanTree& nodes, int& nextFree, int value,
                               const std::vector<quint8>& code)
{
    fuvModHuffman::addCodePath(nodes, nextFree, value, code);
}

QByteArray qevClsHuffman::encodeBytes(const QByteArray& bytes) const
{
    QByteArray frame = fuvModHuffman::packWith(bytes, kMagic, kStoredMagic, kTreeSteps);
    if (startsWith(frame, kMagic))
        frame.append(kTerminator);
    return frame;
}

QByteArray qevClsHuffman::decodeBytes(const QByteArray& frame) const
{
    QByteArray packed = frame;
    if (packed.endsWith(kTerminator))
        packed.chop(kTerminator.size());
    if (startsWith(packed, kStoredMagic)) {
        if (packed.size() - 4 > m_maxLength)
            headerError();
        return packed.mid(4);
    }
    if (!startsWith(packed, kMagic))
        headerError();
    fuvModHuffman::Unpacked unpacked =
        fuvModHuffman::unpack(packed, rulesFor(m_maxLength, false), kTreeSteps);
    switch (unpacked.status) {
    case fuvModHuffman::UnpackStatus::Done:
        return unpacked.bytes;
    case fuvModHuffman::UnpackStatus::CutShort:
    case fuvModHuffman::UnpackStatus::BadTable:
    case fuvModHuffman::UnpackStatus::BadBits:
        outOfRange();
    case fuvModHuffman::UnpackStatus::BadLength:
        headerError();
    case fuvModHuffman::UnpackStatus::BadChecksum:
        break;
    }
    throw RaisedError(kCorruptError,
                      QStringLiteral("The data might be corrupted (checksum did not match "
                                     "expected value)"),
                      QStringLiteral("clsHuffman.Decode()"));
}

QString qevClsHuffman::Encode(const QString& text) const
{
    return Windows1252::toUnicode(encodeBytes(Windows1252::fromUnicode(text)));
}

QString qevClsHuffman::Decode(const QString& text) const
{
    return Windows1252::toUnicode(decodeBytes(Windows1252::fromUnicode(text)));
}

qevClsHuffman::FrameRead qevClsHuffman::readFrame(const QByteArray& buffer) const
{
    using Status = FrameRead::Status;
    FrameRead read;
    const qsizetype known = qMin<qsizetype>(buffer.size(), 4);
    if (std::memcmp(buffer.constData(), kMagic, std::size_t(known)) != 0) {
        read.status = Status::Invalid;
        return read;
    }
    if (buffer.size() < kHeaderSize)
        return read;
    // Every message byte takes at least one bit: until a terminator could
    // stand behind that many bits, the frame cannot be complete.
    const qint64 length =
        qint32(quint32(quint8(buffer[5])) | quint32(quint8(buffer[6])) << 8 |
               quint32(quint8(buffer[7])) << 16 | quint32(quint8(buffer[8])) << 24);
    if (length < 0 || length > m_maxLength) {
        read.status = Status::Invalid;
        return read;
    }
    const qsizetype shortest = kHeaderSize + 2 + qsizetype((length + 7) / 8) + kTerminator.size();
    // A buffer longer than the frame it announces can be, without that
    // frame in it, comes only from a broken or hostile sender.
    const bool overlong = buffer.size() > qsizetype(length) + kMostOverhead;
    if (!overlong && (buffer.size() < shortest || buffer.indexOf(kTerminator, shortest - 4) < 0))
        return read;
    const fuvModHuffman::Unpacked unpacked =
        fuvModHuffman::unpack(buffer, rulesFor(m_maxLength, true), kTreeSteps);
    switch (unpacked.status) {
    case fuvModHuffman::UnpackStatus::CutShort:
        if (overlong)
            read.status = Status::Invalid;
        return read;
    case fuvModHuffman::UnpackStatus::Done:
    case fuvModHuffman::UnpackStatus::BadChecksum:
        break;
    default:
        read.status = Status::Invalid;
        return read;
    }
    const qsizetype end = unpacked.end + kTerminator.size();
    if (buffer.size() < end)
        return read;
    if (buffer.mid(unpacked.end, kTerminator.size()) != kTerminator) {
        read.status = Status::Invalid;
        return read;
    }
    read.size = end;
    if (unpacked.status == fuvModHuffman::UnpackStatus::BadChecksum) {
        read.status = Status::Dropped;
        return read;
    }
    read.status = Status::Complete;
    read.message = unpacked.bytes;
    return read;
}
