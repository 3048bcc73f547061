#include "DealFixture.h"
#include "accounting/qevClsInvoice.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/CapturedNotices.h"
#include "support/ScriptedMessageBox.h"

#include <limits>

class qevClsDealSaveTest : public DealTest {};

TEST_F(qevClsDealSaveTest, RetailSaleWrittenEndToEndStartsAtStatusFive)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004352"));
    auto deal = saleOf(stock, 1);
    qevClsPaymentGroup& cod = deal->dealPayment();
    cod.paymentType->setId(qevClsPaymentType::retail);
    cod.paymentList->addTendered(1, 10825.00);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();

    EXPECT_EQ(value(QStringLiteral("SELECT Sale_Type FROM tblDeal WHERE Stock_Number = ?"), {stock})
                  .toInt(),
              1);
    EXPECT_EQ(count(QStringLiteral("tblBuyerDeals"), QStringLiteral("Stock_Number = ?"), {stock}),
              1);
    EXPECT_TRUE(
        value(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"), {stock})
            .isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT New_Status_Type FROM tblStatusChange WHERE "
                                   "Stock_Number = ?"),
                    {stock})
                  .toInt(),
              5);
    EXPECT_NEAR(value(QStringLiteral("SELECT Price FROM tblDeal WHERE Stock_Number = ?"), {stock})
                    .toDouble(),
                10000, 0.005);
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"), QStringLiteral("stocknum = ?"), {stock}), 1);
    EXPECT_NE(deal->buyer().Buyer1().id(), -1);
    EXPECT_EQ(value(QStringLiteral("SELECT Buyer_1 FROM tblDeal WHERE Stock_Number = ?"), {stock})
                  .toInt(),
              deal->buyer().Buyer1().id());

    // The same sale saved again is refused and changes nothing.
    const QStringList before = snapshot();
    qevClsErrorMsgs again;
    EXPECT_EQ(sell(*deal, again), 0);
    EXPECT_EQ(messagesOf(again), QStringList{QStringLiteral("Deal Already Exists.")});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(qevClsDealSaveTest, MoneyStillOwedOrANoteStartsAtStatusOne)
{
    const qint32 retail = stockCar(QStringLiteral("1HGCM82633A004353"));
    auto owing = saleOf(retail, 1);
    owing->miscTable().setCashDealPayment(1500);
    owing->miscTable().setCashDealPaymentDueDate(QDate::currentDate().addDays(14));
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*owing, errors), 1) << errors.Display().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT New_Status_Type FROM tblStatusChange WHERE "
                                   "Stock_Number = ?"),
                    {retail})
                  .toInt(),
              1);

    const qint32 noteStock = stockCar(QStringLiteral("1HGCM82633A004354"));
    auto note = saleOf(noteStock, 3);
    ASSERT_EQ(sell(*note, errors), 1) << errors.Display().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT New_Status_Type FROM tblStatusChange WHERE "
                                   "Stock_Number = ?"),
                    {noteStock})
                  .toInt(),
              1);
    EXPECT_EQ(count(QStringLiteral("tblNote"), QStringLiteral("Stock_Number = ?"), {noteStock}), 1);
    EXPECT_GT(count(QStringLiteral("tblcustaccts"), QStringLiteral("stocknum = ?"), {noteStock}),
              0);
    EXPECT_EQ(note->acctTable().Status().StatusID(), 1);
}

TEST_F(qevClsDealSaveTest, NoteFiguresTakeTheInventoryTaxAndChargesToTheCent)
{
    qevClsDeal deal;
    deal.setDealTypeID(3);
    deal.setDealType(QStringLiteral("Note"));
    deal.setPrice(10000);
    deal.setInvTaxRate(0.01);
    deal.itemized().setAmount(qevClsItemizedCharges::DocumentaryFeeCode, 150);
    deal.itemized().setAmount(qevClsItemizedCharges::TitleFeeCode, 100);
    EXPECT_NEAR(deal.noteTotalItemized(), 350.00, 0.005);
    deal.setSalesTaxRate(0.0825);
    EXPECT_NEAR(deal.noteSalesTax(), deal.calcSalesTax(), 0.005);
    EXPECT_NEAR(deal.noteSalesTax(), 825.00, 0.005);
    deal.setSalesTaxRate(0);
    EXPECT_NEAR(deal.noteSalesTax(), 0, 0.005);
}

