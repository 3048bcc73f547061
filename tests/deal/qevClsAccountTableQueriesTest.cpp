#include "NoteFixture.h"
#include "qevClsAccountTableTestPeer.h"
#include "deal/QXVmodReports.h"
#include "db/Module1.h"
#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"

using namespace Qt::Literals::StringLiterals;

namespace {
const QDate queriesContract{2024, 1, 1};
} // namespace

TEST_F(NoteTest, QueriesOfANoteWithoutPayments)
{
    auto note = addNote();
    EXPECT_TRUE(note->DoesTableExist());
    EXPECT_EQ(note->getlastpaymentDateMade(), queriesContract);
    EXPECT_EQ(note->getlastActualpaymentDate(), queriesContract);
    EXPECT_CENTS(note->getIntTaxCar(), 7200.00);
    EXPECT_EQ(note->getlastPaymentDate(), QDate(2026, 1, 1));
    EXPECT_EQ(note->getNextAllowablePaymentDate(), queriesContract);
    EXPECT_CENTS(note->getRemainingPrincipal(), 5000.00 - 327.10);
    EXPECT_EQ(note->getSecondPaymentDate(), QDate(2024, 3, 1));
    EXPECT_EQ(note->getlastDueDate(QDate(2024, 3, 15)), QDate(2024, 3, 1));
    EXPECT_EQ(note->getlastDueDate(QDate(2023, 12, 31)), EmptyDates::noDate());
    EXPECT_EQ(note->getFirstPaymentPaidDate(), EmptyDates::noDate());
    EXPECT_CENTS(note->getAmountFinanced(), 5000.00);
}

TEST_F(NoteTest, AnOpeningRowWithoutAnInstallmentAmountGivesTheContractDateAsEarliestPayment)
{
    auto note = addNote();
    // An opening row whose installment reads as nothing paid has no row
    // before it to take the last payment date from.
    execute(u"UPDATE tblcustaccts SET \"pmt amt\" = 0 WHERE stocknum = 101 AND Number = 0"_s);
    EXPECT_EQ(note->getNextAllowablePaymentDate(), queriesContract);
}

TEST_F(NoteTest, QueriesOfAStockNumberWithoutTable)
{
    auto note = noteOf({});
    note->setStocknum(-1);
    QDate today = EmptyDates::noDate();
    EXPECT_FALSE(note->DoesTableExist());
    EXPECT_EQ(note->getlastPaymentDate(), EmptyDates::notSet());
    EXPECT_EQ(note->getlastpaymentDateMade(), EmptyDates::noDate());
    EXPECT_EQ(note->getlastActualpaymentDate(), EmptyDates::noDate());
    EXPECT_EQ(note->getIntTaxCar(), 0.0);
    EXPECT_EQ(note->getNextPaymentDateAfterToday(today), EmptyDates::noDate());
    EXPECT_EQ(today, QDate::currentDate());
    EXPECT_EQ(note->getRemainingPrincipal(), 0.0);
    QDate date = queriesContract;
    EXPECT_EQ(note->getAmountBehindAhead(date, false), 0.0);
    EXPECT_EQ(note->calcNotePayment(queriesContract), 0.0);
    EXPECT_EQ(note->calculateLateFee(date, true, true), 0.0);
}

TEST_F(NoteTest, AmountBehindOrAheadAndAmountDueAtADueDate)
{
    auto note = addNote();
    pay(*note, 300, QDate(2024, 2, 1));
    pay(*note, 150, QDate(2024, 3, 10));
    // On the due date of installment 3 it is not yet due for the amount
    // behind, but it is for the amount due.
    QDate dueDate(2024, 4, 1);
    EXPECT_CENTS(note->getAmountBehindAhead(dueDate, false), 450.00 - 600.00);
    EXPECT_CENTS(note->calcNotePayment(dueDate), 900.00 - 450.00);
    QDate later(2024, 4, 2);
    EXPECT_CENTS(note->getAmountBehindAhead(later, false), 450.00 - 900.00);
    QDate next = QDate(2024, 3, 20);
    EXPECT_EQ(note->getNextPaymentDateAfterToday(next), QDate(2024, 4, 1));
    EXPECT_CENTS(qevClsAccountTableTestPeer::sumPaymentsBetween(*note, 2), 150.00);
    EXPECT_CENTS(qevClsAccountTableTestPeer::sumPaymentsBetween(*note, 1), 300.00);
    EXPECT_EQ(note->getNextAllowablePaymentDate(), QDate(2024, 3, 10));
    EXPECT_EQ(note->getlastpaymentDateMade(), QDate(2024, 3, 1));
    EXPECT_EQ(note->getlastActualpaymentDate(), QDate(2024, 3, 10));
}

