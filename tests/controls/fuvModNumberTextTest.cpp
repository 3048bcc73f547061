#include "controls/fuvModNumberText.h"

#include "common/fuvModMath.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
namespace nt = fuvModNumberText;

namespace {

struct FormCase {
    QString format;
    double value;
    QString display;
    QString edit;
};

const FormCase formCases[] = {
    {u"#,##0.00"_s, 1234.5, u"1,234.50"_s, u"1234.5"_s},
    {u"\"$\"#,##0.00"_s, 1234.5, u"$1,234.50"_s, u"1234.5"_s},
    {u"$#,##0.00"_s, 1234.5, u"$1,234.50"_s, u"$1234.5"_s},
    {u"0.00%"_s, 0.125, u"12.50%"_s, u"12.5%"_s},
    {u"0.00%"_s, 0.0725, u"7.25%"_s, u"7.25%"_s},
    {u"yyyy"_s, 2005, u"2005"_s, u"2005"_s},
    {u"yy"_s, 2005, u"05"_s, u"2005"_s},
    {u"yyyy"_s, 0, u"2000"_s, u"0"_s},
    {u"yyyy"_s, 85, u"1985"_s, u"85"_s},
    {u"#,##0"_s, 1234567, u"1,234,567"_s, u"1234567"_s},
    {u"#,##0"_s, 0, u"0"_s, u"0"_s},
    {u"0"_s, 3, u"3"_s, u"3"_s},
    {u"0.00"_s, 0.5, u"0.50"_s, u"0.5"_s},
    {u"0.0000''"_s, -1.5, u"-1.5000''"_s, u"-1.5"_s},
    {u""_s, 2.5, u"2.5"_s, u"2.5"_s},
    {u"#,##0.00"_s, 2.675, u"2.68"_s, u"2.675"_s},
    {u"#,##0.00"_s, -1234.5, u"-1,234.50"_s, u"-1234.5"_s},
    {u"#,##0.00"_s, 999.999, u"1,000.00"_s, u"999.999"_s},
    {u"#,##0.00"_s, 0.1 + 0.2, u"0.30"_s, u"0.3"_s},
    {u"\"$\"#,##0.00"_s, 9999999, u"$9,999,999.00"_s, u"9999999"_s},
};

} // namespace

TEST(fuvModNumberText, DisplayAndEditingFormsFollowTheFormat)
{
    for (const FormCase& c : formCases) {
        SCOPED_TRACE(c.format.toStdString() + " " + std::to_string(c.value));
        EXPECT_EQ(nt::displayText(c.value, c.format), c.display);
        EXPECT_EQ(nt::editText(c.value, c.format), c.edit);
    }
}

TEST(fuvModNumberText, EditingFormParsesBackToTheValue)
{
    for (const FormCase& c : formCases) {
        if (nt::isYearFormat(c.format))
            continue;
        SCOPED_TRACE(c.format.toStdString() + " " + std::to_string(c.value));
        EXPECT_DOUBLE_EQ(nt::parseText(nt::editText(c.value, c.format), c.format), c.value);
    }
}

TEST(fuvModNumberText, ParsingKeepsOnlyTheLeadingNumber)
{
    const struct {
        QString text;
        QString format;
        double value;
    } cases[] = {
        {u"$1,234.50"_s, u"#,##0.00"_s, 1234.5},
        {u"--5"_s, u""_s, 0},
        {u"12.5%"_s, u"0.00%"_s, 0.125},
        {u"abc"_s, u"0.00"_s, 0},
        {u""_s, u"0.00"_s, 0},
        {u"-0."_s, u"0.00"_s, 0},
        {u"."_s, u"0.00"_s, 0},
        {u"-12"_s, u"#,##0.00"_s, -12},
        {u"1.2.3"_s, u"0.00"_s, 1.2},
        {u"1 2"_s, u"0"_s, 12},
        {u"5-"_s, u"0"_s, 5},
        {u"a1b2c"_s, u"0"_s, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_DOUBLE_EQ(nt::parseText(c.text, c.format), c.value);
    }
}

TEST(fuvModNumberText, DecimalLimitRoundsOrCutsToTheFormatPlaces)
{
    const struct {
        QString format;
        int limit;
        double in;
        double out;
    } cases[] = {
        {u"#,##0.00"_s, 1, 2.345, 2.35},   {u"#,##0.00"_s, 2, 2.345, 2.34},
        {u"0.00"_s, 2, 2.349, 2.34},       {u"0.00"_s, 2, -1.239, -1.23},
        {u"0.00"_s, 1, 1.293, 1.29},       {u"0.00"_s, 2, 0.29, 0.29},
        {u"0.00%"_s, 1, 0.123456, 0.1235}, {u"0.00%"_s, 2, 0.123456, 0.1234},
        {u"#,##0"_s, 1, 2.5, 2},           {u"#,##0"_s, 1, 3.5, 4},
        {u"0.00"_s, 0, 1.239, 1.239},      {u"0.00"_s, 1, -0.125, -0.12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.toStdString() + " " + std::to_string(c.in));
        EXPECT_DOUBLE_EQ(nt::limitValue(c.in, c.format, c.limit), c.out);
    }
}

TEST(fuvModNumberText, CountsDecimalPlacesOfFormatsAndTexts)
{
    EXPECT_EQ(fuvModMath::countDecimalPlaces(u"0.00"_s), 2);
    EXPECT_EQ(fuvModMath::countDecimalPlaces(u"#,##0.00"_s), 2);
    EXPECT_EQ(fuvModMath::countDecimalPlaces(u"0.00%"_s), 4);
    EXPECT_EQ(fuvModMath::countDecimalPlaces(u"0%"_s), 0);
    EXPECT_EQ(fuvModMath::countDecimalPlaces(u"0.0#"_s), 1);
    EXPECT_EQ(fuvModMath::countDecimalPlaces(u"12.345"_s), 3);
    EXPECT_EQ(fuvModMath::countDecimalPlaces(QString()), 0);
}

TEST(fuvModNumberText, PlainTextHasFifteenSignificantDigitsAndNoExponent)
{
    EXPECT_EQ(nt::plainText(0.1 + 0.2), u"0.3"_s);
    EXPECT_EQ(nt::plainText(1e-7), u"0.0000001"_s);
    EXPECT_EQ(nt::plainText(123456789012345678.0), u"123456789012346000"_s);
    EXPECT_EQ(nt::plainText(-2008), u"-2008"_s);
    EXPECT_EQ(nt::plainText(0), u"0"_s);
}
