#include "reports/QXVclsGoodCreditReport.h"

#include "CreditBook.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/ScriptedMessageBox.h"

using namespace Qt::Literals::StringLiterals;

// The good credit report from a fresh database, judged against a day the
// tests fix.

namespace {

class GoodCreditReportTest : public CreditBook {
protected:
    QXVclsGoodCreditReport calculate(const QDate& today, qint16 minMonths, qint16 maxDaysLate)
    {
        QXVclsGoodCreditReport report;
        report.ActiveAccounts = true;
        report.StartDate = QDate(2004, 1, 1);
        report.EndDate = today;
        report.MinMonths = minMonths;
        report.MaxDaysLAte = maxDaysLate;
        report.setToday(today);
        report.CalculateAll();
        return report;
    }
};

} // namespace

TEST_F(GoodCreditReportTest, LateAndAgeTestsAgainstToday)
{
    const QDate none;
    struct Case {
        const char* name;
        QDate sold;
        QList<QDate> paid;
        QDate today;
        qint16 minMonths;
        qint16 maxDaysLate;
        bool listed;
    };
    const QList<Case> cases{
        {"paid exactly MaxDaysLAte late",
         QDate(2004, 11, 1),
         {QDate(2004, 12, 6)},
         QDate(2004, 12, 20),
         0,
         5,
         true},
        {"paid one day more",
         QDate(2004, 11, 1),
         {QDate(2004, 12, 7)},
         QDate(2004, 12, 20),
         0,
         5,
         false},
        {"unpaid, due MaxDaysLAte days ago",
         QDate(2004, 11, 1),
         {none},
         QDate(2004, 12, 6),
         0,
         5,
         true},
        {"unpaid, due a day earlier", QDate(2004, 11, 1), {none}, QDate(2004, 12, 7), 0, 5, false},
        {"31 January is one month old on 1 February",
         QDate(2005, 1, 31),
         {},
         QDate(2005, 2, 1),
         1,
         0,
         true},
        {"but not two", QDate(2005, 1, 31), {}, QDate(2005, 2, 1), 2, 0, false},
        {"no minimum age: sold today", QDate(2005, 2, 1), {}, QDate(2005, 2, 1), 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshDatabase();
        Account account;
        account.sold = c.sold;
        addAccount(account);
        addSchedule(account, c.paid);
        const QXVclsGoodCreditReport report = calculate(c.today, c.minMonths, c.maxDaysLate);
        EXPECT_EQ(report.rows(), c.listed ? 1 : 0);
    }
}

TEST_F(GoodCreditReportTest, CellsOfAListedAccount)
{
    Account account;
    account.sold = QDate(2004, 11, 1);
    account.last2 = u"Baker"_s;
    account.first2 = u"Bea"_s;
    addAccount(account);
    addSchedule(account, {QDate(2004, 12, 1), QDate(2005, 1, 1)});
    // A second account that is late does not touch the first.
    Account late = account;
    late.stock = 2;
    addAccount(late);
    addSchedule(late, {QDate(2004, 12, 30)});
    const QXVclsGoodCreditReport report = calculate(QDate(2005, 1, 15), 2, 10);
    ASSERT_EQ(report.rows(), 1);
    const QStringList cells = report.row(0);
    ASSERT_EQ(cells.size(), 21);
    const QMap<int, QString> expected{{0, u"01"_s},         {1, u"Active Account"_s},
                                      {2, u"Adams"_s},      {5, u"Austin, TX 78701"_s},
                                      {7, u"0.00"_s},       {8, u"100.00"_s},
                                      {9, u"255.00"_s},     {10, u"0"_s},
                                      {11, u"1/1/2078"_s},  {12, QString()},
                                      {14, QString()},      {15, u"11/1/2004"_s},
                                      {16, u"1/15/2005"_s}, {17, QString()},
                                      {18, u"1/1/2005"_s},  {19, QString()},
                                      {20, QString()}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(cells.at(it.key()), it.value()) << "cell " << it.key();
}

TEST_F(GoodCreditReportTest, ANullWhereAFigureIsNeededEndsTheReportWithTheRowsSoFar)
{
    Account account;
    account.sold = QDate(2004, 11, 1);
    addAccount(account);
    addSchedule(account, {QDate(2004, 12, 1), QDate(2005, 1, 1)});
    Account second = account;
    second.stock = 2;
    addAccount(second);
    addSchedule(second, {QDate(2004, 12, 1), QDate(2005, 1, 1)});
    ASSERT_EQ(calculate(QDate(2005, 1, 15), 2, 10).rows(), 2);
    // Each column the second account's opening row must hold, and the
    // balance of its last payment.
    const struct {
        const char* column;
        double number;
    } cases[] = {{"\"pmt date\"", 0}, {"IntTaxCar", 0}, {"Principal", 0},
                 {"\"total tax\"", 0}, {"\"pmt amt\"", 0}, {"IntTaxCar", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " of row " + std::to_string(int(c.number)));
        const QString column = QString::fromLatin1(c.column);
        const QString where = u" FROM tblcustaccts WHERE stocknum = 2 AND Number = ?"_s;
        const QVariant kept =
            connection()->scalar(u"SELECT "_s + column + where, {c.number});
        connection()->execute(u"UPDATE tblcustaccts SET "_s + column +
                                  u" = NULL WHERE stocknum = 2 AND Number = ?"_s,
                              {c.number});
        QXVclsGoodCreditReport report;
        report.ActiveAccounts = true;
        report.StartDate = QDate(2004, 1, 1);
        report.EndDate = QDate(2005, 1, 15);
        report.MinMonths = 2;
        report.MaxDaysLAte = 10;
        report.setToday(QDate(2005, 1, 15));
        try {
            report.CalculateAll();
            ADD_FAILURE() << "no error";
        } catch (const RaisedError& failure) {
            EXPECT_EQ(failure.description(), u"Invalid use of Null"_s);
        }
        EXPECT_EQ(report.rows(), 1);
        connection()->execute(u"UPDATE tblcustaccts SET "_s + column +
                                  u" = ? WHERE stocknum = 2 AND Number = ?"_s,
                              {kept, c.number});
    }
}

// A dealership without a location row has nothing to report from: the
// report ends with the database's no-current-record error.
TEST_F(GoodCreditReportTest, NoLocationRowEndsTheReportWithTheDatabasesError)
{
    connection()->execute(u"DELETE FROM tblLocation"_s);
    QXVclsGoodCreditReport report;
    report.ActiveAccounts = true;
    report.StartDate = QDate(2004, 1, 1);
    report.EndDate = QDate(2005, 1, 15);
    try {
        report.CalculateAll();
        ADD_FAILURE() << "no error";
    } catch (const DbException& failure) {
        EXPECT_EQ(failure.number(), DbException::NoCurrentRecord);
    }
    EXPECT_EQ(report.rows(), 0);
}

TEST_F(GoodCreditReportTest, NoRowDueYetGetsDefinedFigures)
{
    Account account;
    account.sold = QDate(2005, 1, 31);
    addAccount(account);
    addSchedule(account, {});
    // Reported the day before its contract date: no installment is due.
    QXVclsGoodCreditReport report;
    report.ActiveAccounts = true;
    report.StartDate = QDate(2005, 1, 1);
    report.EndDate = QDate(2005, 2, 28);
    report.setToday(QDate(2005, 1, 30));
    ScriptedMessageBox boxes;
    report.CalculateAll();
    ASSERT_EQ(report.rows(), 1);
    EXPECT_EQ(report.row(0).at(7), u"0.00"_s);
    EXPECT_EQ(report.row(0).at(8), u"300.00"_s);
    // The account is told once, in a box titled "Error.".
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text, u"Error"_s);
    EXPECT_EQ(boxes.shown().at(0).title, u"Error."_s);
}

TEST_F(GoodCreditReportTest, TextFormRoundTrip)
{
    QXVclsGoodCreditReport fresh;
    EXPECT_EQ(fresh.ToString(), u"12:00:00 AM^^0^^False^^12:00:00 AM^^12:00:00 AM^^0^^0^^0^^"_s);
    Account account;
    addAccount(account);
    addSchedule(account, {});
    const QXVclsGoodCreditReport report = calculate(QDate(2005, 1, 20), 0, 0);
    ASSERT_EQ(report.rows(), 1);
    QXVclsGoodCreditReport copy;
    copy.FromString(report.ToString());
    EXPECT_EQ(copy.ToString(), report.ToString());
    EXPECT_EQ(copy.cellCount(), 21);
    EXPECT_THROW(copy.FromString(u"1/1/2005^^42^^True^^1/1/2005^^1/2/2005^^0^^0^^0^^"_s),
                 RaisedError);
    EXPECT_EQ(copy.ToString(), report.ToString());
}
