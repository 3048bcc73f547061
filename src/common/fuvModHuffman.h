#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <vector>

class QString;

// The Huffman codec of the packed settings values. The layout of the packed
// bytes is fixed (settings written by older installations must unpack):
//   compressed: "FUV\r", XOR checksum, length (int32 LE), N (int16 LE),
//               N pairs of (byte value, code length), the code bits, the data
//               bits; bits packed least significant first;
//   stored:     "FU0\r" followed by the bytes unchanged;
//   empty:      "HE0\r".
// Texts are ANSI: one Windows-1252 byte per character.
namespace fuvModHuffman {

// The error number of damaged or foreign data.
constexpr qint32 kCorruptError = -2147221504;

struct HuffmanNode {
    int parent = -1;
    int firstChild = -1;
    int secondChild = -1;
    int value = -1; // the byte value of a leaf, -1 for an inner node
    qint32 weight = 0;
};

using HuffmanTree = std::vector<HuffmanNode>;
// The bits (each 0 or 1) of every byte value's code; empty when unused.
using CodeTable = std::array<std::vector<quint8>, 256>;

// Fills the code table for every leaf below the node; the first child adds
// a 0 bit, the second a 1 bit.
void buildCodeTable(const HuffmanTree& tree, int node, std::vector<quint8>& bitsSoFar,
                    CodeTable& table);
// Adds the path of a code to the decoding tree (node 0 is the root) and
// marks its end with the byte value. A missing node takes the next free
// index, which then moves on.
void addCodePath(HuffmanTree& tree, int& nextFree, int value, const std::vector<quint8>& code);

// The tree steps a packing and an unpacking run through: the walk that
// gathers the codes of the packing tree and the step that adds one code to
// the unpacking tree. The defaults are the two above; a codec that keeps
// steps of its own (doing the same) hands them in.
struct TreeSteps {
    void (*gatherCodes)(const HuffmanTree&, int, std::vector<quint8>&,
                        CodeTable&) = &buildCodeTable;
    void (*addCode)(HuffmanTree&, int&, int, const std::vector<quint8>&) = &addCodePath;
};

QString encode(const QString& text);
// Raises RaisedError kCorruptError for data that is not a packed form or
// whose checksum does not match, SubscriptOutOfRange for a compressed form
// cut short or whose bits lead nowhere.
QString decode(const QString& packed);

QByteArray encodeBytes(const QByteArray& bytes);
QByteArray decodeBytes(const QByteArray& packed);

// The packed layout is shared with the network frames, which differ only in
// their markers and a terminator; these two are the common core.
// Packs the bytes behind the given four-byte markers: the empty form is
// always "HE0\r", the stored form storedMagic followed by the bytes.
QByteArray packWith(const QByteArray& bytes, const char (&magic)[4], const char (&storedMagic)[4],
                    const TreeSteps& steps = {});

// How strictly unpack reads a packed form.
struct UnpackRules {
    qint64 maxLength = 0x7FFFFFFF; // longest message accepted
    // Byte values in ascending order without repeats, N from 1 to 256, a
    // prefix code and a tree of at most 512 nodes.
    bool strictTable = false;
    // Running out of bytes before the last symbol is cut short (a stream
    // that may still grow), not the end of the data.
    bool needAllSymbols = false;
};
enum class UnpackStatus { Done, CutShort, BadTable, BadBits, BadLength, BadChecksum };
struct Unpacked {
    UnpackStatus status = UnpackStatus::Done;
    QByteArray bytes;
    qsizetype end = 0; // the offset just after the data bits
};
// Reads a packed form after its four-byte magic, which is not looked at.
// Never reads outside the given bytes.
Unpacked unpack(const QByteArray& packed, const UnpackRules& rules, const TreeSteps& steps = {});

} // namespace fuvModHuffman
