#include "reports/QXVclsBadCreditReport.h"

#include "CreditBook.h"
#include "common/RaisedError.h"
#include "deal/QXVmodReports.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

// The bad credit report computed from a fresh database, for February 2005
// as of 15 March 2005.

namespace {

class BadCreditReportTest : public CreditBook {
protected:
    QXVclsBadCreditReport calculate(qint16 maxDaysLate = 0)
    {
        QXVclsBadCreditReport report;
        report.ActiveAccounts = true;
        report.StartDate = QDate(2005, 2, 1);
        report.EndDate = QDate(2005, 2, 28);
        report.MaxDaysLAte = maxDaysLate;
        report.setToday(QDate(2005, 3, 15));
        report.CalculateAll();
        return report;
    }
};

struct BadCase {
    const char* name;
    qint16 maxDaysLate;
    std::function<void(CreditBook::Account&)> terms;
    // Installment payment days (invalid: unpaid), then extra rows.
    QList<QDate> paid;
    QMap<int, QString> expected;
};

} // namespace

TEST_F(BadCreditReportTest, CellsOfOneAccountAsTheCasesWriteThem)
{
    const QDate none;
    const QList<BadCase> cases{
        {"no payment yet",
         0,
         {},
         {none, none, none},
         {{0, u"01"_s},
          {1, u"Active Account"_s},
          {2, u"Adams"_s},
          {3, u"Ann"_s},
          {4, u"1 Main St"_s},
          {5, u"Austin, TX 78701"_s},
          {6, u"111-22-3333"_s},
          {7, u"100.00"_s},
          {8, u"300.00"_s},
          {9, u"300.00"_s},
          {10, u"1"_s},
          {11, u"2/15/2005"_s},
          {12, QString()},
          {15, u"1/15/2005"_s},
          {16, u"3/15/2005"_s},
          {17, QString()},
          {18, u"12:00:00 AM"_s},
          {19, QString()},
          {20, u"36"_s},
          {21, u"12"_s},
          {22, u"1"_s},
          {23, u"100"_s},
          {24, u"0"_s}}},
        {"late by no more than MaxDaysLAte 0: one day late counts, but is no missed payment",
         0,
         [](CreditBook::Account& a) { a.sold = QDate(2004, 12, 15); },
         {QDate(2005, 1, 16), QDate(2005, 2, 15), none},
         {{7, u"0.00"_s}, {10, u"1"_s}, {11, QString()}, {18, u"2/15/2005"_s}}},
        {"20 days late over a limit of 10 counts in cell 10, not in cell 11",
         10,
         [](CreditBook::Account& a) { a.sold = QDate(2004, 12, 15); },
         {QDate(2005, 2, 4), QDate(2005, 2, 15), none},
         {{10, u"1"_s}, {11, QString()}}},
        {"31 days late is the first missed payment",
         0,
         [](CreditBook::Account& a) { a.sold = QDate(2004, 12, 15); },
         {QDate(2005, 2, 15), QDate(2005, 2, 16), none},
         {{10, u"2"_s}, {11, u"1/15/2005"_s}}},
        {"a payment on the start day is left out, one on the end day counted",
         0,
         [](CreditBook::Account& a) { a.sold = QDate(2004, 12, 15); },
         {QDate(2005, 2, 1), QDate(2005, 2, 28), none},
         {{24, u"100"_s}}},
        {"a co-buyer without a Social Security number shows no co-buyer",
         0,
         [](CreditBook::Account& a) {
             a.last2 = u"Baker"_s;
             a.first2 = u"Bea"_s;
         },
         {none, none, none},
         {{12, QString()}, {13, QString()}, {14, QString()}}},
        {"a co-buyer with a number",
         0,
         [](CreditBook::Account& a) {
             a.last2 = u"Baker"_s;
             a.first2 = u"Bea"_s;
             a.ssn2 = u"999-88-7777"_s;
         },
         {none, none, none},
         {{12, u"Baker"_s}, {13, u"Bea"_s}, {14, u"999-88-7777"_s}}},
        {"closed after 1/1/2074 shows no closing date",
         0,
         [](CreditBook::Account& a) { a.closed = QDate(2075, 1, 1); },
         {none, none, none},
         {{17, QString()}, {19, QString()}}},
        {"closed in the period shows the date and the balance as ending balance",
         0,
         [](CreditBook::Account& a) {
             a.sold = QDate(2004, 12, 15);
             a.closed = QDate(2005, 2, 20);
         },
         {QDate(2005, 1, 15), QDate(2005, 2, 15), none},
         {{17, u"100.00"_s}, {19, u"2/20/2005"_s}}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshDatabase();
        Account account;
        if (c.terms)
            c.terms(account);
        addAccount(account);
        addSchedule(account, c.paid);
        const QXVclsBadCreditReport report = calculate(c.maxDaysLate);
        ASSERT_EQ(report.rows(), 1);
        const QStringList cells = report.row(0);
        ASSERT_EQ(cells.size(), 25);
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
            EXPECT_EQ(cells.at(it.key()), it.value()) << "cell " << it.key();
    }
}

TEST_F(BadCreditReportTest, PaidAheadGivesANegativePastDue)
{
    Account account;
    account.sold = QDate(2004, 12, 15);
    addAccount(account);
    addNoteRow(
        1,
        {.number = 0, .due = account.sold, .paid = account.sold, .pmtAmt = 100, .intTaxCar = 300});
    addNoteRow(1, {.number = 1,
                   .due = QDate(2005, 1, 15),
                   .paid = QDate(2005, 1, 10),
                   .pmtAmt = 250,
                   .intTaxCar = 50});
    addNoteRow(1, {.number = 2, .due = QDate(2005, 2, 15)});
    const QXVclsBadCreditReport report = calculate(0);
    ASSERT_EQ(report.rows(), 1);
    // 50 owed against 100 scheduled after the February installment.
    EXPECT_EQ(report.row(0).at(7), u"-50.00"_s);
    EXPECT_EQ(report.row(0).at(8), u"50.00"_s);
    EXPECT_EQ(report.row(0).at(18), u"1/10/2005"_s);
}

TEST_F(BadCreditReportTest, EachAccountHasItsOwnFiguresAndNoScheduleMeansNoRow)
{
    Account late;
    late.sold = QDate(2004, 12, 15);
    addAccount(late);
    addSchedule(late, {QDate(2005, 2, 20), {}, {}});
    Account clean;
    clean.stock = 2;
    clean.sold = QDate(2004, 12, 15);
    addAccount(clean);
    addSchedule(clean, {QDate(2005, 1, 15), QDate(2005, 2, 15), {}});
    Account withoutSchedule;
    withoutSchedule.stock = 3;
    addAccount(withoutSchedule);
    const QXVclsBadCreditReport report = calculate(0);
    ASSERT_EQ(report.rows(), 2);
    EXPECT_EQ(report.row(0).at(22), u"1"_s);
    EXPECT_EQ(report.row(0).at(10), u"2"_s);
    EXPECT_EQ(report.row(1).at(22), u"2"_s);
    EXPECT_EQ(report.row(1).at(10), u"0"_s);
    EXPECT_EQ(report.row(1).at(11), QString());
    EXPECT_EQ(report.row(1).at(18), u"2/15/2005"_s);
}

TEST_F(BadCreditReportTest, PaidOffVehiclesAreTheNoteDealsClosedInThePeriod)
{
    Account closed;
    closed.sold = QDate(2004, 12, 15);
    closed.status = 5; // Paid in full: not a closing code
    closed.statusDate = QDate(2005, 2, 10);
    addAccount(closed);
    addSchedule(closed, {QDate(2005, 1, 15), QDate(2005, 2, 10), QDate(2005, 2, 10)});
    Account repossessed;
    repossessed.stock = 2;
    repossessed.status = 7;
    repossessed.statusDate = QDate(2005, 2, 28);
    addAccount(repossessed);
    addSchedule(repossessed, {});
    Account repossessedLater = repossessed;
    repossessedLater.stock = 3;
    repossessedLater.statusDate = QDate(2005, 3, 1);
    addAccount(repossessedLater);
    addSchedule(repossessedLater, {});
    QXVclsBadCreditReport report;
    report.StartDate = QDate(2005, 2, 1);
    report.EndDate = QDate(2005, 2, 28);
    report.CalculateAll();
    ASSERT_EQ(report.rows(), 1);
    EXPECT_EQ(report.row(0).at(22), u"2"_s);
    EXPECT_EQ(report.row(0).at(1), u"Repossessed"_s);

    // A start after the end gives an empty report.
    QXVclsBadCreditReport backwards;
    backwards.StartDate = QDate(2005, 2, 28);
    backwards.EndDate = QDate(2005, 2, 1);
    backwards.CalculateAll();
    EXPECT_EQ(backwards.cellCount(), 0);
}

TEST_F(BadCreditReportTest, TextFormRoundTripAndRefusals)
{
    QXVclsBadCreditReport fresh;
    EXPECT_EQ(fresh.ToString(), u"12:00:00 AM^^0^^False^^12:00:00 AM^^12:00:00 AM^^0^^0^^0^^"_s);

    Account account;
    addAccount(account);
    addSchedule(account, {});
    QXVclsBadCreditReport report = calculate(7);
    report.MinMonths = 3;
    report.MaxPmtsLAte = -2;
    report.setReportdate(QDate(2005, 2, 15));
    QXVclsBadCreditReport copy;
    copy.FromString(report.ToString());
    EXPECT_EQ(copy.ToString(), report.ToString());
    EXPECT_EQ(copy.row(0), report.row(0));
    EXPECT_EQ(copy.Reportdate(), QDate(2005, 2, 15));
    EXPECT_TRUE(copy.ActiveAccounts);
    EXPECT_EQ(copy.MaxDaysLAte, 7);
    EXPECT_EQ(copy.MaxPmtsLAte, -2);

    const QString before = copy.ToString();
    const QString text = report.ToString();
    for (const QString& bad : {u"12:00:00 AM^^0^^False^^"_s, text.left(text.size() - 20),
                               u"2/15/2005^^0^^Maybe^^2/1/2005^^2/28/2005^^0^^0^^0^^"_s,
                               u"2/15/2005^^0^^True^^2/1/2005^^2/28/2005^^0^^99999^^0^^"_s}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(copy.FromString(bad), RaisedError);
        EXPECT_EQ(copy.ToString(), before);
    }
    // A count of 0 reads no cell: the rows held before are gone.
    copy.FromString(u"2/15/2005^^0^^True^^2/1/2005^^2/28/2005^^0^^0^^0^^"_s);
    EXPECT_EQ(copy.ToString(), u"2/15/2005^^0^^True^^2/1/2005^^2/28/2005^^0^^0^^0^^"_s);
}

TEST_F(BadCreditReportTest, MiscLedgerFiguresBelongToTheirAccountOnly)
{
    Account withMisc;
    addAccount(withMisc);
    addSchedule(withMisc, {});
    addMiscRow(1, {.forId = 5, .amount = -100, .posted = QDate(2005, 1, 20)});
    addMiscRow(1, {.forId = 5, .amount = 40, .paid = QDate(2005, 2, 10)});
    Account plain;
    plain.stock = 2;
    addAccount(plain);
    addSchedule(plain, {});
    const double payoff = QXVmodReports::getMiscPayoff(30, QDate(2005, 2, 1), 1);
    const QXVclsBadCreditReport report = calculate(0);
    ASSERT_EQ(report.rows(), 2);
    const QStringList first = report.row(0);
    // 100 past due on the note, the misc payoff on top.
    EXPECT_EQ(first.at(7), QLocale().toString(100 + payoff, 'f', 2));
    EXPECT_EQ(first.at(8), u"400.00"_s);
    EXPECT_EQ(first.at(18), u"2/10/2005"_s);
    EXPECT_EQ(first.at(24), u"40"_s);
    const QStringList second = report.row(1);
    EXPECT_EQ(second.at(7), u"100.00"_s);
    EXPECT_EQ(second.at(8), u"300.00"_s);
    EXPECT_EQ(second.at(18), u"12:00:00 AM"_s);
    EXPECT_EQ(second.at(24), u"0"_s);
}

TEST_F(BadCreditReportTest, AnAccountWithoutAPaidRowInThePeriodGetsDefinedFigures)
{
    // A late account first, so that nothing of it can carry over.
    Account late;
    late.sold = QDate(2004, 12, 15);
    addAccount(late);
    addSchedule(late, {QDate(2005, 2, 20), {}, {}});
    Account later;
    later.stock = 2;
    later.sold = QDate(2005, 2, 20);
    addAccount(later);
    // Its schedule opens after the end of the period.
    addNoteRow(2, {.number = 0,
                   .due = QDate(2005, 3, 5),
                   .paid = QDate(2005, 3, 5),
                   .pmtAmt = 100,
                   .intTaxCar = 300});
    addNoteRow(2, {.number = 1, .due = QDate(2005, 4, 5)});
    const QXVclsBadCreditReport report = calculate(0);
    ASSERT_EQ(report.rows(), 2);
    const QStringList cells = report.row(1);
    EXPECT_EQ(cells.at(22), u"2"_s);
    EXPECT_EQ(cells.at(7), u"0.00"_s);
    EXPECT_EQ(cells.at(8), u"300.00"_s);
    EXPECT_EQ(cells.at(10), u"0"_s);
    EXPECT_EQ(cells.at(11), QString());
    EXPECT_EQ(cells.at(18), QString());
}

// A second run on one object stores its rows from row 0 on; a run that finds
// no account leaves the rows as they were.
TEST_F(BadCreditReportTest, ASecondRunStoresItsRowsFromTheFirstRow)
{
    for (const qint64 stock : {1, 2}) {
        Account account;
        account.stock = stock;
        account.sold = QDate(2004, 12, 15);
        addAccount(account);
        addSchedule(account, {QDate(2005, 1, 15), QDate(2005, 2, 15), {}});
    }
    QXVclsBadCreditReport report = calculate(0);
    ASSERT_EQ(report.rows(), 2);
    report.StartDate = QDate(2001, 1, 1);
    report.EndDate = QDate(2001, 1, 31);
    report.ActiveAccounts = false;
    report.CalculateAll();
    EXPECT_EQ(report.rows(), 2);
    report.ActiveAccounts = true;
    report.StartDate = QDate(2005, 2, 1);
    report.EndDate = QDate(2005, 2, 28);
    report.CalculateAll();
    ASSERT_EQ(report.rows(), 2);
    EXPECT_EQ(report.row(0).at(22), u"1"_s);
    EXPECT_EQ(report.row(1).at(22), u"2"_s);
}
