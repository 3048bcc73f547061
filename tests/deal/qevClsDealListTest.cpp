#include "deal/qevClsDealList.h"

#include "DealFixture.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealListPrintout.h"
#include "deal/qevClsMiscTable.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvCtlPainter.h"
#include "records/qevClsComment.h"
#include "support/FakeGridSink.h"
#include "support/ProgressSteps.h"

namespace {

class DealListProgress : public ProgressSink {
public:
    void setMaximum(int maximum) override { this->maximum = maximum; }
    int value() const override { return current; }
    void setValue(int value) override
    {
        current = value;
        highest = std::max(highest, value);
    }
    void setVisible(bool visible) override
    {
        this->visible = visible;
        ++visibilityChanges;
    }
    int maximum = -1;
    int current = -1;
    int highest = -1;
    bool visible = false;
    int visibilityChanges = 0;
};

QStringList dealListStocks(const qevClsDealList& list)
{
    QStringList stocks;
    for (qint32 i = 1; i <= list.Count(); ++i)
        stocks.append(QString::number(list.item(i).stocknum()));
    return stocks;
}

// Copies the car and the in-stock deal of the stock number for count more
// VINs (the stock numbers following it).
void cloneStockedCar(qint32 stock, int count)
{
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    const Recordset deal(tx.connection(),
                         QStringLiteral("SELECT * FROM tblDeal WHERE Stock_Number = ?"), {stock},
                         Recordset::Access::ReadOnly);
    const QStringList columns = deal.fieldNames();
    QVariantList values;
    for (const QString& column : columns)
        values.append(deal.value(column));
    const auto at = [&columns](const QString& name) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return qsizetype(-1);
    };
    const QVariant vin = values.at(at(QStringLiteral("Vehicle_Identification_Number")));
    const QString insert = QStringLiteral("INSERT INTO tblDeal (") +
                           columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                           QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                           QLatin1Char(')');
    for (int i = 1; i <= count; ++i) {
        const QString copy = QStringLiteral("2HGCM8263%1").arg(i, 8, 10, QLatin1Char('0'));
        db.execute(QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, "
                                  "Year_of_Vehicle, Make_Model_ID, Body_ID) SELECT ?, "
                                  "Year_of_Vehicle, Make_Model_ID, Body_ID FROM tblCar WHERE "
                                  "Vehicle_Identification_Number = ?"),
                   {copy, vin});
        values[at(QStringLiteral("Stock_Number"))] = stock + i;
        values[at(QStringLiteral("Vehicle_Identification_Number"))] = copy;
        db.execute(insert, values);
    }
    tx.commit();
}

} // namespace

class qevClsDealListTest : public DealTest {
protected:
    // Sells the stocked car of the VIN on a retail deal to a buyer of the
    // last name; its stock number.
    qint32 soldTo(const QString& vin, const QString& lastName, const QString& ssn)
    {
        const qint32 stock = stockCar(vin);
        auto deal = saleOf(stock, 1);
        deal->buyer().setBuyer1(customer(lastName, ssn));
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
        return stock;
    }

    QStringList found(const std::function<void(qevClsDealListFilter&)>& set)
    {
        qevClsDealList list;
        set(list.filter());
        list.fillDealList();
        return dealListStocks(list);
    }
};

TEST_F(qevClsDealListTest, SearchTextsFindOnlyWhatTheyLiterallySay)
{
    const qint32 rivera = soldTo(QStringLiteral("1FTEX1111AAA11111"), QStringLiteral("Rivera"),
                                 QStringLiteral("111-22-3333"));
    const qint32 oneil = soldTo(QStringLiteral("1FTEX2222AAA22222"), QStringLiteral("O'Ne_il"),
                                QStringLiteral("222-33-4444"));
    const QString r = QString::number(rivera);
    const QString o = QString::number(oneil);
    EXPECT_EQ(found([](auto& f) { f.BuyerLastName = QStringLiteral("ri"); }), QStringList{r});
    EXPECT_EQ(found([](auto& f) { f.BuyerLastName = QStringLiteral("O'Ne_"); }), QStringList{o});
    EXPECT_TRUE(found([](auto& f) { f.BuyerLastName = QStringLiteral("R_v"); }).isEmpty());
    EXPECT_TRUE(found([](auto& f) { f.BuyerLastName = QStringLiteral("%"); }).isEmpty());
    EXPECT_TRUE(found([](auto& f) { f.BuyerLastName = QStringLiteral("\\"); }).isEmpty());
    EXPECT_EQ(found([](auto& f) { f.BuyerLastName = QStringLiteral("*ver"); }), QStringList{r});
    EXPECT_EQ(found([](auto& f) { f.Vin = QStringLiteral("2222"); }), QStringList{o});
    EXPECT_TRUE(found([](auto& f) { f.Vin = QStringLiteral("2%"); }).isEmpty());
    EXPECT_EQ(found([](auto& f) { f.buyer = QStringLiteral("111-22-3333"); }), QStringList{r});
    EXPECT_EQ(found([](auto& f) {
                  f.isSold = true;
                  f.DealType = QStringLiteral("retail");
              }),
              (QStringList{r, o}));
    EXPECT_TRUE(found([](auto& f) {
                    f.isSold = true;
                    f.inInventory = true;
                }).isEmpty());
}

