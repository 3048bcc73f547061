#include "payments/NoteDueFigures.h"

#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"

#include <gtest/gtest.h>

// The Payment Due frame's figures of a note account.

namespace {

const QDate kToday(2026, 3, 10);

NoteDueFigures::Owed owed(double noteNow, double future, double behindAhead, double misc = 0,
                          int miscDueInDays = -1)
{
    NoteDueFigures::Owed o;
    o.payoff = 5000;
    o.notePayment = 250;
    o.noteDueNow = noteNow;
    o.futurePaymentDate = noteNow == 0 ? QDate(2026, 4, 1) : EmptyDates::noDate();
    o.futureNoteDue = future;
    o.behindAhead = behindAhead;
    o.miscTotal = misc;
    o.firstMiscDueDate = miscDueInDays < 0 ? EmptyDates::notSet() : kToday.addDays(miscDueInDays);
    return o;
}

} // namespace

TEST(NoteDueFigures, TheFrameShowsTheNextOrTheCurrentPaymentAndTheTotalDue)
{
    const struct {
        const char* name;
        NoteDueFigures::Owed owed;
        bool next;
        QString caption;
        double shown;
        double note;
        double total;
        QDate due;
        QString noteText;
    } cases[] = {
        {"ahead, nothing due now", owed(0, 250, 12.34), true, QStringLiteral("Amount paid ahead"),
         12.34, 250, 237.66, QDate(2026, 4, 1), QStringLiteral("250.00")},
        {"misc due later, next installment above the contract", owed(0, 260, 10, 30, 10), true,
         QStringLiteral("Amount paid ahead"), 10, 250, 30, QDate(2026, 4, 1),
         QStringLiteral("250.00")},
        {"misc due within six days is due now", owed(0, 250, 12.34, 30, 6), false,
         QStringLiteral("Amount paid ahead"), 12.34, 0, 17.66, kToday, QStringLiteral("0.00")},
        {"behind", owed(250, 0, -50, 20), false, QStringLiteral("Amount behind"), 50, 250, 320,
         kToday, QStringLiteral("250.00")},
        {"thousands due now", owed(1234.5, 0, 0), false, QStringLiteral("Amount paid ahead"), 0,
         1234.5, 1234.5, kToday, QStringLiteral("1,234.50")},
        {"half a dollar due now", owed(0.5, 0, 0), false, QStringLiteral("Amount paid ahead"), 0,
         0.5, 0.5, kToday, QStringLiteral("0.50")},
        {"next installment above the payoff", owed(0, 6000, 10), true,
         QStringLiteral("Amount paid ahead"), 10, 5010, 5000, QDate(2026, 4, 1),
         QStringLiteral("5010.00")},
    };
    for (const auto& c : cases) {
        const NoteDueFigures figures(c.owed, kToday);
        EXPECT_EQ(figures.nextPayment(), c.next) << c.name;
        EXPECT_EQ(figures.behindAheadCaption(), c.caption) << c.name;
        EXPECT_NEAR(figures.amountBehindAhead(), c.shown, 0.005) << c.name;
        EXPECT_NEAR(figures.noteAmountDue(), c.note, 0.005) << c.name;
        EXPECT_NEAR(figures.totalDue(), c.total, 0.005) << c.name;
        EXPECT_EQ(figures.dateDue(), c.due) << c.name;
        EXPECT_EQ(figures.noteAmountText(), c.noteText) << c.name;
    }
    EXPECT_EQ(NoteDueFigures::plainMoney(237.66), QStringLiteral("237.66"));
}

TEST(NoteDueFigures, TheClockWarningComesOnlyAfterMoreThanAnHour)
{
    const QDateTime here(QDate(2026, 3, 10), QTime(12, 0));
    EXPECT_TRUE(NoteDueFigures::clockWarning(here, here.addSecs(3600)).isEmpty());
    EXPECT_TRUE(NoteDueFigures::clockWarning(here, here.addSecs(-3600)).isEmpty());
    EXPECT_EQ(NoteDueFigures::clockWarning(here, here.addSecs(3601)),
              QStringLiteral("Please check system time and date.\r\nServer time is more than one "
                             "hour different than current system time."));
    EXPECT_FALSE(NoteDueFigures::clockWarning(here, here.addSecs(-3601)).isEmpty());
    EXPECT_EQ(NoteDueFigures::scheduleName(26), QStringLiteral("Bi-Weekly"));
    EXPECT_EQ(NoteDueFigures::scheduleName(13), QString());
}

TEST(NoteDueFigures, AFloatingRemainderDoesNotMakeAnEvenAccountBehind)
{
    // The first installment paid a month early leaves the account even; a
    // hair below zero must still show the next payment and its date, as
    // the receipt does.
    const NoteDueFigures figures(owed(0, 250, -8.37721616e-11), kToday);
    EXPECT_TRUE(figures.nextPayment());
    EXPECT_FALSE(figures.behind());
    EXPECT_EQ(figures.dateDue(), QDate(2026, 4, 1));
    EXPECT_EQ(figures.noteAmountText(), QStringLiteral("250.00"));
    EXPECT_EQ(figures.amountBehindAhead(), 0.0);
}

// With the Spanish switch an account paid ahead reads "Cantidad a pagar";
// "Amount behind" is the same in both languages.
TEST(NoteDueFigures, TheCaptionFollowsTheLanguageSwitch)
{
    LanguageSwitch::setSpanish(true);
    EXPECT_EQ(NoteDueFigures(owed(0, 250, 12.34), kToday).behindAheadCaption(),
              QStringLiteral("Cantidad a pagar"));
    EXPECT_EQ(NoteDueFigures(owed(250, 0, -50), kToday).behindAheadCaption(),
              QStringLiteral("Amount behind"));
    LanguageSwitch::setSpanish(false);
}
