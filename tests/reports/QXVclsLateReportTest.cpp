#include "reports/QXVclsLateReport.h"

#include "CreditBook.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The late report computed from a fresh database. The default account was
// sold on 15 January 2005 with three monthly installments of 100 due from
// 15 February; the report's today is fixed per test.

namespace {

class LateReportTest : public CreditBook {
protected:
    // The report as of today with the thresholds, worked out by the reading given.
    QXVclsLateReport
    calculate(const QDate& today, qint32 minDaysLate = 0, qint32 minDaysSincePayment = 0,
              double minAmount = 0,
              void (QXVclsLateReport::*reading)() = &QXVclsLateReport::CalculateAll)
    {
        QXVclsLateReport report;
        report.MinDaysLate = minDaysLate;
        report.MinDaysSinceLastPmt = minDaysSincePayment;
        report.MinAmountLate = minAmount;
        report.setToday(today);
        (report.*reading)();
        return report;
    }

    static QStringList onlyRow(const QXVclsLateReport& report)
    {
        const QList<QStringList> rows = report.listedRows();
        if (rows.size() != 1) {
            ADD_FAILURE() << "expected one listed row, got " << rows.size();
            return QStringList(QXVclsLateReport::kCells);
        }
        return rows.first();
    }
};

} // namespace

TEST_F(LateReportTest, AnAccountWithNoPaymentShowsEveryCell)
{
    Account account;
    addAccount(account);
    addSchedule(account, {});
    const QXVclsLateReport report = calculate(QDate(2005, 3, 15));
    EXPECT_EQ(report.lastCellIndex(), 15);
    const QStringList cells = onlyRow(report);
    ASSERT_EQ(cells.size(), 16);
    EXPECT_EQ(cells.at(0), u"Adams, Ann"_s);
    EXPECT_EQ(cells.at(3), u"28"_s);       // late since 15 February
    EXPECT_EQ(cells.at(4), u"1/1/1900"_s); // no payment yet
    EXPECT_EQ(cells.at(5), u"100.00"_s);   // 300 left, 200 scheduled
    EXPECT_EQ(cells.at(6), u"1"_s);
    EXPECT_EQ(cells.at(7), u"1 Main St"_s);
    EXPECT_EQ(cells.at(8), u"Austin"_s);
    EXPECT_EQ(cells.at(9), u"TX"_s);
    EXPECT_EQ(cells.at(10), u"78701"_s);
    EXPECT_EQ(cells.at(11), u"2/15/2005"_s);
    EXPECT_EQ(cells.at(12), u"3/15/2005"_s);
    EXPECT_EQ(cells.at(13), u"200.00"_s);
    EXPECT_EQ(cells.at(14), u"255.00"_s); // principal 240 and tax 15, no interest rate
    EXPECT_EQ(cells.at(15), u"300.00"_s);
}

