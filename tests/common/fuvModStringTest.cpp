#include "common/fuvModString.h"

#include "common/RaisedError.h"
#include "common/TestText.h"
#include "common/TextForm.h"
#include "common/Windows1252.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {} // namespace

TEST(fuvModString, SeparatorCodesAreTheirWindows1252Characters)
{
    const std::pair<int, char16_t> cases[] = {
        {127, 0x007F}, {128, 0x20AC}, {129, 0x0081}, {130, 0x201A}, {131, 0x0192},
        {132, 0x201E}, {134, 0x2020}, {135, 0x2021}, {138, 0x0160}, {140, 0x0152},
        {142, 0x017D}, {205, 0x00CD}, {254, 0x00FE}, {65, u'A'},    {0, 0},
    };
    for (const auto& [code, unicode] : cases) {
        EXPECT_EQ(fuvModString::chrOf(code), QString(QChar(unicode))) << code;
        EXPECT_EQ(fuvModString::ascOf(QVariant(QString(QChar(unicode)))), QString::number(code));
    }
    EXPECT_EQ(fuvModString::ascOf(QVariant(QStringLiteral("A"))), QStringLiteral("65"));
    EXPECT_EQ(fuvModString::ascOf(QVariant(7)), QStringLiteral("55"));
    EXPECT_EQ(fuvModString::ascOf(QVariant(QStringLiteral("\u4e00"))), QStringLiteral("63"));
    EXPECT_THROW(fuvModString::ascOf(QVariant(QString())), RaisedError);
    EXPECT_THROW(fuvModString::chrOf(256), RaisedError);
    EXPECT_THROW(fuvModString::chrOf(-1), RaisedError);
}

TEST(fuvModString, EveryByteSurvivesTheCodePage)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Windows1252::toUnicode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(Windows1252::fromUnicode(text), all);
    EXPECT_EQ(Windows1252::fromUnicode(QStringLiteral("a\u4e00b")), QByteArray("a?b"));
}

TEST(fuvModString, ProperCaseAndBlanks)
{
    QString text = s(u"  hELLO\tWORLD o'NEIL-smith ");
    EXPECT_EQ(fuvModString::properCase(text), s(u"Hello World O'neil-smith"));
    EXPECT_EQ(text, s(u"Hello World O'neil-smith"));
    QString blanks = s(u" a   b\t\tc  ");
    EXPECT_EQ(fuvModString::normalizeBlanks(blanks), s(u"a b c"));
    QString one = s(u" ");
    EXPECT_EQ(fuvModString::normalizeBlanks(one), QString());
    QString empty;
    EXPECT_EQ(fuvModString::properCase(empty), QString());
}

TEST(fuvModString, CuttingHelpers)
{
    QString path = s(u"Root:Child:Leaf");
    EXPECT_EQ(fuvModString::cutAtDelimiter(path, s(u":")), s(u"Root:"));
    EXPECT_EQ(path, s(u"Child:Leaf"));
    QString none = s(u"abc");
    EXPECT_EQ(fuvModString::cutAtDelimiter(none, s(u"::")), s(u"abc"));
    EXPECT_EQ(none, QString());
    QString words = s(u"Pay to the");
    EXPECT_EQ(fuvModString::cutWord(words), s(u"Pay "));
    EXPECT_EQ(words, s(u"to the"));
    QString multi = s(u"a--b--c");
    EXPECT_EQ(fuvModString::cutAtDelimiter(multi, s(u"--")), s(u"a--"));
    EXPECT_EQ(multi, s(u"b--c"));
    QString left = s(u"abcdef");
    EXPECT_EQ(fuvModString::cutLeft(left, 2), s(u"ab"));
    EXPECT_EQ(left, s(u"cdef"));
    EXPECT_EQ(fuvModString::cutFirstChar(left), s(u"c"));
    EXPECT_EQ(fuvModString::cutLeft(left, 10), s(u"def"));
    EXPECT_EQ(left, QString());
    QString nul = s(u"abc") + QChar(u'\0') + s(u"def");
    EXPECT_EQ(fuvModString::cutAtNull(nul), s(u"abc"));
    EXPECT_EQ(fuvModString::countDelimiters(s(u"a\tb\tc"), s(u"\t")), 2);
    EXPECT_EQ(fuvModString::countDelimiters(s(u"abc"), s(u"\t")), 0);
    EXPECT_EQ(fuvModString::countDelimiters(QString(), s(u"\t")), 0);
}

