#include "FiguresFixture.h"
#include "common/EmptyDates.h"
#include "deal/QXVmodReports.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

class DownPaymentFigures : public FiguresTest {};

TEST_F(DownPaymentFigures, DownPaymentSplitsItemizedThenCarAndTax)
{
    Deal deal;
    deal.carTaxRate = 0.0625;
    addDeal(deal);
    addItemized(1, 4, 400.0);
    addItemized(1, 16, 1000.0);
    const auto c = connection();
    const QDate all = EmptyDates::noDate();
    EXPECT_MONEY(QXVmodReports::getItemPrincDown(1, c, all), 400.0);
    EXPECT_NEAR(QXVmodReports::getCarPrincDown(1, c, all), 600.0 / 1.0625, 1e-9);
    EXPECT_MONEY(QXVmodReports::getCarPrincDown(1, c, all), 564.71);
    EXPECT_MONEY(QXVmodReports::getTaxDown(1, c, all), 35.29);
    EXPECT_MONEY(QXVmodReports::getCarPrincDown(1, c, all) + QXVmodReports::getTaxDown(1, c, all),
                 600.0);
    // Sold in January 2024: the month counts, another month does not.
    EXPECT_MONEY(QXVmodReports::getItemPrincDown(1, c, QDate(2024, 1, 31)), 400.0);
    EXPECT_MONEY(QXVmodReports::getItemPrincDown(1, c, QDate(2024, 2, 1)), 0.0);
}

TEST_F(DownPaymentFigures, InventoryTaxTitleLicenseAndDeferred)
{
    Deal deal;
    deal.price = 10000.0;
    deal.invTaxRate = 0.015; // 150 of inventory tax
    deal.invTaxCharged = true;
    addDeal(deal);
    addItemized(1, 6, 50.0);
    addItemized(1, 7, 30.0);
    addItemized(1, 4, 300.0);
    addItemized(1, 16, 200.0);
    addDeferred(1, 0, 500.0);
    addMiscRow(1, {.forId = 0, .amount = -500.0, .posted = QDate(2024, 1, 15)});
    const auto c = connection();
    const QDate all = EmptyDates::noDate();
    EXPECT_MONEY(QXVmodReports::getInvTaxDown(1, c, all), 150.0);
    EXPECT_MONEY(QXVmodReports::getTitleLicenseDown(1, c, all), 200.0);
    EXPECT_MONEY(QXVmodReports::getItemPrincDown(1, c, all), 200.0);
    EXPECT_MONEY(QXVmodReports::getInvTaxDDP(1, c, all), 0.0);
    EXPECT_MONEY(QXVmodReports::getTitleLicenseDDP(1, c, all), 30.0);
    EXPECT_MONEY(QXVmodReports::getItemPrincDDP(1, c, all), 330.0);
    EXPECT_MONEY(QXVmodReports::getCarPrincDDP(1, c, all), 170.0); // rate 0: all car principal
    EXPECT_MONEY(QXVmodReports::getTaxDDP(1, c, all), 0.0);

    // Received form: nothing received in February, then 200 in March; a
    // charge dated in the month does not lower the receipts.
    EXPECT_MONEY(QXVmodReports::getItemPrincDDP(1, c, QDate(2024, 2, 1)), 0.0);
    addMiscRow(1, {.forId = 0, .amount = 200.0, .paid = QDate(2024, 3, 5)});
    addMiscRow(1, {.forId = 0, .amount = -50.0, .posted = QDate(2024, 3, 6)});
    EXPECT_MONEY(QXVmodReports::getItemPrincDDP(1, c, QDate(2024, 3, 1)), 200.0);
    // The all-time form is the charged total, whatever was received.
    EXPECT_MONEY(QXVmodReports::getItemPrincDDP(1, c, all), 330.0);
}

