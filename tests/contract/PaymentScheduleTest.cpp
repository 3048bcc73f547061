#include "QtPrinters.h"
#include "common/fuvModXml.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "support/ScriptedMessageBox.h"

#include <QDomElement>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QSharedPointer<fuvClsPaymentSchedule> schedule(const QDate& contractDate, int period,
                                               int payments = 12)
{
    auto result = QSharedPointer<fuvClsPaymentSchedule>::create();
    result->setContractDate(contractDate);
    result->setPaymentPeriod(period);
    result->setNumberOfPayments(payments);
    return result;
}

struct SemimonthlyCase {
    QDate contract;
    QDate payments[6];
};

const SemimonthlyCase semimonthly2024[] = {
    {QDate(2024, 1, 1),
     {QDate(2024, 1, 16), QDate(2024, 2, 1), QDate(2024, 2, 16), QDate(2024, 3, 1),
      QDate(2024, 3, 16), QDate(2024, 4, 1)}},
    {QDate(2024, 1, 10),
     {QDate(2024, 1, 25), QDate(2024, 2, 10), QDate(2024, 2, 25), QDate(2024, 3, 10),
      QDate(2024, 3, 25), QDate(2024, 4, 10)}},
    {QDate(2024, 1, 15),
     {QDate(2024, 2, 1), QDate(2024, 2, 16), QDate(2024, 3, 1), QDate(2024, 3, 16),
      QDate(2024, 4, 1), QDate(2024, 4, 16)}},
    {QDate(2024, 1, 20),
     {QDate(2024, 2, 5), QDate(2024, 2, 20), QDate(2024, 3, 5), QDate(2024, 3, 20),
      QDate(2024, 4, 5), QDate(2024, 4, 20)}},
    {QDate(2024, 1, 30),
     {QDate(2024, 2, 14), QDate(2024, 2, 29), QDate(2024, 3, 14), QDate(2024, 3, 29),
      QDate(2024, 4, 14), QDate(2024, 4, 29)}},
};

TEST(PaymentScheduleTest, SemimonthlyDefaultsOf2024)
{
    for (const SemimonthlyCase& c : semimonthly2024) {
        const auto s = schedule(c.contract, fuvClsPaymentSchedule::Semimonthly);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(s->paymentDate(k), c.payments[k - 1]) << c.contract << " #" << k;
    }
}

TEST(PaymentScheduleTest, MonthlyDefaultsAndTheThirtyFirstRule)
{
    const struct {
        QDate contract;
        QDate first;
        QDate second;
        QDate third;
    } cases[] = {
        {QDate(2024, 1, 30), QDate(2024, 2, 29), QDate(2024, 3, 29), QDate(2024, 4, 29)},
        {QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 29), QDate(2024, 4, 29)},
        {QDate(2023, 12, 31), QDate(2024, 2, 1), QDate(2024, 3, 1), QDate(2024, 4, 1)},
    };
    for (const auto& c : cases) {
        const auto s = schedule(c.contract, fuvClsPaymentSchedule::Monthly);
        EXPECT_EQ(s->paymentDate(1), c.first) << c.contract;
        EXPECT_EQ(s->paymentDate(2), c.second) << c.contract;
        EXPECT_EQ(s->paymentDate(3), c.third) << c.contract;
    }
}

TEST(PaymentScheduleTest, EnteredDatesOnThe31stMoveOnlyForMonthlyPeriods)
{
    const struct {
        int period;
        QDate stored;
    } cases[] = {{fuvClsPaymentSchedule::Monthly, QDate(2024, 6, 1)},
                 {fuvClsPaymentSchedule::Semimonthly, QDate(2024, 6, 1)},
                 {fuvClsPaymentSchedule::Biweekly, QDate(2024, 5, 31)},
                 {fuvClsPaymentSchedule::Weekly, QDate(2024, 5, 31)}};
    for (const auto& c : cases) {
        const auto s = schedule(QDate(2024, 5, 1), c.period);
        s->setPayment1Date(QDate(2024, 5, 31));
        EXPECT_EQ(s->Payment1Date(), c.stored) << c.period;
    }
    // A payment clamped to a contract date on the 31st keeps it; later
    // payments landing on a 31st move on.
    const auto s = schedule(QDate(2024, 1, 31), fuvClsPaymentSchedule::Monthly);
    s->setPayment1Date(QDate(2024, 1, 1));
    EXPECT_EQ(s->Payment1Date(), QDate(2024, 1, 31));
    EXPECT_EQ(s->paymentDate(3), QDate(2024, 3, 31).addDays(1));
}

