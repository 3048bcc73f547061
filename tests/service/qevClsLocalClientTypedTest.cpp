#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountReport.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "common/qevClsArray.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbConnection.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "reports/QXVclsLateReport.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsCommandRequest.h"
#include "service/qevClsInternetMsg.h"
#include "support/StoredSale.h"

#include <QTcpServer>
#include <functional>

// The facade's operations on the networked client: a ledger loaded for
// change keeps its session for the changes that follow, and a reply that
// does not carry what an operation reads changes nothing.

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kLedgerStock = 100;

class LocalClientTyped : public LoopbackFixture {
protected:
    // A sold note account whose ledger holds one misc fee due 1 May.
    void addLedger()
    {
        const auto connection = db.connect();
        connection->execute(u"INSERT INTO tblDeal (Stock_Number, Our_Sell_Day, Sale_Type) "
                            "VALUES (?, ?, 3)"_s,
                            {kLedgerStock, QDate(2024, 3, 1)});
        for (const auto& [number, due] :
             {std::pair{0, QDate(2024, 3, 1)}, std::pair{1, QDate(2024, 9, 1)}})
            connection->execute(
                u"INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\") VALUES (?, ?, ?)"_s,
                {kLedgerStock, number, due});
        addStatus(kLedgerStock, 1, QDate(2024, 3, 1));
        connection->execute(u"INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"_s,
                            {kLedgerStock});
        for (const qint32 account : {11, 40})
            connection->execute(
                u"INSERT INTO tblAccounts (ID, Name, accounttypeid, bucketid) VALUES (?, ?, 1, ?)"_s,
                {account, u"Account %1"_s.arg(account), account == 11 ? 17 : 5});
        qevClsMiscTable table;
        table.setStocknum(kLedgerStock);
        qevClsInvoice invoice;
        invoice.tDate = QDate(2024, 4, 20);
        invoice.dueDate = QDate(2024, 5, 1);
        invoice.accountTo()->id = 11;
        auto lineAccount = std::make_shared<qevClsAccount>();
        lineAccount->id = 40;
        auto role = std::make_shared<qevClsBucket>();
        role->bucket = 5;
        invoice.invoiceLineList()->Add(75, lineAccount, role, -1, qevClsMiscTable::MiscFeeForId,
                                       u"charge"_s);
        qevClsErrorMsgs problems;
        ASSERT_TRUE(table.postChargeToMisc(invoice, problems)) << problems.Display().toStdString();
    }

    // The fee's due date as the ledger holds it now.
    QDate feeDue()
    {
        qevClsErrorMsgs read;
        const qevClsMiscRecords rows = client.getMiscAccount(kLedgerStock, read);
        return rows.Count() > 0 ? rows.item(1)->DateDue : QDate();
    }

    // The server answers the command with these arguments only.
    void answerWith(qint32 command, const QStringList& args)
    {
        server->setHandler(command, qevClsMainServer::Kind::Read,
                           [args](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                               for (const QString& arg : args)
                                   reply.args.Add(arg);
                           });
    }
};

} // namespace

TEST_F(LocalClientTyped, ALedgerLoadedForChangeKeepsItsSessionForTheChange)
{
    addLedger();
    networked->loggedInEmployee = admin;
    const auto ledger = networked->getMiscAccount(kLedgerStock, false, errors, nullptr);
    ASSERT_NE(ledger, nullptr) << shownErrors();
    ASSERT_EQ(ledger->Count(), 1);
    const qint32 held = networked->lockedID;
    EXPECT_NE(held, -1);

    qevClsMiscRecords shown;
    ASSERT_TRUE(networked->editMiscCharge(admin, kLedgerStock, -1, ledger->item(1)->Number, -1, -1,
                                          0, QDate(2024, 7, 1), shown, errors))
        << shownErrors();
    EXPECT_EQ(networked->lockedID, held);
    EXPECT_EQ(shown.Count(), 1);
    EXPECT_EQ(shown.item(1)->DateDue, QDate(2024, 7, 1));
    EXPECT_EQ(feeDue(), QDate(2024, 7, 1));

    // Another desk that holds no session of that ledger is refused.
    const auto other = makeClient();
    qevClsErrorMsgs refused;
    qevClsMiscRecords untouched;
    EXPECT_FALSE(other->editMiscCharge(admin, kLedgerStock, -1, ledger->item(1)->Number, -1, -1, 0,
                                       QDate(2024, 8, 1), untouched, refused));
    EXPECT_GT(refused.Count(), 0);
    EXPECT_EQ(untouched.Count(), 0);
    EXPECT_EQ(feeDue(), QDate(2024, 7, 1));

    // A ledger read only holds nothing.
    networked->lockedID = -1;
    EXPECT_NE(networked->getMiscAccount(kLedgerStock, true, errors, nullptr), nullptr);
    EXPECT_EQ(networked->lockedID, -1);
}

