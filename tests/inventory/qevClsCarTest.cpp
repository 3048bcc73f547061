#include "InventoryFixture.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<qevClsCar> exampleCar()
{
    auto car = std::make_unique<qevClsCar>();
    car->setStockId(u"A12"_s);
    car->setYear(2003);
    car->setMake(u"Alpha Motors"_s);
    car->setBody(u"4 Door"_s);
    car->setModel(u"Road Star"_s);
    car->setVin(u"ABCDEFGHIJKX7Y8Z9"_s);
    return car;
}

class SpanishTexts {
public:
    SpanishTexts() { LanguageSwitch::setSpanish(true); }
    ~SpanishTexts() { LanguageSwitch::setSpanish(false); }
};

} // namespace

TEST(CarRecordTest, DefaultsOfANewRecord)
{
    qevClsCar car;
    EXPECT_EQ(car.location(), u"NA"_s);
    EXPECT_EQ(car.body(), u"N/A"_s);
    EXPECT_EQ(car.Make(), u"unknown"_s);
    EXPECT_EQ(car.Model(), u"unknown"_s);
    EXPECT_EQ(car.buyDate(), QDate(1900, 1, 1));
    EXPECT_EQ(car.makemodelid(), 0);
    EXPECT_EQ(car.makeid(), -1);
    EXPECT_EQ(car.stocknum(), -1);
    EXPECT_TRUE(car.chargeInvTax());
    EXPECT_EQ(car.Title().TitleCompleteDate(), QDate(2075, 1, 1));
}

TEST(CarRecordTest, YearCompletion)
{
    const QList<std::pair<qint16, qint16>> cases{{0, 0},       {49, 2049},  {50, 1950},
                                                 {99, 1999},   {150, 2050}, {1899, 3799},
                                                 {2003, 2003}, {5, 2005}};
    for (const auto& [given, stored] : cases) {
        qevClsCar car;
        car.setYear(given);
        EXPECT_EQ(car.Year(), stored) << given;
    }
}

TEST(CarRecordTest, OneLineDescriptions)
{
    auto car = exampleCar();
    EXPECT_EQ(car->carInfo(), u"A12 03 AlphaMotors 4 Door RoadStar X7Y8Z9"_s);
    EXPECT_EQ(car->xlCarInfo(), u"03 AlphaMotors 4 Door RoadStar"_s);
    car->setStockId(QString());
    car->setYear(0);
    car->setVin(u"Z9"_s);
    EXPECT_EQ(car->carInfo(), u" 0 AlphaMotors 4 Door RoadStar Z9"_s);
}

TEST(CarRecordTest, IsSoldNeedsAStockNumber)
{
    qevClsCar car;
    car.setIsSold(true);
    EXPECT_FALSE(car.isSold());
    car.setStocknum(5);
    EXPECT_TRUE(car.isSold());
}

TEST(CarRecordTest, ChargeInvTaxRaisesItsEventOnEveryAssignment)
{
    qevClsCar car;
    QSignalSpy spy(&car, &qevClsCar::chargeInvTaxChange);
    car.setChargeInvTax(true);
    car.setChargeInvTax(false);
    EXPECT_EQ(spy.count(), 2);
}

TEST(CarRecordTest, ClientInfoOnlyIsPassedToTheTitle)
{
    qevClsCar car;
    car.setClientInfoOnly(true);
    EXPECT_TRUE(car.Title().clientInfoOnly());
    car.setClientInfoOnly(false);
    EXPECT_FALSE(car.Title().clientInfoOnly());
}