TEST(PaymentScheduleTest, DatesAreKeptInTheirRanges)
{
    const auto s = schedule(QDate(2024, 3, 10), fuvClsPaymentSchedule::Monthly);
    s->setPayment1Date(QDate(2024, 4, 10));
    s->setPayment2Date(QDate(2024, 4, 10));
    EXPECT_EQ(s->Payment2Date(), QDate(2024, 4, 11));
    s->setPayment2Date(QDate(2024, 6, 10));
    EXPECT_EQ(s->Payment2Date(), QDate(2024, 6, 9));
    EXPECT_EQ(s->MaxPayment2Date(), QDate(2024, 6, 9));
    s->setDeferredDate(QDate(2024, 1, 1));
    EXPECT_EQ(s->DeferredDate(), QDate(2024, 3, 10));
    s->setDeferredDate(QDate(2024, 12, 1));
    EXPECT_EQ(s->DeferredDate(), QDate(2024, 6, 8));
    EXPECT_EQ(s->paymentDate(0), QDate(2024, 3, 10));
    EXPECT_EQ(s->paymentDate(-3), QDate(2024, 3, 10));

    QSignalSpy changes(s.data(), &fuvClsPaymentSchedule::Change);
    s->setNumberOfPayments(0);
    s->setDaysPerYear(364);
    s->setDaysPerYear(367);
    s->setPaymentPeriod(4);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(s->NumberOfPayments(), 12);
}

TEST(PaymentScheduleTest, TermInDaysMonthsAndYears)
{
    const auto yearly = schedule(QDate(2024, 1, 15), fuvClsPaymentSchedule::Monthly, 12);
    EXPECT_EQ(yearly->Payment1Date(), QDate(2024, 2, 15));
    EXPECT_EQ(yearly->Days(), 366);
    EXPECT_DOUBLE_EQ(yearly->Months(), 12);
    EXPECT_DOUBLE_EQ(yearly->Years(), 366.0 / 365.0);

    const auto odd = schedule(QDate(2024, 1, 15), fuvClsPaymentSchedule::Monthly, 6);
    odd->setPayment1Date(QDate(2024, 1, 20));
    odd->setPayment2Date(QDate(2024, 2, 20));
    EXPECT_EQ(odd->paymentDate(6), QDate(2024, 6, 20));
    odd->setNumberOfPayments(7);
    EXPECT_EQ(odd->paymentDate(7), QDate(2024, 7, 20));
    EXPECT_DOUBLE_EQ(odd->Months(), 6 + 5.0 / 31.0);

    const auto short1 = schedule(QDate(2024, 1, 15), fuvClsPaymentSchedule::Weekly, 2);
    EXPECT_DOUBLE_EQ(short1->Months(), 1);
    EXPECT_EQ(short1->Days(), 14);
    EXPECT_DOUBLE_EQ(short1->Years(), 14 / 365.0);
}

TEST(PaymentScheduleTest, ChangingThePeriodResetsBothPaymentDates)
{
    const auto s = schedule(QDate(2024, 1, 10), fuvClsPaymentSchedule::Monthly);
    s->setPayment1Date(QDate(2024, 2, 20));
    s->setPaymentPeriod(fuvClsPaymentSchedule::Weekly);
    EXPECT_EQ(s->Payment1Date(), QDate(2024, 1, 17));
    EXPECT_EQ(s->Payment2Date(), QDate(2024, 1, 24));
    EXPECT_EQ(s->DeferredDate(), QDate(2024, 1, 17));
}

