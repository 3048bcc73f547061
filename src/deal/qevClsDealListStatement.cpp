#include "deal/qevClsDealListStatement.h"

#include "db/SchemaBuilder.h"
#include "platform/LikePattern.h"

namespace qevClsDealListStatementNames {

QString sqlName(const QString& column)
{
    return SchemaBuilder::identifier(column);
}

} // namespace qevClsDealListStatementNames

qevClsDealListStatement::qevClsDealListStatement(const qevClsDealListFilter& filter,
                                                 const QStringList& relatedColors,
                                                 const QDate& today)
    : m_view(filter.readsAllColors() ? QStringLiteral("MainAllColors") : QStringLiteral("Main"))
{
    const auto& f = filter;
    if (f.giveBackToCust) {
        addReturnedCarCondition(f);
    } else if (f.onlyCurrentDeals) {
        // The latest stay of each VIN: no later stock number of the same
        // VIN. Asked row by row, so the other filters narrow the rows first
        // (the same rows as the current-deal query oneDealOnly).
        m_conditions.append(QStringLiteral("NOT EXISTS (SELECT 1 FROM tblDeal newer WHERE "
                                           "newer.Vehicle_Identification_Number = ") +
                            m_view +
                            QStringLiteral(".Vehicle_Identification_Number AND "
                                           "newer.Stock_Number > ") +
                            m_view + QStringLiteral(".Stock_Number)"));
    } else if (f.hasDeposit) {
        // One row per deposit group: a car with two deposits comes twice,
        // and the list keeps its first deal (the bar counts both rows).
        m_join = QStringLiteral(" JOIN (SELECT Stocknum AS depositStock FROM tblPaymentGroup "
                                "WHERE payType = 7) deposits ON deposits.depositStock = ") +
                 m_view + QStringLiteral(".Stock_Number");
    }

    if (f.inInventory)
        m_conditions.append(QStringLiteral("Deal_Type = 'No Deal'"));
    if (f.isSold)
        m_conditions.append(QStringLiteral("Deal_Type <> 'No Deal'"));
    if (f.Year != 0)
        addEquals(QStringLiteral("Year_of_Vehicle"), f.Year);
    if (!f.Plates.isEmpty())
        addTextEquals(QStringLiteral("License_Plate_Number"), f.Plates);
    if (!f.Vin.isEmpty())
        addLike({QStringLiteral("Vehicle_Identification_Number")}, LikePattern::endsWith(f.Vin));
    if (!f.Make.isEmpty())
        addLike({QStringLiteral("make")}, LikePattern::fromWildcards(f.Make));
    if (!f.Model.isEmpty())
        addLike({QStringLiteral("Model")}, LikePattern::fromWildcards(f.Model));
    if (!f.body.isEmpty())
        addLike({QStringLiteral("body")}, LikePattern::fromWildcards(f.body));
    if (!f.color.isEmpty()) {
        QStringList alternatives;
        alternatives.append(likeOf({QStringLiteral("Color")}, LikePattern::fromWildcards(f.color)));
        for (const QString& related : relatedColors)
            alternatives.append(
                likeOf({QStringLiteral("Color")}, LikePattern::fromWildcards(related)));
        m_conditions.append(QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) +
                            QLatin1Char(')'));
    }
    if (!f.Feature.isEmpty())
        addLike({QStringLiteral("Feature")}, LikePattern::fromWildcards(f.Feature));
    if (!f.clientInfoOnly) {
        if (!f.auctionSource.isEmpty())
            addLike({QStringLiteral("auction_Source")},
                    LikePattern::fromWildcards(f.auctionSource));
        if (!f.DealerSource.isEmpty())
            addLike({QStringLiteral("dealer_Source")}, LikePattern::fromWildcards(f.DealerSource));
        if (!f.IndividualSource.isEmpty())
            addLike({QStringLiteral("tblIndividualSource.Last_Name")},
                    LikePattern::fromWildcards(f.IndividualSource));
        addDate(QStringLiteral("Our_Buy_date"), f.boughtAfter, true);
        addDate(QStringLiteral("Our_Buy_date"), f.boughtBefore, false);
        if (!f.boughtBy.isEmpty())
            addTextEquals(QStringLiteral("boughtByDisplay"), f.boughtBy);
    }
    addDate(QStringLiteral("Our_Sell_Day"), f.soldAfter, true);
    addDate(QStringLiteral("Our_Sell_Day"), f.soldBefore, false);
    if (!f.location.isEmpty())
        addLike({QStringLiteral("Location_ID")}, LikePattern::fromWildcards(f.location));
    if (!f.ExcelID.isEmpty())
        addLike({QStringLiteral("Old_System_ID")}, LikePattern::fromWildcards(f.ExcelID));
    if (!f.giveBackToCust) {
        if (!f.buyer.isEmpty())
            addLike({QStringLiteral("tblBuyer1.Social_Security_Number"),
                     QStringLiteral("tblBuyer2.Social_Security_Number")},
                    LikePattern::fromWildcards(f.buyer));
        if (!f.BuyerFirstName.isEmpty())
            addLike(
                {QStringLiteral("tblBuyer1.First_Name"), QStringLiteral("tblBuyer2.First_Name")},
                LikePattern::startsWith(f.BuyerFirstName));
        if (!f.BuyerLastName.isEmpty())
            addBuyerNameLike(LikePattern::startsWith(f.BuyerLastName));
    }
    if (!f.Company.isEmpty())
        addLike({QStringLiteral("tblBuyer1.CompanyName"), QStringLiteral("tblBuyer2.CompanyName")},
                LikePattern::startsWith(f.Company));
    if (f.ignoreStockZero)
        m_conditions.append(QStringLiteral("Stock_Number <> 0"));
    if (!f.DealType.isEmpty())
        addTextEquals(QStringLiteral("Deal_Type"), f.DealType);
    if (f.isTradeIn && !f.clientInfoOnly)
        addEquals(QStringLiteral("isTrade"), true);
    if (f.LessThan10DaysAfterRepo) {
        m_conditions.append(QStringLiteral("Note_Status = 'Repossessed'"));
        addDate(QStringLiteral("Date_of_Status_Change"), QDateTime(today.addDays(-10), QTime(0, 0)),
                true);
    }
    if (f.withNoTitle)
        m_conditions.append(QStringLiteral("Title_Type = 'No Title'"));
    if (f.withUntransferedTitle)
        m_conditions.append(
            qevClsDealListStatementNames::sqlName(QStringLiteral("Transaction")) +
            QStringLiteral(" IN ('Paperwork at Tax Office', 'Processing Paperwork', "
                           "'All Paperwork For Title Present', 'Title In', 'No Title')"));
    if (f.InactiveStatus)
        m_conditions.append(QStringLiteral("Note_Status = 'Inactive Account'"));
    if (f.isOpen)
        m_conditions.append(QStringLiteral("Note_Status = 'Active Account'"));

    m_values.prepend(QDate(today.year(), 1, 1));
    m_text = QStringLiteral("SELECT *, ") + inventoryTaxPaidColumn(f.clientInfoOnly) +
             QStringLiteral(" FROM ") + m_view + m_join;
    if (!m_conditions.isEmpty())
        m_text += QStringLiteral(" WHERE ") + m_conditions.join(QStringLiteral(" AND "));
    m_text += QStringLiteral(" ORDER BY Model, Stock_Number");
}

