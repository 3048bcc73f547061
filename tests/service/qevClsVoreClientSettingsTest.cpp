#include "admin/qevClsCounty.h"
#include "admin/qevClsHoliday.h"
#include "admin/qevClsLocationList.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsholidays.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsTax.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "platform/DbConnection.h"
#include "reports/qevClsReportDefaults.h"
#include "service/VoreClientFixture.h"

#include <functional>

// Settings and reference data go through the facade: each store is one unit
// of work announced once.

namespace {

class VoreClientSettingsTest : public VoreClientFixture {
protected:
    double setting(const char* column) const
    {
        return value(QStringLiteral("SELECT %1 FROM tblInitialValues").arg(QLatin1String(column)))
            .toDouble();
    }
    static qevClsTax tax(qint32 type, double rate)
    {
        qevClsTax made;
        made.setTypeOfTax(type);
        made.setTaxRate(rate);
        return made;
    }
};

} // namespace

TEST_F(VoreClientSettingsTest, DefaultFeesAndThePriceFlagsAreStored)
{
    ASSERT_TRUE(client.editTitleFee(33.25, admin, errors)) << shownErrors();
    ASSERT_TRUE(client.editdocFee(125, admin, errors));
    ASSERT_TRUE(client.editlicenseFee(80.5, admin, errors));
    ASSERT_TRUE(client.updateACV(admin, true, false, errors));
    EXPECT_DOUBLE_EQ(setting("Title_Fee"), 33.25);
    EXPECT_DOUBLE_EQ(setting("Document_Fee"), 125);
    EXPECT_DOUBLE_EQ(setting("License_Fee"), 80.5);
    EXPECT_TRUE(client.showsPrices(errors));
    EXPECT_FALSE(value(QStringLiteral("SELECT showACV FROM tblInitialValues")).toBool());
    EXPECT_EQ(takeChanges(), QList<Notice>(4, {Change::Settings, -1}));
}

