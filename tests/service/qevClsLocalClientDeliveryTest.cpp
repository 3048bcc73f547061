// How replies received on the client's connection reach its reply queue.
#include "service/LoopbackFixture.h"

namespace {

qevClsInternetMsg reply(qint32 command, qint32 id, const QString& location = QStringLiteral("01"))
{
    qevClsInternetMsg msg;
    msg.setCommand(command);
    msg.setId(id);
    msg.setLocation(location);
    msg.setProvider(qevClsInternetMsg::MainServer);
    return msg;
}

QByteArray frameOfText(const QString& text)
{
    return qevClsHuffman().encodeBytes(text.toLatin1());
}

} // namespace

using ReplyDelivery = LoopbackFixture;

TEST_F(ReplyDelivery, FrameInThreePieces)
{
    const QByteArray frame = frameOf(reply(191, 5));
    const qsizetype third = frame.size() / 3;
    networked->receiveBytes(frame.left(third));
    networked->receiveBytes(frame.mid(third, third));
    EXPECT_EQ(networked->msgFromServer.Count(), 0);
    networked->receiveBytes(frame.mid(2 * third));
    ASSERT_EQ(networked->msgFromServer.Count(), 1);
    EXPECT_EQ(networked->msgFromServer.Top()->Command(), 191);
}

TEST_F(ReplyDelivery, TwoFramesInOneReadAndTheStartOfAThird)
{
    const QByteArray third = frameOf(reply(6, 3));
    networked->receiveBytes(frameOf(reply(0, 1)) + frameOf(reply(56, 2)) + third.left(9));
    ASSERT_EQ(networked->msgFromServer.Count(), 2);
    EXPECT_EQ(networked->msgFromServer.item(2).Command(), 56);
    networked->receiveBytes(third.mid(9));
    EXPECT_EQ(networked->msgFromServer.Count(), 3);
}

TEST_F(ReplyDelivery, TwoMessagesInOneFrame)
{
    networked->receiveBytes(
        frameOfText(reply(0, 1).ToString() + QStringLiteral(" ") + reply(56, 1).ToString()));
    ASSERT_EQ(networked->msgFromServer.Count(), 2);
    EXPECT_EQ(networked->msgFromServer.item(2).Command(), 56);
}

TEST_F(ReplyDelivery, RepliesNotForThisClientAreDropped)
{
    networked->currentIDFromServer = 17;
    networked->receiveBytes(frameOf(reply(191, 17, QStringLiteral("02"))) + frameOf(reply(-1, 17)) +
                            frameOf(reply(191, 18)));
    EXPECT_EQ(networked->msgFromServer.Count(), 0);
    networked->receiveBytes(frameOf(reply(191, 17)));
    networked->receiveBytes(frameOf(reply(191, 17)));
    ASSERT_EQ(networked->msgFromServer.Count(), 1);
    EXPECT_EQ(networked->msgFromServer.Top()->id(), 17);
    networked->msgFromServer.Clear();
    networked->currentIDFromServer = -1;
    networked->receiveBytes(frameOf(reply(0, 99)));
    EXPECT_EQ(networked->msgFromServer.Count(), 1);
}

TEST_F(ReplyDelivery, DamagedFramesAndMessagesAreDropped)
{
    QByteArray damaged = frameOf(reply(191, 1));
    damaged[4] = char(damaged[4] ^ 0x01);
    networked->receiveBytes(damaged + frameOfText(QStringLiteral("<qevClsInternetMsg><args>")) +
                            frameOfText(QStringLiteral("<m><args/><errors/><id>x</id>")) +
                            frameOf(reply(56, 2)));
    ASSERT_EQ(networked->msgFromServer.Count(), 1);
    EXPECT_EQ(networked->msgFromServer.Top()->Command(), 56);
    // Bytes that cannot be a frame: nothing of them is queued.
    networked->receiveBytes(QByteArray("HE0\r") + frameOf(reply(6, 3)));
    EXPECT_EQ(networked->msgFromServer.Count(), 1);
    // ... and the stream starts afresh on the next connection.
    networked->closeMe();
    EXPECT_EQ(networked->msgFromServer.Count(), 0);
    networked->receiveBytes(frameOf(reply(6, 3)));
    EXPECT_EQ(networked->msgFromServer.Count(), 1);
}
