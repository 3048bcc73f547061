#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsAccount.h"
#include "common/fuvModRegistry.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "deal/CashSalePrintouts.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsRefund.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "platform/ProgressSink.h"
#include "records/qevClsDoc.h"
#include "repairs/qevClsRepair.h"
#include "service/DealLetters.h"
#include "service/LoopbackFixture.h"
#include "service/WorkstationSale.h"
#include "service/WorkstationSteps.h"
#include "support/FakePreviewPort.h"
#include "support/PaymentDeskRows.h"
#include "support/TemporaryRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

// The operations with a step at the user's workstation, through the
// networked client and a loopback server: the step runs at the desk (the
// payment taken, the papers and letters printed, the workstation's own
// settings kept), the server stores what the request carries and opens no
// window of its own, and a refusal by the facade comes back as it is.

namespace {

// The papers of a sale the bill-of-sale window would print.
class WorkstationPrintouts : public CashSalePrintouts {
public:
    void printReceipt(qevClsDeal&, const QString&, bool,
                      const std::shared_ptr<qevClsPaymentGroup>&) override
    {}
    void printBillOfSale(qevClsDeal&) override { printed << QStringLiteral("bill"); }
    void printOutOfStateTitleRelease(qevClsDeal&) override { printed << QStringLiteral("release"); }
    void printTitleApplication(qevClsDeal&) override {}
    void printCountyOfTitleIssuance(qevClsDeal&) override {}
    void printBuyersGuide(qevClsDeal&) override {}
    QStringList printed;
};

// The scanner at the desk: the file appears when the user is asked to
// click OK after scanning; every other question is answered yes.
class WorkstationScanner : public MessageBoxPort {
public:
    WorkstationScanner(QString path, qsizetype bytes)
        : m_previous(MessageBox::port()), m_path(std::move(path)), m_bytes(bytes)
    {
        MessageBox::setPort(this);
    }
    ~WorkstationScanner() override { MessageBox::setPort(m_previous); }
    WorkstationScanner(const WorkstationScanner&) = delete;
    WorkstationScanner& operator=(const WorkstationScanner&) = delete;

    Answer ask(const Request& request) override
    {
        asked << request.text;
        if (request.text.startsWith(QStringLiteral("Please click OK when scan is completed"))) {
            QDir().mkpath(QFileInfo(m_path).absolutePath());
            QFile file(m_path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(m_bytes, 'x'));
        }
        if (keepExisting && request.text.startsWith(QStringLiteral("This document already exists")))
            return Answer::No;
        return request.buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    QStringList asked;
    // Whether the overwrite question is answered no.
    bool keepExisting = false;

private:
    MessageBoxPort* m_previous;
    QString m_path;
    qsizetype m_bytes;
};

class LocalClientWorkstation : public LoopbackFixture {
protected:
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current().path();
        DataFolder::setCurrent(m_folder.path());
        DealLetters::setPrinter(
            [this](const DealLetters::Request& request) { letters << request.letter; });
    }
    void TearDown() override
    {
        DealLetters::setPrinter({});
        DataFolder::setCurrent(m_previousFolder);
        LoopbackFixture::TearDown();
    }