TEST_F(qevClsDealListTest, RowsLoadTheDealAndTwoDigitYears)
{
    const qint32 sold = soldTo(QStringLiteral("1FTEX3333AAA33333"), QStringLiteral("Rivera"),
                               QStringLiteral("111-22-3333"));
    const QList<std::pair<int, int>> years{{98, 1998}, {49, 2049}, {50, 1950},
                                           {5, 2005},  {0, 0},     {2003, 2003}};
    for (const auto& [stored, loaded] : years) {
        execute(QStringLiteral("UPDATE tblCar SET Year_of_Vehicle = ? WHERE "
                               "Vehicle_Identification_Number = ?"),
                {stored, QStringLiteral("1FTEX3333AAA33333")});
        qevClsDealList list;
        list.fillDealList();
        ASSERT_EQ(list.Count(), 1);
        const qevClsDeal& deal = list.item(1);
        EXPECT_EQ(deal.car().Year(), loaded) << stored;
        EXPECT_EQ(deal.stocknum(), sold);
        EXPECT_EQ(deal.DealType(), QStringLiteral("Retail"));
        EXPECT_EQ(deal.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));
        // A buyer 2 that the deal does not have stays empty.
        EXPECT_EQ(deal.buyer().Buyer2().id(), -1);
        EXPECT_EQ(deal.car().Vin(), QStringLiteral("1FTEX3333AAA33333"));
        EXPECT_EQ(&list.item(QString::number(sold)), &deal);
    }
}

TEST_F(qevClsDealListTest, SearchRowsKeepDefaultsForNullsAndTakeTheirOwnColumns)
{
    const qint32 sold = soldTo(QStringLiteral("1FTEX7878AAA78787"), QStringLiteral("Rivera"),
                               QStringLiteral("111-22-3333"));
    execute(QStringLiteral("DELETE FROM tblStatusChange WHERE Stock_Number = ?"), {sold});
    execute(QStringLiteral("DELETE FROM tblTitleProgress WHERE Stock_Number = ?"), {sold});
    // No lot, no mileage, a title id without a title type, the buying
    // employee, an individual source and a status code without a closed flag.
    execute(QStringLiteral("UPDATE tblDeal SET Location_ID = NULL, Mileage = NULL, "
                           "Title_Type = 999, Car_Bought_By = 1, Individual_Source = 1, "
                           "Note_Status = 998 WHERE Stock_Number = ?"),
            {sold});
    execute(QStringLiteral("INSERT INTO tblCodes (ID, Code, Description) VALUES (998, 'ZZ', "
                           "'Odd')"));
    execute(QStringLiteral("UPDATE tblPerson SET qbid = 'QB-7', EditSequence = 4 WHERE ID = 1"));
    execute(QStringLiteral("INSERT INTO tblNote (Stock_Number, Late_rate, Min_Due_Late_Amt, "
                           "Late_Day_Count, Charge_Late_fees) VALUES (?, 0.123456, 15, 10, ?)"),
            {sold, true});

    qevClsDealList list;
    list.fillDealList();
    ASSERT_EQ(list.Count(), 1);
    const qevClsDeal& deal = list.item(1);
    EXPECT_EQ(deal.car().location(), QStringLiteral("NA"));
    EXPECT_EQ(deal.location(), QString());
    EXPECT_EQ(deal.car().Mileage(), 0);
    EXPECT_EQ(deal.car().Title().Title_ID(), -1);
    EXPECT_EQ(deal.car().boughtBy().id(), 1);
    EXPECT_EQ(deal.car().boughtBy().Display_ID(), QStringLiteral("Admin"));
    EXPECT_EQ(deal.car().IndividualSource().qbid(), QStringLiteral("QB-7"));
    EXPECT_EQ(deal.car().IndividualSource().EditSequence(), 4);
    EXPECT_EQ(deal.acctTable().Status().StatusCode(), QStringLiteral("ZZ"));
    EXPECT_FALSE(deal.acctTable().Status().Active());
    EXPECT_DOUBLE_EQ(deal.acctTable().lateRate(), 0.1235);
    EXPECT_DOUBLE_EQ(deal.acctTable().minLateAmount(), 15);
    EXPECT_EQ(deal.acctTable().minLateDays(), 10);
    EXPECT_TRUE(deal.acctTable().chargeLateFees());

    // The salesperson comes with every row, client information only too.
    qevClsDealList clients;
    clients.filter().clientInfoOnly = true;
    clients.fillDealList();
    ASSERT_EQ(clients.Count(), 1);
    EXPECT_EQ(clients.item(1).SalesPerson(), QStringLiteral("Admin"));
    EXPECT_EQ(clients.item(1).salespersonID(), 1);
}