TEST(CarRecordTest, CopyKeepsStockNumberAndSurchargeRate)
{
    auto source = exampleCar();
    source->setBoughtById(4);
    source->setStocknum(77);
    source->setIsSold(true);
    source->SurchargeRate = 0.5;
    source->color().Add(u"Red"_s, 1);
    source->Title().setRemarks(u"lien"_s);
    qevClsCar target;
    target.setStocknum(12);
    target.SurchargeRate = 0.25;
    target.copy(*source);
    EXPECT_EQ(target.boughtById(), 4);
    EXPECT_EQ(target.carInfo(), source->carInfo());
    EXPECT_EQ(target.stocknum(), 12);
    EXPECT_EQ(target.SurchargeRate, 0.25);
    EXPECT_TRUE(target.isSold());
    EXPECT_EQ(target.color().Count(), 1);
    EXPECT_EQ(target.Title().Remarks(), u"lien"_s);
    EXPECT_NE(&target.color(), &source->color());
}

TEST(CarRecordTest, CodedBuyAmount)
{
    const QList<std::pair<double, QString>> cases{
        {7.40, u"-7Z"_s},         {250.00, u"P25-0Z"_s},       {12345.67, u"K1P234-5Z"_s},
        {1234.996, u"P123-5Z"_s}, {987654.0, u"K98P765-4Z"_s}, {0, u"-0Z"_s},
        {-42.5, u"NP4-2Z"_s}};
    for (const auto& [cost, coded] : cases) {
        qevClsCar car;
        car.setBuyAmount(cost);
        EXPECT_EQ(car.CodedBuyAmount(), coded) << cost;
    }
}

TEST(CarRecordTest, FromGridReadsItsColumns)
{
    FakeGridSink grid;
    grid.appendRow({u"7"_s, u"VIN7"_s, u"2001"_s, u"Alpha"_s, u"Trail"_s, u"y"_s, u"02"_s});
    grid.appendRow({u"41"_s, u"VIN41"_s, u"99"_s, u"Beta"_s, u"Cruiser"_s, u"x"_s, u"01"_s});
    grid.setCurrentCell(1, 3); // the row the user is on
    qevClsCar car;
    car.setBody(u"Van"_s);
    car.fromGrid(grid);
    EXPECT_EQ(car.stocknum(), 41);
    EXPECT_EQ(car.Vin(), u"VIN41"_s);
    EXPECT_EQ(car.Year(), 1999);
    EXPECT_EQ(car.Make(), u"Beta"_s);
    EXPECT_EQ(car.Model(), u"Cruiser"_s);
    EXPECT_EQ(car.location(), u"01"_s);
    EXPECT_EQ(car.body(), u"Van"_s);
}

TEST(CarValidationTest, EmptyVinNotRequiredIsValid)
{
    qevClsCar car;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(car.verifyClass(false, errors, true));
    EXPECT_EQ(errors.Count(), 0);
}

