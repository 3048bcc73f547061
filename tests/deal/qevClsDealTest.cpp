#include "deal/qevClsDeal.h"

#include "DealFixture.h"
#include "accounting/qevClsJournalEntry.h"
#include "common/RaisedError.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "support/FakeComboSink.h"

#include <QSignalSpy>

class qevClsDealTest : public DealTest {};

TEST_F(qevClsDealTest, NewDealHoldsTheDefaults)
{
    const qevClsDeal deal;
    EXPECT_EQ(deal.stocknum(), -1);
    EXPECT_EQ(deal.SellDate(), QDate(2075, 1, 1));
    EXPECT_EQ(deal.closedDate(), QDate(2075, 1, 1));
    EXPECT_DOUBLE_EQ(deal.targetValue(), 9999999999.99);
    EXPECT_EQ(deal.SalesPerson(), QStringLiteral("N/A"));
    EXPECT_EQ(deal.salespersonID(), -1);
    EXPECT_EQ(deal.closedPaymentID(), -1);
    EXPECT_TRUE(deal.loadtradeIn() && deal.loadAmount() && deal.loadItemized() && deal.loadmisc() &&
                deal.loadBuyer() && deal.loadAcct() && deal.loadCar());
    EXPECT_FALSE(deal.loadDeposits());
    EXPECT_FALSE(deal.clientInfoOnly());
}

TEST_F(qevClsDealTest, TaxGuardsAndEvents)
{
    qevClsDeal deal;
    QSignalSpy change(&deal, &qevClsDeal::Change);
    QSignalSpy number(&deal, &qevClsDeal::NumberChange);
    deal.setDealTypeID(1);
    change.clear();
    number.clear();
    deal.setSalesTaxRate(0.0825);
    EXPECT_DOUBLE_EQ(deal.SalesTaxRate(), 0.0825);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(number.count(), 1);

    deal.setIsOutOfStateSale(true);
    EXPECT_DOUBLE_EQ(deal.SalesTaxRate(), 0);
    change.clear();
    number.clear();
    deal.setSalesTaxRate(0.0825);
    EXPECT_DOUBLE_EQ(deal.SalesTaxRate(), 0);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(number.count(), 0);
    deal.setIsOutOfStateSale(false);
    EXPECT_DOUBLE_EQ(deal.SalesTaxRate(), 0);

    // The car stops charging inventory tax: rate and id go to 0.
    deal.setInvTaxRate(0.002);
    deal.setInventoryTaxID(4);
    deal.car().setChargeInvTax(false);
    EXPECT_DOUBLE_EQ(deal.InvTaxRate(), 0);
    EXPECT_EQ(deal.inventoryTaxID(), 0);

    // An itemized charge changing is a bill-of-sale figure changing.
    number.clear();
    deal.itemized().setAmount(qevClsItemizedCharges::TitleFeeCode, 33);
    EXPECT_EQ(number.count(), 1);
}

TEST_F(qevClsDealTest, WholesaleClearsTaxesAndFeesForGood)
{
    qevClsDeal deal;
    deal.setDealTypeID(1);
    deal.setSalesTaxRate(0.0825);
    deal.setSalestaxid(3);
    deal.setInvTaxRate(0.002);
    deal.setInventoryTaxID(4);
    qevClsItemizedCharges& fees = deal.itemized();
    fees.setAmount(qevClsItemizedCharges::LicenseFeeCode, 80);
    fees.setAmount(qevClsItemizedCharges::DocumentaryFeeCode, 150);
    fees.setAmount(qevClsItemizedCharges::TitleFeeCode, 33);
    fees.setAmount(qevClsItemizedCharges::LienCode, 1500);
    fees.setAmount(qevClsItemizedCharges::OptionalEquipmentCode, 500);
    deal.miscTable().setCashDealPayment(1500);
    deal.setPrice(10000);
    deal.setDealTypeID(2);
    deal.setDealTypeID(1);
    EXPECT_DOUBLE_EQ(deal.SalesTaxRate(), 0);
    EXPECT_DOUBLE_EQ(deal.InvTaxRate(), 0);
    EXPECT_EQ(deal.salestaxid(), 0);
    EXPECT_EQ(deal.inventoryTaxID(), 0);
    for (const double fee :
         {fees.LicenseFee(), fees.DocumentaryFee(), fees.TitleFee(), fees.Lien(),
          fees.OptionalEquipmentAndAccessories(), deal.miscTable().cashDealPayment()})
        EXPECT_DOUBLE_EQ(fee, 0);
    EXPECT_DOUBLE_EQ(deal.calcSalesTax(), 0);
    EXPECT_DOUBLE_EQ(deal.calcInvTax(), 0);
}