TEST_F(qevClsDealListTest, SearchRowsLeaveTaxesAndNoteTermsToTheDealsOwnLoad)
{
    const qint32 sold = soldTo(QStringLiteral("1FTEX6161AAA61616"), QStringLiteral("Rivera"),
                               QStringLiteral("111-22-3333"));
    execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (7, 0.0625)"));
    execute(QStringLiteral("INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (8, 0.002)"));
    execute(QStringLiteral("UPDATE tblDeal SET Sale_Type = 3, Sales_Tax_Rate_ID = 7, "
                           "Inventory_Tax_Rate_ID = 8, OutOFStateSale = ?, "
                           "invTaxChargedToCust = ? WHERE Stock_Number = ?"),
            {true, true, sold});
    // Terms the search does not read: only the amount financed is filled in.
    execute(QStringLiteral("DELETE FROM tblNote WHERE Stock_Number = ?"), {sold});
    execute(QStringLiteral("INSERT INTO tblNote (Stock_Number, Initial_Principal, Late_rate) "
                           "VALUES (?, 5000, 0.05)"),
            {sold});

    qevClsDealList list;
    list.fillDealList();
    ASSERT_EQ(list.Count(), 1);
    const qevClsDeal& deal = list.item(1);
    EXPECT_EQ(deal.DealType(), QStringLiteral("Note"));
    EXPECT_DOUBLE_EQ(deal.SalesTaxRate(), 0);
    EXPECT_EQ(deal.salestaxid(), 0);
    EXPECT_DOUBLE_EQ(deal.InvTaxRate(), 0);
    EXPECT_EQ(deal.inventoryTaxID(), 0);
    EXPECT_FALSE(deal.isOutOfStateSale());
    EXPECT_FALSE(deal.chargeInvTaxToCust());
    EXPECT_NEAR(deal.acctTable().AmountFinanced(), 0, 0.005);
    EXPECT_EQ(deal.acctTable().NumberOfPayments(), 0);
    // The late settings do come from the row.
    EXPECT_DOUBLE_EQ(deal.acctTable().lateRate(), 0.05);
}

TEST_F(qevClsDealListTest, TheColourRunOfAStockNumberMakesOneDeal)
{
    const QString first = QStringLiteral("1FTEX4444AAA44444");
    const QString second = QStringLiteral("1FTEX5555AAA55555");
    const qint32 a = stockCar(first);
    const qint32 b = stockCar(second);
    execute(QStringLiteral("INSERT INTO tblCarColors (ID, Color) VALUES (903, 'Red'), (905, "
                           "'Blue')"));
    execute(QStringLiteral("INSERT INTO tblCarFeatures (ID, Feature) VALUES (909, 'Sunroof'), "
                           "(910, 'Tow Package'), (911, 'Alloy Wheels')"));
    execute(QStringLiteral("INSERT INTO tblCarColor (ID, Vin, Color_ID) VALUES (801, ?, 903), "
                           "(802, ?, 905), (803, ?, 905)"),
            {first, first, second});
    execute(QStringLiteral("INSERT INTO tblCarFeature (ID, Vin, Feature_ID) VALUES (701, ?, 909), "
                           "(702, ?, 910), (703, ?, 911)"),
            {first, first, first});
    qevClsDealList list;
    list.filter().useAllColor = true;
    DealListProgress progress;
    list.fillDealList(&progress);
    ASSERT_EQ(dealListStocks(list), (QStringList{QString::number(a), QString::number(b)}));
    EXPECT_EQ(list.item(1).car().color().Count(), 2);
    EXPECT_EQ(list.item(1).car().Features().Count(), 3);
    EXPECT_EQ(list.item(2).car().color().Count(), 1);
    EXPECT_EQ(list.item(2).car().Features().Count(), 0);
    // Six rows of the first car and one of the second.
    EXPECT_EQ(progress.maximum, 8);
    EXPECT_EQ(progress.highest, 2);
    EXPECT_EQ(progress.current, 0);
    EXPECT_FALSE(progress.visible);

    qevClsDealList blue;
    blue.filter().color = QStringLiteral("blue");
    blue.fillDealList();
    EXPECT_EQ(dealListStocks(blue), (QStringList{QString::number(a), QString::number(b)}));
}

