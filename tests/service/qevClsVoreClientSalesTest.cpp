#include "common/qevClsString.h"
#include "common/qevClsStringList.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroupList.h"
#include "service/VoreClientFixture.h"

// What a salesperson is warned about before a car is sold, and the sale
// operations this installation cannot run yet.

namespace {

class VoreClientSalesTest : public VoreClientFixture {
protected:
    // A car sold once, repossessed the given number of days ago and taken
    // back into stock under a new stock number, which is returned.
    qint64 carRepossessedDaysAgo(int days)
    {
        const qint64 first = addCar(QStringLiteral("1HGCM82633A004352"));
        markSold(first, 3, QDate::currentDate().addDays(-200));
        addStatus(first, 7, QDate::currentDate().addDays(-days));
        return addCar(QStringLiteral("1HGCM82633A004352"));
    }
    QStringList warningsFor(qint64 stockNumber, QList<qint32>* codes = nullptr)
    {
        qevClsStringList warnings;
        EXPECT_TRUE(client.getDealWarnings(warnings, qint32(stockNumber), admin, errors));
        QStringList texts;
        for (const auto& warning : warnings.NewEnum()) {
            texts.append(warning->value());
            if (codes)
                codes->append(warning->id());
        }
        return texts;
    }
};

} // namespace

TEST_F(VoreClientSalesTest, ARepossessionNineDaysAgoWarnsTenDaysAgoDoesNot)
{
    const qint64 nineDays = carRepossessedDaysAgo(9);
    ASSERT_GT(nineDays, 1);
    QList<qint32> codes;
    EXPECT_EQ(warningsFor(nineDays, &codes),
              QStringList{QStringLiteral("This deal was repossessed less than 10 days ago and may "
                                         "not be sold.")});
    EXPECT_EQ(codes, QList<qint32>{1});
    EXPECT_TRUE(errors.isEmpty()) << shownErrors();
}

TEST_F(VoreClientSalesTest, ARepossessionTenDaysAgoGivesNoWarning)
{
    EXPECT_TRUE(warningsFor(carRepossessedDaysAgo(10)).isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << shownErrors();
}

TEST_F(VoreClientSalesTest, ATitleOtherThanClearOrDuplicateIsNamed)
{
    const struct {
        qint64 titleType;
        QString warning;
    } cases[] = {
        {2, QString()},
        {3, QString()},
        {1, QStringLiteral("This deal has title : Salvage Title")},
        {4, QStringLiteral("This deal has title : Out of State Title")},
    };
    int vin = 0;
    for (const auto& c : cases) {
        const qint64 stock = addCar(
            QStringLiteral("2T1BR32E05C%1").arg(++vin, 6, 10, QLatin1Char('0')), c.titleType);
        QList<qint32> codes;
        const QStringList warnings = warningsFor(stock, &codes);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(warnings.isEmpty()) << c.titleType;
        } else {
            EXPECT_EQ(warnings, QStringList{c.warning});
            EXPECT_EQ(codes, QList<qint32>{-1});
        }
    }
}

TEST_F(VoreClientSalesTest, AnUnknownStockNumberOrAnEmployeeWithoutTheRightIsTold)
{
    qevClsStringList warnings;
    EXPECT_TRUE(client.getDealWarnings(warnings, 999, admin, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("There is no car with stock number 999."));
    EXPECT_EQ(warnings.Count(), 0);

    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivReports")});
    errors.Clear();
    client.getDealWarnings(warnings, 999, clerk, errors);
    EXPECT_EQ(errors.Display(), QStringLiteral("clerk does not have the privilege to do this."));
}

TEST_F(VoreClientSalesTest, AnUnknownStockNumberOrAnEmployeeWithoutTheRightRemovesNothing)
{
    const qint64 inStock = addCar(QStringLiteral("1HGCM82633A004352"));
    const qint64 deals = count(QStringLiteral("tblDeal"));
    EXPECT_FALSE(client.removeDeal(999, true, admin, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("There is no deal with stock number 999."));

    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivEditVehicle")});
    errors.Clear();
    EXPECT_FALSE(client.removeDeal(qint32(inStock), true, clerk, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("clerk does not have the privilege to do this."));
    const qint32 remover = addClerk(QStringLiteral("remover"), {QStringLiteral("PrivRemoveDeal")});
    qevClsDeal deal;
    deal.fromStock(qint32(inStock), errors, false);
    errors.Clear();
    EXPECT_FALSE(client.editDeal(deal, QString(), 1, remover, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("remover does not have the privilege to do this."));
    EXPECT_EQ(count(QStringLiteral("tblDeal")), deals);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientSalesTest, ACarInStockWithoutASaleIsRemovedFromInventory)
{
    const qint64 inStock = addCar(QStringLiteral("1HGCM82633A004352"));
    ASSERT_TRUE(client.removeDeal(qint32(inStock), true, admin, errors)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ?"), {inStock}), 0);
}

TEST_F(VoreClientSalesTest, ASaleIsEditedAndTakenBackWithItsCarReturningToStock)
{
    bindEveryPostingRole();
    const qint32 stock = qint32(addCar(QStringLiteral("3VWFE21C04M000001")));
    const auto sale = storedSale().sellRetail(stock);

    sale->setSellPrice(10250);
    ASSERT_TRUE(client.editDeal(*sale, sale->car().Vin(), 1, admin, errors)) << shownErrors();
    ASSERT_TRUE(client.removeDeal(stock, true, admin, errors)) << shownErrors();
    qevClsDeal after;
    after.fromStock(stock, errors, false);
    EXPECT_EQ(after.DealTypeID(), 0);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Deal, stock}, {Change::Deal, stock}}));
}
