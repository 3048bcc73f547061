#include "reports/QXVclsAccountExplanation.h"

#include "CreditBook.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

// The account explanation computed from a fresh database. The default
// account was sold on 15 January 2005 with three monthly installments of 100
// due from 15 February (300 in all).

namespace {

class AccountExplanationTest : public CreditBook {
protected:
    QXVclsAccountExplanation calculate(const QDate& viewDate = QDate(2006, 1, 1), qint64 stock = 1)
    {
        QXVclsAccountExplanation explanation;
        explanation.StockNumber = qint32(stock);
        explanation.ViewDate = viewDate;
        explanation.setToday(QDate(2005, 6, 1));
        explanation.CalculateAll();
        return explanation;
    }

    // The opening row and the three installments; no payment yet.
    void addNote(const Account& account = Account())
    {
        addAccount(account);
        addNoteRow(account.stock, {.number = 0,
                                   .due = account.sold,
                                   .paid = account.sold,
                                   .pmtAmt = 100,
                                   .principal = 240,
                                   .totalTax = 15,
                                   .fcr = 45,
                                   .intTaxCar = 300});
        for (int i = 1; i <= 3; ++i)
            addNoteRow(account.stock, {.number = double(i), .due = account.sold.addMonths(i)});
    }

    // A payment on an installment row: its parts as 70 principal, 5 tax and
    // the rest interest, the running principal and tax down by as much from
    // the row paid before it.
    void pay(double number, const QDate& paid, double amount, const QDate& due = {})
    {
        const auto c = connection();
        c->execute(u"DELETE FROM tblcustaccts WHERE stocknum = ? AND Number = ?"_s, {1, number});
        const QString last = u"FROM tblcustaccts WHERE stocknum = 1 AND Number = (SELECT "
                             u"MAX(Number) FROM tblcustaccts WHERE stocknum = 1 AND \"actual "
                             u"pmt date\" IS NOT NULL AND Number < ?)"_s;
        const double principal = c->scalar(u"SELECT Principal "_s + last, {number}).toDouble();
        const double tax = c->scalar(u"SELECT \"total tax\" "_s + last, {number}).toDouble();
        addNoteRow(1, {.number = number,
                       .due = due.isValid() ? due : QDate(2005, 1, 15).addMonths(int(number)),
                       .paid = paid,
                       .pmtAmt = amount,
                       .intPmt = amount - 75,
                       .princPmt = 70,
                       .taxPmt = 5,
                       .principal = principal - 70,
                       .totalTax = tax - 5});
    }

    void addMisc(const QString& forText, double amount, const QDate& due, const QDate& paid = {})
    {
        addMiscRow(1, {.amount = amount, .paid = paid, .due = due});
        connection()->execute(
            u"UPDATE tblcustacctsmisc SET \"for\" = ? WHERE stocknum = ? AND Number = "
            "(SELECT MAX(Number) FROM tblcustacctsmisc WHERE stocknum = ?)"_s,
            {forText, 1, 1});
    }

    static QStringList forColumn(const QXVclsAccountExplanation& explanation)
    {
        QStringList texts;
        for (const QStringList& row : explanation.rows())
            texts.append(row.at(3));
        return texts;
    }

    static QString day(int year, int month, int dayOfMonth)
    {
        return ValueText::fromDate(QDate(year, month, dayOfMonth));
    }
};

} // namespace

TEST_F(AccountExplanationTest, AnInstallmentDueOnThePaymentDayComesFirst)
{
    addNote();
    pay(1, QDate(2005, 2, 15), 100);
    const QXVclsAccountExplanation explanation = calculate();
    const QList<QStringList> expected{
        {u""_s, u""_s, u""_s, u" -- "_s, u""_s, u""_s, u"300.00"_s, u""_s, u""_s, u""_s},
        {day(2005, 2, 15), u""_s, u"100.00"_s, u" #1 Due"_s, u"100.00"_s, u""_s, u"300.00"_s, u""_s,
         u""_s, u""_s},
        {day(2005, 2, 15), u"100.00"_s, u""_s, u" Payment"_s, u""_s, u""_s, u"200.00"_s, u"70.00"_s,
         u"5.00"_s, u"25.00"_s},
        {day(2005, 3, 15), u""_s, u"100.00"_s, u" #2 Due"_s, u"100.00"_s, u""_s, u"200.00"_s, u""_s,
         u""_s, u""_s},
        {day(2005, 4, 15), u""_s, u"100.00"_s, u" #3 Due"_s, u"200.00"_s, u""_s, u"200.00"_s, u""_s,
         u""_s, u""_s}};
    EXPECT_EQ(explanation.rows(), expected);
}