TEST_F(qevClsDealListTest, EveryDepositOfACarIsARowOfTheSearchAndTheCarOneDeal)
{
    const qint32 twice = stockCar(QStringLiteral("1FTEX6666AAA66666"));
    const qint32 once = stockCar(QStringLiteral("1FTEX7777AAA77777"));
    stockCar(QStringLiteral("1FTEX8888AAA88888"));
    execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, payType, "
                           "removed) VALUES (9101, ?, ?, 7, ?), (9102, ?, ?, 7, ?), "
                           "(9103, ?, ?, 7, ?), (9104, ?, ?, 1, ?)"),
            {QDateTime(QDate(2026, 3, 2), QTime(10, 0)), twice, false,
             QDateTime(QDate(2026, 3, 9), QTime(10, 0)), twice, false,
             QDateTime(QDate(2026, 3, 9), QTime(11, 0)), once, false,
             QDateTime(QDate(2026, 3, 9), QTime(12, 0)), once, false});
    qevClsDealList list;
    list.filter().onlyCurrentDeals = false;
    list.filter().hasDeposit = true;
    DealListProgress progress;
    list.fillDealList(&progress);
    QStringList expected{QString::number(twice), QString::number(once)};
    QStringList stocks = dealListStocks(list);
    std::sort(expected.begin(), expected.end());
    std::sort(stocks.begin(), stocks.end());
    EXPECT_EQ(stocks, expected);
    // Two deposits on the first car and one on the second: three rows.
    EXPECT_EQ(progress.maximum, 4);
    EXPECT_EQ(progress.highest, 3);
    EXPECT_EQ(progress.current, 0);
}

TEST_F(qevClsDealListTest, ARowWithoutASalePriceColumnLoadsTheRestWithPriceZero)
{
    const QString vin = QStringLiteral("1FTEX9999AAA99999");
    const qint32 stock = stockCar(vin);
    execute(QStringLiteral("UPDATE tblDeal SET sellPrice = 1234.5 WHERE Stock_Number = ?"),
            {stock});
    // The view's own columns but the sale price, as a view of another
    // layout would give them; named in lower case, as both engines know them.
    QStringList columns;
    {
        const Recordset probe(Module1::getDatabase(),
                              QStringLiteral("SELECT * FROM Main WHERE Stock_Number = ?"), {stock},
                              Recordset::Access::ReadOnly);
        for (const QString& name : probe.fieldNames()) {
            if (name.compare(QStringLiteral("sellPrice"), Qt::CaseInsensitive) != 0)
                columns.append(QLatin1Char('"') + name.toLower() + QLatin1Char('"'));
        }
    }
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                       QStringLiteral(", 0 AS taxPaidOnNoteThisYear FROM Main WHERE "
                                      "Stock_Number = ?"),
                   {stock}, Recordset::Access::ReadOnly);
    ASSERT_FALSE(rows.eof());
    qevClsDeal deal;
    EXPECT_NO_THROW(deal.loadSearchRow(rows, false, false));
    EXPECT_EQ(deal.stocknum(), stock);
    EXPECT_EQ(deal.car().Vin(), vin);
    EXPECT_DOUBLE_EQ(deal.sellPrice(), 0);
}

TEST_F(qevClsDealListTest, NoMatchLeavesTheProgressBarAlone)
{
    qevClsDealList list;
    list.filter().Vin = QStringLiteral("ZZZZ");
    DealListProgress progress;
    list.fillDealList(&progress);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(progress.visibilityChanges, 0);
    EXPECT_EQ(progress.maximum, -1);
    EXPECT_DOUBLE_EQ(list.remainingPrincipal(), 0);
}

TEST_F(qevClsDealListTest, TheTextFormSurvivesASeparatorInsideABuyerName)
{
    const QString awkward = QStringLiteral("Kova") + qevClsDealList::separator() + u'c';
    const qint32 first =
        soldTo(QStringLiteral("1FTEX6666AAA66666"), awkward, QStringLiteral("111-22-3333"));
    const qint32 second = soldTo(QStringLiteral("1FTEX7777AAA77777"), QStringLiteral("Rivera"),
                                 QStringLiteral("222-33-4444"));
    qevClsDealList list;
    list.fillDealList();
    ASSERT_EQ(list.Count(), 2);
    const QString text = list.ToString(false, false);
    EXPECT_EQ(text.count(qevClsDealList::separator()), 1);

    qevClsDealList copy;
    DealListProgress progress;
    copy.FromString(text, &progress);
    ASSERT_EQ(dealListStocks(copy), dealListStocks(list));
    EXPECT_EQ(copy.item(QString::number(first)).buyer().Buyer1().LastName(), awkward);
    EXPECT_EQ(copy.item(QString::number(second)).buyer().Buyer1().LastName(),
              QStringLiteral("Rivera"));
    EXPECT_EQ(progress.maximum, 2);
    EXPECT_FALSE(progress.visible);

    // Reading it again adds nothing: the stock numbers are already there.
    copy.FromString(text);
    EXPECT_EQ(copy.Count(), 2);
    qevClsDealList empty;
    EXPECT_EQ(empty.ToString(false, false), QString());
    empty.FromString(QString(), &progress);
    EXPECT_EQ(empty.Count(), 0);
}

