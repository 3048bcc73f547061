// The parties a car owns: its sources and buying employee, loaded with the
// stay, saved with the car, checked by its validation and carried by its
// XML and text forms.

#include "InventoryFixture.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QDomElement>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString partiesVin = u"1HGCM82633A004352"_s;
const QString sellerSsn = u"123-45-6789"_s;

void fillSeller(qevClsPerson& person)
{
    person.setSSN(sellerSsn);
    person.setFirstName(u"Dana"_s);
    person.setLastName(u"Seller"_s);
    person.setBirthDate(QDate(1980, 5, 17));
    person.setDriversLicense(u"TX1234567"_s);
    person.setQbid(u"QB-7"_s);
    person.setEditSequence(3);
    person.address()->setStreet(u"12 Elm St"_s);
    person.address()->setCity(u"Austin"_s);
    person.address()->setState(u"tx"_s);
    person.address()->setZip(u"78701"_s);
    person.HomePhone()->setNumber(u"(512) 555-0101"_s);
    person.WorkPhone()->setNumber(u"(512) 555-0102"_s);
    person.OtherPhone()->setNumber(u"(512) 555-0103"_s);
}

void fillCompany(qevClsCompany& company, const QString& name, const QString& city)
{
    company.companyName = name;
    company.address()->setStreet(u"1 Lot Rd"_s);
    company.address()->setCity(city);
    company.address()->setState(u"TX"_s);
    company.address()->setZip(u"75001"_s);
    company.PhoneNumber()->setNumber(u"(214) 555-0100"_s);
    company.Fax()->setNumber(u"(214) 555-0199"_s);
}

} // namespace

class CarPartiesTest : public InventoryTest {
protected:
    // Stores a company in one role; fails the test when the save fails.
    qint32 storeCompany(const QString& name, bool dealer, bool auction)
    {
        qevClsCompany company;
        fillCompany(company, name, dealer ? u"Dallas"_s : u"Houston"_s);
        company.isDealer = dealer;
        company.isAuction = auction;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(company.addToDB(errors, false)) << errors.Display().toStdString();
        return company.companyid;
    }

    qint64 persons(const QString& ssn) const
    {
        return count(u"tblPerson"_s, u"Social_Security_Number = ?"_s, {ssn});
    }
};

TEST_F(CarPartiesTest, FromStockLoadsTheSourcesAndTheBuyer)
{
    const qint32 dealer = storeCompany(u"Lone Star Dealers"_s, true, false);
    const qint32 auction = storeCompany(u"Metro Auction"_s, false, true);
    auto stored = validCar(partiesVin);
    stored->setDealerSourceId(dealer);
    stored->setAuctionSourceId(auction);
    fillSeller(stored->IndividualSource());
    stored->setBoughtById(1);
    const qint64 stock = addCar(*stored);

    qevClsCar car;
    car.fromStock(stock);
    const qevClsCompany& dealerSource = car.DealerSource();
    EXPECT_EQ(dealerSource.companyid, dealer);
    EXPECT_EQ(dealerSource.companyName, u"Lone Star Dealers"_s);
    EXPECT_EQ(dealerSource.address()->City(), u"Dallas"_s);
    EXPECT_EQ(dealerSource.address()->Street(), u"1 Lot Rd"_s);
    EXPECT_EQ(dealerSource.address()->zip(), u"75001"_s);
    EXPECT_EQ(dealerSource.PhoneNumber()->Number(), u"(214) 555-0100"_s);
    EXPECT_EQ(dealerSource.Fax()->Number(), u"(214) 555-0199"_s);
    EXPECT_TRUE(dealerSource.isDealer);
    EXPECT_FALSE(dealerSource.isAuction);
    EXPECT_EQ(car.auctionSource().companyid, auction);
    EXPECT_EQ(car.auctionSource().companyName, u"Metro Auction"_s);
    EXPECT_EQ(car.auctionSource().address()->City(), u"Houston"_s);
    EXPECT_TRUE(car.auctionSource().isAuction);
    EXPECT_FALSE(car.auctionSource().isDealer);

    const qevClsPerson& seller = car.IndividualSource();
    EXPECT_EQ(seller.id(), stored->IndividualSource().id());
    EXPECT_NE(seller.id(), -1);
    EXPECT_EQ(seller.SSN(), sellerSsn);
    EXPECT_EQ(seller.FirstName(), u"Dana"_s);
    EXPECT_EQ(seller.LastName(), u"Seller"_s);
    EXPECT_EQ(seller.BirthDate(), QDate(1980, 5, 17));
    EXPECT_EQ(seller.DriversLicense(), u"TX1234567"_s);
    EXPECT_EQ(seller.qbid(), u"QB-7"_s);
    EXPECT_EQ(seller.EditSequence(), 3);
    EXPECT_EQ(seller.address()->Street(), u"12 Elm St"_s);
    EXPECT_EQ(seller.address()->City(), u"Austin"_s);
    EXPECT_EQ(seller.address()->State(), u"TX"_s);
    EXPECT_EQ(seller.address()->zip(), u"78701"_s);
    EXPECT_EQ(seller.HomePhone()->Number(), u"(512) 555-0101"_s);
    EXPECT_EQ(seller.WorkPhone()->Number(), u"(512) 555-0102"_s);
    EXPECT_EQ(seller.OtherPhone()->Number(), u"(512) 555-0103"_s);

    EXPECT_EQ(car.boughtBy().id(), 1);
    EXPECT_EQ(car.boughtBy().Display_ID(), u"Admin"_s);
    EXPECT_EQ(car.boughtByDisplay(), u"Admin"_s);
    EXPECT_EQ(car.individualSourceSSN(), sellerSsn);
}

