#include "WizardFakes.h"
#include "common/fuvClsDataPair.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvFrmSelectVehicle.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace VehicleSearchTest {

// The fake wizard with the real vehicle page, whose Search Inventory hands
// out the cars queued by the test.
class PagesWithVehiclePage : public WizardFakePages {
public:
    QList<QSharedPointer<fuvClsVehicle>> cars;
    fuvFrmSelectVehicle* page = nullptr;
    // Runs while the finder is open.
    std::function<void()> duringSearch;
    // A host without an inventory gives the page no finder.
    bool withFinder = true;

    std::unique_ptr<fuvClsSelectVehiclePage> createSelectVehicle() override
    {
        auto made = std::make_unique<fuvFrmSelectVehicle>();
        page = made.get();
        if (withFinder)
            made->setCarFinder([this](QList<fuvClsDepositSource::Payment>&) {
                if (duringSearch)
                    duringSearch();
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
    pages.page->cmdSearch_Click();
    ASSERT_EQ(wizard.Contract()->vehicle()->Make()->value().toString(), QStringLiteral("HONDA"));
    EXPECT_NEAR(rate()->value().toDouble(), 0.002, 1e-12);
    EXPECT_EQ(rate()->key(), 5);
}

TEST(VehicleSearch, WhileTheInventoryIsSearchedThePageSaysSoAndCanBeNeitherLeftNorClosed)
{
    QTemporaryDir folder;
    TemporaryRegistry registry;
    ScriptedMessageBox boxes;
    PagesWithVehiclePage pages;
    WizardFakeHost host;
    fuvClsContractWizDb wizard(std::make_unique<fuvClsContractWizCfg>(), pages, host,
                               folder.filePath(QStringLiteral("Contracts")));
    wizard.Show();
    pages.cars = {car(QStringLiteral("FORD"), false)};
    while (wizard.pageShown() < fuvClsContractWizDb::SelectVehiclePage)
        wizard.ShowNext();
    ASSERT_NE(pages.page, nullptr);
    fuvFrmSelectVehicle& page = *pages.page;
    const auto label = [&page](const char* name) {
        return page.findChild<QLabel*>(QString::fromLatin1(name));
    };
    const auto button = [&page](const char* name) {
        return page.findChild<QPushButton*>(QString::fromLatin1(name));
    };
    // Once a car is shown the button replaces the link.
    EXPECT_FALSE(button("cmdSearch")->isHidden());
    EXPECT_TRUE(label("lblSearch")->isHidden());
    EXPECT_TRUE(label("lblLoadingVehicle")->isHidden());

    bool checked = false;
    pages.duringSearch = [&] {
        checked = true;
        EXPECT_FALSE(label("lblLoadingVehicle")->isHidden());
        EXPECT_EQ(label("lblLoadingVehicle")->text(),
                  QStringLiteral(" Loading vehicle, please wait..."));
        EXPECT_FALSE(button("cmdSearch")->isEnabled());
        EXPECT_FALSE(button("cmdNext")->isEnabled());
        EXPECT_FALSE(button("cmdBack")->isEnabled());
        EXPECT_FALSE(page.close());
    };
    page.cmdSearch_Click();
    ASSERT_TRUE(checked);
    EXPECT_TRUE(label("lblLoadingVehicle")->isHidden());
    EXPECT_TRUE(button("cmdSearch")->isEnabled());
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    EXPECT_TRUE(button("cmdBack")->isEnabled());
    // Nothing chosen this time: the contract is left without a car and the
    // page offers the search again.
    EXPECT_TRUE(wizard.Contract()->vehicle()->Make()->value().toString().isEmpty());
    EXPECT_TRUE(page.findChild<QFrame*>(QStringLiteral("fraVehicleDetails"))->isHidden());
    EXPECT_FALSE(label("lblNoVehicle")->isHidden());
    EXPECT_FALSE(button("cmdSearch")->isHidden());
}

TEST(VehicleSearch, WithoutAnInventoryTheSearchTakesNoCarAndSaysNothing)
{
    QTemporaryDir folder;
    TemporaryRegistry registry;
    ScriptedMessageBox boxes;
    PagesWithVehiclePage pages;
    pages.withFinder = false;
    WizardFakeHost host;
    fuvClsContractWizDb wizard(std::make_unique<fuvClsContractWizCfg>(), pages, host,
                               folder.filePath(QStringLiteral("Contracts")));
    wizard.Show();
    wizard.Contract()->setVehicle(car(QStringLiteral("FORD"), false));
    while (wizard.pageShown() < fuvClsContractWizDb::SelectVehiclePage)
        wizard.ShowNext();
    ASSERT_NE(pages.page, nullptr);
    ASSERT_EQ(wizard.Contract()->vehicle()->Make()->value().toString(), QStringLiteral("FORD"));
    boxes.clear();

    pages.page->cmdSearch_Click();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(wizard.Contract()->vehicle()->Make()->value().toString().isEmpty());
    EXPECT_FALSE(pages.page->findChild<QLabel*>(QStringLiteral("lblNoVehicle"))->isHidden());
}

} // namespace VehicleSearchTest
