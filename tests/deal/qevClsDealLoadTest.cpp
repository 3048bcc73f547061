#include "DealFixture.h"
#include "accounting/qevClsJournalEntry.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "db/SchemaCatalogData.h"
#include "db/SchemaDefinition.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

#include <QSqlQuery>
#include <QSqlRecord>

class qevClsDealLoadTest : public DealTest {
protected:
    static int columnsOf(DbConnection& connection)
    {
        QSqlQuery columns = connection.run(QStringLiteral("SELECT * FROM MainAllColors WHERE 1 = 0"));
        return columns.record().count();
    }

    // Two colours and three features of the car: six rows of MainAllColors.
    void colourAndFeature(const QString& vin)
    {
        const qint64 base = count(QStringLiteral("tblCarColor")) + 900;
        const QStringList colours{QStringLiteral("Red"), QStringLiteral("Blue")};
        for (int i = 0; i < colours.size(); ++i) {
            if (count(QStringLiteral("tblCarColors"), QStringLiteral("Color = ?"), {colours[i]}) ==
                0)
                execute(QStringLiteral("INSERT INTO tblCarColors (ID, Color) VALUES (?, ?)"),
                        {900 + i, colours[i]});
            execute(QStringLiteral("INSERT INTO tblCarColor (ID, Vin, Color_ID) VALUES (?, ?, ?)"),
                    {base + i, vin,
                     value(QStringLiteral("SELECT ID FROM tblCarColors WHERE Color = ?"),
                           {colours[i]})});
        }
        const QStringList features{QStringLiteral("Sunroof"), QStringLiteral("Tow Package"),
                                   QStringLiteral("Alloy Wheels")};
        for (int i = 0; i < features.size(); ++i) {
            if (count(QStringLiteral("tblCarFeatures"), QStringLiteral("Feature = ?"),
                      {features[i]}) == 0)
                execute(QStringLiteral("INSERT INTO tblCarFeatures (ID, Feature) VALUES (?, ?)"),
                        {900 + i, features[i]});
            execute(
                QStringLiteral("INSERT INTO tblCarFeature (ID, Vin, Feature_ID) VALUES (?, ?, ?)"),
                {base + i, vin,
                 value(QStringLiteral("SELECT ID FROM tblCarFeatures WHERE Feature = ?"),
                       {features[i]})});
        }
    }
};

TEST_F(qevClsDealLoadTest, StockNumberZeroAndAMissingRowLeaveTheDefaults)
{
    qevClsErrorMsgs errors;
    qevClsDeal zero;
    zero.fromStock(0, errors, false);
    EXPECT_EQ(zero.stocknum(), 0);
    qevClsDeal missing;
    missing.fromStock(4242, errors, false);
    EXPECT_EQ(missing.stocknum(), -1);
    EXPECT_EQ(missing.SellDate(), QDate(2075, 1, 1));
    EXPECT_EQ(missing.SalesPerson(), QStringLiteral("N/A"));
    EXPECT_EQ(missing.closedPaymentID(), -1);
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(qevClsDealLoadTest, CarInStockLoadsItsKeysAndStopsAtNoDeal)
{
    const QString vin = QStringLiteral("2HGCM82633A004352");
    const qint32 stock = stockCar(vin);
    colourAndFeature(vin);
    qevClsErrorMsgs errors;
    qevClsDeal deal;
    deal.fromStock(stock, errors, false);
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_EQ(deal.stocknum(), stock);
    EXPECT_EQ(deal.car().Vin(), vin);
    EXPECT_EQ(deal.car().Year(), 2004);
    EXPECT_EQ(deal.car().Make(), QStringLiteral("Gamma"));
    EXPECT_EQ(deal.location(), QStringLiteral("01"));
    EXPECT_EQ(deal.DealType(), QStringLiteral("No Deal"));
    EXPECT_EQ(deal.DealTypeID(), 0);
    EXPECT_FALSE(deal.car().isSold());
    // The colour and feature rows are read only for a sold car.
    EXPECT_EQ(deal.car().color().Count(), 0);
    EXPECT_EQ(deal.cogsJE().id, -1);
}

TEST_F(qevClsDealLoadTest, RetailAndNoteSalesReadBackWithColoursAndFeaturesOnce)
{
    const QString vin = QStringLiteral("2HGCM82633A004353");
    const qint32 stock = stockCar(vin);
    colourAndFeature(vin);
    auto sale = saleOf(stock, 3);
    sale->buyer().Buyer1().Fax()->setNumber(QStringLiteral("(512) 555-0199"));
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();

    qevClsDeal deal;
    deal.fromStock(stock, errors, false);
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_EQ(deal.DealType(), QStringLiteral("Note"));
    EXPECT_EQ(deal.DealTypeID(), 3);
    EXPECT_TRUE(deal.car().isSold());
    EXPECT_NEAR(deal.Price(), 10000, 0.005);
    EXPECT_NEAR(deal.sellPrice(), 10500, 0.005);
    EXPECT_EQ(deal.SellDate(), QDate::currentDate());
    EXPECT_EQ(deal.acctTable().ContractDate(), QDate::currentDate());
    EXPECT_EQ(deal.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));
    EXPECT_EQ(deal.buyer().Buyer1().Fax()->Number(), QStringLiteral("(512) 555-0199"));
    EXPECT_EQ(deal.buyer().Buyer1().HomePhone()->Number(), QStringLiteral("(512) 555-0101"));
    EXPECT_EQ(deal.buyer().Buyer2().id(), -1);
    EXPECT_NEAR(deal.acctTable().AmountFinanced(), 5000, 0.005);
    EXPECT_EQ(deal.acctTable().NumberOfPayments(), 24);
    EXPECT_EQ(deal.acctTable().Status().StatusID(), 1);
    EXPECT_EQ(deal.car().color().Count(), 2);
    EXPECT_EQ(deal.car().Features().Count(), 3);

    qevClsDeal noTerms;
    noTerms.setLoadAcct(false);
    noTerms.fromStock(stock, errors, false);
    EXPECT_NEAR(noTerms.acctTable().AmountFinanced(), 0, 0.005);
}

