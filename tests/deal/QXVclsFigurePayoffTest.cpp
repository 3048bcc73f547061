#include "FiguresFixture.h"
#include "deal/QXVmodReports.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

class PayoffFigures : public FiguresTest {
protected:
    // A note opened 1 March 2024 whose first installment was paid on
    // 1 April 2024, leaving the given balances; installment 2 unpaid.
    void addPaidOnce(const QVariant& shortInt, double fcr, double rate = 0.18)
    {
        Deal deal;
        deal.sold = QDate(2024, 3, 1);
        addDeal(deal);
        addNote(1, rate);
        addNoteRow(1, {.number = 0,
                       .due = QDate(2024, 3, 1),
                       .paid = QDate(2024, 3, 1),
                       .principal = 5200.0,
                       .shortInt = 0.0,
                       .totalTax = 320.0,
                       .fcr = 1200.0});
        addNoteRow(1, {.number = 1,
                       .due = QDate(2024, 4, 1),
                       .paid = QDate(2024, 4, 1),
                       .pmtAmt = 300.0,
                       .princPmt = 200.0,
                       .taxPmt = 20.0,
                       .principal = 5000.0,
                       .shortInt = shortInt,
                       .totalTax = 300.0,
                       .fcr = fcr});
        addNoteRow(1, {.number = 2, .due = QDate(2024, 5, 1)});
    }
};

// Simple interest since the last payment on principal, the carried short
// interest and financed tax together, plus the carried short interest, capped
// at the finance charge remaining and not rounded. A date before the last
// payment counts its days back.
TEST_F(PayoffFigures, InterestOwedWorkedExampleAndCap)
{
    struct Case {
        double fcr;
        int days;
        double expected;
    };
    const double base = 5000.0 + 12.0 + 300.0;
    const Case cases[] = {
        // 12.00 + 5,312.00 x (30 / 365 x 0.18) = 90.58849315...
        {1000.0, 30, 90.58849315068493},
        {50.0, 30, 50.0},
        {90.58, 30, 90.58},
        {1000.0, 0, 12.0},
        {5.0, 0, 5.0},
        // Days counted back lower it below the carried 12.00, here below 0:
        // 12.00 + 5,312.00 x (-1 / 365 x 0.18) = 9.38038356...
        {1000.0, -1, 9.380383561643836},
        {1000.0, -10, -14.196164383561644},
        {1000.0, 366, 12.0 + base * (366.0 / 365.0 * 0.18)},
    };
    for (const Case& c : cases) {
        freshDatabase();
        addPaidOnce(12.0, c.fcr);
        EXPECT_NEAR(QXVmodReports::getInterestOwed(1, QDate(2024, 4, 1).addDays(c.days)),
                    c.expected, 1e-9)
            << c.fcr << " " << c.days;
    }
}

// An empty Short Int reads as 0 and takes the finance charge remaining with
// it: the cap is 0, so the interest owed is at most 0.
TEST_F(PayoffFigures, InterestOwedWithEmptyShortInterest)
{
    struct Case {
        int days;
        double expected;
    };
    const Case cases[] = {{30, 0.0},
                          {0, 0.0},
                          {-10, 5300.0 * (-10.0 / 365.0 * 0.18)}};
    for (const Case& c : cases) {
        freshDatabase();
        addPaidOnce(QVariant(), 1000.0);
        EXPECT_NEAR(QXVmodReports::getInterestOwed(1, QDate(2024, 4, 1).addDays(c.days)),
                    c.expected, 1e-9)
            << c.days;
    }
}

TEST_F(PayoffFigures, InterestOwedEmptyCases)
{
    EXPECT_DOUBLE_EQ(QXVmodReports::getInterestOwed(42, QDate(2024, 5, 1)), 0.0);
    // Without a note rate nothing accrues beyond what was carried.
    addPaidOnce(12.0, 1000.0);
    connection()->execute(QStringLiteral("DELETE FROM tblNote"));
    EXPECT_MONEY(QXVmodReports::getInterestOwed(1, QDate(2024, 9, 1)), 12.0);
}

// A database without the note rows' table owes nothing on a note.
TEST_F(PayoffFigures, WithoutTheNoteRowsTableNoTaxOrCarPrincipalIsOwed)
{
    addPaidOnce(0.0, 1000.0);
    connection()->execute(QStringLiteral("ALTER TABLE tblcustaccts RENAME TO tblcustaccts_gone"));
    EXPECT_DOUBLE_EQ(QXVmodReports::getCarPrincOwed(1), 0.0);
    EXPECT_DOUBLE_EQ(QXVmodReports::getTaxOwed(1), 0.0);
    connection()->execute(QStringLiteral("ALTER TABLE tblcustaccts_gone RENAME TO tblcustaccts"));
}