QString qevClsDealListStatement::inventoryTaxPaidColumn(bool clientInfoOnly) const
{
    // A car back in stock that went out on a note this year (not written
    // off) has had its inventory tax charged on that note already. Asked
    // here for every listed row at once: the latest earlier sale of the VIN
    // since the first of the year decides.
    const QString status =
        clientInfoOnly ? QStringLiteral("d.Note_Status")
                       : QStringLiteral("(SELECT sc.New_Status_Type FROM tblStatusChange sc "
                                        "WHERE sc.Stock_Number = d.Stock_Number AND "
                                        "sc.Status_ID = (SELECT MAX(s2.Status_ID) FROM "
                                        "tblStatusChange s2 WHERE s2.Stock_Number = "
                                        "d.Stock_Number))");
    const QString hasStatus =
        clientInfoOnly ? QString()
                       : QStringLiteral(" AND EXISTS (SELECT 1 FROM tblStatusChange s3 WHERE "
                                        "s3.Stock_Number = d.Stock_Number)");
    return QStringLiteral("CASE WHEN ") + m_view +
           QStringLiteral(".Deal_Type = 'No Deal' THEN (SELECT CASE WHEN d.Sale_Type = 3 AND ") +
           status +
           QStringLiteral(" <> 12 THEN 1 ELSE 0 END FROM tblDeal d WHERE "
                          "d.Vehicle_Identification_Number = ") +
           m_view +
           QStringLiteral(".Vehicle_Identification_Number AND d.Sale_Type <> 0 AND "
                          "d.Our_Sell_Day >= ?") +
           hasStatus + QStringLiteral(" ORDER BY d.Stock_Number DESC LIMIT 1) ELSE 0 END AS ") +
           taxPaidColumnName();
}

