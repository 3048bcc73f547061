#include "PickerWindowsFixture.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevclsAccountDetailList.h"
#include "common/EmptyDates.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"

#include <algorithm>

class RecordPickerFacadeTest : public PickerWindowsTest {
protected:
    std::unique_ptr<qevClsDealList> dealsOfType(bool noteDealsOnly, const QString& dealType)
    {
        qevClsErrorMsgs errors;
        const QDate none = EmptyDates::noDate();
        auto deals = client->getDealList(
            errors, QString(), QString(), QString(), QString(), 0, QString(), QString(), QString(),
            none, none, none, none, QString(), QString(), QString(), false, false, QString(), true,
            QString(), QString(), false, noteDealsOnly, false, false, false, false, false, false,
            false, false, QString(), dealType, false, QString(), false, false, nullptr);
        EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
        return deals;
    }

    void addCheck(qint32 id, const QVariant& number, qint64 stockNumber, double amount)
    {
        const auto connection = db->connect();
        connection->execute(
            QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, "
                           "transaction_Date, void) VALUES (?, ?, ?, ?, ?)"),
            {id, 102, number, QDate(2025, 1, 5), false});
        connection->execute(
            QStringLiteral("INSERT INTO tblTransactionLines (transactionID, stockNum, amount, "
                           "accountid) VALUES (?, ?, ?, ?)"),
            {id, stockNumber, amount, 1});
    }
};

// The note-deals-only flag wins over a deal type given with it; without the
// flag the type given filters (none when empty).
TEST_F(RecordPickerFacadeTest, NoteDealsOnlyWinsOverAGivenDealType)
{
    const qint64 note = addCar(QStringLiteral("1HGCM82633A004352"));
    const qint64 retail = addCar(QStringLiteral("2FTRX18W1XCA00009"));
    sell(note, 3, QStringLiteral("Nora"), QStringLiteral("Note"));
    sell(retail, 1, QStringLiteral("Rita"), QStringLiteral("Retail"));
    const struct {
        bool noteOnly;
        const char* type;
        QList<qint64> found;
    } cases[] = {{true, "", {note}},
                 {true, "Retail", {note}},
                 {false, "Note", {note}},
                 {false, "Retail", {retail}},
                 {false, "", {note, retail}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.noteOnly ? " note only" : ""));
        const auto deals = dealsOfType(c.noteOnly, QString::fromLatin1(c.type));
        QList<qint64> found;
        for (qint32 i = 1; i <= deals->Count(); ++i)
            found.append(deals->item(i).stocknum());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.found);
    }
}

TEST_F(RecordPickerFacadeTest, TheDetailedDealIsLoadedByItsOwnStockNumber)
{
    const qint64 stock = addCar(QStringLiteral("1HGCM82633A004352"));
    sell(stock, 1, QStringLiteral("Dana"), QStringLiteral("Rivera"));
    qevClsDeal deal;
    deal.setStocknum(qint32(stock));
    qevClsErrorMsgs errors;
    EXPECT_TRUE(client->getDetailedDeal(deal, errors, nullptr)) << errors.Display().toStdString();
    EXPECT_EQ(deal.DealType(), QStringLiteral("Retail"));
    EXPECT_EQ(deal.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));
}

// A list handed in with a message already in it is a refusal, even when
// the deal itself loads.
TEST_F(RecordPickerFacadeTest, TheDetailedDealAnswersFalseWhenTheListAlreadyHeldAMessage)
{
    const qint64 stock = addCar(QStringLiteral("1HGCM82633A004352"));
    sell(stock, 1, QStringLiteral("Dana"), QStringLiteral("Rivera"));
    qevClsDeal deal;
    deal.setStocknum(qint32(stock));
    qevClsErrorMsgs errors;
    errors.Add(QStringLiteral("An earlier step failed."));
    EXPECT_FALSE(client->getDetailedDeal(deal, errors, nullptr));
    EXPECT_EQ(errors.Display(), QStringLiteral("An earlier step failed."));
    EXPECT_EQ(deal.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));
}

TEST_F(RecordPickerFacadeTest, TheChecksOfACarAreTheRegisterTransactionsNamingIt)
{
    const qint64 stock = addCar(QStringLiteral("1HGCM82633A004352"));
    const qint64 other = addCar(QStringLiteral("2FTRX18W1XCA00009"));
    addCheck(7, QStringLiteral("1001"), stock, 2500.5);
    addCheck(8, QStringLiteral("1002"), other, 100);
    addCheck(9, QVariant(), stock, 40);
    qevClsErrorMsgs errors;
    const QDate none = EmptyDates::noDate();
    // A transaction without a check number (a card charge) uses the car too.
    const auto checks = client->getAccountDetails(errors, -1, none, none, -1, -1, -1, true, -1, -1,
                                                  QString(), QString(), qint32(stock), -1, nullptr);
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    ASSERT_EQ(checks->Count(), 2);
    EXPECT_EQ(checks->item(1)->id, 9);
    EXPECT_EQ(checks->item(2)->id, 7);
    EXPECT_EQ(checks->item(2)->Number, QStringLiteral("1001"));
    EXPECT_DOUBLE_EQ(checks->item(2)->Payment, 2500.50);
    // A register needs its account: the stock number alone lists nothing.
    const auto lines = client->getAccountDetails(errors, -1, none, none, -1, -1, -1, false, -1, -1,
                                                 QString(), QString(), qint32(stock), -1, nullptr);
    EXPECT_EQ(lines->Count(), 0);
}
