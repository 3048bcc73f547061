#include "DealFixture.h"
#include "accounting/qevClsInvoiceList.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsDeferredCharges.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <random>

// A car still owed on at this dealership comes back in trade: its earlier
// account is closed with the trade-in status and what was still owed on it
// is paid off, not left standing on a closed account.
class qevClsDealTradeInClosingTest : public DealTest {
protected:
    // A sale of the car on which money is still owed: a note of 5,000 after
    // 5,000 down, or a retail sale of which 700 is still to be paid.
    qint32 soldWithMoneyOwed(const QString& vin, qint32 type)
    {
        const qint32 stock = stockCar(vin);
        auto sale = saleOf(stock, type);
        if (type == 3) {
            sale->dealPayment().paymentType->setId(qevClsPaymentType::down);
            sale->dealPayment().paymentList->addTendered(1, 5000);
        } else {
            sale->miscTable().setCashDealPayment(700);
            sale->miscTable().setCashDealPaymentDueDate(QDate::currentDate().addDays(10));
            sale->dealPayment().paymentType->setId(qevClsPaymentType::retail);
            sale->dealPayment().paymentList->addTendered(1, 9300);
        }
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
        return stock;
    }
    // A note sale of the car sold the given days ago at 0.0625 sales tax,
    // taking a car in trade at the fixture's credit of 900 when asked: 5,000
    // on the note, the rest of 10,000 less the credit plus the tax paid down.
    qint32 noteSoldDaysAgo(const QString& vin, int days, bool withTradeIn)
    {
        execute(QStringLiteral("DELETE FROM tblCarSalesTax WHERE ID = ?"), {4});
        execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (?, ?)"),
                {4, 0.0625});
        const qint32 stock = stockCar(vin);
        auto sale = saleOf(stock, 3);
        sale->setSellDate(QDate::currentDate().addDays(-days));
        sale->acctTable().setFirstPaymentDate(QDate::currentDate().addDays(30 - days));
        sale->setSalestaxid(4);
        sale->setSalesTaxRate(0.0625);
        const double price = withTradeIn ? 9100 : 10000;
        // The down payment is on the contract as well as paid: the note
        // then finances only its share of the sales tax.
        const double down = price * 1.0625 - 5000;
        sale->itemized().setAmount(qevClsItemizedCharges::DownPaymentCode, down);
        sale->dealPayment().paymentType->setId(qevClsPaymentType::down);
        sale->dealPayment().paymentList->addTendered(1, down);
        qevClsErrorMsgs errors;
        QList<qint32> closed;
        if (withTradeIn)
            EXPECT_EQ(sellTakingInTrade(*sale, vin.left(16) + QStringLiteral("T"), closed, errors), 1)
                << errors.Display().toStdString();
        else
            EXPECT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
        return stock;
    }
    // A note sale of the car at 0.0625 sales tax taking a car in trade at the
    // fixture's credit of 900, with part of the down payment deferred: 10,000
    // less the credit plus its 568.75 of tax, 5,000 on the note, 531.25 due
    // in a deferred payment on the given day and the rest paid down.
    qint32 noteSoldWithDeferredDown(const QString& vin, const QDate& deferredDue)
    {
        execute(QStringLiteral("DELETE FROM tblCarSalesTax WHERE ID = ?"), {4});
        execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (?, ?)"),
                {4, 0.0625});
        const qint32 stock = stockCar(vin);
        auto sale = saleOf(stock, 3);
        sale->setSellDate(QDate::currentDate().addDays(-61));
        sale->acctTable().setFirstPaymentDate(QDate::currentDate().addDays(-31));
        sale->setSalestaxid(4);
        sale->setSalesTaxRate(0.0625);
        const double down = 9100 * 1.0625 - 5000 - 531.25;
        sale->itemized().setAmount(qevClsItemizedCharges::DownPaymentCode, down);
        sale->dealPayment().paymentType->setId(qevClsPaymentType::down);
        sale->dealPayment().paymentList->addTendered(1, down);
        qevClsDeferredCharges& later = sale->miscTable().deferredCharges();
        later.setAmount(qevClsDeferredCharges::otherDeferredCode, 531.25);
        later.setDeferredDate(deferredDue);
        qevClsErrorMsgs errors;
        QList<qint32> closed;
        EXPECT_EQ(sellTakingInTrade(*sale, vin.left(16) + QStringLiteral("T"), closed, errors), 1)
            << errors.Display().toStdString();
        return stock;
    }
    // A payment on the account on the given day.
    void payOn(qint32 stock, const QDate& day, double amount)
    {
        qevClsPaymentGroup group;
        group.paymentType->setId(qevClsPaymentType::account);
        group.paymentDate = day;
        group.placePaid = QStringLiteral("01");
        group.paymentList->addTendered(1, amount);
        qevClsErrorMsgs errors;
        EXPECT_TRUE(group.post(stock, 1, errors)) << errors.Display().toStdString();
    }
    // The sales tax billed on the stock number.
    double taxBilled(qint32 stock) const
    {
        return value(QStringLiteral("SELECT SUM(l.amount) FROM tblMiscInvoiceLines l JOIN "
                                    "tblMiscInvoices i ON i.id = l.invoiceID WHERE i.stockNum = ? "
                                    "AND l.fromAccount = ?"),
                     {stock, 100 + 2})
            .toDouble();
    }
    // Takes the car of the VIN in trade today on a new retail sale.
    void tradeIn(const QString& vin, qint32 earlier)
    {
        auto next = saleOf(stockCar(vin.left(16) + QStringLiteral("N")), 1);
        QList<qint32> closed;
        qevClsErrorMsgs errors;
        ASSERT_EQ(sellTakingInTrade(*next, vin, closed, errors), 1)
            << errors.Display().toStdString();
        ASSERT_EQ(closed, QList<qint32>{earlier});
    }
    // The note's rows are paid to the end, with no principal, tax or
    // interest left (up to the slack), and the books balance.
    void expectNoteClosed(qint32 stock, double slack = 0.005) const
    {
        for (const char* column : {"Principal", "\"total tax\""}) {
            const QVariant left =
                value(QStringLiteral("SELECT %1 FROM tblcustaccts WHERE stocknum = ? AND "
                                     "Number = (SELECT MAX(Number) FROM tblcustaccts WHERE "
                                     "stocknum = ? AND \"actual pmt date\" IS NOT NULL)")
                          .arg(QLatin1String(column)),
                      {stock, stock});
            EXPECT_NEAR(left.toDouble(), 0, slack) << column;
        }
        EXPECT_NEAR(QXVmodReports::getTaxOwed(stock), 0, slack);
        EXPECT_DOUBLE_EQ(QXVmodReports::getInterestOwed(stock, QDate::currentDate()), 0);
        EXPECT_NEAR(journalSum(), 0, 0.005);
    }
    // Nothing at all is owed on the closed account.
    static void expectPaidOff(qint32 stock)
    {
        qevClsDeal closedDeal;
        qevClsErrorMsgs errors;
        closedDeal.fromStock(stock, errors, false);
        QDate today = QDate::currentDate();
        EXPECT_TRUE(closedDeal.AccountPaidOff(today));
    }
    // What the closed account still owes on its invoices, interest and tax.
    static double owedAfterClosing(qint32 stock)
    {
        qevClsDeal closedDeal;
        qevClsErrorMsgs errors;
        closedDeal.fromStock(stock, errors, false);
        return closedDeal.invoiceBal(false, true) + QXVmodReports::getTaxOwed(stock) +
               QXVmodReports::getTaxDDPOwed(stock) +
               QXVmodReports::getInterestOwed(stock, QDate::currentDate());
    }
    QVariant closedPaymentOf(qint32 stock) const
    {
        return value(QStringLiteral("SELECT closedpaymentid FROM tblDeal WHERE Stock_Number = ?"),
                     {stock});
    }
};

