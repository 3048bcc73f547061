#include "admin/qevClsLocationList.h"

#include "AdminRecordsFixture.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "common/RaisedError.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "support/FakeComboSink.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

class LocationList : public AdminRecordsTest {
protected:
    void SetUp() override
    {
        AdminRecordsTest::SetUp();
        const auto c = connection();
        c->execute(u"INSERT INTO tblCounties (ID, County, Tax_Assessor) VALUES (3, 'Travis', "
                   "'Bruce')"_s);
        c->execute(u"INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (4, 0.002)"_s);
        c->execute(u"INSERT INTO tblTaxJurisdictions (ID, Tax_Jurisdiction, Current_Inv_Tax_ID) "
                   "VALUES (5, 'Austin ISD', 4), (6, 'Lost ISD', 77)"_s);
        c->execute(u"INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (7, 0.0625)"_s);
        c->execute(u"INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (8, 0.0825)"_s);
        c->execute(u"UPDATE tblInitialValues SET company_owner = 'Pat Owner'"_s);
        addLocation(u"AB"_s, 5, 7, u"(512) 555-0101"_s, 9000);
        addLocation(u"NOCAR"_s, 5, 99, u"(512) 555-0102"_s, 1);
        addLocation(u"NOINV"_s, 6, 7, u"(512) 555-0103"_s, 1);
        addLocation(u"CD"_s, 5, 7, QVariant(QMetaType(QMetaType::QString)),
                    QVariant(QMetaType(QMetaType::Int)));
    }
    void addLocation(const QString& id, int jurisdiction, int carTax, const QVariant& phone2,
                     const QVariant& port)
    {
        connection()->execute(
            u"INSERT INTO tblLocation (Location_ID, Location_Name, Name_of_Company, County, "
            "Tax_Jurisdiction_ID, Current_Car_Sales_Tax_ID, Current_Sales_Tax_ID, Phone_2, Port, "
            "isActiveLocation, LocationPassword) VALUES (?, ?, 'Trevalin Motors', 3, ?, ?, 8, ?, "
            "?, ?, 'secret-hash')"_s,
            {id, QString(u"Lot "_s + id), jurisdiction, carTax, phone2, port, true});
    }
    static QStringList ids(const qevClsLocationList& list)
    {
        QStringList found;
        for (const auto& location : list.NewEnum())
            found.append(location->id());
        found.sort();
        return found;
    }
};

} // namespace

TEST_F(LocationList, OneJoinedReadLeavesOutNaAndLocationsMissingARateRow)
{
    qevClsLocationList list;
    list.fillList();
    EXPECT_EQ(ids(list), (QStringList{u"01"_s, u"AB"_s, u"CD"_s}));
    const auto ab = list.item(u"ab"_s);
    ASSERT_TRUE(ab);
    EXPECT_EQ(ab->locationName(), u"Lot AB"_s);
    EXPECT_EQ(ab->county().CountyName(), u"Travis"_s);
    EXPECT_EQ(ab->county().TaxAssesor(), u"Bruce"_s);
    EXPECT_EQ(ab->taxJurisdiction().JurisdictionName(), u"Austin ISD"_s);
    EXPECT_EQ(ab->taxJurisdiction().invTax().TaxID(), 4);
    EXPECT_NEAR(ab->taxJurisdiction().invTax().TaxRate(), 0.002, 1e-9);
    EXPECT_NEAR(ab->currentCarSalesTax().TaxRate(), 0.0625, 1e-9);
    EXPECT_NEAR(ab->CurrentSalesTax().TaxRate(), 0.0825, 1e-9);
    EXPECT_EQ(ab->Port(), 9000);
    EXPECT_TRUE(ab->isActiveLocation());
    const auto cd = list.item(u"CD"_s);
    ASSERT_TRUE(cd);
    EXPECT_TRUE(cd->Phone2().Number().isEmpty());
    EXPECT_EQ(cd->Port(), 0);
    for (const auto& location : list.NewEnum())
        EXPECT_EQ(location->companyOwner(), u"Pat Owner"_s);
    FakeComboSink combo;
    list.fillCombo(combo);
    EXPECT_EQ(combo.count(), 3);
}

TEST_F(LocationList, TextFormRoundTripsWithoutThePassword)
{
    qevClsLocationList empty;
    EXPECT_TRUE(empty.ToString().isEmpty());
    empty.FromString({});
    EXPECT_EQ(empty.Count(), 0);

    qevClsLocationList list;
    list.fillList();
    const QString text = list.ToString();
    EXPECT_FALSE(text.contains(u"secret-hash"_s));
    qevClsLocationList read;
    read.FromString(text);
    ASSERT_EQ(read.Count(), list.Count());
    for (qint32 i = 1; i <= list.Count(); ++i) {
        EXPECT_EQ(read.item(i)->id(), list.item(i)->id());
        EXPECT_EQ(read.item(i)->county().CountyName(), list.item(i)->county().CountyName());
        EXPECT_EQ(read.item(i)->companyOwner(), u"Pat Owner"_s);
    }
    EXPECT_EQ(read.ToString(), text);
}