TEST_F(qevClsDealLoadTest, WholesaleAndOutOfStateKeepTheirTaxesAtZero)
{
    execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (7, 0.0625)"));
    execute(QStringLiteral("INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (8, 0.002)"));
    struct Case {
        const char* name;
        qint32 type;
        bool outOfState;
        double salesRate, invRate;
    };
    const QList<Case> cases{{"retail", 1, false, 0.0625, 0.002},
                            {"wholesale", 2, false, 0, 0},
                            {"out of state", 1, true, 0, 0.002}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 stock = stockCar(QStringLiteral("2HGCM82633A00436") + QString::number(n++));
        execute(QStringLiteral("UPDATE tblDeal SET Sale_Type = ?, Sales_Tax_Rate_ID = 7, "
                               "Inventory_Tax_Rate_ID = 8, OutOFStateSale = ?, Price = 100 "
                               "WHERE Stock_Number = ?"),
                {c.type, c.outOfState, stock});
        qevClsErrorMsgs errors;
        qevClsDeal deal;
        deal.fromStock(stock, errors, false);
        EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
        EXPECT_NEAR(deal.SalesTaxRate(), c.salesRate, 1e-9);
        EXPECT_NEAR(deal.InvTaxRate(), c.invRate, 1e-9);
        EXPECT_EQ(deal.salestaxid(), c.salesRate == 0 ? 0 : 7);
        EXPECT_EQ(deal.inventoryTaxID(), c.invRate == 0 ? 0 : 8);
    }
}

TEST_F(qevClsDealLoadTest, ANullVehicleKeyIsRaisedToTheCallerAndNothingIsWrittenToTheList)
{
    const qint32 stock = stockCar(QStringLiteral("2HGCM82633A004354"));
    execute(QStringLiteral("UPDATE tblDeal SET Mileage = NULL WHERE Stock_Number = ?"), {stock});
    qevClsErrorMsgs errors;
    qevClsDeal deal;
    EXPECT_THROW(deal.fromStock(stock, errors, false), DbException);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(deal.stocknum(), stock);
}

TEST_F(qevClsDealLoadTest, APartThatFailsToLoadIsPassedOverAndTheRestStillLoads)
{
    const QString vin = QStringLiteral("2HGCM82633A004374");
    const qint32 stock = stockCar(vin);
    colourAndFeature(vin);
    auto sale = saleOf(stock, 3);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    // The trade-in table can no longer be read.
    execute(QStringLiteral("ALTER TABLE tblTradeIns RENAME TO tblTradeIns_Gone"));

    qevClsDeal deal;
    qevClsErrorMsgs loadErrors;
    EXPECT_NO_THROW(deal.fromStock(stock, loadErrors, false));
    EXPECT_EQ(loadErrors.Count(), 0);
    EXPECT_EQ(deal.stocknum(), stock);
    EXPECT_EQ(deal.TradeIn().Count(), 0);
    EXPECT_EQ(deal.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));
    EXPECT_NEAR(deal.acctTable().AmountFinanced(), 5000, 0.005);
    EXPECT_EQ(deal.car().color().Count(), 2);
    EXPECT_EQ(deal.car().Features().Count(), 3);
    execute(QStringLiteral("ALTER TABLE tblTradeIns_Gone RENAME TO tblTradeIns"));
}

