#include "PaymentRemovalFixture.h"
#include "common/fuvModMath.h"
#include "deal/qevClsMiscTable.h"
#include "support/TestDatabase.h"

#include <random>

using namespace Qt::Literals::StringLiterals;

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
    const QStringList paid = rowsOf(stock, journalBase);
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(changedRows(takenBack(before, paid), rowsOf(stock, journalBase)), QStringList());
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
    // On the day of the last payment: the account took money on 4/30.
    ASSERT_TRUE(pay(QDate(2026, 4, 30), 82.21)) << errors.Display().toStdString();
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
    const Terms terms = randomTerms(random, QDate(2025, 1, 6), 500, 2500, 12);
    QString context = u"seed %1: "_s.arg(seed) + termsText(terms);
    const qint32 stock =
        sellNote(u"1FTFW1ET5DE%1"_s.arg(QString::number(index).rightJustified(6, u'0')), terms);
    const qint32 journalBase = lastJournalId();
    QList<Taken> taken;
    QSet<qint32> deletedInvoices;
    QDate lastCharge = terms.sold;
    const int steps = between(4, 7);
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        const int kind = between(0, 9);
        qevClsErrorMsgs errors;
        bool removed = false;
        if (kind < 5) {
            const QDate date =
                std::max(lastAccountPayment(stock), terms.sold).addDays(between(0, 40));
            const double amount = fuvModMath::roundTo(uniform(0.01, 650), 2);
            context += u"; pay %1 on %2"_s.arg(amount, 0, 'f', 2).arg(date.toString(Qt::ISODate));
            // The late fee the payment books is booked first: a removal
            // keeps it aside, and the payments before it no longer compare.
            if (bookLateFee(stock, date))
                for (Taken& t : taken)
                    t.comparable = false;
            const QStringList before = rowsOf(stock, journalBase);
            if (payOn(stock, date, amount, errors))
                taken.append({before, rowsOf(stock, journalBase), true});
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
            const qint32 counter = lateCounter(stock);
            ASSERT_TRUE(removeLast(stock, errors))
                << context.toStdString() << ": " << errors.Display().toStdString();
            removed = true;
            EXPECT_EQ(lateCounter(stock), counter) << context.toStdString();
            const Taken last = taken.takeLast();
            // The charges it took up stay taken up when the earlier
            // payments are taken back.
            for (Taken& t : taken)
                t.before = takenBack(t.before, last.paid);
            if (last.comparable) {
                const QStringList changed =
                    changedRows(withoutLateCounter(takenBack(last.before, last.paid)),
                                withoutLateCounter(rowsOf(stock, journalBase)));
                EXPECT_TRUE(changed.isEmpty()) << context.toStdString() << "\n"
                                               << changed.join(u'\n').toStdString();
            }
        }
        // The rows of this note after every step; the whole books after a
        // removal and at the end of the case (their checks read every table).
        QStringList problems =
            rowsBelowZero(stock) + invoicesClaimedByRemovedLines(deletedInvoices);
        if (removed || step == steps - 1)
            problems += bookProblems();
        EXPECT_TRUE(problems.isEmpty()) << context.toStdString() << "\n"
                                        << problems.join(u'\n').toStdString();
    }
}