TEST_F(qevClsDealTest, BillOfSaleOfTheDealTakesItsPartsAndSolvesThePrice)
{
    qevClsDeal deal;
    deal.setDealTypeID(1);
    deal.setSalesTaxRate(0.0825);
    deal.setInvTaxRate(0.002);
    deal.setChargeInvTaxToCust(true);
    deal.setTotalDeposits(1000);
    qevClsItemizedCharges& fees = deal.itemized();
    fees.setAmount(qevClsItemizedCharges::DocumentaryFeeCode, 150);
    fees.setAmount(qevClsItemizedCharges::LicenseFeeCode, 80);
    fees.setAmount(qevClsItemizedCharges::TitleFeeCode, 33);
    fees.setAmount(qevClsItemizedCharges::EtagFeeCode, 5);
    fees.setAmount(qevClsItemizedCharges::OptionalEquipmentCode, 500);
    deal.TradeIn().Add(2000, false, true, newCar(QStringLiteral("4HGCM82633A004352")), 500, 0, 0, 0,
                       -1, -1, -1);
    deal.setPrice(10000);
    EXPECT_NEAR(deal.calcSalesTax(), 660, 0.005);
    EXPECT_NEAR(deal.calcBOSBallance(), 9000, 0.005);
    EXPECT_NEAR(deal.calcBOSTotal(), 9948, 0.005);
    EXPECT_NEAR(deal.calcCOD(), 8948, 0.005);
    // The price solver leaves the trade-in payoff out.
    const double wanted = 8948;
    EXPECT_NEAR(deal.calculateBOSPrice(wanted), 10461.04, 0.005);
    EXPECT_DOUBLE_EQ(wanted, 8948);
}

TEST_F(qevClsDealTest, CopyTakesEveryPartAndKeepsItsOwnFlags)
{
    qevClsDeal source;
    source.setDealTypeID(2);
    source.setDealType(QStringLiteral("Wholesale"));
    source.itemized().setAmount(qevClsItemizedCharges::LicenseFeeCode, 80);
    source.itemized().setAmount(qevClsItemizedCharges::OptionalEquipmentCode, 300);
    source.setSellDate(QDate(2025, 3, 1));
    source.setStocknum(77);
    source.cogsJE().id = 5;
    source.tradeBad().id = 6;
    source.closedAmts().Add(1234.56, nullptr);
    source.dealPayment().id = 40;
    source.dealPayment().paymentList->addTendered(2, 750);
    source.TradeIn().Add(900, false, true, newCar(QStringLiteral("4HGCM82633A004353")), 100, 0, 0,
                         0, -1, -1, -1);

    qevClsDeal target;
    target.setSellPrice(5);
    target.setDownPrice(6);
    target.setClosedPaymentID(7);
    target.setChargeInvTaxToCust(true);
    target.copy(source);
    EXPECT_DOUBLE_EQ(target.SalesTaxRate(), 0);
    EXPECT_DOUBLE_EQ(target.itemized().LicenseFee(), 80);
    EXPECT_DOUBLE_EQ(target.itemized().OptionalEquipmentAndAccessories(), 300);
    EXPECT_EQ(target.acctTable().ContractDate(), QDate(2025, 3, 1));
    EXPECT_EQ(target.acctTable().stocknum(), 77);
    EXPECT_EQ(target.miscTable().stocknum(), 77);
    EXPECT_EQ(target.car().stocknum(), 77);
    EXPECT_EQ(target.cogsJE().id, 5);
    EXPECT_EQ(target.tradeBad().id, 6);
    EXPECT_DOUBLE_EQ(target.sellPrice(), 5);
    EXPECT_DOUBLE_EQ(target.DownPrice(), 6);
    EXPECT_EQ(target.closedPaymentID(), 7);
    EXPECT_TRUE(target.chargeInvTaxToCust());
    // Trade-ins come along; the payment taken at the sale and the closed
    // amounts do not (their copies take nothing over).
    ASSERT_EQ(target.TradeIn().Count(), 1);
    EXPECT_NEAR(target.TradeIn().TradeInCredit(), 900, 0.005);
    EXPECT_NE(&target.TradeIn().item(1)->theTradeIn(), &source.TradeIn().item(1)->theTradeIn());
    EXPECT_EQ(target.dealPayment().id, -1);
    EXPECT_NEAR(target.dealPayment().total(), 0, 0.005);
    EXPECT_EQ(target.closedAmts().Count(), 0);
}

