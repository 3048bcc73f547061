#include "PaymentFixture.h"
#include "common/qevClsArray.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "reports/QXVclsAccountExplanation.h"
#include "service/ServerCertificate.h"
#include "service/qevClsCommandRequest.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"

#include <QTemporaryDir>

// A note payment taken through the networked client and the server leaves
// the books as the facade called directly does, under the session that
// asking what is owed opened.

namespace {

const QString kNetworkedPassword = QStringLiteral("lot 01 secret");

// The tables a posted payment writes.
const QStringList kNetworkedPostedTables{
    QStringLiteral("tblPaymentGroup"),
    QStringLiteral("tblPayment"),
    QStringLiteral("tblPaymentLines"),
    QStringLiteral("tblPaymentBreakDown"),
    QStringLiteral("tblNote"),
    QStringLiteral("tblcustaccts"),
    QStringLiteral("tblJournalEntry"),
    QStringLiteral("tblJournalEntryLines"),
    QStringLiteral("tblMiscInvoices"),
    QStringLiteral("tblMiscInvoiceLines"),
    QStringLiteral("tblTransactionRegister"),
    QStringLiteral("tblTransactionLines"),
};

class NetworkedPaymentTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        for (int i = 0; i < 8; ++i)
            boxes.answerNext(MessageBoxPort::Answer::No);
        execute(QStringLiteral("UPDATE tblLocation SET LocationPassword = ? WHERE Location_ID = ?"),
                {PasswordHash::hash(kNetworkedPassword), QStringLiteral("01")});
        facade = std::make_unique<qevClsVoreClient>();
        ASSERT_NO_FATAL_FAILURE(startServer());
        qevClsLocalClient::Settings settings;
        settings.locationPassword = kNetworkedPassword;
        settings.pauseMs = 0;
        settings.serverFingerprint = m_fingerprint;
        networked = std::make_unique<qevClsLocalClient>(settings);
        networked->loggedInEmployee = 1;
    }
    // Over TLS, as every desk talks to its server; a server started again
    // keeps its certificate and listens where the settings then say.
    void startServer()
    {
        ServerCertificate identity;
        ASSERT_TRUE(identity.loadOrCreate(m_folder.path(), nullptr));
        m_fingerprint = identity.fingerprint();
        qevClsMainServer::Settings serverSettings;
        serverSettings.certificate = identity.certificate();
        serverSettings.key = identity.key();
        server = std::make_unique<qevClsMainServer>(*facade, serverSettings);
        QString reason;
        ASSERT_TRUE(server->listen(0, 0, &reason)) << reason.toStdString();
        execute(QStringLiteral("UPDATE tblInitialValues SET MainServerIP = ?, Port = ?"),
                {QStringLiteral("127.0.0.1"), server->mainPort()});
        execute(QStringLiteral("UPDATE tblLocation SET IP_Address = ?, Port = ? WHERE "
                               "Location_ID = ?"),
                {QStringLiteral("127.0.0.1"), server->locationPort(), QStringLiteral("01")});
    }
    void TearDown() override
    {
        networked.reset();
        server.reset();
        facade.reset();
        DataFolder::setCurrent(m_previousFolder.path());
        PaymentTest::TearDown();
    }

    QMap<QString, qint64> rowCounts() const
    {
        QMap<QString, qint64> counts;
        for (const QString& table : kNetworkedPostedTables)
            counts[table] = count(table);
        return counts;
    }
    static QMap<QString, qint64> added(const QMap<QString, qint64>& before,
                                       const QMap<QString, qint64>& after)
    {
        QMap<QString, qint64> delta;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            delta[it.key()] = it.value() - before.value(it.key());
        return delta;
    }
    std::unique_ptr<qevClsPaymentGroup> cashPayment(qint32 stock) const
    {
        auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
        group->deal->setStocknum(stock);
        group->cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
        group->casher->setId(1);
        return group;
    }

    QTemporaryDir m_folder;
    QString m_fingerprint;
    DataFolder m_previousFolder{QString()};
    FakePreviewPort previews;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> facade;
    std::unique_ptr<qevClsMainServer> server;
    std::unique_ptr<qevClsLocalClient> networked;
    qevClsErrorMsgs errors;
};

} // namespace

