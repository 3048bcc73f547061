#include "deal/qevClsDealer.h"

#include "DealPartsFixture.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "deal/qevClsTax.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "support/FakeComboSink.h"

#include <QDomDocument>

namespace qevClsDealerTestSupport {

// A location that passes validation.
void fillValid(qevClsDealer& location)
{
    location.setId(QStringLiteral("02"));
    location.setLocationName(QStringLiteral("North Lot"));
    location.setCompanyName(QStringLiteral("Harbor Auto Sales"));
    location.address().setStreet(QStringLiteral("12 Main St"));
    location.address().setCity(QStringLiteral("Springfield"));
    location.address().setState(QStringLiteral("TX"));
    location.address().setZip(QStringLiteral("75001"));
    location.Phone1().setNumber(QStringLiteral("(214) 555-0100"));
    location.Fax().setNumber(QStringLiteral("(214) 555-0101"));
    location.setDealerNumber(QStringLiteral("P12345"));
    location.setTaxNumber(QStringLiteral("TX-998877"));
    location.county().setId(0);
    location.taxJurisdiction().setId(0);
    location.CurrentSalesTax().setTaxID(0);
    location.currentCarSalesTax().setTaxID(0);
    location.setPort(5150);
    location.setPassword(QStringLiteral("lot-secret"));
    location.setIsActiveLocation(true);
    location.setCompanyOwner(QStringLiteral("Pat Owner"));
}

} // namespace qevClsDealerTestSupport

using qevClsDealerTestSupport::fillValid;

class qevClsDealerTest : public DealPartsTest {};

TEST(qevClsDealer, EmptyLocationGivesTheChecksInOrder)
{
    const qevClsDealer location;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(location.verifyClass(errors));
    const QStringList all = messagesOf(errors);
    ASSERT_GE(all.size(), 11);
    const QStringList expected{
        QStringLiteral("Company name is missing from Location."),
        QStringLiteral("County is missing."),
        QStringLiteral("Current car sales tax is missing."),
        QStringLiteral("Current sales tax is missing."),
        QStringLiteral("Dealer number is missing."),
        QStringLiteral("Location name is missing."),
        QStringLiteral("Location phone 1 is missing."),
        QStringLiteral("Location password is missing."),
        QStringLiteral("Port is missing from Location."),
        QStringLiteral("Tax Jurisdiction is missing."),
        QStringLiteral("Tax number is missing."),
    };
    EXPECT_EQ(all.mid(all.size() - 11), expected);
    // The address's own messages come first.
    qevClsErrorMsgs addressOnly;
    qevClsAddress().verifyClass(addressOnly, true);
    EXPECT_EQ(all.first(all.size() - 11), messagesOf(addressOnly));
}

TEST(qevClsDealer, LengthLimits)
{
    struct Case {
        void (*apply)(qevClsDealer&);
        const char* message;
    };
    const Case cases[] = {
        {[](qevClsDealer& l) { l.setDealerNumber(QString(9, QLatin1Char('D'))); },
         "Dealer number must be 8 characters or less."},
        {[](qevClsDealer& l) { l.setLocationName(QString(31, QLatin1Char('L'))); },
         "Location name must be 30 characters or less."},
        {[](qevClsDealer& l) { l.setCompanyName(QString(51, QLatin1Char('C'))); },
         "Location Company name must be 50 characters or less."},
        {[](qevClsDealer& l) { l.setTaxNumber(QString(21, QLatin1Char('T'))); },
         "Tax number must be 20 characters or less."},
        {[](qevClsDealer& l) { l.setPassword(QString(51, QLatin1Char('p'))); },
         "Location password must be 50 characters or less."},
        {[](qevClsDealer& l) { l.Phone2().setNumber(QStringLiteral("555")); },
         "Location phone 2  must be in format (###) ###-####."},
    };
    for (const Case& c : cases) {
        qevClsDealer location;
        fillValid(location);
        c.apply(location);
        qevClsErrorMsgs errors;
        EXPECT_FALSE(location.verifyClass(errors));
        EXPECT_EQ(messagesOf(errors), QStringList{QString::fromLatin1(c.message)});
    }
    // At the limits, and with a stored hash longer than 50: no message.
    qevClsDealer atLimits;
    fillValid(atLimits);
    atLimits.setDealerNumber(QString(8, QLatin1Char('D')));
    atLimits.setLocationName(QString(30, QLatin1Char('L')));
    atLimits.setPassword(PasswordHash::hash(QStringLiteral("x")));
    qevClsErrorMsgs errors;
    EXPECT_TRUE(atLimits.verifyClass(errors)) << errors.Display().toStdString();
}

