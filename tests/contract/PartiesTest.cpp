#include "QtPrinters.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"

#include <QDomElement>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(PartiesTest, AddressChecks)
{
    fuvClsAddress address;
    const struct {
        const char* text;
        bool state;
        bool zip;
    } cases[] = {{"tx", true, false},         {"TX", true, false},    {"T", false, false},
                 {"TEX", false, false},       {"T1", false, false},   {"", false, false},
                 {"75201", false, true},      {"     ", false, true}, {"7520", false, false},
                 {"75201-1234", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(address.ValidState(QString::fromLatin1(c.text)), c.state) << c.text;
        EXPECT_EQ(address.ValidZipCode(QString::fromLatin1(c.text)), c.zip) << c.text;
    }
}

TEST(PartiesTest, AddressNormalisesAndFormsItsText)
{
    fuvClsAddress address;
    EXPECT_EQ(address.address(), QStringLiteral(", ,  "));
    address.setStreet(QStringLiteral("12  main st"));
    address.setCity(QStringLiteral("  fort   WORTH "));
    address.setState(QStringLiteral("tx"));
    address.setZipCode(QStringLiteral("76102"));
    EXPECT_EQ(address.Street(), QStringLiteral("12  main st"));
    EXPECT_EQ(address.City(), QStringLiteral("Fort Worth"));
    EXPECT_EQ(address.address(), QStringLiteral("12  main st, Fort Worth, TX 76102"));
    EXPECT_TRUE(address.Valid());
}

TEST(PartiesTest, PhoneRule)
{
    fuvClsPhone phone;
    EXPECT_TRUE(phone.ValidNumber(QStringLiteral("(817) 555-1234")));
    EXPECT_FALSE(phone.ValidNumber(QStringLiteral("817-555-1234")));
    EXPECT_FALSE(phone.ValidNumber(QStringLiteral("(817)555-1234")));
    EXPECT_FALSE(phone.ValidNumber(QString()));
    phone.setNumber(QStringLiteral("not a number"));
    EXPECT_EQ(phone.Number(), QStringLiteral("not a number")) << "stored as typed";
}

TEST(PartiesTest, PersonReplacesInvalidIdentityValues)
{
    fuvClsPerson person;
    person.setSSN(QStringLiteral("123456789"));
    EXPECT_EQ(person.SSN(), QString());
    person.setSSN(QStringLiteral("123-45-6789"));
    EXPECT_EQ(person.SSN(), QStringLiteral("123-45-6789"));

    person.setDriverLicense(QStringLiteral("ab 12c"));
    EXPECT_EQ(person.DriverLicense(), QStringLiteral("AB 12C"));
    person.setDriverLicense(QString(21, QLatin1Char('A')));
    EXPECT_EQ(person.DriverLicense(), QString());
    person.setDriverLicense(QStringLiteral("AB-12"));
    EXPECT_EQ(person.DriverLicense(), QString());

    const QDate today = QDate::currentDate();
    person.setDateOfBirth(today.addDays(1));
    EXPECT_EQ(person.DateOfBirth(), today);
    EXPECT_FALSE(person.ValidDateOfBirth());
    person.setDateOfBirth(today.addDays(-1));
    EXPECT_EQ(person.DateOfBirth(), today.addDays(-1));

    EXPECT_EQ(person.Name(), QStringLiteral(" "));
    person.setFirstName(QStringLiteral("  mary\tANNE  o'neil-SMITH "));
    EXPECT_EQ(person.FirstName(), QStringLiteral("Mary Anne O'neil-smith"));
}

TEST(PartiesTest, PersonValidityNeedsEveryPhoneButTheBuyerCheckDoesNot)
{
    fuvClsPerson person;
    person.setFirstName(QStringLiteral("Ann"));
    person.setLastName(QStringLiteral("Lee"));
    person.address()->setStreet(QStringLiteral("1 Elm"));
    person.address()->setCity(QStringLiteral("Waco"));
    person.address()->setZipCode(QStringLiteral("76701"));
    EXPECT_TRUE(person.ValidName());
    EXPECT_TRUE(person.ValidAddress());
    EXPECT_FALSE(person.Valid());
}

TEST(PartiesTest, CopiesPassThroughTheLets)
{
    fuvClsCompany company;
    company.setName(QStringLiteral("Lone Star Autos"));
    company.Phone()->setNumber(QStringLiteral("(214) 555-0100"));
    company.Fax()->setNumber(QStringLiteral("(214) 555-0101"));
    company.address()->setCity(QStringLiteral("dallas"));
    const auto companyCopy = company.copy();
    EXPECT_EQ(companyCopy->Name(), company.Name());
    EXPECT_EQ(companyCopy->Phone()->Number(), QStringLiteral("(214) 555-0100"));
    EXPECT_EQ(companyCopy->address()->City(), QStringLiteral("Dallas"));
    EXPECT_NE(companyCopy->address(), company.address());
    EXPECT_EQ(companyCopy->Fax()->Number(), QString());

    fuvClsPerson person;
    person.setId(42);
    person.setIncludeOnTitle(true);
    person.setLastName(QStringLiteral("lee"));
    const auto personCopy = person.copy();
    EXPECT_EQ(personCopy->id(), 42);
    EXPECT_EQ(personCopy->LastName(), QStringLiteral("Lee"));
    EXPECT_FALSE(personCopy->IncludeOnTitle());
}

TEST(PartiesTest, HeldObjectsAreRelayedUntilReplaced)
{
    fuvClsCompany company;
    QSignalSpy changes(&company, &fuvClsCompany::Change);
    const auto oldPhone = company.Phone();
    oldPhone->setNumber(QStringLiteral("(214) 555-0100"));
    EXPECT_EQ(changes.count(), 1);
    company.setPhone(QSharedPointer<fuvClsPhone>::create());
    EXPECT_EQ(changes.count(), 2);
    oldPhone->setNumber(QStringLiteral("(214) 555-0199"));
    EXPECT_EQ(changes.count(), 2);
    company.Phone()->setNumber(QStringLiteral("(214) 555-0199"));
    EXPECT_EQ(changes.count(), 3);
}

TEST(PartiesTest, PersonXmlKeepsWhatItCarries)
{
    fuvClsPerson person;
    person.setId(7);
    person.setQbid(QStringLiteral("QB-1"));
    person.setEditSequence(3);
    person.setIncludeOnTitle(true);
    person.setSSN(QStringLiteral("123-45-6789"));
    person.setDriverLicense(QStringLiteral("D1234567"));
    person.setDateOfBirth(QDate(1980, 7, 4));
    person.setFirstName(QStringLiteral("Ann"));
    person.setLastName(QStringLiteral("Lee"));
    person.address()->setStreet(QStringLiteral("1 Elm & Oak <rear>"));
    person.WorkPhone()->setNumber(QStringLiteral("(254) 555-0123"));

    const QDomElement element = person.ExportElement(QStringLiteral("Buyer1"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("DateOfBirth")).text(),
              QStringLiteral("7/4/1980"));
    fuvClsPerson read;
    ASSERT_TRUE(read.ImportElement(element));
    EXPECT_EQ(read.id(), -1);
    EXPECT_EQ(read.qbid(), QString());
    EXPECT_EQ(read.EditSequence(), 0);
    EXPECT_FALSE(read.IncludeOnTitle());
    EXPECT_EQ(read.SSN(), person.SSN());
    EXPECT_EQ(read.DriverLicense(), person.DriverLicense());
    EXPECT_EQ(read.DateOfBirth(), QDate(1980, 7, 4));
    EXPECT_EQ(read.Name(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(read.address()->Street(), person.address()->Street());
    EXPECT_EQ(read.WorkPhone()->Number(), QStringLiteral("(254) 555-0123"));

    QDomElement withoutPhone = person.ExportElement(QStringLiteral("Buyer1"));
    withoutPhone.removeChild(withoutPhone.firstChildElement(QStringLiteral("MiscPhone")));
    EXPECT_FALSE(fuvClsPerson().ImportElement(withoutPhone));
}

} // namespace
