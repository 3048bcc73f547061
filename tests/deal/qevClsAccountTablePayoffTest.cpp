#include "NoteFixture.h"
#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "db/Module1.h"
#include "deal/NotePayoff.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
const QDate payoffContract{2024, 1, 1};
} // namespace

TEST_F(NoteTest, PayoffOnTheContractDateIsTheAmountFinanced)
{
    NoteTerms untaxed;
    untaxed.payment = 300;
    auto note = addNote(untaxed);
    QDate date = payoffContract;
    EXPECT_CENTS(note->calculatePayoff(date, false, false), 5000.00);
    EXPECT_CENTS(note->calculatePayoff(date, true, false), 7200.00) << "full amount";
}

TEST_F(NoteTest, PayoffAddsSimpleInterestOnPrincipalPlusTaxByActualDays)
{
    auto note = addNote();
    // 5,000 x 0.2 x 30 / 365 = 82.19; leap year or not, the year has 365 days.
    QDate date = payoffContract.addDays(30);
    EXPECT_CENTS(note->calculatePayoff(date, false, false), 5082.19);
    // Special credit: no financed tax.
    EXPECT_CENTS(note->calculatePayoff(date, false, true), 5082.19 - 327.10);
}

TEST_F(NoteTest, OneInterestRuleCarriedInterestIsNeverCompounded)
{
    // Last paid row: P 5,000, S 12, T 300, rate 0.18, 30 days later:
    // 12 + 5,300 x 30/365 x 0.18 = 90.41095890 (not 90.588 on P + S + T).
    NoteRow reference;
    reference.principal = 5000;
    reference.shortInt = 12;
    reference.totalTax = 300;
    reference.financeChargeRemaining = 1000;
    reference.actualPmtDate = payoffContract;
    const double accrued = NotePayoff::accruedInterest(reference, 0.18, payoffContract.addDays(30));
    EXPECT_NEAR(12 + accrued, 90.41095890, 1e-8);

    // Carried and accrued never pass the finance charge still unpaid.
    reference.financeChargeRemaining = 50;
    EXPECT_NEAR(12 + NotePayoff::accruedInterest(reference, 0.18, payoffContract.addDays(30)), 50.0,
                1e-9);

    // A date before the payment counts its days backwards: the interest is
    // negative, with no floor.
    reference.financeChargeRemaining = 1000;
    EXPECT_NEAR(NotePayoff::accruedInterest(reference, 0.18, payoffContract.addDays(-10)),
                -5300 * 0.18 * 10 / 365.0, 1e-9);
}

TEST_F(NoteTest, PayoffBeforeTheLastPaymentTakesOffTheInterestOfTheDaysBetween)
{
    auto note = addNote();
    pay(*note, 300, payoffContract.addDays(30));
    QDate atPayment = payoffContract.addDays(30);
    QDate before = payoffContract.addDays(10);
    const double payoffAtPayment = note->calculatePayoff(atPayment, false, false);
    EXPECT_CENTS(payoffAtPayment, 5000.00 - 203.56 - 14.25);
    // 20 days back on the principal and tax left after the payment.
    const NoteRow first = row(101, 1);
    const double back = (first.principal + first.totalTax) * 0.2 * -20 / 365.0;
    EXPECT_CENTS(note->calculatePayoff(before, false, false),
                 payoffAtPayment + fuvModMath::roundTo(back, 2));
}

TEST_F(NoteTest, PayoffInterestIsCappedAtTheFinanceChargeLessCarriedInterest)
{
    auto note = addNote();
    pay(*note, 60, payoffContract.addDays(30)); // 22.19 carried
    QDate farLater = payoffContract.addDays(5000);
    const NoteRow last = row(101, 1);
    EXPECT_CENTS(note->calculatePayoff(farLater, false, false),
                 last.principal + last.totalTax + last.financeChargeRemaining);
}