TEST_F(LocationList, ASecondLocationWithTheSameIdIsRefused)
{
    qevClsLocationList list;
    list.fillList();
    const qint32 before = list.Count();
    qevClsDealer twin;
    twin.setId(u"ab"_s);
    EXPECT_THROW(list.addLocation(twin), RaisedError);
    EXPECT_EQ(list.Count(), before);
}

// Add builds a location from the values given and takes the nested records
// over; addLocation shares the given location's nested records and copies
// the rest, the password included.
TEST_F(LocationList, AddTakesTheValuesAndSharesTheNestedRecords)
{
    qevClsLocationList list;
    auto jurisdiction = std::make_shared<qevClsTaxJurisdiction>();
    jurisdiction->setJurisdictionName(u"Austin ISD"_s);
    auto salesTax = std::make_shared<qevClsTax>();
    salesTax->setTaxID(8);
    auto carTax = std::make_shared<qevClsTax>();
    carTax->setTaxID(7);
    auto county = std::make_shared<qevClsCounty>();
    county->setCountyName(u"Travis"_s);
    auto phone2 = std::make_shared<qevClsPhoneNumbers>();
    auto phone1 = std::make_shared<qevClsPhoneNumbers>();
    phone1->setNumber(u"(512) 555-0101"_s);
    auto fax = std::make_shared<qevClsPhoneNumbers>();
    auto address = std::make_shared<qevClsAddress>();
    address->setCity(u"Austin"_s);
    const auto added = list.Add(u"Main"_s, u"02"_s, u"P123"_s, u"lot-pw"_s, 9000, u"T-9"_s,
                                u"Harbor Auto"_s, true, jurisdiction, salesTax, carTax, county,
                                phone2, phone1, fax, address, u"Pat Owner"_s);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(list.item(u"02"_s), added);
    EXPECT_EQ(added->locationName(), u"Main"_s);
    EXPECT_EQ(added->DealerNumber(), u"P123"_s);
    EXPECT_EQ(added->Password(), u"lot-pw"_s);
    EXPECT_EQ(added->Port(), 9000);
    EXPECT_EQ(added->TaxNumber(), u"T-9"_s);
    EXPECT_EQ(added->companyName(), u"Harbor Auto"_s);
    EXPECT_TRUE(added->isActiveLocation());
    EXPECT_EQ(added->companyOwner(), u"Pat Owner"_s);
    EXPECT_EQ(&added->county(), county.get());
    EXPECT_EQ(&added->taxJurisdiction(), jurisdiction.get());
    EXPECT_EQ(&added->CurrentSalesTax(), salesTax.get());
    EXPECT_EQ(&added->currentCarSalesTax(), carTax.get());
    EXPECT_EQ(&added->Phone1(), phone1.get());
    EXPECT_EQ(&added->address(), address.get());
    EXPECT_THROW(list.Add(u"Twin"_s, u"02"_s, {}, {}, 0, {}, {}, false, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, {}),
                 RaisedError);
    EXPECT_EQ(list.Count(), 1);

    qevClsDealer lot;
    lot.setId(u"03"_s);
    lot.setPassword(u"second-pw"_s);
    lot.address().setStreet(u"1 Main St"_s);
    list.addLocation(lot);
    lot.address().setStreet(u"2 Main St"_s);
    lot.county().setCountyName(u"Hays"_s);
    EXPECT_EQ(list.item(u"03"_s)->address().Street(), u"2 Main St"_s);
    EXPECT_EQ(list.item(u"03"_s)->county().CountyName(), u"Hays"_s);
    EXPECT_EQ(list.item(u"03"_s)->Password(), u"second-pw"_s);
}

TEST_F(LocationList, AnAbsentPositionOrIdIsAnErrorAndRemoveTakesAnId)
{
    qevClsLocationList list;
    list.fillList();
    ASSERT_EQ(list.Count(), 3);
    const auto raisesMissing = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const RaisedError& error) {
            return error.number() == RaisedError::SubscriptOutOfRange;
        }
        return false;
    };
    EXPECT_TRUE(raisesMissing([&] { list.item(u"ZZ"_s); }));
    EXPECT_TRUE(raisesMissing([&] { list.item(4); }));
    EXPECT_TRUE(raisesMissing([&] { list.item(0); }));
    EXPECT_TRUE(raisesMissing([&] { list.Remove(u"ZZ"_s); }));
    EXPECT_TRUE(raisesMissing([&] { list.Remove(4); }));
    EXPECT_EQ(list.Count(), 3) << "a refused removal takes nothing out";

    list.Remove(u"ab"_s);
    EXPECT_EQ(ids(list), (QStringList{u"01"_s, u"CD"_s}));
    EXPECT_FALSE(list.contains(u"AB"_s));
}
