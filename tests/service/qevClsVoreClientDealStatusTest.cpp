#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "service/DealLetters.h"
#include "service/VoreClientFixture.h"
#include "support/StoredSale.h"

class VoreClientDealStatusTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        DealLetters::setPrinter([this](const DealLetters::Request& request) {
            letters.append(request.letter + QLatin1Char('|') +
                           request.options.join(QLatin1Char('|')));
        });
    }
    void TearDown() override { DealLetters::setPrinter({}); }

    // A retail sale of a new car; its stock number.
    qint32 soldCar(const QString& vin)
    {
        bindEveryPostingRole();
        const qint32 stock = qint32(addCar(vin));
        qevClsDeal sale;
        sale.fromStock(stock, errors, false);
        sale.setDealType(QStringLiteral("Retail"));
        sale.setDealTypeID(1);
        sale.buyer().setBuyer1(StoredSale::retailBuyer());
        sale.setSalespersonID(1);
        sale.setSellDate(QDate::currentDate());
        sale.setPrice(10000);
        sale.setSellPrice(10500);
        qevClsDealList reopened;
        qevClsPaymentGroupList closing;
        EXPECT_EQ(
            sale.addToDB(reopened, errors, closing, false, QString(), -1, qevClsPaymentList()), 1)
            << shownErrors();
        takeChanges();
        return stock;
    }
    bool change(qint32 stock, qint32 status, double repoFee, qint32 user)
    {
        return client.changeStatus(stock, status, false, repoFee, QDate(), QDate(), QString(),
                                   QString(), 0, QString(), user, false, QDate::currentDate(),
                                   errors, 0);
    }
    qint32 currentStatus(qint32 stock) const
    {
        return value(QStringLiteral("SELECT New_Status_Type FROM tblStatusChange WHERE Status_ID "
                                    "= (SELECT MAX(Status_ID) FROM tblStatusChange WHERE "
                                    "Stock_Number = ?)"),
                     {stock})
            .toInt();
    }

    QStringList letters;
};

TEST_F(VoreClientDealStatusTest, TheTenDayLetterShowsWhatIsOwedBesidesTheFeeAndTheFee)
{
    EXPECT_EQ(qevClsVoreClient::repoLetterOptions(1234.5, 150),
              (QStringList{QStringLiteral("1084.50"), QStringLiteral("150")}));
    EXPECT_EQ(qevClsVoreClient::repoLetterOptions(10000, 150.25),
              (QStringList{QStringLiteral("9849.75"), QStringLiteral("150.25")}));
    EXPECT_EQ(qevClsVoreClient::repoLetterOptions(1500, 250),
              (QStringList{QStringLiteral("1250.00"), QStringLiteral("250")}));
}

TEST_F(VoreClientDealStatusTest, ARepossessionIsStoredThenItsLetterPrinted)
{
    const qint32 stock = soldCar(QStringLiteral("3VWFE21C04M000101"));
    ASSERT_TRUE(change(stock, 7, 150, admin)) << shownErrors();
    EXPECT_EQ(currentStatus(stock), 7);
    ASSERT_EQ(letters.size(), 1);
    EXPECT_TRUE(letters.first().startsWith(QStringLiteral("10dayrepo.ltr|")))
        << letters.first().toStdString();
    EXPECT_TRUE(letters.first().endsWith(QStringLiteral("|150")));
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Deal, stock}}));
}

TEST_F(VoreClientDealStatusTest, UpForRepoAsksToCloseTheFormAndPrintsTwoLetters)
{
    const qint32 stock = soldCar(QStringLiteral("3VWFE21C04M000102"));
    ASSERT_TRUE(change(stock, 2, 0, admin)) << shownErrors();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("When you are finished printing, close the form with the repo "
                             "authorization information"));
    EXPECT_EQ(letters, (QStringList{QStringLiteral("repoauthorization.ltr|"),
                                    QStringLiteral("repoinvoice.ltr|")}));
}

TEST_F(VoreClientDealStatusTest, ARefusedChangeStoresAndPrintsNothing)
{
    const qint32 stock = soldCar(QStringLiteral("3VWFE21C04M000103"));
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivReports")});
    errors.Clear();
    EXPECT_FALSE(change(stock, 7, 150, clerk));
    EXPECT_EQ(errors.Display(), QStringLiteral("clerk does not have the privilege to do this."));
    errors.Clear();
    EXPECT_FALSE(change(99999, 7, 150, admin));
    EXPECT_TRUE(errors.Count() > 0);
    errors.Clear();
    auto restockActive = [&] {
        return client.changeStatus(stock, 1, true, 0, QDate(), QDate(), QString(), QString(), 0,
                                   QString(), admin, false, QDate::currentDate(), errors, 0);
    };
    EXPECT_FALSE(restockActive());
    EXPECT_EQ(currentStatus(stock), 5);
    EXPECT_TRUE(letters.isEmpty());
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientDealStatusTest, ARepossessedCarIsRestockedAndGivenBackToItsCustomer)
{
    const QString vin = QStringLiteral("3VWFE21C04M000104");
    const qint32 stock = soldCar(vin);
    ASSERT_TRUE(client.changeStatus(stock, 7, true, 0, QDate(), QDate(), QStringLiteral("ABC123"),
                                    QStringLiteral("01"), 91000, QString(), admin, false,
                                    QDate::currentDate(), errors, 2500))
        << shownErrors();
    const qint32 onTheLot = value(QStringLiteral("SELECT MAX(Stock_Number) FROM tblDeal WHERE "
                                                 "Vehicle_Identification_Number = ?"),
                                  {vin})
                                .toInt();
    ASSERT_GT(onTheLot, stock);
    // Only a sale changes its status; the car on the lot is only given back.
    EXPECT_FALSE(change(onTheLot, 12, 0, admin));
    EXPECT_EQ(errors.Display(),
              QStringLiteral("There is no deal with stock number %1.").arg(onTheLot));
    errors.Clear();
    ASSERT_TRUE(client.changeStatus(onTheLot, 1, false, 0, QDate(), QDate(), QString(), QString(),
                                    0, QString(), admin, true, QDate::currentDate(), errors, 0))
        << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ?"), {onTheLot}), 0);
    EXPECT_EQ(currentStatus(stock), 1);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Deal, stock}, {Change::Deal, onTheLot}}));
}
