#include "deal/qevClsLateHandler.h"

#include "NoteFixture.h"
#include "common/EmptyDates.h"
#include "common/Windows1252.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

class LateFeeTest : public NoteTest {
protected:
    const QDate paymentDate{2024, 6, 15};

    std::unique_ptr<qevClsAccountTable> lateNote()
    {
        auto note = addNote();
        pay(*note, 300, QDate(2024, 2, 1));
        pay(*note, 300, QDate(2024, 3, 1));
        const std::pair<double, int> due[] = {{3, 40}, {4, 25}, {5, 5}};
        for (const auto& [number, days] : due)
            execute(
                u"UPDATE tblcustaccts SET \"pmt date\" = ? WHERE stocknum = 101 AND Number = ?"_s,
                {paymentDate.addDays(-days), number});
        execute(u"UPDATE tblcustaccts SET \"pmt date\" = ? WHERE stocknum = 101 AND Number > 5"_s,
                {paymentDate.addDays(10)});
        note->setMinLateDays(10);
        note->setLateRate(0.05);
        note->setMinLateAmount(100);
        note->setChargeLateFees(true);
        return note;
    }
};

TEST_F(LateFeeTest, WalkCountsTheConsecutiveLateInstallmentsAndMovesTheCounter)
{
    auto note = lateNote();
    ASSERT_EQ(note->lateHandler().getLateNumber(), 2);
    QDate date = paymentDate;
    // Installments 3 and 4 count (600 unpaid); 5 is only 5 days late.
    EXPECT_CENTS(note->calculateLateFee(date, true, false), 30.00);
    EXPECT_EQ(note->lateHandler().getLateNumber(), 2) << "no save flag";
    EXPECT_CENTS(note->calculateLateFee(date, true, true), 30.00);
    EXPECT_EQ(note->lateHandler().getLateNumber(), 4);
    EXPECT_CENTS(note->calculateLateFee(date, true, true), 0) << "never charged twice";
}

TEST_F(LateFeeTest, PartPaymentsCountAgainstTheUnpaidInstallment)
{
    auto note = lateNote();
    pay(*note, 100, paymentDate.addDays(-1)); // on installment 3, leaves 3.1
    QDate date = paymentDate;
    EXPECT_CENTS(note->calculateLateFee(date, true, false), 0.05 * 500);
}

TEST_F(LateFeeTest, TotalEqualToTheMinimumGivesNoFeeAndLeavesTheCounter)
{
    auto note = lateNote();
    const std::pair<double, double> cases[] = {{600, 0}, {599.99, 30.00}};
    for (const auto& [minimum, fee] : cases) {
        note->setMinLateAmount(minimum);
        QDate date = paymentDate;
        EXPECT_CENTS(note->calculateLateFee(date, true, false), fee) << minimum;
    }
    note->setMinLateAmount(600);
    QDate date = paymentDate;
    note->calculateLateFee(date, true, true);
    EXPECT_EQ(note->lateHandler().getLateNumber(), 2);
}

TEST_F(LateFeeTest, ChargeOffWithSaveGivesNoFeeButMovesTheCounter)
{
    auto note = lateNote();
    QDate date = paymentDate;
    EXPECT_EQ(note->calculateLateFee(date, false, true), 0.0);
    EXPECT_EQ(note->lateHandler().getLateNumber(), 4);
}

TEST_F(LateFeeTest, CounterHeldByAnotherWorkstationIsLeftQuietlyAndTheFeeStillGiven)
{
    auto note = lateNote();
    execute(u"UPDATE tblLate SET Locked_By = 'OTHER-PC' WHERE Stock_Number = 101"_s);
    QDate date = paymentDate;
    {
        // The refused counter write spoils no unit of work it runs in.
        TransactionScope tx;
        EXPECT_CENTS(note->calculateLateFee(date, true, true), 30.00);
        EXPECT_NO_THROW(tx.commit());
    }
    EXPECT_EQ(note->lateHandler().getLateNumber(), 2);
}

