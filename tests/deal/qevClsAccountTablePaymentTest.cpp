#include "NoteFixture.h"
#include "common/EmptyDates.h"

using namespace Qt::Literals::StringLiterals;

namespace {
const QDate paymentContract{2024, 1, 1};
const QDate thirtyDaysLater = paymentContract.addDays(30);
} // namespace

TEST_F(NoteTest, OpeningRowHoldsTheWorkedExampleBalances)
{
    addNote();
    const NoteRow opening = row(101, 0);
    EXPECT_CENTS(opening.totalTax, 327.10);
    EXPECT_CENTS(opening.principal + opening.totalTax, 5000.00);
    EXPECT_CENTS(opening.intTaxCar, 7200.00);
    EXPECT_CENTS(opening.financeChargeRemaining, 2200.00);
    EXPECT_CENTS(opening.pmtAmt, 300.00);
    EXPECT_EQ(opening.actualPmtDate, paymentContract);
    EXPECT_EQ(rows(101).size(), 25);
}

TEST_F(NoteTest, PaymentOfOneInstallmentSplitsInterestPrincipalAndTax)
{
    auto note = addNote();
    const NotePaymentFigures paid = pay(*note, 300, thirtyDaysLater);
    const NoteRow first = row(101, 1);
    EXPECT_CENTS(first.intPmt, 82.19);
    EXPECT_CENTS(first.princPmt, 203.56);
    EXPECT_CENTS(first.taxPmt, 14.25);
    EXPECT_CENTS(first.shortInt, 0);
    EXPECT_EQ(first.actualPmtDate, thirtyDaysLater);
    EXPECT_CENTS(first.principal + first.totalTax, 5000.00 - 203.56 - 14.25);
    EXPECT_CENTS(first.intTaxCar, 6900.00);
    EXPECT_CENTS(first.financeChargeRemaining, 2200.00 - 82.19);
    EXPECT_EQ(rows(101).size(), 25) << "no extra row";
    EXPECT_CENTS(paid.interestPaid, 82.19);
    EXPECT_CENTS(paid.carPrincipalPaid, 203.56);
    EXPECT_CENTS(paid.taxPaid, 14.25);
    EXPECT_CENTS(paid.itemizedPrincipalPaid, 0);
}

TEST_F(NoteTest, PaymentBelowTheInterestCarriesTheRestAndLeavesAnExtraRow)
{
    auto note = addNote();
    pay(*note, 60, thirtyDaysLater);
    const NoteRow first = row(101, 1);
    EXPECT_CENTS(first.intPmt, 60.00);
    EXPECT_CENTS(first.shortInt, 22.19);
    EXPECT_CENTS(first.princPmt, 0);
    EXPECT_CENTS(first.taxPmt, 0);
    const NoteRow extra = row(101, 1.1);
    EXPECT_FALSE(extra.paid());
    EXPECT_EQ(extra.pmtDate, first.pmtDate);

    // The next payment takes the carried interest first and at most the 240
    // left of the installment on the extra row; the rest flows to row 2.
    pay(*note, 300, thirtyDaysLater);
    const NoteRow rest = row(101, 1.1);
    EXPECT_CENTS(rest.pmtAmt, 240.00);
    EXPECT_CENTS(rest.intPmt, 22.19);
    EXPECT_CENTS(row(101, 2).pmtAmt, 60.00);
}

TEST_F(NoteTest, PaymentOfSeveralInstallmentsFlowsOnRowByRow)
{
    auto note = addNote();
    const NotePaymentFigures paid = pay(*note, 650, thirtyDaysLater);
    EXPECT_CENTS(row(101, 1).princPmt, 203.56);
    EXPECT_CENTS(row(101, 1).taxPmt, 14.25);
    const NoteRow second = row(101, 2);
    EXPECT_CENTS(second.pmtAmt, 300.00);
    EXPECT_CENTS(second.intPmt, 0);
    EXPECT_CENTS(second.princPmt, 280.37);
    EXPECT_CENTS(second.taxPmt, 19.63);
    const NoteRow third = row(101, 3);
    EXPECT_CENTS(third.pmtAmt, 50.00);
    EXPECT_CENTS(third.princPmt, 46.73);
    EXPECT_CENTS(third.taxPmt, 3.27);
    EXPECT_FALSE(row(101, 3.1).paid());
    EXPECT_CENTS(paid.interestPaid + paid.carPrincipalPaid + paid.taxPaid, 650.00);
}

