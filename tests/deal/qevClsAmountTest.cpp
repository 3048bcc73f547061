#include "deal/qevClsAmount.h"

#include "DealPartsFixture.h"
#include "payments/qevClsWayPaid.h"

#include <QDateTime>
#include <QTime>

class qevClsAmountTest : public DealPartsTest {
protected:
    void addClearingAccount() const
    {
        execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) "
                               "VALUES (1, 'Clearing', 15)"));
    }
    void addReceipt(qint32 number, qint32 stock, const QDateTime& paid, qint32 purpose,
                    double amount) const
    {
        execute(QStringLiteral("INSERT INTO tblReceipt (Stock_Number, Date_Paid, Purpose, "
                               "Amount_Paid, Receipt_Number) VALUES (?, ?, ?, ?, ?)"),
                {stock, paid, purpose, amount, number});
    }
    const QDate day{2024, 6, 3};
};

TEST_F(qevClsAmountTest, FirstSalePaymentOfTheDayByReceiptNumber)
{
    addClearingAccount();
    addReceipt(17, 40, QDateTime(day, QTime(9, 30)), 4, 500.00);
    addReceipt(12, 40, QDateTime(day, QTime(15, 0)), 1, 250.00);
    addReceipt(3, 40, QDateTime(day.addDays(-1), QTime(23, 0)), 5, 99.00); // the day before
    addReceipt(4, 41, QDateTime(day, QTime(10, 0)), 5, 77.00);             // another stock
    qevClsAmount amount;
    qevClsErrorMsgs errors;
    amount.fromStock(40, day, errors);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_NEAR(amount.amount(), 250.00, 0.001);
}

TEST_F(qevClsAmountTest, OtherPurposesAndZeroAmountsLeaveTheAmount)
{
    addClearingAccount();
    addReceipt(1, 40, QDateTime(day, QTime(9, 0)), 3, 300.00);
    addReceipt(2, 40, QDateTime(day, QTime(9, 5)), 1, 0.00);
    qevClsAmount amount;
    amount.setAmount(12.34);
    qevClsErrorMsgs errors;
    amount.fromStock(40, day, errors);
    EXPECT_NEAR(amount.amount(), 12.34, 0.001);
}

TEST_F(qevClsAmountTest, WithoutAClearingAccountNothingIsRead)
{
    addReceipt(1, 40, QDateTime(day, QTime(9, 0)), 1, 300.00);
    qevClsAmount amount;
    qevClsErrorMsgs errors;
    amount.fromStock(40, day, errors);
    EXPECT_EQ(messagesOf(errors), QStringList{QStringLiteral("Clearing Account not setup.")});
    EXPECT_EQ(amount.amount(), 0);
}

TEST(qevClsAmount, XmlRoundTrip)
{
    qevClsAmount amount;
    amount.setAmount(1234.5);
    amount.wayPaid().setId(2);
    const QString text = amount.ToString();
    EXPECT_EQ(text, QStringLiteral("<qevClsAmount><qevClsWayPaid><id>2</id></qevClsWayPaid>"
                                   "<amt>1234.5</amt></qevClsAmount>"));
    qevClsAmount back;
    back.FromString(text);
    EXPECT_NEAR(back.amount(), 1234.5, 0.001);
    EXPECT_EQ(back.wayPaid().id(), 2);

    qevClsAmount noAmount;
    noAmount.setAmount(5);
    noAmount.FromString(QStringLiteral("<qevClsAmount><qevClsWayPaid/></qevClsAmount>"));
    EXPECT_EQ(noAmount.amount(), 0);
    EXPECT_EQ(noAmount.wayPaid().id(), 0);
}