TEST_F(LateFeeTest, RefusedCounterWriteAfterAPaymentLeavesTheCounterAndKeepsThePayment)
{
    auto note = lateNote();
    execute(u"UPDATE tblLate SET Locked_By = 'OTHER-PC' WHERE Stock_Number = 101"_s);
    NotePaymentFigures paid;
    QDate date = paymentDate;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(note->makePayment(300, date, 0, 0, paid.carPrincipalPaid,
                                  paid.itemizedPrincipalPaid, paid.interestPaid, paid.taxPaid,
                                  false, paid.deferredTax, errors))
        << messages(errors).join(u'|').toStdString();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(row(101, 3).paid());
    EXPECT_EQ(note->lateHandler().getLateNumber(), 2);
}

TEST_F(NoteTest, NextLateNumberRisesToTheLastInstallmentFullyPaidAndNeverFalls)
{
    auto note = addNote();
    qevClsLateHandler& late = note->lateHandler();
    for (int i = 1; i <= 4; ++i)
        pay(*note, 300, QDate(2024, 1, 1).addMonths(i));
    late.setLateNumber(2);
    late.setNextLateNumber();
    EXPECT_EQ(late.getLateNumber(), 4);
    late.setLateNumber(6);
    late.setNextLateNumber();
    EXPECT_EQ(late.getLateNumber(), 6);
    EXPECT_EQ(late.getNextAllowableLate(), 7);
    EXPECT_TRUE(late.setLate(0));
    EXPECT_EQ(late.getNextAllowableLate(), 1);
    qevClsLateHandler none;
    none.setStocknum(999);
    EXPECT_EQ(none.getNextAllowableLate(), 0);
}

TEST_F(NoteTest, LateSettingsTextFormAndProgramDefaults)
{
    qevClsLateHandler late;
    late.chargeLateFees = true;
    late.minlateAmout = 10;
    late.lateRate = 0.05;
    late.minLateDays = 10;
    const QChar sep = Windows1252::toChar(128);
    EXPECT_EQ(late.ToString(), u"True"_s + sep + u"10"_s + sep + u"0.05"_s + sep + u"10"_s);
    qevClsLateHandler back;
    back.FromString(late.ToString());
    EXPECT_TRUE(back.chargeLateFees);
    EXPECT_EQ(back.minlateAmout, 10.0);
    EXPECT_EQ(back.lateRate, 0.05);
    EXPECT_EQ(back.minLateDays, 10);

    qevClsErrorMsgs errors;
    late.lateRate = 0.04;
    ASSERT_TRUE(late.addToDB(errors));
    qevClsLateHandler defaults;
    defaults.fromDB();
    EXPECT_EQ(defaults.lateRate, 0.04);
    EXPECT_EQ(defaults.minlateAmout, 10.0);
    EXPECT_TRUE(defaults.chargeLateFees);
    EXPECT_EQ(defaults.getChargeLateFees(), -1.0);
    EXPECT_EQ(defaults.getMinLateCount(), 10);
    EXPECT_EQ(defaults.getleagallaterate(), 0.05);
    EXPECT_EQ(defaults.getLeagalLateDays(), 15.0);
}

// A late setting that holds no value cannot be read: the read fails with
// "Invalid use of Null", in the whole settings read and in the one-column
// reads alike.
TEST_F(NoteTest, ALateSettingHoldingNoValueCannotBeRead)
{
    for (const QString& column :
         {u"Late_Rate"_s, u"Late_Limit"_s, u"ChargeLateFees"_s, u"Late_Day_Count_Min"_s}) {
        SCOPED_TRACE(column.toStdString());
        execute(u"UPDATE tblInitialValues SET "_s + column + u" = NULL"_s);
        qevClsLateHandler late;
        try {
            late.fromDB();
            ADD_FAILURE() << "read";
        } catch (const DbException& failure) {
            EXPECT_EQ(failure.number(), 94);
            EXPECT_EQ(failure.description(), u"Invalid use of Null"_s);
        }
        execute(u"UPDATE tblInitialValues SET Late_Rate = 0.05, Late_Limit = 10, "
                u"ChargeLateFees = ?, Late_Day_Count_Min = 10"_s,
                {true});
    }
    execute(u"UPDATE tblInitialValues SET Late_Rate = NULL, ChargeLateFees = NULL"_s);
    qevClsLateHandler late;
    EXPECT_THROW(late.getLateRate(), DbException);
    EXPECT_THROW(late.getChargeLateFees(), DbException);
    EXPECT_EQ(late.getLateLimit(), 10.0);
}
