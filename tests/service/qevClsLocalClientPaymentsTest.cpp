#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/DealLetters.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsCommandRequest.h"
#include "service/qevClsInternetMsg.h"
#include "support/FakePreviewPort.h"
#include "support/PaymentDeskRows.h"

#include <QScopeGuard>
#include <QTemporaryDir>

// The desk's payments through the networked client with the facade's
// inputs: a deposit or other money asks for a session of its own, which
// must be one the server still knows when the payment arrives.

using namespace Qt::Literals::StringLiterals;

namespace {

class LocalClientPayments : public LoopbackFixture {
protected:
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        bindEveryPostingRole();
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.person(5, u"Ann"_s, u"O'Neil"_s);
        m_car = qint32(addCar(u"1FTXX0000123456"_s));
        networked->loggedInEmployee = admin;
    }
    void TearDown() override
    {
        LoopbackFixture::TearDown();
        DataFolder::setCurrent(m_previousFolder.path());
    }

    // Money taken on a car in stock, paid in cash, dated today.
    std::unique_ptr<qevClsPaymentGroup> moneyOnCar(qint32 payType, double amount)
    {
        auto group = std::make_unique<qevClsPaymentGroup>();
        group->paymentType->setId(payType);
        group->paymentDate = QDate::currentDate();
        group->placePaid = u"01"_s;
        group->paymentList->addTendered(qevClsWayPaid::cash, amount);
        group->deal->setStocknum(m_car);
        auto payer = std::make_shared<qevClsPerson>();
        payer->setId(5);
        group->cust.set(payer);
        group->casher->setId(admin);
        return group;
    }

    qint32 m_car = -1;
    QTemporaryDir m_folder;
    DataFolder m_previousFolder{QString()};
};

} // namespace

TEST_F(LocalClientPayments, ADepositOrOtherMoneyIsStoredUnderASessionTheServerKnows)
{
    for (const qint32 payType : {qevClsPaymentType::deposit, qevClsPaymentType::other}) {
        SCOPED_TRACE(payType);
        const qint64 groups = count(u"tblPaymentGroup"_s);
        auto group = moneyOnCar(payType, 250);
        qevClsVoreOperations::DeskPosition position;
        qevClsMiscRecords after;
        errors.Clear();
        qevClsVoreOperations& ops = *networked;
        EXPECT_TRUE(ops.makePayment(admin, *group, position, after, qevClsMiscRecords(), 0, errors))
            << shownErrors();
        EXPECT_EQ(errors.Count(), 0) << shownErrors();
        EXPECT_EQ(count(u"tblPaymentGroup"_s), groups + 1);
        EXPECT_GT(group->id, 0);
        // Answered: nothing is left to send again.
        EXPECT_EQ(count(u"tblPendingTransactions"_s, u"Commited = ?"_s, {false}), 0);
    }
}

