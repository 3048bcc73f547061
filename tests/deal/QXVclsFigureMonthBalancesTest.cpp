#include "deal/QXVclsFigureMonthBalances.h"

#include "FiguresFixture.h"
#include "deal/QXVmodReports.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

class MonthBalanceFigures : public FiguresTest {
protected:
    // Itemized principal at the start of 500 (a documentary fee).
    void addDealWithItemized(double itemized = 500.0)
    {
        addDeal(Deal{});
        addItemized(1, 4, itemized);
    }
};

// Itemized principal first: what is left before the month, and the car
// principal the A row's Principal leaves beyond it.
TEST_F(MonthBalanceFigures, ItemizedAndCarPrincipalBeforeTheMonth)
{
    struct Case {
        double payment, principalA, itemA, carA;
    };
    const Case cases[] = {
        {150.0, 4000.0, 200.0, 3800.0}, {300.0, 4000.0, 0.0, 4000.0}, {150.0, 150.0, 200.0, 0.0}};
    for (const Case& c : cases) {
        freshDatabase();
        addDealWithItemized();
        addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 15), .principal = 5000.0});
        addNoteRow(
            1, {.number = 1, .paid = QDate(2024, 2, 15), .pmtAmt = c.payment, .principal = 4500.0});
        addNoteRow(1, {.number = 2,
                       .paid = QDate(2024, 3, 15),
                       .pmtAmt = c.payment,
                       .principal = c.principalA});
        addNoteRow(1, {.number = 3});
        const auto conn = connection();
        const QDate april(2024, 4, 10);
        EXPECT_MONEY(QXVmodReports::getItemPrincBalA(1, conn, april), c.itemA) << c.payment;
        EXPECT_MONEY(QXVmodReports::getCarPrincBalA(1, conn, april), c.carA) << c.payment;
    }
}

TEST_F(MonthBalanceFigures, MonthWindowRowsAndStart)
{
    addDealWithItemized(0.0);
    addNoteRow(1, {.number = 0,
                   .paid = QDate(2005, 2, 1),
                   .principal = 5000.0,
                   .shortInt = 0.0,
                   .totalTax = 300.0,
                   .fcr = 1200.0});
    addNoteRow(1, {.number = 1,
                   .paid = QDate(2005, 2, 28),
                   .pmtAmt = 400.0,
                   .princPmt = 250.0,
                   .principal = 4750.0,
                   .shortInt = 3.0,
                   .totalTax = 285.0,
                   .fcr = 1100.0});
    addNoteRow(1, {.number = 2,
                   .paid = QDate(2005, 3, 1),
                   .pmtAmt = 400.0,
                   .princPmt = 250.0,
                   .principal = 4500.0,
                   .shortInt = 4.0,
                   .totalTax = 270.0,
                   .fcr = 1000.0});
    const auto conn = connection();
    for (const QDate& day : {QDate(2005, 2, 1), QDate(2005, 2, 28)}) {
        const auto all = QXVclsFigureMonthBalances::readAll(conn, 1, day);
        EXPECT_MONEY(all.ShortIntBalA, 0.0);
        EXPECT_MONEY(all.IntBalA, 0.0);
        EXPECT_MONEY(all.IntBalS, 1200.0);
        EXPECT_MONEY(all.CarPrincBalS, 5000.0);
        EXPECT_MONEY(all.TaxBalS, 300.0);
        // Paid on the last day: in every Z figure.
        EXPECT_MONEY(all.ShortIntBalZ, 3.0);
        EXPECT_MONEY(all.IntBalZ, 1100.0);
        EXPECT_MONEY(all.TaxBalZ, 285.0);
        EXPECT_MONEY(all.CarPrincBalZ, 4750.0);
        EXPECT_MONEY(all.ItemPrincBalZ, 0.0);
    }
    // March: the row paid on 1 March is not in A; opened before, so S is 0.
    const auto march = QXVclsFigureMonthBalances::readAll(conn, 1, QDate(2005, 3, 31));
    EXPECT_MONEY(march.IntBalA, 1100.0);
    EXPECT_MONEY(march.IntBalS, 0.0);
    EXPECT_MONEY(march.CarPrincBalS, 0.0);
    EXPECT_MONEY(march.IntBalZ, 1000.0);
    EXPECT_MONEY(QXVmodReports::getIntBalZ(1, conn, QDate(2005, 3, 31)), 1000.0);
}

// The A row follows Number, not the dates.
TEST_F(MonthBalanceFigures, RowOrderIsNumberOrder)
{
    addDealWithItemized(0.0);
    addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 1), .shortInt = 0.0});
    addNoteRow(1, {.number = 2, .paid = QDate(2024, 2, 1), .shortInt = 2.0});
    addNoteRow(1, {.number = 3, .paid = QDate(2024, 1, 20), .shortInt = 3.0});
    EXPECT_MONEY(QXVmodReports::getShortIntBalA(1, connection(), QDate(2024, 3, 1)), 3.0);
}

