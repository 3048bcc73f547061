#include "inventory/VinRules.h"

#include "InventoryFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "inventory/AddCarEntry.h"
#include "inventory/CompanionProgram.h"
#include "inventory/ManufacturerPrefixes.h"
#include "inventory/qevClsTitle.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(VinRulesTest, TypedKeysBecomeVinCharacters)
{
    const struct {
        char16_t key;
        char16_t entered; // 0: dropped
    } cases[] = {{u'i', u'1'}, {u'I', u'1'}, {u'o', u'0'}, {u'O', u'0'}, {u' ', 0},
                 {u'q', u'Q'}, {u'a', u'A'}, {u'7', u'7'}, {u'-', 0},    {u'z', u'Z'}};
    for (const auto& c : cases) {
        const std::optional<QChar> entered = VinRules::typedCharacter(QChar(c.key));
        if (c.entered == 0)
            EXPECT_FALSE(entered.has_value()) << char(c.key);
        else
            EXPECT_EQ(entered, QChar(c.entered)) << char(c.key);
    }
}

TEST(VinRulesTest, CheckDigitVerdicts)
{
    const struct {
        const char16_t* vin;
        bool valid;
    } cases[] = {
        {u"11111111111111111", true}, // the weights sum to 89, which leaves 1
        {u"1HGCM82633A004352", true},   {u"1M8GDM9AXKP042788", true}, // remainder 10 written as X
        {u"1M8GDM9A5KP042788", false},  // the same with a digit in its place
        {u"1HGCM82643A004352", false},  // wrong check digit
        {u"1HGCM82633A00435", false},   // too short
        {u"1HGCM82633A0043521", false}, // too long
        {u"1HGCM82633Q004352", false},  // Q has no value
        {u"1HGCM82633I004352", false},  // nor has a pasted I
    };
    for (const auto& c : cases)
        EXPECT_EQ(VinRules::hasValidCheckDigit(QString::fromUtf16(c.vin)), c.valid)
            << QString::fromUtf16(c.vin).toStdString();
}

TEST(VinRulesTest, YearCodesTakeTheLatestYearNotAfterNextYear)
{
    const struct {
        char16_t code;
        int reference;
        int year; // 0: no year
    } cases[] = {
        {u'A', 2000, 1980}, {u'R', 2000, 1994}, {u'S', 2000, 1995}, {u'T', 2000, 1996},
        {u'9', 2000, 2009}, {u'Y', 2000, 2000}, {u'1', 2000, 2001}, {u'A', 2009, 2010},
        {u'A', 2026, 2010}, {u'F', 2026, 2015}, {u'R', 2026, 2024}, {u'S', 2026, 2025},
        {u'T', 2026, 2026}, {u'V', 2026, 2027}, {u'W', 2026, 1998}, {u'9', 2026, 2009},
        {u'0', 2026, 0},    {u'U', 2026, 0},    {u'Z', 2026, 0},    {u'I', 2026, 0},
        {u'O', 2026, 0},    {u'Q', 2026, 0},
    };
    for (const auto& c : cases) {
        const std::optional<int> year = VinRules::modelYear(QChar(c.code), c.reference);
        EXPECT_EQ(year.value_or(0), c.year) << char(c.code) << " in " << c.reference;
    }
}

TEST(VinRulesTest, MakesByThreeThenTwoCharacterPrefix)
{
    EXPECT_EQ(ManufacturerPrefixes::makeOf(QStringLiteral("1HG")), QStringLiteral("Honda"));
    EXPECT_EQ(ManufacturerPrefixes::makeOf(QStringLiteral("jth")), QStringLiteral("Lexus"));
    EXPECT_EQ(ManufacturerPrefixes::makeOf(QStringLiteral("JTD")), QStringLiteral("Toyota"));
    EXPECT_EQ(ManufacturerPrefixes::makeOf(QStringLiteral("KM8")), QStringLiteral("Hyundai"));
    EXPECT_EQ(ManufacturerPrefixes::makeOf(QStringLiteral("ZZZ")), QString());
    EXPECT_EQ(ManufacturerPrefixes::makeOf(QStringLiteral("1")), QString());
}

// The installation's prefix database answers first, three characters before
// two; where it cannot be opened or read, the program's own table does, and
// a missing file is not made.
TEST(VinRulesTest, MakesFromThePrefixDatabaseElseTheProgramsOwnTable)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(ManufacturerPrefixes::prefixFileName());
    writeManufacturerPrefixFile(file, {{QStringLiteral("1HG"), QStringLiteral("Honda Motor")},
                                       {QStringLiteral("ZZ"), QStringLiteral("Zeta Works")},
                                       {QStringLiteral("ZZ7"), QStringLiteral("Zeta Trucks")}});
    const struct {
        const char* vin;
        const char* make;
    } listed[] = {
        {"1HG", "Honda Motor"}, {"zz9", "Zeta Works"}, {"ZZ7", "Zeta Trucks"}, {"4T1", ""}};
    for (const auto& c : listed)
        EXPECT_EQ(ManufacturerPrefixes::makeOf(QString::fromLatin1(c.vin), file),
                  QString::fromLatin1(c.make))
            << c.vin;

    const QString missing = folder.filePath(QStringLiteral("none.db"));
    EXPECT_EQ(ManufacturerPrefixes::makeOf(QStringLiteral("4T1"), missing),
              QStringLiteral("Toyota"));
    EXPECT_FALSE(QFile::exists(missing));
    const QString notADatabase = folder.filePath(QStringLiteral("junk.db"));
    QFile junk(notADatabase);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database at all, just some text long enough to be read");
    junk.close();
    EXPECT_EQ(ManufacturerPrefixes::makeOf(QStringLiteral("1HG"), notADatabase),
              QStringLiteral("Honda"));
}