TEST_F(LocalClientPayments, ABadReplyToAPaymentOrRemovalChangesNothingAndIsNotSentAgain)
{
    const QString unreadable = qevClsCommandRequest::kUnreadableReply;
    struct Case {
        const char* name;
        qint32 command;
        QStringList reply;
        QStringList reasons;
        bool removal;
        QString told;
    };
    const Case cases[] = {
        {"a payment taken without its figures", 16, {u"True"_s}, {}, false, unreadable},
        {"a payment whose group cannot be read",
         16,
         {u"True"_s, u"not a group"_s, u"1"_s, u"2"_s, u"<qevClsMiscRecords/>"_s, u"x"_s},
         {},
         false,
         unreadable},
        {"a payment whose paid items cannot be read",
         16,
         {u"True"_s, qevClsPaymentGroup().ToString(), u"1"_s, u"2"_s, u"<qevClsMiscRecords/>"_s,
          u"4/2/2026"_s, u"3/1/2026"_s, u"False"_s, u"0"_s, u"0"_s, u"0"_s, u"3/1/2026"_s,
          u"garbage"_s},
         {},
         false,
         unreadable},
        {"a payment refused",
         16,
         {u"False"_s},
         {u"The account is closed."_s},
         false,
         u"The account is closed."_s},
        {"a removal made without its figures", 40, {u"True"_s}, {}, true, unreadable},
        {"a removal refused, the rows still held",
         40,
         {u"False"_s, u"True"_s},
         {u"The payment is deposited."_s},
         true,
         u"The payment is deposited."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->setHandler(c.command, qevClsMainServer::Kind::Write,
                           [&c](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                               for (const QString& arg : c.reply)
                                   reply.args.Add(arg);
                               for (const QString& reason : c.reasons)
                                   reply.errmsgs.Add(reason);
                           });
        const qint64 groups = count(u"tblPaymentGroup"_s);
        const qint64 pending = count(u"tblPendingTransactions"_s);
        qevClsVoreOperations::DeskPosition position;
        position.balance = 12.34;
        position.nextDueDate = QDate(2026, 1, 2);
        qevClsMiscRecords misc;
        misc.stocknum = 77;
        const QString miscBefore = misc.ToString();
        auto group = moneyOnCar(qevClsPaymentType::deposit, 250);
        const QString groupBefore = group->ToString();
        const qint32 unstamped = group->transactionID;
        bool locked = false;
        errors.Clear();
        // Each case is a desk's first request on the account.
        networked->lockedID = -1;
        qevClsVoreOperations& ops = *networked;
        const bool done =
            c.removal
                ? ops.removepayment(admin, 9, m_car, position, misc, locked, false, true, errors)
                : ops.makePayment(admin, *group, position, misc, qevClsMiscRecords(), 0, errors);
        EXPECT_FALSE(done);
        EXPECT_TRUE(errorsHold(errors, c.told)) << shownErrors();
        // The request stamps the group with the session it is sent under,
        // and a payment dated today with the time it was taken.
        group->transactionID = unstamped;
        group->paymentTime = QTime();
        EXPECT_EQ(group->ToString(), groupBefore);
        EXPECT_NEAR(position.balance, 12.34, 0.005);
        EXPECT_EQ(position.nextDueDate, QDate(2026, 1, 2));
        EXPECT_EQ(misc.ToString(), miscBefore);
        // A refusal with its last argument True leaves the rows held.
        EXPECT_EQ(locked, c.reply.size() == 2 && c.removal);
        EXPECT_EQ(count(u"tblPaymentGroup"_s), groups);
        // Queued first, and answered: never sent again.
        EXPECT_LE(count(u"tblPendingTransactions"_s), pending + 1);
        EXPECT_EQ(count(u"tblPendingTransactions"_s, u"needs_Update = ?"_s, {true}), 0);
    }
}

TEST_F(LocalClientPayments, APaymentOrRemovalTheServerDoesNotAnswerStaysPending)
{
    // No server at all, then one that answers with another command.
    const auto pendingNow = [this] {
        return count(u"tblPendingTransactions"_s, u"needs_Update = ? AND Commited = ?"_s,
                     {true, false});
    };
    server->setHandler(16, qevClsMainServer::Kind::Write,
                       [](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                           reply.setCommand(40);
                           reply.args.Add(u"True"_s);
                       });
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "another command" : "no server");
        if (!reachable)
            server.reset();
        const qint64 waiting = pendingNow();
        qevClsVoreOperations::DeskPosition position;
        position.balance = 12.34;
        qevClsMiscRecords misc;
        auto group = moneyOnCar(qevClsPaymentType::deposit, 80);
        const QString groupBefore = group->ToString();
        errors.Clear();
        qevClsVoreOperations& ops = *networked;
        EXPECT_TRUE(ops.makePayment(admin, *group, position, misc, qevClsMiscRecords(), 0, errors));
        // The request's own message only when the exchange told nothing,
        // and nothing more.
        const QString notReached = u"Unable to connect to server. Try again later."_s;
        if (reachable) {
            ASSERT_EQ(errors.Count(), 1) << shownErrors();
            EXPECT_EQ(errors.item(1)->ErrorMsg(), notReached);
        } else {
            EXPECT_EQ(errors.item(errors.Count())->ErrorMsg(),
                      u"Unable to connect to local server"_s);
            EXPECT_FALSE(errorsHold(errors, notReached)) << shownErrors();
        }
        EXPECT_NEAR(position.balance, 12.34, 0.005);
        EXPECT_EQ(misc.Count(), 0);
        EXPECT_EQ(pendingNow(), waiting + 1);
        if (reachable)
            continue;
        bool locked = false;
        errors.Clear();
        EXPECT_TRUE(
            ops.removepayment(admin, 9, m_car, position, misc, locked, false, true, errors));
        EXPECT_EQ(errors.item(1)->ErrorMsg(), u"Unable to connect to local server"_s);
        EXPECT_EQ(errors.item(errors.Count())->ErrorMsg(), u"Unable to connect to local server"_s);
        EXPECT_FALSE(errorsHold(errors, u"Unable to connect to server. Try again later."_s));
        EXPECT_EQ(pendingNow(), waiting + 2);
        EXPECT_EQ(count(u"tblPaymentGroup"_s), 0);
    }
}