TEST_F(AccountExplanationTest, ALateFeeOnADueDateComesFirstAndRaisesTheBalance)
{
    addNote();
    addMisc(u"Late Fee"_s, -15, QDate(2005, 3, 15));
    const QXVclsAccountExplanation explanation = calculate();
    EXPECT_EQ(forColumn(explanation), (QStringList{u" -- "_s, u" #1 Due"_s, u" Late Fee Due"_s,
                                                   u" #2 Due"_s, u" #3 Due"_s}));
    EXPECT_EQ(explanation.rows().at(2).at(6), u"315.00"_s);
    EXPECT_EQ(explanation.rows().at(2).at(4), u"115.00"_s);
    EXPECT_EQ(explanation.rows().at(3).at(6), u"315.00"_s);
    EXPECT_EQ(explanation.rows().at(4).at(4), u"315.00"_s);
}

TEST_F(AccountExplanationTest, AChargeNamedLikeANumberReadsAsAnInstallment)
{
    addNote();
    addMisc(u"12"_s, -20, QDate(2005, 2, 1));
    addMisc(u" 7.5 "_s, -30, QDate(2005, 2, 2));
    addMisc(u"Fee 12"_s, -10, QDate(2005, 2, 3));
    const QXVclsAccountExplanation explanation = calculate();
    // A name that reads as a number is shown as an installment's and leaves
    // the total balance; it still counts as due.
    const QList<QStringList> expected{
        {day(2005, 2, 1), u""_s, u"20.00"_s, u" #12 Due"_s, u"20.00"_s, u""_s, u"300.00"_s, u""_s,
         u""_s, u""_s},
        {day(2005, 2, 2), u""_s, u"30.00"_s, u" # 7.5  Due"_s, u"50.00"_s, u""_s, u"300.00"_s,
         u""_s, u""_s, u""_s},
        {day(2005, 2, 3), u""_s, u"10.00"_s, u" Fee 12 Due"_s, u"60.00"_s, u""_s, u"310.00"_s,
         u""_s, u""_s, u""_s}};
    EXPECT_EQ(explanation.rows().mid(1, 3), expected);
}

TEST_F(AccountExplanationTest, ANotePaymentDayIsOneEntryWhateverTheRowsBetween)
{
    addNote();
    // Rows 1 and 2 paid on one day, the extra payment between them on
    // another: one payment row per day, its rows' own parts summed (the
    // extra payment's running principal fell by 39, its parts say 38.50).
    const auto c = connection();
    c->execute(u"DELETE FROM tblcustaccts WHERE stocknum = 1 AND Number IN (1, 2)"_s);
    addNoteRow(1, {.number = 1,
                   .due = QDate(2005, 2, 15),
                   .paid = QDate(2005, 2, 10),
                   .pmtAmt = 100,
                   .intPmt = 25,
                   .princPmt = 70,
                   .taxPmt = 5,
                   .principal = 170,
                   .totalTax = 10});
    addNoteRow(1, {.number = 1.1,
                   .due = QDate(2005, 2, 15),
                   .paid = QDate(2005, 3, 1),
                   .pmtAmt = 40,
                   .intPmt = 1.5,
                   .princPmt = 38.5,
                   .taxPmt = 0,
                   .principal = 131,
                   .totalTax = 10});
    addNoteRow(1, {.number = 2,
                   .due = QDate(2005, 3, 15),
                   .paid = QDate(2005, 2, 10),
                   .pmtAmt = 100,
                   .intPmt = 20,
                   .princPmt = 75.5,
                   .taxPmt = 4.5,
                   .principal = 56,
                   .totalTax = 5.5});
    const QXVclsAccountExplanation explanation = calculate();
    QList<QStringList> payments;
    for (const QStringList& row : explanation.rows())
        if (row.at(3) == u" Payment"_s)
            payments.append(QStringList{row.at(0), row.at(1), row.at(6)} + row.mid(7));
    const QList<QStringList> expected{
        {day(2005, 2, 10), u"200.00"_s, u"100.00"_s, u"145.50"_s, u"9.50"_s, u"45.00"_s},
        {day(2005, 3, 1), u"40.00"_s, u"60.00"_s, u"38.50"_s, u""_s, u"1.50"_s}};
    EXPECT_EQ(payments, expected);
}