TEST_F(NoteTest, ItemizedPrincipalIsPaidFirstWithoutTaxAndCarriesTheInterest)
{
    figures->itemizedStart = 400;
    auto note = addNote();
    const NotePaymentFigures paid = pay(*note, 300, thirtyDaysLater);
    const NoteRow first = row(101, 1);
    EXPECT_CENTS(first.princPmt, 300.00);
    EXPECT_CENTS(first.intPmt, 0);
    EXPECT_CENTS(first.taxPmt, 0);
    EXPECT_CENTS(first.shortInt, 82.19);
    EXPECT_CENTS(paid.itemizedPrincipalPaid, 300.00);
    EXPECT_CENTS(paid.carPrincipalPaid, 0);

    // 100 of itemized principal is left: it goes first, then the carried
    // interest, then car principal with its tax.
    pay(*note, 300, thirtyDaysLater);
    const NoteRow second = row(101, 2);
    EXPECT_CENTS(second.intPmt, 82.19);
    EXPECT_CENTS(second.princPmt, 100.00 + (300 - 100 - 82.19) / 1.07);
}

TEST_F(NoteTest, SpecialCreditAndNotesWithoutTaxPayNoTax)
{
    auto note = addNote();
    const NotePaymentFigures special = pay(*note, 300, thirtyDaysLater, true);
    EXPECT_CENTS(row(101, 1).taxPmt, 0);
    EXPECT_CENTS(row(101, 1).princPmt, 300 - 82.19);
    EXPECT_CENTS(special.taxPaid, 0);

    NoteTerms untaxed;
    untaxed.stock = 102;
    untaxed.payment = 300.004;
    auto plain = addNote(untaxed);
    EXPECT_CENTS(row(102, 0).totalTax, 0);
    pay(*plain, 300, thirtyDaysLater);
    EXPECT_CENTS(row(102, 1).taxPmt, 0);
    EXPECT_CENTS(row(102, 1).princPmt, 300 - 82.19);
}

TEST_F(NoteTest, InterestDueIsCutToTheFinanceChargeRemaining)
{
    NoteTerms terms;
    terms.paymentPT = 210; // 24 x 210 = 5,040: only 40 of finance charge
    terms.payment = 203;
    auto note = addNote(terms);
    pay(*note, 100, thirtyDaysLater);
    const NoteRow first = row(101, 1);
    EXPECT_CENTS(first.intPmt, 40.00);
    EXPECT_CENTS(first.financeChargeRemaining, 0);
    EXPECT_CENTS(first.shortInt, 0);
}

TEST_F(NoteTest, TenPartialPaymentsOnOneInstallmentNeverTakeTheNextInstallmentsNumber)
{
    auto note = addNote();
    for (int i = 0; i < 12; ++i)
        pay(*note, 10, thirtyDaysLater);
    QList<double> numbers;
    for (const NoteRow& r : rows(101))
        if (r.installment() == 1)
            numbers.append(r.number);
    EXPECT_EQ(numbers.size(), 13);
    for (qsizetype i = 1; i < numbers.size(); ++i)
        EXPECT_LT(numbers[i - 1], numbers[i]);
    EXPECT_LT(numbers.last(), 2.0);
    EXPECT_FALSE(row(101, 2).paid());
}

TEST_F(NoteTest, DeferredAmountsSplitIntoCarPrincipalTaxAndItemizedPrincipal)
{
    auto note = addNote();
    figures->itemizedForPayment = 100;
    execute(u"INSERT INTO tblDeferred (ID, Stock_Number, Deferred_Code, Deferred_Amount) "
            u"VALUES (1, 101, 0, 500)"_s);
    execute(u"INSERT INTO tblcustacctsmisc (stocknum, Number, ID, \"for id\", "
            u"\"amount paid or charged\") VALUES (101, 0, 1, 0, -500), (101, 1, 1, 0, 207)"_s);
    NotePaymentFigures paid;
    paid.deferredTax = 99; // set, not added
    QDate date = thirtyDaysLater;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(note->makePayment(0, date, 0, 207, paid.carPrincipalPaid,
                                  paid.itemizedPrincipalPaid, paid.interestPaid, paid.taxPaid,
                                  false, paid.deferredTax, errors));
    // All 207 deferred paid so far, 100 of it itemized: 107 is car principal
    // with its tax.
    EXPECT_CENTS(paid.carPrincipalPaid, 100.00);
    EXPECT_CENTS(paid.deferredTax, 7.00);
    EXPECT_CENTS(paid.itemizedPrincipalPaid, 100.00);
    EXPECT_FALSE(row(101, 1).paid()) << "a note amount of 0 leaves the rows alone";
}

