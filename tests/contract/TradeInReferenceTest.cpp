#include "common/fuvClsDataPair.h"
#include "contract/fuvClsTradeInReference.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

QStringList tradeInReferenceValues(const fuvClsDataPairList& list)
{
    QStringList values;
    for (const auto& pair : list.NewEnum())
        values.append(QString::number(pair->key()) + QLatin1Char('=') + pair->value().toString());
    return values;
}

} // namespace

TEST(TradeInReference, ListsLeaveOutNoneAndPutTheCommonTitlesFirst)
{
    TestDatabase db;
    auto connection = db.connect();
    connection->execute(QStringLiteral(
        "INSERT INTO tblCarColors (ID, Color) VALUES (1, 'RED'), (2, 'none'), (3, 'dark blue')"));
    connection->execute(QStringLiteral(
        "INSERT INTO tblMakes (Make_ID, Make_Type) VALUES (1, 'FORD'), (2, 'honda')"));
    EXPECT_EQ(tradeInReferenceValues(*fuvClsTradeInReference::colors()),
              (QStringList{QStringLiteral("3=Dark Blue"), QStringLiteral("1=Red")}));
    EXPECT_EQ(tradeInReferenceValues(*fuvClsTradeInReference::makes()),
              (QStringList{QStringLiteral("1=Ford"), QStringLiteral("2=Honda")}));

    QStringList stored;
    QSqlQuery rows = connection->run(
        QStringLiteral("SELECT Title_ID, Description FROM tblTitleTypes ORDER BY Title_ID"));
    while (rows.next())
        stored << rows.value(0).toString() + QLatin1Char('=') +
                      rows.value(1)
                          .toString()
                          .remove(QStringLiteral(" Title"))
                          .replace(QStringLiteral("No"), QStringLiteral("None"));
    ASSERT_GE(stored.size(), 2);
    stored.append(stored.takeAt(1));
    stored.append(stored.takeAt(0));
    const QStringList titles = tradeInReferenceValues(*fuvClsTradeInReference::titles());
    EXPECT_EQ(titles, stored);
    EXPECT_TRUE(titles.filter(QStringLiteral("=None")).size() == 1);
}
