#include "accounting/qevClsClosedAccounting.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "deal/qevClsDeal.h"

using namespace Qt::Literals::StringLiterals;

using ClosedAccountingTest = AccountingTest;

TEST_F(ClosedAccountingTest, EachStoreIsANewRowAndRemovalTakesTheWholeStock)
{
    qevClsClosedAccounting record;
    record.deal()->setStocknum(7);
    record.amount = 125.5;
    record.tDate = QDate(2024, 8, 1);
    record.toAccount()->id = 3;
    record.fromAccount()->id = 4;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(record.addToDB(errors));
    EXPECT_EQ(record.id, 1);
    ASSERT_TRUE(record.addToDB(errors));
    EXPECT_EQ(record.id, 2);
    qevClsClosedAccounting noDeal;
    ASSERT_TRUE(noDeal.addToDB(errors));
    EXPECT_EQ(value(u"SELECT stock_number FROM tblClosedAccounting WHERE id = 3"_s).toInt(), -1);
    EXPECT_EQ(value(u"SELECT toID FROM tblClosedAccounting WHERE id = 1"_s).toInt(), 3);

    qevClsClosedAccounting other;
    other.deal()->setStocknum(7);
    ASSERT_TRUE(other.removeFromDB(errors));
    EXPECT_EQ(count(u"tblClosedAccounting"_s), 1);
    EXPECT_EQ(errors.Count(), 0);
}

TEST(qevClsClosedAccountingFormTest, TextFormKeepsWhatTheTableDoesNot)
{
    qevClsClosedAccounting record;
    record.deal()->setStocknum(12);
    record.deal()->setPrice(4321.5);
    record.id = 4;
    record.amount = 9.99;
    record.tDate = QDate(2024, 2, 29);
    record.payQBID = u"P1"_s;
    record.journalQBID = u"J1"_s;
    record.toClose = true;
    record.reOpen = true;
    record.toAccount()->acctName = u"Notes"_s;
    qevClsClosedAccounting back;
    back.FromString(record.ToString());
    // The deal travels whole, as its own element.
    EXPECT_EQ(back.deal()->stocknum(), 12);
    EXPECT_DOUBLE_EQ(back.deal()->Price(), 4321.5);
    EXPECT_EQ(back.id, 4);
    EXPECT_DOUBLE_EQ(back.amount, 9.99);
    EXPECT_EQ(back.tDate, QDate(2024, 2, 29));
    EXPECT_EQ(back.payQBID, u"P1"_s);
    EXPECT_EQ(back.journalQBID, u"J1"_s);
    EXPECT_TRUE(back.toClose);
    EXPECT_TRUE(back.reOpen);
    EXPECT_EQ(back.toAccount()->acctName, u"Notes"_s);
}

// The XML form reads a missing element as "0": a record read from a text
// without its date holds day 0 (12/30/1899), whatever it held before.
TEST(qevClsClosedAccountingFormTest, ADateWithoutItsElementReadsAsDayZero)
{
    qevClsClosedAccounting record;
    record.tDate = QDate(2024, 2, 29);
    record.FromString(u"<qevClsClosedAccounting><amount>5</amount></qevClsClosedAccounting>"_s);
    EXPECT_EQ(record.tDate, QDate(1899, 12, 30));
    EXPECT_DOUBLE_EQ(record.amount, 5.0);
}
