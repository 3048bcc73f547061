#include "QtPrinters.h"
#include "contract/fuvClsVehicle.h"

#include <QDomElement>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(VehicleTest, NewVehicleDefaults)
{
    fuvClsVehicle vehicle;
    const QDate today = QDate::currentDate();
    EXPECT_EQ(vehicle.Year(), today.year() + 1);
    EXPECT_EQ(vehicle.Registration(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(vehicle.Inspection(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(vehicle.StockNumber(), -1);
    EXPECT_TRUE(vehicle.ValidYear());
    EXPECT_TRUE(vehicle.ValidPlates());
    EXPECT_FALSE(vehicle.ValidVin());
}

TEST(VehicleTest, YearOutsideTheRangeOrUnchangedIsIgnoredSilently)
{
    fuvClsVehicle vehicle;
    QSignalSpy changes(&vehicle, &fuvClsVehicle::Change);
    const int nextYear = QDate::currentDate().year() + 1;
    const struct {
        int year;
        int stored;
        int changes;
    } steps[] = {{1899, nextYear, 0},
                 {1900, 1900, 1},
                 {1900, 1900, 1},
                 {nextYear + 1, 1900, 1},
                 {nextYear, nextYear, 2}};
    for (const auto& step : steps) {
        vehicle.setYear(step.year);
        EXPECT_EQ(vehicle.Year(), step.stored) << step.year;
        EXPECT_EQ(changes.count(), step.changes) << step.year;
    }
}

TEST(VehicleTest, PlatesVinAndMileageRules)
{
    fuvClsVehicle vehicle;
    QSignalSpy changes(&vehicle, &fuvClsVehicle::Change);
    vehicle.setPlates(QStringLiteral("ABC 123"));
    vehicle.setPlates(QStringLiteral("abc123"));
    vehicle.setPlates(QStringLiteral("AB-123"));
    EXPECT_EQ(vehicle.Plates(), QStringLiteral("ABC 123"));
    EXPECT_EQ(changes.count(), 1);
    vehicle.setPlates(QString());
    EXPECT_EQ(vehicle.Plates(), QString());

    vehicle.setVin(QStringLiteral("1ftrx18w1xkb12345"));
    EXPECT_EQ(vehicle.Vin(), QStringLiteral("1FTRX18W1XKB12345"));
    EXPECT_EQ(vehicle.Vin6(), QStringLiteral("B12345"));
    EXPECT_TRUE(vehicle.ValidVin());
    EXPECT_FALSE(vehicle.ValidVin(QStringLiteral("1FTRX18W1XKB123456")));
    EXPECT_FALSE(vehicle.ValidVin(QString()));
    EXPECT_FALSE(vehicle.ValidVin(QStringLiteral("1FT-RX")));
    vehicle.setVin(QStringLiteral("AB12"));
    EXPECT_EQ(vehicle.Vin6(), QStringLiteral("AB12"));

    vehicle.setMileage(42000);
    const int before = int(changes.count());
    vehicle.setMileage(-1);
    EXPECT_EQ(vehicle.Mileage(), 42000);
    EXPECT_EQ(changes.count(), before + 1);
}

TEST(VehicleTest, ColoursAreValidWhenTheFirstHasAName)
{
    fuvClsVehicle vehicle;
    EXPECT_FALSE(vehicle.ValidColors());
    vehicle.Colors()->Add(QStringLiteral("Red"), 3);
    vehicle.Colors()->Add(QString(), 4);
    EXPECT_TRUE(vehicle.ValidColors());
}

TEST(VehicleTest, CopySharesThePairsAndCopiesTheColours)
{
    fuvClsVehicle vehicle;
    vehicle.Make()->pair(5, QStringLiteral("Ford"));
    vehicle.Colors()->Add(QStringLiteral("Red"), 3);
    vehicle.setStockId(QStringLiteral("S-100"));
    vehicle.setStockNumber(100);
    const auto copied = vehicle.copy();
    copied->Make()->setValue(QStringLiteral("Mercury"));
    EXPECT_EQ(vehicle.Make()->value().toString(), QStringLiteral("Mercury"));
    copied->Colors()->Add(QStringLiteral("Blue"), 4);
    EXPECT_EQ(vehicle.Colors()->Count(), 1);
    EXPECT_EQ(copied->StockId(), QString());
    EXPECT_EQ(copied->StockNumber(), 100);
}

TEST(VehicleTest, XmlKeepsEverythingButStockIdAndFeatures)
{
    fuvClsVehicle vehicle;
    vehicle.setStockNumber(321);
    vehicle.setStockId(QStringLiteral("S-321"));
    vehicle.setYear(2015);
    vehicle.Make()->pair(5, QStringLiteral("Ford"));
    vehicle.Model()->pair(6, QStringLiteral("F-150"));
    vehicle.body()->pair(7, QStringLiteral("Pickup"));
    vehicle.Title()->pair(1, QStringLiteral("Clear"));
    vehicle.Colors()->Add(QStringLiteral("Red"), 3);
    vehicle.Features()->Add(QStringLiteral("Tow package"), 9);
    vehicle.setPlates(QStringLiteral("ABC 123"));
    vehicle.setVin(QStringLiteral("1FTRX18W1XKB12345"));
    vehicle.setRegistration(QDate(2024, 8, 17));
    vehicle.setInspection(QDate(2024, 9, 23));
    vehicle.setMileage(123456.5);
    vehicle.setSubsequentDeal(true);

    const QDomElement element = vehicle.ExportElement(QStringLiteral("Vehicle"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("Registration")).text(),
              QStringLiteral("8/1/2024"));
    fuvClsVehicle read;
    ASSERT_TRUE(read.ImportElement(element));
    EXPECT_EQ(read.StockNumber(), 321);
    EXPECT_EQ(read.StockId(), QString());
    EXPECT_EQ(read.Features()->Count(), 0);
    EXPECT_EQ(read.Year(), 2015);
    EXPECT_EQ(read.Make()->value().toString(), QStringLiteral("Ford"));
    EXPECT_EQ(read.Model()->key(), 6);
    EXPECT_EQ(read.body()->value().toString(), QStringLiteral("Pickup"));
    EXPECT_EQ(read.Title()->value().toString(), QStringLiteral("Clear"));
    EXPECT_EQ(read.Colors()->Count(), 1);
    EXPECT_EQ(read.Plates(), QStringLiteral("ABC 123"));
    EXPECT_EQ(read.Vin(), QStringLiteral("1FTRX18W1XKB12345"));
    EXPECT_EQ(read.Registration(), QDate(2024, 8, 1));
    EXPECT_EQ(read.Inspection(), QDate(2024, 9, 23));
    EXPECT_DOUBLE_EQ(read.Mileage(), 123456.5);
    EXPECT_TRUE(read.SubsequentDeal());
}

TEST(VehicleTest, YearTextThatIsNoSmallWholeNumberStopsTheImport)
{
    struct Case {
        const char* year;
        bool reads;
        int stored;
    };
    const int defaultYear = fuvClsVehicle().Year();
    const Case cases[] = {{"1999", true, 1999},
                          {"0", true, defaultYear},
                          {"abc", false, defaultYear},
                          {"40000", false, defaultYear}};
    for (const Case& c : cases) {
        fuvClsVehicle source;
        source.setVin(QStringLiteral("VIN1"));
        QDomElement element = source.ExportElement(QStringLiteral("Vehicle"));
        element.firstChildElement(QStringLiteral("Year"))
            .firstChild()
            .setNodeValue(QString::fromLatin1(c.year));
        fuvClsVehicle read;
        EXPECT_EQ(read.ImportElement(element), c.reads) << c.year;
        EXPECT_EQ(read.Year(), c.stored) << c.year;
        EXPECT_EQ(read.Vin(), c.reads ? QStringLiteral("VIN1") : QString()) << c.year;
    }
}

// A date or number text that does not read stops the import; what was read
// before it stays.
TEST(VehicleTest, TextThatDoesNotReadStopsTheImportKeepingWhatWasRead)
{
    struct Case {
        const char* child;
        QDate registration, inspection;
    };
    const QDate fresh = fuvClsVehicle().Registration();
    const Case cases[] = {{"Registration", fresh, fresh},
                          {"Inspection", QDate(2024, 8, 1), fresh},
                          {"Mileage", QDate(2024, 8, 1), QDate(2024, 9, 23)}};
    for (const Case& c : cases) {
        fuvClsVehicle source;
        source.setVin(QStringLiteral("VIN1"));
        source.setRegistration(QDate(2024, 8, 17));
        source.setInspection(QDate(2024, 9, 23));
        QDomElement element = source.ExportElement(QStringLiteral("Vehicle"));
        element.firstChildElement(QString::fromLatin1(c.child))
            .firstChild()
            .setNodeValue(QStringLiteral("not readable"));
        fuvClsVehicle read;
        EXPECT_FALSE(read.ImportElement(element)) << c.child;
        EXPECT_EQ(read.Vin(), QStringLiteral("VIN1")) << c.child;
        EXPECT_EQ(read.Registration(), c.registration) << c.child;
        EXPECT_EQ(read.Inspection(), c.inspection) << c.child;
    }
}

} // namespace
