#include "parties/qevClsAddress.h"

#include "PartiesTestSupport.h"
#include "parties/qevClsPhoneNumbers.h"
#include "support/FakeComboSink.h"

#include <QDomElement>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(qevClsAddressTest, NewAddressPassesUnlessRequiredThenFourMessagesInOrder)
{
    qevClsAddress address;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(address.verifyClass(errors, false));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_FALSE(address.verifyClass(errors, true));
    EXPECT_EQ(messagesOf(errors),
              (QStringList{u"City is missing."_s, u"Zip Code must be in format #####."_s,
                           u"Street is missing."_s, u"State must be in format [A-Z][A-Z]."_s}));
}

TEST(qevClsAddressTest, FieldRules)
{
    struct Case {
        const char* what;
        QString city, street, state, zip;
        bool required;
        bool valid;
        QString message; // the one message when invalid
    };
    const QString c31(31, u'c'), s41(41, u's');
    const QList<Case> cases{
        {"zip mask passes", u""_s, u""_s, u""_s, u"_____"_s, false, true, {}},
        {"zip+4 fails", u""_s, u""_s, u""_s, u"75001-1234"_s, false, false,
         u"Zip Code must be in format #####."_s},
        {"city of 31 passes", c31, u""_s, u""_s, u""_s, false, true, {}},
        {"city of 32 fails", c31 + u"c"_s, u""_s, u""_s, u""_s, false, false,
         u"City must be 31 characters or less."_s},
        {"street of 41 passes", u""_s, s41, u""_s, u""_s, false, true, {}},
        {"street of 42 fails", u""_s, s41 + u"s"_s, u""_s, u""_s, false, false,
         u"Street must be 41 characters or less."_s},
        {"lower-case state passes", u""_s, u""_s, u"tx"_s, u""_s, false, true, {}},
        {"blank state passes unrequired", u""_s, u""_s, u" "_s, u""_s, false, true, {}},
        {"letter and digit fail", u""_s, u""_s, u"T1"_s, u""_s, false, false,
         u"State must be in format [A-Z][A-Z]."_s},
        {"complete required", u"Dallas"_s, u"1 Main"_s, u"TX"_s, u"75001"_s, true, true, {}},
    };
    for (const Case& c : cases) {
        qevClsAddress address;
        address.setCity(c.city);
        address.setStreet(c.street);
        address.setState(c.state);
        address.setZip(c.zip);
        qevClsErrorMsgs errors;
        EXPECT_EQ(address.verifyClass(errors, c.required), c.valid) << c.what;
        EXPECT_EQ(messagesOf(errors), c.valid ? QStringList() : QStringList{c.message}) << c.what;
    }
    qevClsAddress masked;
    masked.setZip(u"_____"_s);
    masked.setState(u" "_s);
    qevClsErrorMsgs errors;
    masked.verifyClass(errors, false);
    EXPECT_TRUE(masked.zip().isEmpty());
    EXPECT_TRUE(masked.State().isEmpty());
}

TEST(qevClsAddressTest, XmlRoundTripAndMissingChildReadsZero)
{
    qevClsAddress address;
    address.setCity(u"Dallas"_s);
    address.setState(u"tx"_s);
    address.setStreet(u"1 O'Main & Elm"_s);
    address.setZip(u"75001"_s);
    qevClsAddress back;
    back.FromString(address.ToString());
    EXPECT_EQ(back.City(), u"Dallas"_s);
    EXPECT_EQ(back.State(), u"TX"_s);
    EXPECT_EQ(back.Street(), u"1 O'Main & Elm"_s);
    EXPECT_EQ(back.zip(), u"75001"_s);

    back.FromString(u"<qevClsAddress><city>X</city></qevClsAddress>"_s);
    EXPECT_EQ(back.zip(), u"0"_s);
}

TEST(qevClsAddressTest, StatesComboHasFiftyWithTexasSelected)
{
    FakeComboSink combo;
    qevClsAddress::fillComboWithStates(combo);
    ASSERT_EQ(combo.count(), 50);
    EXPECT_EQ(combo.itemText(0), u"AL"_s);
    EXPECT_EQ(combo.itemText(49), u"WY"_s);
    EXPECT_EQ(combo.itemText(combo.currentIndex()), u"TX"_s);
}

TEST(qevClsPhoneNumbersTest, MasksAndRules)
{
    struct Case {
        QString number;
        bool required;
        bool valid;
        QString message;
    };
    const QList<Case> cases{
        {u"(214) 555-1212"_s, true, true, {}},
        {u"(   ) ___-____"_s, false, true, {}},
        {u"(___) ___-____"_s, true, false, u"Home is missing."_s},
        {u""_s, true, false, u"Home is missing."_s},
        {u"(214)555-1212"_s, false, false, u"Home must be in format (###) ###-####."_s},
        {u"(214) 555-12"_s, false, false, u"Home must be in format (###) ###-####."_s},
    };
    for (const Case& c : cases) {
        qevClsPhoneNumbers phone;
        phone.setNumber(c.number);
        qevClsErrorMsgs errors;
        EXPECT_EQ(phone.verifyClass(errors, u"home"_s, c.required), c.valid)
            << c.number.toStdString();
        EXPECT_EQ(messagesOf(errors), c.valid ? QStringList() : QStringList{c.message})
            << c.number.toStdString();
    }
    qevClsPhoneNumbers masked;
    masked.setNumber(u"(   ) ___-____"_s);
    EXPECT_TRUE(masked.Number().isEmpty());
}