TEST_F(NoteTest, PayoffWithTheEmptyDateUsesToday)
{
    auto note = addNote();
    QDate date = EmptyDates::noDate();
    note->calculatePayoff(date, false, false);
    EXPECT_EQ(date, QDate::currentDate());
    auto none = noteOf({});
    none->setStocknum(999);
    QDate other = payoffContract;
    EXPECT_EQ(none->calculatePayoff(other, false, false), 0.0);
}

TEST_F(NoteTest, PayoffTakesOffTheTaxOnCarPrincipalPaidWithoutTax)
{
    auto note = addNote();
    pay(*note, 300, payoffContract.addDays(30), true); // 217.81 principal, no tax
    QDate date = payoffContract.addDays(30);
    const NoteRow first = row(101, 1);
    // Tax owed is the opening tax less 7 % of the car principal paid.
    const double expected = 0 + first.principal + 0 + (327.10 - 0.07 * 217.81);
    EXPECT_CENTS(note->calculatePayoff(date, false, false), expected);

    // A last row paid with no principal and no tax left owes nothing: the
    // payment that paid the note off took the tax with the principal, and
    // the correction alone (-15.25) would quote money back on a closed note.
    execute(u"UPDATE tblcustaccts SET Principal = 0, \"total tax\" = 0 WHERE stocknum = 101 "
            u"AND Number = 1"_s);
    EXPECT_CENTS(note->calculatePayoff(date, false, false), 0);
}

