#include "SoldNoteFixture.h"
#include "common/fuvModMath.h"
#include "deal/qevClsDeal.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <cmath>
#include <random>

using namespace Qt::Literals::StringLiterals;

// Payments, misc charges and last-payment removals on small notes: the
// books hold, and a payment taken back leaves the account as it was before
// it.
class PaymentRemovalTest : public SoldNoteTest {
protected:
    // Rows of the table that meet the condition, read on the checks'
    // connection.
    qint64 rowsWhere(const QString& table, const QString& condition,
                     const QVariantList& values) const
    {
        return DbValue::toLong(checks()->scalar(
            u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + condition, values));
    }

    // What is wrong with the account's rows: a note or misc row below zero.
    QStringList rowsBelowZero(qint32 stock) const
    {
        QStringList wrong;
        if (rowsWhere(
                u"tblcustaccts"_s,
                u"stocknum = ? AND \"actual pmt date\" IS NOT NULL AND (Principal < -0.005 OR "
                u"\"total tax\" < -0.005)"_s,
                {stock}) > 0)
            wrong.append(u"a note row below zero"_s);
        if (rowsWhere(
                u"tblcustacctsmisc"_s,
                u"stocknum = ? AND (\"misc due payment\" < -0.005 OR \"misc due sum\" < -0.005 "
                u"OR \"misc total\" < -0.005)"_s,
                {stock}) > 0)
            wrong.append(u"a misc row below zero"_s);
        return wrong;
    }

    // Books the late fee a payment on the date would book, so that the
    // rows before the payment hold it (a removal keeps it); whether one was.
    bool bookLateFee(qint32 stock, const QDate& date) const
    {
        // No installment due before the date is open: no fee to book (and
        // no deal to load for it).
        if (rowsWhere(u"tblcustaccts"_s,
                      u"stocknum = ? AND Number > 0 AND \"actual pmt date\" IS NULL AND \"pmt "
                      u"date\" < ?"_s,
                      {stock, date}) == 0)
            return false;
        qevClsDeal deal;
        qevClsErrorMsgs errors;
        deal.fromStock(stock, errors, true);
        QDate day = date;
        qint32 miscId = -1;
        return deal.calcLateFee(errors, day, true, miscId, true) > 0;
    }

    // The account's rows; an installment row's empty money column reads as
    // 0, as the note's routines read it (a new extra row leaves them empty,
    // a cleared one holds 0), and the misc ledger's money is in cents.
    QStringList rowsOf(qint32 stock, qint32 journalAfter) const
    {
        QStringList rows = accountRows(stock, journalAfter);
        for (QString& row : rows) {
            if (row.startsWith(u"tblcustaccts:"_s))
                row.replace(QRegularExpression(u"=(?=\\||$)"_s), u"=0"_s);
            // The misc ledger's money compares to the cent.
            if (row.startsWith(u"tblcustacctsmisc:"_s)) {
                QStringList cells = row.split(u'|');
                for (QString& cell : cells) {
                    bool number = false;
                    const double amount = cell.section(u'=', 1).toDouble(&number);
                    if (number)
                        cell = cell.section(u'=', 0, 0) + u'=' + QString::number(amount, 'f', 2);
                }
                row = cells.join(u'|');
            }
        }
        return rows;
    }

    qint32 lastJournalId() const
    {
        return checks()->scalar(u"SELECT COALESCE(MAX(id), 0) FROM tblJournalEntry"_s).toInt();
    }

    // The day of the note's last paid installment row (the sale's row 0 when
    // none is paid yet): a payment may not be dated before it.
    QDate lastNotePayment(qint32 stock) const
    {
        return checks()
            ->scalar(u"SELECT \"actual pmt date\" FROM tblcustaccts WHERE stocknum = ? AND "
                     u"\"actual pmt date\" IS NOT NULL ORDER BY Number DESC"_s,
                     {stock})
            .toDate();
    }

    // A posted payment and the account's rows just before it; a charge
    // written after it makes the rows no longer comparable.
    struct Taken {
        QStringList before;
        bool comparable = true;
    };

    // One random case: a small note sold, then a short run of payments,
    // misc charges and last-payment removals. Each step is added to the
    // context, so a failure prints the seed and every step to replay it.
    void runCase(quint32 seed, int index);
};