TEST(qevClsDealer, ListThatAlreadyHoldsAMessageFails)
{
    qevClsDealer location;
    fillValid(location);
    qevClsErrorMsgs errors;
    errors.Add(QStringLiteral("earlier"));
    EXPECT_FALSE(location.verifyClass(errors));
    EXPECT_EQ(errors.Count(), 1);
}

TEST_F(qevClsDealerTest, FirstSaveInsertsSecondUpdatesAndThePasswordIsStoredHashed)
{
    qevClsDealer location;
    fillValid(location);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(location.addToDB(errors)) << errors.Display().toStdString();
    const QString stored =
        value(QStringLiteral("SELECT LocationPassword FROM tblLocation WHERE Location_ID = '02'"))
            .toString();
    EXPECT_TRUE(PasswordHash::isHashed(stored));
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("lot-secret"), stored));
    EXPECT_EQ(location.Password(), stored);
    EXPECT_EQ(value(QStringLiteral("SELECT company_owner FROM tblInitialValues")).toString(),
              QStringLiteral("Pat Owner"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT Port FROM tblLocation WHERE Location_ID = '02'")).toInt(),
        5150);

    location.setLocationName(QStringLiteral("North Lot 2"));
    ASSERT_TRUE(location.addToDB(errors));
    EXPECT_EQ(count(QStringLiteral("tblLocation"), QStringLiteral("Location_ID = '02'")), 1);
    EXPECT_EQ(
        value(QStringLiteral("SELECT Location_Name FROM tblLocation WHERE Location_ID = '02'"))
            .toString(),
        QStringLiteral("North Lot 2"));
    // A stored hash goes back unchanged.
    EXPECT_EQ(
        value(QStringLiteral("SELECT LocationPassword FROM tblLocation WHERE Location_ID = '02'"))
            .toString(),
        stored);
    EXPECT_TRUE(value(QStringLiteral("SELECT Locked_By FROM tblLocation WHERE Location_ID = '02'"))
                    .isNull());
}

TEST_F(qevClsDealerTest, ClearPasswordOfAnOlderDatabaseIsHashedAtTheNextSave)
{
    execute(QStringLiteral("UPDATE tblLocation SET LocationPassword = 'old-plain' "
                           "WHERE Location_ID = '01'"));
    qevClsDealer location;
    fillValid(location);
    location.setId(QStringLiteral("01"));
    location.setPassword(QStringLiteral("old-plain")); // as the location list reads it
    qevClsErrorMsgs errors;
    ASSERT_TRUE(location.addToDB(errors)) << errors.Display().toStdString();
    const QString stored =
        value(QStringLiteral("SELECT LocationPassword FROM tblLocation WHERE Location_ID = '01'"))
            .toString();
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("old-plain"), stored));
}

TEST_F(qevClsDealerTest, ClientInfoOnlyLeavesTheCompanyOwnerAlone)
{
    qevClsDealer location;
    fillValid(location);
    location.setClientInfoOnly(true);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(location.addToDB(errors));
    EXPECT_TRUE(value(QStringLiteral("SELECT company_owner FROM tblInitialValues")).isNull());
}

TEST_F(qevClsDealerTest, RowLockedByAnotherWorkstationIsRefusedAndNothingChanges)
{
    execute(QStringLiteral("UPDATE tblLocation SET Locked_By = '77' WHERE Location_ID = '01'"));
    qevClsDealer location;
    fillValid(location);
    location.setId(QStringLiteral("01"));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(location.addToDB(errors));
    EXPECT_EQ(messagesOf(errors), QStringList{QStringLiteral("Record is locked")});
    EXPECT_EQ(
        value(QStringLiteral("SELECT Location_Name FROM tblLocation WHERE Location_ID = '01'"))
            .toString(),
        QStringLiteral("Main Lot"));
    EXPECT_TRUE(value(QStringLiteral("SELECT company_owner FROM tblInitialValues")).isNull());
    EXPECT_EQ(location.Password(), QStringLiteral("lot-secret"));
}

