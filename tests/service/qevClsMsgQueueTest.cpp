#include "service/qevClsMsgQueue.h"

#include "common/RaisedError.h"

#include <gtest/gtest.h>

namespace {

qevClsInternetMsg message(qint32 id, qint32 command, const QString& location,
                          const QString& pending = {})
{
    qevClsInternetMsg msg;
    msg.setId(id);
    msg.setCommand(command);
    msg.setLocation(location);
    msg.setServerPendingTransactionID(pending);
    return msg;
}

} // namespace

TEST(qevClsMsgQueue, OneMessagePerKey)
{
    qevClsMsgQueue queue;
    EXPECT_EQ(queue.Top(), nullptr);
    queue.Pop();
    EXPECT_FALSE(queue.anyReadyForAction(0));

    qevClsInternetMsg first = message(5, 0, QStringLiteral("3"));
    first.args.Add(QStringLiteral("first"));
    ASSERT_NE(queue.addMsg(first), nullptr);
    EXPECT_EQ(queue.addMsg(message(5, 0, QStringLiteral("3"))), nullptr);
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue.Top()->args.item(1).arg(), QStringLiteral("first"));
    // The queued message is a copy.
    first.args.item(1).setArg(QStringLiteral("changed"));
    EXPECT_EQ(queue.Top()->args.item(1).arg(), QStringLiteral("first"));
    // It is built from the fields a push takes: no transaction number.
    qevClsInternetMsg numbered = message(6, 0, QStringLiteral("3"));
    numbered.setTransactionNumber(44);
    ASSERT_NE(queue.addMsg(numbered), nullptr);
    EXPECT_EQ(queue.item(2).transactionNumber(), 0);
    queue.Remove(2);

    EXPECT_NE(queue.addMsg(message(5, 0, QStringLiteral("3"), QStringLiteral("P1"))), nullptr);
    EXPECT_NE(queue.addMsg(message(5, 0, QStringLiteral("3"), QStringLiteral("P2"))), nullptr);
    EXPECT_EQ(queue.addMsg(message(9, 9, QStringLiteral("9"), QStringLiteral("p1"))), nullptr);
    EXPECT_EQ(queue.Count(), 3);

    // The key runs id, command and location together: id 12 with command 56
    // at location 3 is "12563", and so is id 125 with command 6.
    EXPECT_EQ(qevClsMsgQueue::keyOf(12, 56, QStringLiteral("3")), QStringLiteral("12563"));
    EXPECT_NE(queue.addMsg(message(12, 56, QStringLiteral("3"))), nullptr);
    EXPECT_EQ(queue.addMsg(message(125, 6, QStringLiteral("3"))), nullptr);
    EXPECT_EQ(queue.Count(), 4);
    const auto taken = queue.removeFromQueue(QStringLiteral("12563"));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->id(), 12);
    EXPECT_EQ(taken->Command(), 56);
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_NE(queue.addMsg(message(12, 56, QStringLiteral("3"))), nullptr);
    EXPECT_EQ(queue.Count(), 4);

    queue.MsgsAllowed = false;
    EXPECT_EQ(queue.addMsg(message(1, 1, QStringLiteral("1"))), nullptr);
    // Taking out a message lets messages in again only with those it puts
    // back.
    queue.removeFromQueue(QStringLiteral("x"));
    EXPECT_TRUE(queue.MsgsAllowed);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    queue.MsgsAllowed = false;
    EXPECT_EQ(queue.removeFromQueue(QStringLiteral("x")), nullptr);
    EXPECT_FALSE(queue.MsgsAllowed);
}

TEST(qevClsMsgQueue, PushCopiesEveryField)
{
    qevClsMsgQueue queue;
    qevClsArguments args;
    args.Add(QStringLiteral("a"));
    qevClsErrorMsgs errors;
    errors.Add(QStringLiteral("refused"));
    qevClsInternetMsg* pushed = queue.Push(7, args, 4, 56, 2, errors, QStringLiteral("3"), 9,
                                           QStringLiteral("423"), 5.5F, 2, 3, QString());
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->id(), 7);
    EXPECT_EQ(pushed->clientID(), 4);
    EXPECT_EQ(pushed->Command(), 56);
    EXPECT_EQ(pushed->provider(), 2);
    EXPECT_EQ(pushed->errmsgs.item(1)->ErrorMsg(), QStringLiteral("refused"));
    EXPECT_EQ(pushed->EmployeeID(), 9);
    EXPECT_EQ(pushed->permLocID(), QStringLiteral("423"));
    EXPECT_FLOAT_EQ(pushed->timeForAction(), 5.5F);
    EXPECT_EQ(pushed->numberPrinted(), 2);
    EXPECT_EQ(pushed->nextNumToPrint(), 3);
    EXPECT_FALSE(queue.anyReadyForAction(5.0F));
    EXPECT_TRUE(queue.anyReadyForAction(5.5F));
}

TEST(qevClsMsgQueue, PositionsResetAndRemove)
{
    qevClsMsgQueue queue;
    for (int id = 1; id <= 3; ++id) {
        qevClsInternetMsg msg = message(id, 56, QStringLiteral("3"));
        msg.setNumberPrinted(4);
        msg.setNextNumToPrint(5);
        queue.addMsg(msg);
    }
    // The enumeration gives the queued messages, oldest first.
    QList<qint32> ids;
    for (const qevClsInternetMsg* queued : queue.NewEnum())
        ids.append(queued->id());
    EXPECT_EQ(ids, (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(queue.NewEnum().at(1), &queue.item(2));
    queue.Reset(2);
    EXPECT_EQ(queue.item(2).numberPrinted(), 1);
    EXPECT_EQ(queue.item(2).nextNumToPrint(), 1);
    EXPECT_EQ(queue.item(1).numberPrinted(), 4);
    EXPECT_EQ(queue.item(3).nextNumToPrint(), 5);
    EXPECT_THROW(queue.item(4), RaisedError);
    EXPECT_THROW(queue.Reset(0), RaisedError);
    EXPECT_THROW(queue.Remove(4), RaisedError);
    queue.Remove(1);
    EXPECT_EQ(queue.Top()->id(), 2);
}

TEST(qevClsMsgQueue, RemoveFromQueueKeepsTheRestDue)
{
    qevClsMsgQueue queue;
    for (int id = 1; id <= 3; ++id) {
        qevClsInternetMsg msg = message(id, 56, QStringLiteral("3"));
        msg.setTimeForAction(90000);
        msg.setNumberPrinted(4);
        queue.addMsg(msg);
    }
    queue.MsgsAllowed = false;
    EXPECT_EQ(queue.removeFromQueue(QStringLiteral("x")), nullptr);
    EXPECT_TRUE(queue.MsgsAllowed);
    const auto taken = queue.removeFromQueue(qevClsMsgQueue::keyOf(2, 56, QStringLiteral("3")));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->id(), 2);
    ASSERT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.item(1).id(), 1);
    EXPECT_EQ(queue.item(2).id(), 3);
    EXPECT_EQ(queue.item(2).timeForAction(), 0);
    EXPECT_EQ(queue.item(2).numberPrinted(), 1);
    EXPECT_TRUE(queue.anyReadyForAction(0));
}
