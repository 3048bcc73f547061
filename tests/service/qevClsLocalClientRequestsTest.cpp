#include "admin/qevClsHoliday.h"
#include "admin/qevClsholidays.h"
#include "common/qevClsArray.h"
#include "common/qevModMessages.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsColor.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/ProgressSink.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsDoc.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsRequestTable.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

class LocalClientRequests : public LoopbackFixture {
protected:
    // The server answers the command with these arguments and errors, and
    // keeps what it was sent.
    void answer(qint32 command, const QStringList& args, const QStringList& reasons = {})
    {
        server->setHandler(
            command, qevClsMainServer::Kind::Read,
            [this, args, reasons](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                const auto texts = request.args.texts();
                sent = QStringList(texts.begin(), texts.end());
                sentId = request.id();
                sentEmployee = request.EmployeeID();
                sentStamp = request.permLocID();
                for (const QString& arg : args)
                    reply.args.Add(arg);
                for (const QString& reason : reasons)
                    reply.errmsgs.Add(reason);
            });
    }
    qint64 permanentId() const
    {
        return value(QStringLiteral("SELECT Current_PermID FROM tblInitialValues ORDER BY ID"))
            .toLongLong();
    }

    QStringList sent;
    qint32 sentId = -2;
    qint32 sentEmployee = -2;
    QString sentStamp;
};

} // namespace

TEST_F(LocalClientRequests, RemoveInvestmentAcceptsOnlyExactlyTrue)
{
    const struct {
        QStringList reply;
        bool accepted;
    } cases[] = {{{QStringLiteral("True")}, true},
                 {{QStringLiteral("true")}, false},
                 {{QStringLiteral("False")}, false},
                 {{}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.join(QLatin1Char('|')).toStdString());
        answer(56, c.reply, {QStringLiteral("The investment is deposited.")});
        errors.Clear();
        errors.Add(QStringLiteral("an earlier message"));
        EXPECT_EQ(networked->removeInvestment(31, admin, errors, nullptr), c.accepted);
        EXPECT_EQ(sent, QStringList{QStringLiteral("31")});
        EXPECT_EQ(sentEmployee, admin);
        EXPECT_EQ(networked->currentIDFromServer, -1);
        // A refusal replaces the caller's list by the reply's reasons.
        EXPECT_EQ(errorsHold(errors, QStringLiteral("The investment is deposited.")), !c.accepted);
        EXPECT_EQ(errorsHold(errors, QStringLiteral("an earlier message")), c.accepted);
    }
}