TEST_F(AccountExplanationTest, NoteAndMiscPaymentsOnOneDayAreTwoRowsMiscFirst)
{
    addNote();
    addMisc(u"Late Fee"_s, -15, QDate(2005, 2, 15));
    addMisc(u"Late Fee"_s, 15, {}, QDate(2005, 2, 20));
    pay(1, QDate(2005, 2, 20), 100);
    // An extra payment on a fractional row counts on its payment day and
    // never falls due.
    addNoteRow(1, {.number = 1.1,
                   .due = QDate(2005, 2, 15),
                   .paid = QDate(2005, 2, 20),
                   .pmtAmt = 50,
                   .intPmt = 0,
                   .princPmt = 50,
                   .taxPmt = 0,
                   .principal = 240 - 70 - 50,
                   .totalTax = 15 - 5});
    const QXVclsAccountExplanation explanation = calculate(QDate(2005, 3, 1));
    EXPECT_EQ(forColumn(explanation), (QStringList{u" -- "_s, u" Late Fee Due"_s, u" #1 Due"_s,
                                                   u" Payment"_s, u" Payment"_s, u" #2 Due"_s}));
    const QStringList misc = explanation.rows().at(3);
    EXPECT_EQ(misc.at(1), u"15.00"_s);
    EXPECT_EQ(misc.mid(7), (QStringList{u""_s, u""_s, u""_s}));
    const QStringList note = explanation.rows().at(4);
    EXPECT_EQ(note.at(1), u"150.00"_s);
    EXPECT_EQ(note.mid(7), (QStringList{u"120.00"_s, u"5.00"_s, u"25.00"_s}));
    // 115 due, 165 paid: 50 ahead; 315 less 165 left.
    EXPECT_EQ(note.at(4), u""_s);
    EXPECT_EQ(note.at(5), u"50.00"_s);
    EXPECT_EQ(note.at(6), u"150.00"_s);
}

// A misc payment without a payment date is a payment all the same: its own
// entry, ahead of the dated ones, counted in what was paid.
TEST_F(AccountExplanationTest, AMiscPaymentWithoutADateIsItsOwnPaymentRow)
{
    addNote();
    addMisc(u"Late Fee"_s, -15, QDate(2005, 2, 15));
    addMisc(u"Late Fee"_s, 15, QDate(2005, 2, 15));
    const QXVclsAccountExplanation explanation = calculate(QDate(2005, 3, 1));
    const QStringList kinds = forColumn(explanation);
    ASSERT_EQ(kinds.count(u" Payment"_s), 1) << kinds.join(u'|').toStdString();
    const QStringList payment = explanation.rows().at(kinds.indexOf(u" Payment"_s));
    EXPECT_EQ(payment.at(0), u""_s);
    EXPECT_EQ(payment.at(1), u"15.00"_s);
    EXPECT_EQ(kinds.indexOf(u" Payment"_s), 1);
}

TEST_F(AccountExplanationTest, AViewDateBeforeEveryDueShowsTheFirstDueAndEveryPayment)
{
    addNote();
    pay(1, QDate(2005, 2, 1), 100);
    pay(2, QDate(2005, 4, 1), 100);
    const QXVclsAccountExplanation explanation = calculate(QDate(2005, 1, 20));
    EXPECT_EQ(forColumn(explanation),
              (QStringList{u" -- "_s, u" Payment"_s, u" #1 Due"_s, u" Payment"_s}));
    // Paid even after the first due: neither behind nor ahead.
    EXPECT_EQ(explanation.rows().at(2).mid(4, 2), (QStringList{u""_s, u""_s}));
    // Prepaid by the second payment.
    EXPECT_EQ(explanation.rows().at(3).mid(4, 2), (QStringList{u""_s, u"100.00"_s}));
    EXPECT_EQ(explanation.rows().at(3).at(6), u"100.00"_s);
}