TEST_F(qevClsDealTradeInClosingTest, TheTradedCarsOpenAccountIsPaidOffAndTheRemovalTakesItBack)
{
    for (const qint32 type : {3, 1}) {
        SCOPED_TRACE(type);
        const QString tradedVin = QStringLiteral("4HGCM82633A00435") + QString::number(type);
        const qint32 earlier = soldWithMoneyOwed(tradedVin, type);
        const qint32 stock = stockCar(QStringLiteral("4HGCM82633A00436") + QString::number(type));
        auto sale = saleOf(stock, 1);
        qevClsErrorMsgs errors;
        QList<qint32> closed;
        qevClsPaymentGroupList closing;
        ASSERT_EQ(sellTakingInTrade(*sale, tradedVin, closed, errors, closing), 1)
            << errors.Display().toStdString();
        EXPECT_EQ(closed, QList<qint32>{earlier});
        // The payment that paid the earlier account off is handed back.
        ASSERT_EQ(closing.Count(), 1);
        EXPECT_EQ(closing.item(1)->id, closedPaymentOf(earlier).toInt());
        EXPECT_EQ(
            value(QStringLiteral("SELECT statusID FROM currentStatus2 WHERE Stock_Number = ?"),
                  {earlier})
                .toInt(),
            9);
        ASSERT_FALSE(closedPaymentOf(earlier).isNull());
        qevClsDeal closedDeal;
        qevClsErrorMsgs loadErrors;
        closedDeal.fromStock(earlier, loadErrors, false);
        QDate today = QDate::currentDate();
        EXPECT_TRUE(closedDeal.AccountPaidOff(today));
        EXPECT_NEAR(posted(124), 0, 0.005); // paid off, nothing written off
        EXPECT_NEAR(journalSum(), 0, 0.005);

        // Taking the sale back reopens the earlier account with its balance.
        qevClsDealList reopened;
        ASSERT_TRUE(sale->removeFromDB(reopened, {}, errors, true, nullptr))
            << errors.Display().toStdString();
        ASSERT_EQ(reopened.Count(), 1);
        EXPECT_EQ(reopened.item(QString::number(earlier)).stocknum(), earlier);
        EXPECT_TRUE(closedPaymentOf(earlier).isNull());
        EXPECT_EQ(
            value(QStringLiteral("SELECT statusID FROM currentStatus2 WHERE Stock_Number = ?"),
                  {earlier})
                .toInt(),
            1);
        // Open again, the account counts among the accounts in progress.
        const QVariant closedOn = value(
            QStringLiteral("SELECT closed_date FROM tblDeal WHERE Stock_Number = ?"), {earlier});
        if (type == 3)
            EXPECT_EQ(closedOn.toDate(), QDate(2075, 1, 1));
        else
            EXPECT_TRUE(closedOn.isNull()) << closedOn.toString().toStdString();
        qevClsDeal reopenedDeal;
        reopenedDeal.fromStock(earlier, loadErrors, false);
        EXPECT_FALSE(reopenedDeal.AccountPaidOff(today));
    }
}

