#include "service/qevClsHuffman.h"

#include "common/RaisedError.h"
#include "common/Windows1252.h"
#include "support/ByteMutator.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using Status = qevClsHuffman::FrameRead::Status;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

struct Failure {
    qint32 number = 0;
    QString source;
    QString description;
};

Failure decodeFailure(const QByteArray& frame)
{
    try {
        qevClsHuffman().decodeBytes(frame);
    } catch (const RaisedError& e) {
        return {e.number(), e.source(), e.description()};
    }
    return {};
}

QByteArray sampleMessage(int variant)
{
    QByteArray text("<qevClsInternetMsg><args><qevClsArgument><arg>");
    for (int i = 0; i < 20 + variant * 13; ++i)
        text.append(char('a' + (i * 7 + variant) % 26));
    text.append("</arg></qevClsArgument></args><errors/><provider>0</provider>"
                "<Command>191</Command></qevClsInternetMsg>");
    return text;
}

} // namespace

TEST(qevClsHuffman, GoldenFrames)
{
    const qevClsHuffman codec;
    EXPECT_EQ(codec.encodeBytes({}), QByteArray("HE0\r"));
    EXPECT_EQ(codec.decodeBytes("HE0\r"), QByteArray());
    EXPECT_EQ(codec.encodeBytes("aaaa"), QByteArray("HE0\raaaa"));
    EXPECT_EQ(codec.decodeBytes("HE0\raaaa"), QByteArray("aaaa"));
    const QByteArray abc = hex("4845330D600300000003006102620263010D0D20454E44");
    EXPECT_EQ(abc.size(), 23);
    EXPECT_EQ(codec.encodeBytes("abc"), abc);
    EXPECT_EQ(codec.decodeBytes(abc), QByteArray("abc"));
    const QByteArray ab = hex("4845330D030200000002006101620102"
                              "0220454E44");
    EXPECT_EQ(ab.size(), 21);
    EXPECT_EQ(codec.encodeBytes("ab"), ab);
    EXPECT_EQ(codec.Encode(QStringLiteral("ab")), Windows1252::toUnicode(ab));
    EXPECT_EQ(codec.Decode(Windows1252::toUnicode(abc)), QStringLiteral("abc"));
}

TEST(qevClsHuffman, RoundTripsAnsiTexts)
{
    const qevClsHuffman codec;
    QString all;
    for (int code = 0; code < 256; ++code)
        all += QString(Windows1252::toChar(quint8(code))).repeated(code % 5 + 1);
    for (const QString& text :
         {all, QStringLiteral("Se\u00f1or \u20ac 12.50"), QString::fromLatin1(sampleMessage(3))})
        EXPECT_EQ(codec.Decode(codec.Encode(text)), text);
}

TEST(qevClsHuffman, HeaderChecksumAndLengthErrors)
{
    const Failure header = decodeFailure("XE3\rabc");
    EXPECT_EQ(header.number, qevClsHuffman::kCorruptError);
    EXPECT_EQ(header.source, QStringLiteral("HuffmanDecode()"));
    EXPECT_EQ(header.description,
              QStringLiteral("The data either was not compressed with HE3 or is corrupt"));
    EXPECT_EQ(decodeFailure({}).number, qevClsHuffman::kCorruptError);

    QByteArray frame = qevClsHuffman().encodeBytes("abc");
    frame[4] = char(frame[4] ^ 1);
    const Failure checksum = decodeFailure(frame);
    EXPECT_EQ(checksum.number, qevClsHuffman::kCorruptError);
    EXPECT_EQ(checksum.source, QStringLiteral("clsHuffman.Decode()"));
    EXPECT_EQ(checksum.description, QStringLiteral("The data might be corrupted (checksum did not "
                                                   "match expected value)"));

    // A length of 0 gives the empty text without a checksum test.
    QByteArray empty = qevClsHuffman().encodeBytes("abc");
    empty[4] = 0;
    empty[5] = 0;
    EXPECT_EQ(qevClsHuffman().decodeBytes(empty), QByteArray());

    const QByteArray abc = qevClsHuffman().encodeBytes("abc");
    QByteArray badTable = abc;
    badTable[12] = 0; // a code of no bits
    QByteArray twice = abc;
    twice[13] = 'a'; // a byte value listed twice
    QByteArray tooMany = abc;
    tooMany[9] = char(0x01);
    tooMany[10] = char(0x01); // N = 257
    QByteArray notPrefix = hex("4845330D0302000000020061016202"
                               "0000"
                               "20454E44");
    for (const QByteArray& bad : {abc.left(8), abc.left(14), badTable, twice, tooMany, notPrefix})
        EXPECT_EQ(decodeFailure(bad).number, RaisedError::SubscriptOutOfRange)
            << bad.toHex().data();
    qevClsHuffman small;
    small.setMaxLength(2);
    EXPECT_THROW(small.decodeBytes(abc), RaisedError);
}

