#include "DealFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "common/qevClsErrorMsg.h"
#include "common/qevClsErrorMsgs.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "deal/DealPostingRoles.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeInList.h"
#include "platform/DbException.h"

class qevClsDealAccountingTest : public DealTest {
protected:
    // A register check paying for the car on the inventory account; its
    // further split lines, on other accounts, name the car as well.
    void payForCar(qint32 stock, double amount,
                   const QList<std::pair<qint32, double>>& otherLines = {}) const
    {
        const QVariant check =
            value(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM tblTransactionRegister"));
        execute(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, "
                               "transaction_Date) VALUES (?, ?, ?)"),
                {check, 101, QDate(2025, 1, 2)});
        execute(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, stockNum, amount, "
                               "accountid) VALUES (?, ?, ?, ?)"),
                {check, stock, amount, 101});
        for (const auto& [account, other] : otherLines)
            execute(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, stockNum, "
                                   "amount, accountid) VALUES (?, ?, ?, ?)"),
                    {check, stock, other, account});
    }
    // The amount of the stored invoice line of the sale on the account.
    double invoiceLine(qint32 stock, qint32 accountId) const
    {
        const QVariant amount = value(
            QStringLiteral("SELECT SUM(l.amount) FROM tblMiscInvoiceLines l JOIN tblMiscInvoices i "
                           "ON i.id = l.invoiceID JOIN tblDeal d ON d.invoiceID = i.id WHERE "
                           "d.Stock_Number = ? AND l.fromAccount = ?"),
            {stock, accountId});
        return amount.isNull() ? -1 : amount.toDouble();
    }
};

TEST_F(qevClsDealAccountingTest, CashSaleBooksItsInvoiceAndCostOfGoods)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004352"));
    payForCar(stock, 4000);
    auto deal = saleOf(stock, 1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    EXPECT_NEAR(invoiceLine(stock, 108), 10000.00, 0.001); // car principal
    EXPECT_NEAR(posted(113), 4000.00, 0.001);              // cost of goods
    EXPECT_NEAR(posted(101), -4000.00, 0.001);             // out of inventory
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ? AND cogsjeid > 0"),
                    {stock}),
              1);
    EXPECT_NEAR(journalSum(), 0, 0.005);
    // The sale invoice's lines are plain lines: no misc-charge code, no text.
    const auto& lines = *deal->invoice().invoiceLineList();
    ASSERT_GT(lines.Count(), 0);
    for (qint32 position = 1; position <= lines.Count(); ++position) {
        EXPECT_EQ(lines.item(position)->ForID, 0) << position;
        EXPECT_TRUE(lines.item(position)->description.isEmpty()) << position;
    }
}

TEST_F(qevClsDealAccountingTest, TheCostOfGoodsCountsOnlyTheCarsInventoryLinesOfACheck)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004353"));
    // One check: 4,000 for the car into inventory and 350 of repairs on
    // the misc-charge account, both lines naming the car.
    payForCar(stock, 4000, {{105, 350}});
    auto deal = saleOf(stock, 1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    EXPECT_NEAR(posted(113), 4000.00, 0.001);
    EXPECT_NEAR(posted(101), -4000.00, 0.001);
}

