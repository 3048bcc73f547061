#include "common/qevClsArray.h"
#include "deal/CashSalePrintouts.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/SalePaymentTaker.h"
#include "service/VoreClientFixture.h"
#include "support/FakePreviewPort.h"
#include "support/StoredSale.h"

#include <QTemporaryDir>

// Storing a sale with the payment taken at it, the payoff of a traded car
// and what an account owes.

namespace {

// Stands in for the Receive Payment window: records what it was asked and
// hands back a cash payment of the asked amount, or none.
class FakeSalePaymentTaker : public SalePaymentTaker {
public:
    bool takePayment(const Request& request, qevClsPaymentGroup& group) override
    {
        requests.append(request);
        if (!pays)
            return false;
        group.paymentType->setId(request.option == QStringLiteral("Retail")
                                     ? qevClsPaymentType::retail
                                     : qevClsPaymentType::wholesale);
        group.paymentDate = request.paymentDate;
        group.casher->setId(request.user);
        group.paymentList->addTendered(qevClsWayPaid::cash, request.amount);
        return true;
    }
    bool pays = true;
    QList<Request> requests;
};

// Records the papers the window would print; the receipts the facade shows
// itself through the preview port are written in between, in their order.
class FakeCashSalePrintouts : public CashSalePrintouts {
public:
    explicit FakeCashSalePrintouts(FakePreviewPort& previews) : m_previews(previews) {}
    void printReceipt(qevClsDeal&, const QString& purpose, bool,
                      const std::shared_ptr<qevClsPaymentGroup>& payment) override
    {
        printed.append(
            QStringLiteral("window receipt %1 %2").arg(purpose).arg(payment->total(), 0, 'f', 2));
    }
    void printBillOfSale(qevClsDeal& deal) override
    {
        noteReceipts(deal);
        printed.append(QStringLiteral("bill"));
    }
    void printOutOfStateTitleRelease(qevClsDeal& deal) override
    {
        noteReceipts(deal);
        printed.append(QStringLiteral("release"));
    }
    // Each receipt shown since the last paper, as the deal keeps it.
    void noteReceipts(const qevClsDeal& deal)
    {
        for (; m_seen < m_previews.windows().size(); ++m_seen) {
            const qevClsDealPrintouts& kept = deal.printouts();
            printed.append(
                QStringLiteral("receipt %1 %2")
                    .arg(kept.receiptPurpose)
                    .arg(kept.receiptGroup ? kept.receiptGroup->total() : -1, 0, 'f', 2));
        }
    }
    void printTitleApplication(qevClsDeal&) override {}
    void printCountyOfTitleIssuance(qevClsDeal&) override {}
    void printBuyersGuide(qevClsDeal&) override {}
    QStringList printed;

private:
    FakePreviewPort& m_previews;
    qsizetype m_seen = 0;
};

class VoreClientCashSaleTest : public VoreClientFixture {
protected:
    std::unique_ptr<qevClsDeal> saleOf(const QString& vin, qint32 dealType)
    {
        const qint32 stock = qint32(addCar(vin));
        auto sale = std::make_unique<qevClsDeal>();
        sale->fromStock(stock, errors, false);
        sale->setDealTypeID(dealType);
        sale->setDealType(dealType == 1 ? QStringLiteral("Retail") : QStringLiteral("Wholesale"));
        sale->buyer().setBuyer1(StoredSale::retailBuyer());
        sale->setSalespersonID(1);
        sale->setSellDate(QDate::currentDate());
        sale->setPrice(1000);
        return sale;
    }
    qint64 soldDeals() const
    {
        return count(QStringLiteral("tblDeal"), QStringLiteral("Sale_Type <> 0"));
    }

    // What getOwedForDeal hands back.
    struct Owed {
        double payoff = -1, notePayment = -1, dueNow = -1, futureDue = -1, behind = -1,
               scheduled = -1, payoffWsc = -1;
        qevClsMiscRecords misc;
        QDate futureDate;
        qevClsArray warnings;
        QDateTime serverTime;
        qint16 perYear = -1;
    };
    bool owedOf(qint32 stock, Owed& o)
    {
        return client.getOwedForDeal(stock, QDate::currentDate(), o.payoff, o.notePayment, o.dueNow,
                                     o.misc, o.futureDate, o.futureDue, admin, o.warnings, o.behind,
                                     o.scheduled, false, o.serverTime, o.perYear, o.payoffWsc,
                                     errors);
    }

    void SetUp() override
    {
        VoreClientFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
    }
    void TearDown() override
    {
        DataFolder::setCurrent(m_previousFolder.path());
        VoreClientFixture::TearDown();
    }

    QTemporaryDir m_folder;

    DataFolder m_previousFolder{QString()};
    FakePreviewPort previews;
    FakeSalePaymentTaker taker;
    FakeCashSalePrintouts printouts{previews};
    bool stopped = false;
};

} // namespace