TEST(fuvModString, CountDelimitersCountsThePartsOfTheSplit)
{
    struct Case {
        const char16_t* text;
        const char16_t* delimiter;
        int count;
    };
    // A delimiter of two characters is counted as the split finds it, one
    // occurrence after the other, never two overlapping ones.
    const Case cases[] = {
        {u"a^^^b", u"^^", 1},
        {u"aaaa", u"aa", 2},
        {u"1++++2", u"++", 2},
        {u"a^^b^^c", u"^^", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fuvModString::countDelimiters(s(c.text), s(c.delimiter)), c.count)
            << s(c.text).toStdString();
}

TEST(fuvModString, AlphaNumericFilters)
{
    QString keepBlanks = s(u"A1: b-2 c");
    EXPECT_EQ(fuvModString::keepAlphaNumeric(keepBlanks, true), s(u"A1 b2 c"));
    QString dropBlanks = s(u"A1: b-2 c\u00e9");
    EXPECT_EQ(fuvModString::keepAlphaNumeric(dropBlanks, false), s(u"A1b2c"));
    EXPECT_TRUE(fuvModString::isAlphaNumeric(s(u"z")));
    EXPECT_TRUE(fuvModString::isAlphaNumeric(s(u"7")));
    EXPECT_FALSE(fuvModString::isAlphaNumeric(s(u"-")));
    EXPECT_FALSE(fuvModString::isAlphaNumeric(s(u"ab")));
    EXPECT_FALSE(fuvModString::isAlphaNumeric(QString()));
}

TEST(TextForm, FieldsBlankMarkerAndNesting)
{
    const QString sep128 = TextForm::separator(128);
    const QString sep129 = TextForm::separator(129);
    const QString record =
        TextForm::join({TextForm::markBlanks(s(u"Paid in full")), s(u"5")}, sep128);
    EXPECT_EQ(record, s(u"Paid\u00fein\u00fefull\u20ac5"));
    const QString list = TextForm::join({record, record}, sep129);
    const QStringList items = TextForm::split(list, sep129);
    ASSERT_EQ(items.size(), 2);
    const QStringList fields = TextForm::split(items.at(1), sep128);
    EXPECT_EQ(TextForm::unmarkBlanks(TextForm::field(fields, 0)), s(u"Paid in full"));
    EXPECT_EQ(TextForm::field(fields, 1), s(u"5"));
    EXPECT_THROW(TextForm::field(fields, 2), RaisedError);
    EXPECT_TRUE(TextForm::split(QString(), sep129).isEmpty());
    EXPECT_EQ(TextForm::split(s(u"one"), sep129), QStringList{s(u"one")});
    EXPECT_EQ(TextForm::split(sep128, sep128).size(), 2);
}

TEST(TextFormEscape, SeparatorsInFreeTextGoOutAndComeBack)
{
    const QString dagger = TextForm::separator(134);
    const QString escape(QChar(0x1B));
    const struct {
        QString text;
        QStringList reserved;
        bool unchanged;
    } cases[] = {
        {QStringLiteral("Main Lot"), {dagger}, true},
        {QStringLiteral("50% off ^ and #"), {QStringLiteral("^^")}, true},
        {QStringLiteral("A") + dagger + QStringLiteral("B"), {dagger}, false},
        {QStringLiteral("Jones #2 ^^^ & Co"), {QStringLiteral("#"), QStringLiteral("^^")}, false},
        {QStringLiteral("odd ") + escape + QStringLiteral("0041"), {QStringLiteral("#")}, false},
        {QString(), {QStringLiteral("#")}, true},
    };
    for (const auto& c : cases) {
        const QString escaped = TextForm::escape(c.text, c.reserved);
        EXPECT_EQ(escaped == c.text, c.unchanged) << c.text.toStdString();
        for (const QString& reserved : c.reserved)
            EXPECT_FALSE(escaped.contains(reserved)) << c.text.toStdString();
        EXPECT_EQ(TextForm::unescape(escaped), c.text);
    }
    EXPECT_THROW(TextForm::unescape(QStringLiteral("cut ") + escape + QStringLiteral("00")),
                 RaisedError);
    EXPECT_THROW(TextForm::unescape(escape + QStringLiteral("zzzz")), RaisedError);
}