// The traded car's earlier sale had taken a car in trade itself: the sales
// tax it owes is the tax on its price less that trade-in's credit, 0.0625 x
// (10,000 - 900) = 568.75, and paying it off with the new trade bills no more.
TEST_F(qevClsDealTradeInClosingTest, AnEarlierSalesOwnTradeInKeepsItsTaxWhenItIsPaidOff)
{
    for (const int days : {0, 61}) {
        SCOPED_TRACE(days);
        const QString vin = QStringLiteral("4HGCM82633A0047") + (days ? QString::number(days) : QStringLiteral("01"));
        const qint32 earlier = noteSoldDaysAgo(vin, days, true);
        if (days > 0)
            payOn(earlier, QDate::currentDate().addDays(-30), 20);
        tradeIn(vin, earlier);
        EXPECT_NEAR(taxBilled(earlier), 568.75, 0.005);
        expectNoteClosed(earlier);
        expectPaidOff(earlier);
    }
}

// The traded car's earlier sale had taken a car in trade and deferred part
// of its down payment: however much of the deferred payment has come in, the
// sales tax the trade's payoff bills is the tax on the price less the credit,
// 0.0625 x (10,000 - 900) = 568.75, and the closed account owes nothing.
TEST_F(qevClsDealTradeInClosingTest, AnEarlierSaleWithADeferredDownPaymentKeepsItsTax)
{
    const QDate today = QDate::currentDate();
    struct Case {
        int dueInDays;       // the deferred payment's due day
        double deferredPaid; // received on the account 20 days ago
    };
    int index = 0;
    for (const Case c : {Case{-30, 0}, Case{-30, 200}, Case{-30, 531.25}, Case{-30, 700},
                         Case{14, 0}, Case{14, 200}, Case{-10, 200}}) {
        SCOPED_TRACE(c.deferredPaid);
        SCOPED_TRACE(c.dueInDays);
        const QString vin = QStringLiteral("4HGCM82633A0049") + QString::number(index++);
        const qint32 earlier = noteSoldWithDeferredDown(vin, today.addDays(c.dueInDays));
        if (c.deferredPaid > 0)
            payOn(earlier, today.addDays(-20), c.deferredPaid);
        tradeIn(vin, earlier);
        EXPECT_NEAR(taxBilled(earlier), 568.75, 0.005);
        expectNoteClosed(earlier);
        EXPECT_NEAR(QXVmodReports::getTaxDDPOwed(earlier), 0, 0.005);
        expectPaidOff(earlier);
    }
}