TEST_F(LocalClientTyped, ARecordLoadKeepsItsSessionEvenWhenRefused)
{
    qevClsBuisnessInvestment investment;
    EXPECT_FALSE(networked->loadInvestment(-1, investment, errors));
    EXPECT_NE(networked->lockedID, -1);
    EXPECT_EQ(networked->currentIDFromServer, -1);
    EXPECT_EQ(investment.id, -1);
}

TEST_F(LocalClientTyped, AReplyWithoutWhatAnOperationReadsChangesNothing)
{
    const QString unreadable = qevClsCommandRequest::kUnreadableReply;
    struct Case {
        const char* name;
        qint32 command;
        QStringList reply;
        std::function<bool(qevClsLocalClient&, qevClsErrorMsgs&)> call;
    };
    QString nextNumber = u"77"_s;
    qevClsTransactionList unprinted;
    qevClsBuisnessInvestment investment;
    investment.amount = 12.5;
    qint64 makeId = -1;
    QXVclsLateReport late;
    late.setReportdate(QDate(2026, 3, 31));
    const QString lateBefore = late.ToString();
    const Case cases[] = {
        {"a check saved without its next number",
         50,
         {u"True"_s, unprinted.ToString()},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             qevClsTransaction check;
             return c.addTransaction(admin, check, unprinted, nextNumber, e);
         }},
        {"a load without its record",
         177,
         {u"True"_s},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             return c.loadInvestment(3, investment, e);
         }},
        {"a new id that is no number",
         60,
         {u"True"_s, u"x12"_s},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             return c.addMake(admin, u"Nash"_s, makeId, e);
         }},
        {"a report without its text",
         86,
         {},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             return c.getLateREport(admin, late, e);
         }},
        {"a report whose text cannot be read",
         86,
         {u"not a report"_s},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             return c.getLateREport(admin, late, e);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerWith(c.command, c.reply);
        errors.Clear();
        EXPECT_FALSE(c.call(*networked, errors));
        EXPECT_TRUE(errorsHold(errors, unreadable)) << shownErrors();
    }
    EXPECT_EQ(nextNumber, u"77"_s);
    EXPECT_EQ(unprinted.Count(), 0);
    EXPECT_EQ(investment.amount, 12.5);
    EXPECT_EQ(makeId, -1);
    EXPECT_EQ(late.ToString(), lateBefore);
}

TEST_F(LocalClientTyped, AnUnreachableServerGivesNoObjectAndStoresNothing)
{
    quint16 freePort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        freePort = probe.serverPort();
    }
    db.connect()->execute(u"UPDATE tblInitialValues SET Port = ?"_s, {freePort});
    qint64 makeId = -1;
    EXPECT_FALSE(networked->addMake(admin, u"Nash"_s, makeId, errors));
    EXPECT_EQ(makeId, -1);
    EXPECT_EQ(networked->loadCheck(1, errors), nullptr);
    EXPECT_EQ(networked->getRepairList(1, errors), nullptr);
    EXPECT_EQ(networked->getAccountReport(QDate(2026, 1, 1), QDate(2026, 2, 1), -1, errors),
              nullptr);
    EXPECT_TRUE(errors.Count() > 0);
    EXPECT_EQ(count(u"tblMakes"_s, u"Make_Type = ?"_s, {u"Nash"_s}), 0);
}

