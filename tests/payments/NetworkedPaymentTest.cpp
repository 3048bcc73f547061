#include "PaymentFixture.h"
#include "common/qevClsArray.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsVoreClient.h"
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
        server = std::make_unique<qevClsMainServer>(*facade, qevClsMainServer::Settings{});
        QString reason;
        ASSERT_TRUE(server->listen(0, 0, &reason)) << reason.toStdString();
        execute(QStringLiteral("UPDATE tblInitialValues SET MainServerIP = ?, Port = ?"),
                {QStringLiteral("127.0.0.1"), server->mainPort()});
        execute(QStringLiteral("UPDATE tblLocation SET IP_Address = ?, Port = ? WHERE "
                               "Location_ID = ?"),
                {QStringLiteral("127.0.0.1"), server->locationPort(), QStringLiteral("01")});
        qevClsLocalClient::Settings settings;
        settings.locationPassword = kNetworkedPassword;
        settings.pauseMs = 0;
        networked = std::make_unique<qevClsLocalClient>(settings);
        networked->loggedInEmployee = 1;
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
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("Unable to connect to local server"));
    EXPECT_GE(errors.Count(), 2);
    EXPECT_EQ(added(before, rowCounts()).value(QStringLiteral("tblPaymentGroup")), 0);
    EXPECT_EQ(
        count(QStringLiteral("tblPendingTransactions"), QStringLiteral("Commited = ?"), {false}),
        1);
}