TEST(PaymentScheduleTest, DeferredDateSurvivesCopyAndReload)
{
    // A deferred date after the default second payment date: it must not be
    // cut back to the defaults that copy and import pass through.
    const auto s = schedule(QDate(2024, 3, 1), fuvClsPaymentSchedule::Monthly, 24);
    s->setPayment1Date(QDate(2024, 5, 1));
    s->setPayment2Date(QDate(2024, 6, 1));
    s->setDeferredDate(QDate(2024, 5, 20));
    ASSERT_EQ(s->DeferredDate(), QDate(2024, 5, 20));

    EXPECT_EQ(s->copy()->DeferredDate(), QDate(2024, 5, 20));

    ScriptedMessageBox boxes;
    fuvClsPaymentSchedule read;
    ASSERT_TRUE(read.ImportElement(s->ExportElement(QStringLiteral("PaymentSchedule"))));
    EXPECT_EQ(read.DeferredDate(), QDate(2024, 5, 20));
    EXPECT_EQ(read.Payment1Date(), QDate(2024, 5, 1));
    EXPECT_EQ(read.Payment2Date(), QDate(2024, 6, 1));
    EXPECT_EQ(read.NumberOfPayments(), 24);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(PaymentScheduleTest, ImportReportsADurationThatDoesNotMatchTheDates)
{
    const auto s = schedule(QDate(2024, 3, 1), fuvClsPaymentSchedule::Biweekly, 26);
    QDomElement element = s->ExportElement(QStringLiteral("PaymentSchedule"));
    QDomElement days = element.firstChildElement(QStringLiteral("Days"));
    days.firstChild().setNodeValue(QString::number(s->Days() + 3));

    ScriptedMessageBox boxes;
    fuvClsPaymentSchedule read;
    ASSERT_TRUE(read.ImportElement(element));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Contract Duration Mismatch"));
    EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("The imported contract duration does   \r\n"
                                                       "not match the duration calculated   \r\n"
                                                       "based on the payment dates.  There   \r\n"
                                                       "is a discrepancy of 3 days."));
    EXPECT_EQ(read.Days(), s->Days());
}

// The count goes through its setter, which passes over 0 and negative
// counts; the rest of the schedule is read all the same.
TEST(PaymentScheduleTest, AnImportedCountBelowOneIsPassedOver)
{
    const struct {
        const char* text;
        int kept;
    } cases[] = {{"36", 36}, {"0", 18}, {"-3", 18}};
    for (const auto& c : cases) {
        const auto s = schedule(QDate(2024, 3, 1), fuvClsPaymentSchedule::Monthly, 24);
        QDomElement element = s->ExportElement(QStringLiteral("PaymentSchedule"));
        element.firstChildElement(QStringLiteral("NumberOfPayments"))
            .firstChild()
            .setNodeValue(QString::fromLatin1(c.text));
        ScriptedMessageBox boxes;
        const auto read = schedule(QDate(2024, 1, 1), fuvClsPaymentSchedule::Biweekly, 18);
        EXPECT_TRUE(read->ImportElement(element)) << c.text;
        EXPECT_EQ(read->NumberOfPayments(), c.kept) << c.text;
        EXPECT_EQ(read->PaymentPeriod(), fuvClsPaymentSchedule::Monthly) << c.text;
        EXPECT_EQ(read->ContractDate(), QDate(2024, 3, 1)) << c.text;
    }
}

TEST(PaymentScheduleTest, ElementWithoutPeriodDoesNotRead)
{
    const auto s = schedule(QDate(2024, 3, 1), fuvClsPaymentSchedule::Monthly);
    QDomElement element = s->ExportElement(QStringLiteral("PaymentSchedule"));
    element.removeChild(element.firstChildElement(QStringLiteral("PaymentPeriod")));
    fuvClsPaymentSchedule read;
    EXPECT_FALSE(read.ImportElement(element));
}

} // namespace