TEST_F(qevClsDealerTest, EmptyIdIsRefusedButAnEmptyNameIsStored)
{
    // A location keyed by the empty text would stand for "no location" in
    // every list and record; its name is only checked by verifyClass.
    qevClsDealer keyless;
    fillValid(keyless);
    keyless.setId(QString());
    qevClsErrorMsgs errors;
    EXPECT_FALSE(keyless.addToDB(errors));
    EXPECT_EQ(messagesOf(errors), QStringList{QStringLiteral("Location id is missing.")});
    EXPECT_EQ(count(QStringLiteral("tblLocation")), 2);

    qevClsDealer nameless;
    fillValid(nameless);
    nameless.setId(QStringLiteral("03"));
    nameless.setLocationName(QString());
    qevClsErrorMsgs stored;
    ASSERT_TRUE(nameless.addToDB(stored)) << stored.Display().toStdString();
    EXPECT_EQ(stored.Count(), 0);
    EXPECT_EQ(
        value(QStringLiteral("SELECT Location_Name FROM tblLocation WHERE Location_ID = '03'"))
            .toString(),
        QString());
    EXPECT_EQ(count(QStringLiteral("tblLocation")), 3);
}

TEST_F(qevClsDealerTest, FromIdLoadsThePrintingData)
{
    execute(QStringLiteral(
        "UPDATE tblLocation SET Name_of_Company = 'Harbor Auto', Location_Name = 'Main Lot', "
        "Street = '1 Bay Rd', City = 'Port', State = 'TX', Zip = '75002', Phone_1 = NULL, "
        "Fax = '(214) 555-0199', Phone_2 = '(214) 555-0198', Dealer_Number = 'P1', "
        "Tax_Number = 'T1' WHERE Location_ID = '01'"));
    execute(QStringLiteral("UPDATE tblInitialValues SET company_owner = 'Pat Owner'"));
    qevClsDealer location;
    location.Phone1().setNumber(QStringLiteral("(214) 555-0111"));
    location.fromID(QStringLiteral("01"));
    EXPECT_EQ(location.id(), QStringLiteral("01"));
    EXPECT_EQ(location.companyName(), QStringLiteral("Harbor Auto"));
    EXPECT_EQ(location.locationName(), QStringLiteral("Harbor Auto"));
    EXPECT_EQ(location.address().Street(), QStringLiteral("1 Bay Rd"));
    EXPECT_EQ(location.address().zip(), QStringLiteral("75002"));
    EXPECT_EQ(location.Phone1().Number(), QStringLiteral("(214) 555-0111")); // Null kept
    EXPECT_EQ(location.Fax().Number(), QStringLiteral("(214) 555-0199"));
    EXPECT_TRUE(location.Phone2().Number().isEmpty());
    EXPECT_EQ(location.DealerNumber(), QStringLiteral("P1"));
    EXPECT_EQ(location.TaxNumber(), QStringLiteral("T1"));
    EXPECT_EQ(location.companyOwner(), QStringLiteral("Pat Owner"));
}

TEST_F(qevClsDealerTest, FromIdOfAnUnknownIdLeavesIdZeroAndTheRestAsItWas)
{
    qevClsDealer location;
    fillValid(location);
    location.fromID(QStringLiteral("99"));
    EXPECT_EQ(location.id(), QStringLiteral("0"));
    EXPECT_EQ(location.companyName(), QStringLiteral("Harbor Auto Sales"));
    EXPECT_EQ(location.companyOwner(), QStringLiteral("Pat Owner"));
}

TEST_F(qevClsDealerTest, FromIdOfADamagedRowLoadsWhatItCan)
{
    execute(QStringLiteral(
        "UPDATE tblLocation SET Name_of_Company = 'Harbor Auto', Street = '1 Bay Rd', "
        "City = 'Port', Zip = '75002', Dealer_Number = 'P1', Tax_Number = 'T1' "
        "WHERE Location_ID = '01'"));
    execute(QStringLiteral("ALTER TABLE tblLocation RENAME COLUMN Street TO Street_Gone"));
    execute(QStringLiteral("ALTER TABLE tblInitialValues RENAME TO tblInitialValues_Gone"));
    qevClsDealer location;
    location.address().setStreet(QStringLiteral("9 Old Rd"));
    location.setCompanyOwner(QStringLiteral("Kept Owner"));
    EXPECT_NO_THROW(location.fromID(QStringLiteral("01")));
    EXPECT_EQ(location.id(), QStringLiteral("01"));
    EXPECT_EQ(location.companyName(), QStringLiteral("Harbor Auto"));
    EXPECT_EQ(location.address().Street(), QStringLiteral("9 Old Rd"));
    EXPECT_EQ(location.address().City(), QStringLiteral("Port"));
    EXPECT_EQ(location.address().zip(), QStringLiteral("75002"));
    EXPECT_EQ(location.DealerNumber(), QStringLiteral("P1"));
    EXPECT_EQ(location.TaxNumber(), QStringLiteral("T1"));
    EXPECT_EQ(location.companyOwner(), QStringLiteral("Kept Owner"));
}