TEST_F(qevClsDealAccountingTest, NoteSaleBooksCarPrincipalAndTradeInEntries)
{
    const qint32 stock = stockCar(QStringLiteral("2HGCM82633A004352"));
    auto deal = saleOf(stock, 3);
    // Credit 1,500 over a payoff of 400 with a blue-book value of 1,200.
    deal->TradeIn().Add(1500, false, true, newCar(QStringLiteral("3HGCM82633A004352")), 400, 0, 0,
                        1200, -1, -1, -1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    EXPECT_NEAR(invoiceLine(stock, 108), 8500.00, 0.001); // price less the credit
    EXPECT_NEAR(invoiceLine(stock, 123), 1100.00, 0.001); // over-allowance
    EXPECT_NEAR(posted(122), -1100.00, 0.001);            // customer credited
    EXPECT_NEAR(posted(116), 300.00, 0.001);              // written down
    EXPECT_NEAR(posted(101), 1100.00 - 300.00, 0.001);
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

TEST_F(qevClsDealAccountingTest, CashSaleWithNegativeEquityOwesItAndBooksNoTradeInEntry)
{
    const qint32 stock = stockCar(QStringLiteral("4HGCM82633A004352"));
    auto deal = saleOf(stock, 1);
    deal->TradeIn().Add(500, false, true, newCar(QStringLiteral("5HGCM82633A004352")), 800, 0, 0,
                        500, -1, -1, -1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    EXPECT_NEAR(invoiceLine(stock, 101), 300.00, 0.001);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 0);
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

TEST_F(qevClsDealAccountingTest, UnboundRolesAreNamedInOrderAndTheSaleLeavesNothing)
{
    const qint32 stock = stockCar(QStringLiteral("6HGCM82633A004352"));
    unbindRole(22);
    unbindRole(7);
    unbindRole(11);
    struct Case {
        qint32 type;
        QStringList messages;
    };
    const QList<Case> cases{
        {1,
         {QStringLiteral("Itemized account has not been setup."),
          QStringLiteral("Notes recievable has not been setup.")}},
        {3,
         {QStringLiteral("Interest account has not been setup."),
          QStringLiteral("Itemized account has not been setup."),
          QStringLiteral("Notes recievable has not been setup.")}},
    };
    for (const Case& c : cases) {
        const QStringList before = snapshot();
        auto deal = saleOf(stock, c.type);
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 0);
        QStringList got;
        for (qint32 i = 1; i <= errors.Count(); ++i)
            got.append(errors.item(i)->ErrorMsg());
        EXPECT_EQ(got, c.messages) << c.type;
        EXPECT_EQ(snapshot(), before) << c.type;
    }
}

TEST_F(qevClsDealAccountingTest, AWriteDownWithoutTheBadDebtRoleRefusesTheSale)
{
    const qint32 stock = stockCar(QStringLiteral("7HGCM82633A004352"));
    unbindRole(16);
    auto deal = saleOf(stock, 1);
    deal->TradeIn().Add(900, false, true, newCar(QStringLiteral("8HGCM82633A004352")), 0, 0, 0, 0,
                        -1, -1, -1);
    const QStringList before = snapshot();
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*deal, errors), 0);
    EXPECT_TRUE(errors.Display().contains(QStringLiteral("Bad Debt Trade In")));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(qevClsDealAccountingTest, TheDownPaymentsTaxCarriesTheOneCentDifference)
{
    struct Case {
        double down, deferred, booked;
    };
    const QList<Case> cases{
        {10.005, 10.005, 10.00}, {10.004, 10.004, 10.01}, {10.00, 5.00, 10.00}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(qevClsDeal::openingTaxShare(c.down, c.deferred), c.booked, 0.0001)
            << c.down << " + " << c.deferred;
    // The share carrying the cent is itself a figure in cents.
    EXPECT_EQ(qevClsDeal::openingTaxShare(2.304, 0.004), 2.31);
}

TEST_F(qevClsDealAccountingTest, TheCostCheckAllowsACent)
{
    EXPECT_TRUE(qevClsDeal::cogsAgree(4000.00, 4000.005));
    EXPECT_FALSE(qevClsDeal::cogsAgree(4000.00, 4000.02));
    EXPECT_FALSE(qevClsDeal::cogsAgree(4000.02, 4000.00));
}

TEST_F(qevClsDealAccountingTest, TheCostCheckComparesTheBooksWithTheEntry)
{
    const qint32 stock = stockCar(QStringLiteral("9HGCM82633A004352"));
    payForCar(stock, 4000);
    auto deal = saleOf(stock, 1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    double cogs = -1;
    EXPECT_TRUE(stored(stock)->cogsVerified(cogs));
    EXPECT_NEAR(cogs, 4000.00, 0.001);
    // A later register line of 0.02 on the car makes the books disagree.
    payForCar(stock, 0.02);
    EXPECT_FALSE(stored(stock)->cogsVerified(cogs));
    EXPECT_NEAR(cogs, 4000.02, 0.001);
}

TEST_F(qevClsDealAccountingTest, TheCostCheckCountsTheWholeChecksOfTheCarOnInventory)
{
    const qint32 stock = stockCar(QStringLiteral("9HGCM82633A004353"));
    // One check of 4,000 for the car into inventory and 350.004 of repairs:
    // the sale books only the inventory line, while the check recounts the
    // whole check that has a line on the inventory account, in cents.
    payForCar(stock, 4000, {{105, 350.004}});
    auto deal = saleOf(stock, 1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    EXPECT_NEAR(posted(113), 4000.00, 0.001);
    double cogs = -1;
    EXPECT_FALSE(stored(stock)->cogsVerified(cogs));
    EXPECT_EQ(cogs, 4350.00);
}

TEST_F(qevClsDealAccountingTest, AnUnsoldCarPassesTheCostCheckUntouched)
{
    const qint32 stock = stockCar(QStringLiteral("1FTCM82633A004352"));
    double cogs = -1;
    EXPECT_TRUE(stored(stock)->cogsVerified(cogs));
    EXPECT_EQ(cogs, -1);
}

TEST_F(qevClsDealAccountingTest, ANoteWhosePriceEqualsTheCreditStillOwesACarPrincipalOfZero)
{
    const qint32 stock = stockCar(QStringLiteral("2FTCM82633A004352"));
    auto deal = saleOf(stock, 3);
    deal->TradeIn().Add(10000, false, true, newCar(QStringLiteral("3FTCM82633A004352")), 0, 0, 0,
                        10000, -1, -1, -1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    EXPECT_NEAR(invoiceLine(stock, 108), 0.00, 0.001);
    EXPECT_NEAR(invoiceLine(stock, 123), 10000.00, 0.001);
    EXPECT_NEAR(posted(116), 0, 0.001); // carried at its credit: nothing written down
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

TEST_F(qevClsDealAccountingTest, AnAdvancedTaxIsBilledWholeOnTheSaleInvoice)
{
    const qint32 stock = stockCar(QStringLiteral("1G1ZT53826F100001"));
    auto deal = saleOf(stock, 3);
    deal->setSalesTaxRate(0.0625);
    deal->setTaxAdvanced(true);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    // 6.25 % of the price of 10,000, whatever part of it the down payment
    // and the note carry.
    EXPECT_NEAR(invoiceLine(stock, 102), 625.00, 0.005);
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

TEST_F(qevClsDealAccountingTest, ASaleSavedAgainAfterARolledBackSaveBooksNewEntries)
{
    const qint32 stock = stockCar(QStringLiteral("1G1ZT53826F100002"));
    payForCar(stock, 4000);
    auto deal = saleOf(stock, 1);
    deal->setTotalDeposits(500);
    bool failOnce = true;
    deal->setSaveProbe([&failOnce](qevClsDeal::SaveStep step) {
        if (step == qevClsDeal::SaveStep::JournalLinks && failOnce) {
            failOnce = false;
            throw DbException(DbException::OtherEngineFailure, QStringLiteral("injected"));
        }
    });
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 0);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 0);

    // Meanwhile another entry is stored: it takes the first free id.
    qevClsJournalEntry other;
    other.tDate = QDate::currentDate();
    other.list()->Add(-1, 77, false, DealPostingRoles::accountOf(5), nullptr, nullptr, QString());
    other.list()->Add(-1, 77, true, DealPostingRoles::accountOf(6), nullptr, nullptr, QString());
    qevClsErrorMsgs otherErrors;
    ASSERT_TRUE(other.addToDB(otherErrors)) << otherErrors.Display().toStdString();
    // And another car's invoice, which takes the first free invoice id.
    const qint32 otherStock = stockCar(QStringLiteral("1G1ZT53826F100003"));
    qevClsInvoice bill;
    bill.setCust(customer(QStringLiteral("Okafor"), QStringLiteral("223-45-6789")));
    bill.tDate = QDate::currentDate();
    bill.dueDate = QDate::currentDate();
    bill.accountTo()->id = 122;
    ASSERT_TRUE(bill.addInterest(12.50, otherErrors)) << otherErrors.Display().toStdString();
    ASSERT_TRUE(bill.addToDB(otherStock, otherErrors)) << otherErrors.Display().toStdString();

    errors.Clear();
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    // The other entry stands as it was; the sale booked entries of its own.
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 3);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntryLines"), QStringLiteral("journalid = ?"),
                    {other.id}),
              2);
    EXPECT_NEAR(posted(105), 77.00, 0.001);
    EXPECT_NEAR(posted(106), 500.00 - 77.00, 0.001); // deposits applied
    EXPECT_NEAR(posted(113), 4000.00, 0.001);        // cost of goods
    EXPECT_NE(deal->cogsJE().id, other.id);
    EXPECT_NE(deal->depositJE().id, other.id);
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices"), QStringLiteral("stockNum = ?"), {stock}), 1);
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices"), QStringLiteral("id = ? AND stockNum = ?"),
                    {bill.id, otherStock}),
              1);
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(amount) FROM tblMiscInvoiceLines WHERE "
                                     "invoiceID = ?"),
                      {bill.id})
                    .toDouble(),
                12.50, 0.001);
    EXPECT_NE(deal->invoice().id, bill.id);
    EXPECT_NEAR(journalSum(), 0, 0.005);
}