    // A car in stock and a sale of it of the deal type.
    std::unique_ptr<qevClsDeal> saleOfNewCar(qint32 dealType)
    {
        if (m_cars == 0)
            storedSale().bindEveryPostingRole();
        const qint32 stock =
            qint32(addCar(QStringLiteral("3VWFE21C04M%1").arg(++m_cars, 6, 10, QLatin1Char('0'))));
        return workstationSaleOf(stock, dealType, errors);
    }
    qint64 soldDeals() const
    {
        return count(QStringLiteral("tblDeal"), QStringLiteral("Sale_Type <> 0"));
    }
    // A made payment of 100 on the books, of which 60 are refunded already.
    std::unique_ptr<qevClsRefund> refundOf(double cash)
    {
        if (count(QStringLiteral("tblTransactionRegister")) == 0) {
            const auto connection = db.connect();
            PaymentDeskRows rows(*connection);
            rows.person(5, QStringLiteral("Ann"), QStringLiteral("O'Neil"));
            rows.account(10, QStringLiteral("Parts"), 10);
            rows.account(12, QStringLiteral("Bank"));
            rows.transaction(1, {{10, 100}}, 5, -1, QStringLiteral("1009"), 12);
        }
        auto refund = std::make_unique<qevClsRefund>();
        refund->Transaction->fromID(1);
        EXPECT_EQ(refund->Transaction->id, 1);
        refund->separateRefund(*refund->Transaction, cash, 0, 0, 0);
        refund->tDate = QDate(2026, 3, 10);
        refund->toAccount->id = 12;
        return refund;
    }
    // A retail sale stored as of the sale date; its stock number.
    qint32 storedRetailSale()
    {
        auto sale = saleOfNewCar(1);
        sale->setTotalDeposits(sale->calcBOSTotal());
        bool stopped = false;
        EXPECT_TRUE(client.addDeal(*sale, admin, errors, taker, &printouts, stopped))
            << shownErrors();
        previews.windows().clear();
        printouts.printed.clear();
        return sale->stocknum();
    }
    bool changeStatus(qevClsVoreOperations& ops, qint32 stock, qint32 status, qint32 user)
    {
        return ops.changeStatus(stock, status, false, 250, QDate(), QDate(), QString(), QString(),
                                0, QString(), user, false, QDate::currentDate(), errors, 0);
    }

    FakePreviewPort previews;
    WorkstationSalePayment taker;
    WorkstationPrintouts printouts;
    QStringList letters;
    bool stopped = false;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    int m_cars = 0;
};

} // namespace

