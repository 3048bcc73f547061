#include "common/qevModMessages.h"

#include "common/LanguageSwitch.h"
#include "common/TestText.h"

#include <gtest/gtest.h>

using namespace qevModMessages;

namespace {

class SpanishScope {
public:
    explicit SpanishScope(bool on) { LanguageSwitch::setSpanish(on); }
    ~SpanishScope() { LanguageSwitch::setSpanish(false); }
};

} // namespace

TEST(qevModMessages, EnglishTexts)
{
    SpanishScope english(false);
    EXPECT_EQ(missingMessage(s(u"Customer Last Name"), {}), s(u"Customer Last Name is missing."));
    EXPECT_EQ(missingMessage(s(u"vehicle"), s(u"Deal")), s(u"Vehicle is missing from Deal."));
    EXPECT_EQ(missingMessage(s(u"vehicle"), s(u" ")), s(u"Vehicle is missing from  ."));
    EXPECT_EQ(tooLongMessage(s(u"Customer Drivers License"), s(u"20")),
              s(u"Customer Drivers License must be 20 characters or less."));
    EXPECT_EQ(greaterThanMessage(s(u"amount"), s(u"0")), s(u"Amount must be greater than 0."));
    EXPECT_EQ(formatMessage(s(u"SSN"), s(u"###-##-####")),
              s(u"SSN must be in format ###-##-####."));
    EXPECT_EQ(chooseToEditMessage(s(u"item")), s(u"Please Choose An Item To Edit"));
    EXPECT_EQ(chooseMessage(s(u"vehicle")), s(u"Please Choose A Vehicle."));
    EXPECT_EQ(addedMessage(s(u"payment")), s(u"Payment Added."));
    EXPECT_EQ(editedMessage(s(u"payment")), s(u"Payment Edited."));
    EXPECT_EQ(payWithinDaysMessage(s(u"10")), s(u"Payment must be made within 10 Days."));
    EXPECT_EQ(confirmMessage(s(u"transfer"), s(u"vehicle"), s(u"1234")),
              s(u"You wish to transfer vehicle [1234], Correct?"));
    EXPECT_EQ(confirmChangeMessage(s(u"a"), s(u"b")),
              s(u"You wish to change [a] to\r\n[b], Correct?"));
}

TEST(qevModMessages, ArticleFollowsTheFirstLetterOnly)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"amount", u"Please Enter An Amount."}, {u"Email", u"Please Enter An Email."},
        {u"item", u"Please Enter An Item."},     {u"owner", u"Please Enter An Owner."},
        {u"user", u"Please Enter An User."},     {u"hour", u"Please Enter A Hour."},
        {u"VIN", u"Please Enter A VIN."},        {u"date", u"Please Enter A Date."},
    };
    for (const auto& [subject, expected] : cases)
        EXPECT_EQ(enterMessage(s(subject)), s(expected));
}

TEST(qevModMessages, SpanishSwitchChangesOnlyThreeBuilders)
{
    SpanishScope spanish(true);
    EXPECT_EQ(missingMessage(s(u"Customer Last Name"), {}), s(u"Customer Last Name Esta Perdido."));
    EXPECT_EQ(missingMessage(s(u"vehicle"), s(u"Deal")), s(u"Vehicle Esta Perdido de Deal."));
    EXPECT_EQ(addedMessage(s(u"pago")), s(u"Pago Incluido."));
    EXPECT_EQ(confirmMessage(s(u"transfer"), s(u"vehicle"), s(u"9")),
              s(u"Usted desea transfer vehicle [9], Correcto?"));
    EXPECT_EQ(tooLongMessage(s(u"name"), s(u"5")), s(u"Name must be 5 characters or less."));
    EXPECT_EQ(enterMessage(s(u"item")), s(u"Please Enter An Item."));
    EXPECT_EQ(editedMessage(s(u"item")), s(u"Item Edited."));
}
