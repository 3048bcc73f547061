#include "reports/LateLetters.h"

#include "common/ValueText.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "letters/LetterLayout.h"
#include "letters/LetterMerge.h"
#include "letters/LetterMergeData.h"
#include "letters/LetterTemplates.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The merge of a late letter from one row of the late report.

namespace {

LetterLayout layoutOf(const QStringList& codes)
{
    LetterLayout layout;
    for (const QString& code : codes)
        layout.fields.append({1, 1, code});
    return layout;
}

QStringList row(const QString& name)
{
    return {name,           u"A12"_s,       u" 2003 Alpha Motors Road Star"_s,
            u"40"_s,        u"1/1/1900"_s,  u"1,250.00"_s,
            u"7"_s,         u"1 Main St"_s, u"Austin"_s,
            u"TX"_s,        u"78701"_s,     u"2/15/2005"_s,
            u"3/15/2005"_s, u"1,350.00"_s,  u"2,000.00"_s,
            u"3,000.00"_s};
}

QStringList values(const LetterFieldValues& merged)
{
    QStringList texts;
    for (const LetterFieldValue& value : merged)
        texts.append(value.value);
    return texts;
}

} // namespace

TEST(LateLetters, EveryFieldTakesItsCell)
{
    const LetterMergeData::Company company{u"Best Cars"_s, u"9 Elm"_s, u"Tulsa"_s,
                                           u"OK"_s,        u"74101"_s, u"555-0100"_s};
    const LetterLayout layout = layoutOf(
        {u"<First Name>"_s, u"<Last Name>"_s, u"<Account Number>"_s, u"<Due Date>"_s,
         u"<Due Amt>"_s, u"<Next Due Date>"_s, u"<Next Due Amt>"_s, u"<Street Address>"_s,
         u"<City>"_s, u"<State>"_s, u"<ZIP>"_s, u"<Current Date>"_s, u"<Company Name>"_s,
         u"<Company Address>"_s, u"<Company CityStZip>"_s, u"<Company Phone>"_s, u"<Option1>"_s});
    const LetterFieldValues merged =
        LateLetters::merge(layout, row(u"Adams, Ann"_s), &company, QDate(2005, 3, 20));
    EXPECT_EQ(
        values(merged),
        (QStringList{u"Ann"_s, u"Adams"_s, u" 2003 Alpha Motors Road Star"_s, u"2/15/2005"_s,
                     u"1,250.00"_s, u"3/15/2005"_s, u"1,350.00"_s, u"1 Main St"_s, u"Austin"_s,
                     u"TX"_s, u"78701"_s, ValueText::fromDate(QDate(2005, 3, 20)), u"Best Cars"_s,
                     u"9 Elm"_s, u"Tulsa, Texas 74101"_s, u"555-0100"_s, u"   "_s}));
    EXPECT_EQ(merged.at(4).code, u"<Due Amt>"_s);
}

TEST(LateLetters, ACompanyIsAllLastNameAndAMissingLocationPrintsBlanks)
{
    const LetterLayout layout =
        layoutOf({u"<Last Name>"_s, u"<First Name>"_s, u"<Company Name>"_s});
    const LetterFieldValues merged =
        LateLetters::merge(layout, row(u"Acme Hauling"_s), nullptr, QDate(2005, 3, 20));
    EXPECT_EQ(values(merged), (QStringList{u"Acme Hauling"_s, u"   "_s, u"   "_s}));
}

TEST(LateLetters, TheCommentAndTheDealsOfTheRows)
{
    EXPECT_EQ(LateLetters::commentText(QDate(2005, 2, 1)),
              u"Late Letter sent "_s + ValueText::fromDate(QDate(2005, 2, 1)));
    QStringList broken = row(u"Baker, Bob"_s);
    broken[6] = u"x"_s;
    int skipped = 0;
    const auto deals = LateLetters::dealsOf({row(u"Adams, Ann"_s), broken}, &skipped);
    ASSERT_EQ(deals->Count(), 1);
    EXPECT_EQ(deals->item(1).stocknum(), 7);
    EXPECT_EQ(deals->item(1).car().StockId(), u"A12"_s);
    EXPECT_EQ(skipped, 1);
}

// The late letter the program ships is printed by the late report for every
// listed account and by the Letters window for one: both show the vehicle,
// and its date is labelled as the installment last due that both give (the
// report the last one before today, the Letters window the last one on or
// before today), not as the first one missed.
TEST(LateLetters, TheShippedLetterShowsTheVehicleAndTheDateItIsGivenOnBothRoads)
{
    const LetterLayout layout = LetterTemplates::shipped(LateLetters::templateName());
    for (const LetterText& text : layout.staticTexts)
        EXPECT_FALSE(text.text.contains(u"due since"_s, Qt::CaseInsensitive))
            << text.text.toStdString();
    bool labelled = false;
    for (const LetterField& field : layout.fields) {
        if (field.code != u"<Due Date>"_s)
            continue;
        for (const LetterText& text : layout.staticTexts)
            labelled = labelled || (text.y == field.y && text.text == u"Last due date:"_s);
    }
    EXPECT_TRUE(labelled);

    const QStringList batch =
        values(LateLetters::merge(layout, row(u"Doe, Jane"_s), nullptr, QDate(2005, 3, 1)));
    EXPECT_TRUE(batch.contains(u" 2003 Alpha Motors Road Star"_s))
        << batch.join(u'|').toStdString();
    EXPECT_TRUE(batch.contains(u"2/15/2005"_s)) << batch.join(u'|').toStdString();

    LetterMergeData account;
    account.hasAccount = true;
    account.account = {{u"year_of_vehicle"_s, u"2003"_s},
                       {u"make"_s, u"Alpha Motors"_s},
                       {u"model"_s, u"Road Star"_s},
                       {u"vehicle_identification_number"_s, u"1AM123"_s}};
    account.extras.dueDate = QDate(2005, 3, 1);
    account.today = QDate(2005, 3, 1);
    const QStringList window = values(LetterMerge::merge(layout, account));
    EXPECT_TRUE(window.contains(u"2003 Alpha Motors Road Star"_s))
        << window.join(u'|').toStdString();
    // The batch knows no VIN, so neither road prints a VIN line.
    EXPECT_FALSE(window.contains(u"1AM123"_s));
    for (const LetterText& text : layout.staticTexts)
        EXPECT_FALSE(text.text.startsWith(u"VIN"_s));
    EXPECT_TRUE(window.contains(u"3/1/2005"_s));
}

// The late letter the program ships is printed on two roads, the late
// report's batch and the Letters window: each of its fields is one the
// batch fills, so both roads print the same letter for an account.
TEST(LateLetters, TheShippedLateLetterHoldsOnlyFieldsTheBatchFills)
{
    const LetterMergeData::Company company{u"Best Cars"_s, u"9 Elm"_s, u"Tulsa"_s,
                                           u"OK"_s,        u"74101"_s, u"555-0100"_s};
    const LetterLayout layout = LetterTemplates::shipped(LateLetters::templateName());
    ASSERT_FALSE(layout.fields.isEmpty());
    const LetterFieldValues merged =
        LateLetters::merge(layout, row(u"Adams, Ann"_s), &company, QDate(2005, 3, 20));
    for (const LetterFieldValue& value : merged)
        EXPECT_NE(value.value, u"   "_s) << value.code.toStdString();
}