TEST_F(AccountExplanationTest, TheHeaderDescribesTheAccount)
{
    struct Case {
        int frequencyId;
        QString schedule;
    };
    for (const Case& c : {Case{1, u"36 payments of 100 once a month"_s},
                          Case{2, u"36 payments of 100 twice a month"_s},
                          Case{3, u"36 payments of 100 every 14 days"_s},
                          Case{4, u"36 payments of 100 every seven days"_s}}) {
        SCOPED_TRACE(c.frequencyId);
        freshDatabase();
        Account account;
        account.frequencyId = c.frequencyId;
        addNote(account);
        const QXVclsAccountExplanation explanation = calculate();
        EXPECT_EQ(explanation.PmtSchedule, c.schedule);
        EXPECT_EQ(explanation.CustName, u"Adams, Ann"_s);
        EXPECT_EQ(explanation.CityStateZip, u"Austin, TX 78701"_s);
        EXPECT_EQ(explanation.AccountStatus, u"Active Account"_s);
        EXPECT_EQ(explanation.SellDay, QDate(2005, 1, 15));
        EXPECT_MONEY(explanation.PmtAmt, 100);
        EXPECT_MONEY(explanation.TotalFC, 45);
        EXPECT_MONEY(explanation.sellPrice, 10000);
    }
}

TEST_F(AccountExplanationTest, AClosedDealEndsWithItsClosingRow)
{
    Account account;
    account.status = 7; // Repossessed
    account.statusDate = QDate(2005, 5, 2);
    addNote(account);
    const QXVclsAccountExplanation explanation = calculate(QDate(2005, 1, 1));
    const QStringList expected{day(2005, 5, 2), u""_s, u""_s, u"--Account Closed--"_s,
                               u""_s,           u""_s, u""_s, u""_s,
                               u""_s,           u""_s};
    EXPECT_EQ(explanation.rows().last(), expected);
}

TEST_F(AccountExplanationTest, ACompanyBuyerIsNamedByItsCompany)
{
    Account account;
    account.ssn.clear();
    addAccount(account);
    connection()->execute(u"UPDATE tblPerson SET CompanyName = ? WHERE ID = ?"_s,
                          {u"Acme Hauling"_s, 1001});
    const QXVclsAccountExplanation explanation = calculate();
    EXPECT_EQ(explanation.CustName, u"Acme Hauling"_s);
    // No note and no ledger: the opening row alone, with nothing in it.
    ASSERT_EQ(explanation.rowCount(), 1);
    EXPECT_EQ(explanation.rows().first().at(3), u" -- "_s);
    EXPECT_EQ(explanation.rows().first().at(6), u""_s);
}

TEST_F(AccountExplanationTest, AStockNumberWithoutADealFails)
{
    QXVclsAccountExplanation explanation;
    explanation.StockNumber = 99;
    EXPECT_ANY_THROW(explanation.CalculateAll());
}

TEST_F(AccountExplanationTest, FillGridKeepsTheHeadingRow)
{
    addNote();
    const QXVclsAccountExplanation explanation = calculate();
    FakeGridSink grid;
    grid.setColumnCount(10);
    grid.setRowCount(7);
    grid.setText(0, 0, u"Date"_s);
    explanation.FillGrid(grid);
    ASSERT_EQ(grid.rowCount(), 1 + explanation.rowCount());
    EXPECT_EQ(grid.text(0, 0), u"Date"_s);
    EXPECT_EQ(grid.text(2, 3), u" #1 Due"_s);
}