TEST_F(VoreClientCashSaleTest, ACashSaleTakesItsCashOnDeliveryAndPrintsReceiptAndBillOfSale)
{
    bindEveryPostingRole();
    const struct {
        qint32 dealType;
        QString option;
    } cases[] = {{1, QStringLiteral("Retail")}, {2, QStringLiteral("Wholesale")}};
    int vin = 0;
    for (const auto& c : cases) {
        auto sale =
            saleOf(QStringLiteral("3VWFE21C04M%1").arg(++vin, 6, 10, QLatin1Char('0')), c.dealType);
        taker.requests.clear();
        printouts.printed.clear();
        ASSERT_TRUE(client.addDeal(*sale, admin, errors, taker, &printouts, stopped))
            << shownErrors();
        ASSERT_EQ(taker.requests.size(), 1);
        EXPECT_EQ(taker.requests[0].passTo, SalePaymentTaker::PassTo::CashOnDelivery);
        EXPECT_EQ(taker.requests[0].option, c.option);
        EXPECT_NEAR(taker.requests[0].amount, 1000.00, 0.005);
        EXPECT_EQ(taker.requests[0].customer, QStringLiteral("Dana Rivera"));
        EXPECT_EQ(printouts.printed,
                  (QStringList{QStringLiteral("receipt Cash deal Payment 1000.00"),
                               QStringLiteral("bill")}));
        EXPECT_FALSE(stopped);
        // The window handed its payment back to the facade as well.
        EXPECT_FALSE(client.Error_Occurred);
        ASSERT_TRUE(client.paymentGroup);
        EXPECT_NEAR(client.paymentGroup->total(), 1000.00, 0.005);
    }
    EXPECT_EQ(soldDeals(), 2);
}

TEST_F(VoreClientCashSaleTest, CashOnDeliveryOfZeroAsksForNoPaymentAndPrintsNoReceipt)
{
    bindEveryPostingRole();
    auto sale = saleOf(QStringLiteral("3VWFE21C04M000001"), 1);
    sale->setTotalDeposits(sale->calcBOSTotal());
    sale->setIsOutOfStateSale(true);
    ASSERT_TRUE(client.addDeal(*sale, admin, errors, taker, &printouts, stopped)) << shownErrors();
    EXPECT_TRUE(taker.requests.isEmpty());
    EXPECT_EQ(printouts.printed, (QStringList{QStringLiteral("release"), QStringLiteral("bill")}));
    EXPECT_EQ(soldDeals(), 1);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Deal, sale->stocknum()}}));
}

TEST_F(VoreClientCashSaleTest, APaymentNotTakenStoresNothingAndSaysSo)
{
    bindEveryPostingRole();
    auto sale = saleOf(QStringLiteral("3VWFE21C04M000001"), 1);
    taker.pays = false;
    EXPECT_FALSE(client.addDeal(*sale, admin, errors, taker, &printouts, stopped));
    EXPECT_EQ(errors.Display(), QStringLiteral("Error with cash deal payment, Please try again."));
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(client.Error_Occurred);
    EXPECT_EQ(soldDeals(), 0);
    EXPECT_TRUE(printouts.printed.isEmpty());
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientCashSaleTest, ANoteDownPaymentOneCentAboveTheDepositsIsTakenNotRefused)
{
    auto sale = saleOf(QStringLiteral("3VWFE21C04M000001"), 1);
    sale->setDealTypeID(3);
    sale->setDealType(QStringLiteral("Note"));
    sale->itemized().setAmount(qevClsItemizedCharges::DownPaymentCode, 500.01);
    sale->setTotalDeposits(500.00);
    taker.pays = false;
    EXPECT_FALSE(client.addDeal(*sale, admin, errors, taker, &printouts, stopped));
    ASSERT_EQ(taker.requests.size(), 1);
    EXPECT_EQ(taker.requests[0].passTo, SalePaymentTaker::PassTo::DownPayment);
    EXPECT_EQ(taker.requests[0].option, QStringLiteral("Down"));
    EXPECT_TRUE(taker.requests[0].withoutSpecialCredit);
    EXPECT_NEAR(taker.requests[0].amount, 0.01, 0.0001);
    EXPECT_EQ(errors.Display(), QStringLiteral("Error with down payment, please try again."));
    EXPECT_EQ(soldDeals(), 0);
}