TEST_F(qevClsDealSaveTest, RecentRepossessionRefusesTheSaleForTenDays)
{
    const QString vin = QStringLiteral("1HGCM82633A004355");
    const qint32 earlier = stockCar(vin);
    execute(QStringLiteral("UPDATE tblDeal SET Sale_Type = 3 WHERE Stock_Number = ?"), {earlier});
    const qint32 stock = stockCar(vin);
    struct Case {
        int daysAgo;
        qint16 result;
    };
    for (const Case c : {Case{9, -1}, Case{10, -1}, Case{11, 1}}) {
        SCOPED_TRACE(c.daysAgo);
        execute(QStringLiteral("DELETE FROM tblStatusChange"));
        addStatus(earlier, 7, QDate::currentDate().addDays(-c.daysAgo));
        auto deal = saleOf(stock, 1);
        const QStringList before = snapshot();
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), c.result) << errors.Display().toStdString();
        if (c.result == -1) {
            EXPECT_EQ(messagesOf(errors),
                      QStringList{QStringLiteral("It has been less than 10 days since this car has "
                                                 "been repoed, the car may  NOT be sold at this "
                                                 "time.")});
            EXPECT_EQ(snapshot(), before);
        }
    }
}

TEST_F(qevClsDealSaveTest, AFailureAtAnyWriteStepLeavesTheDatabaseUnchanged)
{
    using Step = qevClsDeal::SaveStep;
    const QList<Step> steps{Step::BuyerDeal,   Step::BuyerLock,
                            Step::Buyers,      Step::TradeIns,
                            Step::Note,        Step::Misc,
                            Step::Itemized,    Step::FirstStatus,
                            Step::SaleColumns, Step::OpeningAccounting,
                            Step::Payment,     Step::JournalLinks,
                            Step::Unlock};
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004356"));
    for (const Step failing : steps) {
        SCOPED_TRACE(int(failing));
        auto deal = saleOf(stock, 3);
        deal->miscTable().setCashDealPayment(0);
        deal->itemized().setAmount(qevClsItemizedCharges::DocumentaryFeeCode, 150);
        deal->dealPayment().paymentType->setId(qevClsPaymentType::down);
        deal->dealPayment().paymentList->addTendered(1, 500);
        deal->setSaveProbe([failing](Step step) {
            if (step == failing)
                throw DbException(DbException::OtherEngineFailure, QStringLiteral("disk full"));
        });
        const QStringList before = snapshot();
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 0);
        // The failure adds no message of its own.
        EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
        EXPECT_EQ(snapshot(), before);
    }
    // Without a failure the same sale goes through.
    auto deal = saleOf(stock, 3);
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
}

TEST_F(qevClsDealSaveTest, ABuyerTableLockThatCannotBeFreedAfterTheSaleIsPrinted)
{
    // A lock left on the account would keep every other workstation out of
    // it: the clerk gets a printed notice to have it cleared.
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004359"));
    auto deal = saleOf(stock, 1);
    deal->setSaveProbe([](qevClsDeal::SaveStep step) {
        // On the sale's own connection, inside its transaction.
        if (step == qevClsDeal::SaveStep::Unlock)
            Module1::getDatabase()->execute(
                QStringLiteral("ALTER TABLE tblBuyerDeals RENAME TO tblBuyerDealsAside"));
    });
    const CapturedNotices notices;
    qevClsErrorMsgs errors;
    sell(*deal, errors);
    ASSERT_EQ(notices.printed.size(), 1);
    EXPECT_EQ(notices.printed.first().first(),
              QStringLiteral("Unable to unlock BuyerTable ") + QString::number(stock));
    EXPECT_TRUE(errors.Display().contains(QStringLiteral("Error unlocking table")));
}

