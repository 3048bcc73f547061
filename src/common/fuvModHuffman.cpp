#include "common/fuvModHuffman.h"

#include "common/RaisedError.h"
#include "common/Windows1252.h"

#include <QByteArray>
#include <QString>

namespace {

constexpr char kMagic[4] = {'F', 'U', 'V', '\r'};
constexpr char kStoredMagic[4] = {'F', 'U', '0', '\r'};
constexpr char kEmptyMagic[4] = {'H', 'E', '0', '\r'};
constexpr int kHeaderSize = 11;
constexpr int kLookupBits = 11;
constexpr qint32 kLookupWorthBytes = 4096;

[[noreturn]] void corrupt()
{
    throw RaisedError(fuvModHuffman::kCorruptError, QStringLiteral("The data is corrupt"),
                      QStringLiteral("Decode()"));
}

[[noreturn]] void cutShort()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                      QStringLiteral("clsHuffman.Decode()"));
}

bool startsWith(const QByteArray& bytes, const char (&marker)[4])
{
    return bytes.size() >= 4 && std::equal(marker, marker + 4, bytes.constData());
}

// Appends bits least significant first.
class BitWriter {
public:
    explicit BitWriter(QByteArray& out) : m_out(out) {}

    void write(quint64 bits, int count)
    {
        m_buffer |= bits << m_used;
        m_used += count;
        while (m_used >= 8) {
            m_out.append(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_used -= 8;
        }
    }
    void writeCode(const std::vector<quint8>& code)
    {
        std::size_t i = 0;
        while (i < code.size()) {
            quint64 chunk = 0;
            int count = 0;
            for (; i < code.size() && count < 32; ++i, ++count)
                chunk |= quint64(code[i]) << count;
            write(chunk, count);
        }
    }
    // Pads the last byte with zero bits.
    void flush()
    {
        if (m_used > 0)
            m_out.append(char(m_buffer & 0xFF));
        m_buffer = 0;
        m_used = 0;
    }

private:
    QByteArray& m_out;
    quint64 m_buffer = 0;
    int m_used = 0;
};

class BitReader {
public:
    BitReader(const QByteArray& bytes, qsizetype startByte)
        : m_data(reinterpret_cast<const quint8*>(bytes.constData())), m_size(bytes.size()),
          m_position(quint64(startByte) * 8)
    {}