TEST_F(CarPartiesTest, LoadFlagsAndTheClientSideLoadLeaveTheSourcesAlone)
{
    const qint32 dealer = storeCompany(u"Lone Star Dealers"_s, true, false);
    auto stored = validCar(partiesVin);
    stored->setDealerSourceId(dealer);
    stored->setAuctionSourceId(dealer);
    fillSeller(stored->IndividualSource());
    stored->setBoughtById(1);
    const qint64 stock = addCar(*stored);

    struct Case {
        const char* what;
        std::function<void(qevClsCar&)> setUp;
        bool dealerLoaded, auctionLoaded, sellerLoaded;
    };
    const QList<Case> cases{
        {"all", [](qevClsCar&) {}, true, true, true},
        {"no dealer", [](qevClsCar& c) { c.setLoadDealerSource(false); }, false, true, true},
        {"no auction", [](qevClsCar& c) { c.setLoadAuctionSource(false); }, true, false, true},
        {"no seller", [](qevClsCar& c) { c.setLoadIndividualSource(false); }, true, true, false},
        {"client side", [](qevClsCar& c) { c.setClientInfoOnly(true); }, false, false, false},
    };
    for (const Case& testCase : cases) {
        qevClsCar car;
        car.DealerSource().companyName = u"kept"_s;
        car.auctionSource().companyName = u"kept"_s;
        car.IndividualSource().setLastName(u"kept"_s);
        testCase.setUp(car);
        car.fromStock(stock);
        EXPECT_EQ(car.DealerSource().companyName,
                  testCase.dealerLoaded ? u"Lone Star Dealers"_s : u"kept"_s)
            << testCase.what;
        EXPECT_EQ(car.dealerSourceId(), testCase.dealerLoaded ? dealer : -1) << testCase.what;
        EXPECT_EQ(car.auctionSource().companyName,
                  testCase.auctionLoaded ? u"Lone Star Dealers"_s : u"kept"_s)
            << testCase.what;
        EXPECT_EQ(car.IndividualSource().LastName(),
                  testCase.sellerLoaded ? u"Seller"_s : u"kept"_s)
            << testCase.what;
        // The buying employee is loaded in every form.
        EXPECT_EQ(car.boughtBy().id(), 1) << testCase.what;
        EXPECT_EQ(car.boughtBy().Display_ID(), u"Admin"_s) << testCase.what;
    }
}