TEST_F(LocalClientWorkstation, ASaleIsPaidAndPrintedAtTheDeskAndStoredByTheServer)
{
    const struct {
        qint32 dealType;
        const char* option;
        double paid;
        QStringList papers;
    } cases[] = {
        {3, "Down", 500, {}},
        {1, "Retail", 1000, {QStringLiteral("bill")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        auto sale = saleOfNewCar(c.dealType);
        taker.requests.clear();
        printouts.printed.clear();
        previews.windows().clear();
        const qint64 sold = soldDeals();
        ASSERT_TRUE(networked->addDeal(*sale, admin, errors, taker, &printouts, stopped))
            << shownErrors();
        ASSERT_EQ(taker.requests.size(), 1);
        EXPECT_EQ(taker.requests[0].option, QString::fromLatin1(c.option));
        EXPECT_NEAR(taker.requests[0].amount, c.paid, 0.005);
        EXPECT_EQ(soldDeals(), sold + 1);
        // The payment taken at the desk is what the server stored.
        EXPECT_NEAR(value(QStringLiteral("SELECT SUM(p.totalPayment) FROM tblPaymentGroup g JOIN "
                                         "tblPayment p ON p.paymentGroupID = g.id WHERE "
                                         "g.stocknum = ?"),
                          {sale->stocknum()})
                        .toDouble(),
                    c.paid, 0.005);
        // An accepted sale is told by argument 1 alone: the caller's deal
        // stays as it was sent.
        EXPECT_EQ(sale->dealPayment().id, -1);
        // One receipt, shown at the desk: the server printed nothing.
        EXPECT_EQ(previews.windows().size(), 1);
        EXPECT_EQ(printouts.printed, c.papers);
        EXPECT_FALSE(stopped);
    }
}

// The payment window hands its payment back through the client: a sale
// starts with an empty group and no payment handed back, and a payment
// taken leaves it in the client's group with the flag cleared.
TEST_F(LocalClientWorkstation, ThePaymentHandedBackIsKeptByTheClient)
{
    const struct {
        const char* what;
        bool pays;
        bool errorOccurred;
        double handedBack;
    } cases[] = {
        {"paid", true, false, 500},
        {"the window closed without a payment", false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sale = saleOfNewCar(3);
        taker.pays = c.pays;
        networked->Error_Occurred = !c.errorOccurred;
        networked->paymentGroup.reset();
        EXPECT_EQ(networked->addDeal(*sale, admin, errors, taker, &printouts, stopped), c.pays)
            << shownErrors();
        EXPECT_EQ(networked->Error_Occurred, c.errorOccurred);
        ASSERT_TRUE(networked->paymentGroup);
        EXPECT_NEAR(networked->paymentGroup->total(), c.handedBack, 0.005);
    }
}

namespace {

// The sale window's progress bar: the maxima it was given.
class SaleProgress : public ProgressSink {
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

// The sale's result code tells a sale stopped at the desk or refused (-1)
// from one that reached no server or whose server says so (-2); 1 is a
// stored sale.
TEST_F(LocalClientWorkstation, ASalesResultCodeTellsAStoppedSaleFromALostConnection)
{
    const struct {
        const char* what;
        bool pays;
        // The server's answer to the sale; none: the facade's own.
        QStringList answer;
        bool serverGone;
        qint32 code;
        QString message;
    } cases[] = {
        {"stored", true, {}, false, 1, {}},
        {"the payment window closed without a payment",
         false,
         {},
         false,
         -1,
         QStringLiteral("Error with down payment, please try again.")},
        {"refused with -1",
         true,
         {QStringLiteral("False"), QStringLiteral("-1")},
         false,
         -2,
         QStringLiteral("The server has lost the deal.")},
        {"refused with 0",
         true,
         {QStringLiteral("False"), QStringLiteral("0")},
         false,
         -1,
         QStringLiteral("The server has lost the deal.")},
        {"refused without a code",
         true,
         {QStringLiteral("False")},
         false,
         -1,
         QStringLiteral("The server has lost the deal.")},
        {"no server", true, {}, true, -2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sale = saleOfNewCar(3);
        if (!c.answer.isEmpty())
            server->setHandler(13, qevClsMainServer::Kind::Write,
                               [&c](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                                   for (const QString& arg : c.answer)
                                       reply.args.Add(arg);
                                   reply.errmsgs.Add(
                                       QStringLiteral("The server has lost the deal."));
                               });
        if (c.serverGone)
            server.reset();
        taker.pays = c.pays;
        errors.Clear();
        SaleProgress progress;
        qint32 code = 0;
        EXPECT_EQ(networked->addDeal(*sale, admin, errors, taker, &printouts, code, &progress),
                  c.code == 1)
            << shownErrors();
        EXPECT_EQ(code, c.code);
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(errorsHold(errors, c.message)) << shownErrors();
        }
        // The requests' waits showed on the window's bar; a sale stopped at
        // the payment window sent nothing.
        EXPECT_EQ(progress.maxima.isEmpty(), !c.pays);
        if (c.code == 1) {
            EXPECT_TRUE(progress.maxima.contains(20));
        }
    }
}

TEST_F(LocalClientWorkstation, ARefundIsStoredByTheServerAndItsReceiptShownAtTheDesk)
{
    auto refund = refundOf(60);
    ASSERT_TRUE(networked->addRefund(admin, *refund, errors)) << shownErrors();
    EXPECT_EQ(refund->id, -1); // the reply's argument 1 alone is read
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 1);
    EXPECT_EQ(previews.windows().size(), 1);
}

TEST_F(LocalClientWorkstation, ARefundPaidToACompanyShowsItsNameAndAddressOnTheRefundsCustomer)
{
    auto refund = refundOf(60);
    const auto customer = refund->cust;
    refund->Company->companyid = 4;
    refund->Company->companyName = QStringLiteral("Lone Star Motors");
    WorkstationSteps::showRefundReceipt(*refund, WorkstationSteps::RefundLines::KeyedPayments);
    // The receipt's payer is the refund's own customer, not a copy of it.
    EXPECT_EQ(refund->cust, customer);
    EXPECT_EQ(refund->cust->companyName(), QStringLiteral("Lone Star Motors"));
    EXPECT_EQ(refund->cust->address(), refund->Company->address());
    EXPECT_EQ(previews.windows().size(), 1);
}

TEST_F(LocalClientWorkstation, ARefundReceiptAnsweredByTheServerKeysItsLinesOnePaymentEachAtHome)
{
    auto refund = refundOf(0);
    refund->separateRefund(*refund->Transaction, 60, 0, 40, 0);
    const auto keyed =
        WorkstationSteps::refundReceiptGroup(*refund, WorkstationSteps::RefundLines::KeyedPayments);
    // Lines of one key (no account, no way paid) share one payment, each
    // with an invoice of its own.
    ASSERT_EQ(keyed->paymentList->Count(), 1);
    const auto lines = keyed->paymentList->item(1)->list;
    ASSERT_EQ(lines->Count(), 2);
    EXPECT_NEAR(lines->item(1)->amount, 60, 0.005);
    EXPECT_NEAR(lines->item(2)->amount, 40, 0.005);
    EXPECT_NE(lines->item(1)->invoice(), lines->item(2)->invoice());
    const auto own = WorkstationSteps::refundReceiptGroup(
        *refund, WorkstationSteps::RefundLines::OnePaymentEach);
    EXPECT_EQ(own->paymentList->Count(), 2);
}

TEST_F(LocalClientWorkstation, AStatusChangeIsStoredByTheServerAndItsLetterPrintedAtTheDesk)
{
    const qint32 stock = storedRetailSale();
    ASSERT_TRUE(changeStatus(*networked, stock, 7, admin)) << shownErrors();
    EXPECT_EQ(value(QStringLiteral("SELECT New_Status_Type FROM tblStatusChange WHERE Status_ID = "
                                   "(SELECT MAX(Status_ID) FROM tblStatusChange WHERE "
                                   "Stock_Number = ?)"),
                    {stock})
                  .toInt(),
              7);
    // One letter: the desk's; the server printed none.
    EXPECT_EQ(letters, QStringList{QStringLiteral("10dayrepo.ltr")});
}

TEST_F(LocalClientWorkstation, ContractSettingsAreKeptAtTheDeskAndStoredByTheServer)
{
    TemporaryRegistry registry;
    fuvClsContractWizCfg settings;
    settings.setOverRideGlobalSettings(true);
    settings.setContractPrinter(QStringLiteral("Front Desk Laser"));
    settings.setContractCopies(3);
    settings.Contract()->AmountFinanced()->setTitleFee(33.25);
    ASSERT_TRUE(networked->updateContractSettings(admin, settings, errors)) << shownErrors();
    EXPECT_NEAR(value(QStringLiteral("SELECT Title_Fee FROM tblInitialValues")).toDouble(), 33.25,
                0.005);
    fuvClsContractWizCfg local;
    local.LoadReg(fuvModRegistry::RootKey::ClassesRoot, fuvModRegistry::contractSettingsKey(),
                  fuvClsContractWizCfg::registryValueName(), true, false, true);
    EXPECT_TRUE(local.OverRideGlobalSettings());
    EXPECT_EQ(local.ContractPrinter(), QStringLiteral("Front Desk Laser"));
    EXPECT_EQ(local.ContractCopies(), 3);
}

TEST_F(LocalClientWorkstation, ARepairBillIsStoredByTheServer)
{
    qevClsRepair repair;
    repair.stocknum = qint32(addCar(QStringLiteral("3VWFE21C04M000077")));
    repair.charge = false;
    repair.description = QStringLiteral("Brakes");
    repair.repairDate = QDate(2026, 3, 2);
    repair.PickUpDate = QDate(2026, 3, 3);
    repair.laborCost = 120;
    repair.ourRepairMan()->setId(admin);
    ASSERT_TRUE(networked->addRepair(admin, repair, errors)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 1);
    EXPECT_EQ(repair.id, -1); // the reply's argument 1 alone is read
}

// An accepted sale, refund or repair bill is told by argument 1 of the
// reply alone; what the caller's error list held before stays in it.
TEST_F(LocalClientWorkstation, AnAcceptanceIsReadFromArgumentOneAndKeepsTheCallersMessages)
{
    const QString held = QStringLiteral("Told before the request.");
    auto sale = saleOfNewCar(3);
    auto refund = refundOf(60);
    qevClsRepair repair;
    repair.stocknum = qint32(addCar(QStringLiteral("3VWFE21C04M000078")));
    repair.description = QStringLiteral("Brakes");
    repair.repairDate = QDate(2026, 3, 2);
    repair.PickUpDate = QDate(2026, 3, 3);
    repair.ourRepairMan()->setId(admin);
    const struct {
        const char* operation;
        qint32 command;
        std::function<bool()> send;
    } cases[] = {
        {"addDeal", 13,
         [&] {
             return networked->addDeal(*sale, admin, errors, taker, &printouts, stopped);
         }},
        {"addRefund", 146,
         [&] {
             return networked->addRefund(admin, *refund, errors);
         }},
        {"addRepair", 46,
         [&] {
             return networked->addRepair(admin, repair, errors);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        server->setHandler(c.command, qevClsMainServer::Kind::Write,
                           [](const qevClsInternetMsg&, qevClsInternetMsg& reply) {
                               reply.args.Add(QStringLiteral("True"));
                           });
        errors.Clear();
        errors.Add(held);
        EXPECT_TRUE(c.send()) << shownErrors();
        EXPECT_EQ(errors.Display().trimmed(), held);
    }
    EXPECT_EQ(sale->dealPayment().id, -1);
    EXPECT_EQ(refund->id, -1);
    EXPECT_EQ(repair.id, -1);
}

// A bill paid on the spot is stored by the server and its receipt shown at
// the desk, on the payment's deal, for the repair bill.
TEST_F(LocalClientWorkstation, ARepairBillPaidAtOnceShowsItsReceiptAtTheDesk)
{
    storedSale().bindEveryPostingRole();
    db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) "
                                         "VALUES (5, 'Pat', 'Payer')"));
    qevClsRepair repair;
    repair.stocknum = 0;
    repair.charge = true;
    repair.salesReciept = true;
    repair.description = QStringLiteral("Brakes");
    repair.repairDate = QDate::currentDate();
    repair.PickUpDate = QDate::currentDate();
    repair.laborCost = 100;
    repair.ourRepairMan()->setId(admin);
    qevClsPaymentGroup& paid = *repair.Payment();
    paid.paymentType->setId(qevClsPaymentType::repair);
    paid.paymentDate = repair.PickUpDate;
    paid.placePaid = QStringLiteral("01");
    paid.cust->setId(5);
    paid.deal->setStocknum(0);
    paid.paymentList->addTendered(1, 100);
    ASSERT_TRUE(networked->addRepair(admin, repair, errors)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 1);
    ASSERT_EQ(previews.windows().size(), 1);
    EXPECT_EQ(previews.windows().first()->document.caption,
              QStringLiteral("Print Preview - Receipt"));
    EXPECT_EQ(paid.deal->printouts().receiptPurpose, QStringLiteral("Repair Bill"));
    EXPECT_FALSE(paid.deal->printouts().receiptNonRefund);
}

// The networked repair bill paid on the spot takes its payment in the
// payment window first; a window closed without one stops the bill before
// any request.
TEST_F(LocalClientWorkstation, ARepairBillPaidOnTheSpotTakesItsPaymentAtTheDeskFirst)
{
    storedSale().bindEveryPostingRole();
    db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) "
                                         "VALUES (5, 'Pat', 'Payer')"));
    auto payer = std::make_shared<qevClsPerson>();
    payer->setId(5);
    payer->setFirstName(QStringLiteral("Pat"));
    payer->setLastName(QStringLiteral("Payer"));
    const auto fillBill = [](qevClsRepair& repair) {
        repair.stocknum = 0;
        repair.charge = true;
        repair.salesReciept = true;
        repair.description = QStringLiteral("Brakes");
        repair.repairDate = QDate::currentDate().addDays(-1);
        repair.PickUpDate = QDate::currentDate();
        repair.laborCost = 100;
        repair.ourRepairMan()->setId(admin);
    };

    // Closed without a payment: nothing is asked of the server.
    taker.pays = false;
    qevClsRepair unpaid;
    fillBill(unpaid);
    const int sentBefore = networked->messagesSent();
    const qint64 idsBefore =
        value(QStringLiteral("SELECT Current_PermID FROM tblInitialValues")).toLongLong();
    EXPECT_FALSE(networked->addRepair(admin, unpaid, payer, errors, taker, nullptr));
    EXPECT_TRUE(errorsHold(errors, QStringLiteral("Error with payment, please try again.")))
        << shownErrors();
    EXPECT_EQ(networked->messagesSent(), sentBefore);
    EXPECT_TRUE(networked->Error_Occurred) << "a closed window hands nothing back";
    EXPECT_EQ(value(QStringLiteral("SELECT Current_PermID FROM tblInitialValues")).toLongLong(),
              idsBefore);
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 0);

    taker.pays = true;
    taker.requests.clear();
    errors.Clear();
    qevClsRepair paid;
    fillBill(paid);
    SaleProgress progress;
    ASSERT_TRUE(networked->addRepair(admin, paid, payer, errors, taker, &progress))
        << shownErrors();
    ASSERT_EQ(taker.requests.size(), 1);
    const SalePaymentTaker::Request& asked = taker.requests.first();
    EXPECT_EQ(asked.passTo, SalePaymentTaker::PassTo::Repair);
    EXPECT_NEAR(asked.amount, 100, 0.005);
    EXPECT_EQ(asked.option, QStringLiteral("Repair"));
    EXPECT_EQ(asked.customer, QStringLiteral("Pat Payer"));
    EXPECT_EQ(asked.car, QStringLiteral("Brakes"));
    EXPECT_EQ(asked.paymentDate, paid.repairDate);
    // The payment handed back through the client is the bill's, completed
    // for the bill before it is sent.
    EXPECT_FALSE(networked->Error_Occurred);
    EXPECT_EQ(paid.Payment(), networked->paymentGroup);
    const qevClsPaymentGroup& group = *paid.Payment();
    EXPECT_EQ(group.paymentType->id(), qevClsPaymentType::repair);
    EXPECT_EQ(group.cust->id(), 5);
    EXPECT_EQ(group.paymentDate, paid.PickUpDate);
    EXPECT_EQ(group.placePaid, QStringLiteral("01"));
    EXPECT_EQ(group.deal->stocknum(), 0);
    EXPECT_EQ(count(QStringLiteral("tblRepairs")), 1);
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(p.totalPayment) FROM tblPaymentGroup g JOIN "
                                     "tblPayment p ON p.paymentGroupID = g.id WHERE "
                                     "g.payType = ?"),
                      {qevClsPaymentType::repair})
                    .toDouble(),
                100, 0.005);
    EXPECT_EQ(previews.windows().size(), 1);
    EXPECT_TRUE(progress.maxima.contains(15));
}