// A payment's interest and tax invoices go with it when it is taken back,
// while its lines stay with the removed group: the invoice stored next must
// not take one of their ids, or the removed payment's lines would name it.
TEST_F(PaymentRemovalTest, TheInvoiceAfterARemovalIsNotClaimedByTheRemovedPaymentsLines)
{
    Terms terms;
    terms.sold = QDate(2025, 8, 4);
    terms.price = 9093.09;
    terms.taxRate = 0.07;
    terms.financed = 8385.75;
    terms.count = 37;
    terms.payment = 237.93;
    terms.paymentPT = 254.59;
    terms.perYear = 24;
    terms.apr = 0.1501;
    terms.firstDue = QDate(2025, 8, 19);
    const qint32 stock = sellNote(u"1FTFW1ET5DE914014"_s, terms);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(payOn(stock, QDate(2025, 8, 25), 254.59, errors)) << errors.Display().toStdString();
    QSet<qint32> deleted;
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_TRUE(invoicesClaimedByRemovedLines(deleted).isEmpty());
    ASSERT_FALSE(deleted.isEmpty());
    ASSERT_TRUE(chargeOn(stock, QDate(2025, 9, 1), 25, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(payOn(stock, QDate(2025, 8, 25), 254.59, errors)) << errors.Display().toStdString();
    const QStringList claimed = invoicesClaimedByRemovedLines(deleted);
    EXPECT_TRUE(claimed.isEmpty()) << claimed.join(u'\n').toStdString();
}

// Random runs of payments, misc charges and last-payment removals on small
// notes, a payment often dated before a later group that paid only charges:
// no invoice is paid beyond its total, no row goes below zero, the books
// balance, a payment taken back leaves the account as it was before it
// (the late fee it booked and the misc charges it took up aside), and no
// invoice stored after a removal takes an id that the removed payment's
// lines name. Every seed that failed once is an example test above.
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
    const QStringList paid = rowsOf(stock, journalBase);
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(changedRows(takenBack(before, paid), rowsOf(stock, journalBase)), QStringList());
    EXPECT_EQ(bookProblems() + rowsBelowZero(stock), QStringList());
}

// Seed 92005: a payment over-paid the note and paid its own over-payment
// fee of 200.00; a later payment of the same day paid a charge due before
// that fee and an over-payment of its own, 200.00 in all. Taking it back
// took back the first payment's 200.00 row instead of its own, so the fee
// stood open again while the first payment's line still paid it, and a
// payment dated two days before the fee paid it a second time.
TEST_F(PaymentRemovalTest, TakingBackAPaymentLeavesTheRowsAnotherPaymentOfItsDayPaid)
{
    Terms terms;
    terms.sold = QDate(2026, 3, 6);
    terms.price = 1696.41;
    terms.financed = 972.07;
    terms.count = 24;
    terms.payment = 42.21;
    terms.paymentPT = 42.21;
    terms.perYear = 52;
    terms.apr = 0.1736;
    terms.firstDue = terms.sold.addDays(14);
    const qint32 stock = sellNote(u"1FTFW1ET5DE092005"_s, terms);
    const qint32 journalBase = lastJournalId();
    qevClsErrorMsgs errors;
    const auto pay = [&](const QDate& date, double amount) {
        bookLateFee(stock, date);
        return payOn(stock, date, amount, errors);
    };
    ASSERT_TRUE(pay(QDate(2026, 3, 20), 1100.00)) << errors.Display().toStdString();
    ASSERT_TRUE(pay(QDate(2026, 5, 6), 200.00)) << errors.Display().toStdString();
    ASSERT_TRUE(chargeOn(stock, QDate(2026, 4, 25), 58.47, errors));
    const QStringList before = rowsOf(stock, journalBase);
    ASSERT_TRUE(pay(QDate(2026, 5, 6), 200.00)) << errors.Display().toStdString();
    const QStringList paid = rowsOf(stock, journalBase);
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(changedRows(takenBack(before, paid), rowsOf(stock, journalBase)), QStringList());
    ASSERT_TRUE(pay(QDate(2026, 5, 6), 200.00)) << errors.Display().toStdString();
    EXPECT_EQ(overpaidInvoices(stock) + bookProblems() + rowsBelowZero(stock), QStringList());
}

// A note paid one cent past zero: a payment of 100.00 that day is an
// over-payment fee of 100.01 with 100.00 paid on it (group A), and 50.00
// more pays A's last cent and 49.99 on a fee of its own (group B). Taking B
// back takes only what B wrote: A's fee, its invoice and A's ledger rows
// stay, and A can still be taken back after it.
TEST_F(PaymentRemovalTest, TakingBackAPaymentLeavesTheOverPaymentFeeAnotherPaymentCharged)
{
    Terms terms;
    terms.sold = QDate(2026, 3, 6);
    terms.price = 1696.41;
    terms.financed = 972.07;
    terms.count = 24;
    terms.payment = 42.21;
    terms.paymentPT = 42.21;
    terms.perYear = 52;
    terms.apr = 0.1736;
    terms.firstDue = terms.sold.addDays(14);
    const qint32 stock = sellNote(u"1FTFW1ET5DE092117"_s, terms);
    const qint32 journalBase = lastJournalId();
    const QDate day(2026, 3, 20);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(payOn(stock, day, noteQuote(stock, day), errors)) << errors.Display().toStdString();
    ASSERT_EQ(statusOf(stock), 5);
    // The last paid row one cent past zero, as an earlier rounding left it.
    execute(u"UPDATE tblcustaccts SET Principal = ?, \"total tax\" = ? WHERE stocknum = ? AND "
            u"Number = (SELECT MAX(Number) FROM tblcustaccts WHERE stocknum = ? AND \"actual pmt "
            u"date\" IS NOT NULL)"_s,
            {-0.01, 0.0, stock, stock});
    ASSERT_EQ(fuvModMath::roundTo(noteQuote(stock, day), 2), -0.01);
    // That row is the one below zero from here on.
    const QStringList belowZero = rowsBelowZero(stock);

    const QStringList beforeA = rowsOf(stock, journalBase);
    ASSERT_TRUE(payOn(stock, day, 100.00, errors)) << errors.Display().toStdString();
    const qint32 groupA = value(u"SELECT MAX(id) FROM tblPaymentGroup"_s).toInt();
    const qint32 feeA =
        value(u"SELECT l.invoiceID FROM tblPaymentLines l JOIN tblPayment p ON p.id = "
              u"l.paymentID WHERE p.paymentGroupID = ?"_s,
              {groupA})
            .toInt();
    EXPECT_NEAR(value(u"SELECT SUM(amount) FROM tblMiscInvoiceLines WHERE invoiceID = ?"_s, {feeA})
                    .toDouble(),
                100.01, 0.005);
    const QStringList paidA = rowsOf(stock, journalBase);
    ASSERT_TRUE(payOn(stock, day, 50.00, errors)) << errors.Display().toStdString();
    const qint32 groupB = value(u"SELECT MAX(id) FROM tblPaymentGroup"_s).toInt();
    ASSERT_GT(groupB, groupA);
    // B paid A's last cent and 49.99 on its own fee.
    EXPECT_NEAR(value(u"SELECT SUM(l.amount) FROM tblPaymentLines l JOIN tblPayment p ON p.id = "
                      u"l.paymentID WHERE p.paymentGroupID = ? AND l.invoiceID = ?"_s,
                      {groupB, feeA})
                    .toDouble(),
                0.01, 0.005);

    const QStringList paidB = rowsOf(stock, journalBase);
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(changedRows(takenBack(paidA, paidB), rowsOf(stock, journalBase)), QStringList());
    EXPECT_EQ(overpaidInvoices(stock) + bookProblems(), QStringList());
    EXPECT_EQ(rowsBelowZero(stock), belowZero);

    errors.Clear();
    ASSERT_TRUE(removeLast(stock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(changedRows(takenBack(beforeA, paidA), rowsOf(stock, journalBase)), QStringList());
    EXPECT_EQ(overpaidInvoices(stock) + bookProblems(), QStringList());
    EXPECT_EQ(rowsBelowZero(stock), belowZero);
}

// Two payments of a day each paid a charge of 12.03; the second one's
// charge has since gone from the ledger with its rows (as the removal of
// an over-payment fee once took it). Taking that payment back finds no rows
// of its own and takes none of the first one's: it is refused with a
// reason, the first charge stays paid, and the next payment does not pay
// it again.
TEST_F(PaymentRemovalTest, APaymentWhoseRowsAreGoneTakesNoneOfAnotherPaymentsRows)
{
    Terms terms;
    terms.sold = QDate(2026, 3, 6);
    terms.price = 1696.41;
    terms.financed = 972.07;
    terms.count = 24;
    terms.payment = 42.21;
    terms.paymentPT = 42.21;
    terms.perYear = 52;
    terms.apr = 0.1736;
    terms.firstDue = terms.sold.addDays(14);
    const qint32 stock = sellNote(u"1FTFW1ET5DE093117"_s, terms);
    const qint32 journalBase = lastJournalId();
    const QDate day(2026, 3, 10);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(chargeOn(stock, day, 12.03, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(payOn(stock, day, 12.03, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(chargeOn(stock, day, 12.03, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(payOn(stock, day, 12.03, errors)) << errors.Display().toStdString();
    const qint32 second =
        value(u"SELECT MAX(ID) FROM tblcustacctsmisc WHERE stocknum = ?"_s, {stock}).toInt();
    qevClsMiscTable ledger;
    ledger.setStocknum(stock);
    QString qbid;
    ASSERT_TRUE(ledger.removePostedCharge(second, errors, qbid)) << errors.Display().toStdString();
    ASSERT_NEAR(miscOwed(stock), 0, 0.005);
    const QStringList before = rowsOf(stock, journalBase);

    EXPECT_FALSE(removeLast(stock, errors));
    EXPECT_EQ(errors.Display(), u"The payment cannot be taken back: the misc charges it paid are "
                                u"no longer on the account as it paid them."_s);
    EXPECT_EQ(changedRows(before, rowsOf(stock, journalBase)), QStringList());
    EXPECT_NEAR(miscOwed(stock), 0, 0.005);

    errors.Clear();
    ASSERT_TRUE(payOn(stock, day, 12.03, errors)) << errors.Display().toStdString();
    EXPECT_NEAR(miscOwed(stock), 0, 0.005);
    EXPECT_EQ(overpaidInvoices(stock) + rowsBelowZero(stock), QStringList());
}