TEST_F(MonthBalanceFigures, ItemizedPrincipalStartedAndAtTheEnd)
{
    addDealWithItemized(500.0);
    addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 15), .principal = 5000.0});
    addNoteRow(1, {.number = 1,
                   .paid = QDate(2024, 1, 31),
                   .pmtAmt = 300.0,
                   .princPmt = 200.0,
                   .principal = 4800.0});
    const auto conn = connection();
    const QDate january(2024, 1, 1);
    EXPECT_MONEY(QXVmodReports::getItemPrincBalS(1, conn, january), 500.0);
    EXPECT_MONEY(QXVmodReports::getItemPrincBalZ(1, conn, january), 300.0);
    // Car principal at the end: 4,800 less 500 - 300 received.
    EXPECT_MONEY(QXVmodReports::getCarPrincBalZ(1, conn, january), 4600.0);
    EXPECT_MONEY(QXVmodReports::getItemPrincBalA(1, conn, january), 0.0);
    EXPECT_MONEY(QXVmodReports::getItemPrincBalA(1, conn, QDate(2024, 2, 1)), 200.0);
}

TEST_F(MonthBalanceFigures, MiscLedgerAndLateFees)
{
    addDeal(Deal{});
    const auto conn = connection();
    const QDate march(2024, 3, 10);
    addMiscRow(1, {.forId = 4, .amount = -100.0, .posted = QDate(2024, 2, 10)});
    addMiscRow(
        1, {.forId = 4, .amount = 40.0, .posted = QDate(2024, 3, 2), .paid = QDate(2024, 2, 20)});
    addMiscRow(1, {.forId = 21, .amount = -15.0, .posted = QDate(2024, 2, 5)});
    addMiscRow(1, {.forId = QVariant(), .amount = -999.0, .posted = QDate(2024, 2, 5)});
    EXPECT_MONEY(QXVmodReports::getMiscBalA(1, conn, march), 60.0);
    EXPECT_MONEY(QXVmodReports::getLateFeeBalA(1, conn, march), 15.0);

    addMiscRow(1, {.forId = 5, .amount = -100.0, .posted = QDate(2024, 3, 3)});
    addMiscRow(
        1, {.forId = 5, .amount = 100.0, .posted = QDate(2024, 3, 4), .paid = QDate(2024, 3, 4)});
    addMiscRow(1, {.forId = 21, .amount = -15.0, .posted = QDate(2024, 3, 6)});
    EXPECT_MONEY(QXVmodReports::getMiscBalS(1, conn, march), 100.0);
    EXPECT_MONEY(QXVmodReports::getLateFeeBalS(1, conn, march), 15.0);
    EXPECT_MONEY(QXVmodReports::getMiscBalZ(1, conn, march), 60.0);
    EXPECT_MONEY(QXVmodReports::getLateFeeBalZ(1, conn, march), 30.0);

    addMiscRow(1, {.forId = 4, .amount = 80.0, .paid = QDate(2024, 3, 30)});
    EXPECT_MONEY(QXVmodReports::getMiscBalZ(1, conn, march), -20.0);
}

// A ledger column the database lacks is a failure of the database, which
// reaches the caller: it is not read as an empty value.
TEST_F(MonthBalanceFigures, AMissingLedgerColumnReachesTheCaller)
{
    using Figure = decltype(&QXVmodReports::getMiscBalA);
    const Figure figures[] = {QXVmodReports::getMiscBalA,    QXVmodReports::getMiscBalS,
                              QXVmodReports::getMiscBalZ,    QXVmodReports::getLateFeeBalA,
                              QXVmodReports::getLateFeeBalS, QXVmodReports::getLateFeeBalZ};
    for (const char* column : {"for id", "amount paid or charged", "date posted", "payment date"}) {
        SCOPED_TRACE(column);
        freshDatabase();
        addDeal(Deal{});
        addMiscRow(1, {.forId = 4, .amount = -100.0, .posted = QDate(2024, 2, 10)});
        const auto conn = connection();
        conn->execute(QStringLiteral("ALTER TABLE tblcustacctsmisc DROP COLUMN \"%1\"")
                          .arg(QLatin1String(column)));
        for (const Figure figure : figures)
            EXPECT_THROW(figure(1, conn, QDate(2024, 3, 10)), DbException);
    }
}