// The payoff paid on its date closes the note whatever the tax its rows
// hold: the installments it fills split car principal and tax in the ratio
// the note still owes them, and the row that closes it leaves no principal,
// no tax and no extra row.
TEST_F(NoteTest, PayingThePayoffClosesTheNote)
{
    struct Case {
        const char* name;
        qint32 stock;
        double openingTax;
        bool firstIsSpecialCredit;
        int payoffDay;
        double taxPaid; // by the payoff
    };
    const Case cases[] = {
        // 4,860.80 = 4,469.34 + 312.85 + 78.61 of interest over 30 days.
        {"after an installment", 101, 327.10, false, 60, 312.85},
        // 4,766.94: the tax correction takes 7 % of the 217.81 paid without
        // tax off the tax owed: 327.10 - 15.25 = 311.85.
        {"after a special credit", 102, 327.10, true, 30, 311.85},
        // A note whose opening tax (625.00) is more than 7 % of its
        // principal (4,375.00): the tax owed after an installment is what
        // its rows hold less the rate's share of what it paid.
        {"opening tax above the rate", 103, 625.00, false, 60, 610.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto note = addNote({.stock = c.stock, .salesTax = c.openingTax});
        pay(*note, 300, payoffContract.addDays(30), c.firstIsSpecialCredit);
        const qsizetype paidBefore = rows(c.stock).size();
        QDate date = payoffContract.addDays(c.payoffDay);
        const double payoff = fuvModMath::roundTo(note->calculatePayoff(date, false, false), 2);
        const NotePaymentFigures paid = pay(*note, payoff, date);
        EXPECT_CENTS(paid.carPrincipalPaid + paid.interestPaid + paid.taxPaid, payoff);
        EXPECT_CENTS(paid.taxPaid, c.taxPaid);

        const QList<NoteRow> all = rows(c.stock);
        const NoteRow* lastPaid = nullptr;
        for (const NoteRow& r : all) {
            if (!r.paid() || r.number < 2)
                continue;
            lastPaid = &r;
            EXPECT_EQ(r.shortInt, 0.0) << r.number;
            EXPECT_GE(r.principal, 0.0) << r.number;
            EXPECT_GE(r.totalTax, 0.0) << r.number;
        }
        ASSERT_TRUE(lastPaid);
        EXPECT_EQ(lastPaid->principal, 0.0);
        EXPECT_EQ(lastPaid->totalTax, 0.0);
        EXPECT_EQ(all.size(), paidBefore);
        EXPECT_TRUE(std::none_of(all.cbegin(), all.cend(),
                                 [](const NoteRow& r) { return r.isExtraRow(); }));
        EXPECT_CENTS(note->calculatePayoff(date, false, false), 0);
    }
}

TEST_F(NoteTest, UndoOfAPaymentOverTwoRowsClearsThemAndDeletesTheExtraRow)
{
    auto note = addNote();
    for (int i = 1; i <= 5; ++i)
        pay(*note, 300, payoffContract.addMonths(i));
    const NoteRow fifth = row(101, 5);
    pay(*note, 450, payoffContract.addMonths(6)); // row 6 full, row 7 half, 7.1
    EXPECT_EQ(note->lateHandler().getLateNumber(), 6);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(note->UndoPayment(450, errors)) << errors.Display().toStdString();
    EXPECT_FALSE(row(101, 6).paid());
    EXPECT_EQ(row(101, 6).pmtAmt, 0.0);
    EXPECT_FALSE(row(101, 7).paid());
    EXPECT_EQ(count(u"tblcustaccts"_s, u"stocknum = 101 AND Number > 7 AND Number < 8"_s), 0);
    // The cleared rows hold 0 in every running column, not an empty value.
    EXPECT_EQ(count(u"tblcustaccts"_s,
                    u"stocknum = 101 AND Number IN (6, 7) AND \"pmt amt\" = 0 AND "
                    u"\"int pmt\" = 0 AND \"princ pmt\" = 0 AND \"tax pmt\" = 0 AND "
                    u"Principal = 0 AND \"total tax\" = 0 AND \"finance charge remaining\" = 0 "
                    u"AND IntTaxCar = 0 AND \"real cumlative interest\" = 0 AND "
                    u"\"short int\" = 0 AND \"actual pmt date\" IS NULL"_s),
              2);
    // The note is back where the fifth payment left it; the late counter is
    // the payment removal's to restore, the undo leaves it alone.
    QDate date = payoffContract.addMonths(6);
    EXPECT_CENTS(note->calculatePayoff(date, false, false),
                 fifth.principal + fifth.totalTax +
                     NotePayoff::accruedInterest(fifth, 0.2, payoffContract.addMonths(6)));
    EXPECT_EQ(note->lateHandler().getLateNumber(), 6);
}

TEST_F(NoteTest, UndoOfAPaymentOnAnExtraRowKeepsTheRowCleared)
{
    auto note = addNote();
    pay(*note, 100, payoffContract.addDays(30)); // row 1 part, 1.1 waits
    pay(*note, 50, payoffContract.addDays(40));  // on 1.1, leaves 1.2
    qevClsErrorMsgs errors;
    ASSERT_TRUE(note->UndoPayment(50, errors));
    const NoteRow extra = row(101, 1.1);
    EXPECT_FALSE(extra.paid());
    EXPECT_EQ(extra.pmtAmt, 0.0);
    EXPECT_EQ(count(u"tblcustaccts"_s, u"stocknum = 101 AND Number > 1.15 AND Number < 2"_s), 0);
    EXPECT_TRUE(row(101, 1).paid());
}

TEST_F(NoteTest, UndoTakesOffOnlyTheLastOfTwoPaymentsOnOneDay)
{
    auto note = addNote();
    const QDate day = payoffContract.addDays(30);
    pay(*note, 300, day);
    pay(*note, 300, day);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(note->UndoPayment(300, errors));
    EXPECT_TRUE(row(101, 1).paid());
    EXPECT_FALSE(row(101, 2).paid());
}

TEST_F(NoteTest, UndoOfZeroChangesNothingAndAWrongAmountIsNotFound)
{
    auto note = addNote();
    pay(*note, 300, payoffContract.addDays(30));
    qevClsErrorMsgs errors;
    EXPECT_TRUE(note->UndoPayment(0, errors));
    EXPECT_TRUE(row(101, 1).paid());
    EXPECT_FALSE(note->UndoPayment(250, errors));
    EXPECT_EQ(messages(errors), QStringList{u"Acct Payment not found."_s});
    EXPECT_TRUE(row(101, 1).paid());

    auto fresh = addNote({.stock = 102});
    qevClsErrorMsgs none;
    EXPECT_FALSE(fresh->UndoPayment(100, none)) << "nothing has been paid";
    EXPECT_EQ(messages(none), QStringList{u"Acct Payment not found."_s});
}

TEST_F(NoteTest, ANoteWhoseOpeningRowHoldsNoInstallmentIsPaidOffFromThatRow)
{
    // With nothing in the opening row's payment every row reads as unpaid;
    // the opening row is still the one the payoff starts from.
    auto note = addNote();
    execute(u"UPDATE tblcustaccts SET \"pmt amt\" = 0 WHERE stocknum = ? AND Number = 0"_s,
            {101});
    const NoteRows rows(Module1::getDatabase(), 101);
    ASSERT_GT(rows.rows().size(), 1);
    EXPECT_EQ(rows.lastPaid(), 0);
    QDate date = payoffContract;
    EXPECT_CENTS(note->calculatePayoff(date, false, false), 5000.00);
}

// The payoff is what closes the note: its parts added up exactly and the sum
// taken to the cent. Each part in cents first (1,970.65 + 137.94 + 94.48)
// quoted 2,203.07 against the 2,203.08 the rows hold, and paid, the quote
// left the note open.
TEST_F(NoteTest, PayoffIsTheSumOfItsPartsTakenToTheCentAndPaidItClosesTheNote)
{
    NoteTerms terms;
    terms.aprPT = 0.0448071;
    figures->taxRate = 0.07;
    auto note = addNote(terms);
    execute(u"UPDATE tblcustaccts SET Principal = ?, \"total tax\" = ? WHERE stocknum = ? AND "
            u"Number = 0"_s,
            {1970.6538, 137.944999, terms.stock});
    // A year on 2,108.598799 at 0.0448071: 94.48 of interest.
    QDate day = payoffContract.addDays(365);
    const double quoted = note->calculatePayoff(day, false, false);
    EXPECT_CENTS(quoted, 2203.08);
    const NotePaymentFigures paid = pay(*note, fuvModMath::roundTo(quoted, 2), day);
    EXPECT_CENTS(paid.carPrincipalPaid, 1970.6538);
    EXPECT_CENTS(paid.taxPaid, 137.944999);
    EXPECT_CENTS(paid.interestPaid, 94.48);
    const QList<NoteRow> all = rows(terms.stock);
    const auto last =
        std::find_if(all.crbegin(), all.crend(), [](const NoteRow& r) { return r.paid(); });
    ASSERT_NE(last, all.crend());
    EXPECT_EQ(last->principal, 0);
    EXPECT_EQ(last->totalTax, 0);
    EXPECT_EQ(last->shortInt, 0);
    EXPECT_CENTS(note->calculatePayoff(day, false, false), 0);
}

// A cent short of the payoff pays like any other payment and closes nothing;
// the cent it leaves is the next quote, and that closes the note.
TEST_F(NoteTest, ACentShortOfThePayoffLeavesTheCentToPay)
{
    auto note = addNote();
    QDate day = payoffContract.addDays(45);
    const double quoted = fuvModMath::roundTo(note->calculatePayoff(day, false, false), 2);
    pay(*note, fuvModMath::roundTo(quoted - 0.01, 2), day);
    EXPECT_CENTS(note->calculatePayoff(day, false, false), 0.01);
    pay(*note, 0.01, day);
    EXPECT_CENTS(note->calculatePayoff(day, false, false), 0);
    const QList<NoteRow> paid = rows(101);
    const auto last = std::find_if(paid.crbegin(), paid.crend(),
                                   [](const NoteRow& r) { return r.paid(); });
    ASSERT_NE(last, paid.crend());
    EXPECT_EQ(last->principal, 0);
    EXPECT_EQ(last->totalTax, 0);
}
