// A desk's own database is not the book: what a sale at a networked desk
// needs of the book comes from the server. The server program runs as a
// process of its own on a database of its own, the desk on another.
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/WorkstationSale.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsVoreClient.h"
#include "support/PaymentDeskRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/StoredSale.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kBookAdmin = 1;

// A car in stock, the posting roles bound and the customer 5; the stock
// number of the car.
qint32 stockTheCar(DbConnection& connection)
{
    StoredSale sale(connection);
    sale.bindEveryPostingRole();
    PaymentDeskRows rows(connection);
    rows.person(5, u"Ann"_s, u"O'Neil"_s);
    return sale.addCar(u"1FTXX0000123456"_s);
}

// A deposit of the amount taken on the car by the program on this database.
void takeDeposit(qint32 stockNumber, double amount)
{
    qevClsPaymentGroup group;
    group.paymentType->setId(qevClsPaymentType::deposit);
    group.paymentDate = QDate::currentDate();
    group.placePaid = u"01"_s;
    group.paymentList->addTendered(qevClsWayPaid::cash, amount);
    group.deal->setStocknum(stockNumber);
    auto payer = std::make_shared<qevClsPerson>();
    payer->setId(5);
    group.cust.set(payer);
    group.casher->setId(kBookAdmin);
    qevClsVoreClient facade;
    facade.setServingDesks(true); // no receipt at the test's screen
    qevClsVoreOperations::DeskPosition position;
    qevClsMiscRecords after;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(
        facade.makePayment(kBookAdmin, group, position, after, qevClsMiscRecords(), 0, errors))
        << errors.Display().toStdString();
}

} // namespace

TEST(LocalClientDeskBook, ASaleWithDepositsOnlyTheServerHoldsIsRefusedByTheServer)
{
    if (TestDatabase::engineUnderTest() == SqlEngine::Postgres)
        GTEST_SKIP() << "the server program is started on an SQLite file";
    QTemporaryDir papers;
    const DataFolder previousFolder = DataFolder::current();
    DataFolder::setCurrent(papers.path());
    ScriptedMessageBox boxes;
    for (int i = 0; i < 4; ++i)
        boxes.answerNext(MessageBoxPort::Answer::No);
    const QString password = u"book lot secret"_s;

    // The book: the car with a deposit of 200 on it.
    TestDatabase book;
    qint32 bookStock = -1;
    {
        const auto connection = book.connect();
        bookStock = stockTheCar(*connection);
        connection->execute(u"UPDATE tblLocation SET LocationPassword = ?, Port = 0 "
                            "WHERE Location_ID = '01'"_s,
                            {PasswordHash::hash(password)});
        connection->execute(u"UPDATE tblInitialValues SET Port = 0"_s);
    }
    takeDeposit(bookStock, 200);
    // The server serves only a database whose administrator password is set.
    book.connect()->execute(u"UPDATE tblInitialValues SET adminpwd = ?"_s,
                            {PasswordHash::hash(u"book admin secret"_s)});

    QTemporaryDir settingsHome;
    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, settingsHome.path());
    server.setProcessEnvironment(environment);
    server.start(QCoreApplication::applicationDirPath() + u"/../src/trevalin-dxm-server"_s,
                 {u"--data-dir"_s, book.folder()});
    ASSERT_TRUE(server.waitForStarted(30000));
    QString output;
    static const QRegularExpression ports(u"Listening on ports (\\d+) and (\\d+)"_s);
    while (!output.contains(ports) && server.waitForReadyRead(30000))
        output += QString::fromLocal8Bit(server.readAllStandardOutput());
    const QRegularExpressionMatch listening = ports.match(output);
    ASSERT_TRUE(listening.hasMatch())
        << output.toStdString() << server.readAllStandardError().toStdString();

    // The desk: the same car, and no deposit in its own database.
    TestDatabase desk;
    {
        const auto connection = desk.connect();
        ASSERT_EQ(stockTheCar(*connection), bookStock);
        connection->execute(u"UPDATE tblInitialValues SET MainServerIP = ?, Port = ?"_s,
                            {u"127.0.0.1"_s, listening.captured(1).toInt()});
    }
    qevClsLocalClient::Settings settings;
    settings.locationPassword = password;
    settings.pauseMs = 0;
    static const QRegularExpression fingerprint(u"SHA-256 fingerprint: ([0-9A-F:]+)"_s);
    settings.serverFingerprint = fingerprint.match(output).captured(1);
    qevClsLocalClient client(settings);
    client.setEmployeeLogOn(kBookAdmin, QString());
    client.loggedInEmployee = kBookAdmin;

    // A note sale whose deposits, as the window counted them, are more
    // than its down payment of 500. The desk's own history of deposits is
    // empty, so the desk takes no payment and sends the sale; the server
    // counts the book's deposit of 200, finds the down payment not paid,
    // and refuses it.
    qevClsErrorMsgs errors;
    auto sale = workstationSaleOf(bookStock, 3, errors);
    sale->setTotalDeposits(600);
    WorkstationSalePayment taker;
    bool stopped = false;
    EXPECT_FALSE(client.addDeal(*sale, kBookAdmin, errors, taker, nullptr, stopped));
    EXPECT_TRUE(errors.Display().contains(u"Error with down payment, please try again."_s))
        << errors.Display().toStdString();
    EXPECT_FALSE(stopped) << "the server refused the sale, not the desk";
    EXPECT_TRUE(taker.requests.isEmpty());
    EXPECT_FALSE(client.lastMessageSent().isEmpty());
    qevClsInternetMsg sentMessage;
    sentMessage.FromString(client.lastMessageSent());
    EXPECT_EQ(sentMessage.Command(), 13) << "the sale went to the server";

    qint32 code = 1;
    errors.Clear();
    EXPECT_FALSE(client.addDeal(*sale, kBookAdmin, errors, taker, nullptr, code, nullptr));
    EXPECT_EQ(code, -1);

    server.kill();
    server.waitForFinished(30000);
    DataFolder::setCurrent(previousFolder.path());
}
