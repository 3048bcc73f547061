#include "FiguresFixture.h"
#include "deal/QXVmodReports.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

// Price 10,000.00, inventory tax 0.00167 charged to the customer, itemized
// documentary fee 150 and title fee 28, deferred vehicle insurance 300,
// down payment 500.
class DealStartFigures : public FiguresTest {
protected:
    void addExampleDeal(qint64 stock = 1)
    {
        Deal deal;
        deal.stock = stock;
        deal.invTaxRate = 0.00167;
        deal.invTaxCharged = true;
        deal.carTaxRate = 0.0625;
        addDeal(deal);
        addItemized(stock, 4, 150.00);
        addItemized(stock, 6, 28.00);
        addDeferred(stock, 8, 300.00);
        addItemized(stock, 16, 500.00);
    }
};

TEST_F(DealStartFigures, WorkedExampleWithoutAndWithTradeIn)
{
    addExampleDeal();
    const auto c = connection();
    EXPECT_MONEY(QXVmodReports::getInventoryTaxRate(1) * 10000.0, 16.70);
    EXPECT_DOUBLE_EQ(QXVmodReports::getCarSalesTaxRate(1), 0.0625);
    EXPECT_EQ(QXVmodReports::getInvTaxChargedFactor(1), 1);
    EXPECT_MONEY(QXVmodReports::getItemizedPrincStart(1, c), 0.0);
    EXPECT_MONEY(QXVmodReports::getItemizedPrincStartForPayment(1, c), 0.0);
    EXPECT_MONEY(QXVmodReports::getInvTaxBalStart(1, c), 0.0);

    addTradeIn(1, 2000.00);
    EXPECT_MONEY(QXVmodReports::getItemizedPrincStart(1, c), 1694.70);
    EXPECT_MONEY(QXVmodReports::getItemizedPrincStartForPayment(1, c), 300.00);
}

TEST_F(DealStartFigures, InventoryTaxNotChargedCountsNothing)
{
    Deal deal;
    deal.invTaxRate = 0.00167;
    deal.invTaxCharged = false;
    addDeal(deal);
    addItemized(1, 4, 150.00);
    EXPECT_EQ(QXVmodReports::getInvTaxChargedFactor(1), 0);
    EXPECT_DOUBLE_EQ(QXVmodReports::getInventoryTaxRate(1), 0.0);
    EXPECT_MONEY(QXVmodReports::getItemizedPrincStart(1, connection()), 150.00);
}

// A code on both sides with the same total counts once; different totals
// are two charges and both count.
TEST_F(DealStartFigures, ChargeOnBothSidesCountsOnceOnlyWhenTheTotalsMatch)
{
    struct Case {
        double itemized, deferred, expected;
    };
    const Case cases[] = {{150, 150, 150}, {150, 100, 250}, {100, 150, 250}, {150, 0, 150}};
    qint64 stock = 10;
    for (const Case& c : cases) {
        Deal deal;
        deal.stock = ++stock;
        deal.vin = QStringLiteral("VIN%1").arg(stock);
        addDeal(deal);
        addItemized(stock, 4, c.itemized);
        if (c.deferred != 0)
            addDeferred(stock, 4, c.deferred);
        // Start = I - D: the charge once, less what the deferred payments carry.
        EXPECT_MONEY(QXVmodReports::getItemizedPrincStart(stock, connection()),
                     std::max(c.expected - c.deferred, 0.0))
            << c.itemized << " / " << c.deferred;
    }
}

TEST_F(DealStartFigures, CodesOutsideTheItemizedPrincipalNeverCount)
{
    addDeal(Deal{});
    for (int code : {14, 15, 20})
        addItemized(1, code, 100.00);
    for (int code : {0, 1, 2, 19})
        addDeferred(1, code, 10.00);
    addTradeIn(1, 1000.00);
    const auto c = connection();
    // 1000 trade-in less the 40 of deferred charges (all codes count in D).
    EXPECT_MONEY(QXVmodReports::getItemizedPrincStart(1, c), 960.00);
    EXPECT_MONEY(QXVmodReports::getItemizedPrincStartForPayment(1, c), 40.00);
}