// A note whose every row is paid owes no interest, whatever its last row
// still carries and however long ago it was paid.
TEST_F(PayoffFigures, InterestOwedOnANoteWithEveryRowPaidIsZero)
{
    addPaidOnce(12.0, 1000.0);
    connection()->execute(QStringLiteral("UPDATE tblcustaccts SET \"actual pmt date\" = ?, "
                                         "Principal = 4800, \"total tax\" = 280, "
                                         "\"short int\" = 7.5, \"finance charge remaining\" = 900 "
                                         "WHERE Number = 2"),
                          {QDate(2024, 5, 1)});
    for (const QDate& date : {QDate(2024, 5, 1), QDate(2024, 6, 1), QDate(2024, 4, 15)})
        EXPECT_DOUBLE_EQ(QXVmodReports::getInterestOwed(1, date), 0.0)
            << date.toString().toStdString();
    // No row is left unpaid, so no principal is owed either: without misc
    // rows that is 0 outright.
    EXPECT_DOUBLE_EQ(QXVmodReports::getCarPrincOwed(1), 0.0);
}

// A note that finances no tax: the last row is read, and with nothing paid
// no tax is owed.
TEST_F(PayoffFigures, TaxOwedWithoutFinancedTaxIsZero)
{
    addDeal(Deal{});
    addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 15), .principal = 1100.0, .totalTax = 0.0});
    addNoteRow(1, {.number = 1});
    addNoteRow(1, {.number = 2});
    EXPECT_DOUBLE_EQ(QXVmodReports::getTaxOwed(1), 0.0);
}

TEST_F(PayoffFigures, TaxAndCarPrincipalOwed)
{
    addPaidOnce(0.0, 1000.0);
    connection()->execute(QStringLiteral("UPDATE tblCarSalesTax SET Tax_Rate = 0"));
    // Tax: the last row before the first empty Total Tax (row 1): 300, plus
    // tax paid 20, less rate 0 × car principal paid.
    EXPECT_MONEY(QXVmodReports::getTaxOwed(1), 320.0);
    // No misc ledger: the last paid row's principal.
    EXPECT_MONEY(QXVmodReports::getCarPrincOwed(1), 5000.0);
    EXPECT_DOUBLE_EQ(QXVmodReports::getCarPrincOwed(42), 0.0);
}

TEST_F(PayoffFigures, TaxOwedFollowsCarPrincipalPaid)
{
    Deal deal;
    deal.carTaxRate = 0.0625;
    addDeal(deal);
    addItemized(1, 4, 100.0);
    addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 15), .principal = 1100.0, .totalTax = 62.5});
    addNoteRow(1, {.number = 1,
                   .paid = QDate(2024, 2, 15),
                   .princPmt = 300.0,
                   .taxPmt = 10.0,
                   .principal = 800.0,
                   .totalTax = 52.5});
    addNoteRow(1, {.number = 2});
    // 52.5 + 10 - 0.0625 × (300 - 100) = 50.0
    EXPECT_MONEY(QXVmodReports::getTaxOwed(1), 50.0);
}

// The payment that pays the note off leaves its row with no tax: nothing is
// owed then, whether rows of the schedule remain unpaid after it or not.
TEST_F(PayoffFigures, NoTaxIsOwedOnceTheNoteIsPaidOff)
{
    for (const bool rowsLeft : {true, false}) {
        SCOPED_TRACE(rowsLeft);
        freshDatabase();
        Deal deal;
        deal.carTaxRate = 0.0625;
        addDeal(deal);
        addItemized(1, 4, 100.0);
        addNoteRow(
            1, {.number = 0, .paid = QDate(2024, 1, 15), .principal = 1100.0, .totalTax = 62.5});
        addNoteRow(1, {.number = 1,
                       .paid = QDate(2024, 2, 15),
                       .princPmt = 300.0,
                       .taxPmt = 12.5,
                       .principal = 800.0,
                       .totalTax = 50.0});
        addNoteRow(1, {.number = 2,
                       .paid = QDate(2024, 3, 15),
                       .princPmt = 800.0,
                       .taxPmt = 50.0,
                       .principal = 0.0,
                       .totalTax = 0.0});
        if (rowsLeft)
            addNoteRow(1, {.number = 3, .principal = 0.0, .totalTax = 0.0});
        // 0 + 62.50 paid - 0.0625 x (1,100 - 100) = 0.00
        EXPECT_MONEY(QXVmodReports::getTaxOwed(1), 0.0);
    }
}

