#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "service/VoreClientFixture.h"

#include <gtest/gtest.h>

// One comment written on every deal of a list, for an employee allowed to
// write comments.

namespace {

class VoreClientCommentsTest : public VoreClientFixture {
protected:
    static std::unique_ptr<qevClsDeal> dealOf(qint32 stockNumber)
    {
        auto deal = std::make_unique<qevClsDeal>();
        deal->setStocknum(stockNumber);
        return deal;
    }
};

TEST_F(VoreClientCommentsTest, EveryDealOfTheListGetsTheCommentOnce)
{
    protectWithAdminPassword();
    const qint32 letters = addClerk(QStringLiteral("letters"), {QStringLiteral("PrivLetters")});
    const qint32 sales = addClerk(QStringLiteral("sales"), {QStringLiteral("PrivMakePayment")});
    qevClsDealList deals;
    deals.addDeal(*dealOf(11), QStringLiteral("k11"));
    deals.addDeal(*dealOf(12), QStringLiteral("k12"));
    qevClsComment comment;
    comment.setcomment(QStringLiteral("Letter sent"));
    comment.setcommentDate(QDateTime(QDate(2024, 5, 2), QTime(0, 0)));

    EXPECT_FALSE(client.addComments(deals, comment, sales, errors));
    EXPECT_EQ(count(QStringLiteral("tblComments")), 0);
    errors.Clear();
    ASSERT_TRUE(client.addComments(deals, comment, letters, errors)) << shownErrors();
    for (qint32 stock : {11, 12}) {
        qevClsCommentList stored;
        stored.stocknum = stock;
        stored.fillList();
        ASSERT_EQ(stored.Count(), 1) << stock;
        EXPECT_EQ(stored.item(1)->comment(), QStringLiteral("Letter sent"));
        EXPECT_EQ(stored.item(1)->commentDate(), QDateTime(QDate(2024, 5, 2), QTime(0, 0)));
    }

    // A comment its own check refuses (over 200 characters) stores nothing;
    // an empty text passes that check.
    qevClsComment tooLong;
    tooLong.setcomment(QString(201, QLatin1Char('x')));
    tooLong.setcommentDate(QDateTime(QDate(2024, 5, 2), QTime(0, 0)));
    EXPECT_FALSE(client.addComments(deals, tooLong, letters, errors));
    EXPECT_EQ(count(QStringLiteral("tblComments")), 2);
}

} // namespace