namespace {

std::unique_ptr<qevClsDeal> dealListDealOf(qint32 stock, qint16 year)
{
    auto deal = std::make_unique<qevClsDeal>();
    deal->setStocknum(stock);
    deal->car().setYear(year);
    return deal;
}

} // namespace

TEST(qevClsDealListCollectionTest, SortingByYearPutsTheOldestFirst)
{
    qevClsDealList list;
    const QList<std::pair<qint32, qint16>> deals{{1, 2003}, {2, 1999}, {3, 2003}, {4, 2001}};
    for (const auto& [stock, year] : deals)
        list.addDeal(*dealListDealOf(stock, year), QString::number(stock));
    // A second deal under a key already there is left out.
    list.addDeal(*dealListDealOf(2, 1980), QStringLiteral("2"));
    ASSERT_EQ(list.Count(), 4);
    DealListProgress progress;
    list.Sort(1, &progress);
    QList<qint16> years;
    for (qint32 i = 1; i <= list.Count(); ++i)
        years.append(list.item(i).car().Year());
    EXPECT_EQ(years, (QList<qint16>{1999, 2001, 2003, 2003}));
    EXPECT_EQ(list.item(QStringLiteral("4")).car().Year(), 2001);
    EXPECT_FALSE(progress.visible);

    qevClsDealList empty;
    DealListProgress untouched;
    empty.Sort(1, &untouched);
    empty.Sort(1);
    EXPECT_EQ(untouched.visibilityChanges, 0);
}

TEST(qevClsDealListCollectionTest, ASortShowsItsCopyItsSiftsAndItsRefillOnTheProgressBar)
{
    qevClsDealList list;
    for (const auto& [stock, year] : QList<std::pair<qint32, qint16>>{{1, 2003}, {2, 1999}, {3, 2001}})
        list.addDeal(*dealListDealOf(stock, year), QString::number(stock));
    ProgressSteps progress;
    list.Sort(1, &progress);
    EXPECT_EQ(dealListStocks(list), (QStringList{QStringLiteral("2"), QStringLiteral("3"),
                                                 QStringLiteral("1")}));
    // The copy counts on n, the heap sort on n * n (one step per sift with
    // two children), the refill on n again; the bar stays shown throughout.
    EXPECT_EQ(progress.steps,
              (QStringList{QStringLiteral("max 3"), QStringLiteral("shown"), QStringLiteral("0"),
                           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("0"), QStringLiteral("max 9"), QStringLiteral("1"),
                           QStringLiteral("0"), QStringLiteral("max 3"), QStringLiteral("0"),
                           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"),
                           QStringLiteral("hidden")}));
}

TEST(qevClsDealListCollectionTest, EnumeratingGivesTheDealsInPositionOrder)
{
    qevClsDealList list;
    for (const qint32 stock : {30, 10, 20})
        list.addDeal(*dealListDealOf(stock, 2004), QString::number(stock));
    QList<const qevClsDeal*> enumerated;
    for (const auto& deal : list.NewEnum())
        enumerated.append(deal.get());
    ASSERT_EQ(enumerated.size(), 3);
    for (qint32 position = 1; position <= 3; ++position)
        EXPECT_EQ(enumerated.at(position - 1), &list.item(position));
}

TEST(qevClsDealListCollectionTest, TheGridShowsTheSwitchedOnColumns)
{
    qevClsDealList list;
    list.addDeal(*dealListDealOf(17, 2004), QStringLiteral("17"));
    for (const qint32 off : {1, 2})
        list.setColumnShown(off, false);
    FakeGridSink grid;
    list.addToGrid(grid);
    ASSERT_EQ(grid.columnCount(), 2);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("Stock ID"));
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("Deal Status"));
    EXPECT_EQ(grid.text(1, 0), list.item(1).Column(0));
    EXPECT_EQ(grid.columnWidth(0), 8 * 100 + 90);

    qevClsDealList empty;
    FakeGridSink headingOnly;
    ProgressSteps unused;
    empty.addToGrid(headingOnly, &unused, true);
    EXPECT_TRUE(unused.steps.isEmpty());
    EXPECT_EQ(headingOnly.rowCount(), 1);
    EXPECT_EQ(headingOnly.columnCount(), 4);
    EXPECT_EQ(headingOnly.fixedRows(), 1);
}