TEST_F(VoreClientCashSaleTest, ANoteSaleBelowItsDepositsIsRefusedNamingTheirTotal)
{
    auto sale = saleOf(QStringLiteral("3VWFE21C04M000002"), 1);
    sale->setDealTypeID(3);
    sale->setDealType(QStringLiteral("Note"));
    sale->itemized().setAmount(qevClsItemizedCharges::DownPaymentCode, 400.00);
    const auto connection = db.connect();
    // The second deposit was paid with 320.00 and 20.00 given back: the
    // deposits taken are 200.00 and 300.00.
    const struct {
        qint32 group;
        double tendered;
        double taken;
    } deposits[] = {{821, 200.00, 200.00}, {822, 320.00, 300.00}};
    for (const auto& d : deposits) {
        connection->execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, "
                                           "stocknum, payType, cust, removed) VALUES (?, ?, ?, "
                                           "?, ?, ?)"),
                            {d.group, QDate::currentDate(), sale->stocknum(), 7, -1, false});
        connection->execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, "
                                           "totalPayment) VALUES (?, ?, ?)"),
                            {d.group, d.group, d.tendered});
        connection->execute(QStringLiteral("INSERT INTO tblPaymentLines (id, paymentID, amount) "
                                           "VALUES (?, ?, ?)"),
                            {d.group, d.group, d.taken});
    }
    sale->setTotalDeposits(500.00);
    EXPECT_FALSE(client.addDeal(*sale, admin, errors, taker, &printouts, stopped));
    EXPECT_EQ(errors.Display(),
              QStringLiteral("Down payment must be at least 500 due to an outstanding deposit."));
    EXPECT_TRUE(taker.requests.isEmpty());
    EXPECT_EQ(soldDeals(), 0);
}

TEST_F(VoreClientCashSaleTest, AnEmployeeWithoutTheRightIsNeverAskedForAPayment)
{
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivReports")});
    auto sale = saleOf(QStringLiteral("3VWFE21C04M000001"), 1);
    EXPECT_FALSE(client.addDeal(*sale, clerk, errors, taker, &printouts, stopped));
    EXPECT_EQ(errors.Display(), QStringLiteral("clerk does not have the privilege to do this."));
    EXPECT_TRUE(taker.requests.isEmpty());
    EXPECT_EQ(soldDeals(), 0);
}

TEST_F(VoreClientCashSaleTest, AVinNeverSoldHasNoTradePayoff)
{
    addCar(QStringLiteral("1HGCM82633A004352"));
    EXPECT_DOUBLE_EQ(client.getTradePayoff(QStringLiteral("1HGCM82633A004352"),
                                           QDate::currentDate(), admin, errors),
                     -1);
    EXPECT_DOUBLE_EQ(
        client.getTradePayoff(QStringLiteral("NOSUCHVIN"), QDate::currentDate(), admin, errors),
        -1);
    EXPECT_TRUE(errors.isEmpty()) << shownErrors();
}

TEST_F(VoreClientCashSaleTest, WhatIsOwedLocksTheBuyerRowsUntilTheyAreGivenBack)
{
    bindEveryPostingRole();
    auto sale = saleOf(QStringLiteral("3VWFE21C04M000001"), 1);
    ASSERT_TRUE(client.addDeal(*sale, admin, errors, taker, &printouts, stopped)) << shownErrors();
    const qint32 stock = sale->stocknum();
    takeChanges();
    Owed owed;
    ASSERT_TRUE(owedOf(stock, owed)) << shownErrors();
    EXPECT_NEAR(owed.payoff, 0, 0.005);
    EXPECT_NEAR(owed.payoffWsc, 0, 0.005);
    EXPECT_FALSE(
        value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"), {stock})
            .toString()
            .isEmpty());
    ASSERT_TRUE(client.unlockBuyerTable(stock, errors)) << shownErrors();
    EXPECT_TRUE(
        value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"), {stock})
            .toString()
            .isEmpty());
    EXPECT_EQ(takeChanges(),
              (QList<Notice>{{Change::BuyerLock, stock}, {Change::BuyerLock, stock}}));
}

TEST_F(VoreClientCashSaleTest, AClosedAccountOwesNothingAndIsNotLocked)
{
    bindEveryPostingRole();
    auto sale = saleOf(QStringLiteral("3VWFE21C04M000001"), 1);
    ASSERT_TRUE(client.addDeal(*sale, admin, errors, taker, &printouts, stopped)) << shownErrors();
    const qint32 stock = sale->stocknum();
    addStatus(stock, 9, QDate::currentDate());
    Owed owed;
    EXPECT_FALSE(owedOf(stock, owed));
    EXPECT_EQ(errors.Display(), QStringLiteral("Payments cannot be made to closed accounts."));
    EXPECT_TRUE(
        value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"), {stock})
            .toString()
            .isEmpty());
}

TEST_F(VoreClientCashSaleTest, WithoutAWindowsPrintoutsTheSaleShowsItsReceiptThenItsBillOfSale)
{
    bindEveryPostingRole();
    auto sale = saleOf(QStringLiteral("3VWFE21C04M000001"), 1);
    ASSERT_TRUE(client.addDeal(*sale, admin, errors, taker, nullptr, stopped)) << shownErrors();
    ASSERT_EQ(previews.windows().size(), 2);
    EXPECT_EQ(previews.windows()[0]->document.caption, QStringLiteral("Print Preview - Receipt"));
    EXPECT_EQ(previews.windows()[0]->displays, 1);
    EXPECT_EQ(previews.windows()[1]->document.caption,
              QStringLiteral("Print Preview - Bill of Sale"));
    EXPECT_EQ(sale->printouts().receiptPurpose, QStringLiteral("Cash deal Payment"));
    EXPECT_FALSE(sale->printouts().receiptNonRefund);
}