// Three installments of 100; the first paid on 1 March; today 20 April:
// 200 behind, late since 15 March (36 days), last paid 50 days ago.
TEST_F(LateReportTest, AnEqualValueFailsItsThreshold)
{
    Account account;
    addAccount(account);
    addSchedule(account, {QDate(2005, 3, 1)});
    struct Case {
        const char* name;
        qint32 minDaysLate;
        qint32 minDaysSincePayment;
        double minAmount;
        bool listed;
    };
    const QList<Case> cases{
        {"below every threshold", 35, 49, 199.99, true},
        {"days behind equal", 36, 0, 0, false},
        {"days since the last payment equal", 0, 50, 0, false},
        {"amount behind equal", 0, 0, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QXVclsLateReport report =
            calculate(QDate(2005, 4, 20), c.minDaysLate, c.minDaysSincePayment, c.minAmount);
        EXPECT_EQ(report.listedRows().size(), c.listed ? 1 : 0);
        if (c.listed) {
            const QStringList cells = report.listedRows().first();
            EXPECT_EQ(cells.at(3), u"36"_s);
            EXPECT_EQ(cells.at(4), u"3/1/2005"_s);
            EXPECT_EQ(cells.at(5), u"200.00"_s);
            EXPECT_EQ(cells.at(11), u"4/15/2005"_s);
            EXPECT_EQ(cells.at(12), u"4/15/2005"_s); // no row follows the last due one
            EXPECT_EQ(cells.at(13), u"200.00"_s);
        }
    }
}

TEST_F(LateReportTest, OnlyStatusOneIsConsidered)
{
    Account account;
    account.status = 2;
    addAccount(account);
    addSchedule(account, {});
    const QXVclsLateReport report = calculate(QDate(2005, 3, 15));
    EXPECT_EQ(report.lastCellIndex(), -1);
    FakeGridSink grid;
    grid.setColumnCount(16);
    grid.setRowCount(1);
    report.FillGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(report.ToString(), u"QXVclsLateReport=12:00:00 AM=-1=0=0=0="_s);
}

TEST_F(LateReportTest, AllPaidIsLateSinceTomorrow)
{
    Account account;
    addAccount(account);
    addSchedule(account, {QDate(2005, 2, 15), QDate(2005, 3, 15), QDate(2005, 4, 15)});
    // Nothing behind: listed only with thresholds below zero.
    const QXVclsLateReport report = calculate(QDate(2005, 5, 1), -2, 0, -1);
    const QStringList cells = onlyRow(report);
    EXPECT_EQ(cells.at(3), u"-1"_s);
    EXPECT_EQ(cells.at(5), u"0.00"_s);
    EXPECT_EQ(cells.at(11), QString());
}

TEST_F(LateReportTest, ACompanyBuyerShowsTheCompanyNameWithoutAComma)
{
    Account account;
    account.ssn = QString();
    addAccount(account);
    addSchedule(account, {});
    connection()->execute(u"UPDATE tblPerson SET CompanyName = ? WHERE ID = ?"_s,
                          {u"Acme Hauling"_s, 1001});
    EXPECT_EQ(onlyRow(calculate(QDate(2005, 3, 15))).at(0), u"Acme Hauling"_s);
}

TEST_F(LateReportTest, AMiscChargeDueTodayCounts)
{
    Account account;
    addAccount(account);
    addSchedule(account, {QDate(2005, 2, 15)});
    const QDate today(2005, 3, 10);
    addMiscRow(
        1,
        {.forId = 21, .amount = -50, .posted = QDate(2005, 3, 1), .due = today, .miscTotal = 50});
    const QStringList cells = onlyRow(calculate(today, -1));
    EXPECT_EQ(cells.at(3), u"0"_s); // the unpaid charge is due today
    EXPECT_EQ(cells.at(5), u"50.00"_s);
    EXPECT_EQ(cells.at(13), u"50.00"_s);
    EXPECT_EQ(cells.at(15), u"250.00"_s); // 200 on the note and 50 on the ledger
}

// The second account is behind on misc charges only: it must not show the
// dates of the account before it.
TEST_F(LateReportTest, EveryWorkingValueStartsAfreshPerAccount)
{
    Account first;
    addAccount(first);
    addSchedule(first, {});
    Account second;
    second.stock = 2;
    second.last = u"Brown"_s;
    addAccount(second);
    addMiscRow(2, {.forId = 21,
                   .amount = -75,
                   .posted = QDate(2005, 2, 1),
                   .due = QDate(2005, 3, 1),
                   .miscTotal = 75});
    const QXVclsLateReport report = calculate(QDate(2005, 3, 15));
    EXPECT_EQ(report.lastCellIndex(), 31);
    const QList<QStringList> rows = report.listedRows();
    ASSERT_EQ(rows.size(), 2);
    const QStringList& misc = rows.at(1);
    EXPECT_EQ(misc.at(0), u"Brown, Ann"_s);
    EXPECT_EQ(misc.at(3), u"14"_s);
    EXPECT_EQ(misc.at(4), u"1/1/1900"_s);
    EXPECT_EQ(misc.at(5), u"75.00"_s);
    EXPECT_EQ(misc.at(11), QString());
    EXPECT_EQ(misc.at(12), QString());
    EXPECT_EQ(misc.at(15), u"75.00"_s);
}

// A tab or an "=" in a stored value keeps its cell, in the report and
// through the text form.
TEST_F(LateReportTest, ATabOrSeparatorInAValueKeepsItsCell)
{
    Account account;
    addAccount(account);
    addSchedule(account, {});
    const QString street = u"1 Main\tSt = Rear"_s;
    connection()->execute(u"UPDATE tblPerson SET Street_Address = ? WHERE ID = ?"_s,
                          {street, 1001});
    QXVclsLateReport report = calculate(QDate(2005, 3, 15));
    EXPECT_EQ(onlyRow(report).at(7), street);
    EXPECT_EQ(onlyRow(report).at(8), u"Austin"_s);
    QXVclsLateReport copy;
    copy.FromString(report.ToString());
    EXPECT_EQ(copy.listedRows(), report.listedRows());
}

TEST_F(LateReportTest, FillGridAppendsListedRowsOnly)
{
    Account late;
    addAccount(late);
    addSchedule(late, {});
    Account onTime;
    onTime.stock = 2;
    addAccount(onTime);
    addSchedule(onTime, {QDate(2005, 2, 15)});
    const QXVclsLateReport report = calculate(QDate(2005, 3, 1));
    EXPECT_EQ(report.lastCellIndex(), 31);
    FakeGridSink grid;
    grid.setColumnCount(16);
    grid.setRowCount(1);
    report.FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(1, 6), u"1"_s);
    EXPECT_EQ(grid.text(1, 3), u"14"_s);
}

