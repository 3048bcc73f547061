#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountReport.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "admin/qevClsLocationList.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsholidays.h"
#include "common/qevClsStringList.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsVehicleValueReport.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsCarList.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsCommentList.h"
#include "reports/QXVclsBadCreditReport.h"
#include "reports/QXVclsLocReport.h"
#include "reports/QXVclsLocReportList.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsInternetMsg.h"

#include <functional>

// The networked client's data replies: argument 1 is the data, read as it
// comes; the reply's own messages never reach the caller's error list, which
// keeps what it held. Only a request that reached no server tells why.

using namespace Qt::Literals::StringLiterals;

namespace {

class LocalClientDataReplies : public LoopbackFixture {
protected:
    void answer(qint32 command, const QStringList& args, const QStringList& reasons = {})
    {
        server->setHandler(command, qevClsMainServer::Kind::Read,
                           [args, reasons](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                               for (const QString& arg : args)
                                   reply.args.Add(arg);
                               for (const QString& reason : reasons)
                                   reply.errmsgs.Add(reason);
                           });
    }
    void startWithEarlierMessage()
    {
        errors.Clear();
        errors.Add(u"an earlier message"_s);
    }
    qevClsInternetMsg lastSent() const
    {
        qevClsInternetMsg sent;
        sent.FromString(networked->lastMessageSent());
        return sent;
    }
};

QString commentsText()
{
    qevClsCommentList comments;
    comments.Add(u"Customer called about the title."_s, 4,
                 QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    return comments.ToString();
}

QString alertsText()
{
    qevClsAlertList alerts;
    alerts.Add(u"Keys are at the front desk."_s, QDateTime(QDate(2026, 3, 2), QTime(9, 30)), 5);
    return alerts.ToString();
}

QString warningsText()
{
    qevClsStringList warnings;
    warnings.Add(u"Title not in."_s, 1);
    return warnings.ToString();
}

QString carsText()
{
    qevClsCarList cars;
    qevClsCar car;
    car.setStocknum(31);
    car.setVin(u"1FTEX14H4RKA11111"_s);
    cars.addCar(car);
    return cars.ToString();
}

QString transactionsText()
{
    qevClsTransactionList unprinted;
    qevClsTransaction check;
    check.CheckNumber = u"1042"_s;
    unprinted.addTransaction(check);
    return unprinted.ToString();
}

} // namespace

TEST_F(LocalClientDataReplies, ADataReplyIsReadAndTheReplysMessagesNeverReachTheCaller)
{
    const QString reason = u"The server has something to say."_s;
    const struct {
        const char* operation;
        qint32 command;
        QStringList args;
        // Runs the operation; true when it gave back what argument 1 holds.
        std::function<bool()> readBack;
    } cases[] = {
        {"getComments",
         80,
         {commentsText()},
         [this] {
             qevClsCommentList comments;
             return networked->getComments(comments, 31, admin, errors) && comments.Count() == 1;
         }},
        {"getAlerts",
         82,
         {alertsText()},
         [this] {
             qevClsAlertList alerts;
             return networked->getAlerts(alerts, 31, admin, errors) && alerts.Count() == 1;
         }},
        {"getDealWarnings",
         170,
         {warningsText()},
         [this] {
             qevClsStringList warnings;
             return networked->getDealWarnings(warnings, 31, admin, errors) &&
                    warnings.Count() == 1;
         }},
        {"getCheckInfo",
         163,
         {transactionsText(), u"3"_s},
         [this] {
             qevClsTransactionList unprinted;
             qint16 pending = 0;
             return networked->getCheckInfo(unprinted, pending, errors, 11) &&
                    unprinted.Count() == 1 && pending == 3;
         }},
        {"getCarList",
         24,
         {carsText()},
         [this] {
             const auto cars =
                 networked->getCarList(u"11111"_s, {}, {}, {}, -1, {}, true, {}, errors);
             return cars && cars->Count() == 1;
         }},
        {"getCashedCheckList",
         132,
         {qevClsCashedChecks().ToString()},
         [this] {
             const auto checks =
                 networked->getCashedCheckList(11, -1, QDate(2026, 1, 1), QDate(2026, 12, 31), 0,
                                               1000, u"01"_s, admin, errors, nullptr);
             return checks && checks->Count() == 0;
         }},
        {"getTradePayoff",
         152,
         {u"1234.5"_s},
         [this] {
             return networked->getTradePayoff(u"1FTEX14H4RKA11111"_s, QDate(2026, 3, 2), admin,
                                              errors) == 1234.5;
         }},
        {"getCurrentCheckNumber",
         96,
         {u"1043"_s},
         [this] {
             return networked->getCurrentCheckNumber(11, errors, nullptr) == u"1043"_s;
         }},
        {"getEditPreferenceInfo",
         98,
         {qevClsLateHandler().ToString(), qevClsLocationList().ToString(),
          qevClsholidays().ToString(), qevClsPrintDays().ToString(), u"True"_s},
         [this] {
             qevClsLateHandler late;
             qevClsLocationList locations;
             qevClsholidays holidays;
             qevClsPrintDays schedule;
             bool overrides = false;
             return networked->getEditPreferenceInfo(late, locations, holidays, schedule, overrides,
                                                     admin, errors) &&
                    overrides;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        answer(c.command, c.args, {reason});
        startWithEarlierMessage();
        EXPECT_TRUE(c.readBack()) << shownErrors();
        ASSERT_EQ(errors.Count(), 1) << shownErrors();
        EXPECT_TRUE(errorsHold(errors, u"an earlier message"_s));
        EXPECT_EQ(networked->currentIDFromServer, -1);
    }
}

TEST_F(LocalClientDataReplies, ACommentListAnsweredWithoutArgumentsIsLeftAndTheListUntouched)
{
    answer(80, {}, {u"Nothing to say."_s});
    qevClsCommentList comments;
    comments.Add(u"kept"_s, 1, QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    startWithEarlierMessage();
    EXPECT_TRUE(networked->getComments(comments, 31, admin, errors)) << shownErrors();
    EXPECT_EQ(comments.Count(), 1);
    ASSERT_EQ(errors.Count(), 1) << shownErrors();
    EXPECT_TRUE(errorsHold(errors, u"an earlier message"_s));
}

TEST_F(LocalClientDataReplies, UnreadableDataIsToldWithTheReplysReasons)
{
    // A refusal of our own server carries "False" where the data should be:
    // no list can be read from it, and the caller learns why.
    answer(80, {u"False"_s}, {u"The session of this request is not known."_s});
    qevClsCommentList comments;
    errors.Clear();
    EXPECT_FALSE(networked->getComments(comments, 31, admin, errors));
    EXPECT_TRUE(errorsHold(errors, qevClsCommandRequest::kUnreadableReply)) << shownErrors();
    EXPECT_TRUE(errorsHold(errors, u"The session of this request is not known."_s))
        << shownErrors();
}

TEST_F(LocalClientDataReplies, TheCashedCheckListIsAskedForTheUser)
{
    answer(132, {qevClsCashedChecks().ToString()});
    const auto checks = networked->getCashedCheckList(
        11, -1, QDate(2026, 1, 1), QDate(2026, 12, 31), 0, 1000, u"01"_s, admin, errors, nullptr);
    ASSERT_NE(checks, nullptr) << shownErrors();
    EXPECT_EQ(lastSent().Command(), 132);
    EXPECT_EQ(lastSent().EmployeeID(), admin);
}

TEST_F(LocalClientDataReplies, TheRegisterListSendsItsFurtherIdAsTheTextOfItsValue)
{
    answer(51, {transactionsText()});
    const struct {
        QVariant forId;
        QString sent;
    } cases[] = {{QVariant(-1), u"-1"_s}, {QVariant(27), u"27"_s}, {QVariant(u"8"_s), u"8"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.toStdString());
        const auto found = networked->gettransactionList(
            errors, 12, -1, -1, {}, {}, QDate(), QDate(), 3, 4, 5, c.forId, 6, false, nullptr);
        ASSERT_NE(found, nullptr) << shownErrors();
        const qevClsInternetMsg sent = lastSent();
        ASSERT_EQ(sent.args.Count(), 13);
        EXPECT_EQ(sent.args.item(10).arg(), u"5"_s);
        EXPECT_EQ(sent.args.item(11).arg(), c.sent);
        EXPECT_EQ(sent.args.item(12).arg(), u"6"_s);
    }
}

// The account-deposit, bank-deposit, pending-check and register lists: the
// reply's messages replace the caller's list, and the list is read from
// argument 1 all the same.
TEST_F(LocalClientDataReplies, ListsWhoseReasonsReplaceTheCallersAndAreReadAnyway)
{
    qevClsAccountDeposits accountDeposits;
    accountDeposits.addaccountDeposit(qevClsAccountDeposit());
    qevClsBankDepositList bankDeposits;
    bankDeposits.addLine(qevClsBankDeposit());
    qevClsPendingCheckList pending;
    pending.Add(3, std::make_shared<qevClsTransaction>());
    qevclsAccountDetailList details;
    details.Add();
    const struct {
        const char* operation;
        qint32 command;
        QString listText;
        std::function<qint32()> read;
    } cases[] = {
        {"getaccountDepositList", 45, accountDeposits.ToString(),
         [&] {
             const auto list =
                 networked->getaccountDepositList(errors, false, true, u"01"_s, nullptr);
             return list ? list->Count() : -1;
         }},
        {"getBankDepositList", 185, bankDeposits.ToString(),
         [&] {
             const auto list = networked->getBankDepositList(errors, -1, -1, -1, -1, QDate(),
                                                             QDate(), -1, -1, -1, nullptr);
             return list ? list->Count() : -1;
         }},
        {"getPendingChecks", 180, pending.ToString(),
         [&] {
             const auto list = networked->getPendingChecks(errors);
             return list ? list->Count() : -1;
         }},
        {"getAccountDetails", 174, details.ToString(),
         [&] {
             const auto list = networked->getAccountDetails(errors, 12);
             return list ? list->Count() : -1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        answer(c.command, {c.listText}, {u"The server says why."_s});
        startWithEarlierMessage();
        EXPECT_EQ(c.read(), 1);
        EXPECT_EQ(errors.Display().trimmed(), u"The server says why."_s);
        // Without reasons the caller's list is emptied, as the reply's is.
        answer(c.command, {c.listText});
        startWithEarlierMessage();
        EXPECT_EQ(c.read(), 1);
        EXPECT_EQ(errors.Count(), 0) << shownErrors();
    }
}

// A report's reply is read whatever it says; only the account report hands
// the server's reasons on, in place of what the caller's list held.
TEST_F(LocalClientDataReplies, ReportRepliesAndTheirReasons)
{
    const QString reason = u"The server says why."_s;

    answer(120, {}, {reason});
    startWithEarlierMessage();
    const auto accounts =
        networked->getAccountReport(QDate(2026, 1, 1), QDate(2026, 1, 31), 7, errors);
    ASSERT_NE(accounts, nullptr) << "a reply without a report gives an empty one";
    EXPECT_EQ(accounts->detailedAccounts().Count(), 0);
    // What was asked for is not the report's: it holds only the server's accounts.
    EXPECT_EQ(accounts->acctid, qevClsAccountReport().acctid);
    EXPECT_EQ(accounts->StartDate, qevClsAccountReport().StartDate);
    EXPECT_EQ(errors.Display().trimmed(), reason);
    ASSERT_EQ(lastSent().args.Count(), 3);
    EXPECT_EQ(lastSent().args.item(3).arg(), u"7"_s);

    answer(84, {QXVclsBadCreditReport().ToString()}, {reason});
    startWithEarlierMessage();
    QXVclsBadCreditReport badCredit;
    EXPECT_TRUE(networked->getbadCreditREport(admin, badCredit, errors));
    EXPECT_EQ(errors.Display().trimmed(), u"an earlier message"_s);

    answer(149, {qevClsVehicleValueReport().ToString()}, {reason});
    startWithEarlierMessage();
    EXPECT_NE(networked->getvehicleValueReport(QString(), true, false, errors), nullptr);
    EXPECT_EQ(errors.Display().trimmed(), u"an earlier message"_s);
    const qevClsInternetMsg sent = lastSent();
    ASSERT_EQ(sent.args.Count(), 3);
    EXPECT_EQ(sent.args.item(1).arg(), QString());
    EXPECT_EQ(sent.args.item(2).arg(), u"True"_s);
    EXPECT_EQ(sent.args.item(3).arg(), u"False"_s);

    // The server's location reports come after those the list held.
    QXVclsLocReportList fromServer;
    auto second = QSharedPointer<QXVclsLocReport>::create();
    second->setlocationID(u"02"_s);
    fromServer.Add(second);
    answer(58, {fromServer.ToString()}, {reason});
    startWithEarlierMessage();
    QXVclsLocReportList held;
    auto first = QSharedPointer<QXVclsLocReport>::create();
    first->setlocationID(u"01"_s);
    held.Add(first);
    networked->getLocReport(held, errors, nullptr);
    ASSERT_EQ(held.Count(), 2) << shownErrors();
    EXPECT_EQ(held.item(1)->locationID(), u"01"_s);
    EXPECT_EQ(held.item(2)->locationID(), u"02"_s);
    EXPECT_EQ(errors.Display().trimmed(), u"an earlier message"_s);
}
