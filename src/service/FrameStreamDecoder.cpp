#include "service/FrameStreamDecoder.h"

namespace {

constexpr char kStreamMagic[4] = {'H', 'E', '3', '\r'};
constexpr char kStreamTerminator[4] = {' ', 'E', 'N', 'D'};
// Magic, checksum, length and N.
constexpr int kStreamHeader = 11;
constexpr std::size_t kStreamMostNodes = 512;
// What a packed frame holds beside its message bits at most: header, a
// table of 256 entries and their codes, the terminator. Packed bits never
// outgrow the message (a longer packing is sent stored).
constexpr qint64 kStreamMostOverhead = kStreamHeader + 512 + 256 * 32 + 4;

quint32 littleEndian(const QByteArray& bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value |= quint32(quint8(bytes[at + i])) << (8 * i);
    return value;
}

} // namespace

void FrameStreamDecoder::reset()
{
    m_stage = Stage::Header;
    m_fixed.clear();
    m_length = 0;
    m_count = 0;
    m_checksum = 0;
    m_byte = 0;
    m_bitsLeft = 0;
    m_code = 0;
    m_codeBits.clear();
    m_tree.clear();
    m_node = 0;
    m_message.clear();
    m_sum = 0;
    m_terminatorRead = 0;
    m_frameBytes = 0;
    m_cut = false;
    m_decoded = 0;
}

bool FrameStreamDecoder::takeBit(const char* bytes, qsizetype size, qsizetype& used, int& bit)
{
    if (m_bitsLeft == 0) {
        if (used >= size)
            return false;
        m_byte = quint8(bytes[used++]);
        m_bitsLeft = 8;
    }
    bit = (m_byte >> (8 - m_bitsLeft)) & 1;
    --m_bitsLeft;
    return true;
}

bool FrameStreamDecoder::headerRead()
{
    m_checksum = quint8(m_fixed[4]);
    m_length = qint32(littleEndian(m_fixed, 5, 4));
    m_count = int(littleEndian(m_fixed, 9, 2));
    return m_length >= 0 && m_length <= m_maxLength && m_count >= 1 && m_count <= 256;
}

bool FrameStreamDecoder::addCode()
{
    // A prefix code: no code passes through or ends on another's node.
    int node = 0;
    for (const quint8 bit : m_codeBits) {
        if (m_tree[std::size_t(node)].value >= 0)
            return false;
        int next = m_tree[std::size_t(node)].child[bit];
        if (next < 0) {
            if (m_tree.size() >= kStreamMostNodes)
                return false;
            next = int(m_tree.size());
            m_tree[std::size_t(node)].child[bit] = next;
            m_tree.emplace_back();
        }
        node = next;
    }
    Node& leaf = m_tree[std::size_t(node)];
    if (leaf.value >= 0 || leaf.child[0] >= 0 || leaf.child[1] >= 0)
        return false;
    leaf.value = quint8(m_fixed[kStreamHeader + 2 * m_code]);
    return true;
}

FrameStreamDecoder::Status FrameStreamDecoder::dataBits(const char* bytes, qsizetype size,
                                                        qsizetype& used)
{
    while (m_decoded < m_length) {
        int bit = 0;
        if (!takeBit(bytes, size, used, bit))
            return Status::Incomplete;
        m_node = m_tree[std::size_t(m_node)].child[bit];
        if (m_node < 0)
            return Status::Invalid; // bits that lead nowhere
        const int value = m_tree[std::size_t(m_node)].value;
        if (value >= 0) {
            m_message.append(char(value));
            m_sum ^= quint8(value);
            m_node = 0;
            ++m_decoded;
            if (m_cut && m_message.size() >= 2 * kCutTail)
                m_message.remove(0, m_message.size() - kCutTail);
        }
    }
    m_bitsLeft = 0; // the message's last byte is not read further
    m_stage = Stage::Terminator;
    return Status::Incomplete;
}

FrameStreamDecoder::Status FrameStreamDecoder::feed(const char* bytes, qsizetype size,
                                                    qsizetype& used)
{
    used = 0;
    const auto counted = [&](Status status) {
        m_frameBytes += used;
        // A frame longer than its message can make it comes only from a
        // broken or hostile sender.
        if (status == Status::Incomplete && m_frameBytes > m_length + kStreamMostOverhead &&
            m_stage != Stage::Header)
            return Status::Invalid;
        if (status != Status::Incomplete)
            m_frameBytes = 0;
        return status;
    };
    for (;;) {
        switch (m_stage) {
        case Stage::Header:
            while (m_fixed.size() < kStreamHeader && used < size) {
                const char next = bytes[used++];
                if (m_fixed.size() < 4 && next != kStreamMagic[m_fixed.size()])
                    return counted(Status::Invalid);
                m_fixed.append(next);
            }
            if (m_fixed.size() < kStreamHeader)
                return counted(Status::Incomplete);
            if (!headerRead())
                return counted(Status::Invalid);
            m_stage = Stage::Table;
            break;
        case Stage::Table: {
            const qsizetype tableEnd = kStreamHeader + 2 * qsizetype(m_count);
            while (m_fixed.size() < tableEnd && used < size)
                m_fixed.append(bytes[used++]);
            if (m_fixed.size() < tableEnd)
                return counted(Status::Incomplete);
            for (int i = 0; i < m_count; ++i) {
                const int value = quint8(m_fixed[kStreamHeader + 2 * i]);
                if (quint8(m_fixed[kStreamHeader + 2 * i + 1]) == 0 ||
                    (i > 0 && value <= quint8(m_fixed[kStreamHeader + 2 * i - 2])))
                    return counted(Status::Invalid);
            }
            m_tree.assign(1, Node{});
            m_cut = m_keptLength >= 0 && m_length > m_keptLength;
            m_message.reserve(m_cut ? 2 * kCutTail : m_length);
            m_stage = Stage::Codes;
            break;
        }
        case Stage::Codes:
            while (m_code < m_count) {
                const auto codeLength =
                    std::size_t(quint8(m_fixed[kStreamHeader + 2 * m_code + 1]));
                while (m_codeBits.size() < codeLength) {
                    int bit = 0;
                    if (!takeBit(bytes, size, used, bit))
                        return counted(Status::Incomplete);
                    m_codeBits.push_back(quint8(bit));
                }
                if (!addCode())
                    return counted(Status::Invalid);
                m_codeBits.clear();
                ++m_code;
            }
            m_bitsLeft = 0; // the message bits start on the next byte
            m_stage = Stage::Data;
            break;
        case Stage::Data: {
            const Status status = dataBits(bytes, size, used);
            if (status != Status::Incomplete || m_stage == Stage::Data)
                return counted(status);
            break;
        }
        case Stage::Terminator:
            while (m_terminatorRead < 4 && used < size) {
                if (bytes[used++] != kStreamTerminator[m_terminatorRead])
                    return counted(Status::Invalid);
                ++m_terminatorRead;
            }
            if (m_terminatorRead < 4)
                return counted(Status::Incomplete);
            const bool good = m_sum == m_checksum;
            const bool cut = m_cut;
            QByteArray message = std::move(m_message);
            reset();
            if (!good)
                return counted(Status::Dropped);
            if (cut && message.size() > kCutTail)
                message = message.right(kCutTail);
            m_message = std::move(message);
            return counted(cut ? Status::Cut : Status::Complete);
        }
    }
}