TEST(qevClsHuffman, TerminatorInsidePackedBytes)
{
    // With two byte values "a" is the code 0 and "b" 1, one bit per byte,
    // least significant first: these 32 bytes pack into " END".
    const QByteArray text = QByteArray("aaaaabaa"
                                       "babaaaba"
                                       "abbbaaba"
                                       "aabaaaba") +
                            QByteArray("bbbbbbbb");
    const qevClsHuffman codec;
    const QByteArray frame = codec.encodeBytes(text);
    ASSERT_EQ(frame.indexOf(" END"), 16);
    ASSERT_TRUE(frame.endsWith(" END"));
    EXPECT_EQ(codec.decodeBytes(frame), text);
    const auto read = codec.readFrame(frame + codec.encodeBytes("next"));
    EXPECT_EQ(read.status, Status::Complete);
    EXPECT_EQ(read.size, frame.size());
    EXPECT_EQ(read.message, text);
}

TEST(qevClsHuffman, ReaderFindsFrameEnds)
{
    const qevClsHuffman codec;
    const QByteArray first = codec.encodeBytes(sampleMessage(1));
    const QByteArray second = codec.encodeBytes(sampleMessage(2));
    const QByteArray both = first + second;
    for (qsizetype cut = 0; cut < first.size(); ++cut)
        EXPECT_EQ(codec.readFrame(first.left(cut)).status, Status::Incomplete) << cut;
    auto read = codec.readFrame(both.left(first.size() + 5));
    EXPECT_EQ(read.status, Status::Complete);
    EXPECT_EQ(read.size, first.size());
    EXPECT_EQ(read.message, sampleMessage(1));
    read = codec.readFrame(both.mid(first.size()));
    EXPECT_EQ(read.status, Status::Complete);
    EXPECT_EQ(read.message, sampleMessage(2));

    QByteArray badSum = first;
    badSum[4] = char(badSum[4] ^ 0x10);
    read = codec.readFrame(badSum + second);
    EXPECT_EQ(read.status, Status::Dropped);
    EXPECT_EQ(read.size, first.size());

    EXPECT_EQ(codec.readFrame("HE0\rabc").status, Status::Invalid);
    EXPECT_EQ(codec.readFrame("GET / HTTP/1.1\r\n").status, Status::Invalid);
    QByteArray wrongEnd = first;
    wrongEnd[wrongEnd.size() - 1] = 'X';
    EXPECT_EQ(codec.readFrame(wrongEnd + second).status, Status::Invalid);

    qevClsHuffman small;
    small.setMaxLength(64);
    EXPECT_EQ(small.readFrame(first).status, Status::Invalid);
    // Bytes far beyond what the announced frame can take end the wait.
    QByteArray endless = first.left(30);
    endless.append(QByteArray(200000, 'x'));
    EXPECT_EQ(codec.readFrame(endless).status, Status::Invalid);
}

// Random damage to real frames and random bytes: Decode raises its errors,
// the reader answers with a status, neither reads out of bounds (run under
// DXM_SANITIZE) nor gives more than the length allows.
TEST(qevClsHuffman, MutatedFramesNeverCrash)
{
    qevClsHuffman codec;
    codec.setMaxLength(4096);
    QList<QByteArray> samples;
    for (int variant = 0; variant < 6; ++variant)
        samples.append(codec.encodeBytes(sampleMessage(variant)));
    samples.append(codec.encodeBytes("ab"));
    ByteMutator m(20000);
    int complete = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray input;
        if (round % 10 == 0)
            input = QByteArray("HE3\r") + m.randomBytes(80);
        else
            input = m.mutate(samples.at(round % samples.size()));
        try {
            EXPECT_LE(codec.decodeBytes(input).size(), 4096);
        } catch (const RaisedError&) {
            // Decode's own failure: expected for damaged frames
        }
        QByteArray buffer = input + samples.at(0);
        for (int frames = 0; frames < 4 && !buffer.isEmpty(); ++frames) {
            const auto read = codec.readFrame(buffer);
            if (read.status == Status::Incomplete || read.status == Status::Invalid)
                break;
            ASSERT_GT(read.size, 0);
            ASSERT_LE(read.size, buffer.size());
            EXPECT_LE(read.message.size(), 4096);
            complete += read.status == Status::Complete ? 1 : 0;
            buffer.remove(0, read.size);
        }
    }
    EXPECT_GT(complete, 0);
}