TEST_F(MonthBalanceFigures, AccountWithoutRowsGivesZeros)
{
    const auto all = QXVclsFigureMonthBalances::readAll(connection(), 77, QDate(2024, 3, 1));
    for (double value : {all.ShortIntBalZ, all.IntBalA, all.CarPrincBalZ, all.ItemPrincBalZ,
                         all.TaxBalS, all.MiscBalZ, all.LateFeeBalA})
        EXPECT_DOUBLE_EQ(value, 0.0);
}

// The one-reading form gives the same 21 figures as the single figures,
// also for a note whose rows are all unpaid.
TEST_F(MonthBalanceFigures, OneReadingMatchesTheSingleFigures)
{
    addDealWithItemized(500.0);
    addDeal(Deal{.stock = 2, .vin = QStringLiteral("VIN2")});
    addItemized(2, 4, 500.0);
    addNoteRow(1, {.number = 0,
                   .paid = QDate(2024, 1, 15),
                   .pmtAmt = 250.0,
                   .principal = 5000.0,
                   .shortInt = 0.0,
                   .totalTax = 300.0,
                   .fcr = 1200.0});
    addNoteRow(1, {.number = 1,
                   .paid = QDate(2024, 2, 10),
                   .pmtAmt = 300.0,
                   .princPmt = 200.0,
                   .principal = 4800.0,
                   .shortInt = 2.0,
                   .totalTax = 290.0,
                   .fcr = 1120.0});
    addNoteRow(1, {.number = 2,
                   .paid = QDate(2024, 3, 12),
                   .pmtAmt = 300.0,
                   .princPmt = 210.0,
                   .principal = 4590.0,
                   .shortInt = 1.0,
                   .totalTax = 280.0,
                   .fcr = 1040.0});
    addNoteRow(1, {.number = 3, .due = QDate(2024, 4, 15), .principal = 0.0});
    addNoteRow(2, {.number = 0, .due = QDate(2024, 1, 15)});
    addNoteRow(2, {.number = 1, .due = QDate(2024, 2, 15)});
    for (qint64 stock : {1, 2})
        addMiscRow(stock, {.forId = 21, .amount = -15.0, .posted = QDate(2024, 3, 2)});
    const auto c = connection();
    using Single = double (*)(qint64, const QXVmodReports::Connection&, const QDate&);
    using Field = double QXVclsFigureMonthBalances::All::*;
    using All = QXVclsFigureMonthBalances::All;
    const std::pair<Single, Field> figures[] = {
        {QXVmodReports::getShortIntBalA, &All::ShortIntBalA},
        {QXVmodReports::getShortIntBalS, &All::ShortIntBalS},
        {QXVmodReports::getShortIntBalZ, &All::ShortIntBalZ},
        {QXVmodReports::getIntBalA, &All::IntBalA},
        {QXVmodReports::getIntBalS, &All::IntBalS},
        {QXVmodReports::getIntBalZ, &All::IntBalZ},
        {QXVmodReports::getCarPrincBalA, &All::CarPrincBalA},
        {QXVmodReports::getCarPrincBalS, &All::CarPrincBalS},
        {QXVmodReports::getCarPrincBalZ, &All::CarPrincBalZ},
        {QXVmodReports::getItemPrincBalA, &All::ItemPrincBalA},
        {QXVmodReports::getItemPrincBalS, &All::ItemPrincBalS},
        {QXVmodReports::getItemPrincBalZ, &All::ItemPrincBalZ},
        {QXVmodReports::getTaxBalA, &All::TaxBalA},
        {QXVmodReports::getTaxBalS, &All::TaxBalS},
        {QXVmodReports::getTaxBalZ, &All::TaxBalZ},
        {QXVmodReports::getMiscBalA, &All::MiscBalA},
        {QXVmodReports::getMiscBalS, &All::MiscBalS},
        {QXVmodReports::getMiscBalZ, &All::MiscBalZ},
        {QXVmodReports::getLateFeeBalA, &All::LateFeeBalA},
        {QXVmodReports::getLateFeeBalS, &All::LateFeeBalS},
        {QXVmodReports::getLateFeeBalZ, &All::LateFeeBalZ},
    };
    for (qint64 stock : {1, 2})
        for (const QDate& month : {QDate(2024, 1, 1), QDate(2024, 2, 1), QDate(2024, 3, 1)}) {
            const All all = QXVclsFigureMonthBalances::readAll(c, stock, month);
            for (std::size_t i = 0; i < std::size(figures); ++i)
                EXPECT_DOUBLE_EQ(figures[i].first(stock, c, month), all.*figures[i].second)
                    << "stock " << stock << " month " << month.month() << " figure " << i;
        }
    // All unpaid: the itemized principal at the end is the start figure.
    EXPECT_MONEY(QXVclsFigureMonthBalances::readAll(c, 2, QDate(2024, 3, 1)).ItemPrincBalZ, 500.0);
}
