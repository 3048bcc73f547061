#include "parties/qevClsPerson.h"

#include "PartiesTestSupport.h"
#include "common/LanguageSwitch.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Switches {
    bool required = true, fullName = false, address = false, bd = false, isPerson = false,
         phone = false, dl = false, addOrPhoneOrSsn = false, ssn = false;
};

bool verify(qevClsPerson& person, qevClsErrorMsgs& errors, const Switches& s)
{
    return person.verifyClass(s.required, errors, s.fullName, s.address, s.bd, s.isPerson, s.phone,
                              s.dl, s.addOrPhoneOrSsn, s.ssn);
}

// Messages after the header block (empty line, header, empty line).
QStringList ownMessages(const qevClsErrorMsgs& errors)
{
    return messagesOf(errors).mid(2);
}

void completeAddress(qevClsPerson& person)
{
    person.address()->setStreet(u"1 Main"_s);
    person.address()->setCity(u"Dallas"_s);
    person.address()->setState(u"TX"_s);
    person.address()->setZip(u"75001"_s);
}

} // namespace

TEST(qevClsPersonTest, NotRequiredWithoutCompanyOrSsnPassesWhateverElse)
{
    qevClsPerson person;
    person.setLastName(QString(30, u'x'));
    person.HomePhone()->setNumber(u"12"_s);
    qevClsErrorMsgs errors;
    Switches all{false, true, true, true, true, true, true, true, true};
    EXPECT_TRUE(verify(person, errors, all));
    EXPECT_EQ(errors.Count(), 0);
}

TEST(qevClsPersonTest, SwitchesAndMessages)
{
    struct Case {
        const char* what;
        std::function<void(qevClsPerson&)> fill;
        Switches switches;
        QStringList messages; // empty: passes
    };
    const QList<Case> cases{
        {"blank person, nothing switched on", [](qevClsPerson&) {}, {}, {}},
        {"first name of 26",
         [](qevClsPerson& p) { p.setFirstName(QString(26, u'f')); },
         {},
         {u"Customer First Name must be 25 characters or less."_s}},
        {"company name of 41",
         [](qevClsPerson& p) { p.setCompanyName(QString(41, u'c')); },
         {},
         {}},
        {"company name of 42",
         [](qevClsPerson& p) { p.setCompanyName(QString(42, u'c')); },
         {},
         {u"Customer Company Name must be 41 characters or less."_s}},
        {"SSN without hyphens",
         [](qevClsPerson& p) { p.setSSN(u"123456789"_s); },
         {},
         {u"SSN must be in format ###-##-####."_s}},
        {"company without SSN when SSN required",
         [](qevClsPerson& p) { p.setCompanyName(u"Acme"_s); },
         {.ssn = true},
         {u"SSN is missing from Customer."_s}},
        {"company needs no birth date, licence or names",
         [](qevClsPerson& p) { p.setCompanyName(u"Acme"_s); },
         {.fullName = true, .bd = true, .dl = true},
         {}},
        {"person needs them",
         [](qevClsPerson& p) { p.setFirstName(u"John"_s); },
         {.fullName = true, .bd = true, .dl = true},
         {u"Please enter a First AND Last Name, or Company Name"_s,
          u"Drivers License is missing from Customer."_s,
          u"Birthdate is missing from Customer."_s}},
        {"is-person without SSN also needs both names",
         [](qevClsPerson& p) { p.setFirstName(u"John"_s); },
         {.isPerson = true},
         {u"Customer must be a person with a SSN."_s,
          u"Please enter a First AND Last Name, or Company Name"_s}},
        {"SSN alone makes a person findable",
         [](qevClsPerson& p) { p.setSSN(u"123-45-6789"_s); },
         {.addOrPhoneOrSsn = true},
         {}},
        {"SSN alone does not make a company findable",
         [](qevClsPerson& p) {
             p.setSSN(u"123-45-6789"_s);
             p.setCompanyName(u"Acme"_s);
         },
         {.addOrPhoneOrSsn = true},
         {u"Phone number or address must be recorded to help find this customer"_s}},
        {"nothing makes a person findable",
         [](qevClsPerson& p) { p.setLastName(u"Smith"_s); },
         {.addOrPhoneOrSsn = true},
         {u"SSN, Phone number or address must be recorded to help find this customer"_s}},
        {"a complete address makes a company findable",
         [](qevClsPerson& p) {
             p.setCompanyName(u"Acme"_s);
             completeAddress(p);
         },
         {.addOrPhoneOrSsn = true},
         {}},
        {"partial phone fails under its name, no complete phone",
         [](qevClsPerson& p) { p.WorkPhone()->setNumber(u"(214) 555"_s); },
         {.phone = true},
         {u"Customer Work Phone must be in format (###) ###-####."_s,
          u"At least one phone number for Customer is required."_s}},
        {"required address",
         [](qevClsPerson& p) { p.setLastName(u"Smith"_s); },
         {.address = true},
         {u"City is missing."_s, u"Zip Code must be in format #####."_s, u"Street is missing."_s,
          u"State must be in format [A-Z][A-Z]."_s}},
    };
    for (const Case& c : cases) {
        qevClsPerson person;
        c.fill(person);
        qevClsErrorMsgs errors;
        const bool valid = verify(person, errors, c.switches);
        EXPECT_EQ(valid, c.messages.isEmpty()) << c.what;
        if (c.messages.isEmpty())
            EXPECT_EQ(errors.Count(), 0) << c.what;
        else
            EXPECT_EQ(ownMessages(errors), c.messages) << c.what;
    }
}