TEST_F(NoteTest, AmountOnAnInstallmentTakesItsExtraRowsOnly)
{
    auto note = addNote();
    pay(*note, 300, QDate(2024, 2, 1));
    pay(*note, 300, QDate(2024, 3, 1));
    pay(*note, 100, QDate(2024, 3, 5)); // 3 part, 3.1 waits
    pay(*note, 200, QDate(2024, 3, 6)); // 3.1 full
    pay(*note, 120, QDate(2024, 3, 7)); // 4 part, 4.1 waits
    EXPECT_CENTS(qevClsAccountTableTestPeer::sumPaymentsBetween(*note, 3), 300.00);
    EXPECT_CENTS(qevClsAccountTableTestPeer::sumPaymentsBetween(*note, 4), 120.00);

    // The due list: the open installment owes what its extra rows do not
    // hold yet, every later one a whole installment, each a note item.
    qevClsAccountPaymentList due;
    note->buildPaymentDueList(due);
    ASSERT_EQ(due.Count(), 21);
    EXPECT_CENTS(due.item(1)->amount, 180.00);
    EXPECT_EQ(due.item(1)->DateDue, QDate(2024, 5, 1));
    EXPECT_CENTS(due.item(2)->amount, 300.00);
    EXPECT_EQ(due.item(2)->DateDue, QDate(2024, 6, 1));
    for (const auto& item : due.NewEnum()) {
        EXPECT_EQ(item->paymentType, 1);
        EXPECT_EQ(item->miscID, -1);
        EXPECT_EQ(item->invoiceID, QString());
        EXPECT_EQ(item->description, QString());
    }
}

TEST_F(NoteTest, RemainingInterestAndOpeningBalances)
{
    figures->itemizedStart = 100.004;
    figures->invTax = 12.5;
    auto note = addNote();
    const NoteRow opening = row(101, 0);
    EXPECT_CENTS(note->getRemainingInterest(QDate()), row(101, 24).idealCumlativeInterest);
    pay(*note, 300, QDate(2024, 2, 1));
    EXPECT_CENTS(note->getRemainingInterest(QDate(2030, 1, 1)),
                 row(101, 24).idealCumlativeInterest - row(101, 1).intPmt);
    EXPECT_CENTS(note->GetCarPrincBalStart(), opening.principal - 100.00);
    EXPECT_NEAR(note->GetItemPrincBalStart(), 100.004, 1e-9);
    EXPECT_CENTS(note->GetIntBalStart(), 2200.00);
    EXPECT_CENTS(note->GetTaxBalStart(), 327.10);
    EXPECT_CENTS(note->GetInvTaxBalStart(), 12.50);
    double tax = -1, interest = -1, princ = -1, item = -1;
    note->getAccountsRecAmt(true, tax, interest, princ, item);
    EXPECT_EQ(tax + interest + princ + item, -4.0) << "a closed account leaves them";
    note->getAccountsRecAmt(false, tax, interest, princ, item);
    EXPECT_CENTS(tax, 327.10);
    EXPECT_CENTS(interest, 2200.00);
    EXPECT_CENTS(princ, opening.principal - 100.00);
}

// A note made on its own, not through a deal, takes its opening balances
// from the account figure queries of its stock number.
TEST_F(NoteTest, ANoteMadeOnItsOwnTakesItsOpeningBalancesFromTheFigureQueries)
{
    addNote();
    execute(u"INSERT INTO tblDeal (Stock_Number, Price) VALUES (101, 9000)"_s);
    execute(u"INSERT INTO tblMiscContractCharges (ID, Stock_Number, Itemized_Code, "
            u"Itemized_Amount) VALUES (1, 101, 4, 150)"_s);
    qevClsAccountTable alone;
    alone.setStocknum(101);
    const auto connection = Module1::getDatabase();
    const double itemized = QXVmodReports::getItemizedPrincStart(101, connection);
    EXPECT_CENTS(alone.GetInvTaxBalStart(), QXVmodReports::getInvTaxBalStart(101, connection));
    EXPECT_CENTS(alone.GetItemPrincBalStart(), itemized);
    EXPECT_CENTS(alone.GetCarPrincBalStart(), row(101, 0).principal - itemized);
    EXPECT_GT(itemized, 0);
}