TEST(CarValidationTest, VinOnlyCarGivesItsMessagesInOrder)
{
    qevClsCar car;
    car.setVin(u"1HGCM82633A004352"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(car.verifyClass(true, errors, false));
    EXPECT_EQ(InventoryTest::messages(errors),
              (QStringList{u"Location is missing from Vehicle."_s, u"Body is missing."_s,
                           u"Make is missing."_s, u"Model is missing."_s,
                           u"Year is missing from Vehicle."_s, u"At least one color is required."_s,
                           u"Buy Date is missing from Vehicle."_s, u"Vehicle Source is missing."_s,
                           u"Date Entered is missing from Title."_s,
                           u"Complete Date is missing from Title."_s, u"Title Type is missing."_s,
                           u"Title Transaction is missing."_s}));
}

TEST(CarValidationTest, SingleChecks)
{
    struct Case {
        const char* what;
        std::function<void(qevClsCar&)> change;
        QString message; // empty: valid
    };
    const int thisYear = QDate::currentDate().year();
    const QList<Case> cases{
        {"valid", [](qevClsCar&) {}, {}},
        {"17-character VIN", [](qevClsCar& c) { c.setVin(u"12345678901234567"_s); }, {}},
        {"18-character VIN", [](qevClsCar& c) { c.setVin(u"123456789012345678"_s); },
         u"VIN must be 17 characters or less."_s},
        {"new car without mileage",
         [=](qevClsCar& c) {
             c.setMileage(0);
             c.setYear(qint16(thisYear - 9));
         },
         u"Mileage is missing."_s},
        {"old car without mileage",
         [=](qevClsCar& c) {
             c.setMileage(0);
             c.setYear(qint16(thisYear - 10));
         },
         {}},
        {"plate without expiry", [](qevClsCar& c) { c.setLicensePlateNumber(u"ABC123"_s); },
         u"Plate Expiration Date is missing."_s},
        {"body 13", [](qevClsCar& c) { c.setBodyid(13); }, u"Body is missing."_s},
        {"plate too long",
         [](qevClsCar& c) {
             c.setLicensePlateNumber(u"ABCD1234"_s);
             c.setPlateExirationDate(QDate(2025, 1, 1));
         },
         u"License Plate Number must be 7 characters or less."_s},
        {"stock id too long", [](qevClsCar& c) { c.setStockId(u"12345678901"_s); },
         u"Stock ID must be 10 characters or less."_s},
        {"individual source with SSN",
         [](qevClsCar& c) {
             c.setDealerSourceId(-1);
             c.setIndividualSourceSSN(u"123-45-6789"_s);
         },
         {}},
    };
    for (const Case& testCase : cases) {
        qevClsCar car;
        car.setVin(u"1HGCM82633A004352"_s);
        car.setLocation(u"01"_s);
        car.setMileage(10);
        car.setBody(u"4 Door"_s);
        car.setBodyid(1);
        car.setMakeid(1);
        car.setModelid(1);
        car.setYear(2003);
        car.color().Add(u"Red"_s, 1);
        car.setBuyDate(QDate(2024, 1, 2));
        car.setDealerSourceId(2);
        car.Title().setDateEntered(QDate(2024, 1, 2));
        car.Title().setTitleCompleteDate(QDate(2024, 2, 2));
        car.Title().setTitle_ID(1);
        car.Title().setTransactionID(1);
        testCase.change(car);
        qevClsErrorMsgs errors;
        EXPECT_EQ(car.verifyClass(true, errors, false), testCase.message.isEmpty())
            << testCase.what;
        EXPECT_EQ(InventoryTest::messages(errors),
                  testCase.message.isEmpty() ? QStringList() : QStringList{testCase.message})
            << testCase.what;
    }
}

TEST(CarValidationTest, SpanishWords)
{
    SpanishTexts spanish;
    qevClsCar car;
    car.setVin(u"1HGCM82633A004352"_s);
    car.setLicensePlateNumber(u"ABCD1234"_s);
    car.setBoughtById(-1);
    qevClsErrorMsgs errors;
    car.verifyClass(true, errors, true);
    const QStringList texts = InventoryTest::messages(errors);
    EXPECT_EQ(texts.value(0), u"Location Esta Perdido de Vehículo."_s);
    EXPECT_TRUE(texts.contains(u"Numero de Placas must be 7 characters or less."_s));
    EXPECT_TRUE(texts.contains(u"Comprador Esta Perdido de Vehículo."_s));
}

TEST(CarXmlTest, RoundTripRestoresEveryField)
{
    auto car = exampleCar();
    car->setAcv(1500.25);
    car->setBuyAmount(2500.5);
    car->setBuyDate(QDate(2024, 3, 15));
    car->setInspectionExpirationDate(QDate(2025, 1, 31));
    car->setPlateExirationDate(QDate(2025, 2, 28));
    car->setMileage(98765);
    car->setLocation(u"01"_s);
    car->setStocknum(42);
    car->setLicensePlateNumber(u"XYZ123"_s);
    car->setChargeInvTax(false);
    car->setBodyid(3);
    car->setMakeid(4);
    car->setModelid(5);
    car->setMakemodelid(6);
    car->setBoughtById(7);
    car->setBoughtByDisplay(u"Admin"_s);
    car->setIsSold(true);
    car->SurchargeRate = 0.125;
    car->setDealerSourceId(8);
    car->setAuctionSourceId(9);
    car->setIndividualSourceId(10);
    car->setIndividualSourceSSN(u"123-45-6789"_s);
    car->color().Add(u"Red"_s, 1);
    car->color().Add(u"Blue"_s, 2);
    car->color().loadColors();
    car->Features().Add(u"Sunroof"_s, 3);
    car->Features().loadFeatures();
    car->Title().setRemarks(u"Lien <open> & pending"_s);
    car->Title().setTitle_ID(2);

    qevClsCar copy;
    copy.setMakemodelid(99);
    copy.setLoadColor(false);
    copy.FromString(car->ToString());
    EXPECT_EQ(copy.ToString(), car->ToString());
    EXPECT_EQ(copy.makemodelid(), 99);
    EXPECT_FALSE(copy.LoadColor());
    EXPECT_EQ(copy.color().Colors(), u"Red, Blue"_s);
    EXPECT_EQ(copy.BuyAmount(), 2500.5);
    EXPECT_EQ(copy.buyDate(), QDate(2024, 3, 15));
    EXPECT_EQ(copy.dealerSourceId(), 8);
    EXPECT_EQ(copy.individualSourceSSN(), u"123-45-6789"_s);
    EXPECT_FALSE(copy.chargeInvTax());
    EXPECT_TRUE(copy.ToString().startsWith(u"<qevClsCar><auctionSource>"_s));
}

TEST(CarXmlTest, MissingChildrenReadAsZero)
{
    qevClsCar car;
    car.FromString(u"<qevClsCar><vin>ABC</vin></qevClsCar>"_s);
    EXPECT_EQ(car.Vin(), u"ABC"_s);
    EXPECT_EQ(car.Make(), u"0"_s);
    EXPECT_EQ(car.stocknum(), 0);
    EXPECT_EQ(car.buyDate(), QDate(1900, 1, 1));
    EXPECT_FALSE(car.chargeInvTax());
    EXPECT_EQ(car.color().Count(), 0);
}

TEST(CarXmlTest, AmountsThatAreNoFiniteNumbersAreRefused)
{
    const QString form = exampleCar()->ToString();
    for (const QString& element : {u"acv"_s, u"buyAmount"_s, u"SurchargeRate"_s, u"mileage"_s}) {
        for (const QString& text : {u"NaN"_s, u"inf"_s, u"-Infinity"_s}) {
            QString bad = form;
            const QString open = u"<"_s + element + u">"_s;
            const qsizetype start = bad.indexOf(open);
            ASSERT_GE(start, 0) << element.toStdString();
            const qsizetype end = bad.indexOf(u"</"_s + element + u">"_s, start);
            bad.replace(start + open.size(), end - start - open.size(), text);
            qevClsCar car;
            try {
                car.FromString(bad);
                ADD_FAILURE() << "read " << text.toStdString() << " as " << element.toStdString();
            } catch (const RaisedError& error) {
                EXPECT_EQ(error.number(), RaisedError::TypeMismatch);
            }
        }
    }
}

using CarLoadTest = InventoryTest;

TEST_F(CarLoadTest, FromStockLoadsTheStoredCar)
{
    auto stored = validCar(u"1HGCM82633A004352"_s);
    stored->setAuctionSourceId(2);
    stored->setBoughtById(1);
    stored->setStockId(u"A12"_s);
    stored->setLicensePlateNumber(u"XYZ123"_s);
    stored->setPlateExirationDate(QDate(2025, 6, 30));
    stored->setAcv(1800);
    const qint64 stock = addCar(*stored);

    qevClsCar car;
    car.setAcv(77.25);
    car.color().Add(u"Blue"_s, blue);
    car.Features().Add(u"Tow Hitch"_s, towHitch);
    car.fromStock(stock);
    EXPECT_EQ(car.stocknum(), stock);
    EXPECT_EQ(car.carInfo(), u"A12 03 AlphaMotors Sedan RoadStar 004352"_s);
    EXPECT_EQ(car.makeid(), makeAlpha);
    EXPECT_EQ(car.modelid(), modelRoadStar);
    EXPECT_EQ(car.bodyid(), bodySedan);
    EXPECT_EQ(car.makemodelid(), stored->makemodelid());
    EXPECT_EQ(car.location(), u"01"_s);
    EXPECT_EQ(car.Mileage(), 123456);
    EXPECT_EQ(car.BuyAmount(), 2500.5);
    // The actual cash value is not one of the loaded fields.
    EXPECT_EQ(car.acv(), 77.25);
    EXPECT_EQ(car.buyDate(), QDate(2024, 3, 15));
    EXPECT_EQ(car.PlateExirationDate(), QDate(2025, 6, 30));
    EXPECT_EQ(car.LicensePlateNumber(), u"XYZ123"_s);
    EXPECT_EQ(car.dealerSourceId(), 2);
    EXPECT_EQ(car.auctionSourceId(), 2);
    EXPECT_EQ(car.boughtById(), 1);
    EXPECT_EQ(car.boughtByDisplay(), u"Admin"_s);
    // Colours are added to what the list held; features replace it.
    EXPECT_EQ(car.color().Count(), 2);
    EXPECT_EQ(car.Features().Count(), 1);
    EXPECT_EQ(car.Features().item(1)->Feature(), u"Sunroof"_s);
    EXPECT_EQ(car.Title().Title_ID(), 2);
    EXPECT_EQ(car.Title().TitleType(), u"Clear Title"_s);
    EXPECT_EQ(car.Title().Transaction(), u"Title In"_s);
    EXPECT_EQ(car.Title().TitleCompleteDate(), QDate(2024, 4, 15));

    // Saving the loaded car again keeps its sources.
    qevClsErrorMsgs errors;
    ASSERT_TRUE(car.addToDB(errors, true, QString())) << errors.Display().toStdString();
    EXPECT_EQ(value(u"SELECT Dealer_Source FROM tblDeal"_s).toLongLong(), 2);
    EXPECT_EQ(value(u"SELECT Auction_Source FROM tblDeal"_s).toLongLong(), 2);
}

TEST_F(CarLoadTest, FromStockEdgeCases)
{
    qevClsCar car;
    car.setVin(u"KEEP"_s);
    car.fromStock(-1);
    EXPECT_EQ(car.stocknum(), -1);
    car.fromStock(0);
    EXPECT_EQ(car.stocknum(), 0);
    EXPECT_EQ(car.Vin(), u"KEEP"_s);
    car.fromStock(999);
    EXPECT_EQ(car.stocknum(), 0);

    const qint64 stock = addCar(u"1HGCM82633A004352"_s);
    qevClsCar client;
    client.setClientInfoOnly(true);
    client.setLoadColor(false);
    client.fromStock(stock);
    EXPECT_EQ(client.Make(), u"Alpha Motors"_s);
    EXPECT_EQ(client.color().Count(), 0);
    EXPECT_EQ(client.Features().Count(), 1);
    EXPECT_EQ(client.Title().Title_ID(), 2);
    EXPECT_EQ(client.Title().TitleType(), u"Clear Title"_s);
    EXPECT_EQ(client.BuyAmount(), 0);
    EXPECT_EQ(client.dealerSourceId(), -1);
}

TEST_F(CarLoadTest, PreviousStayAndModelName)
{
    const QString vin = u"1HGCM82633A004352"_s;
    for (qint64 stock : {12, 40, 77}) {
        auto car = validCar(vin);
        car->setStocknum(stock);
        addCar(*car);
        setSaleType(stock, 2);
    }
    qevClsCar car;
    car.setVin(vin);
    car.setStocknum(77);
    EXPECT_EQ(car.prevStock(), 40);
    car.setStocknum(12);
    EXPECT_EQ(car.prevStock(), -1);
    EXPECT_EQ(car.getCarModel(-1), u"Road Star"_s);
    EXPECT_EQ(car.getCarModel(12345), u"unknown"_s);
}