TEST_F(NetworkedPaymentTest, ANotePaymentLeavesTheRowsOfTheFacadeCalledDirectly)
{
    const qint32 direct = soldNote(QStringLiteral("1HGCM82633A000001"));
    const qint32 remote = soldNote(QStringLiteral("1HGCM82633A000002"));

    auto first = cashPayment(direct);
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords miscAfter;
    const auto beforeDirect = rowCounts();
    ASSERT_TRUE(
        facade->makePayment(1, *first, position, miscAfter, qevClsMiscRecords(), 300, errors))
        << errors.Display().toStdString();
    const auto byFacade = added(beforeDirect, rowCounts());

    // What is owed first: the session it opens carries the payment.
    double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behind = 0, balance = 0,
           payoffWsc = 0;
    qevClsMiscRecords misc;
    QDate futureDate;
    qevClsArray warnings;
    QDateTime serverTime;
    qint16 perYear = 0;
    ASSERT_TRUE(networked->getOwedForDeal(remote, QDate::currentDate(), payoff, installment, dueNow,
                                          misc, futureDate, futureDue, 1, warnings, behind, balance,
                                          false, serverTime, perYear, payoffWsc, errors, nullptr))
        << errors.Display().toStdString();
    const qint32 session = networked->lockedID;
    EXPECT_GT(session, 0);
    EXPECT_EQ(networked->currentIDFromServer, session);
    EXPECT_NEAR(installment, 300.00, 0.005);

    auto second = cashPayment(remote);
    qevClsLocalClient::PaymentFigures figures;
    qevClsMiscRecords remoteMisc;
    const auto beforeRemote = rowCounts();
    ASSERT_TRUE(networked->makePayment(1, *second, figures, remoteMisc, errors, nullptr))
        << errors.Display().toStdString();
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_EQ(added(beforeRemote, rowCounts()), byFacade);
    EXPECT_NEAR(figures.balance, position.balance, 0.005);
    EXPECT_NEAR(figures.nextPayment, position.nextPayment, 0.005);
    EXPECT_EQ(figures.nextDate, position.nextDueDate);
    EXPECT_EQ(second->transactionID, session);
    // The payment was queued first and is marked sent: never sent twice.
    EXPECT_EQ(count(QStringLiteral("tblPendingTransactions")), 1);
    EXPECT_EQ(
        count(QStringLiteral("tblPendingTransactions"), QStringLiteral("Commited = ?"), {true}), 1);

    // The lock is given back under a session of its own.
    qevClsDeal deal;
    deal.setStocknum(remote);
    EXPECT_TRUE(networked->unlockBuyerTable(deal, errors, nullptr))
        << errors.Display().toStdString();
    EXPECT_EQ(networked->lockedID, -1);
    EXPECT_TRUE(buyerLock(remote).isNull());
}

TEST_F(NetworkedPaymentTest, APaymentTheServerCannotTakeNowStaysPending)
{
    const qint32 stock = soldNote(QStringLiteral("1HGCM82633A000003"));
    server.reset();
    auto group = cashPayment(stock);
    qevClsLocalClient::PaymentFigures figures;
    qevClsMiscRecords misc;
    const auto before = rowCounts();
    EXPECT_TRUE(networked->makePayment(1, *group, figures, misc, errors, nullptr));
    // The exchange told why; the request adds nothing more.
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("Unable to connect to local server"));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(added(before, rowCounts()).value(QStringLiteral("tblPaymentGroup")), 0);
    EXPECT_EQ(
        count(QStringLiteral("tblPendingTransactions"), QStringLiteral("Commited = ?"), {false}),
        1);
}