TEST_F(qevClsDealSaveTest, ADealHeldByAnotherWorkstationIsLeftUnsaved)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004357"));
    execute(QStringLiteral("UPDATE tblDeal SET Locked_By = ? WHERE Stock_Number = ?"),
            {QStringLiteral("99"), stock});
    auto deal = saleOf(stock, 1);
    const QStringList before = snapshot();
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*deal, errors), 0);
    EXPECT_TRUE(errors.Display().contains(QStringLiteral("Record is locked")))
        << errors.Display().toStdString();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(qevClsDealSaveTest, AmountsThatAreNoNumbersNeverReachTheDatabase)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004358"));
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        auto deal = saleOf(stock, 1);
        deal->setPrice(bad);
        const QStringList before = snapshot();
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 0);
        EXPECT_EQ(messagesOf(errors), QStringList{QStringLiteral("Price is not a valid amount.")});
        EXPECT_EQ(snapshot(), before);
    }
}

// The sale takes the amount financed the contract gives, whatever the sale
// charges add up to.
TEST_F(qevClsDealSaveTest, ANoteFinancingMoreThanTheSaleChargesIsSavedAsItIs)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004359"));
    auto deal = saleOf(stock, 3);
    deal->setPrice(10000);
    deal->acctTable().setAmountFinanced(10500);
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_NEAR(value(QStringLiteral("SELECT Initial_Principal FROM tblNote WHERE Stock_Number = ?"),
                      {stock})
                    .toDouble(),
                10500, 0.005);
}

TEST_F(qevClsDealSaveTest, MissingCarAndExistingBuyerLinkAreRefused)
{
    auto missing = saleOf(stockCar(QStringLiteral("1HGCM82633A004359")), 1);
    missing->setStocknum(123);
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*missing, errors), 0);
    EXPECT_EQ(messagesOf(errors),
              QStringList{QStringLiteral("No car can be found with Stock Number = 123")});

    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004360"));
    execute(QStringLiteral("INSERT INTO tblBuyerDeals (Stock_Number) VALUES (?)"), {stock});
    auto linked = saleOf(stock, 1);
    qevClsErrorMsgs refused;
    EXPECT_EQ(sell(*linked, refused), 0);
    EXPECT_EQ(messagesOf(refused),
              QStringList{QStringLiteral("Deal already exists! Please try again. ")});
}

TEST_F(qevClsDealSaveTest, AnEditRewritesBuyersAndSalesmanInOneTransaction)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004361"));
    auto deal = saleOf(stock, 1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();

    qevClsDeal edited;
    edited.fromStock(stock, errors, false);
    edited.buyer().Buyer1().setLastName(QStringLiteral("Moreno"));
    qevClsDealList reopened;
    qevClsPaymentGroupList closing;
    ASSERT_EQ(
        edited.addToDB(reopened, errors, closing, true, edited.car().Vin(), 2, qevClsPaymentList()),
        1)
        << errors.Display().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT Salesman FROM tblDeal WHERE Stock_Number = ?"), {stock})
                  .toInt(),
              2);
    EXPECT_EQ(value(QStringLiteral("SELECT Last_Name FROM tblPerson WHERE ID = ?"),
                    {edited.buyer().Buyer1().id()})
                  .toString(),
              QStringLiteral("Moreno"));
}