TEST_F(LocalClientTyped, RemovalsByIdAndTheCheckNumberAreAnsweredByTheServer)
{
    const auto connection = db.connect();
    connection->execute(u"INSERT INTO tblAccounts (ID, Name, accounttypeid, feeAccountID) VALUES "
                        "(201, 'Checking', 2, 203), (202, 'Owner Investment', 11, NULL), "
                        "(203, 'Bank Charges', 13, NULL)"_s);
    connection->execute(u"UPDATE tblAccounts SET bucketid = 18 WHERE ID = 202"_s);
    qevClsBuisnessInvestment investment;
    auto from = std::make_shared<qevClsAccount>();
    from->id = 202;
    auto into = std::make_shared<qevClsAccount>();
    into->id = 201;
    investment.setFromAccount(from);
    investment.setToAccount(into);
    investment.amount = 500;
    investment.investmentDate = QDate(2026, 3, 3);
    ASSERT_TRUE(client.addInvestment(investment, false, admin, errors)) << shownErrors();
    ASSERT_EQ(count(u"tblInvestments"_s), 1);

    EXPECT_TRUE(networked->removeInvestment(investment.id, admin, errors, nullptr))
        << shownErrors();
    EXPECT_EQ(count(u"tblInvestments"_s), 0);
    // Gone: a second removal is refused with the server's reason.
    EXPECT_FALSE(networked->removeInvestment(investment.id, admin, errors, nullptr));
    EXPECT_GT(errors.Count(), 0);

    errors.Clear();
    EXPECT_EQ(networked->getCurrentCheckNumber(201, errors, nullptr),
              client.loadNextCheckNum(201, errors));
}

TEST_F(LocalClientTyped, ASpreadsheetUpdateIsRefusedOnlyByFalse)
{
    QStringList sent{u"unset"_s};
    qint32 employee = -2;
    for (const auto& [verdict, accepted] :
         {std::pair{u"false"_s, true}, std::pair{u""_s, true}, std::pair{u"False"_s, false}}) {
        SCOPED_TRACE(verdict.toStdString());
        server->setHandler(
            21, qevClsMainServer::Kind::Read,
            [&, verdict = verdict](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                const auto texts = request.args.texts();
                sent = QStringList(texts.begin(), texts.end());
                employee = request.EmployeeID();
                reply.args.Add(verdict);
                reply.errmsgs.Add(u"The spreadsheet is open."_s);
            });
        errors.Clear();
        EXPECT_EQ(networked->ForceExcelUpdate(errors, nullptr, true), accepted);
        EXPECT_TRUE(sent.isEmpty());
        // The client names no employee; the server makes the request for the
        // employee the desk proved.
        EXPECT_EQ(employee, admin);
        EXPECT_EQ(networked->currentIDFromServer, -1);
        EXPECT_EQ(errorsHold(errors, u"The spreadsheet is open."_s), !accepted);
    }
}

TEST_F(LocalClientTyped, FeesAreSentAsPlainNumberText)
{
    QStringList sent;
    for (const qint32 command : {67, 121})
        server->setHandler(command, qevClsMainServer::Kind::Write,
                           [&sent](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                               const auto texts = request.args.texts();
                               sent = QStringList(texts.begin(), texts.end());
                               reply.args.Add(u"True"_s);
                           });
    const struct {
        double fee;
        const char* text;
    } titleFees[] = {{15.5, "15.5"}, {0, "0"}};
    for (const auto& c : titleFees) {
        sent.clear();
        EXPECT_TRUE(networked->editTitleFee(c.fee, admin, errors));
        EXPECT_EQ(sent, QStringList{QString::fromLatin1(c.text)}) << c.fee;
    }
    const struct {
        double repoFee;
        const char* text;
    } repoFees[] = {{25, "25"}, {12.5, "12.5"}};
    for (const auto& c : repoFees) {
        qevClsTax inventory, sales, carSales;
        sent.clear();
        EXPECT_TRUE(networked->addFees(admin, inventory, sales, carSales, c.repoFee, errors));
        ASSERT_EQ(sent.size(), 4) << c.repoFee;
        EXPECT_EQ(sent.last(), QString::fromLatin1(c.text));
    }
}