// Seed 91105: a charge posted due before an over-payment fee already paid
// raises the fee's rows; a later over-payment, taken back, must leave them
// raised as they stood before it.
TEST_F(PaymentRemovalTest, TakingBackAnOverPaymentKeepsTheEarlierFeeRows)
{
    Terms terms;
    terms.sold = QDate(2025, 1, 24);
    terms.price = 1237.93;
    terms.financed = 655.45;
    terms.count = 12;
    terms.payment = 56.3;
    terms.paymentPT = 56.3;
    terms.perYear = 24;
    terms.apr = 0.1124;
    terms.firstDue = terms.sold.addDays(14);
    const qint32 stock = sellNote(u"1FTFW1ET5DE091105"_s, terms);
    const qint32 journalBase = lastJournalId();
    qevClsErrorMsgs errors;
    const auto pay = [&](const QDate& date, double amount) {
        bookLateFee(stock, date);
        return payOn(stock, date, amount, errors);
    };
    ASSERT_TRUE(pay(QDate(2025, 2, 11), 201.78)) << errors.Display().toStdString();
    ASSERT_TRUE(pay(QDate(2025, 2, 28), 635.57)) << errors.Display().toStdString();
    ASSERT_TRUE(chargeOn(stock, QDate(2025, 2, 9), 34.68, errors));
    ASSERT_TRUE(chargeOn(stock, QDate(2025, 4, 6), 73.03, errors));
    bookLateFee(stock, QDate(2025, 3, 1));
    const QStringList before = rowsOf(stock, journalBase);
    ASSERT_TRUE(payOn(stock, QDate(2025, 3, 1), 204.4, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(changedRows(before, rowsOf(stock, journalBase)), QStringList());
    EXPECT_EQ(bookProblems() + rowsBelowZero(stock), QStringList());
}

// Seed 91173: a charge posted due before a late fee a payment already took
// up raised the taken-up row's due sum with the rows after it; the next
// payment lowered it from there below zero (-4.00).
TEST_F(PaymentRemovalTest, AChargeBeforeATakenUpLateFeeLeavesItsRowAtZero)
{
    Terms terms;
    terms.sold = QDate(2026, 3, 29);
    terms.price = 1709.81;
    terms.taxRate = 0.07;
    terms.financed = 1478.88;
    terms.count = 7;
    terms.payment = 199.36;
    terms.paymentPT = 213.31;
    terms.perYear = 52;
    terms.apr = 0.1254;
    terms.firstDue = terms.sold.addDays(14);
    const qint32 stock = sellNote(u"1FTFW1ET5DE091173"_s, terms);
    qevClsErrorMsgs errors;
    const auto pay = [&](const QDate& date, double amount) {
        bookLateFee(stock, date);
        return payOn(stock, date, amount, errors);
    };
    ASSERT_TRUE(chargeOn(stock, QDate(2026, 3, 31), 167.03, errors));
    ASSERT_TRUE(pay(QDate(2026, 4, 30), 173.7)) << errors.Display().toStdString();
    ASSERT_TRUE(chargeOn(stock, QDate(2026, 4, 23), 53.02, errors));
    ASSERT_TRUE(pay(QDate(2026, 4, 18), 82.21)) << errors.Display().toStdString();
    EXPECT_EQ(bookProblems() + rowsBelowZero(stock), QStringList());
}

void PaymentRemovalTest::runCase(quint32 seed, int index)
{
    std::mt19937 random(seed);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Terms terms;
    terms.sold = QDate(2025, 1, 6).addDays(between(0, 500));
    terms.taxRate = between(0, 1) == 1 ? 0.07 : 0.0;
    terms.financed = fuvModMath::roundTo(uniform(600, 2500), 2);
    terms.price = fuvModMath::roundTo(terms.financed + uniform(100, 900), 2);
    terms.count = between(4, 12);
    terms.perYear = QList<int>{12, 24, 26, 52}.at(between(0, 3));
    terms.apr = fuvModMath::roundTo(uniform(0.05, 0.25), 4);
    const double rate = terms.apr / terms.perYear;
    terms.paymentPT =
        fuvModMath::roundTo(terms.financed * rate / (1 - std::pow(1 + rate, -terms.count)), 2);
    terms.payment = terms.taxRate > 0
                        ? fuvModMath::roundTo(terms.paymentPT / (1 + terms.taxRate), 2)
                        : terms.paymentPT;
    terms.firstDue = terms.sold.addDays(terms.perYear == 12 ? 30 : 14);
    QString context =
        u"seed %1: note sold %2, price %3, financed %4, %5 x %6/%7 (%8 a year) at %9, tax %10"_s
            .arg(seed)
            .arg(terms.sold.toString(Qt::ISODate))
            .arg(terms.price, 0, 'f', 2)
            .arg(terms.financed, 0, 'f', 2)
            .arg(terms.count)
            .arg(terms.payment, 0, 'f', 2)
            .arg(terms.paymentPT, 0, 'f', 2)
            .arg(terms.perYear)
            .arg(terms.apr)
            .arg(terms.taxRate);
    const qint32 stock =
        sellNote(u"1FTFW1ET5DE%1"_s.arg(QString::number(index).rightJustified(6, u'0')), terms);
    const qint32 journalBase = lastJournalId();
    QList<Taken> taken;
    QDate lastCharge = terms.sold;
    const int steps = between(4, 7);
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        const int kind = between(0, 9);
        qevClsErrorMsgs errors;
        bool removed = false;
        if (kind < 5) {
            const QDate date = std::max(lastNotePayment(stock), terms.sold).addDays(between(0, 40));
            const double amount = fuvModMath::roundTo(uniform(0.01, 650), 2);
            context += u"; pay %1 on %2"_s.arg(amount, 0, 'f', 2).arg(date.toString(Qt::ISODate));
            // The late fee the payment books is booked first: a removal
            // keeps it aside, and the payments before it no longer compare.
            if (bookLateFee(stock, date))
                for (Taken& t : taken)
                    t.comparable = false;
            const QStringList before = rowsOf(stock, journalBase);
            if (payOn(stock, date, amount, errors))
                taken.append({before, true});
            else
                context += u" (refused: %1)"_s.arg(errors.Display());
        } else if (kind < 7) {
            const QDate due = lastCharge.addDays(between(0, 60));
            const double amount = fuvModMath::roundTo(uniform(1, 300), 2);
            context +=
                u"; charge %1 due %2"_s.arg(amount, 0, 'f', 2).arg(due.toString(Qt::ISODate));
            if (chargeOn(stock, due, amount, errors)) {
                lastCharge = due;
                for (Taken& t : taken)
                    t.comparable = false;
            } else {
                context += u" (refused: %1)"_s.arg(errors.Display());
            }
        } else if (!taken.isEmpty()) {
            context += u"; remove the last payment"_s;
            ASSERT_TRUE(removeLast(stock, errors))
                << context.toStdString() << ": " << errors.Display().toStdString();
            removed = true;
            const Taken last = taken.takeLast();
            if (last.comparable) {
                const QStringList changed = changedRows(last.before, rowsOf(stock, journalBase));
                EXPECT_TRUE(changed.isEmpty()) << context.toStdString() << "\n"
                                               << changed.join(u'\n').toStdString();
            }
        }
        // The rows of this note after every step; the whole books after a
        // removal and at the end of the case (their checks read every table).
        QStringList problems = rowsBelowZero(stock);
        if (removed || step == steps - 1)
            problems += bookProblems();
        EXPECT_TRUE(problems.isEmpty()) << context.toStdString() << "\n"
                                        << problems.join(u'\n').toStdString();
    }
}

// Random runs of payments, misc charges and last-payment removals on small
// notes, a payment often dated before a later group that paid only charges:
// no invoice is paid beyond its total, no row goes below zero, the books
// balance, and a payment taken back leaves the account as it was before it
// (the late fee it booked aside). Every seed that failed once is an example
// test above.
TEST_F(PaymentRemovalTest, RandomPaymentsChargesAndRemovalsKeepTheBooks)
{
    // A few dozen cases on the server engine keep the run short there.
    const int cases = TestDatabase::engineUnderTest() == SqlEngine::Postgres ? 30 : 200;
    // DXM_REMOVAL_SEED runs that case alone, to look at a failure.
    const int only = qEnvironmentVariableIntValue("DXM_REMOVAL_SEED");
    constexpr int firstSeed = 91000;
    const int from = only > 0 ? only - firstSeed : 0;
    const int to = only > 0 ? from + 1 : cases;
    for (int c = from; c < to && !HasFailure(); ++c)
        runCase(quint32(firstSeed + c), c);
}

// Seed 91628: a payment that went whole to a late fee and a charge left a
// note part of 0.00000000000003 (the amount less the charges it paid), which
// the note booked as a payment row; taking the payment back was refused with
// "Acct Payment not found.".
TEST_F(PaymentRemovalTest, APaymentTheChargesTakeWholeLeavesTheNoteAloneAndCanBeTakenBack)
{
    Terms terms;
    terms.sold = QDate(2025, 3, 14);
    terms.price = 3114.93;
    terms.taxRate = 0.07;
    terms.financed = 2363.72;
    terms.count = 7;
    terms.payment = 318.77;
    terms.paymentPT = 341.08;
    terms.perYear = 52;
    terms.apr = 0.1307;
    terms.firstDue = terms.sold.addDays(14);
    const qint32 stock = sellNote(u"1FTFW1ET5DE091628"_s, terms);
    const qint32 journalBase = lastJournalId();
    qevClsErrorMsgs errors;
    const auto pay = [&](const QDate& date, double amount) {
        bookLateFee(stock, date);
        return payOn(stock, date, amount, errors);
    };
    ASSERT_TRUE(pay(QDate(2025, 3, 22), 221.52)) << errors.Display().toStdString();
    ASSERT_TRUE(chargeOn(stock, QDate(2025, 4, 27), 287.69, errors));
    ASSERT_TRUE(pay(QDate(2025, 4, 20), 382.32)) << errors.Display().toStdString();
    bookLateFee(stock, QDate(2025, 5, 30));
    const QStringList before = rowsOf(stock, journalBase);
    ASSERT_TRUE(payOn(stock, QDate(2025, 5, 30), 235.15, errors)) << errors.Display().toStdString();
    // The payment went whole to the late fee and the charge: the note took
    // nothing, not a fraction of a cent left by subtracting the charges.
    EXPECT_EQ(count(u"tblcustaccts"_s, u"stocknum = ? AND \"actual pmt date\" = ?"_s,
                    {stock, QDate(2025, 5, 30)}),
              0);
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(changedRows(before, rowsOf(stock, journalBase)), QStringList());
    EXPECT_EQ(bookProblems() + rowsBelowZero(stock), QStringList());
}
