#include "FiguresFixture.h"
#include "deal/QXVmodReports.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"

class AccountsInProgress : public FiguresTest {
protected:
    // A note deal at location 01 sold on the day and closed on the other.
    void addAccount(qint64 stock, const QDate& sold, std::optional<QDate> closed = std::nullopt,
                    const QString& location = QStringLiteral("01"))
    {
        Deal deal;
        deal.stock = stock;
        deal.vin = QStringLiteral("VIN%1").arg(stock);
        deal.sold = sold;
        deal.closed = closed;
        deal.location = location;
        addDeal(deal);
    }
    QList<qint64> closedIn(int year, int month)
    {
        Recordset location(connection(),
                           QStringLiteral("SELECT * FROM tblLocation WHERE Location_ID = ?"),
                           {QStringLiteral("01")});
        const QDate first(year, month, 1);
        QXVmodReports::buildClosedStockList(first, first.addMonths(1).addDays(-1), location);
        return QXVmodReports::closedStockList();
    }
};

TEST_F(AccountsInProgress, TenAccountsTwoStillOpenNextMonth)
{
    for (qint64 stock = 1; stock <= 10; ++stock)
        addAccount(stock, QDate(2024, 1, 5),
                   stock == 4 || stock == 7 ? std::nullopt : std::optional(QDate(2024, 3, 20)));
    addAccount(11, QDate(2024, 1, 5), std::nullopt, QStringLiteral("02"));
    // Still in progress in March: nothing closed in February; eight close in March.
    EXPECT_EQ(closedIn(2024, 2), (QList<qint64>{0}));
    EXPECT_EQ(closedIn(2024, 3), (QList<qint64>{1, 2, 3, 5, 6, 8, 9, 10, 0}));
    for (qint64 stock : {1, 2, 3, 5, 6, 8, 9, 10})
        connection()->execute(
            QStringLiteral("UPDATE tblDeal SET closed_date = ? WHERE Stock_Number = ?"),
            {QDate(2024, 2, 10), stock});
    EXPECT_EQ(closedIn(2024, 2), (QList<qint64>{1, 2, 3, 5, 6, 8, 9, 10, 0}));
}

// A following month with no account in progress at the location marks no
// account as closed; one account left open there is enough for the others to
// count as closed. December's following month is January of the next year.
TEST_F(AccountsInProgress, NoAccountNextMonthMarksNoneAsClosed)
{
    addAccount(1, QDate(2023, 11, 5), QDate(2023, 12, 20));
    addAccount(2, QDate(2023, 12, 5), QDate(2023, 12, 28));
    addAccount(3, QDate(2023, 12, 5), std::nullopt, QStringLiteral("02"));
    EXPECT_EQ(closedIn(2023, 12), (QList<qint64>{0}));
    EXPECT_EQ(closedIn(2023, 10), (QList<qint64>{0}));
    addAccount(4, QDate(2023, 12, 10), QDate(2024, 1, 15));
    EXPECT_EQ(closedIn(2023, 12), (QList<qint64>{1, 2, 0}));
}

TEST_F(AccountsInProgress, LeapFebruaryIsTheFollowingMonthOfJanuary)
{
    addAccount(1, QDate(2024, 1, 5), QDate(2024, 2, 29));
    addAccount(2, QDate(2024, 1, 5), QDate(2024, 2, 28));
    addAccount(3, QDate(2024, 1, 5), QDate(2024, 1, 31));
    EXPECT_EQ(closedIn(2024, 1), (QList<qint64>{3, 0}));
}