// The title fee on both sides counts once when the two totals match, twice
// over (both totals) when they differ.
TEST_F(DownPaymentFigures, TitleFeeOnBothSidesCountsOnceOnlyWhenEqual)
{
    struct Case {
        double itemized, deferred, titleLicense;
    };
    const Case cases[] = {{50.0, 50.0, 50.0}, {50.0, 40.0, 90.0}};
    qint64 stock = 0;
    for (const Case& c : cases) {
        Deal deal;
        deal.stock = ++stock;
        deal.vin = QStringLiteral("VIN%1").arg(stock);
        addDeal(deal);
        addItemized(stock, 6, c.itemized);
        addDeferred(stock, 6, c.deferred);
        addItemized(stock, 16, 1000.0);
        const auto conn = connection();
        const QDate all = EmptyDates::noDate();
        EXPECT_MONEY(QXVmodReports::getTitleLicenseDown(stock, conn, all), c.titleLicense)
            << c.itemized << " / " << c.deferred;
        EXPECT_MONEY(QXVmodReports::getItemPrincDown(stock, conn, all), c.titleLicense)
            << c.itemized << " / " << c.deferred;
    }
}

TEST_F(DownPaymentFigures, TitleLicenseBalanceAndPaidOn)
{
    Deal deal;
    deal.invTaxRate = 0.00167;
    deal.invTaxCharged = true;
    addDeal(deal);
    addItemized(1, 6, 28.0);
    addItemized(1, 7, 40.0);
    const auto c = connection();
    EXPECT_THROW(QXVmodReports::getTitleLicensePaidOn(1, c, QDate(2024, 2, 15)), DbException);
    EXPECT_MONEY(QXVmodReports::getTitleLicenseBalStart(1, c), 84.70);
    addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 15)});
    addNoteRow(1, {.number = 1, .paid = QDate(2024, 2, 15), .pmtAmt = 50.0, .princPmt = 30.0});
    addNoteRow(1, {.number = 2, .paid = QDate(2024, 3, 15), .pmtAmt = 50.0, .princPmt = 30.0});
    EXPECT_MONEY(QXVmodReports::getTitleLicensePaidOn(1, c, QDate(2024, 2, 15)), 30.0);
    EXPECT_MONEY(QXVmodReports::getTitleLicensePaidOn(1, c, QDate(2024, 3, 15)), 30.0);
    EXPECT_MONEY(QXVmodReports::getTitleLicensePaidOn(1, c, QDate(2024, 3, 16)), 0.0);
    addNoteRow(1, {.number = 3, .paid = QDate(2024, 4, 15), .pmtAmt = 50.0, .princPmt = 30.0});
    EXPECT_MONEY(QXVmodReports::getTitleLicensePaidOn(1, c, QDate(2024, 4, 15)), 0.0);
}

TEST_F(DownPaymentFigures, TaxStillToComeInTheDeferredDownPayment)
{
    Deal deal;
    deal.carTaxRate = 0.0625;
    addDeal(deal);
    addItemized(1, 4, 100.0);
    addDeferred(1, 0, 631.25);
    addMiscRow(1, {.forId = 0, .amount = -631.25, .posted = QDate(2024, 1, 15)});
    // Nothing received: the part beyond the 100 itemized carries tax.
    EXPECT_MONEY(QXVmodReports::getTaxDDPOwed(1), 531.25 * 0.0625 / 1.0625);
    addMiscRow(1, {.forId = 0, .amount = 631.25, .paid = QDate(2024, 2, 15)});
    EXPECT_MONEY(QXVmodReports::getTaxDDPOwed(1), 0.0);
}

TEST_F(DownPaymentFigures, UnsoldOrMissingDeal)
{
    Deal deal;
    deal.sold = QDate();
    addDeal(deal);
    addItemized(1, 16, 1000.0);
    const auto c = connection();
    EXPECT_MONEY(QXVmodReports::getCarPrincDown(1, c, EmptyDates::noDate()), 0.0);
    EXPECT_THROW(QXVmodReports::getItemPrincDown(99, c, EmptyDates::noDate()), DbException);
}
