#include "payments/PaymentResultFigures.h"

#include "common/LanguageSwitch.h"

#include <gtest/gtest.h>

// The figures of the Payment Results frame.

TEST(PaymentResultFigures, AfterAPaymentAndAfterItsRemoval)
{
    const struct {
        const char* name;
        bool removal;
        PaymentResultFigures::After after;
        double next;
        double total;
        QString caption;
    } cases[] = {
        {"on time", false, {250, 250, 0, 0}, 250, 250, QStringLiteral("Less Prepaid of")},
        {"behind", false, {250, 250, 15, -40}, 250, 305, QStringLiteral("Plus Past Due Of")},
        {"ahead with misc, next above contract",
         false,
         {250, 260, 30, 10},
         250,
         30,
         QStringLiteral("Less Prepaid of")},
        {"ahead without misc",
         false,
         {250, 250, 0, 10},
         250,
         240,
         QStringLiteral("Less Prepaid of")},
        {"removed, next at the contract",
         true,
         {250, 250, 20, -250},
         250,
         520,
         QStringLiteral("Plus Past Due Of")},
        {"removed, paid ahead by the next",
         true,
         {250, -100, 0, 100},
         -100,
         -100,
         QStringLiteral("Less Prepaid of")},
        {"removed, part due", true, {250, 100, 5, 0}, 100, 105, QStringLiteral("Less Prepaid of")},
    };
    for (const auto& c : cases) {
        const auto figures = c.removal ? PaymentResultFigures::afterRemoval(c.after)
                                       : PaymentResultFigures::afterPayment(c.after);
        EXPECT_NEAR(figures.nextPaymentShown(), c.next, 0.005) << c.name;
        EXPECT_NEAR(figures.nextPaymentAmount(), c.total, 0.005) << c.name;
        EXPECT_EQ(figures.behindAheadCaption(), c.caption) << c.name;
    }
}

TEST(PaymentResultFigures, AFloatingRemainderIsTakenToTheCentFirst)
{
    // What is left of an even account after sums of installments: a hair
    // below zero is even, never "Plus Past Due Of 8.37721616E-11".
    for (const bool removal : {false, true}) {
        const PaymentResultFigures::After after{250, 250, 0, -8.37721616e-11};
        const PaymentResultFigures figures = removal ? PaymentResultFigures::afterRemoval(after)
                                                     : PaymentResultFigures::afterPayment(after);
        EXPECT_EQ(figures.behindAheadShown(), 0.0) << removal;
        EXPECT_EQ(figures.behindAheadCaption(), QStringLiteral("Less Prepaid of")) << removal;
        EXPECT_NEAR(figures.nextPaymentAmount(), 250, 0.001) << removal;
    }
}

// With the Spanish switch a prepaid account reads "Pago adelantado"; a past
// due one keeps the label's Spanish caption.
TEST(PaymentResultFigures, TheCaptionFollowsTheLanguageSwitch)
{
    const struct {
        double behindAhead;
        bool spanish;
        QString caption;
    } cases[] = {
        {10, true, QStringLiteral("Pago adelantado")},
        {0, true, QStringLiteral("Pago adelantado")},
        {-40, true, QStringLiteral("Mas cantidad atrasada")},
        {10, false, QStringLiteral("Less Prepaid of")},
    };
    for (const auto& c : cases) {
        LanguageSwitch::setSpanish(c.spanish);
        const auto figures = PaymentResultFigures::afterPayment({250, 250, 0, c.behindAhead});
        EXPECT_EQ(figures.behindAheadCaption(), c.caption) << c.behindAhead << " " << c.spanish;
    }
    LanguageSwitch::setSpanish(false);
}