TEST_F(LocalClientTyped, AMalformedReplyLeavesTheCallersRecordAsItWas)
{
    // Each class read back from a reply, with the caller's record filled in.
    qevClsTransactionList checks;
    for (const QString& number : {u"101"_s, u"102"_s}) {
        qevClsTransaction check;
        check.CheckNumber = number;
        check.memo = u"rent"_s;
        checks.addTransaction(check);
    }
    qevClsBuisnessInvestment investment;
    investment.id = 7;
    investment.amount = 12.5;
    qevClsJournalEntry entry;
    entry.id = 8;
    entry.tDate = QDate(2026, 2, 3);
    qevClsBankDeposit bankDeposit;
    bankDeposit.id = 9;
    bankDeposit.tDate = QDate(2026, 2, 4);
    qevClsPaymentGroup group;
    group.id = 10;
    group.paymentDate = QDate(2026, 2, 5);
    qevClsDeal deal;
    deal.setStocknum(11);
    deal.setPrice(1500);
    qevClsAccountDeposit accountDeposit;
    accountDeposit.DepositNumber = 12;
    accountDeposit.surplusAmount = 3.25;

    struct Case {
        const char* name;
        qint32 command;
        // A good element of the list the reply carries; empty for a record.
        QString goodElement;
        QChar separator;
        std::function<bool(qevClsLocalClient&, qevClsErrorMsgs&)> call;
        std::function<QString()> state;
        bool storedAnyway = false; // the server kept the change: only the read failed
    };
    const QString oneCheck = [] {
        qevClsTransaction check;
        check.CheckNumber = u"555"_s;
        return check.ToString();
    }();
    const Case cases[] = {
        {"the check list", 164, oneCheck, QChar(0x00CD),
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) { return c.updateChecks(admin, checks, e); },
         [&] {
             return checks.ToString();
         }},
        {"an investment",
         177,
         {},
         {},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             return c.loadInvestment(7, investment, e);
         },
         [&] {
             return investment.ToString();
         }},
        {"a journal entry",
         176,
         {},
         {},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) { return c.loadJE(8, entry, e); },
         [&] {
             return entry.ToString();
         }},
        {"a bank deposit",
         187,
         {},
         {},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             return c.loadBankDeposit(9, bankDeposit, e, nullptr);
         },
         [&] {
             return bankDeposit.ToString();
         }},
        {"a payment group",
         47,
         {},
         {},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) { return c.loadLastPayment(11, group, e); },
         [&] {
             return group.ToString();
         }},
        {"a deal",
         116,
         {},
         {},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             return c.getDetailedDeal(deal, e, nullptr);
         },
         [&] {
             return deal.ToString();
         }},
        {"an account deposit",
         43,
         {},
         {},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             return c.loadExistingDeposit(12, accountDeposit, e, nullptr);
         },
         [&] {
             return accountDeposit.ToString();
         }},
        {"a check by its id",
         175,
         {},
         {},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             const auto check = c.loadCheck(14, e);
             return check && check->id == 14;
         },
         [] {
             return qevClsTransaction().ToString();
         }},
        {"the next check by its number",
         168,
         {},
         {},
         [&](qevClsLocalClient& c, qevClsErrorMsgs& e) {
             const auto check = c.LoadNextCheck(u"555"_s, 40, e, -1);
             return check && check->id != -1;
         },
         [] {
             return qevClsTransaction().ToString();
         }},
    };
    for (const Case& c : cases) {
        // A list with a garbage element, a record that is garbage or empty,
        // and a reply without the argument.
        std::vector<std::pair<const char*, QStringList>> replies;
        if (!c.goodElement.isEmpty())
            replies.push_back({"a garbage element",
                               {u"True"_s, c.goodElement + c.separator + u"garbage"_s, u"105"_s}});
        replies.push_back({"garbage", {u"True"_s, u"garbage"_s, u"105"_s}});
        if (c.goodElement.isEmpty()) {
            replies.push_back({"an empty record", {u"True"_s, QString()}});
            // The record's own element with none of its fields: no id, so
            // not the record asked for.
            const QString text = c.state();
            const QString element = text.mid(1, text.indexOf(u'>') - 1).section(u' ', 0, 0);
            replies.push_back({"a record with no fields", {u"True"_s, u"<%1/>"_s.arg(element)}});
        }
        replies.push_back({"no argument", {u"True"_s}});
        for (const auto& [kind, reply] : replies) {
            SCOPED_TRACE(std::string(c.name) + ", " + kind);
            const QString before = c.state();
            answerWith(c.command, reply);
            errors.Clear();
            EXPECT_EQ(c.call(*networked, errors), c.storedAnyway);
            EXPECT_TRUE(errorsHold(errors, qevClsCommandRequest::kUnreadableReply))
                << shownErrors();
            EXPECT_EQ(c.state().toStdString(), before.toStdString());
        }
    }
}

