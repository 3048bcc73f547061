#pragma once

#include "common/fuvModHuffman.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

// The frame codec of the network messages: a static Huffman code whose
// table travels in every frame. Packed frames are "HE3\r", checksum,
// length, table, code bits, message bits and the terminator " END"; the
// empty text is "HE0\r", a text of one repeated byte "HE0\r" and the bytes.
// Tree and bit packing are those of the settings codec (fuvModHuffman).
// Texts are ANSI: one Windows-1252 byte per character.
class qevClsHuffman {
public:
    static constexpr qint32 kCorruptError = -2147221504;
    // The longest message a frame may declare unless a setting says other.
    static constexpr qint64 kDefaultMaxLength = 64LL * 1024 * 1024;

    QString Encode(const QString& text) const;
    // Raises RaisedError kCorruptError for a frame of neither form or with a
    // wrong checksum or length, SubscriptOutOfRange for one cut short, with
    // a table that is no prefix code of at most 512 nodes, or bits that
    // lead nowhere.
    QString Decode(const QString& text) const;
    QByteArray encodeBytes(const QByteArray& bytes) const;
    QByteArray decodeBytes(const QByteArray& frame) const;

    // The first frame of a receive buffer. Its end is found by reading its
    // header and decoding its symbols, so the terminator's bytes inside the
    // packed bits do no harm and several frames may follow one another.
    struct FrameRead {
        enum class Status {
            Incomplete, // more bytes are needed
            Complete,   // size bytes hold a good frame: message is its text
            Dropped,    // size bytes hold a frame that failed its checksum
            Invalid,    // the buffer cannot be a frame: nothing after it can be trusted
        };
        Status status = Status::Incomplete;
        qsizetype size = 0;
        QByteArray message;
    };
    // Only packed frames are read: "HE0" frames carry no terminator and are
    // never sent, so a buffer starting with one is invalid.
    FrameRead readFrame(const QByteArray& buffer) const;

    qint64 maxLength() const { return m_maxLength; }
    void setMaxLength(qint64 bytes) { m_maxLength = bytes; }

private:
    // Walks the packing tree from the node, left before right, and records
    // the bits gathered so far (0 left, 1 right) as the code of every leaf.
    static void assignCodes(const fuvModHuffman::HuffmanTree& nodes, int node,
                            std::vector<quint8>& codeSoFar, fuvModHuffman::CodeTable& codes);
    // Adds one code to the unpacking tree from its root, a missing node at
    // the next free index, and stores the byte value where the code ends.
    static void insertCode(fuvModHuffman::HuffmanTree& nodes, int& nextFree, int value,
                           const std::vector<quint8>& code);
    static constexpr fuvModHuffman::TreeSteps kTreeSteps{&assignCodes, &insertCode};

    qint64 m_maxLength = kDefaultMaxLength;
};