TEST_F(AccountExplanationTest, TheTextFormRoundTrips)
{
    addNote();
    pay(1, QDate(2005, 2, 15), 100);
    QXVclsAccountExplanation explanation = calculate();
    explanation.HomePhone.clear();
    explanation.StockId = u"A\tB"_s + QXVclsAccountExplanation::separator();
    QXVclsAccountExplanation back;
    back.FromString(explanation.ToString());
    EXPECT_EQ(back.CustName, explanation.CustName);
    EXPECT_EQ(back.StockId, explanation.StockId);
    EXPECT_EQ(back.HomePhone, u" "_s);
    EXPECT_EQ(back.ViewDate, explanation.ViewDate);
    EXPECT_EQ(back.SellDay, explanation.SellDay);
    EXPECT_MONEY(back.PayoffToday, explanation.PayoffToday);
    ASSERT_EQ(back.rowCount(), explanation.rowCount());
    for (qint32 row = 0; row < back.rowCount(); ++row) {
        SCOPED_TRACE(row);
        for (int column = 0; column < 9; ++column) {
            const QString cell = explanation.rows().at(row).at(column);
            EXPECT_EQ(back.rows().at(row).at(column), cell.isEmpty() ? u" "_s : cell);
        }
        EXPECT_EQ(back.rows().at(row).at(9), u""_s); // Interest does not travel
    }
}

TEST_F(AccountExplanationTest, AFreshRecordsTextAndBadTexts)
{
    const QXVclsAccountExplanation fresh;
    const QString text = fresh.ToString();
    const QString sep = QXVclsAccountExplanation::separator();
    EXPECT_TRUE(text.startsWith(u"QXVclsAccountExplanation"_s + sep + u"12:00:00 AM"_s + sep));
    EXPECT_TRUE(text.endsWith(sep + u"0"_s + sep));
    QXVclsAccountExplanation back;
    back.FromString(text);
    EXPECT_EQ(back.ViewDate, ValueText::zeroDate());
    EXPECT_EQ(back.rowCount(), 0);

    QXVclsAccountExplanation kept;
    kept.CustName = u"Kept"_s;
    QStringList parts = TextForm::split(text, sep);
    const QStringList shortText = parts.mid(0, 20);
    QStringList badDate = parts;
    badDate[1] = u"yesterday"_s;
    QStringList missingCells = parts;
    missingCells[23] = u"2"_s;
    // A bad first field raises before any is read; a short text raises at
    // its first missing field, with the fields before it read.
    EXPECT_THROW(kept.FromString(badDate.join(sep) + sep), RaisedError);
    EXPECT_EQ(kept.CustName, u"Kept"_s);
    kept.Vin = u"Kept"_s;
    EXPECT_THROW(kept.FromString(shortText.join(sep)), RaisedError);
    EXPECT_EQ(kept.CustName, u""_s);
    EXPECT_EQ(kept.Vin, u""_s);
    kept.CustName = u"Kept"_s;
    // A text whose header reads but whose cells are missing leaves the
    // header it read in the record.
    kept.StockNumber = 7;
    EXPECT_THROW(kept.FromString(missingCells.join(sep) + sep), RaisedError);
    EXPECT_EQ(kept.CustName, u""_s);
    EXPECT_EQ(kept.StockNumber, 0);
}

TEST_F(AccountExplanationTest, TheTextsRowCountIsTheRecordsRowCount)
{
    const QString sep = QXVclsAccountExplanation::separator();
    const auto withRows = [&sep](int count) -> QString {
        QStringList parts = TextForm::split(QXVclsAccountExplanation().ToString(), sep);
        parts[23] = QString::number(count);
        for (int cell = 0; cell < count * 9; ++cell)
            parts.append(u"c"_s + QString::number(cell));
        return parts.join(sep) + sep;
    };
    QXVclsAccountExplanation record;
    record.FromString(withRows(3));
    ASSERT_EQ(record.rowCount(), 3);
    for (const int count : {1, 0}) {
        SCOPED_TRACE(count);
        record.FromString(withRows(count));
        EXPECT_EQ(record.rowCount(), count);
        FakeGridSink grid;
        grid.setColumnCount(10);
        record.FillGrid(grid);
        EXPECT_EQ(grid.rowCount(), 1 + count);
    }
}