// A deal view of another layout: the row the load reads lacks some columns.
TEST_F(qevClsDealLoadTest, AColumnTheRowLacksIsPassedOverAndTheNextFieldStillLoads)
{
    const QString vin = QStringLiteral("2HGCM82633A004375");
    const qint32 stock = stockCar(vin);
    auto sale = saleOf(stock, 3);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    execute(QStringLiteral("UPDATE tblDeal SET acv = 1234.5, Our_Buy_Date = ? WHERE "
                           "Stock_Number = ?"),
            {QDate(2026, 2, 3), stock});
    const QStringList lacking{QStringLiteral("restocked"),
                              QStringLiteral("inspection_expiration_date")};
    const auto connection = db->connect();
    QStringList kept;
    {
        QSqlQuery columns = connection->run(QStringLiteral("SELECT * FROM MainAllColors WHERE 1 = 0"));
        const QSqlRecord record = columns.record();
        for (int i = 0; i < record.count(); ++i)
            if (!lacking.contains(record.fieldName(i).toLower()))
                kept.append(QLatin1Char('"') + record.fieldName(i) + QLatin1Char('"'));
    }
    ASSERT_EQ(kept.size(), columnsOf(*connection) - lacking.size());
    for (const ViewDefinition& view : SchemaCatalogData::views())
        if (view.name == QStringLiteral("MainAllColors"))
            connection->execute(QStringLiteral("CREATE VIEW MainAllColorsFull AS ") + view.select);
    connection->execute(QStringLiteral("DROP VIEW MainAllColors"));
    connection->execute(QStringLiteral("CREATE VIEW MainAllColors AS SELECT ") +
                        kept.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM MainAllColorsFull"));

    qevClsDeal deal;
    deal.setRestocked(true);
    deal.car().setInspectionExpirationDate(QDate(2030, 1, 1));
    qevClsErrorMsgs loadErrors;
    EXPECT_NO_THROW(deal.fromStock(stock, loadErrors, false));
    EXPECT_EQ(deal.stocknum(), stock);
    // The missing fields keep what the deal held; the fields after them load.
    EXPECT_TRUE(deal.restocked());
    EXPECT_EQ(deal.car().InspectionExpirationDate(), QDate(2030, 1, 1));
    EXPECT_NEAR(deal.car().acv(), 1234.5, 0.005);
    EXPECT_EQ(deal.car().buyDate(), QDate(2026, 2, 3));
    EXPECT_NEAR(deal.Price(), sale->Price(), 0.005);
    EXPECT_EQ(deal.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));
}

TEST_F(qevClsDealLoadTest, WithClientInformationOnlyANullTitleTypeEndsTheLoad)
{
    const qint32 stock = stockCar(QStringLiteral("2HGCM82633A004375"));
    auto sale = saleOf(stock, 1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    execute(QStringLiteral("DELETE FROM tblTitleProgress WHERE Stock_Number = ?"), {stock});
    execute(QStringLiteral("UPDATE tblDeal SET Title_Type = NULL WHERE Stock_Number = ?"),
            {stock});

    qevClsDeal full;
    EXPECT_NO_THROW(full.fromStock(stock, errors, false));
    EXPECT_EQ(full.DealTypeID(), 1);
    EXPECT_EQ(full.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));

    qevClsDeal client;
    client.setClientInfoOnly(true);
    EXPECT_THROW(client.fromStock(stock, errors, false), DbException);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(client.DealTypeID(), 0);
    EXPECT_TRUE(client.buyer().Buyer1().LastName().isEmpty());
}

TEST_F(qevClsDealLoadTest, NullJournalIdsGiveMinusOneAndStoredIdsComeBack)
{
    const qint32 stock = stockCar(QStringLiteral("2HGCM82633A004355"));
    execute(QStringLiteral("UPDATE tblDeal SET Sale_Type = 1, cogsjeid = 41, tradebadid = 43 "
                           "WHERE Stock_Number = ?"),
            {stock});
    qevClsErrorMsgs errors;
    qevClsDeal deal;
    deal.fromStock(stock, errors, false);
    EXPECT_EQ(deal.cogsJE().id, 41);
    EXPECT_EQ(deal.tradeBad().id, 43);
    EXPECT_EQ(deal.depositJE().id, -1);
    EXPECT_EQ(deal.closedjear().id, -1);
}

