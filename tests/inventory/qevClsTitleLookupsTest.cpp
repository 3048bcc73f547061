#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsTitle.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>

// The title look-ups by text, by id and by stock number, on a fresh
// database with its reference title types and transactions.

namespace {

using namespace Qt::Literals::StringLiterals;

class TitleLookupsTest : public ::testing::Test {
protected:
    // Appends an entry to the stock number's history.
    void entry(qint64 stock, qint64 type, qint64 transaction, const QDate& entered,
               const QString& remarks = {})
    {
        qevClsTitle title;
        title.setTitle_ID(type);
        title.setTransactionID(transaction);
        title.setDateEntered(entered);
        title.setTitleCompleteDate(entered.addDays(30));
        title.setRemarks(remarks);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(title.addToDB(stock, errors)) << errors.Display().toStdString();
    }

    TestDatabase db;
};

} // namespace

TEST_F(TitleLookupsTest, TextsAndIdsOfTheReferenceListsAreMatchedAsPatterns)
{
    EXPECT_EQ(qevClsTitle::transactionIdOf(u"Title In"_s), 1);
    EXPECT_EQ(qevClsTitle::transactionIdOf(u"title in"_s), 1);
    EXPECT_EQ(qevClsTitle::transactionIdOf(u"Paperwork at*"_s), 3);
    EXPECT_EQ(qevClsTitle::transactionIdOf(u"Lost"_s), -1);
    EXPECT_EQ(qevClsTitle::titleIdOf(u"Clear Title"_s), 2);
    EXPECT_EQ(qevClsTitle::titleIdOf(u"Out of ?tate Title"_s), 4);
    EXPECT_EQ(qevClsTitle::titleIdOf(u"Lost"_s), -1);
    EXPECT_EQ(qevClsTitle::titleDescriptionOf(1), u"Salvage Title"_s);
    EXPECT_EQ(qevClsTitle::titleDescriptionOf(99), QString());
}

TEST_F(TitleLookupsTest, AStockNumbersHistoryAnswersFromItsCurrentAndFirstEntries)
{
    constexpr qint64 stock = 41;
    entry(stock, 1, 0, QDate(2024, 1, 5), u"arrived without"_s);
    entry(stock, 2, 4, QDate(2024, 2, 6), u"all there"_s);
    entry(stock, 2, 4, QDate(2024, 3, 7));
    entry(stock, 3, 1, QDate(2024, 4, 8), u"in hand"_s);
    entry(42, 4, 4, QDate(2023, 12, 1), u"another car"_s);

    EXPECT_EQ(qevClsTitle::remarksOf(stock), u"in hand"_s);
    EXPECT_EQ(qevClsTitle::titleTypeOf(stock), u"Duplicate Title"_s);
    EXPECT_EQ(qevClsTitle::transactionOf(stock), u"Title In"_s);
    EXPECT_EQ(qevClsTitle::titleTypeRowOf(stock), u"Duplicate Title"_s);
    EXPECT_EQ(qevClsTitle::completeDateOf(stock), QDate(2024, 5, 8));
    EXPECT_EQ(qevClsTitle::dateEnteredOf(stock), QDate(2024, 4, 8));
    // The first entry whose transaction is "All Paperwork For Title Present".
    EXPECT_EQ(qevClsTitle::titleInDate(stock), QDate(2024, 2, 6));
}

TEST_F(TitleLookupsTest, NullRemarksAndMissingRowsGiveTheDefaults)
{
    entry(43, 2, 1, QDate(2024, 6, 1));
    EXPECT_EQ(qevClsTitle::remarksOf(43), QString());
    EXPECT_EQ(qevClsTitle::titleInDate(43), EmptyDates::noDate());

    constexpr qint64 none = 44;
    EXPECT_EQ(qevClsTitle::remarksOf(none), QString());
    EXPECT_EQ(qevClsTitle::titleTypeOf(none), QString());
    EXPECT_EQ(qevClsTitle::transactionOf(none), QString());
    EXPECT_EQ(qevClsTitle::titleTypeRowOf(none), QString());
    EXPECT_EQ(qevClsTitle::completeDateOf(none), EmptyDates::notSet());
    EXPECT_EQ(qevClsTitle::dateEnteredOf(none), EmptyDates::noDate());
    EXPECT_EQ(qevClsTitle::titleInDate(none), EmptyDates::noDate());
}

// The current entry is the newest whose type (for the remarks and the type)
// or whose transaction (for the transaction) is still listed; the last
// entry's dates are read whatever it refers to.
TEST_F(TitleLookupsTest, EntriesWithoutTheirListedRowAreSkippedWhereJoined)
{
    constexpr qint64 stock = 45;
    entry(stock, 2, 1, QDate(2024, 1, 2), u"listed"_s);
    entry(stock, 77, 88, QDate(2024, 2, 3), u"unlisted"_s);
    EXPECT_EQ(qevClsTitle::remarksOf(stock), u"listed"_s);
    EXPECT_EQ(qevClsTitle::titleTypeOf(stock), u"Clear Title"_s);
    EXPECT_EQ(qevClsTitle::transactionOf(stock), u"Title In"_s);
    EXPECT_EQ(qevClsTitle::titleTypeRowOf(stock), u"Clear Title"_s);
    EXPECT_EQ(qevClsTitle::dateEnteredOf(stock), QDate(2024, 2, 3));
}