    quint64 remaining() const
    {
        const quint64 total = quint64(m_size) * 8;
        return m_position < total ? total - m_position : 0;
    }
    int bit()
    {
        const int value = (m_data[m_position >> 3] >> (m_position & 7)) & 1;
        ++m_position;
        return value;
    }
    // The next count bits (at most 24) without consuming them; needs
    // remaining() >= count.
    quint32 peek(int count) const
    {
        const qsizetype byte = qsizetype(m_position >> 3);
        quint32 window = 0;
        for (int i = 0; i < 4 && byte + i < m_size; ++i)
            window |= quint32(m_data[byte + i]) << (8 * i);
        return (window >> (m_position & 7)) & ((1u << count) - 1);
    }
    void skip(int count) { m_position += quint64(count); }
    qsizetype nextByte() const { return qsizetype((m_position + 7) >> 3); }

private:
    const quint8* m_data;
    qsizetype m_size;
    quint64 m_position;
};

quint32 readLittleEndian(const QByteArray& bytes, qsizetype offset, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value |= quint32(quint8(bytes[offset + i])) << (8 * i);
    return value;
}

void appendLittleEndian(QByteArray& out, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

fuvModHuffman::HuffmanTree buildEncodingTree(const std::array<qint32, 256>& counts)
{
    fuvModHuffman::HuffmanTree tree;
    tree.reserve(511);
    for (int value = 0; value < 256; ++value) {
        if (counts[value] > 0) {
            fuvModHuffman::HuffmanNode leaf;
            leaf.value = value;
            leaf.weight = counts[value];
            tree.push_back(leaf);
        }
    }
    const std::size_t leaves = tree.size();
    for (std::size_t round = 1; round < leaves; ++round) {
        int first = -1;
        int second = -1;
        for (int i = 0; i < int(tree.size()); ++i) {
            if (tree[i].parent != -1)
                continue;
            if (first == -1) {
                first = i;
                continue;
            }
            if (second == -1) {
                second = i;
                continue;
            }
            const qint32 w = tree[i].weight;
            const qint32 wFirst = tree[first].weight;
            const qint32 wSecond = tree[second].weight;
            if (w < wFirst && w < wSecond) {
                if (wFirst < wSecond)
                    second = i;
                else
                    first = i;
            } else if (w < wFirst) {
                first = i;
            } else if (w < wSecond) {
                second = i;
            }
        }
        fuvModHuffman::HuffmanNode inner;
        inner.firstChild = first;
        inner.secondChild = second;
        inner.weight = tree[first].weight + tree[second].weight;
        const int index = int(tree.size());
        tree.push_back(inner);
        tree[first].parent = index;
        tree[second].parent = index;
    }
    return tree;
}

// The first 11 bits of the data decide most symbols at once: per window, the
// byte value found and the bits it took, or the node the walk reached.
struct LookupEntry {
    int value = -1; // the byte value found, or -1
    int node = -1;  // the node reached after all bits (value -1), or -1 when missing
    int bitsUsed = 0;
};

std::vector<LookupEntry> buildLookup(const fuvModHuffman::HuffmanTree& tree)
{
    std::vector<LookupEntry> lookup(std::size_t(1) << kLookupBits);
    for (quint32 window = 0; window < lookup.size(); ++window) {
        LookupEntry entry;
        int node = 0;
        int used = 0;
        while (used < kLookupBits) {
            const int bit = int((window >> used) & 1);
            node = bit == 0 ? tree[node].firstChild : tree[node].secondChild;
            ++used;
            if (node < 0)
                break;
            if (tree[node].value >= 0) {
                entry.value = tree[node].value;
                break;
            }
        }
        entry.node = node;
        entry.bitsUsed = used;
        lookup[window] = entry;
    }
    return lookup;
}

// Whether a code can join the decoding tree as a prefix code: its path
// passes no leaf, it ends on no existing node, and the tree keeps to 512
// nodes, the most 256 values can need.
bool fitsPrefixCode(const fuvModHuffman::HuffmanTree& tree, const std::vector<quint8>& code)
{
    int node = 0;
    std::size_t added = 0;
    for (const quint8 bit : code) {
        if (node >= 0 && tree[std::size_t(node)].value >= 0)
            return false;
        if (node >= 0)
            node =
                bit == 0 ? tree[std::size_t(node)].firstChild : tree[std::size_t(node)].secondChild;
        if (node < 0)
            ++added;
    }
    if (node >= 0)
        return false; // the code ends on a node that is already there
    return tree.size() + added <= 512;
}

} // namespace

namespace fuvModHuffman {

void buildCodeTable(const HuffmanTree& tree, int node, std::vector<quint8>& bitsSoFar,
                    CodeTable& table)
{
    const HuffmanNode& current = tree[std::size_t(node)];
    if (current.value >= 0) {
        table[std::size_t(current.value)] = bitsSoFar;
        return;
    }
    if (current.firstChild >= 0) {
        bitsSoFar.push_back(0);
        buildCodeTable(tree, current.firstChild, bitsSoFar, table);
        bitsSoFar.pop_back();
    }
    if (current.secondChild >= 0) {
        bitsSoFar.push_back(1);
        buildCodeTable(tree, current.secondChild, bitsSoFar, table);
        bitsSoFar.pop_back();
    }
}

void addCodePath(HuffmanTree& tree, int& nextFree, int value, const std::vector<quint8>& code)
{
    if (tree.empty())
        tree.emplace_back();
    // Never an index the tree already holds.
    nextFree = qMax(nextFree, int(tree.size()));
    int node = 0;
    for (const quint8 bit : code) {
        int& child =
            bit == 0 ? tree[std::size_t(node)].firstChild : tree[std::size_t(node)].secondChild;
        if (child < 0) {
            child = nextFree++;
            // May move the vector: child is not used again.
            tree.resize(std::size_t(nextFree));
            tree[std::size_t(nextFree - 1)].parent = node;
        }
        node = bit == 0 ? tree[std::size_t(node)].firstChild : tree[std::size_t(node)].secondChild;
    }
    tree[std::size_t(node)].value = value;
}

QByteArray packWith(const QByteArray& bytes, const char (&magic)[4], const char (&storedMagic)[4],
                    const TreeSteps& steps)
{
    if (bytes.isEmpty())
        return QByteArray(kEmptyMagic, 4);
    std::array<qint32, 256> counts{};
    quint8 checksum = 0;
    for (const char c : bytes) {
        ++counts[quint8(c)];
        checksum ^= quint8(c);
    }
    const HuffmanTree tree = buildEncodingTree(counts);
    CodeTable codes;
    std::vector<quint8> bits;
    steps.gatherCodes(tree, int(tree.size()) - 1, bits, codes);

    quint64 dataBits = 0;
    int distinct = 0;
    for (int value = 0; value < 256; ++value) {
        dataBits += quint64(codes[value].size()) * quint64(counts[value]);
        distinct += counts[value] > 0 ? 1 : 0;
    }
    const quint64 dataBytes = (dataBits + 7) / 8;
    if (dataBytes == 0 || dataBytes > quint64(bytes.size()))
        return QByteArray(storedMagic, 4) + bytes;

    QByteArray out;
    out.reserve(qsizetype(kHeaderSize + 2 * distinct + 256 * 32 + dataBytes));
    out.append(magic, 4);
    out.append(char(checksum));
    appendLittleEndian(out, quint32(bytes.size()), 4);
    appendLittleEndian(out, quint32(distinct), 2);
    for (int value = 0; value < 256; ++value) {
        if (counts[value] > 0) {
            out.append(char(value));
            out.append(char(codes[value].size()));
        }
    }
    BitWriter writer(out);
    for (int value = 0; value < 256; ++value) {
        if (counts[value] > 0)
            writer.writeCode(codes[value]);
    }
    writer.flush();
    // Codes up to 57 bits go out in one write; longer ones bit group by group.
    std::array<quint64, 256> packed{};
    for (int value = 0; value < 256; ++value) {
        for (std::size_t i = 0; i < codes[value].size() && i < 57; ++i)
            packed[value] |= quint64(codes[value][i]) << i;
    }
    for (const char c : bytes) {
        const std::vector<quint8>& code = codes[quint8(c)];
        if (code.size() <= 57)
            writer.write(packed[quint8(c)], int(code.size()));
        else
            writer.writeCode(code);
    }
    writer.flush();
    return out;
}

QByteArray encodeBytes(const QByteArray& bytes)
{
    return packWith(bytes, kMagic, kStoredMagic);
}

Unpacked unpack(const QByteArray& packed, const UnpackRules& rules, const TreeSteps& steps)
{
    Unpacked result;
    const auto fail = [&result](UnpackStatus status) {
        result.status = status;
        result.bytes.clear();
        return result;
    };
    if (packed.size() < kHeaderSize)
        return fail(UnpackStatus::CutShort);
    const quint8 checksum = quint8(packed[4]);
    const qint32 length = qint32(readLittleEndian(packed, 5, 4));
    const int count = int(readLittleEndian(packed, 9, 2));
    if (length < 0 || length > rules.maxLength)
        return fail(UnpackStatus::BadLength);
    if (length == 0 && !rules.needAllSymbols) {
        result.end = kHeaderSize;
        return result;
    }
    if (rules.strictTable && (count < 1 || count > 256))
        return fail(UnpackStatus::BadTable);
    if (packed.size() < kHeaderSize + 2 * qsizetype(count))
        return fail(UnpackStatus::CutShort);

    std::vector<std::pair<int, int>> pairs; // value, code length
    pairs.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int value = quint8(packed[kHeaderSize + 2 * i]);
        const int codeLength = quint8(packed[kHeaderSize + 2 * i + 1]);
        // A code of no bits would emit without reading.
        if (codeLength == 0 || (rules.strictTable && i > 0 && value <= pairs.back().first))
            return fail(UnpackStatus::BadTable);
        pairs.emplace_back(value, codeLength);
    }
    BitReader reader(packed, kHeaderSize + 2 * qsizetype(count));
    CodeTable codes;
    for (const auto& [value, codeLength] : pairs) {
        if (reader.remaining() < quint64(codeLength))
            return fail(UnpackStatus::CutShort);
        std::vector<quint8> code(static_cast<std::size_t>(codeLength));
        for (int b = 0; b < codeLength; ++b)
            code[std::size_t(b)] = quint8(reader.bit());
        codes[std::size_t(value)] = std::move(code);
    }
    HuffmanTree tree(1);
    int nextFree = 1;
    for (int value = 0; value < 256; ++value) {
        if (codes[value].empty())
            continue;
        if (rules.strictTable && !fitsPrefixCode(tree, codes[value]))
            return fail(UnpackStatus::BadTable);
        steps.addCode(tree, nextFree, value, codes[value]);
    }