TEST_F(NoteTest, DownPaymentBreakdown)
{
    auto note = addNote();
    double car = -1, item = -1, tax = -1;
    note->BeakdownDownPAyment(1060, car, item, 0, tax, 0.06);
    EXPECT_CENTS(car, 1000.00);
    EXPECT_CENTS(tax, 60.00);
    EXPECT_EQ(item, -1.0);

    execute(
        u"INSERT INTO tblMiscContractCharges (ID, Stock_Number, Itemized_Code, Itemized_Amount) "
        u"VALUES (1, 101, 6, 150), (2, 101, 16, 999)"_s);
    execute(u"INSERT INTO tblDeferred (ID, Stock_Number, Deferred_Code, Deferred_Amount) "
            u"VALUES (1, 101, 4, 50)"_s);
    car = item = tax = -1;
    note->BeakdownDownPAyment(100, car, item, 0, tax, 0.06);
    EXPECT_CENTS(item, 100.00);
    EXPECT_EQ(car, -1.0);
    note->BeakdownDownPAyment(1260, car, item, 0, tax, 0.06);
    EXPECT_CENTS(item, 200.00);
    EXPECT_CENTS(car, 1000.00);
    EXPECT_CENTS(tax, 60.00);
}

TEST_F(NoteTest, StatusHistoryQueries)
{
    auto note = addNote();
    EXPECT_EQ(note->getNextToLastStatus(), 0);
    execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, New_Status_Type, "
            u"Date_of_Status_Change) VALUES (1, 101, 1, ?), (2, 101, 5, ?), (3, 102, 7, ?)"_s,
            {queriesContract, queriesContract.addDays(9), queriesContract});
    EXPECT_EQ(note->getNextToLastStatus(), 1);
    note->removeLastStatus();
    EXPECT_EQ(count(u"tblStatusChange"_s, u"Stock_Number = 101"_s), 1);
    EXPECT_EQ(note->getNextToLastStatus(), 0);
    EXPECT_EQ(count(u"tblStatusChange"_s, u"Stock_Number = 102"_s), 1);
}

TEST_F(NoteTest, AmountBehindOrAheadWithTheLastInstallmentPaidComparesEveryPayment)
{
    NoteTerms terms;
    terms.count = 3;
    terms.paymentPT = 1800;
    terms.payment = 1740;
    auto note = addNote(terms);
    pay(*note, 1800, QDate(2024, 2, 1));
    pay(*note, 1800, QDate(2024, 3, 1));
    pay(*note, 1000, QDate(2024, 3, 2)); // money on installment 3
    QDate early(2024, 1, 15);
    EXPECT_CENTS(note->getAmountBehindAhead(early, true), 4600.00 - 3 * 1800.00);
    EXPECT_CENTS(note->getAmountBehindAhead(early, false), 4600.00);
}

// The opening row's finance charge is the whole payments less what was
// financed: money in cents, stored without the dust of the subtraction
// (2388.5500000000848 shown as the note's finance charge).
TEST_F(NoteTest, TheOpeningRowStoresItsTotalsInWholeCents)
{
    const struct {
        double financed;
        double payment;
        qint16 count;
    } notes[] = {{9119.69, 479.51, 24}, {9000.00, 125.76, 102}, {7000.11, 394.23, 24}};
    qint32 stock = 301;
    for (const auto& terms : notes) {
        NoteTerms note;
        note.stock = stock++;
        note.amountFinanced = terms.financed;
        note.payment = terms.payment;
        note.paymentPT = terms.payment;
        note.count = terms.count;
        note.salesTax = 0;
        addNote(note);
        const NoteRow opening = row(note.stock, 0);
        EXPECT_EQ(opening.intTaxCar, fuvModMath::roundTo(opening.intTaxCar, 2))
            << QString::number(opening.intTaxCar, 'g', 17).toStdString();
        EXPECT_EQ(opening.financeChargeRemaining,
                  fuvModMath::roundTo(opening.financeChargeRemaining, 2))
            << QString::number(opening.financeChargeRemaining, 'g', 17).toStdString();
        EXPECT_CENTS(opening.financeChargeRemaining,
                     terms.count * terms.payment - terms.financed);
    }
}
