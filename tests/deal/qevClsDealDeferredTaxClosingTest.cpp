#include "DealFixture.h"
#include "accounting/qevClsInvoice.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/FacadePayoffSource.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDeferredCharges.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "service/qevClsVoreClient.h"

// A note sold with part of the down payment still to come owes the sales tax
// of that part until it comes in: the paid-off test and the payoff of a car
// taken back in trade count it, so the closed account keeps no tax behind.
class qevClsDealDeferredTaxClosingTest : public DealTest {
protected:
    void SetUp() override
    {
        DealTest::SetUp();
        execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (?, ?)"),
                {4, 0.0625});
    }
    // A note sale of the car at a sales tax rate of 0.0625 with 531.25 of the
    // down payment deferred and none of it received: 31.25 of tax to come.
    qint32 noteSaleWithDeferredDown(const QString& vin)
    {
        std::unique_ptr<qevClsDeal> deal = saleOf(stockCar(vin), 3);
        deal->setSalestaxid(4);
        deal->setSalesTaxRate(0.0625);
        // 10,000 and its 625 of tax: 5,093.75 down, 531.25 later, 5,000 on
        // the note.
        deal->itemized().setAmount(qevClsItemizedCharges::DownPaymentCode, 5093.75);
        deal->dealPayment().paymentType->setId(qevClsPaymentType::down);
        deal->dealPayment().paymentList->addTendered(1, 5093.75);
        qevClsDeferredCharges& later = deal->miscTable().deferredCharges();
        later.setAmount(qevClsDeferredCharges::otherDeferredCode, 531.25);
        later.setDeferredDate(QDate::currentDate().addDays(14));
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
        return deal->stocknum();
    }
};

TEST_F(qevClsDealDeferredTaxClosingTest, TheDeferredTaxStillToComeKeepsTheAccountOpen)
{
    const qint32 stock = noteSaleWithDeferredDown(QStringLiteral("1FTRX18W1XKA00001"));
    ASSERT_NEAR(QXVmodReports::getTaxDDPOwed(stock), 31.25, 0.005);
    // Everything billed so far is settled: the sale invoice's open balance is
    // paid by a credit on it, the note's own tax and interest are left aside.
    const auto deal = stored(stock);
    const double billed = deal->invoiceBal(false, true);
    const QDate today = QDate::currentDate();
    // The note's rows paid off as a payoff leaves them: nothing on the last
    // row paid (an account is paid off only when its note quotes 0.00).
    execute(QStringLiteral("UPDATE tblcustaccts SET \"actual pmt date\" = ?, \"pmt amt\" = ?, "
                           "Principal = 0, \"total tax\" = 0, \"short int\" = 0 WHERE "
                           "stocknum = ? AND Number = 1"),
            QVariantList{today, 1.0, stock});
    const double noteTaxAndInterest =
        QXVmodReports::getTaxOwed(stock) + QXVmodReports::getInterestOwed(stock, today);
    execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, payType, "
                           "removed) VALUES (?, ?, ?, ?, ?)"),
            QVariantList{900, today, stock, 3, false});
    execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, wayPaid, totalPayment) "
                           "VALUES (?, ?, ?, ?)"),
            QVariantList{900, 900, 5, billed + noteTaxAndInterest});
    execute(QStringLiteral("INSERT INTO tblPaymentLines (id, paymentID, invoiceid, amount) "
                           "VALUES (?, ?, ?, ?)"),
            QVariantList{900, 900, deal->invoice().id, billed + noteTaxAndInterest});
    QDate day = today;
    EXPECT_FALSE(stored(stock)->AccountPaidOff(day));
    // Once the tax still to come is settled too, nothing is owed.
    execute(QStringLiteral("UPDATE tblPaymentLines SET amount = ? WHERE id = ?"),
            QVariantList{billed + noteTaxAndInterest + 31.25, 900});
    EXPECT_TRUE(stored(stock)->AccountPaidOff(day));
}

TEST_F(qevClsDealDeferredTaxClosingTest, ATradeInPaysTheDeferredTaxOffWithTheAccount)
{
    const QString tradedVin = QStringLiteral("1FTRX18W1XKA00002");
    const qint32 earlier = noteSaleWithDeferredDown(tradedVin);
    const QDate today = QDate::currentDate();
    qevClsVoreClient client;
    qevClsErrorMsgs payoffErrors;
    const double payoff = client.getTradePayoff(tradedVin, today, 1, payoffErrors);
    ASSERT_TRUE(payoffErrors.isEmpty()) << payoffErrors.Display().toStdString();
    // The payoff window tells the clerk the same: the deferred payment is in
    // the misc balance with its tax.
    FacadePayoffSource window(client);
    PayoffSource::Owed owed;
    ASSERT_TRUE(window.owed(earlier, today, 1, owed, payoffErrors))
        << payoffErrors.Display().toStdString();
    window.unlock(earlier, payoffErrors);
    EXPECT_NEAR(owed.payoff, payoff, 0.005);

    const qint32 stock = stockCar(QStringLiteral("1FTRX18W1XKA00003"));
    auto sale = saleOf(stock, 1);
    qevClsErrorMsgs errors;
    QList<qint32> closed;
    ASSERT_EQ(sellTakingInTrade(*sale, tradedVin, closed, errors), 1)
        << errors.Display().toStdString();
    ASSERT_EQ(closed, QList<qint32>{earlier});

    // The closing pays exactly what the bill of sale was told is owed, and
    // nothing is left on the closed account: no deferred tax still to come,
    // no note or misc balance.
    const QVariant group = value(
        QStringLiteral("SELECT closedpaymentid FROM tblDeal WHERE Stock_Number = ?"), {earlier});
    ASSERT_FALSE(group.isNull());
    const double paid =
        value(QStringLiteral("SELECT SUM(totalPayment) FROM tblPayment WHERE paymentGroupID = ?"),
              {group})
            .toDouble();
    EXPECT_NEAR(paid, payoff, 0.005);
    EXPECT_NEAR(QXVmodReports::getTaxDDPOwed(earlier), 0, 0.005);
    const auto closedDeal = stored(earlier);
    QDate day = today;
    EXPECT_NEAR(closedDeal->calculatePayoff(day, false, false), 0, 0.005);
    EXPECT_NEAR(closedDeal->invoiceBal(false, true), 0, 0.005);
    EXPECT_TRUE(closedDeal->AccountPaidOff(day));
    EXPECT_EQ(value(QStringLiteral("SELECT statusID FROM currentStatus2 WHERE Stock_Number = ?"),
                    {earlier})
                  .toInt(),
              9);
    EXPECT_NEAR(journalSum(), 0, 0.005);
}
