#include "admin/qevClsLocationList.h"

#include "AdminRecordsFixture.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "common/RaisedError.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "support/FakeComboSink.h"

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
