#include "DealFixture.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "service/qevClsVoreClient.h"

// A car's cost reaches the books through the check that pays for it: taking
// the car into inventory queues that check (on the Vehicle In Inventory
// account) among the checks to write; once it is written, the sale books the
// car's cost from Inventory to Cost of Goods. A car whose check was never
// written is sold with no cost booked.

namespace {

constexpr qint32 kInventory = 101;   // the Vehicle In Inventory role's account
constexpr qint32 kCostOfGoods = 113; // the Cost of Goods role's account
constexpr qint32 kBank = 201;

class CarCostReachesTheBooksTest : public DealTest {
protected:
    void SetUp() override
    {
        DealTest::SetUp();
        execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, AccountTypeID) VALUES (?, ?, ?)"),
                {kBank, QStringLiteral("Checking"), 2});
    }

    // Takes the car into inventory as Add Car does; its stock number.
    qint32 addCar(const QString& vin, double cost)
    {
        auto car = newCar(vin);
        car->setBuyAmount(cost);
        qevClsErrorMsgs errors;
        EXPECT_TRUE(client.addCar(*car, 1, errors)) << errors.Display().toStdString();
        return qint32(car->stocknum());
    }

    // Writes the queued check of the car from the bank, as Write Checks does
    // with a pending check chosen.
    void writeQueuedCheck()
    {
        qevClsErrorMsgs errors;
        const auto pending = client.getPendingChecks(errors);
        ASSERT_EQ(pending->Count(), 1) << errors.Display().toStdString();
        qevClsTransaction& check = pending->item(1)->check();
        check.account().id = kBank;
        check.pendingID = pending->item(1)->id();
        qevClsTransactionList unprinted;
        QString nextNumber;
        ASSERT_TRUE(client.addTransaction(1, check, unprinted, nextNumber, errors))
            << errors.Display().toStdString();
    }

    void sellForCash(qint32 stock)
    {
        auto deal = saleOf(stock, 1);
        qevClsErrorMsgs errors;
        ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    }

    qevClsVoreClient client;
};

} // namespace

TEST_F(CarCostReachesTheBooksTest, TheWrittenCheckOfTheCarsCostIsBookedAsCostOfGoodsAtTheSale)
{
    const qint32 stock = addCar(QStringLiteral("1FTFW1ET5DFC10411"), 5500);
    EXPECT_EQ(posted(kCostOfGoods), 0);
    writeQueuedCheck();
    EXPECT_EQ(count(QStringLiteral("tblTransactionLines"),
                    QStringLiteral("accountid = ? AND stockNum = ? AND amount = ?"),
                    {kInventory, stock, 5500.0}),
              1);
    sellForCash(stock);
    EXPECT_NEAR(posted(kCostOfGoods), 5500.00, 0.001);
    EXPECT_NEAR(posted(kInventory), -5500.00, 0.001);
    EXPECT_NEAR(journalSum(), 0, 0.001);
}

TEST_F(CarCostReachesTheBooksTest, ACarWhoseCheckWasNeverWrittenIsSoldWithNoCostBooked)
{
    const qint32 stock = addCar(QStringLiteral("1FTFW1ET5DFC10412"), 4000);
    sellForCash(stock);
    EXPECT_EQ(posted(kCostOfGoods), 0);
    EXPECT_EQ(count(QStringLiteral("tblPendingchecks")), 1);
}
