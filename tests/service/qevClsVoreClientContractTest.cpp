#include "common/fuvClsDataPairList.h"
#include "common/fuvModRegistry.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCarToSell.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsVehicle.h"
#include "inventory/qevClsCar.h"
#include "service/VoreClientFixture.h"
#include "support/TemporaryRegistry.h"

// The contract settings window saves through the facade: this workstation's
// part in its settings, the dealership's part in the database.

namespace qevClsVoreClientContractTest {

class VoreClientContractTest : public VoreClientFixture {
protected:
    TemporaryRegistry registry;

    static std::unique_ptr<fuvClsContractWizCfg> edited(bool local)
    {
        auto made = std::make_unique<fuvClsContractWizCfg>();
        fuvClsContractWizCfg& settings = *made;
        settings.setOverRideGlobalSettings(local);
        settings.setContractPrinter(QStringLiteral("Front Desk Laser"));
        settings.setContractPrinterType(0);
        settings.setContractPrinterXOffset(0.125);
        settings.setContractPrinterYOffset(-0.25);
        settings.setContractType(1);
        settings.setContractCopies(3);
        settings.Contract()->AmountFinanced()->setTitleFee(33.25);
        return made;
    }
    static std::unique_ptr<fuvClsContractWizCfg> stored()
    {
        auto local = std::make_unique<fuvClsContractWizCfg>();
        local->LoadReg(fuvModRegistry::RootKey::ClassesRoot, fuvModRegistry::contractSettingsKey(),
                       fuvClsContractWizCfg::registryValueName(), true, false, true);
        return local;
    }
    QVariant column(const char* name) const
    {
        return value(QStringLiteral("SELECT %1 FROM tblInitialValues").arg(QLatin1String(name)));
    }
};

} // namespace qevClsVoreClientContractTest

using qevClsVoreClientContractTest::VoreClientContractTest;

TEST_F(VoreClientContractTest, SharedPrinterSettingsGoToTheDatabase)
{
    ASSERT_TRUE(client.updateContractSettings(admin, *edited(false), errors)) << shownErrors();
    EXPECT_EQ(column("contractPrinter").toString(), QStringLiteral("Front Desk Laser"));
    EXPECT_EQ(column("Default_Contract_Copies").toInt(), 3);
    EXPECT_DOUBLE_EQ(column("Title_Fee").toDouble(), 33.25);
    EXPECT_FALSE(stored()->OverRideGlobalSettings());
    EXPECT_EQ(takeChanges(), QList<Notice>{qMakePair(Change::Settings, qint64(-1))});
}

TEST_F(VoreClientContractTest, LocalPrinterSettingsStayOnThisWorkstation)
{
    const QVariant before = column("contractPrinter");
    ASSERT_TRUE(client.updateContractSettings(admin, *edited(true), errors)) << shownErrors();
    EXPECT_EQ(column("contractPrinter"), before);
    EXPECT_DOUBLE_EQ(column("Title_Fee").toDouble(), 33.25);
    const auto local = stored();
    EXPECT_TRUE(local->OverRideGlobalSettings());
    EXPECT_EQ(local->ContractPrinter(), QStringLiteral("Front Desk Laser"));
    EXPECT_EQ(local->ContractCopies(), 3);
    EXPECT_DOUBLE_EQ(local->ContractPrinterYOffset(), -0.25);
}

TEST_F(VoreClientContractTest, TurningLocalSettingsOnKeepsTheOtherStoredLocalFields)
{
    fuvClsContractWizCfg before;
    before.setContractFilePath(QStringLiteral("C:\\Forms"));
    before.setInstallDate(QDate(2024, 3, 5));
    ASSERT_TRUE(before.SaveReg(fuvModRegistry::RootKey::ClassesRoot,
                               fuvModRegistry::contractSettingsKey(),
                               fuvClsContractWizCfg::registryValueName(), true));
    ASSERT_TRUE(client.updateContractSettings(admin, *edited(true), errors)) << shownErrors();
    const auto local = stored();
    EXPECT_TRUE(local->OverRideGlobalSettings());
    EXPECT_EQ(local->ContractPrinter(), QStringLiteral("Front Desk Laser"));
    EXPECT_EQ(local->ContractFilePath(), QStringLiteral("C:\\Forms"));
    EXPECT_EQ(local->InstallDate(), QDate(2024, 3, 5));
}