TEST_F(DealStartFigures, ItemizedPrincipalUnpaid)
{
    addDeal(Deal{});
    addItemized(1, 4, 500.00);
    const auto c = connection();
    EXPECT_MONEY(QXVmodReports::getItemizedPrincUnpaid(1, c), 0.0); // no note
    addNoteRow(1, {.number = 0, .due = QDate(2024, 1, 15), .paid = QDate(2024, 1, 15)});
    addNoteRow(1, {.number = 1, .due = QDate(2024, 2, 15)});
    EXPECT_MONEY(QXVmodReports::getItemizedPrincUnpaid(1, c), 500.00);
    c->execute(QStringLiteral("UPDATE tblcustaccts SET \"pmt amt\" = 180, \"actual pmt date\" = ? "
                              "WHERE Number = 1"),
               {QDate(2024, 2, 15)});
    EXPECT_MONEY(QXVmodReports::getItemizedPrincUnpaid(1, c), 320.00);
}

TEST_F(DealStartFigures, MissingDealRow)
{
    const auto c = connection();
    EXPECT_DOUBLE_EQ(QXVmodReports::getCarSalesTaxRate(99), 0.0);
    EXPECT_DOUBLE_EQ(QXVmodReports::getInventoryTaxRate(99), 0.0);
    try {
        QXVmodReports::getItemizedPrincStart(99, c);
        ADD_FAILURE() << "no error";
    } catch (const DbException& error) {
        EXPECT_EQ(error.number(), DbException::NoCurrentRecord);
    }
    EXPECT_THROW(QXVmodReports::getSurchargeRate(99, c), DbException);
    // The two surcharge tests read the same rate: no car, no answer.
    EXPECT_THROW(QXVmodReports::isSurcharge25(99, c), DbException);
    EXPECT_THROW(QXVmodReports::isSurcharge1(99, c), DbException);
}

TEST_F(DealStartFigures, SurchargeRates)
{
    const auto c = connection();
    struct Case {
        QVariant rate;
        bool is25, is1;
    };
    const Case cases[] = {{0.025, true, false},
                          {0.02505, true, false},
                          {0.0252, false, false},
                          {0.01, false, true},
                          {QVariant(), false, false}};
    qint64 stock = 0;
    for (const Case& t : cases) {
        Deal deal;
        deal.stock = ++stock;
        deal.vin = QStringLiteral("SUR%1").arg(stock);
        addDeal(deal);
        c->execute(QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, "
                                  "\"surcharge rate\") VALUES (?, ?)"),
                   {deal.vin, t.rate.isValid() ? t.rate : QVariant(QMetaType(QMetaType::Double))});
        EXPECT_EQ(QXVmodReports::isSurcharge25(stock, c), t.is25) << t.rate.toDouble();
        EXPECT_EQ(QXVmodReports::isSurcharge1(stock, c), t.is1) << t.rate.toDouble();
        EXPECT_DOUBLE_EQ(QXVmodReports::getSurchargeRate(stock, c), t.rate.toDouble());
    }
}

TEST_F(DealStartFigures, AccountRowsTest)
{
    addDeal(Deal{});
    EXPECT_FALSE(QXVmodReports::hasAccountRows(false, 1));
    EXPECT_FALSE(QXVmodReports::hasAccountRows(true, 1));
    addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 15)});
    addMiscRow(1, {.forId = 4, .amount = -10});
    EXPECT_TRUE(QXVmodReports::hasAccountRows(false, 1));
    EXPECT_TRUE(QXVmodReports::hasAccountRows(true, 1));
    connection()->execute(QStringLiteral("DROP TABLE tblcustacctsmisc"));
    EXPECT_FALSE(QXVmodReports::hasAccountRows(true, 1));
}

// A failure other than a missing table raises nothing and answers that the
// rows are there: the reads that follow meet the failure themselves.
TEST_F(DealStartFigures, AccountRowsTestAnswersTrueOnOtherFailures)
{
    addDeal(Deal{});
    for (const bool misc : {false, true}) {
        SCOPED_TRACE(misc);
        connection()->execute(misc ? QStringLiteral("ALTER TABLE tblcustacctsmisc RENAME COLUMN "
                                                    "stocknum TO stock_gone")
                                   : QStringLiteral("ALTER TABLE tblcustaccts RENAME COLUMN "
                                                    "stocknum TO stock_gone"));
        bool answer = false;
        EXPECT_NO_THROW(answer = QXVmodReports::hasAccountRows(misc, 1));
        EXPECT_TRUE(answer);
    }
}