QString qevClsDealListStatement::likeOf(const QStringList& columns, const QString& pattern)
{
    QStringList parts;
    for (const QString& column : columns) {
        parts.append(qevClsDealListStatementNames::sqlName(column) + QStringLiteral(" ILIKE ?") +
                     LikePattern::escapeClause());
        m_values.append(pattern);
    }
    return parts.size() == 1
               ? parts.first()
               : QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

void qevClsDealListStatement::addBuyerNameLike(const QString& pattern)
{
    // Buyer 1 or buyer 2 by last name or company name, found among the
    // people first: the stays come from the few buyers who match instead of
    // every stay being joined to its buyers to be tested.
    const QString buyers = QStringLiteral("(SELECT p.ID FROM tblPerson p WHERE p.Last_Name ILIKE "
                                          "?") +
                           LikePattern::escapeClause() +
                           QStringLiteral(" OR p.CompanyName ILIKE ?") +
                           LikePattern::escapeClause() + QLatin1Char(')');
    m_conditions.append(QStringLiteral("Stock_Number IN (SELECT d.Stock_Number FROM tblDeal d "
                                       "WHERE d.Buyer_1 IN ") +
                        buyers + QStringLiteral(" OR d.Buyer_2 IN ") + buyers + QLatin1Char(')'));
    m_values.append({pattern, pattern, pattern, pattern});
}

void qevClsDealListStatement::addLike(const QStringList& columns, const QString& pattern)
{
    m_conditions.append(likeOf(columns, pattern));
}

void qevClsDealListStatement::addEquals(const QString& column, const QVariant& value)
{
    m_conditions.append(qevClsDealListStatementNames::sqlName(column) + QStringLiteral(" = ?"));
    m_values.append(value);
}

void qevClsDealListStatement::addTextEquals(const QString& column, const QString& value)
{
    // Texts are compared without regard to case, as everywhere in the search.
    m_conditions.append(QStringLiteral("lower(") + qevClsDealListStatementNames::sqlName(column) +
                        QStringLiteral(") = lower(?)"));
    m_values.append(value);
}

void qevClsDealListStatement::addDate(const QString& column, const QDateTime& value, bool notBefore)
{
    if (value == qevClsDealListFilter::noDate())
        return;
    // The columns hold whole days: a day is on or after a moment later than
    // its midnight only from the next day on.
    QDate day = value.date();
    if (notBefore && value.time() != QTime(0, 0))
        day = day.addDays(1);
    m_conditions.append(qevClsDealListStatementNames::sqlName(column) +
                        (notBefore ? QStringLiteral(" >= ?") : QStringLiteral(" <= ?")));
    m_values.append(day);
}

void qevClsDealListStatement::addReturnedCarCondition(const qevClsDealListFilter& filter)
{
    QString earlier = QStringLiteral(
        "Vehicle_Identification_Number IN (SELECT prev.Vehicle_Identification_Number FROM Main "
        "prev WHERE prev.Stock_Number IN (SELECT nexttolaststock FROM nextToLastDeal) AND "
        "prev.StatusID IN (7, 10, 11)");
    const auto prevLike = [this](const QStringList& columns, const QString& pattern) -> QString {
        QStringList parts;
        for (const QString& column : columns) {
            parts.append(QStringLiteral("prev.") + qevClsDealListStatementNames::sqlName(column) +
                         QStringLiteral(" ILIKE ?") + LikePattern::escapeClause());
            m_values.append(pattern);
        }
        return QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    };
    if (!filter.BuyerLastName.isEmpty())
        earlier +=
            prevLike({QStringLiteral("tblBuyer1.Last_Name"), QStringLiteral("tblBuyer2.Last_Name")},
                     LikePattern::startsWith(filter.BuyerLastName));
    if (!filter.BuyerFirstName.isEmpty())
        earlier += prevLike(
            {QStringLiteral("tblBuyer1.First_Name"), QStringLiteral("tblBuyer2.First_Name")},
            LikePattern::startsWith(filter.BuyerFirstName));
    m_conditions.append(earlier + QLatin1Char(')'));
    // Only the latest stay of the VIN.
    m_conditions.append(QStringLiteral(
        "Stock_Number NOT IN (SELECT older.Stock_Number FROM tblDeal older JOIN tblDeal newer ON "
        "newer.Vehicle_Identification_Number = older.Vehicle_Identification_Number AND "
        "newer.Stock_Number > older.Stock_Number)"));
    m_conditions.append(QStringLiteral("Deal_Type = 'No Deal'"));
}
