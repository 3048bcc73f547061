#include "admin/qevClsCounty.h"

#include "AdminRecordsFixture.h"
#include "admin/qevClsCounties.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsTaxJurisdictions.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "support/FakeComboSink.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

void fill(qevClsCounty& county)
{
    county.setCountyName(u"Travis"_s);
    county.setTaxAssesor(u"Bruce Elfant"_s);
    county.TaxOfficePhone().setNumber(u"(512) 854-9473"_s);
    county.AppraisalDistrictPhone().setNumber(u"(512) 834-9317"_s);
    county.setAppraisalDistrict(u"Travis Central"_s);
    county.setAppraisalDistrictAccountNumber(u"A-1234"_s);
    for (qevClsAddress* address : {&county.assessorAddress(), &county.appraisalAddress()}) {
        address->setStreet(u"5501 Airport Blvd"_s);
        address->setCity(u"Austin"_s);
        address->setState(u"TX"_s);
        address->setZip(u"78751"_s);
    }
}

QStringList messages(const qevClsErrorMsgs& errors)
{
    return errors.Display().split(u"\r\n"_s, Qt::SkipEmptyParts);
}

class CountyRecords : public AdminRecordsTest {};

} // namespace

TEST_F(CountyRecords, VerifyClassNamesEachProblemWithItsLabel)
{
    const QString fifty(50, u'x');
    const QString long51(51, u'x');
    const struct {
        const char* what;
        std::function<void(qevClsCounty&)> change;
        QStringList expected;
    } cases[] = {
        {"complete", [](qevClsCounty&) {}, {}},
        {"fifty characters", [&](qevClsCounty& c) { c.setCountyName(fifty); }, {}},
        {"no name", [](qevClsCounty& c) { c.setCountyName({}); }, {u"County name is missing."_s}},
        {"long name",
         [&](qevClsCounty& c) { c.setCountyName(long51); },
         {u"County name must be 50 characters or less."_s}},
        {"no assessor",
         [](qevClsCounty& c) { c.setTaxAssesor({}); },
         {u"Tax Assessor is missing."_s}},
        {"long assessor",
         [&](qevClsCounty& c) { c.setTaxAssesor(long51); },
         {u"Tax Assesor must be 50 characters or less."_s}},
        {"no district",
         [](qevClsCounty& c) { c.setAppraisalDistrict({}); },
         {u"Appraisal District is missing."_s}},
        {"no account",
         [](qevClsCounty& c) { c.setAppraisalDistrictAccountNumber({}); },
         {u"Apraisal district account number is missing."_s}},
        {"long account",
         [&](qevClsCounty& c) { c.setAppraisalDistrictAccountNumber(long51); },
         {u"Appraisal district account number must be 50 characters or less."_s}},
        {"both cities missing",
         [](qevClsCounty& c) {
             c.assessorAddress().setCity({});
             c.appraisalAddress().setCity({});
         },
         {u"City is missing."_s, u"City is missing."_s}},
    };
    for (const auto& c : cases) {
        qevClsCounty county;
        fill(county);
        c.change(county);
        qevClsErrorMsgs errors;
        EXPECT_EQ(county.verifyClass(errors), c.expected.isEmpty()) << c.what;
        EXPECT_EQ(messages(errors), c.expected) << c.what;
    }
    qevClsCounty county;
    fill(county);
    county.TaxOfficePhone().setNumber({});
    qevClsErrorMsgs errors;
    EXPECT_FALSE(county.verifyClass(errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_TRUE(messages(errors).at(0).startsWith(u"Tax Office Phone Number"_s));
}

TEST_F(CountyRecords, AddThenRenameKeepsTheIdAndLeavesBlankFieldsAsStored)
{
    qevClsCounty county;
    fill(county);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(county.addToDB(errors)) << errors.Display().toStdString();
    const qint32 id = county.id();
    EXPECT_GT(id, 0);
    county.setCountyName(u"Travis County"_s);
    county.setTaxAssesor({});
    county.assessorAddress().setCity({});
    ASSERT_TRUE(county.addToDB(errors));
    EXPECT_EQ(county.id(), id);
    const auto c = connection();
    EXPECT_EQ(c->scalar(u"SELECT COUNT(*) FROM tblCounties WHERE ID = ?"_s, {id}).toInt(), 1);
    EXPECT_EQ(c->scalar(u"SELECT County FROM tblCounties WHERE ID = ?"_s, {id}).toString(),
              u"Travis County"_s);
    // A cleared field keeps what the row holds; only the name is always written.
    EXPECT_EQ(c->scalar(u"SELECT Tax_Assessor FROM tblCounties WHERE ID = ?"_s, {id}).toString(),
              u"Bruce Elfant"_s);
    EXPECT_EQ(
        c->scalar(u"SELECT Tax_Assessor_City FROM tblCounties WHERE ID = ?"_s, {id}).toString(),
        u"Austin"_s);
    qevClsCounty gone;
    gone.setId(999);
    gone.setCountyName(u"Nowhere"_s);
    EXPECT_FALSE(gone.addToDB(errors));
    EXPECT_EQ(errors.Display(), u"Cannot find county to edit."_s);
}

TEST_F(CountyRecords, FirstIdInAnEmptyTableIsOne)
{
    connection()->execute(u"DELETE FROM tblCounties"_s);
    connection()->execute(u"DELETE FROM tblTaxJurisdictions"_s);
    qevClsCounty county;
    fill(county);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(county.addToDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(county.id(), 1);
    qevClsTaxJurisdiction jurisdiction;
    jurisdiction.setJurisdictionName(u"Austin ISD"_s);
    jurisdiction.invTax().setTaxRate(0.0021);
    ASSERT_TRUE(jurisdiction.addToDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(jurisdiction.id(), 1);
}

TEST_F(CountyRecords, TextFormRoundTripsANewCounty)
{
    qevClsCounty county;
    fill(county);
    const QString text = county.ToString();
    EXPECT_TRUE(text.contains(u"<id>-1</id>"_s)) << text.toStdString();
    qevClsCounty read;
    read.FromString(text);
    EXPECT_EQ(read.ToString(), text);
    EXPECT_EQ(read.id(), -1);
    EXPECT_EQ(read.assessorAddress().City(), u"Austin"_s);
    EXPECT_EQ(read.TaxOfficePhone().Number(), county.TaxOfficePhone().Number());

    qevClsTaxJurisdiction jurisdiction;
    jurisdiction.setJurisdictionName(u"Austin ISD"_s);
    jurisdiction.invTax().setTaxID(4);
    jurisdiction.invTax().setTaxRate(0.0021);
    qevClsTaxJurisdiction back;
    back.FromString(jurisdiction.ToString());
    EXPECT_EQ(back.JurisdictionName(), u"Austin ISD"_s);
    EXPECT_EQ(back.invTax().TaxID(), 4);
    EXPECT_EQ(back.ToString(), jurisdiction.ToString());
}

TEST_F(CountyRecords, JurisdictionVerifyClass)
{
    const struct {
        QString name;
        qint32 taxId;
        QStringList expected;
    } cases[] = {
        {QString(50, u'j'), 3, {}},
        {QString(51, u'j'), 3, {u"Tax Jurisdiction must be 50 characters or less."_s}},
        {u""_s, -1, {u"Tax Jurisdiction name is missing."_s, u"Inventory tax is missing."_s}},
    };
    for (const auto& c : cases) {
        qevClsTaxJurisdiction jurisdiction;
        jurisdiction.setJurisdictionName(c.name);
        jurisdiction.invTax().setTaxID(c.taxId);
        qevClsErrorMsgs errors;
        EXPECT_EQ(jurisdiction.verifyClass(errors), c.expected.isEmpty());
        EXPECT_EQ(messages(errors), c.expected);
    }
}

TEST_F(CountyRecords, ListsKeepOneNamePerCaseAndLeaveOutRowZero)
{
    for (const QString& name : {u"Travis"_s, u"travis"_s, u"Bexar"_s}) {
        qevClsCounty county;
        fill(county);
        county.setCountyName(name);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(county.addToDB(errors));
    }
    qevClsCounties counties;
    counties.fillList();
    ASSERT_EQ(counties.Count(), 2);
    EXPECT_EQ(counties.item(1)->CountyName(), u"Bexar"_s);
    EXPECT_EQ(counties.item(u"TRAVIS"_s)->assessorAddress().City(), u"Austin"_s);
    FakeComboSink combo;
    counties.fillCombo(combo);
    EXPECT_EQ(combo.count(), 2);
    // The combo of every row lists the reserved county 0 too.
    qevClsCounty::fillCountyCombo(combo);
    EXPECT_EQ(combo.count(), 4);

    const auto c = connection();
    c->execute(u"INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (7, 0.002)"_s);
    c->execute(u"INSERT INTO tblTaxJurisdictions (ID, Tax_Jurisdiction, Current_Inv_Tax_ID) "
               "VALUES (5, 'Round Rock ISD', 7), (6, 'Orphan ISD', 99)"_s);
    qevClsTaxJurisdictions jurisdictions;
    jurisdictions.fillList();
    ASSERT_EQ(jurisdictions.Count(), 1);
    EXPECT_EQ(jurisdictions.item(1)->JurisdictionName(), u"Round Rock ISD"_s);
    EXPECT_NEAR(jurisdictions.item(1)->invTax().TaxRate(), 0.002, 1e-9);
    qevClsTaxJurisdiction::fillTaxJurisdictionCombo(combo);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), u"Orphan ISD"_s);
    EXPECT_EQ(combo.itemData(1).toInt(), 5);
}

// The jurisdiction points at the inventory tax row it was given: a second
// row with the same rate is not traded for the lowest one, and a rate
// outside 0-1 does not stop the save.
TEST_F(CountyRecords, JurisdictionSaveKeepsItsInventoryTaxRowAsGiven)
{
    const auto c = connection();
    c->execute(u"INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (3, 0.002), (8, 0.002)"_s);
    const struct {
        qint32 taxId;
        double rate;
    } cases[] = {{8, 0.002}, {3, 0.002}, {8, 4.5}};
    for (const auto& given : cases) {
        qevClsTaxJurisdiction jurisdiction;
        jurisdiction.setJurisdictionName(u"Austin ISD %1"_s.arg(given.taxId));
        jurisdiction.invTax().setTaxID(given.taxId);
        jurisdiction.invTax().setTaxRate(given.rate);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(jurisdiction.addToDB(errors)) << errors.Display().toStdString();
        EXPECT_EQ(c->scalar(u"SELECT Current_Inv_Tax_ID FROM tblTaxJurisdictions WHERE ID = ?"_s,
                            {jurisdiction.id()})
                      .toInt(),
                  given.taxId);
        EXPECT_EQ(jurisdiction.invTax().TaxID(), given.taxId);
    }
    // Nothing was written to the inventory tax rows.
    EXPECT_EQ(c->scalar(u"SELECT COUNT(*) FROM tblInventoryTax"_s).toInt(), 3);
    EXPECT_NEAR(c->scalar(u"SELECT Tax_Rate FROM tblInventoryTax WHERE ID = 8"_s).toDouble(), 0.002,
                1e-12);
}

// A record that came from the main server carries an id this database may
// not hold yet: with clientInfoOnly it is inserted under that id, without
// it the save is refused and nothing is written.
TEST_F(CountyRecords, ClientInfoOnlyInsertsAMissingIdElseTheSaveIsRefused)
{
    for (const bool clientInfoOnly : {false, true}) {
        SCOPED_TRACE(clientInfoOnly);
        qevClsCounty county;
        fill(county);
        county.setId(clientInfoOnly ? 41 : 40);
        county.setClientInfoOnly(clientInfoOnly);
        EXPECT_EQ(county.clientInfoOnly(), clientInfoOnly);
        qevClsErrorMsgs errors;
        EXPECT_EQ(county.addToDB(errors), clientInfoOnly);
        EXPECT_EQ(messages(errors),
                  clientInfoOnly ? QStringList() : QStringList{u"Cannot find county to edit."_s});
        EXPECT_EQ(connection()
                      ->scalar(u"SELECT COUNT(*) FROM tblCounties WHERE ID = ? AND County = ?"_s,
                               {county.id(), u"Travis"_s})
                      .toInt(),
                  clientInfoOnly ? 1 : 0);

        qevClsTaxJurisdiction jurisdiction;
        jurisdiction.setJurisdictionName(u"Travis ISD"_s);
        jurisdiction.invTax().setTaxID(0);
        jurisdiction.setId(clientInfoOnly ? 51 : 50);
        jurisdiction.setClientInfoOnly(clientInfoOnly);
        EXPECT_EQ(jurisdiction.clientInfoOnly(), clientInfoOnly);
        qevClsErrorMsgs jurisdictionErrors;
        EXPECT_EQ(jurisdiction.addToDB(jurisdictionErrors), clientInfoOnly);
        EXPECT_EQ(messages(jurisdictionErrors),
                  clientInfoOnly ? QStringList()
                                 : QStringList{u"Cannot find Tax Jurisdiction to edit."_s});
        EXPECT_EQ(connection()
                      ->scalar(u"SELECT COUNT(*) FROM tblTaxJurisdictions WHERE ID = ?"_s,
                               {jurisdiction.id()})
                      .toInt(),
                  clientInfoOnly ? 1 : 0);
    }
}

// The lists' Add builds the member from its values and takes the given
// objects over; a name listed already (letter case ignored) adds nothing.
TEST_F(CountyRecords, ListsAddFromValuesTakingTheObjectsOver)
{
    qevClsCounties counties;
    auto districtPhone = std::make_shared<qevClsPhoneNumbers>();
    districtPhone->setNumber(u"(512) 834-9317"_s);
    auto taxPhone = std::make_shared<qevClsPhoneNumbers>();
    taxPhone->setNumber(u"(512) 854-9473"_s);
    auto appraisal = std::make_shared<qevClsAddress>();
    appraisal->setCity(u"Austin"_s);
    auto assessor = std::make_shared<qevClsAddress>();
    assessor->setCity(u"Round Rock"_s);
    const auto added = counties.Add(u"Travis"_s, u"Bruce Elfant"_s, u"Travis Central"_s,
                                    u"A-1234"_s, 7, districtPhone, taxPhone, appraisal, assessor);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->id(), 7);
    EXPECT_EQ(added->TaxAssesor(), u"Bruce Elfant"_s);
    EXPECT_EQ(added->AppraisalDistrict(), u"Travis Central"_s);
    EXPECT_EQ(added->AppraisalDistrictAccountNumber(), u"A-1234"_s);
    EXPECT_EQ(added->TaxOfficePhone().Number(), u"(512) 854-9473"_s);
    EXPECT_EQ(added->assessorAddress().City(), u"Round Rock"_s);
    // Taken over, not copied: a later change to the object shows in the member.
    appraisal->setCity(u"Pflugerville"_s);
    EXPECT_EQ(counties.item(u"travis"_s)->appraisalAddress().City(), u"Pflugerville"_s);
    EXPECT_EQ(counties.Add(u"TRAVIS"_s, {}, {}, {}, 8, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(counties.Count(), 1);
    // addCounty shares the given county's address and phone objects.
    qevClsCounty hays;
    fill(hays);
    hays.setCountyName(u"Hays"_s);
    const auto shared = counties.addCounty(hays);
    ASSERT_NE(shared, nullptr);
    hays.assessorAddress().setStreet(u"712 S Stagecoach Trl"_s);
    EXPECT_EQ(shared->assessorAddress().Street(), u"712 S Stagecoach Trl"_s);

    qevClsTaxJurisdictions jurisdictions;
    auto invTax = std::make_shared<qevClsTax>();
    invTax->setTypeOfTax(3);
    invTax->setTaxID(4);
    invTax->setTaxRate(0.002);
    const auto isd = jurisdictions.Add(9, u"Austin ISD"_s, invTax);
    ASSERT_NE(isd, nullptr);
    EXPECT_EQ(isd->id(), 9);
    EXPECT_EQ(&isd->invTax(), invTax.get());
    EXPECT_EQ(jurisdictions.Add(10, u"austin isd"_s, nullptr), nullptr);
    EXPECT_EQ(jurisdictions.Count(), 1);
    // Clear empties the lists.
    counties.Clear();
    jurisdictions.Clear();
    EXPECT_EQ(counties.Count() + jurisdictions.Count(), 0);
}

// A position or name a list does not hold is an error to the caller, for
// both lists and both look-up and removal; a refused removal takes nothing.
TEST_F(CountyRecords, ListsRefuseAPositionOrNameTheyDoNotHold)
{
    qevClsCounties counties;
    counties.Add(u"Travis"_s, {}, {}, {}, 3, {}, {}, {}, {});
    qevClsTaxJurisdictions jurisdictions;
    jurisdictions.Add(5, u"Round Rock ISD"_s, {});
    const auto raisesMissing = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const RaisedError& error) {
            return error.number() == RaisedError::SubscriptOutOfRange;
        }
        return false;
    };
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"county by name",
         [&] {
             counties.item(u"Bexar"_s);
         }},
        {"county at 0",
         [&] {
             counties.item(0);
         }},
        {"county at 2",
         [&] {
             counties.item(2);
         }},
        {"county removed by name",
         [&] {
             counties.Remove(u"Bexar"_s);
         }},
        {"county removed at 2",
         [&] {
             counties.Remove(2);
         }},
        {"jurisdiction by name",
         [&] {
             jurisdictions.item(u"Leander ISD"_s);
         }},
        {"jurisdiction at 2",
         [&] {
             jurisdictions.item(2);
         }},
        {"jurisdiction removed by name",
         [&] {
             jurisdictions.Remove(u"Leander ISD"_s);
         }},
        {"jurisdiction removed at 0",
         [&] {
             jurisdictions.Remove(0);
         }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(raisesMissing(c.call)) << c.what;
    EXPECT_EQ(counties.Count(), 1);
    EXPECT_EQ(jurisdictions.Count(), 1);
    EXPECT_TRUE(counties.contains(u"TRAVIS"_s));
    EXPECT_FALSE(counties.contains(u"Bexar"_s));
    EXPECT_TRUE(jurisdictions.contains(u"round rock isd"_s));
    counties.Remove(u"travis"_s);
    jurisdictions.Remove(1);
    EXPECT_EQ(counties.Count() + jurisdictions.Count(), 0);
}
