#include "common/ValueText.h"

#include "common/RaisedError.h"

#include <QDateTime>
#include <QVariant>
#include <gtest/gtest.h>
#include <limits>

TEST(ValueText, NumbersAsTheProgramAlwaysWroteThem)
{
    const std::pair<double, const char16_t*> cases[] = {
        {1234.5, u"1234.5"}, {0.1 + 0.2, u"0.3"},
        {-0.5, u"-0.5"},     {-0.0, u"0"},
        {1e16, u"1E+16"},    {0.00001, u"1E-05"},
        {100, u"100"},       {123456789012345.0, u"123456789012345"},
        {2.675, u"2.675"},   {1.0 / 3.0, u"0.333333333333333"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ValueText::fromDouble(value), QString::fromUtf16(text));
        EXPECT_DOUBLE_EQ(ValueText::toDouble(QString::fromUtf16(text)),
                         QString::fromUtf16(text).toDouble());
    }
    EXPECT_EQ(ValueText::fromLong(-42), QStringLiteral("-42"));
    EXPECT_EQ(ValueText::fromVariant(QVariant(qint16(7))), QStringLiteral("7"));
    EXPECT_EQ(ValueText::fromVariant(QVariant()), QString());
}

TEST(ValueText, DatesAndTimes)
{
    const QDate date(2024, 3, 15);
    EXPECT_EQ(ValueText::fromDate(QDate(1900, 1, 1)), QStringLiteral("1/1/1900"));
    EXPECT_EQ(ValueText::fromDateTime(QDateTime(date, QTime(0, 0))), QStringLiteral("3/15/2024"));
    EXPECT_EQ(ValueText::fromDateTime(QDateTime(date, QTime(18, 30))),
              QStringLiteral("3/15/2024 6:30:00 PM"));
    EXPECT_EQ(ValueText::fromDateTime(QDateTime(date, QTime(0, 5, 9))),
              QStringLiteral("3/15/2024 12:05:09 AM"));
    EXPECT_EQ(ValueText::fromDateTime(QDateTime(ValueText::zeroDate(), QTime(9, 0))),
              QStringLiteral("9:00:00 AM"));
    EXPECT_EQ(ValueText::fromVariant(QVariant(date)), QStringLiteral("3/15/2024"));

    EXPECT_EQ(ValueText::toDateTime(QStringLiteral("3/15/2024 6:30:00 PM")),
              QDateTime(date, QTime(18, 30)));
    EXPECT_EQ(ValueText::toDate(QStringLiteral("3/15/2024")), date);
    EXPECT_EQ(ValueText::toDate(QStringLiteral("2024-03-15")), date);
    EXPECT_EQ(ValueText::toDateTime(QStringLiteral("2024-03-15T18:30:00")),
              QDateTime(date, QTime(18, 30)));
    EXPECT_EQ(ValueText::toDateTime(QStringLiteral("9:00:00 AM")),
              QDateTime(ValueText::zeroDate(), QTime(9, 0)));
    EXPECT_EQ(ValueText::toDate(QStringLiteral("0")), ValueText::zeroDate());
    EXPECT_THROW(ValueText::toDate(QStringLiteral("13/45/2024")), RaisedError);
    EXPECT_THROW(ValueText::toDateTime(QStringLiteral("3/15/2024 noon")), RaisedError);
}

TEST(ValueText, BooleansAndWholeNumbers)
{
    EXPECT_EQ(ValueText::fromBool(true), QStringLiteral("True"));
    EXPECT_EQ(ValueText::fromBool(false), QStringLiteral("False"));
    EXPECT_TRUE(ValueText::toBool(QStringLiteral("True")));
    EXPECT_TRUE(ValueText::toBool(QStringLiteral("true")));
    EXPECT_FALSE(ValueText::toBool(QStringLiteral("0")));
    EXPECT_TRUE(ValueText::toBool(QStringLiteral("-1")));
    EXPECT_THROW(ValueText::toBool(QStringLiteral("maybe")), RaisedError);
    EXPECT_EQ(ValueText::toLong(QStringLiteral("-17")), -17);
    EXPECT_EQ(ValueText::toLong(QStringLiteral("12.5")), 12);
    EXPECT_EQ(ValueText::toLong(QStringLiteral(" 13.5 ")), 14);
    try {
        ValueText::toLong(QStringLiteral("x"));
        ADD_FAILURE() << "no error";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.number(), RaisedError::TypeMismatch);
    }
    try {
        ValueText::toLong(QStringLiteral("3000000000"));
        ADD_FAILURE() << "no error";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.number(), RaisedError::Overflow);
    }
    EXPECT_THROW(ValueText::toInteger(QStringLiteral("40000")), RaisedError);
    EXPECT_THROW(ValueText::toDouble(QString()), RaisedError);
}

TEST(ValueText, TextsThatAreNoFiniteNumberAreRefused)
{
    for (const char* text : {"NaN", "nan", "inf", "-inf", "Infinity", "-Infinity", "1e400"}) {
        try {
            ValueText::toDouble(QString::fromLatin1(text));
            ADD_FAILURE() << "no error for " << text;
        } catch (const RaisedError& e) {
            EXPECT_EQ(e.number(), RaisedError::TypeMismatch) << text;
        }
    }
}