TEST_F(CarPartiesTest, AStayWithoutSourcesKeepsTheRecordsParties)
{
    auto stored = validCar(partiesVin);
    stored->setDealerSourceId(-1);
    const qint64 stock = addCar(*stored);
    qevClsCar car;
    car.IndividualSource().setLastName(u"kept"_s);
    car.setBoughtById(5);
    car.setBoughtByDisplay(u"Someone"_s);
    car.fromStock(stock);
    EXPECT_EQ(car.IndividualSource().LastName(), u"kept"_s);
    // A stay that names no buyer has none.
    EXPECT_EQ(car.boughtById(), -1);
    EXPECT_EQ(car.boughtByDisplay(), QString());
    EXPECT_EQ(car.IndividualSource().id(), -1);
    EXPECT_EQ(car.auctionSourceId(), 0);
    EXPECT_EQ(car.dealerSourceId(), -1);
    EXPECT_TRUE(DbValue::isNull(value(u"SELECT Individual_Source FROM tblDeal"_s)));
}

TEST_F(CarPartiesTest, ASaveStoresTheSellerOnceAndNamesItOnTheStay)
{
    const qint64 personsBefore = count(u"tblPerson"_s);
    auto car = validCar(partiesVin);
    fillSeller(car->IndividualSource());
    const qint64 stock = addCar(*car);
    ASSERT_NE(car->individualSourceId(), -1);
    EXPECT_EQ(count(u"tblPerson"_s), personsBefore + 1);
    EXPECT_EQ(DbValue::toLong(value(u"SELECT Individual_Source FROM tblDeal WHERE "
                                    u"Stock_Number = ?"_s,
                                    {stock})),
              car->individualSourceId());
    EXPECT_EQ(value(u"SELECT Last_Name FROM tblPerson WHERE ID = ?"_s, {car->individualSourceId()})
                  .toString(),
              u"Seller"_s);

    // Saving the car again (a deal edit) rewrites the same person.
    car->IndividualSource().setFirstName(u"Dane"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(car->addToDB(errors, true, QString())) << errors.Display().toStdString();
    EXPECT_EQ(count(u"tblPerson"_s), personsBefore + 1);
    EXPECT_EQ(value(u"SELECT First_Name FROM tblPerson WHERE ID = ?"_s, {car->individualSourceId()})
                  .toString(),
              u"Dane"_s);
}

TEST_F(CarPartiesTest, ASellerWithAStoredSsnIsThatPerson)
{
    qevClsPerson customer;
    customer.setSSN(sellerSsn);
    customer.setFirstName(u"Dana"_s);
    customer.setLastName(u"Customer"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(customer.addToDB(errors, false, false)) << errors.Display().toStdString();

    auto car = validCar(partiesVin);
    fillSeller(car->IndividualSource());
    const qint64 stock = addCar(*car);
    EXPECT_EQ(persons(sellerSsn), 1);
    EXPECT_EQ(car->individualSourceId(), customer.id());
    EXPECT_EQ(DbValue::toLong(value(u"SELECT Individual_Source FROM tblDeal WHERE "
                                    u"Stock_Number = ?"_s,
                                    {stock})),
              customer.id());
}

TEST_F(CarPartiesTest, AFailedSaveLeavesTheDatabaseAsItWas)
{
    struct Case {
        const char* what;
        std::function<void(DbConnection&, qevClsCar&)> setUp;
        QString message;
    };
    const QList<Case> cases{
        {"the seller's SSN is held by two customers",
         [](DbConnection& db, qevClsCar&) {
             for (int id : {501, 502})
                 db.execute(u"INSERT INTO tblPerson (ID, Social_Security_Number) VALUES (?, ?)"_s,
                            {id, sellerSsn});
         },
         u"Customer with SSN = 123-45-6789 already exists."_s},
        {"the car row is held by another workstation",
         [](DbConnection& db, qevClsCar&) {
             db.execute(u"INSERT INTO tblCar (Vehicle_Identification_Number, Locked_By) "
                        u"VALUES (?, 'OTHER-PC')"_s,
                        {partiesVin});
         },
         u"Record is locked"_s},
        {"the stay row is held by another workstation",
         [](DbConnection& db, qevClsCar& c) {
             c.setStocknum(50);
             db.execute(u"INSERT INTO tblDeal (Stock_Number, Locked_By) VALUES (50, 'OTHER-PC')"_s);
         },
         u"Record is locked"_s},
    };
    const QStringList tables{u"tblPerson"_s,   u"tblCar"_s,        u"tblDeal"_s,
                             u"tblCarColor"_s, u"tblCarFeature"_s, u"tblTitleProgress"_s,
                             u"tblCompanies"_s};
    for (const Case& testCase : cases) {
        db.reset();
        SetUp();
        auto car = validCar(partiesVin);
        fillSeller(car->IndividualSource());
        testCase.setUp(*db->connect(), *car);
        QMap<QString, qint64> before;
        for (const QString& table : tables)
            before[table] = count(table);
        const qint64 stockBefore = car->stocknum();

        qevClsErrorMsgs errors;
        EXPECT_FALSE(car->addToDB(errors, false, QString())) << testCase.what;
        EXPECT_EQ(messages(errors), QStringList{testCase.message})
            << testCase.what << ": " << errors.Display().toStdString();
        for (const QString& table : tables)
            EXPECT_EQ(count(table), before[table]) << testCase.what << " " << table.toStdString();
        // The record names no person that the rolled back save had stored.
        EXPECT_EQ(car->individualSourceId(), -1) << testCase.what;
        EXPECT_EQ(car->stocknum(), stockBefore) << testCase.what;
    }
}

namespace {

// A car that passes every check but its sources'.
std::unique_ptr<qevClsCar> carForSourceChecks()
{
    auto car = std::make_unique<qevClsCar>();
    car->setVin(partiesVin);
    car->setLocation(u"01"_s);
    car->setMileage(10);
    car->setBody(u"4 Door"_s);
    car->setBodyid(1);
    car->setMakeid(1);
    car->setModelid(1);
    car->setYear(2003);
    car->color().Add(u"Red"_s, 1);
    car->setBuyDate(QDate(2024, 1, 2));
    car->Title().setDateEntered(QDate(2024, 1, 2));
    car->Title().setTitleCompleteDate(QDate(2024, 2, 2));
    car->Title().setTitle_ID(1);
    car->Title().setTransactionID(1);
    return car;
}

const QString tooLongName = QString(42, QLatin1Char('N'));

// A seller that fails its check: an SSN in the wrong form and no name.
void badSeller(qevClsCar& car, qint32 id)
{
    car.IndividualSource().setId(id);
    car.IndividualSource().setSSN(u"12345"_s);
    car.IndividualSource().address()->setCity(u"Austin"_s);
}

const QStringList badSellerMessages{
    u"Errors For customer: [Company Name:; Name: ; Address: Austin,  ; SSN: 12345]"_s,
    QString(),
    u"SSN must be in format ###-##-####."_s,
    u"Please enter a First AND Last Name, or Company Name"_s,
};

void badCompany(qevClsCompany& company, qint32 id)
{
    company.companyid = id;
    company.companyName = tooLongName;
}

} // namespace

TEST(CarSourceValidationTest, SourceChecksReportStoredPartiesInOrder)
{
    struct Case {
        const char* what;
        std::function<void(qevClsCar&)> setUp;
        bool valid;
        QStringList messages;
    };
    const QString dealerTooLong = u"Dealer name must be 41 characters or less."_s;
    const QString auctionTooLong = u"Auction name must be 41 characters or less."_s;
    const QList<Case> cases{
        {"all three stored and failing, the title too",
         [](qevClsCar& c) {
             badSeller(c, 7);
             badCompany(c.DealerSource(), 3);
             badCompany(c.auctionSource(), 4);
             c.Title().setTitle_ID(-1);
         },
         false,
         badSellerMessages +
             QStringList{dealerTooLong, auctionTooLong, u"Title Type is missing."_s}},
        {"no vehicle source comes before the stored seller's messages",
         [](qevClsCar& c) {
             c.IndividualSource().setId(7);
             c.IndividualSource().setCompanyName(tooLongName);
         },
         false,
         {u"Vehicle Source is missing."_s,
          u"Errors For customer: [Company Name:"_s + tooLongName +
              u"; Name: ; Address: ,  ; "
              u"SSN: ]"_s,
          QString(), u"Customer Company Name must be 41 characters or less."_s,
          u"Phone number or address must be recorded to help find this customer"_s}},
        {"a new seller and the companies 1 and 0 fail unreported",
         [](qevClsCar& c) {
             badSeller(c, -1);
             badCompany(c.DealerSource(), 1);
             badCompany(c.auctionSource(), 0);
         },
         false,
         {}},
        {"two unreported failures do not fail the car",
         [](qevClsCar& c) {
             badSeller(c, -1);
             badCompany(c.DealerSource(), 1);
             c.auctionSource().companyName = u"Metro Auction"_s;
         },
         true,
         {}},
        {"only the stored dealer fails",
         [](qevClsCar& c) {
             badSeller(c, -1);
             badCompany(c.DealerSource(), 2);
         },
         false,
         {dealerTooLong}},
        {"only the stored auction fails",
         [](qevClsCar& c) {
             c.setDealerSourceId(2);
             badCompany(c.auctionSource(), 5);
         },
         false,
         {auctionTooLong}},
        {"good stored sources",
         [](qevClsCar& c) {
             fillSeller(c.IndividualSource());
             c.IndividualSource().setId(7);
             fillCompany(c.DealerSource(), u"Lone Star Dealers"_s, u"Dallas"_s);
             c.setDealerSourceId(3);
             fillCompany(c.auctionSource(), u"Metro Auction"_s, u"Houston"_s);
             c.setAuctionSourceId(4);
         },
         true,
         {}},
    };
    for (const Case& testCase : cases) {
        auto car = carForSourceChecks();
        testCase.setUp(*car);
        qevClsErrorMsgs errors;
        EXPECT_EQ(car->verifyClass(true, errors, false), testCase.valid) << testCase.what;
        EXPECT_EQ(InventoryTest::messages(errors), testCase.messages)
            << testCase.what << ": " << errors.Display().toStdString();
    }
}

TEST(CarPartiesFormTest, RoundTripCarriesEveryParty)
{
    qevClsCar car;
    car.setVin(partiesVin);
    car.setStocknum(42);
    fillSeller(car.IndividualSource());
    car.IndividualSource().setId(17);
    car.IndividualSource().setCompanyName(u"Seller & Sons <LLC>"_s);
    fillCompany(car.DealerSource(), u"Lone Star Dealers"_s, u"Dallas"_s);
    car.DealerSource().companyid = 3;
    car.DealerSource().isDealer = true;
    car.DealerSource().qbid = u"QB-D"_s;
    fillCompany(car.auctionSource(), u"Metro Auction"_s, u"Houston"_s);
    car.auctionSource().companyid = 4;
    car.auctionSource().isAuction = true;
    car.setBoughtById(1);
    car.setBoughtByDisplay(u"Admin"_s);

    const QString text = car.ToString();
    qevClsCar copy;
    copy.FromString(text);
    EXPECT_EQ(copy.ToString(), text);

    const qevClsPerson& seller = copy.IndividualSource();
    EXPECT_EQ(seller.id(), 17);
    EXPECT_EQ(seller.SSN(), sellerSsn);
    EXPECT_EQ(seller.FirstName(), u"Dana"_s);
    EXPECT_EQ(seller.LastName(), u"Seller"_s);
    EXPECT_EQ(seller.companyName(), u"Seller & Sons <LLC>"_s);
    EXPECT_EQ(seller.BirthDate(), QDate(1980, 5, 17));
    EXPECT_EQ(seller.DriversLicense(), u"TX1234567"_s);
    EXPECT_EQ(seller.address()->City(), u"Austin"_s);
    EXPECT_EQ(seller.HomePhone()->Number(), u"(512) 555-0101"_s);
    EXPECT_EQ(seller.OtherPhone()->Number(), u"(512) 555-0103"_s);
    EXPECT_EQ(copy.DealerSource().companyid, 3);
    EXPECT_EQ(copy.DealerSource().companyName, u"Lone Star Dealers"_s);
    EXPECT_EQ(copy.DealerSource().address()->City(), u"Dallas"_s);
    EXPECT_EQ(copy.DealerSource().PhoneNumber()->Number(), u"(214) 555-0100"_s);
    EXPECT_EQ(copy.DealerSource().qbid, u"QB-D"_s);
    EXPECT_TRUE(copy.DealerSource().isDealer);
    EXPECT_EQ(copy.auctionSource().companyid, 4);
    EXPECT_EQ(copy.auctionSource().address()->City(), u"Houston"_s);
    EXPECT_TRUE(copy.auctionSource().isAuction);
    EXPECT_EQ(copy.boughtBy().id(), 1);
    EXPECT_EQ(copy.boughtBy().Display_ID(), u"Admin"_s);

    // The copy owns its own parties.
    copy.IndividualSource().setLastName(u"Changed"_s);
    copy.DealerSource().companyName = u"Changed"_s;
    EXPECT_EQ(car.IndividualSource().LastName(), u"Seller"_s);
    EXPECT_EQ(car.DealerSource().companyName, u"Lone Star Dealers"_s);
}

TEST(CarPartiesFormTest, PartiesAreChildElementsUnderTheirNames)
{
    qevClsCar car;
    fillSeller(car.IndividualSource());
    fillCompany(car.DealerSource(), u"Lone Star Dealers"_s, u"Dallas"_s);
    const QDomElement element = car.ExportElement(u"qevClsCar"_s);
    QStringList firstChildren;
    for (QDomElement child = element.firstChildElement();
         !child.isNull() && firstChildren.size() < 3; child = child.nextSiblingElement())
        firstChildren.append(child.tagName());
    EXPECT_EQ(firstChildren,
              (QStringList{u"auctionSource"_s, u"dealerSource"_s, u"individualSource"_s}));
    const QDomElement seller = element.firstChildElement(u"individualSource"_s);
    EXPECT_EQ(seller.firstChildElement(u"ssn"_s).text(), sellerSsn);
    EXPECT_EQ(seller.firstChildElement(u"qevClsAddress"_s).isNull(), false);
    EXPECT_EQ(element.firstChildElement(u"dealerSource"_s).firstChildElement(u"name"_s).text(),
              u"Lone Star Dealers"_s);
    EXPECT_EQ(element.firstChildElement(u"boughtByID"_s).text(), u"-1"_s);
}

TEST(CarPartiesFormTest, CopyAndSharedPartiesAndShortForms)
{
    qevClsCar source;
    fillSeller(source.IndividualSource());
    source.IndividualSource().setId(17);
    fillCompany(source.DealerSource(), u"Lone Star Dealers"_s, u"Dallas"_s);
    source.setDealerSourceId(3);
    source.setAuctionSourceId(4);
    source.setBoughtById(1);
    source.setBoughtByDisplay(u"Admin"_s);

    qevClsCar car;
    car.copy(source);
    EXPECT_EQ(car.IndividualSource().FullName(false), u"Dana Seller"_s);
    EXPECT_EQ(car.individualSourceId(), 17);
    EXPECT_EQ(car.DealerSource().companyName, u"Lone Star Dealers"_s);
    EXPECT_EQ(car.dealerSourceId(), 3);
    EXPECT_EQ(car.auctionSourceId(), 4);
    EXPECT_EQ(car.boughtByDisplay(), u"Admin"_s);
    EXPECT_NE(&car.IndividualSource(), &source.IndividualSource());

    // A chooser hands over a company the car then shares; an empty one is ignored.
    auto chosen = std::make_shared<qevClsCompany>();
    chosen->companyid = 9;
    car.setAuctionSource(chosen);
    car.setAuctionSource(nullptr);
    EXPECT_EQ(&car.auctionSource(), chosen.get());
    EXPECT_EQ(car.auctionSourceId(), 9);
    car.setIndividualSourceSSN(u"987-65-4321"_s);
    EXPECT_EQ(car.IndividualSource().SSN(), u"987-65-4321"_s);
}