TEST_F(qevClsDealSaveTest, MiscChargesFallDueWithinTheRulesOfTheDealType)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004362"));
    auto retail = saleOf(stock, 1);
    retail->setSellDate(QDate(2025, 3, 1));
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*retail, errors), 1) << errors.Display().toStdString();

    qevClsInvoice onTime;
    onTime.dueDate = QDate(2025, 3, 21);
    EXPECT_TRUE(retail->addMiscCharge(onTime, errors, false)) << errors.Display().toStdString();
    EXPECT_EQ(onTime.cust()->id(), retail->buyer().Buyer1().id());
    qevClsInvoice late;
    late.dueDate = QDate(2025, 3, 22);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(retail->addMiscCharge(late, refused, false));
    EXPECT_EQ(messagesOf(refused),
              QStringList{QStringLiteral("No misc charges can be due after 3/21/2025")});
    EXPECT_TRUE(retail->addMiscCharge(late, errors, true));

    // Scheduling a retail charge tests only the last date.
    qevClsArray amounts;
    qevClsArray dates;
    amounts.AddItem(50.0);
    dates.AddItem(QDate(2025, 2, 1));
    amounts.AddItem(50.0);
    dates.AddItem(QDate(2025, 3, 25));
    qevClsErrorMsgs scheduleRefused;
    EXPECT_FALSE(retail->scheduleMiscCharge(1, 1, amounts, dates, scheduleRefused));
    EXPECT_EQ(messagesOf(scheduleRefused),
              QStringList{QStringLiteral("No misc charges can be due after 3/21/2025")});

    // A note deal: on or before the last installment, and after the sale.
    const qint32 noteStock = stockCar(QStringLiteral("1HGCM82633A004363"));
    auto note = saleOf(noteStock, 3);
    ASSERT_EQ(sell(*note, errors), 1) << errors.Display().toStdString();
    const QDate last = note->acctTable().getlastPaymentDate();
    qevClsInvoice afterLast;
    afterLast.dueDate = last.addDays(1);
    qevClsErrorMsgs noteRefused;
    EXPECT_FALSE(note->addMiscCharge(afterLast, noteRefused, false));
    EXPECT_EQ(messagesOf(noteRefused),
              QStringList{QStringLiteral("No misc charges can be due after the last payment is due "
                                         "on the account, ") +
                          ValueText::fromDate(last)});
    qevClsArray noteDates;
    noteDates.AddItem(note->SellDate().addDays(-1));
    noteDates.AddItem(last.addDays(1));
    qevClsErrorMsgs both;
    EXPECT_FALSE(note->scheduleMiscCharge(1, 1, amounts, noteDates, both));
    EXPECT_EQ(messagesOf(both).size(), 2);
}

TEST_F(qevClsDealSaveTest, ASaleWhosePayoffCheckCannotBeStoredStandsWithItsTradeIn)
{
    ScriptedMessageBox boxes;
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004392"));
    auto deal = saleOf(stock, 1);
    deal->TradeIn().Add(900, false, true, newCar(QStringLiteral("1FTRX18W1XKA00097")), 250, 0, 0,
                        0, -1, -1, -1);
    // The lien's payoff check cannot be stored.
    if (db->engine() == SqlEngine::Sqlite) {
        execute(QStringLiteral("CREATE TRIGGER test_refuse_check BEFORE INSERT ON tblPendingchecks "
                               "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    } else {
        execute(QStringLiteral("CREATE FUNCTION test_refuse_check() RETURNS trigger AS $$ BEGIN "
                               "RAISE EXCEPTION 'refused by the test'; END $$ LANGUAGE plpgsql"));
        execute(QStringLiteral("CREATE TRIGGER test_refuse_check BEFORE INSERT ON "
                               "tblPendingchecks FOR EACH ROW EXECUTE FUNCTION "
                               "test_refuse_check()"));
    }
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("refused by the test")));
    EXPECT_EQ(count(QStringLiteral("tblPendingchecks")), 0);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns"), QStringLiteral("Stock_Number = ?"), {stock}),
              1);
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ? AND Sale_Type = 1"),
                    {stock}),
              1);
}

TEST_F(qevClsDealSaveTest, ASaleWithATradeInWithoutAVinIsStoredWithoutTheTradedCar)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004391"));
    auto deal = saleOf(stock, 1);
    deal->TradeIn().Add(500, false, true, newCar(QString()), 0, 0, 0, 0, -1, -1, -1);
    const qint64 cars = count(QStringLiteral("tblDeal"));
    qevClsErrorMsgs errors;
    EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(count(QStringLiteral("tblDeal")), cars);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 0);
    EXPECT_EQ(deal->TradeIn().item(1)->theTradeIn().stocknum(), -1);
}
