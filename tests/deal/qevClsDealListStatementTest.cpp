#include "deal/qevClsDealListStatement.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct DealListStatementCase {
    const char* name;
    std::function<void(qevClsDealListFilter&)> set;
    QString condition;
    QVariantList values;
};

QString conditionsOf(const qevClsDealListStatement& statement)
{
    // The conditions follow the view; the selected columns have subqueries
    // of their own.
    QString text = statement.text();
    const qsizetype from = text.indexOf(QStringLiteral(" FROM ") + statement.view() + u' ');
    const qsizetype where = text.indexOf(QStringLiteral(" WHERE "), from);
    const qsizetype order = text.lastIndexOf(QStringLiteral(" ORDER BY "));
    return where < 0 ? QString() : text.mid(where + 7, order - where - 7);
}

// The values bound to the filters: the first value belongs to the
// inventory-tax column.
QVariantList filterValues(const qevClsDealListStatement& statement)
{
    return statement.values().mid(1);
}

const QDate dealListStatementToday(2026, 3, 15);
const QString dealListEscape = QStringLiteral(" ESCAPE '\\'");

} // namespace

TEST(qevClsDealListStatementTest, ANewListReadsTheCurrentDealsOfMainByModelThenStock)
{
    using namespace Qt::Literals::StringLiterals;
    const qevClsDealListStatement statement({}, {}, dealListStatementToday);
    EXPECT_TRUE(statement.text().startsWith(QStringLiteral("SELECT *, CASE WHEN Main.Deal_Type")));
    EXPECT_TRUE(statement.text().endsWith(
        QStringLiteral(" FROM Main WHERE NOT EXISTS (SELECT 1 FROM tblDeal newer "
                       "WHERE newer.Vehicle_Identification_Number = "
                       "Main.Vehicle_Identification_Number AND newer.Stock_Number > "
                       "Main.Stock_Number) ORDER BY Model, Stock_Number")));
    // The inventory tax counts the notes sold since the first of the year.
    EXPECT_EQ(statement.values(), (QVariantList{QDate(2026, 1, 1)}));
    EXPECT_TRUE(filterValues(statement).isEmpty());
    EXPECT_EQ(statement.view(), QStringLiteral("Main"));
}

TEST(qevClsDealListStatementTest, EachFilterAddsItsBoundCondition)
{
    using namespace Qt::Literals::StringLiterals;
    const QString like = QStringLiteral(" ILIKE ?") + dealListEscape;
    const QList<DealListStatementCase> cases{
        {"inInventory", [](auto& f) { f.inInventory = true; }, u"Deal_Type = 'No Deal'"_s, {}},
        {"isSold", [](auto& f) { f.isSold = true; }, u"Deal_Type <> 'No Deal'"_s, {}},
        {"negative year", [](auto& f) { f.Year = -3; }, u"Year_of_Vehicle = ?"_s, {qint16(-3)}},
        {"plates",
         [](auto& f) { f.Plates = u"ABC1"_s; },
         u"lower(License_Plate_Number) = lower(?)"_s,
         {u"ABC1"_s}},
        {"vin ending",
         [](auto& f) { f.Vin = u"1234"_s; },
         u"Vehicle_Identification_Number"_s + like,
         {u"^.*1234$"_s}},
        {"make with star", [](auto& f) { f.Make = u"Che*"_s; }, u"make"_s + like, {u"^Che.*$"_s}},
        {"percent is literal",
         [](auto& f) { f.Model = u"5%_\\"_s; },
         u"Model"_s + like,
         {u"^5%_\\\\$"_s}},
        {"quote is literal",
         [](auto& f) { f.BuyerFirstName = u"D'A"_s; },
         u"(\"tblBuyer1.First_Name\""_s + like + u" OR \"tblBuyer2.First_Name\""_s + like + u")"_s,
         {u"^D'A.*$"_s, u"^D'A.*$"_s}},
        {"last name",
         [](auto& f) { f.BuyerLastName = u"Ri"_s; },
         u"Stock_Number IN (SELECT d.Stock_Number FROM tblDeal d WHERE d.Buyer_1 IN (SELECT "
         u"p.ID FROM tblPerson p WHERE p.Last_Name"_s +
             like + u" OR p.CompanyName"_s + like +
             u") OR d.Buyer_2 IN (SELECT p.ID FROM tblPerson p WHERE p.Last_Name"_s + like +
             u" OR p.CompanyName"_s + like + u"))"_s,
         {u"^Ri.*$"_s, u"^Ri.*$"_s, u"^Ri.*$"_s, u"^Ri.*$"_s}},
        {"ssn",
         [](auto& f) { f.buyer = u"123-45-6789"_s; },
         u"(\"tblBuyer1.Social_Security_Number\""_s + like +
             u" OR \"tblBuyer2.Social_Security_Number\""_s + like + u")"_s,
         {u"^123-45-6789$"_s, u"^123-45-6789$"_s}},
        {"bought after",
         [](auto& f) { f.boughtAfter = QDateTime(QDate(2025, 1, 2), QTime(0, 0)); },
         u"Our_Buy_Date >= ?"_s,
         {QDate(2025, 1, 2)}},
        {"bought after with a time",
         [](auto& f) { f.boughtAfter = QDateTime(QDate(1900, 1, 1), QTime(8, 0)); },
         u"Our_Buy_Date >= ?"_s,
         {QDate(1900, 1, 2)}},
        {"sold before",
         [](auto& f) { f.soldBefore = QDateTime(QDate(2025, 5, 1), QTime(9, 0)); },
         u"Our_Sell_Day <= ?"_s,
         {QDate(2025, 5, 1)}},
        {"bought by",
         [](auto& f) { f.boughtBy = u"JD"_s; },
         u"lower(boughtByDisplay) = lower(?)"_s,
         {u"JD"_s}},
        {"stock zero", [](auto& f) { f.ignoreStockZero = true; }, u"Stock_Number <> 0"_s, {}},
        {"deal type",
         [](auto& f) { f.DealType = u"Note"_s; },
         u"lower(Deal_Type) = lower(?)"_s,
         {u"Note"_s}},
        {"trade-in", [](auto& f) { f.isTradeIn = true; }, u"isTrade = ?"_s, {true}},
        {"recent repossession",
         [](auto& f) { f.LessThan10DaysAfterRepo = true; },
         u"Note_Status = 'Repossessed' AND Date_of_Status_Change >= ?"_s,
         {QDate(2026, 3, 5)}},
        {"no title", [](auto& f) { f.withNoTitle = true; }, u"Title_Type = 'No Title'"_s, {}},
        {"open", [](auto& f) { f.isOpen = true; }, u"Note_Status = 'Active Account'"_s, {}},
    };
    for (const DealListStatementCase& c : cases) {
        qevClsDealListFilter filter;
        filter.onlyCurrentDeals = false;
        c.set(filter);
        const qevClsDealListStatement statement(filter, {}, dealListStatementToday);
        EXPECT_EQ(conditionsOf(statement).toLower(), c.condition.toLower()) << c.name;
        EXPECT_EQ(filterValues(statement), c.values) << c.name;
    }
}