TEST_F(qevClsDealerTest, FillLocationComboListsTheActiveLocations)
{
    FakeComboSink combo;
    qevClsDealer::fillLocationCombo(combo);
    EXPECT_EQ(combo.texts(), QStringList{QStringLiteral("01")});
    // In the order the rows were stored, not sorted by id.
    execute(QStringLiteral("INSERT INTO tblLocation (Location_ID, isActiveLocation) "
                           "VALUES ('03', TRUE)"));
    execute(QStringLiteral("INSERT INTO tblLocation (Location_ID, isActiveLocation) "
                           "VALUES ('02', TRUE)"));
    qevClsDealer::fillLocationCombo(combo);
    EXPECT_EQ(combo.texts(),
              (QStringList{QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("02")}));
    execute(QStringLiteral("UPDATE tblLocation SET isActiveLocation = FALSE"));
    qevClsDealer::fillLocationCombo(combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST(qevClsDealer, XmlRoundTripKeepsEverythingAndThePasswordOnlyAsItsHash)
{
    qevClsDealer location;
    fillValid(location);
    location.CurrentSalesTax().setTaxID(4);
    location.CurrentSalesTax().setTaxRate(0.0825);
    location.currentCarSalesTax().setTaxID(2);
    location.Phone2().setNumber(QStringLiteral("(214) 555-0102"));
    location.county().setCountyName(QStringLiteral("Dallas"));
    location.taxJurisdiction().setJurisdictionName(QStringLiteral("Harbor"));
    const QString text = location.ToString();
    EXPECT_FALSE(text.contains(QStringLiteral("lot-secret")));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(text));
    const QString sent =
        document.documentElement().firstChildElement(QStringLiteral("password")).text();
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("lot-secret"), sent)) << sent.toStdString();

    qevClsDealer back;
    back.setPassword(QStringLiteral("kept"));
    back.FromString(text);
    EXPECT_EQ(back.ToString(), text);
    EXPECT_EQ(back.Password(), sent);
    // A form without a password leaves the one the object holds.
    qevClsDealer unset;
    fillValid(unset);
    unset.setPassword(QString());
    qevClsDealer keeps;
    keeps.setPassword(QStringLiteral("kept"));
    keeps.FromString(unset.ToString());
    EXPECT_EQ(keeps.Password(), QStringLiteral("kept"));
    EXPECT_EQ(back.CurrentSalesTax().TaxID(), 4);
    EXPECT_EQ(back.CurrentSalesTax().TypeOfTax(), 2);
    EXPECT_EQ(back.currentCarSalesTax().TaxID(), 2);
    EXPECT_EQ(back.currentCarSalesTax().TypeOfTax(), 1);
    EXPECT_EQ(back.county().CountyName(), QStringLiteral("Dallas"));
    EXPECT_EQ(back.taxJurisdiction().JurisdictionName(), QStringLiteral("Harbor"));
    EXPECT_TRUE(back.isActiveLocation());
    EXPECT_EQ(back.Port(), 5150);
}

TEST(qevClsDealer, FreshObjectRoundTripAndMissingPort)
{
    const qevClsDealer fresh;
    qevClsDealer back;
    back.FromString(fresh.ToString());
    EXPECT_EQ(back.CurrentSalesTax().TaxID(), -1);
    EXPECT_EQ(back.currentCarSalesTax().TaxID(), -1);
    EXPECT_TRUE(back.companyName().isEmpty());
    EXPECT_TRUE(back.Password().isEmpty());
    EXPECT_EQ(back.Port(), 0);

    qevClsDealer source;
    source.setPort(9);
    source.setId(QStringLiteral("05"));
    QString text = source.ToString();
    ASSERT_TRUE(text.contains(QStringLiteral("<port>9</port>")));
    text.remove(QStringLiteral("<port>9</port>"));
    qevClsDealer noPort;
    noPort.setPort(9);
    noPort.FromString(text);
    EXPECT_EQ(noPort.Port(), 0);
    EXPECT_EQ(noPort.id(), QStringLiteral("05"));
}
