#include "DealFixture.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"

#include <QDomElement>

class qevClsDealFormsTest : public DealTest {
protected:
    static QStringList childNames(const QDomElement& element)
    {
        QStringList names;
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            names.append(child.tagName());
        return names;
    }
};

TEST_F(qevClsDealFormsTest, ExportWritesTheChildrenInOrder)
{
    qevClsDeal deal;
    const QDomElement all = deal.ExportElement(QStringLiteral("BOS"));
    const QStringList names = childNames(all);
    ASSERT_EQ(names.size(), 39);
    EXPECT_EQ(
        names.mid(0, 7),
        (QStringList{QStringLiteral("qevClsBuyer"), QStringLiteral("qevClsAcctTable"),
                     QStringLiteral("qevClsMiscTable"), QStringLiteral("qevClsItemizedCharges"),
                     QStringLiteral("qevClsTradeInList"), QStringLiteral("qevClsPaymentGroup"),
                     QStringLiteral("qevClsInvoice")}));
    EXPECT_EQ(names.at(15), QStringLiteral("qevClsCar"));
    EXPECT_EQ(names.mid(16, 2),
              (QStringList{QStringLiteral("restocked"), QStringLiteral("dealtype")}));
    EXPECT_EQ(names.last(), QStringLiteral("DownPrice"));
    EXPECT_EQ(fuvModXml::nodeText(all, QStringLiteral("sellDate")), QStringLiteral("1/1/2075"));
    EXPECT_EQ(fuvModXml::nodeText(all, QStringLiteral("closedDate")), QStringLiteral("1/1/2075"));
    EXPECT_EQ(fuvModXml::nodeText(all, QStringLiteral("stockNum")), QStringLiteral("-1"));
    EXPECT_EQ(fuvModXml::nodeText(all, QStringLiteral("targetVal")),
              QStringLiteral("9999999999.99"));
    EXPECT_EQ(fuvModXml::nodeText(all, QStringLiteral("restocked")), QStringLiteral("False"));
    EXPECT_TRUE(all.firstChildElement(QStringLiteral("location")).text().isEmpty());

    deal.setLoadBuyer(false);
    deal.setLoadAcct(false);
    deal.setLoadmisc(false);
    deal.setLoadItemized(false);
    deal.setLoadtradeIn(false);
    deal.setLoadAmount(false);
    EXPECT_EQ(childNames(deal.ExportElement(QStringLiteral("qevClsDeal"))).size(), 33);
}

