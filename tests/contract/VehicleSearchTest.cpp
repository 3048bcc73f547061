#include "WizardFakes.h"
#include "common/fuvClsDataPair.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvFrmSelectVehicle.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace VehicleSearchTest {

// The fake wizard with the real vehicle page, whose Search Inventory hands
// out the cars queued by the test.
class PagesWithVehiclePage : public WizardFakePages {
public:
    QList<QSharedPointer<fuvClsVehicle>> cars;
    fuvFrmSelectVehicle* page = nullptr;

    std::unique_ptr<fuvClsSelectVehiclePage> createSelectVehicle() override
    {
        auto made = std::make_unique<fuvFrmSelectVehicle>();
        page = made.get();
        made->setCarFinder([this](QList<fuvClsDepositSource::Payment>&) {
            return cars.isEmpty() ? QSharedPointer<fuvClsVehicle>() : cars.takeFirst();
        });
        return made;
    }
};

QSharedPointer<fuvClsVehicle> car(const QString& make, bool subsequentDeal)
{
    auto vehicle = QSharedPointer<fuvClsVehicle>::create();
    auto pair = QSharedPointer<fuvClsDataPair>::create();
    pair->setValue(make);
    vehicle->setMake(pair);
    vehicle->setYear(2019);
    vehicle->setSubsequentDeal(subsequentDeal);
    return vehicle;
}

TEST(VehicleSearch, ASubsequentDealCarCarriesNoInventoryTaxAndAnyOtherTheSettingsRate)
{
    QTemporaryDir folder;
    TemporaryRegistry registry;
    ScriptedMessageBox boxes;
    PagesWithVehiclePage pages;
    WizardFakeHost host;
    auto settings = std::make_unique<fuvClsContractWizCfg>();
    const auto templateAmount = settings->Contract()->AmountFinanced();
    templateAmount->setInvTaxChargedToCustomer(true);
    templateAmount->DealersInventoryTaxRate()->setValue(0.002);
    templateAmount->DealersInventoryTaxRate()->setKey(5);
    fuvClsContractWizDb wizard(std::move(settings), pages, host,
                               folder.filePath(QStringLiteral("Contracts")));
    wizard.Show();

    EXPECT_NEAR(wizard.Contract()->AmountFinanced()->DealersInventoryTaxRate()->value().toDouble(),
                0.002, 1e-12);
    // Arriving without a vehicle searches at once.
    pages.cars = {car(QStringLiteral("FORD"), true), car(QStringLiteral("HONDA"), false)};
    while (wizard.pageShown() < fuvClsContractWizDb::SelectVehiclePage)
        wizard.ShowNext();
    const auto rate = [&wizard] {
        return wizard.Contract()->AmountFinanced()->DealersInventoryTaxRate();
    };
    ASSERT_EQ(wizard.Contract()->vehicle()->Make()->value().toString(), QStringLiteral("FORD"));
    EXPECT_EQ(rate()->value().toDouble(), 0.0);
    EXPECT_EQ(rate()->key(), 0);

    ASSERT_NE(pages.page, nullptr);
    pages.page->searchInventory();
    ASSERT_EQ(wizard.Contract()->vehicle()->Make()->value().toString(), QStringLiteral("HONDA"));
    EXPECT_NEAR(rate()->value().toDouble(), 0.002, 1e-12);
    EXPECT_EQ(rate()->key(), 5);
}

} // namespace VehicleSearchTest