TEST_F(NetworkedPaymentTest, ARemovalThroughTheServerRestoresTheAccountAsTheFacadeDoes)
{
    const qint32 direct = soldNote(QStringLiteral("1HGCM82633A000004"));
    const qint32 remote = soldNote(QStringLiteral("1HGCM82633A000005"));

    auto first = cashPayment(direct);
    ASSERT_TRUE(post(*first, direct, errors)) << errors.Display().toStdString();
    const auto paidDirect = rowCounts();
    qevClsPaymentGroup lastDirect;
    ASSERT_TRUE(facade->loadLastPayment(direct, lastDirect, errors))
        << errors.Display().toStdString();
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords misc;
    bool lockedDirect = true;
    ASSERT_TRUE(facade->removepayment(1, lastDirect.id, direct, position, misc, lockedDirect, false,
                                      true, errors))
        << errors.Display().toStdString();
    const auto byFacade = added(paidDirect, rowCounts());

    auto second = cashPayment(remote);
    ASSERT_TRUE(post(*second, remote, errors)) << errors.Display().toStdString();
    const auto paidRemote = rowCounts();
    // Loading the last payment opens the session its removal comes under.
    qevClsCommandRequest::Reply loaded;
    ASSERT_TRUE(networked->call(QStringLiteral("loadLastPayment"), {QString::number(remote)}, 1,
                                errors, nullptr, &loaded))
        << errors.Display().toStdString();
    const qint32 session = networked->currentIDFromServer;
    networked->lockedID = session;
    qevClsPaymentGroup last;
    last.FromString(loaded.arg(2));
    ASSERT_EQ(last.id, second->id);

    const auto removed = [&] {
        return value(QStringLiteral("SELECT removed FROM tblPaymentGroup WHERE id = ?"), {last.id})
            .toBool();
    };
    qevClsLocalClient::PaymentFigures figures;
    double installment = -1;
    qevClsMiscRecords remoteMisc;
    bool locked = false;
    // A session the server never gave, then an employee without the right.
    networked->lockedID = 9999;
    EXPECT_FALSE(networked->removepayment(1, last.id, remote, figures, installment, remoteMisc,
                                          locked, false, true, errors, nullptr));
    EXPECT_EQ(errors.item(1)->ErrorMsg(),
              QStringLiteral("The session of this request is not known to the server. Please "
                             "try again."));
    networked->lockedID = session;
    execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ?"),
            {PasswordHash::hash(QStringLiteral("Admin#2024"))});
    const auto connection = db->connect();
    const qint32 clerk = EmployeeRows::add(*connection, QStringLiteral("lot"), QString(),
                                           {QStringLiteral("PrivReports")});
    // The desk is logged on for employee 1: a removal made for another is
    // refused by the server before the facade, and changes nothing.
    EXPECT_FALSE(networked->removepayment(clerk, last.id, remote, figures, installment, remoteMisc,
                                          locked, false, true, errors, nullptr));
    EXPECT_EQ(
        errors.Display(),
        QStringLiteral("This desk is logged on for employee 1; it cannot act for employee %1.")
            .arg(clerk));
    EXPECT_FALSE(removed());
    EXPECT_EQ(rowCounts(), paidRemote);

    ASSERT_TRUE(networked->removepayment(1, last.id, remote, figures, installment, remoteMisc,
                                         locked, false, true, errors, nullptr))
        << errors.Display().toStdString();
    EXPECT_TRUE(removed());
    EXPECT_EQ(added(paidRemote, rowCounts()), byFacade);
    EXPECT_NEAR(figures.balance, position.balance, 0.005);
    EXPECT_NEAR(figures.nextPayment, position.nextPayment, 0.005);
    EXPECT_NEAR(installment, position.contractPayment, 0.005);
    EXPECT_NEAR(figures.behindAhead, position.behindAhead, 0.005);
    EXPECT_EQ(figures.nextDate, position.nextDueDate);
    EXPECT_EQ(figures.paidOff, position.paidOff);
    EXPECT_FALSE(locked);
    EXPECT_EQ(remoteMisc.ToString(), misc.ToString());
    // A removal gives the account's rows back, as a posting does: another
    // desk can take the next payment.
    EXPECT_TRUE(buyerLock(direct).isNull()) << buyerLock(direct).toString().toStdString();
    EXPECT_EQ(buyerLock(remote).isNull(), buyerLock(direct).isNull());
    // Queued first and marked sent once the server took it.
    EXPECT_EQ(count(QStringLiteral("tblPendingTransactions"), QStringLiteral("Command = ?"), {40}),
              1);
    EXPECT_EQ(count(QStringLiteral("tblPendingTransactions"),
                    QStringLiteral("Command = ? AND Commited = ?"), {40, true}),
              1);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(NetworkedPaymentTest, AnAccountSheetComesBackAsTheFacadeExplainsIt)
{
    const qint32 stock = soldNote(QStringLiteral("1HGCM82633A000006"));
    auto group = cashPayment(stock);
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
    QXVclsAccountExplanation settings;
    settings.StockNumber = stock;
    settings.ViewDate = QDate::currentDate().addMonths(2);
    settings.DisplaySums = true;

    QXVclsAccountExplanation direct;
    direct.FromString(settings.ToString());
    ASSERT_TRUE(facade->viewAccountSheet(1, direct, errors)) << errors.Display().toStdString();
    ASSERT_GT(direct.rowCount(), 0);
    qevClsCommandRequest::Reply reply;
    ASSERT_TRUE(networked->call(QStringLiteral("viewAccountSheet"), {settings.ToString()}, 0,
                                errors, nullptr, &reply))
        << errors.Display().toStdString();
    EXPECT_EQ(reply.arg(1), direct.ToString());
    QXVclsAccountExplanation sheet;
    sheet.FromString(reply.arg(1));
    EXPECT_EQ(sheet.rowCount(), direct.rowCount());
    EXPECT_NEAR(sheet.PrincBal, direct.PrincBal, 0.005);
}