TEST_F(VoreClientContractTest, RefusedWithoutTheAdministrationRightOrAWritableWorkstation)
{
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivReports")});
    const QVariant fee = column("Title_Fee");
    EXPECT_FALSE(client.updateContractSettings(clerk, *edited(true), errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_FALSE(stored()->OverRideGlobalSettings());

    errors.Clear();
    RegistryStore unwritable(QStringLiteral("/proc/dxm-no-such-folder/registry.ini"));
    RegistryStore::setCurrent(&unwritable);
    EXPECT_FALSE(client.updateContractSettings(admin, *edited(true), errors));
    RegistryStore::setCurrent(&registry.store());
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(column("Title_Fee"), fee);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientContractTest, ACarRepossessedNineDaysAgoStopsElevenDaysAgoDoesNot)
{
    const struct {
        const char* vin;
        int daysAgo;
        bool warned;
    } cases[] = {{"1HGCM82633A004352", 9, true}, {"1HGCM82633A004353", 11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daysAgo);
        const QString vin = QString::fromLatin1(c.vin);
        const qint64 earlier = addCar(vin);
        markSold(earlier, 3, QDate::currentDate().addDays(-200));
        addStatus(earlier, 7, QDate::currentDate().addDays(-c.daysAgo));
        const qint64 again = addCar(vin);
        boxes.clear();
        boxes.answerNext(MessageBoxPort::Answer::No);
        EXPECT_EQ(fuvClsCarToSell::confirmWarnings(client, qint32(again), admin), !c.warned);
        if (c.warned) {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_TRUE(boxes.shown().at(0).text.contains(
                QStringLiteral("This deal was repossessed less than 10 days ago")));
            EXPECT_EQ(boxes.shown().at(0).icon, MessageBoxPort::Icon::Critical);
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty());
        }
    }
}

TEST_F(VoreClientContractTest, ACarToSellWithATitleToWatchIsTakenOnlyWhenTheUserAgrees)
{
    const qint64 watched = addCar(QStringLiteral("1FTRX18W1XKA12345"), 1);
    const qint64 clear = addCar(QStringLiteral("2HGFA16578H123456"), 2);
    boxes.answerNext(MessageBoxPort::Answer::No);
    EXPECT_FALSE(fuvClsCarToSell::confirmWarnings(client, qint32(watched), admin));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Confirmation Required."));
    EXPECT_TRUE(boxes.shown().at(0).text.startsWith(QStringLiteral("This deal has title : ")));
    EXPECT_EQ(boxes.shown().at(0).icon, MessageBoxPort::Icon::Warning);
    boxes.answerNext(MessageBoxPort::Answer::Yes);
    EXPECT_TRUE(fuvClsCarToSell::confirmWarnings(client, qint32(watched), admin));
    boxes.clear();
    EXPECT_TRUE(fuvClsCarToSell::confirmWarnings(client, qint32(clear), admin));
    EXPECT_TRUE(boxes.shown().isEmpty());

    qevClsCar car;
    car.fromStock(watched);
    const auto vehicle = fuvClsCarToSell::vehicleFromCar(car);
    EXPECT_EQ(vehicle->StockNumber(), qint32(watched));
    EXPECT_EQ(vehicle->Vin(), QStringLiteral("1FTRX18W1XKA12345"));
    EXPECT_EQ(vehicle->SubsequentDeal(), !car.chargeInvTax());
    EXPECT_EQ(vehicle->Features()->Count(), 0);
}