TEST_F(qevClsDealTest, CompareByEachKey)
{
    qevClsDeal a;
    qevClsDeal b;
    a.car().setMake(QStringLiteral("Ford"));
    b.car().setMake(QStringLiteral("ford"));
    EXPECT_EQ(a.compare(b, 2), 0);
    a.car().setMake(QStringLiteral("Buick"));
    b.car().setMake(QStringLiteral("chevrolet"));
    EXPECT_EQ(a.compare(b, 2), -1);
    EXPECT_EQ(b.compare(a, 2), 1);
    EXPECT_EQ(a.compare(b, 0), 0);
    EXPECT_EQ(a.compare(b, 14), 0);
    a.setPrice(100);
    b.setPrice(200);
    EXPECT_EQ(a.compare(b, 7), -1);

    struct StockIds {
        const char* mine;
        const char* theirs;
        qint16 result;
    };
    for (const StockIds c :
         {StockIds{"", "12", -1}, StockIds{"12", "", 1}, StockIds{"", "", -1},
          StockIds{"9", "10", -1}, StockIds{"9", "A1", -1}, StockIds{"a1", "A1", 0}}) {
        a.car().setStockId(QString::fromLatin1(c.mine));
        b.car().setStockId(QString::fromLatin1(c.theirs));
        EXPECT_EQ(a.compare(b, 10), c.result) << c.mine << " / " << c.theirs;
    }

    a.car().setVin(QStringLiteral("AAAA123456"));
    b.car().setVin(QStringLiteral("BBBB123456"));
    a.buyer().Buyer1().setLastName(QStringLiteral("Rivera"));
    b.buyer().Buyer1().setLastName(QStringLiteral("Moreno"));
    a.setSellDate(QDate(2025, 5, 2));
    b.setSellDate(QDate(2025, 5, 1));
    EXPECT_EQ(a.compare(b, 9), -1);
    EXPECT_EQ(b.compare(a, 9), 1);
    a.buyer().Buyer1().setLastName(QString());
    EXPECT_EQ(a.compare(b, 9), -1);
}

TEST_F(qevClsDealTest, ColumnAndPrintOutTexts)
{
    qevClsDeal deal;
    deal.car().setStockId(QStringLiteral("A17"));
    deal.car().setYear(2004);
    deal.car().setMake(QStringLiteral("Land Rover"));
    deal.car().setModel(QStringLiteral("Range Rover"));
    deal.car().setBody(QStringLiteral("SUV"));
    deal.car().setVin(QStringLiteral("SALME11454A123456"));
    deal.car().setBuyDate(QDate(2024, 6, 3));
    EXPECT_EQ(deal.Column(0), QStringLiteral("A17"));
    EXPECT_EQ(deal.Column(2), QStringLiteral("2004 Land Rover Range Rover SUV  SALME11454A123456"));
    EXPECT_EQ(deal.Column(6), QString());
    EXPECT_EQ(deal.Column(8), QStringLiteral("In Inventory ") +
                                  QStringLiteral("6/3/2024"));
    EXPECT_EQ(deal.Column(14), QStringLiteral("*"));
    EXPECT_EQ(deal.Column(-1), QStringLiteral("*"));
    deal.setDealTypeID(1);
    EXPECT_EQ(deal.Column(8), QStringLiteral("*"));
    deal.car().DealerSource().companyName = QStringLiteral("Lone Star Motors");
    EXPECT_EQ(deal.Column(11), QStringLiteral("Lone Star Motors, "));
    deal.car().setAcv(950.5);
    qevClsDeal::setHidePrices(true);
    EXPECT_EQ(deal.Column(3), QLocale().toString(950.5, 'g', QLocale::FloatingPointShortest));
    qevClsDeal::setHidePrices(false);
    EXPECT_EQ(deal.Column(3), deal.car().CodedBuyAmount());

    EXPECT_EQ(deal.getPrintOut(false, false, false, false, false, false, false, false, false, false,
                               true, false, false),
              QStringLiteral("Stock ID: A17"));
    EXPECT_EQ(deal.getPrintOut(false, false, false, true, false, false, false, false, false, false,
                               false, false, false),
              QStringLiteral(" Car: 04 LandRover SUV RangeRover 123456"));
    EXPECT_EQ(deal.getPrintOut(false, false, false, false, false, false, false, false, false, false,
                               false, false, false),
              QString());
    EXPECT_EQ(deal.getPrintOut(false, false, false, false, false, false, false, true, false, false,
                               false, false, false),
              QStringLiteral(" Date Sold: ") +
                  QStringLiteral("1/1/2075"));
}