TEST_F(NetworkedPaymentTest, APaymentKeptPendingIsPostedOnceWhenTheServerAnswersAgain)
{
    const qint32 stock = soldNote(QStringLiteral("1HGCM82633A000007"));
    server.reset();
    auto group = cashPayment(stock);
    qevClsLocalClient::PaymentFigures figures;
    qevClsMiscRecords misc;
    const auto before = rowCounts();
    ASSERT_TRUE(networked->makePayment(1, *group, figures, misc, errors, nullptr));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("Unable to connect to local server"));
    const auto waiting = [&] {
        return count(QStringLiteral("tblPendingTransactions"),
                     QStringLiteral("needs_Update = ? AND Commited = ?"), {true, false});
    };
    ASSERT_EQ(waiting(), 1);

    // The server answers again: the next request sends the pending payment
    // first, so what is owed already counts it.
    ASSERT_NO_FATAL_FAILURE(startServer());
    errors.Clear();
    double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behind = 0, balance = 0,
           payoffWsc = 0;
    qevClsMiscRecords owedMisc;
    QDate futureDate;
    qevClsArray warnings;
    QDateTime serverTime;
    qint16 perYear = 0;
    ASSERT_TRUE(networked->getOwedForDeal(
        stock, QDate::currentDate(), payoff, installment, dueNow, owedMisc, futureDate, futureDue,
        1, warnings, behind, balance, false, serverTime, perYear, payoffWsc, errors, nullptr))
        << errors.Display().toStdString();
    const auto posted = added(before, rowCounts());
    EXPECT_EQ(posted.value(QStringLiteral("tblPaymentGroup")), 1);
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(
        count(QStringLiteral("tblPendingTransactions"), QStringLiteral("Commited = ?"), {true}), 1);
    ASSERT_EQ(networked->pendingNotices().size(), 1);
    EXPECT_EQ(networked->pendingNotices().constFirst(),
              QStringLiteral("The payment kept as pending for stock number %1 has been sent and "
                             "stored by the server.")
                  .arg(stock));
    qevClsDeal deal;
    deal.setStocknum(stock);
    ASSERT_TRUE(networked->unlockBuyerTable(deal, errors, nullptr))
        << errors.Display().toStdString();

    // Nothing is left to send; and the same request sent again (its answer
    // lost on the way) is refused by the server, which stores nothing twice.
    const auto once = rowCounts();
    EXPECT_EQ(networked->sendPending(errors, nullptr), 0);
    execute(QStringLiteral("UPDATE tblPendingTransactions SET needs_Update = ?, Commited = ?"),
            {true, false});
    errors.Clear();
    EXPECT_EQ(networked->sendPending(errors, nullptr), 1);
    EXPECT_EQ(rowCounts(), once);
    EXPECT_EQ(waiting(), 0);
    EXPECT_TRUE(buyerLock(stock).isNull());
    EXPECT_EQ(errors.Display(),
              QStringLiteral("The payment kept as pending for stock number %1 had already been "
                             "stored by the server; it is not stored twice.")
                  .arg(stock));
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();
}
