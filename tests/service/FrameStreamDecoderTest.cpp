#include "service/FrameStreamDecoder.h"

#include "service/FrameReceiver.h"
#include "service/qevClsHuffman.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

// The stream decoder reads a frame given in any pieces as the whole-buffer
// reader reads it in one, and takes each byte once.

namespace {

using StreamStatus = FrameStreamDecoder::Status;

QByteArray streamSample(QRandomGenerator& random, int size, int alphabet)
{
    // Two byte values at least: a text of one repeated byte goes out in the
    // stored form, which no stream carries.
    QByteArray text(size + 2, '\0');
    for (char& c : text)
        c = char('A' + random.bounded(alphabet));
    text[0] = 'A';
    text[size + 1] = 'z';
    return text;
}

// Feeds the bytes in pieces of at most piece bytes; the statuses that ended a frame.
std::vector<StreamStatus> streamIn(FrameStreamDecoder& decoder, const QByteArray& bytes,
                                   qsizetype piece, std::vector<QByteArray>& messages)
{
    std::vector<StreamStatus> ended;
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        const qsizetype size = qMin(piece, bytes.size() - offset);
        qsizetype inPiece = 0;
        while (inPiece < size) {
            qsizetype used = 0;
            const StreamStatus status =
                decoder.feed(bytes.constData() + offset + inPiece, size - inPiece, used);
            inPiece += used;
            if (status == StreamStatus::Incomplete)
                break;
            ended.push_back(status);
            if (status == StreamStatus::Complete)
                messages.push_back(decoder.takeMessage());
            if (status == StreamStatus::Invalid)
                return ended;
        }
        offset += size;
    }
    return ended;
}

} // namespace

TEST(FrameStreamDecoder, AnyPiecesGiveTheFramesOfTheWholeBuffer)
{
    // Fixed seeds: a failure names its case.
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator random(seed);
        const QByteArray first = streamSample(random, random.bounded(3000), 1 + random.bounded(60));
        const QByteArray second = streamSample(random, random.bounded(200), 2);
        const qevClsHuffman codec;
        const QByteArray bytes = codec.encodeBytes(first) + codec.encodeBytes(second);
        FrameStreamDecoder decoder(qevClsHuffman::kDefaultMaxLength);
        std::vector<QByteArray> messages;
        const auto ended = streamIn(decoder, bytes, 1 + random.bounded(97), messages);
        ASSERT_EQ(ended.size(), 2U) << "seed " << seed;
        ASSERT_EQ(messages.size(), 2U) << "seed " << seed;
        EXPECT_EQ(messages.at(0), first) << "seed " << seed;
        EXPECT_EQ(messages.at(1), second) << "seed " << seed;
    }
}

TEST(FrameStreamDecoder, DamagedFramesAsTheWholeBufferReaderJudgesThem)
{
    const qevClsHuffman codec;
    const QByteArray good = codec.encodeBytes("<qevClsInternetMsg>hello there</qevClsInternetMsg>");
    const auto changed = [&good](int at, char value) {
        QByteArray bytes = good;
        bytes[at] = value;
        return bytes;
    };
    QByteArray hugeLength = good;
    hugeLength[8] = char(0x10); // 256 MiB and more
    QByteArray unordered = good;
    std::swap(unordered[11], unordered[13]); // table values out of order
    const struct {
        const char* name;
        QByteArray bytes;
        StreamStatus expected;
    } cases[] = {
        {"good", good, StreamStatus::Complete},
        {"checksum", changed(4, char(good[4] ^ 0x01)), StreamStatus::Dropped},
        {"stored form", QByteArray("HE0\rplain"), StreamStatus::Invalid},
        {"no frame", QByteArray("GET / HTTP/1.1\r\n"), StreamStatus::Invalid},
        {"length beyond the limit", hugeLength, StreamStatus::Invalid},
        {"no table", changed(9, 0), StreamStatus::Invalid},
        {"table out of order", unordered, StreamStatus::Invalid},
        {"code of no bits", changed(12, 0), StreamStatus::Invalid},
        {"wrong terminator", changed(int(good.size()) - 1, 'X'), StreamStatus::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), c.bytes.size()}) {
            FrameStreamDecoder decoder(qevClsHuffman::kDefaultMaxLength);
            std::vector<QByteArray> messages;
            const auto ended = streamIn(decoder, c.bytes, piece, messages);
            ASSERT_EQ(ended.size(), 1U) << piece;
            EXPECT_EQ(ended.front(), c.expected) << piece;
            // The whole-buffer reader knows a terminator is wrong once a
            // frame follows it.
            const auto whole = codec.readFrame(c.bytes + good).status;
            EXPECT_EQ(int(whole), int(c.expected));
        }
    }
}

TEST(FrameStreamDecoder, AFrameThatNeverEndsIsCutOffAtItsLimit)
{
    const qevClsHuffman codec;
    const QByteArray start = codec.encodeBytes(QByteArray(100, 'a') + "b").left(20);
    FrameReceiver receiver(64 * 1024);
    FrameReceiver::Received received = receiver.receive(start);
    EXPECT_FALSE(received.broken);
    // Bits of the one code "a" go on far beyond a message of 101 bytes.
    for (int i = 0; i < 20 && !received.broken; ++i)
        received = receiver.receive(QByteArray(1024, '\0'));
    EXPECT_TRUE(received.broken);
}

TEST(FrameStreamDecoder, AMessageLongerThanKeptIsReadThroughKeepingItsEndOnly)
{
    QRandomGenerator random(7);
    const QByteArray text = streamSample(random, 200 * 1024, 20);
    const QByteArray frames = qevClsHuffman().encodeBytes(text) + qevClsHuffman().encodeBytes("ok");
    for (const qsizetype piece : {qsizetype(1000), frames.size()}) {
        FrameStreamDecoder decoder(64 * 1024 * 1024);
        decoder.setKeptLength(64 * 1024);
        std::vector<StreamStatus> ended;
        QByteArray cut;
        qsizetype offset = 0;
        while (offset < frames.size()) {
            qsizetype used = 0;
            const StreamStatus status = decoder.feed(frames.constData() + offset,
                                                     qMin(piece, frames.size() - offset), used);
            offset += used;
            if (status == StreamStatus::Incomplete)
                continue;
            ended.push_back(status);
            if (status == StreamStatus::Cut)
                cut = decoder.takeMessage();
        }
        ASSERT_EQ(ended.size(), 2U) << piece;
        EXPECT_EQ(ended.front(), StreamStatus::Cut) << piece;
        EXPECT_EQ(cut, text.right(FrameStreamDecoder::kCutTail)) << piece;
        // The frame after it is read whole again.
        EXPECT_EQ(ended.back(), StreamStatus::Complete) << piece;
        EXPECT_EQ(decoder.takeMessage(), QByteArray("ok")) << piece;
    }
}
