#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

// Reads packed frames ("HE3\r", checksum, length, table, code bits,
// message bits, " END") from a stream as its bytes arrive: each byte is
// looked at once, where it stands, and the decoding goes on from where the
// last bytes left it, so a frame that arrives in many pieces costs what
// one in one piece costs. The rules are those of qevClsHuffman::readFrame.
class FrameStreamDecoder {
public:
    explicit FrameStreamDecoder(qint64 maxLength) : m_maxLength(maxLength) {}

    enum class Status {
        Incomplete, // every byte given is used; more are needed
        Complete,   // a good frame ended: message holds its text
        Dropped,    // a frame that failed its checksum ended
        Invalid,    // the stream cannot be frames: nothing after it can be trusted
        Cut,        // a good frame longer than the kept length ended: message
                    // holds its last kCutTail bytes only
    };
    // Takes bytes from the front of the input until a frame ends (or the
    // input does); used says how many were taken.
    Status feed(const char* bytes, qsizetype size, qsizetype& used);
    QByteArray takeMessage() { return std::move(m_message); }
    void reset();
    void setMaxLength(qint64 bytes) { m_maxLength = bytes; }
    // Messages longer than this are read to their end but not kept: only
    // their last bytes are, which name what the sender asked. At most the
    // longest frame by default.
    void setKeptLength(qint64 bytes) { m_keptLength = bytes; }
    static constexpr qsizetype kCutTail = 1024;

private:
    enum class Stage { Header, Table, Codes, Data, Terminator };
    struct Node {
        int child[2] = {-1, -1};
        int value = -1;
    };
    bool takeBit(const char* bytes, qsizetype size, qsizetype& used, int& bit);
    bool headerRead();
    bool addCode();
    Status dataBits(const char* bytes, qsizetype size, qsizetype& used);

    qint64 m_maxLength;
    qint64 m_keptLength = -1;
    bool m_cut = false;   // the frame under way is read, not kept
    qint64 m_decoded = 0; // bytes of its message decoded so far
    Stage m_stage = Stage::Header;
    QByteArray m_fixed; // the header and the table, as read so far
    qint32 m_length = 0;
    int m_count = 0;
    quint8 m_checksum = 0;
    // The byte whose bits are being read and how many of them are used.
    quint8 m_byte = 0;
    int m_bitsLeft = 0;
    // The code being read: its entry in the table and its bits so far.
    int m_code = 0;
    std::vector<quint8> m_codeBits;
    std::vector<Node> m_tree;
    int m_node = 0;
    QByteArray m_message;
    quint8 m_sum = 0;
    int m_terminatorRead = 0;
    qint64 m_frameBytes = 0; // of the frame under way
};
