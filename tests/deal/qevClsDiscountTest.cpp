#include "deal/qevClsDiscount.h"

#include "DealPartsFixture.h"
#include "accounting/qevClsAccount.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbException.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class qevClsDiscountTest : public DealPartsTest {
protected:
    static void fill(qevClsDiscount& discount, qint32 group, double amount)
    {
        discount.groupID = group;
        discount.amount = amount;
        discount.tDate = QDate(2024, 6, 3);
        discount.account()->id = 44;
    }
};

} // namespace

TEST_F(qevClsDiscountTest, ANewDiscountHoldsZeroes)
{
    const qevClsDiscount discount;
    EXPECT_EQ(discount.groupID, 0);
    EXPECT_EQ(discount.id, 0);
    EXPECT_EQ(discount.amount, 0);
    EXPECT_EQ(discount.tDate, ValueText::zeroDate());
    EXPECT_EQ(discount.account()->id, -1);
}

TEST_F(qevClsDiscountTest, AGroupHoldsOnlyItsLastDiscount)
{
    qevClsDiscount other;
    fill(other, 8, 5);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(other.addToDB(errors));
    EXPECT_EQ(other.id, 1);

    qevClsDiscount discount;
    fill(discount, 9, 25.5);
    ASSERT_TRUE(discount.addToDB(errors));
    EXPECT_EQ(discount.id, 2);
    // Its own row goes first, so the highest id is taken anew.
    discount.amount = 30.25;
    ASSERT_TRUE(discount.addToDB(errors));
    EXPECT_EQ(discount.id, 2);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(count(u"tblDiscounts"_s, u"groupid = 9"_s), 1);
    EXPECT_EQ(count(u"tblDiscounts"_s,
                    u"groupid = 9 AND id = 2 AND accountID = 44 AND amount > 30.245 AND "
                    u"amount < 30.255 AND date = ?"_s,
                    {QDate(2024, 6, 3)}),
              1);
    EXPECT_EQ(count(u"tblDiscounts"_s, u"groupid = 8 AND id = 1"_s), 1);
}

TEST_F(qevClsDiscountTest, RemovalTakesItsOwnOrTheGivenGroup)
{
    qevClsErrorMsgs errors;
    for (const qint32 group : {8, 9}) {
        qevClsDiscount discount;
        fill(discount, group, 10);
        ASSERT_TRUE(discount.addToDB(errors));
    }
    qevClsDiscount discount;
    discount.groupID = 8;
    discount.removeFromDB(-1);
    EXPECT_EQ(count(u"tblDiscounts"_s, u"groupid = 8"_s), 0);
    EXPECT_EQ(count(u"tblDiscounts"_s, u"groupid = 9"_s), 1);
    discount.removeFromDB(9);
    EXPECT_EQ(discount.groupID, 9);
    EXPECT_EQ(count(u"tblDiscounts"_s), 0);
}

TEST_F(qevClsDiscountTest, ADatabaseFailureReachesTheCallerAndKeepsTheGroupsDiscount)
{
    qevClsDiscount discount;
    fill(discount, 9, 10);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(discount.addToDB(errors));
    // The insert fails after the group's row was deleted.
    execute(u"ALTER TABLE tblDiscounts RENAME COLUMN amount TO amountKept"_s);
    discount.amount = 12;
    EXPECT_THROW(discount.addToDB(errors), DbException);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(discount.id, 1);
    EXPECT_EQ(count(u"tblDiscounts"_s, u"groupid = 9 AND id = 1"_s), 1);
    execute(u"ALTER TABLE tblDiscounts RENAME COLUMN groupid TO groupKept"_s);
    EXPECT_THROW(discount.removeFromDB(-1), DbException);
}