// The report reads its accounts a batch at a time; reading them one by one
// through each deal's own note, payoff and misc ledger must give the same
// cells, listed or not, for every kind of account.
TEST_F(LateReportTest, BatchedReadingGivesTheSameRowsAsEachAccountsOwnFigures)
{
    const auto c = connection();
    const auto account = [](qint64 stock, const char* last) {
        Account a;
        a.stock = stock;
        a.last = QString::fromLatin1(last);
        return a;
    };
    // Behind: no payment yet.
    addAccount(account(1, "Able"));
    addSchedule(account(1, "Able"), {});
    // Behind: the first installment paid, late.
    addAccount(account(2, "Baker"));
    addSchedule(account(2, "Baker"), {QDate(2005, 2, 28)});
    // Ahead: every installment paid early.
    addAccount(account(3, "Cole"));
    addSchedule(account(3, "Cole"), {QDate(2005, 2, 1), QDate(2005, 2, 1), QDate(2005, 3, 1)});
    // Paid on schedule, with a misc charge due and unpaid, a misc payment
    // after the last note payment and a charge not yet due.
    addAccount(account(4, "Diaz"));
    addSchedule(account(4, "Diaz"), {QDate(2005, 2, 15), QDate(2005, 3, 15), QDate(2005, 4, 15)});
    addMiscRow(4, {.forId = 21,
                   .amount = -80,
                   .posted = QDate(2005, 1, 20),
                   .due = QDate(2005, 2, 1),
                   .miscTotal = 80});
    addMiscRow(4, {.forId = 21,
                   .amount = 30,
                   .posted = QDate(2005, 4, 18),
                   .paid = QDate(2005, 4, 18),
                   .due = QDate(2005, 2, 1),
                   .miscTotal = 50});
    addMiscRow(4, {.forId = 22,
                   .amount = -40,
                   .posted = QDate(2005, 4, 1),
                   .due = QDate(2005, 6, 1),
                   .miscTotal = 90});
    // A company buyer.
    Account company = account(5, "");
    company.first = QString();
    company.ssn = QString();
    addAccount(company);
    addSchedule(company, {QDate(2005, 2, 15)});
    c->execute(u"UPDATE tblPerson SET CompanyName = ? WHERE ID = ?"_s, {u"Acme Hauling"_s, 1005});
    // Closed: paid off and no longer active.
    Account closed = account(6, "Ford");
    closed.status = 4;
    closed.closed = QDate(2005, 3, 1);
    addAccount(closed);
    addSchedule(closed, {QDate(2005, 2, 1), QDate(2005, 2, 1), QDate(2005, 3, 1)});
    // A note with tax in its installments and interest: its payoff takes the
    // deal-start figures (an itemized charge and the car sales tax rate).
    addAccount(account(7, "Gray"));
    c->execute(u"INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (?, ?)"_s, {77, 0.0625});
    c->execute(u"UPDATE tblDeal SET Sales_Tax_Rate_ID = ? WHERE Stock_Number = ?"_s, {77, 7});
    c->execute(u"UPDATE tblNote SET Car_Payment_Due_Amount = ?, "
               "Annual_Percentage_Rate_of_Interest_Plus_Tax = ? WHERE Stock_Number = ?"_s,
               {93.0, 0.18, 7});
    addItemized(7, 3, 50);
    addNoteRow(7, {.number = 0,
                   .due = QDate(2005, 1, 15),
                   .paid = QDate(2005, 1, 15),
                   .pmtAmt = 100,
                   .principal = 240,
                   .totalTax = 15,
                   .fcr = 45,
                   .intTaxCar = 300});
    addNoteRow(7, {.number = 1,
                   .due = QDate(2005, 2, 15),
                   .paid = QDate(2005, 2, 20),
                   .pmtAmt = 100,
                   .intPmt = 3,
                   .princPmt = 90,
                   .taxPmt = 7,
                   .principal = 150,
                   .totalTax = 8,
                   .fcr = 42,
                   .intTaxCar = 200});
    addNoteRow(7, {.number = 2, .due = QDate(2005, 3, 15)});
    addNoteRow(7, {.number = 3, .due = QDate(2005, 4, 15)});
    // Misc charges only, no note schedule.
    addAccount(account(8, "Hart"));
    addMiscRow(8, {.forId = 21,
                   .amount = -60,
                   .posted = QDate(2005, 3, 1),
                   .due = QDate(2005, 3, 20),
                   .miscTotal = 60});

    struct Case {
        const char* name;
        qint32 minDaysLate;
        qint32 minDaysSincePayment;
        double minAmount;
        int listed;
    };
    const QList<Case> cases{
        {"every account listed", -100000, -100000, -1, 7},
        {"the window's defaults", 0, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QXVclsLateReport batched =
            calculate(QDate(2005, 4, 20), c.minDaysLate, c.minDaysSincePayment, c.minAmount);
        const QXVclsLateReport oneByOne =
            calculate(QDate(2005, 4, 20), c.minDaysLate, c.minDaysSincePayment, c.minAmount,
                      &QXVclsLateReport::calculateAccountByAccount);
        EXPECT_EQ(batched.listedRows().size(), c.listed);
        EXPECT_EQ(batched.lastCellIndex(), 7 * 16 - 1);
        EXPECT_EQ(batched.ToString(), oneByOne.ToString());
    }
    // The taxed note's payoff: 59 days of interest at 18 % on 158 (4.60),
    // the 150 of principal and 8 of tax left, and the tax its car principal
    // was paid without (90 - 50 at 6.25 % less the 7 paid: 4.50).
    const QXVclsLateReport all = calculate(QDate(2005, 4, 20), -100000, -100000, -1);
    const QList<QStringList> rows = all.listedRows();
    const auto gray = std::find_if(rows.cbegin(), rows.cend(),
                                   [](const QStringList& row) { return row.at(6) == u"7"_s; });
    ASSERT_NE(gray, rows.cend());
    EXPECT_EQ(gray->at(14), u"167.10"_s);
}

TEST(LateReportText, ANewObjectAndItsReading)
{
    QXVclsLateReport report;
    EXPECT_EQ(report.ToString(), u"QXVclsLateReport=12:00:00 AM=0=0=0=0="_s);
    QXVclsLateReport read;
    read.FromString(report.ToString());
    EXPECT_EQ(read.lastCellIndex(), 0);
    // One empty cell read back.
    EXPECT_EQ(read.ToString(), u"QXVclsLateReport=12:00:00 AM=0=0=0=0=="_s);
}

TEST(LateReportText, CellsAndThresholdsRoundTrip)
{
    QStringList cells(16);
    cells[0] = u"Adams, Ann"_s;
    cells[2] = u" 2001 Ford Escort"_s;
    cells[3] = u"12"_s;
    QString text = u"QXVclsLateReport=3/1/2005=15=2.5=3=4="_s;
    for (const QString& cell : std::as_const(cells))
        text += cell + u"="_s;
    QXVclsLateReport report;
    report.FromString(text);
    EXPECT_EQ(report.Reportdate(), QDate(2005, 3, 1));
    EXPECT_EQ(report.MinAmountLate, 2.5);
    EXPECT_EQ(report.MinDaysLate, 3);
    EXPECT_EQ(report.MinDaysSinceLastPmt, 4);
    EXPECT_EQ(report.lastCellIndex(), 15);
    ASSERT_EQ(report.listedRows().size(), 1);
    EXPECT_EQ(report.listedRows().first(), cells);
    EXPECT_EQ(report.ToString(), text);
}

TEST(LateReportText, ANegativeIndexReadsTheThresholdsAndKeepsTheCells)
{
    QStringList cells(16);
    cells[0] = u"Adams, Ann"_s;
    QString listed = u"QXVclsLateReport=3/1/2005=15=2.5=3=4="_s;
    for (const QString& cell : std::as_const(cells))
        listed += cell + u"="_s;
    for (const qint32 index : {-1, -5}) {
        SCOPED_TRACE(index);
        QXVclsLateReport report;
        report.FromString(listed);
        EXPECT_NO_THROW(report.FromString(u"QXVclsLateReport=4/2/2006=%1=7.25=8=9="_s.arg(index)));
        EXPECT_EQ(report.Reportdate(), QDate(2006, 4, 2));
        EXPECT_EQ(report.lastCellIndex(), index);
        EXPECT_EQ(report.MinAmountLate, 7.25);
        EXPECT_EQ(report.MinDaysLate, 8);
        EXPECT_EQ(report.MinDaysSinceLastPmt, 9);
        // The cells are no longer read: no row and no cell in the text form.
        EXPECT_TRUE(report.listedRows().isEmpty());
        EXPECT_EQ(report.ToString(), u"QXVclsLateReport=4/2/2006=%1=7.25=8=9="_s.arg(index));
        // A later text with cells reads them as before.
        report.FromString(listed);
        EXPECT_EQ(report.listedRows().first(), cells);
    }
}

TEST(LateReportText, ABadTextRaisesWithTheFieldsBeforeItRead)
{
    struct Case {
        QString text;
        QDate reportDate;
        qint32 lastCellIndex;
        qint32 minDaysLate;
    };
    const QDate kept = ValueText::zeroDate();
    const QDate march(2005, 3, 1);
    const QList<Case> bad{
        {u"QXVclsLateReport=3/1/2005=15=0=0="_s, march, 15, 0},       // a threshold missing
        {u"QXVclsLateReport=3/1/2005=15=0=0=0=a=b="_s, march, 15, 0}, // fewer cells than the index
        {u"QXVclsLateReport=someday=-1=0=0=0="_s, kept, 0, 7},        // a date that is none
        {u"QXVclsLateReport=3/1/2005=x=0=0=0="_s, march, 0, 7},       // an index that is no number
        {u"QXVclsLateReport=3/1/2005=-1=lots=0=0="_s, march, -1, 7},  // an amount that is no number
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.text.toStdString());
        QXVclsLateReport report;
        report.MinDaysLate = 7;
        EXPECT_THROW(report.FromString(c.text), RaisedError);
        EXPECT_EQ(report.Reportdate(), c.reportDate);
        EXPECT_EQ(report.lastCellIndex(), c.lastCellIndex);
        EXPECT_EQ(report.MinDaysLate, c.minDaysLate);
    }
}
