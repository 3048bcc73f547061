#include "deal/CashSaleRates.h"

#include "CashSaleWindowsFixture.h"

// Settings whose load stops part way give a cash sale what was read before
// the stop, once the failure is told.
TEST_F(CashSaleWindowsTest, SettingsThatStopPartWayKeepTheFeesReadBeforeTheStop)
{
    execute(QStringLiteral("UPDATE tblInitialValues SET Title_Fee = ?, Document_Fee = ?, "
                           "License_Fee = ?"),
            {33.0, 125.0, 65.0});
    execute(QStringLiteral("UPDATE tblInitialValues SET chargeInvTaxToCustCash = NULL"));

    const CashSaleRates rates = CashSaleRates::load();

    EXPECT_NEAR(rates.titleFee, 33.00, 0.005);
    EXPECT_NEAR(rates.documentaryFee, 125.00, 0.005);
    EXPECT_NEAR(rates.licenseFee, 65.00, 0.005);
    const QStringList shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Data Access Error"))) << shown.first().toStdString();
}