TEST_F(LocalClientWorkstation, AScanIsMadeAtTheDeskAndItsBytesStoredByTheServer)
{
    const qint32 stock = qint32(addCar(QStringLiteral("3VWFE21C04M000078")));
    qevClsDoc expected;
    ASSERT_TRUE(
        WorkstationSteps::documentOfType(QStringLiteral("Contract"), stock, expected, errors));
    WorkstationScanner scanner(expected.filePath(), 1500);
    ASSERT_TRUE(networked->addDocument(QStringLiteral("Contract"), stock, admin, errors))
        << shownErrors();
    EXPECT_EQ(scanner.asked.last(), QStringLiteral("The file is of size 1.5 KB. Is this OK?"));
    EXPECT_EQ(count(QStringLiteral("tblDocs"), QStringLiteral("Stock_Number = ?"), {stock}), 1);
    QFile stored(expected.filePath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray(1500, 'x'));
}

// The document's permanent id is drawn before the first question, so a
// scan the user stops at the overwrite question uses one up all the same.
TEST_F(LocalClientWorkstation, AScanStoppedAtTheOverwriteQuestionUsesUpAPermanentId)
{
    const qint32 stock = qint32(addCar(QStringLiteral("3VWFE21C04M000079")));
    qevClsDoc existing;
    ASSERT_TRUE(
        WorkstationSteps::documentOfType(QStringLiteral("Contract"), stock, existing, errors));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(existing.filePath()).absolutePath()));
    QFile file(existing.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old scan");
    file.close();
    const auto permanentId = [this] {
        return value(QStringLiteral("SELECT Current_PermID FROM tblInitialValues ORDER BY ID"))
            .toLongLong();
    };
    const qint64 before = permanentId();
    WorkstationScanner scanner(existing.filePath(), 10);
    scanner.keepExisting = true;
    EXPECT_FALSE(networked->addDocument(QStringLiteral("Contract"), stock, admin, errors));
    EXPECT_EQ(scanner.asked.last(), QStringLiteral("Scan Aborted. Please try again."));
    EXPECT_EQ(permanentId(), before + 1);
    EXPECT_EQ(count(QStringLiteral("tblDocs"), QStringLiteral("Stock_Number = ?"), {stock}), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old scan"));
}

TEST_F(LocalClientWorkstation, AnUpdateOfTheLocationsServerIsAccepted)
{
    EXPECT_TRUE(networked->forceUpdate(errors)) << shownErrors();
}

// Each refusal of the facade comes back with its message; nothing is
// stored, printed or shown.
TEST_F(LocalClientWorkstation, RefusalsOfTheFacadeComeBackAndStoreNothing)
{
    const qint32 stock = storedRetailSale();
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivReports")});
    const auto clerkDesk = makeClient(kPassword, clerk, QStringLiteral("pw-clerk"));
    const QString noRight = QStringLiteral("clerk does not have the privilege to do this.");
    TemporaryRegistry registry;
    // 60 of the payment's 100 are refunded already.
    ASSERT_TRUE(networked->addRefund(admin, *refundOf(60), errors)) << shownErrors();
    previews.windows().clear();
    const struct {
        const char* what;
        std::function<bool()> ask;
        QString message;
        QString rows;
    } cases[] = {
        {"a note sale without the right",
         [&] {
             return clerkDesk->addDeal(*saleOfNewCar(3), clerk, errors, taker, &printouts, stopped);
         },
         noRight, QStringLiteral("SELECT COUNT(*) FROM tblDeal WHERE Sale_Type <> 0")},
        {"a sale sent without the payment it needs",
         [&] {
             // Sent as it stands, no payment taken: the server has no window
             // to take the down payment in.
             return networked->call(QStringLiteral("addDeal"), {saleOfNewCar(3)->ToString()}, admin,
                                    errors, nullptr);
         },
         QStringLiteral("Error with down payment, please try again."),
         QStringLiteral("SELECT COUNT(*) FROM tblDeal WHERE Sale_Type <> 0")},
        {"a refund over the payment",
         [&] { return networked->addRefund(admin, *refundOf(50), errors); },
         QStringLiteral("Refund cannot be for more than 40"),
         QStringLiteral("SELECT COUNT(*) FROM tblRefund")},
        {"a status change without the right",
         [&] { return changeStatus(*clerkDesk, stock, 7, clerk); }, noRight,
         QStringLiteral("SELECT COUNT(*) FROM tblStatusChange")},
        {"contract settings without the right",
         [&] {
             fuvClsContractWizCfg settings;
             settings.Contract()->AmountFinanced()->setTitleFee(44.5);
             return clerkDesk->updateContractSettings(clerk, settings, errors);
         },
         noRight, QStringLiteral("SELECT Title_Fee FROM tblInitialValues")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.Clear();
        const QVariant before = value(c.rows);
        letters.clear();
        EXPECT_FALSE(c.ask());
        EXPECT_EQ(errors.Display(), c.message);
        EXPECT_EQ(value(c.rows), before);
        EXPECT_TRUE(letters.isEmpty());
        EXPECT_TRUE(previews.windows().isEmpty());
    }
}