TEST_F(qevClsDealListTest, ACommentGoesOnEveryListedDealOrNone)
{
    qevClsDealList list;
    for (const qint32 stock : {11, 12, 13})
        list.addDeal(*dealListDealOf(stock, 2004), QString::number(stock));
    qevClsErrorMsgs errors;
    qevClsComment comment;
    comment.setcommentDate(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    comment.setcomment(QString(201, u'x'));
    EXPECT_FALSE(list.addComment(comment, errors));
    EXPECT_EQ(count(QStringLiteral("tblComments")), 0);
    comment.setcomment(QStringLiteral("Called about the tag"));
    EXPECT_TRUE(list.addComment(comment, errors)) << errors.Display().toStdString();
    EXPECT_EQ(count(QStringLiteral("tblComments")), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT MAX(id) FROM tblComments")).toInt(), 3);
    qevClsDealList empty;
    comment.setcomment(QStringLiteral("Nothing"));
    EXPECT_TRUE(empty.addComment(comment, errors));
    EXPECT_EQ(count(QStringLiteral("tblComments")), 3);

    // The ids follow the highest stored one; an empty text is stored as it is.
    execute(QStringLiteral("UPDATE tblComments SET ID = 40 WHERE ID = 3"));
    comment.setcomment(QString());
    EXPECT_TRUE(list.addComment(comment, errors)) << errors.Display().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tblComments WHERE ID IN (41, 42, 43) "
                                   "AND Stock_Number IN (11, 12, 13)"))
                  .toInt(),
              3);
}

TEST_F(qevClsDealListTest, ADatabaseErrorEndsTheCommentsWithFalseAndKeepsTheRowsWritten)
{
    qevClsDealList list;
    for (const qint32 stock : {11, 12, 13})
        list.addDeal(*dealListDealOf(stock, 2004), QString::number(stock));
    // Stock 12 already has a comment and may have only one: its row fails.
    execute(QStringLiteral("INSERT INTO tblComments (ID, Stock_Number, Comment) VALUES (5, 12, 'x')"));
    execute(QStringLiteral("CREATE UNIQUE INDEX commentOncePerStock ON tblComments (Stock_Number)"));
    qevClsErrorMsgs errors;
    qevClsComment comment;
    comment.setcommentDate(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    comment.setcomment(QStringLiteral("Called about the tag"));
    EXPECT_FALSE(list.addComment(comment, errors));
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    // The first deal's row, written before the failure, stays (id 6).
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tblComments WHERE ID = 6 AND "
                                   "Stock_Number = 11"))
                  .toInt(),
              1);
    EXPECT_EQ(count(QStringLiteral("tblComments")), 2);
}