TEST_F(LocalClientTyped, AMiscChargeIsInvoicedToBuyerOne)
{
    storedSale().bindEveryPostingRole();
    const qint32 stock = qint32(addCar(u"1HGCM82633A004351"_s));
    storedSale().sellRetail(stock);
    QString invoiceSent;
    server->setHandler(37, qevClsMainServer::Kind::Write,
                       [&invoiceSent](const qevClsInternetMsg& request, qevClsInternetMsg& reply) {
                           invoiceSent = request.args.item(2).arg();
                           reply.args.Add(u"True"_s);
                           reply.args.Add(qevClsMiscRecords().ToString());
                       });
    // The change comes under the session the ledger's window holds.
    ASSERT_TRUE(networked->getSessionID(errors, nullptr, false)) << shownErrors();
    networked->lockedID = networked->currentIDFromServer;
    qevClsMiscRecords ledger;
    ASSERT_TRUE(networked->addMiscCharge(admin, stock, u"Towing"_s, 45.5, QDate(2026, 5, 1), ledger,
                                         errors))
        << shownErrors();
    qevClsInvoice invoice;
    invoice.FromString(invoiceSent);
    ASSERT_NE(invoice.cust(), nullptr);
    EXPECT_EQ(invoice.cust()->FirstName(), u"Dana"_s);
    EXPECT_EQ(invoice.cust()->LastName(), u"Rivera"_s);

    // The ledger's changes leave both session ids as they were.
    EXPECT_EQ(networked->currentIDFromServer, networked->lockedID);
    const struct {
        const char* operation;
        qint32 command;
        std::function<bool()> send;
    } changes[] = {
        {"editMiscCharge", 38,
         [&] {
             return networked->editMiscCharge(admin, stock, 1, 1, 1, 1, 10, QDate(2026, 5, 2),
                                              ledger, errors);
         }},
        {"scheduleMiscCharge", 39,
         [&] {
             return networked->scheduleMiscCharge(admin, stock, 1, 1, qevClsArray(), qevClsArray(),
                                                  ledger, errors);
         }},
        {"removeMiscCharge", 105,
         [&] {
             return networked->removeMiscCharge(admin, stock, 1, ledger, errors);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.operation);
        server->setHandler(c.command, qevClsMainServer::Kind::Write,
                           [](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                               reply.args.Add(u"True"_s);
                               reply.args.Add(qevClsMiscRecords().ToString());
                           });
        ASSERT_TRUE(networked->getSessionID(errors, nullptr, false)) << shownErrors();
        const qint32 session = networked->currentIDFromServer;
        networked->lockedID = session;
        EXPECT_TRUE(c.send()) << shownErrors();
        EXPECT_EQ(networked->currentIDFromServer, session);
        EXPECT_EQ(networked->lockedID, session);
    }
}
