#include "service/qevClsServerRecordHolds.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "platform/DbConnection.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsInternetMsg.h"

#include <QStringList>

// A record one desk loaded for change is held for it: another desk's
// change is refused and stores nothing until the holder has changed it, or
// its hold has lain unused for the sessions' idle time.

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kAddInvestment = 55;
constexpr qint32 kRemoveInvestment = 56;
constexpr qint32 kLoadInvestment = 177;

} // namespace

class qevClsServerRecordHoldsTest : public LoopbackFixture {
protected:
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        db.connect()->execute(
            u"INSERT INTO tblAccounts (ID, Name, accounttypeid, feeAccountID) VALUES "
            "(201, 'Checking', 2, 203), (202, 'Owner Investment', 11, NULL), "
            "(203, 'Bank Charges', 13, NULL)"_s);
        db.connect()->execute(u"UPDATE tblAccounts SET bucketid = 18 WHERE ID = 202"_s);
    }
    qint32 storedInvestment(double amount)
    {
        qevClsBuisnessInvestment investment;
        auto from = std::make_shared<qevClsAccount>();
        from->id = 202;
        auto into = std::make_shared<qevClsAccount>();
        into->id = 201;
        investment.setFromAccount(from);
        investment.setToAccount(into);
        investment.amount = amount;
        investment.investmentDate = QDate(2026, 3, 3);
        EXPECT_TRUE(client.addInvestment(investment, false, admin, errors)) << shownErrors();
        return investment.id;
    }
    // The verdict of one request under a session of its own, its reasons
    // in refusal.
    static bool accepted(QTcpSocket& desk, qint32 command, const QStringList& arguments,
                         QString* refusal = nullptr)
    {
        desk.write(frameOf(message(0, -1)));
        const auto session = nextReply(desk);
        if (session.size() != 1U)
            return false;
        qevClsInternetMsg request = message(command, session.at(0)->id());
        for (const QString& argument : arguments)
            request.args.Add(argument);
        desk.write(frameOf(request));
        const auto reply = nextReply(desk);
        if (reply.size() != 1U || reply.at(0)->args.Count() == 0)
            return false;
        if (refusal)
            *refusal = reply.at(0)->errmsgs.Display();
        return reply.at(0)->args.item(1).arg() == u"True"_s;
    }
    QString investmentText(qint32 id)
    {
        qevClsBuisnessInvestment investment;
        EXPECT_TRUE(client.loadInvestment(id, investment, errors)) << shownErrors();
        return investment.ToString();
    }
    double amountOf(qint32 id)
    {
        return value(u"SELECT amount FROM tblInvestments WHERE ID = ?"_s, {id}).toDouble();
    }
};

TEST_F(qevClsServerRecordHoldsTest, AnInvestmentLoadedAtOneDeskIsNotChangedAtAnother)
{
    const qint32 first = storedInvestment(500);
    const qint32 second = storedInvestment(700);
    const QString id = QString::number(first);
    const auto deskA = loggedOnConnection(admin, QString(), u"A"_s);
    const auto deskB = loggedOnConnection(admin, QString(), u"B"_s);
    const QString no = u"False"_s;

    ASSERT_TRUE(accepted(*deskA, kLoadInvestment, {id}));
    // B's changes are refused with the lock's own words, and store nothing.
    QString refusal;
    EXPECT_FALSE(accepted(*deskB, kRemoveInvestment, {id}, &refusal));
    EXPECT_TRUE(refusal.contains(qevClsServerRecordHolds::kRefusal)) << refusal.toStdString();
    EXPECT_FALSE(accepted(*deskB, kAddInvestment, {investmentText(first), no, no, no}));
    EXPECT_EQ(count(u"tblInvestments"_s), 2);
    // B may still load it to look, without taking it.
    EXPECT_TRUE(accepted(*deskB, kLoadInvestment, {id}));
    EXPECT_FALSE(accepted(*deskB, kRemoveInvestment, {id}));

    // A's change (under a session of its own, as a desk sends it) goes
    // through and ends the hold.
    qevClsBuisnessInvestment changed;
    changed.FromString(investmentText(first));
    changed.amount = 550;
    ASSERT_TRUE(accepted(*deskA, kAddInvestment, {changed.ToString(), no, no, no}));
    EXPECT_DOUBLE_EQ(amountOf(first), 550);
    EXPECT_TRUE(accepted(*deskB, kRemoveInvestment, {id}));
    EXPECT_EQ(count(u"tblInvestments"_s), 1);

    // A hold left unused is given up with the idle sessions.
    ASSERT_TRUE(accepted(*deskA, kLoadInvestment, {QString::number(second)}));
    EXPECT_FALSE(accepted(*deskB, kRemoveInvestment, {QString::number(second)}));
    server->expireIdleSessions(0);
    EXPECT_TRUE(accepted(*deskB, kRemoveInvestment, {QString::number(second)}));
    EXPECT_EQ(count(u"tblInvestments"_s), 0);
}