// The earlier note carries short interest: its last payment, a month ago,
// did not cover the interest then due. Taking the car in trade today pays
// what the note owes and leaves the note closed with nothing owed.
TEST_F(qevClsDealTradeInClosingTest, ANoteCarryingShortInterestIsPaidOffByTheTrade)
{
    const QString vin = QStringLiteral("4HGCM82633A004381");
    const qint32 earlier = noteSoldDaysAgo(vin, 61, false);
    // 20.00 against 5,000.00 x 0.2 x 31 / 365 = 84.93 of interest due: 64.93
    // is carried.
    payOn(earlier, QDate::currentDate().addDays(-30), 20);
    ASSERT_NEAR(value(QStringLiteral("SELECT \"short int\" FROM tblcustaccts WHERE stocknum = ? "
                                     "AND Number = 1"),
                      {earlier})
                    .toDouble(),
                64.93, 0.005);
    tradeIn(vin, earlier);
    EXPECT_NEAR(taxBilled(earlier), 625, 0.005);
    expectNoteClosed(earlier);
    expectPaidOff(earlier);
}

// Notes paid ahead of their schedule, then traded in: the trade's payoff
// leaves no sales tax owed and the closed account is paid off. (Cases the
// random notes below once failed.)
TEST_F(qevClsDealTradeInClosingTest, NotesPaidAheadOweNoTaxOnceTheTradeClosesThem)
{
    struct Payment {
        double amount;
        int daysAgo;
    };
    struct Case {
        int soldDaysAgo;
        bool withTradeIn;
        QList<Payment> payments;
    };
    const QList<Case> cases{
        {134, false, {{148.27, 78}, {114.56, 53}, {379.50, 27}}},
        {160, true, {{475.10, 146}, {406.74, 135}, {313.00, 125}, {269.44, 95}}},
    };
    const QDate today = QDate::currentDate();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        const QString vin = QStringLiteral("5XYZU3LB0DG1347") + QString::number(index++);
        const qint32 earlier = noteSoldDaysAgo(vin, c.soldDaysAgo, c.withTradeIn);
        for (const Payment& payment : c.payments)
            payOn(earlier, today.addDays(-payment.daysAgo), payment.amount);
        tradeIn(vin, earlier);
        EXPECT_LE(taxBilled(earlier), (c.withTradeIn ? 568.75 : 625.00) + 0.005);
        expectNoteClosed(earlier);
        expectPaidOff(earlier);
    }
}

// Random notes, some sold on a car taken in trade, paid on a few times with
// any amounts (some short of the interest due, so that short interest is
// carried) and then traded in themselves: the trade's payoff, with the
// interest owed as of the trade, closes each note to the cent, leaves no
// interest owed, bills no more sales tax than the sale's own and keeps the
// books balanced: the closed account owes nothing, sales tax included.
TEST_F(qevClsDealTradeInClosingTest, RandomNotesArePaidOffByTheTradeToTheCent)
{
    std::mt19937 random(20261228);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const QDate today = QDate::currentDate();
    for (int note = 0; note < 200; ++note) {
        const int soldDaysAgo = between(31, 400);
        const bool withTradeIn = between(0, 1) == 1;
        const QString vin = QStringLiteral("5XYZU3LB0DG%1A").arg(note, 5, 10, QLatin1Char('0'));
        QStringList story{QStringLiteral("note %1 sold %2 days ago%3")
                              .arg(note)
                              .arg(soldDaysAgo)
                              .arg(withTradeIn ? QStringLiteral(" taking a car in trade")
                                               : QString())};
        const qint32 earlier = noteSoldDaysAgo(vin, soldDaysAgo, withTradeIn);
        QDate day = today.addDays(-soldDaysAgo);
        for (int payments = between(0, 4); payments > 0; --payments) {
            day = day.addDays(between(0, int(day.daysTo(today)) / 2));
            const double amount = between(1000, 60000) / 100.0;
            story.append(QStringLiteral("%1 paid %2 days ago").arg(amount).arg(day.daysTo(today)));
            payOn(earlier, day, amount);
        }
        SCOPED_TRACE(story.join(QStringLiteral(", ")).toStdString());
        tradeIn(vin, earlier);
        EXPECT_LE(taxBilled(earlier), (withTradeIn ? 568.75 : 625.00) + 0.005);
        // The trade pays the note's payoff, what closes it: nothing stays
        // on the rows or on the account.
        expectNoteClosed(earlier, 0);
        EXPECT_LE(owedAfterClosing(earlier), 0.0049);
        if (HasFailure())
            break;
    }
}