TEST(qevClsDealListCollectionTest, AddMakesANewDealThatSharesTheHandedInParts)
{
    qevClsDealList list;
    const auto given = dealListDealOf(7, 2004);
    given->setPrice(4500.25);
    given->setIsOutOfStateSale(true);
    given->setSalesTaxRate(0.07);
    const std::shared_ptr<qevClsDeal> made =
        list.Add(qevClsDealList::valuesOf(*given), QStringLiteral("7"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(&list.item(1), made.get());
    EXPECT_NE(made.get(), given.get());
    EXPECT_EQ(made->stocknum(), 7);
    EXPECT_DOUBLE_EQ(made->Price(), 4500.25);
    EXPECT_DOUBLE_EQ(made->SalesTaxRate(), 0) << "out of state is set before the rate";
    EXPECT_EQ(&made->car(), &given->car());
    EXPECT_EQ(&made->buyer(), &given->buyer());
    EXPECT_EQ(&made->acctTable(), &given->acctTable());
    EXPECT_EQ(&made->miscTable(), &given->miscTable());
    EXPECT_EQ(&made->itemized(), &given->itemized());
    EXPECT_EQ(&made->TradeIn(), &given->TradeIn());
    // Parts the handed-in deal had not made yet are shared as well.
    EXPECT_EQ(&made->invoice(), &given->invoice());
    EXPECT_EQ(&made->cogsJE(), &given->cogsJE());
    EXPECT_EQ(&made->closedJEnote(), &given->closedJEnote());
    EXPECT_EQ(&made->closedjear(), &given->closedjear());
    EXPECT_EQ(&made->BlueBook(), &given->BlueBook());
    EXPECT_EQ(&made->depositJE(), &given->depositJE());
    EXPECT_EQ(&made->tradeJE(), &given->tradeJE());
    EXPECT_EQ(&made->tradeBad(), &given->tradeBad());
    EXPECT_EQ(&made->closedAmts(), &given->closedAmts());

    // A key already in use keeps the deal the list has; the new one is
    // still handed back.
    const auto again =
        list.Add(qevClsDealList::valuesOf(*dealListDealOf(7, 1990)), QStringLiteral("7"));
    EXPECT_EQ(again->car().Year(), 1990);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(QStringLiteral("7")).car().Year(), 2004);

    // An empty key: reachable by position only.
    list.addDeal(*dealListDealOf(8, 2010), QString());
    EXPECT_EQ(list.Count(), 2);
    EXPECT_THROW(list.item(QStringLiteral("8")), RaisedError);

    EXPECT_THROW(list.Remove(QStringLiteral("99")), RaisedError);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(QStringLiteral("7"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(1).stocknum(), 8);
    EXPECT_THROW(list.item(QStringLiteral("7")), RaisedError);
}

TEST(qevClsDealListCollectionTest, KeysStayWithTheirDealsAfterRemovalsInTheMiddle)
{
    qevClsDealList list;
    for (const qint32 stock : {1, 2, 3, 4, 5})
        list.addDeal(*dealListDealOf(stock, 2000 + stock), QString::number(stock));
    list.addDeal(*dealListDealOf(6, 2006), QString());
    list.Remove(2);
    list.Remove(QStringLiteral("4"));
    const auto stocks = [&list] {
        QList<qint32> listed;
        for (qint32 position = 1; position <= list.Count(); ++position)
            listed.append(list.item(position).stocknum());
        return listed;
    };
    EXPECT_EQ(stocks(), (QList<qint32>{1, 3, 5, 6}));
    for (const qint32 stock : {1, 3, 5})
        EXPECT_EQ(list.item(QString::number(stock)).stocknum(), stock);
    EXPECT_THROW(list.item(QStringLiteral("2")), RaisedError);
    EXPECT_THROW(list.item(QStringLiteral("4")), RaisedError);
    EXPECT_THROW(list.Remove(QStringLiteral("4")), RaisedError);
    EXPECT_THROW(list.Remove(5), RaisedError);

    // The unkeyed deal leaves without taking a key along; a removed key is
    // free again.
    list.Remove(4);
    list.addDeal(*dealListDealOf(2, 1999), QStringLiteral("2"));
    EXPECT_EQ(stocks(), (QList<qint32>{1, 3, 5, 2}));
    EXPECT_EQ(list.item(QStringLiteral("2")).car().Year(), 1999);
    list.Remove(QStringLiteral("1"));
    EXPECT_EQ(list.item(QStringLiteral("5")).stocknum(), 5);
    EXPECT_EQ(&list.item(QStringLiteral("2")), &list.item(3));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.item(QStringLiteral("3")), RaisedError);
}

TEST(qevClsDealListCollectionTest, SortingFillsTheListWithNewDealsOverTheSameParts)
{
    qevClsDealList list;
    // Held here so that the deal the list had stays alive through the sort.
    const std::shared_ptr<qevClsDeal> before =
        list.Add(qevClsDealList::valuesOf(*dealListDealOf(1, 2003)), QStringLiteral("1"));
    qevClsCar* car = &before->car();
    qevClsBuyer* buyer = &before->buyer();
    qevClsAccountTable* table = &before->acctTable();
    list.Sort(1);
    ASSERT_EQ(list.Count(), 1);
    const qevClsDeal& after = list.item(1);
    EXPECT_NE(&after, before.get());
    EXPECT_EQ(after.stocknum(), 1);
    EXPECT_EQ(&after.car(), car);
    EXPECT_EQ(&after.buyer(), buyer);
    EXPECT_EQ(&after.acctTable(), table);
}

TEST(qevClsDealListCollectionTest, TheColumnSwitchesByName)
{
    qevClsDealList list;
    using Get = bool (qevClsDealList::*)() const;
    using Set = void (qevClsDealList::*)(bool);
    const struct {
        qint32 index;
        Get get;
        Set set;
        bool byDefault;
    } switches[] = {
        {0, &qevClsDealList::showStockID, &qevClsDealList::setShowStockID, true},
        {1, &qevClsDealList::ShowCustomer, &qevClsDealList::setShowCustomer, true},
        {2, &qevClsDealList::showCarDescription, &qevClsDealList::setShowCarDescription, true},
        {3, &qevClsDealList::showBuyAmount, &qevClsDealList::setShowBuyAmount, false},
        {5, &qevClsDealList::showDebtAtPurchase, &qevClsDealList::setShowDebtAtPurchase, false},
        {6, &qevClsDealList::showSellDate, &qevClsDealList::setShowSellDate, false},
        {7, &qevClsDealList::showDealType, &qevClsDealList::setShowDealType, false},
        {8, &qevClsDealList::showStatus, &qevClsDealList::setShowStatus, true},
        {9, &qevClsDealList::ShowTitle, &qevClsDealList::setShowTitle, false},
        {10, &qevClsDealList::showInsurance, &qevClsDealList::setShowInsurance, false},
        {11, &qevClsDealList::ShowSource, &qevClsDealList::setShowSource, false},
        {12, &qevClsDealList::showCarBuyer, &qevClsDealList::setShowCarBuyer, false},
        {13, &qevClsDealList::showSellPrice, &qevClsDealList::setShowSellPrice, false},
    };
    for (const auto& s : switches) {
        EXPECT_EQ((list.*s.get)(), s.byDefault) << s.index;
        (list.*s.set)(!s.byDefault);
        EXPECT_EQ(list.columnShown(s.index), !s.byDefault) << s.index;
        EXPECT_EQ((list.*s.get)(), !s.byDefault) << s.index;
    }
    // The purchase date column is switched by a date: any but the zero date.
    EXPECT_EQ(list.showPurchaseDate(), QDate(1899, 12, 30));
    list.setShowPurchaseDate(QDate(1899, 12, 29));
    EXPECT_TRUE(list.columnShown(4));
    EXPECT_EQ(list.showPurchaseDate(), QDate(1899, 12, 29));
    list.setShowPurchaseDate(QDate(1899, 12, 30));
    EXPECT_FALSE(list.columnShown(4));
}

TEST(qevClsDealListCollectionTest, ThePrintoutTakesAPagePerScreenOfDeals)
{
    qevClsDealList empty;
    fuvCtlPainter painter;
    qevClsDealListPrintout::setUpPage(painter);
    EXPECT_EQ(painter.Canvas()->PaperSize(), 1);
    qevClsDealListPrintout nothing(empty);
    EXPECT_EQ(nothing.Paginate(painter), 1);
    nothing.PaintPage(1, painter);

    qevClsDealList many;
    for (qint32 stock = 1; stock <= 300; ++stock)
        many.addDeal(*dealListDealOf(stock, 2004), QString::number(stock));
    qevClsDealListPrintout printout(many);
    const int pages = printout.Paginate(painter);
    EXPECT_GT(pages, 1);
    for (int page = 1; page <= pages; ++page)
        printout.PaintPage(page, painter);
    // The printout keeps the texts of the moment it was made.
    many.Clear();
    EXPECT_EQ(printout.Paginate(painter), pages);
}

TEST_F(qevClsDealListTest, ACarBackInStockFromANoteOfThisYearOwesNoInventoryTaxAgain)
{
    const QString vin = QStringLiteral("1FTEX6767AAA67676");
    const qint32 first = stockCar(vin);
    auto note = saleOf(first, 3);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*note, errors), 1) << errors.Display().toStdString();
    qevClsDeal::StatusChange repo;
    repo.newStatus = 7;
    repo.updateDate = QDate::currentDate();
    repo.restock = true;
    repo.newLocation = QStringLiteral("01");
    qint32 back = -1;
    ASSERT_TRUE(note->ChangeAccountStatus(repo, back, errors)) << errors.Display().toStdString();
    const auto charged = [&] {
        qevClsDealList list;
        list.filter().Vin = vin;
        list.fillDealList();
        EXPECT_EQ(list.Count(), 1);
        EXPECT_EQ(list.item(1).stocknum(), back);
        return list.item(1).car().chargeInvTax();
    };
    EXPECT_FALSE(charged()); // repossessed from a note sold this year

    execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                           "New_Status_Type) VALUES (9000, ?, 12)"),
            {first});
    EXPECT_TRUE(charged()); // the note was written off

    execute(QStringLiteral("DELETE FROM tblStatusChange WHERE Status_ID = 9000"));
    execute(QStringLiteral("UPDATE tblDeal SET Our_Sell_Day = ? WHERE Stock_Number = ?"),
            {QDate(QDate::currentDate().year() - 1, 12, 31), first});
    EXPECT_TRUE(charged()); // sold last year
}

TEST_F(qevClsDealListTest, TheSearchReadsOverOneConnectionAndEachCarsOptionsOpenTheirOwn)
{
    const qint32 first = stockCar(QStringLiteral("1FTEX6767AAA67676"));
    cloneStockedCar(first, 299);
    for (const bool loadOptions : {false, true}) {
        qevClsDealList list;
        list.filter().fillTradeIN = loadOptions;
        list.filter().loadMiscPayment = loadOptions;
        const int before = Database::connectionsHandedOut();
        list.fillDealList();
        const int opened = Database::connectionsHandedOut() - before;
        if (loadOptions)
            EXPECT_GE(opened, 1 + 2 * 300) << "a trade-in and a misc payment load a car";
        else
            EXPECT_EQ(opened, 1);
        EXPECT_EQ(list.Count(), 300);
    }
}