TEST_F(qevClsDealFormsTest, TextFormRoundTripsEveryValueAndPart)
{
    qevClsDeal deal;
    deal.setDealTypeID(1);
    deal.setDealType(QStringLiteral("Retail"));
    deal.setSalesTaxRate(0.0825);
    deal.setSalestaxid(3);
    deal.setInvTaxRate(0.002);
    deal.setInventoryTaxID(4);
    deal.setLocation(QStringLiteral("01"));
    deal.setPrice(10000.5);
    deal.setSellDate(QDate(2025, 3, 15));
    deal.setStocknum(88);
    deal.setSellPrice(11000);
    deal.setDownPrice(500);
    deal.setSelectedTarget(2);
    deal.setTargetValue(321.25);
    deal.setBuyer2OnTitle(true);
    deal.itemized().setAmount(qevClsItemizedCharges::DocumentaryFeeCode, 150);
    deal.TradeIn().Add(900, false, true, newCar(QStringLiteral("5HGCM82633A004352")), 100, 0, 0, 0,
                       -1, -1, -1);
    deal.dealPayment().paymentList->addTendered(2, 750);
    deal.setClosedPaymentID(12);

    qevClsDeal back;
    back.FromString(deal.ToString());
    EXPECT_EQ(back.DealTypeID(), 1);
    EXPECT_EQ(back.DealType(), QStringLiteral("Retail"));
    EXPECT_DOUBLE_EQ(back.SalesTaxRate(), 0.0825);
    EXPECT_EQ(back.salestaxid(), 3);
    EXPECT_DOUBLE_EQ(back.InvTaxRate(), 0.002);
    EXPECT_EQ(back.inventoryTaxID(), 4);
    EXPECT_EQ(back.location(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(back.Price(), 10000.5);
    EXPECT_EQ(back.SellDate(), QDate(2025, 3, 15));
    EXPECT_EQ(back.stocknum(), 88);
    EXPECT_DOUBLE_EQ(back.sellPrice(), 11000);
    EXPECT_DOUBLE_EQ(back.DownPrice(), 500);
    EXPECT_EQ(back.selectedTarget(), 2);
    EXPECT_DOUBLE_EQ(back.targetValue(), 321.25);
    EXPECT_TRUE(back.buyer2OnTitle());
    EXPECT_DOUBLE_EQ(back.itemized().DocumentaryFee(), 150);
    EXPECT_EQ(back.TradeIn().Count(), 1);
    EXPECT_NEAR(back.dealPayment().total(), 750, 0.005);
    EXPECT_EQ(back.closedPaymentID(), -1);

    // Wholesale reads back without taxes whatever the text holds.
    deal.setDealTypeID(2);
    qevClsDeal wholesale;
    QDomElement element = deal.ExportElement(QStringLiteral("BOS"));
    element.firstChildElement(QStringLiteral("salesTaxrate"))
        .firstChild()
        .setNodeValue(QStringLiteral("0.05"));
    wholesale.ImportElement(element);
    EXPECT_DOUBLE_EQ(wholesale.SalesTaxRate(), 0);
    EXPECT_EQ(wholesale.salestaxid(), 0);
}

TEST_F(qevClsDealFormsTest, BadFormsAreRefusedAndChangeNothing)
{
    qevClsDeal source;
    source.setPrice(10);
    const QString good = source.ToString();

    struct Case {
        const char* name;
        QString text;
    };
    QString wrongKind = good;
    wrongKind.replace(QStringLiteral("<price>10</price>"), QStringLiteral("<price>ten</price>"));
    QString noCar = good;
    const qsizetype carStart = noCar.indexOf(QStringLiteral("<qevClsCar>"));
    const qsizetype carEnd = noCar.indexOf(QStringLiteral("</qevClsCar>")) + 12;
    noCar.remove(carStart, carEnd - carStart);
    QString badDate = good;
    badDate.replace(QStringLiteral("<sellDate>1/1/2075</sellDate>"),
                    QStringLiteral("<sellDate>soon</sellDate>"));
    const QList<Case> cases{{"cut off", good.left(good.size() / 2)},
                            {"wrong kind", wrongKind},
                            {"missing part", noCar},
                            {"bad date", badDate},
                            {"not xml", QStringLiteral("deal")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qevClsDeal target;
        target.setPrice(77);
        target.setStocknum(5);
        const QString before = target.ToString();
        EXPECT_THROW(target.FromString(c.text), RaisedError);
        EXPECT_EQ(target.ToString(), before);
    }
}

TEST_F(qevClsDealFormsTest, ChildrenTheDealDoesNotKnowAreLeftAside)
{
    qevClsDeal source;
    source.setPrice(10);
    source.setStocknum(8);
    QString text = source.ToString();
    text.replace(QStringLiteral("<price>"), QStringLiteral("<colour>red</colour><price>"));
    qevClsDeal back;
    back.FromString(text);
    EXPECT_EQ(back.stocknum(), 8);
    EXPECT_DOUBLE_EQ(back.Price(), 10);
}

// A deal text without its sale or closing date reads each as "0", day 0 of
// the calendar, as every other missing value reads as "0".
TEST_F(qevClsDealFormsTest, AMissingDateReadsAsDayZero)
{
    qevClsDeal source;
    source.setStocknum(8);
    source.setSellDate(QDate(2026, 5, 14));
    source.setClosedDate(QDate(2026, 6, 1));
    QString text = source.ToString();
    for (const QString& name : {QStringLiteral("sellDate"), QStringLiteral("closedDate")}) {
        const qsizetype start = text.indexOf(QLatin1Char('<') + name + QLatin1Char('>'));
        const QString end = QStringLiteral("</") + name + QLatin1Char('>');
        ASSERT_GE(start, 0) << name.toStdString();
        text.remove(start, text.indexOf(end) + end.size() - start);
    }
    qevClsDeal back;
    back.FromString(text);
    EXPECT_EQ(back.stocknum(), 8);
    EXPECT_EQ(back.SellDate(), QDate(1899, 12, 30));
    EXPECT_EQ(back.closedDate(), QDate(1899, 12, 30));
}

TEST_F(qevClsDealFormsTest, CashSaleFileReadsWhateverItsRootIsCalled)
{
    qevClsDeal deal;
    deal.setStocknum(31);
    deal.setPrice(4363.30);
    const QString path = db->folder() + QStringLiteral("/BOS31.xml");
    fuvModXml::saveElement(deal.ExportElement(QStringLiteral("BOS")), path);
    qevClsDeal back;
    back.ImportDocument(path);
    EXPECT_EQ(back.stocknum(), 31);
    EXPECT_NEAR(back.Price(), 4363.30, 0.005);
    qevClsDeal missing;
    EXPECT_THROW(missing.ImportDocument(db->folder() + QStringLiteral("/none.xml")), RaisedError);
    EXPECT_EQ(missing.stocknum(), -1);
}

TEST_F(qevClsDealFormsTest, DepositsAreTakenFromTheDealsDepositHistoryWhenAsked)
{
    const qint32 stock = stockCar(QStringLiteral("1FTEW1EP5KFA10071"));
    // Two deposits held and one given back, each of 250.25.
    for (const auto& [id, removed] : {std::pair{601, false}, {602, false}, {603, true}}) {
        execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, stocknum, payType, removed, "
                               "paymentDate) VALUES (?, ?, 7, ?, ?)"),
                {id, stock, removed, QDate(2026, 3, 1)});
        execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, wayPaid, "
                               "totalPayment) VALUES (?, ?, 1, 250.25)"),
                {id, id});
        execute(QStringLiteral("INSERT INTO tblPaymentLines (id, paymentID, amount) "
                               "VALUES (?, ?, 250.25)"),
                {id, id});
    }
    // One deposit of 300.10 still waiting to be sent from this workstation.
    qevClsPaymentGroup pending;
    pending.paymentList->addTendered(1, 300.10);
    execute(QStringLiteral("INSERT INTO tblPendingTransactions (ID, Command, Server_Group_ID, "
                           "stock_Number, payment, isDeposit) VALUES (1, 0, 77, ?, ?, ?)"),
            {stock, pending.ToString(), true});

    struct Case {
        bool clientInfoOnly;
        bool loadDeposits;
        double expected;
    };
    for (const Case& c : {Case{false, true, 500.50}, Case{true, true, 300.10},
                          Case{false, false, 12.0}}) {
        qevClsDeal source;
        source.setStocknum(stock);
        source.setClientInfoOnly(c.clientInfoOnly);
        qevClsDeal back;
        back.setTotalDeposits(12.0);
        back.setLoadDeposits(c.loadDeposits);
        back.FromString(source.ToString());
        EXPECT_NEAR(back.totalDeposits(), c.expected, 0.005)
            << "client information only " << c.clientInfoOnly << ", load " << c.loadDeposits;
    }
}