TEST_F(LocalClientPayments, TheDeskThatTookAPaymentPrintsItsReceiptAndTheServerNone)
{
    FakePreviewPort previews;
    qevClsVoreOperations& ops = *networked;
    const auto pay = [&](qevClsVoreOperations& through) {
        auto group = moneyOnCar(qevClsPaymentType::deposit, 60);
        qevClsVoreOperations::DeskPosition position;
        qevClsMiscRecords after;
        errors.Clear();
        EXPECT_TRUE(
            through.makePayment(admin, *group, position, after, qevClsMiscRecords(), 0, errors))
            << shownErrors();
        const qsizetype shown = previews.windows().size();
        previews.windows().clear();
        return shown;
    };
    // The facade answering the desks stores the payment and prints nothing.
    EXPECT_EQ(pay(client), 0);
    // The desk prints the one receipt, answered or kept pending.
    EXPECT_EQ(pay(ops), 1);
    server.reset();
    EXPECT_EQ(pay(ops), 1);
}

TEST_F(LocalClientPayments, TheLateLetterFollowsAFeeTheReplyCarriesBelowZero)
{
    // The reply carries a late fee charged as a figure below zero; the
    // letter names it with its sign turned, and the late date sent.
    const struct {
        const char* fee;
        QStringList letter;
    } cases[] = {
        {"-12.5", {u"12.50"_s, u"2/20/2026"_s}},
        {"-15", {u"15.00"_s, u"2/20/2026"_s}},
        {"-0.004", {}},
        {"12.5", {}},
        {"0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fee);
        QList<DealLetters::Request> letters;
        DealLetters::setPrinter(
            [&letters](const DealLetters::Request& letter) { letters << letter; });
        const auto printerBack = qScopeGuard([] { DealLetters::setPrinter({}); });
        FakePreviewPort previews;
        auto group = moneyOnCar(qevClsPaymentType::deposit, 95);
        const QString fee = QString::fromLatin1(c.fee);
        server->setHandler(16, qevClsMainServer::Kind::Write,
                           [&group, fee](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                               // The group as stored, under its new id.
                               qevClsPaymentGroup stored;
                               stored.FromString(group->ToString());
                               stored.id = 31;
                               for (const QString& arg :
                                    {u"True"_s, stored.ToString(), u"500"_s, u"95"_s,
                                     qevClsMiscRecords().ToString(), u"4/2/2026"_s, u"3/1/2026"_s,
                                     u"False"_s, u"0"_s, u"0"_s, fee, u"2/20/2026"_s,
                                     qevClsAccountPaymentList().ToString()})
                                   reply.args.Add(arg);
                           });
        qevClsVoreOperations::DeskPosition position;
        qevClsMiscRecords misc;
        errors.Clear();
        qevClsVoreOperations& ops = *networked;
        ASSERT_TRUE(ops.makePayment(admin, *group, position, misc, qevClsMiscRecords(), 0, errors))
            << shownErrors();
        if (c.letter.isEmpty()) {
            EXPECT_TRUE(letters.isEmpty());
            continue;
        }
        ASSERT_EQ(letters.size(), 1);
        EXPECT_EQ(letters[0].letter, u"latepayment.ltr"_s);
        EXPECT_EQ(letters[0].options, c.letter);
    }
}

TEST_F(LocalClientPayments, APaymentDatedTodayIsSentWithTheTimeItWasTaken)
{
    QString sent;
    server->setHandler(16, qevClsMainServer::Kind::Write,
                       [&sent](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                           sent = request.args.item(1).arg();
                           reply.args.Add(u"False"_s);
                           reply.errmsgs.Add(u"Not taken."_s);
                       });
    for (const QDate day : {QDate::currentDate(), QDate::currentDate().addDays(-3)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        auto group = moneyOnCar(qevClsPaymentType::deposit, 40);
        group->paymentDate = day;
        const QTime before = QTime::currentTime().addSecs(-1);
        qevClsVoreOperations::DeskPosition position;
        qevClsMiscRecords misc;
        errors.Clear();
        qevClsVoreOperations& ops = *networked;
        EXPECT_FALSE(
            ops.makePayment(admin, *group, position, misc, qevClsMiscRecords(), 0, errors));
        qevClsPaymentGroup received;
        received.FromString(sent);
        EXPECT_EQ(received.paymentDate, day);
        if (day == QDate::currentDate()) {
            ASSERT_TRUE(received.paymentTime.isValid());
            EXPECT_GE(received.paymentTime, before);
        } else {
            EXPECT_FALSE(received.paymentTime.isValid());
        }
    }
}

TEST_F(LocalClientPayments, AnAnsweredPaymentOrRemovalLeavesTheRepliesMessagesOnly)
{
    auto group = moneyOnCar(qevClsPaymentType::deposit, 70);
    server->setHandler(16, qevClsMainServer::Kind::Write,
                       [&group](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                           qevClsPaymentGroup stored;
                           stored.FromString(group->ToString());
                           stored.id = 32;
                           for (const QString& arg :
                                {u"True"_s, stored.ToString(), u"500"_s, u"95"_s,
                                 qevClsMiscRecords().ToString(), u"4/2/2026"_s, u"3/1/2026"_s,
                                 u"False"_s, u"0"_s, u"0"_s, u"0"_s, u"2/20/2026"_s,
                                 qevClsAccountPaymentList().ToString()})
                               reply.args.Add(arg);
                           reply.errmsgs.Add(u"Payment stored at the location."_s);
                       });
    server->setHandler(
        40, qevClsMainServer::Kind::Write, [](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
            for (const QString& arg : {u"True"_s, u"9"_s, u"1"_s, u"400"_s, u"95"_s, u"95"_s,
                                       qevClsMiscRecords().ToString(), u"4/2/2026"_s, u"3/1/2026"_s,
                                       u"False"_s, u"0"_s, u"False"_s})
                reply.args.Add(arg);
            reply.errmsgs.Add(u"Removal made at the location."_s);
        });
    qevClsVoreOperations& ops = *networked;
    qevClsVoreOperations::DeskPosition position;
    qevClsMiscRecords misc;
    errors.Clear();
    errors.Add(u"An earlier message."_s);
    ASSERT_TRUE(ops.makePayment(admin, *group, position, misc, qevClsMiscRecords(), 0, errors))
        << shownErrors();
    ASSERT_EQ(errors.Count(), 1) << shownErrors();
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"Payment stored at the location."_s);
    errors.Clear();
    errors.Add(u"An earlier message."_s);
    bool locked = true;
    networked->lockedID = -1;
    ASSERT_TRUE(ops.removepayment(admin, 9, m_car, position, misc, locked, false, true, errors))
        << shownErrors();
    ASSERT_EQ(errors.Count(), 1) << shownErrors();
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"Removal made at the location."_s);
}

TEST_F(LocalClientPayments, AnUpdateGoesToTheLocationsServerWithoutASession)
{
    qint32 sentId = 0;
    server->setHandler(95, qevClsMainServer::Kind::Read,
                       [&sentId](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                           sentId = request.id();
                           reply.args.Add(u"True"_s);
                       });
    qevClsVoreOperations& ops = *networked;
    EXPECT_TRUE(ops.forceUpdate(errors)) << shownErrors();
    EXPECT_EQ(sentId, -1);
    // The main server alone cannot take it.
    db.connect()->execute(u"UPDATE tblLocation SET Port = ? WHERE Location_ID = ?"_s, {1, u"01"_s});
    errors.Clear();
    EXPECT_FALSE(ops.forceUpdate(errors));
    ASSERT_EQ(errors.Count(), 1) << shownErrors();
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"Unable to connect to local server"_s);
}