TEST(AddCarEntryTest, TypedYearsAreCompleted)
{
    const int cases[][2] = {{5, 2005},    {49, 2049},   {50, 1950},   {99, 1999}, {100, 2026},
                            {1899, 2026}, {1900, 1900}, {2050, 2050}, {0, 2000}};
    for (const auto& c : cases)
        EXPECT_EQ(AddCarEntry::completedYear(c[0], 2026), c[1]) << c[0];
}

TEST(AddCarEntryTest, SurchargeRateIsTheRateTextTickedOrNot)
{
    EXPECT_EQ(AddCarEntry::surchargeText(1997), QStringLiteral("1.0"));
    EXPECT_EQ(AddCarEntry::surchargeText(1996), QStringLiteral("2.5"));
    EXPECT_EQ(AddCarEntry::surchargeText(1997, true), QStringLiteral("1.0"));
    EXPECT_EQ(AddCarEntry::surchargeText(1997, false), QStringLiteral("2.5"));
    EXPECT_EQ(AddCarEntry::surchargeText(1996, true), QStringLiteral("2.5"));
    EXPECT_NEAR(*AddCarEntry::surchargeRate(QStringLiteral("2.5")), 0.025, 1e-12);
    EXPECT_NEAR(*AddCarEntry::surchargeRate(QStringLiteral("1.0")), 0.01, 1e-12);
    EXPECT_NEAR(*AddCarEntry::surchargeRate(QStringLiteral("0.5")), 0.5, 1e-12);
    EXPECT_FALSE(AddCarEntry::surchargeRate(QString()).has_value());
    EXPECT_FALSE(AddCarEntry::surchargeRate(QStringLiteral("abc")).has_value());
}

TEST(AddCarEntryTest, PlateWarningsAndTitleEntry)
{
    qevClsErrorMsgs warnings;
    AddCarEntry::plateWarnings(QStringLiteral("OBI123"), warnings);
    EXPECT_EQ(warnings.Display(),
              QStringLiteral("License plate contains a I\r\nLicense plate contains a O"));

    const QDate entered(2026, 3, 10);
    qevClsTitle none;
    none.setTitleType(QStringLiteral("No Title"));
    AddCarEntry::fillTitleIn(none, 4, entered);
    EXPECT_EQ(none.TitleCompleteDate(), QDate(2026, 3, 16));
    EXPECT_EQ(none.transactionID(), 0);
    EXPECT_EQ(none.Transaction(), QStringLiteral("No Title"));
    EXPECT_EQ(none.Title_ID(), 4);

    qevClsTitle clear;
    clear.setTitleType(QStringLiteral("Clear"));
    AddCarEntry::fillTitleIn(clear, 2, entered);
    EXPECT_EQ(clear.TitleCompleteDate(), entered);
    EXPECT_EQ(clear.transactionID(), 1);
    EXPECT_EQ(clear.Transaction(), QStringLiteral("Title In"));

    qevClsTitle empty;
    AddCarEntry::fillTitleIn(empty, 2, entered);
    EXPECT_EQ(empty.DateEntered(), entered);
    EXPECT_EQ(empty.transactionID(), -1);
    EXPECT_EQ(empty.Title_ID(), qevClsTitle().Title_ID());
}

TEST(CompanionProgramTest, StartsOnlyAConfiguredAbsolutePathWithTheStockNumber)
{
    QString program;
    QStringList arguments;
    const auto record = [&](const QString& p, const QStringList& a, QString&) {
        program = p;
        arguments = a;
        return true;
    };
    QString reason;
    EXPECT_TRUE(CompanionProgram(QString(), record).start(12, reason));
    EXPECT_TRUE(program.isEmpty());

    EXPECT_FALSE(CompanionProgram(QStringLiteral("tools/sticker"), record).start(12, reason));
    EXPECT_TRUE(program.isEmpty());
    EXPECT_FALSE(reason.isEmpty());

    const QString absolute = QStringLiteral("/opt/dxm/tools/sticker");
    reason.clear();
    EXPECT_TRUE(CompanionProgram(absolute, record).start(1042, reason));
    EXPECT_EQ(program, absolute);
    EXPECT_EQ(arguments, (QStringList{QStringLiteral("black"), QStringLiteral("1042")}));

    const auto failing = [](const QString&, const QStringList&, QString& why) {
        why = QStringLiteral("No such file");
        return false;
    };
    EXPECT_FALSE(CompanionProgram(absolute, failing).start(7, reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("No such file")));
}