TEST_F(VoreClientSettingsTest, DefaultFeesGoToTheFirstSettingsRowWhateverFollowsIt)
{
    const qint64 first = value(QStringLiteral("SELECT MIN(ID) FROM tblInitialValues")).toLongLong();
    db.connect()->execute(QStringLiteral("INSERT INTO tblInitialValues (ID) VALUES (?)"),
                          {first + 1});
    qevClsTax noRate = tax(1, 0);
    const struct {
        const char* column;
        std::function<bool(qevClsVoreClient&, qevClsErrorMsgs&)> store;
        double fee;
    } cases[] = {
        {"Title_Fee", [](auto& c, auto& e) { return c.editTitleFee(33.25, admin, e); }, 33.25},
        {"Document_Fee", [](auto& c, auto& e) { return c.editdocFee(125, admin, e); }, 125},
        {"License_Fee", [](auto& c, auto& e) { return c.editlicenseFee(80.5, admin, e); }, 80.5},
        {"Repo_Fee",
         [&](auto& c, auto& e) { return c.addFees(admin, noRate, noRate, noRate, 350, e); }, 350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        errors.Clear();
        EXPECT_TRUE(c.store(client, errors)) << shownErrors();
        const QString read = QStringLiteral("SELECT %1 FROM tblInitialValues WHERE ID = ?")
                                 .arg(QLatin1String(c.column));
        EXPECT_NEAR(value(read, {first}).toDouble(), c.fee, 0.005);
        EXPECT_TRUE(value(read, {first + 1}).isNull());
    }
}

TEST_F(VoreClientSettingsTest, AddFeesSkipsARateOfZeroAndStoresTheRepossessionFee)
{
    const qint64 salesRates = count(QStringLiteral("tblSalesTax"));
    qevClsTax inventory = tax(3, 0.002);
    qevClsTax sales = tax(2, 0);
    qevClsTax carSales = tax(1, 0.0625);
    ASSERT_TRUE(client.addFees(admin, inventory, sales, carSales, 350, errors)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblSalesTax")), salesRates);
    EXPECT_NE(inventory.TaxID(), -1);
    EXPECT_NE(carSales.TaxID(), -1);
    EXPECT_DOUBLE_EQ(setting("Repo_Fee"), 350);
    EXPECT_EQ(takeChanges().size(), 1);
}

TEST_F(VoreClientSettingsTest, AddFeesWithABadRateStoresTheOtherRatesAndTheFeeAndFails)
{
    // Each rate is saved on its own; a refused one leaves the others and the
    // repossession fee stored, and the answer is False with its message.
    const qint64 salesRates = count(QStringLiteral("tblSalesTax"));
    qevClsTax inventory = tax(3, 0.002);
    qevClsTax sales = tax(2, 8.25); // a percentage typed as a number
    qevClsTax carSales = tax(1, 0.0725);
    EXPECT_FALSE(client.addFees(admin, inventory, sales, carSales, 350, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Tax rate must be between 0 and 100%."));
    EXPECT_DOUBLE_EQ(setting("Repo_Fee"), 350);
    EXPECT_EQ(count(QStringLiteral("tblSalesTax")), salesRates);
    EXPECT_NE(inventory.TaxID(), -1);
    EXPECT_NE(carSales.TaxID(), -1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tblCarSalesTax WHERE ID = %1")
                        .arg(carSales.TaxID()))
                  .toLongLong(),
              1);
    EXPECT_EQ(takeChanges().size(), 1);
}

TEST_F(VoreClientSettingsTest, MakesAreFoundByNameOrAddedAndTheirIdsWrittenBack)
{
    qint64 first = -1;
    ASSERT_TRUE(client.addMake(admin, QStringLiteral("Gamma"), first, errors)) << shownErrors();
    EXPECT_GT(first, 0);
    qint64 again = -1;
    ASSERT_TRUE(client.addMake(admin, QStringLiteral("Gamma"), again, errors));
    EXPECT_EQ(again, first);
    qint64 second = -1;
    ASSERT_TRUE(client.addMake(admin, QStringLiteral("Delta"), second, errors));
    EXPECT_NE(second, first);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::ReferenceData, first},
                                            {Change::ReferenceData, first},
                                            {Change::ReferenceData, second}}));

    // Giving Delta the name Gamma would make two makes of one name.
    qint64 renamed = second;
    EXPECT_FALSE(client.addMake(admin, QStringLiteral("Gamma"), renamed, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("The make Gamma already exists."));
    EXPECT_EQ(renamed, second);
    EXPECT_EQ(count(QStringLiteral("tblMakes"), QStringLiteral("Make_Type = ?"),
                    {QStringLiteral("Delta")}),
              1);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientSettingsTest, ModelsBodiesLinksColoursAndFeatures)
{
    qint64 make = -1, model = -1, body = -1, link = -1;
    ASSERT_TRUE(client.addMake(admin, QStringLiteral("Gamma"), make, errors)) << shownErrors();
    ASSERT_TRUE(client.addModel(admin, QStringLiteral("Wagon"), model, errors)) << shownErrors();
    ASSERT_TRUE(client.addbody(admin, QStringLiteral("Coupe"), body, errors)) << shownErrors();
    ASSERT_TRUE(client.addMakeModelCombo(admin, make, model, link, errors)) << shownErrors();
    EXPECT_GT(model, 0);
    EXPECT_GT(body, 0);
    EXPECT_EQ(count(QStringLiteral("tblMakeModel"), QStringLiteral("ID = ?"), {link}), 1);

    qevClsColor teal(QStringLiteral("Teal"), -1);
    ASSERT_TRUE(client.addcolor(admin, teal, errors)) << shownErrors();
    qevClsColor twin(QStringLiteral("Teal"), -1);
    EXPECT_TRUE(client.addcolor(admin, twin, errors));
    EXPECT_EQ(twin.id(), teal.id());
    qevClsVehicleFeature roof(QStringLiteral("Moon Roof"), -1);
    ASSERT_TRUE(client.addFeature(admin, roof, errors)) << shownErrors();
    EXPECT_GT(roof.id(), 0);
    EXPECT_EQ(takeChanges().size(), 7);
}

