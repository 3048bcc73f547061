#include "service/qevClsServerRecordHolds.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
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

TEST(qevClsServerRecordHoldsPairs, EachLoadHoldsTheRecordItsChangesName)
{
    using Record = qevClsServerRecordHolds::Record;
    const auto transactionText = [](qint32 id) {
        qevClsTransaction transaction;
        transaction.id = id;
        return transaction.ToString();
    };
    const auto entryText = [](qint32 id) {
        qevClsJournalEntry entry;
        entry.id = id;
        return entry.ToString();
    };
    const auto msg = [](qint32 command, const QStringList& arguments) {
        qevClsInternetMsg made;
        made.setCommand(command);
        for (const QString& argument : arguments)
            made.args.Add(argument);
        return made;
    };
    const auto text = [](const std::optional<Record>& record) {
        return record ? record->key() : u"none"_s;
    };
    // clang-format off
    const struct {
        const char* name;
        qevClsInternetMsg request;
        QStringList reply;
        QString held;
    } loads[] = {
        {"loadCheck", msg(175, {u"12"_s}), {u"True"_s, transactionText(12)}, u"check/12"_s},
        {"LoadNextCheck", msg(168, {u"100"_s, u"201"_s, u"12"_s}), {u"True"_s, transactionText(13)}, u"check/13"_s},
        {"loadPrevCheck", msg(167, {u"100"_s, u"201"_s, u"12"_s}), {u"True"_s, transactionText(11)}, u"check/11"_s},
        {"loadJE", msg(176, {u"5"_s}), {u"True"_s, entryText(5)}, u"journal entry/5"_s},
        {"loadInvestment", msg(177, {u"3"_s}), {u"True"_s}, u"investment/3"_s},
        {"loadBankDeposit", msg(187, {u"6"_s}), {u"True"_s}, u"bank deposit/6"_s},
        {"loadLastPayment", msg(47, {u"700"_s}), {u"True"_s}, u"last payment/700"_s},
        {"a refused load", msg(177, {u"3"_s}), {u"False"_s}, u"none"_s},
        {"the next check number", msg(169, {u"201"_s}), {u"True"_s}, u"none"_s},
        {"a read that keeps nothing", msg(80, {u"700"_s}), {u"True"_s}, u"none"_s},
    };
    const struct {
        const char* name;
        qevClsInternetMsg request;
        QString changed;
    } changes[] = {
        {"addTransaction", msg(50, {transactionText(13)}), u"check/13"_s},
        {"voidTransaction", msg(165, {transactionText(13)}), u"check/13"_s},
        {"deleteTransaction", msg(166, {transactionText(13)}), u"check/13"_s},
        {"a new check", msg(50, {transactionText(-1)}), u"none"_s},
        {"addJournalEntry", msg(162, {entryText(5)}), u"journal entry/5"_s},
        {"deleteJE", msg(172, {u"5"_s}), u"journal entry/5"_s},
        {"removeInvestment", msg(56, {u"3"_s}), u"investment/3"_s},
        {"removeBankDeposit", msg(186, {u"6"_s}), u"bank deposit/6"_s},
        {"removepayment", msg(40, {u"700"_s, u"9"_s, u"1"_s, u"False"_s, u"True"_s}), u"last payment/700"_s},
        {"a change of nothing held", msg(79, {u"700"_s, u"note"_s}), u"none"_s},
        {"an argument missing", msg(56, {}), u"none"_s},
    };
    // clang-format on
    for (const auto& c : loads) {
        SCOPED_TRACE(c.name);
        qevClsInternetMsg reply = c.request;
        reply.args.Clear();
        for (const QString& argument : c.reply)
            reply.args.Add(argument);
        EXPECT_EQ(text(qevClsServerRecordHolds::loadedBy(c.request, reply)), c.held);
    }
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(qevClsServerRecordHolds::changedBy(c.request)), c.changed);
    }
}
