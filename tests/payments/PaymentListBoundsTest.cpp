#include "common/RaisedError.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsPaymentAcctEntryList.h"
#include "payments/qevClsPaymentAmountList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsWayPaid.h"

#include <functional>
#include <gtest/gtest.h>

namespace PaymentListBoundsTestSupport {

qint32 raisedNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RaisedError& raised) {
        return raised.number();
    }
    return 0;
}

} // namespace PaymentListBoundsTestSupport

using PaymentListBoundsTestSupport::raisedNumber;

// A position outside a list reaches the caller as "Subscript out of range";
// the list is left as it was.
TEST(PaymentListBounds, APositionOutsideTheListRaisesSubscriptOutOfRange)
{
    qevClsPaymentGroupList groups;
    groups.addGroup(std::make_shared<qevClsPaymentGroup>());
    qevClsPaymentAmountList amounts;
    amounts.Add(10, std::make_shared<qevClsWayPaid>());
    qevClsPaymentAcctEntryList entries;
    entries.Add(5, QDate(2025, 1, 2), nullptr, nullptr, nullptr);

    const struct {
        const char* call;
        std::function<void()> run;
        std::function<qint32()> count;
    } cases[] = {
        {"group item 0", [&] { groups.item(0); }, [&] { return groups.Count(); }},
        {"group item 2", [&] { groups.item(2); }, [&] { return groups.Count(); }},
        {"group Remove 2", [&] { groups.Remove(2); }, [&] { return groups.Count(); }},
        {"group Remove 0", [&] { groups.Remove(0); }, [&] { return groups.Count(); }},
        {"amount item 2", [&] { amounts.item(2); }, [&] { return amounts.Count(); }},
        {"amount item 0", [&] { amounts.item(0); }, [&] { return amounts.Count(); }},
        {"amount Remove 2", [&] { amounts.Remove(2); }, [&] { return amounts.Count(); }},
        {"entry item 2", [&] { entries.item(2); }, [&] { return entries.Count(); }},
        {"entry item -1", [&] { entries.item(-1); }, [&] { return entries.Count(); }},
        {"entry Remove 2", [&] { entries.Remove(2); }, [&] { return entries.Count(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(raisedNumber(c.run), RaisedError::SubscriptOutOfRange);
        EXPECT_EQ(c.count(), 1);
    }
    EXPECT_NE(groups.item(1), nullptr);
    EXPECT_NE(amounts.item(1), nullptr);
    EXPECT_NE(entries.item(1), nullptr);
}

// A payment's lines are a collection like the others: a position outside
// them raises "Subscript out of range" instead of handing back nothing.
TEST(PaymentListBounds, APositionOutsideAPaymentsLinesRaisesSubscriptOutOfRange)
{
    qevClsPaymentLineList lines;
    lines.Add(-1, 12.5, nullptr, false);
    for (const qint32 position : {0, 2, -1}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(raisedNumber([&] { lines.item(position); }), RaisedError::SubscriptOutOfRange);
        EXPECT_EQ(lines.Count(), 1);
    }
    ASSERT_NE(lines.item(1), nullptr);
    EXPECT_DOUBLE_EQ(lines.item(1)->amount, 12.5);
    const qevClsPaymentLineList empty;
    EXPECT_EQ(raisedNumber([&] { empty.item(1); }), RaisedError::SubscriptOutOfRange);
}

// The misc id is read as a whole number and then as a 16-bit one: beyond
// that range the reading fails with an overflow instead of wrapping round.
TEST(PaymentListBounds, AMiscIdBeyondSixteenBitsDoesNotReadBack)
{
    const auto element = [](const QString& miscid) -> QString {
        return QStringLiteral("<qevClsAccountPayment><Amount>5</Amount><miscid>") + miscid +
               QStringLiteral("</miscid></qevClsAccountPayment>");
    };
    qevClsAccountPayment within;
    within.FromString(element(QStringLiteral("32767")));
    EXPECT_EQ(within.miscID, 32767);
    qevClsAccountPayment beyond;
    EXPECT_EQ(raisedNumber([&] { beyond.FromString(element(QStringLiteral("40000"))); }),
              RaisedError::Overflow);
    EXPECT_EQ(raisedNumber([&] { beyond.FromString(element(QStringLiteral("-32769"))); }),
              RaisedError::Overflow);
}