    BitReader data(packed, reader.nextByte());
    result.end = reader.nextByte();
    if (length == 0)
        return result;
    // Every byte takes at least one bit: a length beyond that is not ours.
    if (quint64(length) > data.remaining())
        return fail(rules.needAllSymbols ? UnpackStatus::CutShort : UnpackStatus::BadLength);
    // The lookup table pays for itself only on longer data.
    const std::vector<LookupEntry> lookup =
        length >= kLookupWorthBytes ? buildLookup(tree) : std::vector<LookupEntry>();
    result.bytes = QByteArray(length, '\0');
    char* target = result.bytes.data();
    qint32 emitted = 0;
    quint8 sum = 0;
    bool nowhere = false;
    const auto walk = [&](int node) {
        // Follows the tree bit by bit from the node until a value is found;
        // -1 when the input ends first or a bit leads nowhere.
        while (data.remaining() > 0) {
            node = data.bit() == 0 ? tree[std::size_t(node)].firstChild
                                   : tree[std::size_t(node)].secondChild;
            if (node < 0) {
                nowhere = true;
                return -1;
            }
            if (tree[std::size_t(node)].value >= 0)
                return tree[std::size_t(node)].value;
        }
        return -1;
    };
    while (emitted < length) {
        int value = -1;
        if (!lookup.empty() && data.remaining() >= kLookupBits) {
            const LookupEntry& entry = lookup[data.peek(kLookupBits)];
            data.skip(entry.bitsUsed);
            if (entry.node < 0)
                return fail(UnpackStatus::BadBits);
            value = entry.value >= 0 ? entry.value : walk(entry.node);
        } else {
            value = walk(0);
        }
        if (nowhere)
            return fail(UnpackStatus::BadBits);
        if (value < 0) {
            if (rules.needAllSymbols)
                return fail(UnpackStatus::CutShort);
            break;
        }
        target[emitted++] = char(value);
        sum ^= quint8(value);
    }
    result.end = data.nextByte();
    if (sum != checksum)
        return fail(UnpackStatus::BadChecksum);
    return result;
}

QByteArray decodeBytes(const QByteArray& packed)
{
    if (packed.isEmpty())
        return {};
    if (startsWith(packed, kEmptyMagic) || startsWith(packed, kStoredMagic))
        return packed.mid(4);
    if (!startsWith(packed, kMagic))
        corrupt();
    Unpacked unpacked = unpack(packed, UnpackRules{});
    switch (unpacked.status) {
    case UnpackStatus::Done:
        return unpacked.bytes;
    case UnpackStatus::CutShort:
    case UnpackStatus::BadBits:
        cutShort();
    case UnpackStatus::BadTable:
    case UnpackStatus::BadLength:
        corrupt();
    case UnpackStatus::BadChecksum:
        break;
    }
    throw RaisedError(kCorruptError,
                      QStringLiteral("The data might be corrupted (checksum did not match "
                                     "expected value)"),
                      QStringLiteral("clsHuffman.Decode()"));
}

QString encode(const QString& text)
{
    return Windows1252::toUnicode(encodeBytes(Windows1252::fromUnicode(text)));
}

QString decode(const QString& packed)
{
    return Windows1252::toUnicode(decodeBytes(Windows1252::fromUnicode(packed)));
}

} // namespace fuvModHuffman