TEST_F(NoteTest, PaymentMovesTheLateCounterToTheLastInstallmentPaidInFull)
{
    auto note = addNote();
    pay(*note, 650, thirtyDaysLater);
    EXPECT_EQ(note->lateHandler().getLateNumber(), 2);
}

TEST_F(NoteTest, TheWorkerAppliesThePaymentAndLeavesTheLateCounterToTheEntry)
{
    auto note = addNote();
    const qint16 before = note->lateHandler().getLateNumber();
    NotePaymentFigures paid;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(note->makePaymentWithformat(650, thirtyDaysLater, 0, 0, paid.carPrincipalPaid,
                                            paid.itemizedPrincipalPaid, paid.interestPaid,
                                            paid.taxPaid, false, paid.deferredTax, errors))
        << errors.Display().toStdString();
    EXPECT_TRUE(row(101, 2).paid()) << "the excess flows on to the next installment";
    EXPECT_EQ(note->lateHandler().getLateNumber(), before);
}

TEST_F(NoteTest, PaymentDatedToTheOldEmptyDateIsTakenAsToday)
{
    NoteTerms terms;
    terms.contractDate = QDate::currentDate().addDays(-30);
    terms.firstPayment = QDate::currentDate();
    auto note = addNote(terms);
    NotePaymentFigures paid;
    QDate date = EmptyDates::noDate();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(note->makePayment(300, date, 0, 0, paid.carPrincipalPaid,
                                  paid.itemizedPrincipalPaid, paid.interestPaid, paid.taxPaid,
                                  false, paid.deferredTax, errors));
    EXPECT_EQ(date, QDate::currentDate());
    EXPECT_EQ(row(101, 1).actualPmtDate, QDate::currentDate());
}

TEST_F(NoteTest, RefusedPaymentsLeaveTheTableAsItWas)
{
    auto note = addNote();
    pay(*note, 300, thirtyDaysLater);
    const QList<NoteRow> before = rows(101);
    const auto refused = [&](double amount, const QDate& date, const QString& start) {
        NotePaymentFigures paid;
        QDate on = date;
        qevClsErrorMsgs errors;
        EXPECT_FALSE(note->makePayment(amount, on, 0, 0, paid.carPrincipalPaid,
                                       paid.itemizedPrincipalPaid, paid.interestPaid, paid.taxPaid,
                                       false, paid.deferredTax, errors))
            << amount;
        ASSERT_EQ(errors.Count(), 1);
        EXPECT_TRUE(messages(errors).first().startsWith(start))
            << messages(errors).first().toStdString();
        EXPECT_CENTS(paid.interestPaid + paid.carPrincipalPaid + paid.taxPaid, 0);
        const QList<NoteRow> after = rows(101);
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].pmtAmt, before[i].pmtAmt);
            EXPECT_EQ(after[i].actualPmtDate, before[i].actualPmtDate);
        }
    };
    refused(-5, thirtyDaysLater.addDays(5), u"A payment on the note cannot be negative."_s);
    refused(100, paymentContract.addDays(-1),
            u"The payment date 12/31/2023 is before the contract date"_s);
    refused(100, thirtyDaysLater.addDays(-1),
            u"The payment date 1/30/2024 is before the last payment"_s);
    refused(9000, thirtyDaysLater.addDays(5),
            u"The payment of 9,000.00 is more than the payoff of 4,795.29 on 2/5/2024."_s);
    EXPECT_EQ(note->lateHandler().getLateNumber(), 1);

    // A payment of 0 is no payment: accepted, nothing changes.
    NotePaymentFigures nothing;
    QDate date = thirtyDaysLater.addDays(5);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(note->makePayment(0, date, 0, 0, nothing.carPrincipalPaid,
                                  nothing.itemizedPrincipalPaid, nothing.interestPaid,
                                  nothing.taxPaid, false, nothing.deferredTax, errors));
    EXPECT_EQ(rows(101).size(), before.size());
}