TEST_F(qevClsDealLoadTest, PreviousRestockedStayAndTradeInDealAreFound)
{
    const QString vin = QStringLiteral("2HGCM82633A004356");
    const qint32 first = stockCar(vin);
    execute(
        QStringLiteral("UPDATE tblDeal SET Sale_Type = 1, restocked = ? WHERE Stock_Number = ?"),
        {true, first});
    const qint32 second = stockCar(vin);
    qevClsDeal previous;
    previous.loadPrevDeal(second);
    EXPECT_EQ(previous.stocknum(), first);

    qevClsDeal none;
    none.loadPrevDeal(first);
    EXPECT_EQ(none.stocknum(), -1);

    execute(QStringLiteral("INSERT INTO tblTradeIns (ID, Stock_Number, Trade_Stock_Number, "
                           "Trade_In_Credit, Trade_In_Payoff) VALUES (1, ?, ?, 500, 250)"),
            {first, second});
    qevClsDeal taker;
    taker.getTradeInDeal(second);
    EXPECT_EQ(taker.stocknum(), first);
    qevClsDeal traded;
    traded.setStocknum(second);
    EXPECT_NEAR(traded.getDebtAtPurchaseTime(), 250, 0.005);
}

// A Null in a column that is read without its own Null rule leaves the field
// as the deal held it (the facade's warnings load a second stay into the same
// deal), and a Null note term does not stop the rest of the note, the buyers
// and the colours from loading.
TEST_F(qevClsDealLoadTest, ANullColumnAfterTheVehicleKeysKeepsWhatTheDealHeld)
{
    const QString vin = QStringLiteral("2HGCM82633A004357");
    const qint32 stock = stockCar(vin);
    colourAndFeature(vin);
    auto sale = saleOf(stock, 3);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    execute(QStringLiteral("UPDATE tblDeal SET restocked = NULL, buyer2ontitle = NULL, "
                           "OutOFStateSale = NULL, invTaxChargedToCust = NULL, Price = NULL, "
                           "TaxAdvanced = NULL WHERE Stock_Number = ?"),
            {stock});
    execute(QStringLiteral("UPDATE tblNote SET Annual_Percentage_Rate_of_Interest = NULL, "
                           "Charge_Late_fees = NULL WHERE Stock_Number = ?"),
            {stock});
    execute(QStringLiteral("UPDATE tblCodes SET isClosed = NULL WHERE ID = 1"));

    for (const bool loadDetails : {false, true}) {
        SCOPED_TRACE(loadDetails ? "with details" : "plain");
        // With details the note reads its own terms, where an empty term is
        // an error to the caller: only its late switch stays empty then.
        if (loadDetails)
            execute(QStringLiteral("UPDATE tblNote SET Annual_Percentage_Rate_of_Interest = 0.2 "
                                   "WHERE Stock_Number = ?"),
                    {stock});
        qevClsErrorMsgs loadErrors;
        qevClsDeal deal;
        deal.setRestocked(true);
        deal.setBuyer2OnTitle(true);
        deal.setIsOutOfStateSale(true);
        deal.setChargeInvTaxToCust(true);
        deal.setPrice(123.45);
        deal.setTaxAdvanced(true);
        deal.acctTable().setApr(0.99);
        deal.acctTable().setChargeLateFees(true);
        deal.acctTable().Status().setActive(false);
        deal.fromStock(stock, loadErrors, loadDetails);
        EXPECT_EQ(loadErrors.Count(), 0) << loadErrors.Display().toStdString();
        EXPECT_TRUE(deal.restocked());
        EXPECT_TRUE(deal.buyer2OnTitle());
        EXPECT_TRUE(deal.isOutOfStateSale());
        EXPECT_TRUE(deal.chargeInvTaxToCust());
        EXPECT_NEAR(deal.Price(), 123.45, 0.005);
        EXPECT_TRUE(deal.taxAdvanced());
        if (!loadDetails) {
            // The note table's own load replaces the terms it reads.
            EXPECT_NEAR(deal.acctTable().Apr(), 0.99, 1e-9);
            EXPECT_TRUE(deal.acctTable().chargeLateFees());
            EXPECT_FALSE(deal.acctTable().Status().Active());
        }
        EXPECT_NEAR(deal.acctTable().AmountFinanced(), 5000, 0.005);
        EXPECT_EQ(deal.acctTable().NumberOfPayments(), 24);
        EXPECT_EQ(deal.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));
        EXPECT_EQ(deal.car().color().Count(), 2);
    }
}