TEST_F(qevClsDealTest, LookUpsAndDefaultFees)
{
    const qint32 stock = stockCar(QStringLiteral("4HGCM82633A004354"));
    execute(QStringLiteral("UPDATE tblDeal SET Old_System_ID = 'X-9', Sale_Type = 2 WHERE "
                           "Stock_Number = ?"),
            {stock});
    EXPECT_EQ(qevClsDeal::getStockFromOldID(QStringLiteral("X-9")), stock);
    EXPECT_EQ(qevClsDeal::getStockFromOldID(QStringLiteral("none")), 0);
    // The stock id is matched as the program's LIKE matches: letter case
    // aside, with "*" and "?" as its wildcards and every other sign literal.
    for (const char* pattern : {"x-9", "X*", "?-9"})
        EXPECT_EQ(qevClsDeal::getStockFromOldID(QString::fromLatin1(pattern)), stock) << pattern;
    EXPECT_EQ(qevClsDeal::getStockFromOldID(QStringLiteral("X%")), 0);
    qevClsDeal deal;
    deal.setStocknum(stock);
    deal.setDealTypeID(2);
    EXPECT_TRUE(deal.isWholesaleDeal());
    EXPECT_FALSE(deal.isRetailDeal());
    qevClsErrorMsgs errors;
    EXPECT_TRUE(deal.updateSalesman(3, errors));
    EXPECT_EQ(value(QStringLiteral("SELECT Salesman FROM tblDeal WHERE Stock_Number = ?"), {stock})
                  .toInt(),
              3);
    deal.setStocknum(999);
    EXPECT_FALSE(deal.updateSalesman(3, errors));
    EXPECT_EQ(messagesOf(errors), QStringList{QStringLiteral("Deal 999 does not exist")});

    deal.itemized().setAmount(qevClsItemizedCharges::TitleFeeCode, 12);
    EXPECT_TRUE(deal.setDefaultTitleFee(33.00, errors));
    EXPECT_NEAR(value(QStringLiteral("SELECT Title_Fee FROM tblInitialValues")).toDouble(), 33.00,
                0.005);
    EXPECT_NEAR(deal.itemized().TitleFee(), 12, 0.005);

    FakeComboSink combo;
    qevClsDeal::fillDealTypeCombo(combo);
    ASSERT_GE(combo.count(), 3);
}

TEST_F(qevClsDealTest, VerifyClassGathersEveryProblem)
{
    qevClsDeal deal;
    deal.setDealType(QStringLiteral("No Deal"));
    qevClsErrorMsgs errors;
    EXPECT_TRUE(deal.verifyClass(errors, false, false, false)) << errors.Display().toStdString();

    deal.setDealType(QStringLiteral("Retail"));
    deal.car().setVin(QStringLiteral("4HGCM82633A004355"));
    deal.buyer().setBuyer1(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
    for (int i = 0; i < 2; ++i) {
        auto car = newCar(QStringLiteral("4HGCM82633A004355"));
        car->setStocknum(900 + i);
        deal.TradeIn().Add(100, false, true, car, 0, 0, 0, 0, -1, -1, -1);
    }
    qevClsErrorMsgs problems;
    EXPECT_FALSE(deal.verifyClass(problems, false, false, false));
    const QStringList texts = messagesOf(problems);
    EXPECT_TRUE(texts.contains(QStringLiteral("Salesperson is missing from Deal.")))
        << problems.Display().toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("Trade In 1 has the same VIN as the car being sold")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("Trade In 2 has the same VIN as the car being sold")), 1);
}

TEST_F(qevClsDealTest, PartWritersPutTheGivenObjectsInPlaceAndFollowTheirEvents)
{
    qevClsDeal deal;
    const auto buyer = std::make_shared<qevClsBuyer>();
    const auto note = std::make_shared<qevClsAccountTable>();
    const auto entry = std::make_shared<qevClsJournalEntry>();
    const auto amounts = std::make_shared<qevClsClosedAmountList>();
    deal.setBuyer(buyer);
    deal.setAcctTable(note);
    deal.setCogsJE(entry);
    deal.setClosedAmts(amounts);
    EXPECT_EQ(&deal.buyer(), buyer.get());
    EXPECT_EQ(&deal.acctTable(), note.get());
    EXPECT_EQ(&deal.cogsJE(), entry.get());
    EXPECT_EQ(&deal.closedAmts(), amounts.get());

    const auto oldMisc = deal.parts().miscTable;
    const auto misc = std::make_shared<qevClsMiscTable>();
    const auto trades = std::make_shared<qevClsTradeInList>();
    const auto fees = std::make_shared<qevClsItemizedCharges>();
    deal.setMiscTable(misc);
    deal.setTradeIn(trades);
    deal.setItemized(fees);
    EXPECT_EQ(&deal.miscTable(), misc.get());
    EXPECT_EQ(&deal.TradeIn(), trades.get());
    EXPECT_EQ(&deal.itemized(), fees.get());
    QSignalSpy number(&deal, &qevClsDeal::NumberChange);
    oldMisc->setCashDealPayment(10);
    EXPECT_EQ(number.count(), 0);
    misc->setCashDealPayment(10);
    fees->setAmount(qevClsItemizedCharges::TitleFeeCode, 33);
    EXPECT_EQ(number.count(), 2);
    deal.setItemized(nullptr);
    EXPECT_EQ(&deal.itemized(), fees.get());
}