TEST_F(PayoffFigures, MiscOwedChargedAndPaid)
{
    addDeal(Deal{});
    EXPECT_FALSE(QXVmodReports::getMiscOwed(1, true).has_value());
    addMiscRow(1, {.forId = 4, .amount = -100.0, .posted = QDate(2024, 2, 1)});
    addMiscRow(1, {.forId = 4, .amount = 25.0, .paid = QDate(2024, 3, 1)});
    addMiscRow(1, {.forId = 21, .amount = -15.0, .posted = QDate(2024, 3, 5)});
    EXPECT_MONEY(QXVmodReports::getMiscOwed(1, false).value_or(-1), 75.0);
    EXPECT_MONEY(QXVmodReports::getMiscOwed(1, true).value_or(-1), 90.0);
    EXPECT_MONEY(QXVmodReports::getMiscCharged(1), -115.0);
    EXPECT_MONEY(QXVmodReports::getMiscPaidInPeriod(1, QDate(2024, 2, 29), QDate(2024, 3, 31)),
                 25.0);
    // A payment on the start date is not in the period.
    EXPECT_MONEY(QXVmodReports::getMiscPaidInPeriod(1, QDate(2024, 3, 1), QDate(2024, 3, 31)), 0.0);
    addMiscRow(1, {.forId = 4, .amount = 95.0, .paid = QDate(2024, 3, 9)});
    EXPECT_FALSE(QXVmodReports::getMiscOwed(1, false).has_value()); // a 20.00 credit
}

TEST_F(PayoffFigures, MiscPayoffCountsRowsDueThroughTheDays)
{
    addDeal(Deal{});
    EXPECT_DOUBLE_EQ(QXVmodReports::getMiscPayoff(30, QDate(2024, 3, 1), 1), 0.0);
    addMiscRow(1, {.forId = 4, .amount = -50.0, .due = QDate(2024, 3, 15), .miscTotal = -50.0});
    addMiscRow(1, {.forId = 4, .amount = -50.0, .due = QDate(2024, 3, 31), .miscTotal = -100.0});
    addMiscRow(1, {.forId = 4, .amount = -50.0, .due = QDate(2024, 4, 1), .miscTotal = -150.0});
    EXPECT_MONEY(QXVmodReports::getMiscPayoff(30, QDate(2024, 3, 1), 1), -100.0);
}

TEST_F(PayoffFigures, PayoffByVinUsesTheEarliestOpenSale)
{
    EXPECT_DOUBLE_EQ(QXVmodReports::getPayoffByVin(QStringLiteral("NOSUCHVIN"), QDate(2024, 5, 1)),
                     -1.0);
    Deal later;
    later.stock = 2;
    later.sold = QDate(2024, 6, 1);
    addDeal(later);
    addNoteRow(2, {.number = 0, .paid = QDate(2024, 6, 1), .principal = 9000.0});
    addNoteRow(2, {.number = 1});
    addPaidOnce(12.0, 1000.0);
    // Interest 90.58849315..., car principal 5,000, tax 300 + 20 paid - 0.
    EXPECT_MONEY(
        QXVmodReports::getPayoffByVin(QStringLiteral("VIN00000000000001"), QDate(2024, 5, 1)),
        5090.59 + 320.0);
}

TEST_F(PayoffFigures, CarPrincipalPaidOnADay)
{
    addDeal(Deal{});
    addItemized(1, 4, 1000.0);
    const auto c = connection();
    addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 15), .pmtAmt = 999.0});
    addNoteRow(1, {.number = 1, .paid = QDate(2024, 2, 15), .pmtAmt = 800.0, .princPmt = 700.0});
    addNoteRow(1, {.number = 2, .paid = QDate(2024, 3, 15), .pmtAmt = 600.0, .princPmt = 500.0});
    EXPECT_MONEY(QXVmodReports::getCarPrincPaidOn(1, c, QDate(2024, 3, 15)), 300.0);
    EXPECT_MONEY(QXVmodReports::getCarPrincPaidOn(1, c, QDate(2024, 3, 16)), 0.0);
    EXPECT_MONEY(QXVmodReports::getCarPrincPaidOn(1, c, QDate(2024, 2, 15)), 0.0);
}

// The note's rate column missing from the database is a failure of the
// database, which reaches the caller of every figure that reads the rate:
// it is not read as a rate of 0. (The saved queries read the column, so it
// is renamed away rather than dropped.)
TEST_F(PayoffFigures, AMissingRateColumnReachesTheCaller)
{
    addPaidOnce(12.0, 1000.0);
    connection()->execute(QStringLiteral(
        "ALTER TABLE tblNote RENAME COLUMN Annual_Percentage_Rate_of_Interest_Plus_Tax TO Apr2"));
    EXPECT_THROW(QXVmodReports::getInterestOwed(1, QDate(2024, 5, 1)), DbException);
    EXPECT_THROW(
        QXVmodReports::getPayoffByVin(QStringLiteral("VIN00000000000001"), QDate(2024, 5, 1)),
        DbException);
}