TEST_F(VoreClientSettingsTest, CountiesJurisdictionsAndHolidays)
{
    qevClsCounty county;
    county.setCountyName(QStringLiteral("Travis"));
    county.setTaxAssesor(QStringLiteral("Bruce Elfant"));
    ASSERT_TRUE(client.addCounty(admin, county, errors)) << shownErrors();
    ASSERT_GT(county.id(), 0);
    county.setCountyName(QStringLiteral("Travis County"));
    ASSERT_TRUE(client.addCounty(admin, county, errors)) << shownErrors();
    EXPECT_EQ(value(QStringLiteral("SELECT County FROM tblCounties WHERE ID = ?"), {county.id()})
                  .toString(),
              QStringLiteral("Travis County"));
    qevClsCounty gone;
    gone.setId(77);
    gone.setCountyName(QStringLiteral("Nowhere"));
    EXPECT_FALSE(client.addCounty(admin, gone, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Cannot find county to edit."));

    errors.Clear();
    qevClsTaxJurisdiction jurisdiction;
    jurisdiction.setJurisdictionName(QStringLiteral("Austin ISD"));
    jurisdiction.invTax().setTaxRate(0.0021);
    ASSERT_TRUE(client.addTaxJurisdiction(admin, jurisdiction, errors)) << shownErrors();
    EXPECT_EQ(value(QStringLiteral("SELECT Current_Inv_Tax_ID FROM tblTaxJurisdictions WHERE "
                                   "ID = ?"),
                    {jurisdiction.id()})
                  .toInt(),
              jurisdiction.invTax().TaxID());

    // A refused holiday still refreshes the window's list.
    qevClsholidays holidays;
    qevClsHoliday christmas;
    christmas.description = QStringLiteral("Christmas");
    christmas.StartDate = QDate(2024, 12, 25);
    christmas.EndDate = QDate(2024, 12, 25);
    christmas.isAnnual = true;
    ASSERT_TRUE(client.addHoliday(admin, christmas, holidays, errors)) << shownErrors();
    EXPECT_EQ(holidays.Count(), 1);
    qevClsHoliday unnamed;
    qevClsholidays refreshed;
    EXPECT_FALSE(client.addHoliday(admin, unnamed, refreshed, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Holdiay cannot be zero length."));
    ASSERT_EQ(refreshed.Count(), 1);
    EXPECT_TRUE(refreshed.item(1)->isAnnual);
    EXPECT_EQ(refreshed.item(1)->StartDate, QDate(2024, 12, 25));
    EXPECT_EQ(takeChanges().size(), 4);
}

TEST_F(VoreClientSettingsTest, ThePreferencesWindowReadsAndStoresThePrintSchedule)
{
    qevClsLateHandler late;
    qevClsLocationList locations;
    qevClsholidays holidays;
    qevClsPrintDays schedule;
    bool overridden = true;
    ASSERT_TRUE(client.getEditPreferenceInfo(late, locations, holidays, schedule, overridden, admin,
                                             errors));
    EXPECT_TRUE(errors.isEmpty()) << shownErrors();
    EXPECT_EQ(locations.Count(), 1);
    ASSERT_EQ(schedule.days.size(), 7);
    EXPECT_FALSE(overridden);

    schedule.days[0].doNotPrint = true;
    schedule.days[1].StartTime = QTime(8, 30);
    ASSERT_TRUE(client.updateErrorPrintingInfo(admin, schedule, true, true, errors))
        << shownErrors();
    qevClsPrintDays reread;
    ASSERT_TRUE(
        client.getEditPreferenceInfo(late, locations, holidays, reread, overridden, admin, errors));
    EXPECT_TRUE(overridden);
    EXPECT_TRUE(reread.days[0].doNotPrint);
    EXPECT_EQ(reread.days[1].StartTime, QTime(8, 30));
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Settings, -1}}));
}

TEST_F(VoreClientSettingsTest, CreditReportThresholdsAreStoredNegativeOnesIncluded)
{
    qevClsReportDefaults thresholds;
    thresholds.setGoodMaxPayments(2);
    thresholds.setBadMaxPayments(4);
    thresholds.setGoodMaxLateDays(10);
    thresholds.setBadMaxLateDays(30);
    thresholds.setGoodMaxMonths(6);
    thresholds.setBadMaxMonths(3);
    ASSERT_TRUE(client.updateReportDefaults(admin, thresholds, errors)) << shownErrors();
    qevClsReportDefaults stored;
    stored.fromDB();
    EXPECT_EQ(stored.BadMaxLateDays(), 30);
    EXPECT_EQ(stored.BadMaxMonths(), 3);

    // The thresholds are stored as given: no range is checked.
    thresholds.setGoodMaxLateDays(-1);
    EXPECT_TRUE(client.updateReportDefaults(admin, thresholds, errors)) << shownErrors();
    stored.fromDB();
    EXPECT_EQ(stored.GoodMaxLateDays(), -1);
    EXPECT_EQ(stored.BadMaxLateDays(), 30);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Settings, -1}, {Change::Settings, -1}}));
}