TEST(qevClsPersonTest, MissingMessagesFollowTheLanguageSwitch)
{
    qevClsPerson person;
    person.setLastName(u"Smith"_s);
    person.setSSN(u"123-45-6789"_s);
    Switches dl;
    dl.dl = true;
    LanguageSwitch::setSpanish(true);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(verify(person, errors, dl));
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(messagesOf(errors).last(), u"Drivers License Esta Perdido de Customer."_s);
}

TEST(qevClsPersonTest, HeaderLineAndSeparatorWhenTheListHoldsMessages)
{
    qevClsPerson person;
    person.setFirstName(u"John"_s);
    person.setLastName(u"Smith"_s);
    person.setSSN(u"12"_s);
    person.setCompanyName(u"Acme"_s);
    completeAddress(person);
    const QString header = u"Errors For customer: [Company Name:Acme; Name:John Smith; "
                           u"Address:1 Main Dallas, TX 75001; SSN: 12]"_s;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(verify(person, errors, {}));
    EXPECT_EQ(messagesOf(errors),
              (QStringList{header, QString(), u"SSN must be in format ###-##-####."_s}));
    EXPECT_FALSE(verify(person, errors, {}));
    EXPECT_EQ(messagesOf(errors).mid(3),
              (QStringList{QString(), header, QString(), u"SSN must be in format ###-##-####."_s}));
}

TEST(qevClsPersonTest, SsnPlaceholdersStoreEmpty)
{
    qevClsPerson person;
    for (const QString& placeholder : {u"999-99-9999"_s, u"___-__-____"_s}) {
        person.setSSN(u"123-45-6789"_s);
        person.setSSN(placeholder);
        EXPECT_TRUE(person.SSN().isEmpty());
    }
}

TEST(qevClsPersonTest, FullName)
{
    struct Case {
        QString company, last, first;
        QString lastFirst, firstLast;
    };
    const QList<Case> cases{
        {u""_s, u"Smith"_s, u"John"_s, u"Smith, John"_s, u"John Smith"_s},
        {u"Acme"_s, u"Smith"_s, u"John"_s, u"Acme Smith, John"_s, u"Acme John Smith"_s},
        {u"Acme"_s, u""_s, u"John"_s, u"Acme John"_s, u"Acme John"_s},
        {u""_s, u""_s, u"John"_s, u"John"_s, u"John"_s},
        {u""_s, u""_s, u""_s, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        qevClsPerson person;
        person.setCompanyName(c.company);
        person.setLastName(c.last);
        person.setFirstName(c.first);
        EXPECT_EQ(person.FullName(true), c.lastFirst);
        EXPECT_EQ(person.FullName(false), c.firstLast);
    }
}

TEST(qevClsPersonTest, TextRoundTripKeepsEveryFieldButEditAndClientInfoOnly)
{
    qevClsPerson person;
    person.setId(12);
    person.setSSN(u"123-45-6789"_s);
    person.setFirstName(u"John"_s);
    person.setLastName(u"O'Brien <Jr>"_s);
    person.setCompanyName(u"Acme & Sons"_s);
    person.setDriversLicense(u"D123"_s);
    person.setBirthDate(QDate(1970, 12, 31));
    person.setQbid(u"80000001-123"_s);
    person.setEditSequence(42);
    completeAddress(person);
    person.HomePhone()->setNumber(u"(214) 555-0001"_s);
    person.WorkPhone()->setNumber(u"(214) 555-0002"_s);
    person.OtherPhone()->setNumber(u"(214) 555-0003"_s);
    person.Phone()->setNumber(u"(214) 555-0004"_s);
    person.Fax()->setNumber(u"(214) 555-0005"_s);
    person.setEdit(true);

    qevClsPerson back;
    back.setClientInfoOnly(true);
    back.FromString(person.ToString());
    EXPECT_EQ(back.ToString(), person.ToString());
    EXPECT_EQ(back.BirthDate(), QDate(1970, 12, 31));
    EXPECT_FALSE(back.edit());
    EXPECT_TRUE(back.clientInfoOnly());

    qevClsPerson fresh, freshBack;
    freshBack.FromString(fresh.ToString());
    EXPECT_EQ(freshBack.BirthDate(), QDate(1900, 1, 1));
    EXPECT_EQ(freshBack.id(), -1);

    qevClsPerson missing;
    missing.FromString(u"<qevClsPerson/>"_s);
    EXPECT_EQ(missing.FirstName(), u"0"_s);
    EXPECT_EQ(missing.id(), 0);
    EXPECT_EQ(missing.address()->City(), u"0"_s);
    EXPECT_EQ(missing.BirthDate(), QDate(1900, 1, 1));
}

TEST(qevClsPersonTest, CopyOwnsItsObjectsAndClearsEdit)
{
    qevClsPerson source;
    source.setEdit(true);
    completeAddress(source);
    source.setLastName(u"Smith"_s);
    source.HomePhone()->setNumber(u"(214) 555-0001"_s);
    qevClsPerson copy;
    copy.setEdit(true);
    copy.setClientInfoOnly(true);
    copy.copy(source);
    EXPECT_FALSE(copy.edit());
    EXPECT_TRUE(copy.clientInfoOnly());
    EXPECT_EQ(copy.LastName(), u"Smith"_s);
    source.address()->setCity(u"Austin"_s);
    source.HomePhone()->setNumber(u"(512) 555-0001"_s);
    EXPECT_EQ(copy.address()->City(), u"Dallas"_s);
    EXPECT_EQ(copy.HomePhone()->Number(), u"(214) 555-0001"_s);
}