TEST_F(LocalClientRequests, ARefusalWithoutReasonsLeavesTheCallersListAsTheReplysEmptyOne)
{
    const struct {
        const char* operation;
        qint32 command;
        QString verdict;
    } cases[] = {
        {"deleteJE", 172, QStringLiteral("False")},
        {"editTitleFee", 67, QStringLiteral("true")},
        {"removeInvestment", 56, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        answer(c.command, {c.verdict});
        errors.Clear();
        errors.Add(QStringLiteral("an earlier message"));
        EXPECT_FALSE(networked->call(QString::fromLatin1(c.operation), {QStringLiteral("0")},
                                     admin, errors, nullptr));
        EXPECT_EQ(errors.Count(), 0) << shownErrors();
    }
}

TEST_F(LocalClientRequests, TheNextCheckNumberIsArgumentOneWhateverTheReplyHolds)
{
    answer(169, {QStringLiteral("False")}, {QStringLiteral("No such bank account.")});
    errors.Clear();
    errors.Add(QStringLiteral("an earlier message"));
    EXPECT_EQ(networked->loadNextCheckNum(201, errors), QStringLiteral("False"));
    EXPECT_EQ(sent, QStringList{QStringLiteral("201")});
    // The reply's list is not looked at: the caller's stays as it was.
    ASSERT_EQ(errors.Count(), 1) << shownErrors();
    EXPECT_TRUE(errorsHold(errors, QStringLiteral("an earlier message")));
    EXPECT_EQ(networked->lockedID, sentId);
    EXPECT_EQ(networked->currentIDFromServer, -1);
}

TEST_F(LocalClientRequests, ADepositIsTransferredAsTheCallersWholeGroup)
{
    answer(34, {QStringLiteral("True")});
    qevClsPaymentGroup deposit;
    deposit.id = 7;
    deposit.paymentDate = QDate(2026, 3, 2);
    deposit.deal->setStocknum(12);
    ASSERT_TRUE(networked->transferDeposit(admin, 21, deposit, errors)) << shownErrors();
    EXPECT_EQ(sent, (QStringList{QStringLiteral("21"), deposit.ToString()}));
}

TEST_F(LocalClientRequests, RequestsWithoutAUserNameNoEmployeeTheServerActsForTheDesksOwn)
{
    qevClsPaymentGroup group;
    qevClsDoc document;
    qevClsDeal deal;
    deal.setStocknum(12);
    double behind = 0, nextAmount = 0;
    QDate lastDue, nextDue;
    const struct {
        const char* name;
        qint32 command;
        qint32 employee;
        std::function<void()> call;
    } cases[] = {
        {"loadLastPayment", 47, 0,
         [&] {
             networked->loadLastPayment(12, group, errors);
         }},
        {"getDoc", 27, 0,
         [&] {
             networked->getDoc(12, 1, document, errors, nullptr);
         }},
        {"getLateInfo", 87, 0,
         [&] {
             networked->getLateInfo(12, QDate(2026, 3, 1), behind, lastDue, nextDue, nextAmount,
                                    errors, nullptr, false, false);
         }},
        {"unlockBuyerTable", 31, 0,
         [&] {
             networked->lockedID = 77;
             networked->unlockBuyerTable(deal, errors, nullptr);
         }},
        {"forceUpdate", 95, 0,
         [&] {
             networked->forceUpdate(errors);
         }},
        // A writing request names the employee it was given, none too.
        {"transferCar", 19, 0,
         [&] {
             networked->transferCar(0, 12, QStringLiteral("02"), errors, nullptr);
         }},
        {"removeDeal", 65, 0,
         [&] {
             networked->removeDeal(12, false, 0, errors);
         }},
        {"removeInvestment", 56, 0,
         [&] {
             networked->removeInvestment(31, 0, errors, nullptr);
         }},
        {"removeFee", 133, 0,
         [&] {
             networked->removeFee(31, 0, errors, nullptr);
         }},
        {"removepayment", 40, 0,
         [&] {
             qevClsVoreOperations::DeskPosition position;
             qevClsMiscRecords misc;
             bool locked = false;
             qevClsVoreOperations& ops = *networked;
             ops.removepayment(0, 9, 12, position, misc, locked, false, true, errors);
         }},
        {"sendDocument", 29, 0,
         [&] {
             networked->sendDocument(document, 0, errors, nullptr);
         }},
        {"removeLastaccountDeposit", 44, -1,
         [&] {
             networked->removeLastaccountDeposit(admin, QStringLiteral("1"), false, true, errors,
                                                 nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.command, {QStringLiteral("False")}, {QStringLiteral("Refused.")});
        c.call();
        qevClsInternetMsg sentMessage;
        sentMessage.FromString(networked->lastMessageSent());
        EXPECT_EQ(sentMessage.Command(), c.command);
        EXPECT_EQ(sentMessage.EmployeeID(), c.employee);
    }
}

TEST_F(LocalClientRequests, ARowRefusedOnlyByFalseTakesZeroAsAcceptance)
{
    answer(63, {QStringLiteral("0")});
    EXPECT_TRUE(networked->call(QStringLiteral("addcolor"), {QStringLiteral("<color/>")}, admin,
                                errors, nullptr))
        << shownErrors();
    answer(63, {QStringLiteral("False")}, {QStringLiteral("No such colour.")});
    EXPECT_FALSE(networked->call(QStringLiteral("addcolor"), {QStringLiteral("<color/>")}, admin,
                                 errors, nullptr));
    EXPECT_TRUE(errorsHold(errors, QStringLiteral("No such colour.")));
}

TEST_F(LocalClientRequests, AStampThatComesFirstUsesAnIdEvenWhenTheSessionFails)
{
    answer(34, {QStringLiteral("True")});
    ASSERT_TRUE(networked->call(QStringLiteral("transferDeposit"),
                                {QStringLiteral("12"), QStringLiteral("<group/>")}, admin, errors,
                                nullptr))
        << shownErrors();
    EXPECT_EQ(sentStamp, QString::number(permanentId()) + QStringLiteral("01"));

    server.reset(); // nothing answers any more
    const qint64 before = permanentId();
    EXPECT_FALSE(networked->call(QStringLiteral("transferDeposit"),
                                 {QStringLiteral("12"), QStringLiteral("<group/>")}, admin, errors,
                                 nullptr));
    EXPECT_EQ(permanentId(), before + 1);
    // removeDeal stamps after its session request: no session, no id used.
    EXPECT_FALSE(networked->call(QStringLiteral("removeDeal"),
                                 {QStringLiteral("12"), QStringLiteral("False")}, admin, errors,
                                 nullptr));
    EXPECT_EQ(permanentId(), before + 1);
}

TEST_F(LocalClientRequests, AnOperationNotBuiltYetAnswersItsNotAvailableMessage)
{
    EXPECT_FALSE(networked->call(QStringLiteral("ForceExcelUpdate"), {}, admin, errors, nullptr));
    EXPECT_TRUE(errorsHold(
        errors, qevClsVoreClient::notAvailableMessage(QStringLiteral("ForceExcelUpdate"))))
        << shownErrors();
    EXPECT_EQ(networked->currentIDFromServer, -1);
}

TEST_F(LocalClientRequests, UnlockBuyerTableSendsTheLockItHolds)
{
    qevClsDeal deal;
    deal.setStocknum(12);
    // Nothing held: nothing sent.
    const int before = networked->messagesSent();
    EXPECT_TRUE(networked->unlockBuyerTable(deal, errors, nullptr));
    EXPECT_EQ(networked->messagesSent(), before);

    networked->loggedInEmployee = admin;
    // Refused: the lock's id was given up as the request went out.
    answer(31, {QStringLiteral("False")}, {QStringLiteral("The table is not locked by you.")});
    networked->lockedID = 77;
    EXPECT_FALSE(networked->unlockBuyerTable(deal, errors, nullptr));
    EXPECT_EQ(networked->lockedID, -1);
    EXPECT_TRUE(errorsHold(errors, QStringLiteral("The table is not locked by you.")));
    networked->lockedID = 77;

    answer(31, {QStringLiteral("false")});
    EXPECT_TRUE(networked->unlockBuyerTable(deal, errors, nullptr)) << shownErrors();
    EXPECT_EQ(sent, (QStringList{QStringLiteral("12"), QStringLiteral("77")}));
    EXPECT_EQ(networked->lockedID, -1);
}

TEST_F(LocalClientRequests, AReplyWithoutTheFiguresIsARefusalNotACrash)
{
    answer(87, {QStringLiteral("True"), QStringLiteral("12.50")});
    double behind = -1, nextAmount = -1;
    QDate lastDue, nextDue;
    EXPECT_FALSE(networked->getLateInfo(12, QDate(2026, 3, 1), behind, lastDue, nextDue, nextAmount,
                                        errors, nullptr, false, false));
    EXPECT_DOUBLE_EQ(behind, -1);
    EXPECT_TRUE(errorsHold(errors, qevClsCommandRequest::kUnreadableReply));
}

TEST_F(LocalClientRequests, ARemovedDealSendsItsAddBackFlagAfterTheStockNumber)
{
    for (const bool addBack : {true, false}) {
        SCOPED_TRACE(addBack);
        answer(65, {QStringLiteral("true")});
        EXPECT_TRUE(networked->removeDeal(12, addBack, admin, errors)) << shownErrors();
        EXPECT_EQ(sent, (QStringList{QStringLiteral("12"),
                                     addBack ? QStringLiteral("True") : QStringLiteral("False")}));
    }
}

TEST_F(LocalClientRequests, ADocumentArrivesWithEveryByte)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const DataFolder previous = DataFolder::current();
    DataFolder::setCurrent(folder.path());
    const auto restore = qScopeGuard([&] { DataFolder::setCurrent(previous.path()); });

    const qint32 stock = qint32(addCar(QStringLiteral("1HGCM82633A004352")));
    qevClsDoc document;
    document.stocknum = stock;
    ASSERT_TRUE(document.StrToType(QStringLiteral("Contract")));
    for (int i = 0; i < 1500; ++i)
        document.picture.append(char(i % 256));
    // As a record read from its file: the zero byte the transfer drops.
    document.picture.append('\0');
    ASSERT_TRUE(networked->sendDocument(document, admin, errors, nullptr)) << shownErrors();

    qevClsDoc back;
    ASSERT_TRUE(networked->getDoc(stock, document.docType, back, errors, nullptr)) << shownErrors();
    EXPECT_EQ(back.picture.size(), 1500);
    EXPECT_EQ(back.picture, document.picture.left(1500));
    EXPECT_EQ(back.stocknum, stock);

    // Without the right to add documents the server stores nothing.
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    protectWithAdminPassword();
    ASSERT_TRUE(document.StrToType(QStringLiteral("Title Front")));
    const auto clerkDesk = makeClient(kPassword, clerk, QStringLiteral("pw-clerk"));
    EXPECT_FALSE(clerkDesk->sendDocument(document, clerk, errors, nullptr));
    EXPECT_GT(errors.Count(), 0);
    EXPECT_FALSE(QFile::exists(document.filePath()));
}

TEST_F(LocalClientRequests, TheServerAnswersFromTheFacadeOperationOfTheSameName)
{
    qevClsCommandRequest::Reply reply;
    ASSERT_TRUE(networked->call(QStringLiteral("addMake"),
                                {QStringLiteral("Zephyr"), QStringLiteral("-1")}, admin, errors,
                                nullptr, &reply))
        << shownErrors();
    ASSERT_TRUE(reply.has(2));
    EXPECT_EQ(value(QStringLiteral("SELECT Make_Type FROM tblMakes WHERE Make_ID = ?"),
                    {reply.arg(2).toLongLong()})
                  .toString(),
              QStringLiteral("Zephyr"));

    // A write for someone who is no current employee is refused before the facade.
    EXPECT_FALSE(networked->call(QStringLiteral("addMake"),
                                 {QStringLiteral("Orbit"), QStringLiteral("-1")}, nobody, errors,
                                 nullptr));
    EXPECT_EQ(count(QStringLiteral("tblMakes"), QStringLiteral("Make_Type = ?"),
                    {QStringLiteral("Orbit")}),
              0);
}

TEST_F(LocalClientRequests, WhatIsOwedWithoutAServerChangesOnlyTheNextDueDate)
{
    server.reset();
    double payoff = -1, installment = -1, dueNow = -1, futureDue = -1, behind = -1, balance = -1,
           payoffWsc = -1;
    qevClsMiscRecords misc;
    QDate futureDate(2030, 5, 5);
    qevClsArray warnings;
    QDateTime serverTime;
    qint16 perYear = -1;
    EXPECT_FALSE(networked->getOwedForDeal(
        12, QDate::currentDate(), payoff, installment, dueNow, misc, futureDate, futureDue, admin,
        warnings, behind, balance, false, serverTime, perYear, payoffWsc, errors, nullptr));
    EXPECT_EQ(futureDate, QDate(1900, 1, 1));
    EXPECT_DOUBLE_EQ(payoff, -1);
    EXPECT_EQ(perYear, -1);
    EXPECT_EQ(networked->lockedID, -1);
    EXPECT_GT(errors.Count(), 0);
}

TEST_F(LocalClientRequests, APersonAddedThroughTheServerGetsItsId)
{
    qevClsPerson person;
    person.setFirstName(QStringLiteral("Dana"));
    person.setLastName(QStringLiteral("Rivera"));
    person.setSSN(QStringLiteral("123-45-6789"));
    person.setBirthDate(QDate(1980, 4, 2));
    person.address()->setStreet(QStringLiteral("12 Elm St"));
    person.address()->setCity(QStringLiteral("Austin"));
    person.address()->setState(QStringLiteral("TX"));
    person.address()->setZip(QStringLiteral("78701"));
    person.HomePhone()->setNumber(QStringLiteral("(512) 555-0101"));
    qevClsCommandRequest::Reply reply;
    ASSERT_TRUE(networked->call(QStringLiteral("addPerson"), {person.ToString()}, admin, errors,
                                nullptr, &reply))
        << shownErrors();
    ASSERT_TRUE(reply.has(2));
    EXPECT_EQ(count(QStringLiteral("tblPerson"), QStringLiteral("ID = ?"), {reply.arg(2).toInt()}),
              1);
}

TEST_F(LocalClientRequests, EveryCreatingRequestIsStampedAsItsOperationSays)
{
    // The register, party, pending-check and reference saves draw their
    // permanent id before the session request; the vehicle, comment,
    // alert and labour saves after it.
    const char* const first[] = {"addTransaction",
                                 "voidTransaction",
                                 "updateChecks",
                                 "deleteTransaction",
                                 "deleteJE",
                                 "addRefund",
                                 "deleteRefund",
                                 "addFee",
                                 "addcompany",
                                 "addPendingCheck",
                                 "deletePendingCheck",
                                 "synchronizeAccounts",
                                 "addPerson",
                                 "addOtherNAme",
                                 "addFees",
                                 "addTaxJurisdiction",
                                 "addCounty",
                                 "addLocation",
                                 "addaccount",
                                 "associateAccountAndBucket",
                                 "associateItem",
                                 "addEmployee",
                                 "addMake",
                                 "addMakeModelCombo",
                                 "addModel",
                                 "addJournalEntry",
                                 "addbody",
                                 "addHoliday",
                                 "addcolor",
                                 "addFeature"};
    const char* const afterSession[] = {"addCar", "addComment", "addComments", "addAlert",
                                        "addLabor"};
    std::vector<std::pair<QString, bool>> operations;
    for (const char* name : first)
        operations.emplace_back(QString::fromLatin1(name), true);
    for (const char* name : afterSession)
        operations.emplace_back(QString::fromLatin1(name), false);
    for (const auto& [operation, stampFirst] : operations) {
        SCOPED_TRACE(operation.toStdString());
        const auto* row = qevClsRequestTable::byOperation(operation);
        ASSERT_NE(row, nullptr);
        answer(row->command, {QStringLiteral("True"), QString()});
        sentStamp.clear();
        const qint64 before = permanentId();
        networked->call(operation, {}, admin, errors, nullptr);
        EXPECT_EQ(sentStamp, QString::number(before + 1) + QStringLiteral("01"));
    }
    // With nothing answering, only a stamp that comes first uses an id up.
    server.reset();
    for (const auto& [operation, stampFirst] : operations) {
        SCOPED_TRACE(operation.toStdString());
        const qint64 before = permanentId();
        EXPECT_FALSE(networked->call(operation, {}, admin, errors, nullptr));
        EXPECT_EQ(permanentId(), before + (stampFirst ? 1 : 0));
    }
}

TEST_F(LocalClientRequests, AResentStampedCreateStoresOnce)
{
    qevClsColor color;
    color.setColor(QStringLiteral("Teal"));
    const auto* row = qevClsRequestTable::byOperation(QStringLiteral("addcolor"));
    ASSERT_NE(row, nullptr);
    // The same request twice, as a desk sends it again when the answer to
    // the first was lost: the same permanent id both times.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first" : "again");
        qevClsCommandRequest request(*networked, *row);
        request.setEmployee(admin);
        request.setPermLocID(QStringLiteral("90101"));
        errors.Clear();
        EXPECT_EQ(request.run({color.ToString()}, errors, nullptr), first) << shownErrors();
        EXPECT_EQ(errorsHold(errors, qevClsCommandRequest::kAlreadyStored), !first);
    }
    EXPECT_EQ(count(QStringLiteral("tblCarColors"), QStringLiteral("Color = ?"),
                    {QStringLiteral("Teal")}),
              1);
}

TEST_F(LocalClientRequests, TheAlertsOfWhatIsOwedFollowItsWarnings)
{
    qevClsArray sent;
    sent.AddItem(QStringLiteral("Insurance lapsed"));
    qevClsAlertList alerts;
    alerts.Add(QStringLiteral("Call before noon"), QDate(2026, 3, 1).startOfDay(), 1);
    alerts.Add(QStringLiteral("Spare key at the desk"), QDate(2026, 3, 2).startOfDay(), 2);
    answer(30, {QStringLiteral("True"), QStringLiteral("1200"), QStringLiteral("95"),
                QStringLiteral("95"), qevClsMiscRecords().ToString(), sent.ToString(),
                QStringLiteral("0"), QStringLiteral("4/2/2026"), QStringLiteral("0"),
                QStringLiteral("1100"), QStringLiteral("3/5/2026 10:00:00 AM"),
                QStringLiteral("12"), alerts.ToString(), QStringLiteral("1190")});
    double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behind = 0, balance = 0,
           payoffWsc = 0;
    qevClsMiscRecords misc;
    QDate futureDate;
    qevClsArray warnings;
    QDateTime serverTime;
    qint16 perYear = 0;
    ASSERT_TRUE(networked->getOwedForDeal(12, QDate(2026, 3, 5), payoff, installment, dueNow, misc,
                                          futureDate, futureDue, admin, warnings, behind, balance,
                                          false, serverTime, perYear, payoffWsc, errors, nullptr))
        << shownErrors();
    ASSERT_EQ(warnings.getUpper(), 3);
    EXPECT_EQ(warnings.getItemAtIndex(0).toString(), QStringLiteral("Insurance lapsed"));
    EXPECT_EQ(warnings.getItemAtIndex(1).toString(), QStringLiteral("3/1/2026 Call before noon"));
    EXPECT_EQ(warnings.getItemAtIndex(2).toString(),
              QStringLiteral("3/2/2026 Spare key at the desk"));
    EXPECT_EQ(payoffWsc, 1190);
}

TEST_F(LocalClientRequests, ALocationSavedWithoutItsPasswordKeepsTheStoredHash)
{
    const QString hashBefore =
        value(QStringLiteral("SELECT LocationPassword FROM tblLocation WHERE Location_ID = '01'"))
            .toString();
    ASSERT_FALSE(hashBefore.isEmpty());
    qevClsDealer location;
    location.fromID(QStringLiteral("01"));
    location.setLocationName(QStringLiteral("North Lot"));
    EXPECT_TRUE(networked->addLocation(admin, location, errors)) << shownErrors();
    EXPECT_EQ(
        value(QStringLiteral("SELECT Location_Name FROM tblLocation WHERE Location_ID = '01'"))
            .toString(),
        QStringLiteral("North Lot"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT LocationPassword FROM tblLocation WHERE Location_ID = '01'"))
            .toString(),
        hashBefore);

    // A new location has no hash to keep: it needs its password.
    qevClsDealer added;
    added.setId(QStringLiteral("09"));
    added.setLocationName(QStringLiteral("South Lot"));
    errors.Clear();
    EXPECT_FALSE(networked->addLocation(admin, added, errors));
    EXPECT_TRUE(
        errorsHold(errors, qevModMessages::missingMessage(QStringLiteral("Location password"), {})))
        << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblLocation"), QStringLiteral("Location_ID = '09'")), 0);
}

TEST_F(LocalClientRequests, AnAcceptedHolidayLeavesTheCallersMessages)
{
    answer(125, {QStringLiteral("True"), QString()}, {QStringLiteral("a server note")});
    qevClsHoliday holiday;
    qevClsholidays holidays;
    errors.Clear();
    errors.Add(QStringLiteral("an earlier message"));
    EXPECT_TRUE(networked->addHoliday(admin, holiday, holidays, errors)) << shownErrors();
    EXPECT_TRUE(errorsHold(errors, QStringLiteral("an earlier message"))) << shownErrors();
}

TEST_F(LocalClientRequests, TheDepositAndCashedCheckRequestsTakeTheReplysErrorsAlsoOnSuccess)
{
    const struct {
        const char* operation;
        QStringList reply;
    } cases[] = {
        {"addCashedCheck", {QStringLiteral("True")}},
        {"removeLastaccountDeposit", {QStringLiteral("True")}},
        {"addBankDeposit", {QStringLiteral("True")}},
        {"removeAccountDeposit", {QStringLiteral("True")}},
        {"removeBankDeposit", {QStringLiteral("True")}},
        {"getUnsynchronizedAccounts",
         {QStringLiteral("True"), QString(), QString(), QString(), QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const auto* row = qevClsRequestTable::byOperation(QString::fromLatin1(c.operation));
        ASSERT_NE(row, nullptr);
        answer(row->command, c.reply, {QStringLiteral("Deposit slip printed late.")});
        errors.Clear();
        errors.Add(QStringLiteral("an earlier message"));
        EXPECT_TRUE(networked->call(QString::fromLatin1(c.operation), {}, admin, errors, nullptr));
        EXPECT_TRUE(errorsHold(errors, QStringLiteral("Deposit slip printed late.")))
            << shownErrors();
        EXPECT_FALSE(errorsHold(errors, QStringLiteral("an earlier message")));
    }
    // The deal's request hands back the server's messages after a "True".
    qevClsDeal deal;
    deal.setStocknum(12);
    qevClsDeal sent;
    sent.setStocknum(12);
    answer(116, {QStringLiteral("True"), sent.ToString()},
           {QStringLiteral("The title is not in yet.")});
    errors.Clear();
    EXPECT_TRUE(networked->getDetailedDeal(deal, errors, nullptr)) << shownErrors();
    EXPECT_TRUE(errorsHold(errors, QStringLiteral("The title is not in yet.")));
}

namespace {

// A progress bar that keeps every maximum it was given.
class RecordedProgress : public ProgressSink {
public:
    void setMaximum(int maximum) override { maxima << maximum; }
    int value() const override { return m_value; }
    void setValue(int value) override { m_value = value; }
    void setVisible(bool) override {}
    QList<int> maxima;

private:
    int m_value = 0;
};

} // namespace

TEST_F(LocalClientRequests, TheDealListShowsHowFarItsReadingHasCome)
{
    QStringList deals;
    for (const qint32 stock : {21, 22, 23}) {
        qevClsDeal deal;
        deal.setStocknum(stock);
        deals << deal.ToString();
    }
    answer(25, {deals.join(qevClsDealList::separator())});
    RecordedProgress progress;
    const auto list = networked->getDealList(
        errors, QString(), QString(), QString(), QString(), 0, QString(), QString(), QString(),
        QDate(), QDate(), QDate(), QDate(), QString(), QString(), QString(), false, false,
        QString(), false, QString(), QString(), false, false, false, false, false, false, false,
        false, false, false, QString(), QString(), false, QString(), false, false, &progress);
    ASSERT_NE(list, nullptr) << shownErrors();
    EXPECT_EQ(list->Count(), 3);
    // One step per deal read.
    EXPECT_TRUE(progress.maxima.contains(3));
}