TEST(qevClsDealListStatementTest, ClientInfoOnlyDropsTheSourcePurchaseAndTradeInFilters)
{
    using namespace Qt::Literals::StringLiterals;
    qevClsDealListFilter filter;
    filter.onlyCurrentDeals = false;
    filter.clientInfoOnly = true;
    filter.auctionSource = QStringLiteral("A");
    filter.DealerSource = QStringLiteral("B");
    filter.IndividualSource = QStringLiteral("C");
    filter.boughtAfter = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    filter.boughtBefore = QDateTime(QDate(2025, 2, 1), QTime(0, 0));
    filter.boughtBy = QStringLiteral("JD");
    filter.isTradeIn = true;
    const qevClsDealListStatement statement(filter, {}, dealListStatementToday);
    EXPECT_EQ(conditionsOf(statement), QString());
    EXPECT_TRUE(filterValues(statement).isEmpty());
}

TEST(qevClsDealListStatementTest, TheModesPickTheirRows)
{
    using namespace Qt::Literals::StringLiterals;
    qevClsDealListFilter deposit;
    deposit.onlyCurrentDeals = false;
    deposit.hasDeposit = true;
    const qevClsDealListStatement depositStatement(deposit, {}, dealListStatementToday);
    EXPECT_FALSE(depositStatement.text().contains(QStringLiteral("Stock_Number IN")));
    EXPECT_TRUE(depositStatement.text().contains(
        QStringLiteral(" FROM Main JOIN (SELECT Stocknum AS depositStock FROM tblPaymentGroup "
                       "WHERE payType = 7) deposits ON deposits.depositStock = "
                       "Main.Stock_Number")));
    // A deposit does not count while only the current deals are searched.
    deposit.onlyCurrentDeals = true;
    EXPECT_FALSE(qevClsDealListStatement(deposit, {}, dealListStatementToday)
                     .text()
                     .contains(QStringLiteral("tblPaymentGroup")));

    qevClsDealListFilter returned;
    returned.giveBackToCust = true;
    returned.hasDeposit = true;
    returned.BuyerLastName = QStringLiteral("Ri");
    const qevClsDealListStatement statement(returned, {}, dealListStatementToday);
    const QString conditions = conditionsOf(statement);
    EXPECT_TRUE(conditions.contains(QStringLiteral("nextToLastDeal")));
    EXPECT_TRUE(conditions.contains(QStringLiteral("prev.StatusID IN (7, 10, 11)")));
    EXPECT_TRUE(conditions.endsWith(QStringLiteral("Deal_Type = 'No Deal'")));
    EXPECT_FALSE(conditions.contains(QStringLiteral("NOT EXISTS")));
    EXPECT_FALSE(conditions.contains(QStringLiteral("tblPaymentGroup")));
    // The name applies to the earlier deal only.
    EXPECT_EQ(filterValues(statement), (QVariantList{u"^Ri.*$"_s, u"^Ri.*$"_s}));
}

TEST(qevClsDealListStatementTest, AColourOrFeatureReadsTheAllColoursView)
{
    using namespace Qt::Literals::StringLiterals;
    qevClsDealListFilter filter;
    filter.color = QStringLiteral("Red");
    const qevClsDealListStatement statement(filter, {QStringLiteral("Maroon")},
                                            dealListStatementToday);
    EXPECT_EQ(statement.view(), QStringLiteral("MainAllColors"));
    EXPECT_TRUE(statement.text().contains(QStringLiteral(" FROM MainAllColors WHERE ")));
    EXPECT_EQ(filterValues(statement), (QVariantList{u"^Red$"_s, u"^Maroon$"_s}));
    qevClsDealListFilter feature;
    feature.Feature = QStringLiteral("Sunroof");
    EXPECT_EQ(qevClsDealListStatement(feature, {}, dealListStatementToday).view(),
              QStringLiteral("MainAllColors"));
}
