#include "deal/ui/qevFrmDriveOut.h"

#include "CashSaleWindowsFixture.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "support/WindowScreenshot.h"

#include <QCheckBox>
#include <QPushButton>

// The drive-out calculator solving the price from the cash on delivery.

namespace {

class DriveOutWindowTest : public CashSaleWindowsTest {
protected:
    std::shared_ptr<qevClsDeal> retailSale()
    {
        std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
        deal->setPrice(5000);
        deal->setSalesTaxRate(0.0625);
        deal->setSalestaxid(4);
        return deal;
    }
};

} // namespace

TEST_F(DriveOutWindowTest, CashOnDeliverySolvesThePriceAndOpeningKeepsIt)
{
    auto deal = retailSale();
    bool continued = false;
    qevFrmDriveOut window(deal, 1, [&](std::shared_ptr<qevClsDeal> sale, bool retail, qint32) {
        continued = sale == deal && retail;
    });
    window.setSavedSalesTax(0.0625, 4);
    EXPECT_NEAR(deal->Price(), 5000.00, 0.005);
    EXPECT_NEAR(child<fuvCtlNumberBox>(window, "numPrice")->value(), 5000.00, 0.005);
    activate(window);
    child<QCheckBox>(window, "chkEtagFee")->click();
    typeAndLeave(child<fuvCtlNumberBox>(window, "numCashOnDelivery")->textBox(),
                 QStringLiteral("1000"));
    EXPECT_NEAR(deal->Price(), 941.18, 0.005);
    EXPECT_NEAR(child<fuvCtlNumberBox>(window, "numPrice")->value(), 941.18, 0.005);
    EXPECT_NEAR(child<fuvCtlNumberBox>(window, "numSalesTax")->value(), 58.82, 0.005);
    saveWindowScreenshot(window, QStringLiteral("qevFrmDriveOut.png"));

    // The box takes the sales tax off; the sale itself is marked out of
    // state on the bill of sale.
    child<QCheckBox>(window, "chkOutOfStateDeal")->click();
    EXPECT_FALSE(deal->isOutOfStateSale());
    EXPECT_NEAR(child<fuvCtlNumberBox>(window, "numSalesTax")->value(), 0.00, 0.005);
    EXPECT_NEAR(deal->Price(), 941.18, 0.005);
    child<QCheckBox>(window, "chkOutOfStateDeal")->click();
    EXPECT_FALSE(deal->isOutOfStateSale());
    EXPECT_NEAR(deal->SalesTaxRate(), 0.0625, 1e-9);

    // The trade-in box takes typing and nothing reads it.
    auto* tradeIn = child<fuvCtlNumberBox>(window, "numTradeInAllowance");
    ASSERT_TRUE(tradeIn->isEnabled());
    typeAndLeave(tradeIn->textBox(), QStringLiteral("300"));
    EXPECT_NEAR(tradeIn->value(), 300.00, 0.005);
    EXPECT_NEAR(deal->Price(), 941.18, 0.005);

    QTest::mouseClick(child<QPushButton>(window, "cmdContinue"), Qt::LeftButton);
    EXPECT_TRUE(continued);
}