TEST_F(NoteTest, PaymentOnAStockNumberWithoutTableIsRefused)
{
    auto note = noteOf({});
    NotePaymentFigures paid;
    QDate date = thirtyDaysLater;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(note->makePayment(100, date, 0, 0, paid.carPrincipalPaid,
                                   paid.itemizedPrincipalPaid, paid.interestPaid, paid.taxPaid,
                                   false, paid.deferredTax, errors));
    EXPECT_EQ(messages(errors),
              QStringList{u"Stock number 101 has no installment table to take a payment."_s});
    EXPECT_EQ(count(u"tblLate"_s), 0);
}

TEST_F(NoteTest, AnInstallmentThatAlreadyHoldsItsAmountEndsThePostingInsteadOfLooping)
{
    auto note = addNote();
    pay(*note, 100, thirtyDaysLater);
    // The installment amount of row 0 no longer leaves room on the extra row.
    execute(u"UPDATE tblcustaccts SET \"pmt amt\" = 100 WHERE stocknum = 101 AND Number = 0"_s);
    NotePaymentFigures paid;
    QDate date = thirtyDaysLater;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(note->makePayment(50, date, 0, 0, paid.carPrincipalPaid,
                                   paid.itemizedPrincipalPaid, paid.interestPaid, paid.taxPaid,
                                   false, paid.deferredTax, errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_FALSE(row(101, 1.1).paid());
}

TEST_F(NoteTest, LatePayerNeverOwesMoreThanTheInstallmentsLeftAndCanPayTheNoteOff)
{
    NoteTerms terms;
    terms.count = 2;
    terms.paymentPT = 2600;
    terms.payment = 2520;
    auto note = addNote(terms);
    // Years late, the interest stops at the finance charge: the payoff is
    // the two installments, which the rows can take.
    QDate date = paymentContract.addDays(2000);
    EXPECT_CENTS(note->calculatePayoff(date, false, false), 5200.00);
    NotePaymentFigures paid;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(note->makePayment(5200.01, date, 0, 0, paid.carPrincipalPaid,
                                   paid.itemizedPrincipalPaid, paid.interestPaid, paid.taxPaid,
                                   false, paid.deferredTax, errors));
    EXPECT_EQ(messages(errors),
              QStringList{
                  u"The payment of 5,200.01 is more than the payoff of 5,200.00 on 6/23/2029."_s});
    paid = pay(*note, 5200, date);
    EXPECT_CENTS(paid.interestPaid, 200.00);
    const NoteRow last = row(101, 2);
    EXPECT_CENTS(last.principal, 0);
    EXPECT_CENTS(last.totalTax, 0);
    EXPECT_CENTS(last.intTaxCar, 0);
    EXPECT_EQ(rows(101).size(), 3);
}

// Each part of the payoff is taken to the cent, so together they can come
// to a cent more than the installments left, which is all the rows can
// take: the payoff is then what they can take, and it can be paid.
TEST_F(NoteTest, APayoffWhosePartsRoundUpPastTheInstallmentsLeftCanStillBePaid)
{
    NoteTerms terms;
    terms.count = 2;
    terms.paymentPT = 2600;
    terms.payment = 2520;
    auto note = addNote(terms);
    execute(u"UPDATE tblcustaccts SET Principal = 4700.005, \"total tax\" = 299.995, "
            u"\"finance charge remaining\" = 199.995 WHERE stocknum = 101 AND Number = 0"_s);
    QDate date = paymentContract.addDays(2000);
    // 4,700.01 + 300.00 + 200.00 would be 5,200.01.
    EXPECT_CENTS(note->calculatePayoff(date, false, false), 5200.00);
    NotePaymentFigures paid;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(note->makePayment(5200, date, 0, 0, paid.carPrincipalPaid,
                                  paid.itemizedPrincipalPaid, paid.interestPaid, paid.taxPaid,
                                  false, paid.deferredTax, errors))
        << errors.Display().toStdString();
}
