#include "printing/Module1Printing.h"

#include "common/RaisedError.h"
#include "common/fuvModFile.h"
#include "common/qevClsErrorMsgs.h"
#include "printing/fuvClsPrintSurface.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

TEST(Module1Printing, AmountInWords)
{
    struct Case {
        double amount;
        bool fraction;
        const char* words;
    };
    const Case cases[] = {
        {1234.56, true, "One thousand, two hundred thirty-four dollars and 56/100"},
        {12345.07, true, "Twelve thousand, three hundred fourty-five dollars and 07/100"},
        {1000, true, "One thousand, zero hundred zero dollars and 00/100"},
        {99.999, true, "One hundred zero dollars and 00/100"},
        {0.5, false, "Zero dollars and 50 cents"},
        {15, false, "Fifteen dollars and 0 cents"},
        {0.004, true, "Zero dollars and 00/100"},
        {0.995, true, "One dollars and 00/100"},
        {18, false, "Eighteen dollars and 0 cents"},
        {40, false, "Fourty dollars and 0 cents"},
        {1000.5, false, "One thousand, zero hundred zero dollars and 50 cents"},
        // Below a hundred dollars there is no hundreds group; a zero one
        // above a thousand is spelled out.
        {7, false, "Seven dollars and 0 cents"},
        {75.5, false, "Seventy-five dollars and 50 cents"},
        {99.99, false, "Ninety-nine dollars and 99 cents"},
        {4082.81, false, "Four thousand, zero hundred eighty-two dollars and 81 cents"},
        {0, true, ""},
        {-5, true, ""},
        // Beyond five digits the groups go on instead of dropping digits.
        {100000, true, "One hundred zero thousand, zero hundred zero dollars and 00/100"},
        {123456.78, true,
         "One hundred twenty-three thousand, four hundred fifty-six dollars and 78/100"},
        {2500000.01, false,
         "Two million, five hundred zero thousand, zero hundred zero dollars and 1 cents"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Module1::amountInWords(c.amount, c.fraction), QString::fromLatin1(c.words))
            << c.amount;
}

TEST(Module1Printing, AmountTooLargeForWordsRaisesTheOverflowError)
{
    for (const double amount : {1e9, 1000000000.00, 999999999.999}) {
        try {
            Module1::amountInWords(amount, true);
            ADD_FAILURE() << "no error for " << amount;
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), RaisedError::Overflow) << amount;
        }
    }
}

TEST(Module1Printing, TensAndDigits)
{
    EXPECT_EQ(Module1::tensInWords(0, 0), QStringLiteral("zero"));
    EXPECT_EQ(Module1::tensInWords(1, 8), QStringLiteral("eighteen"));
    EXPECT_EQ(Module1::tensInWords(4, 5), QStringLiteral("fourty-five"));
    EXPECT_EQ(Module1::tensInWords(9, 0), QStringLiteral("ninety"));
    EXPECT_EQ(Module1::digitInWords(7), QStringLiteral("seven"));
}

TEST(Module1Printing, PrintAtWritesTwoDecimalsOnTheSixthOfAnInchGrid)
{
    QImage image(850, 1100, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    fuvClsPrintSurface printer(&image);
    QString copy;
    QTextStream file(&copy);
    Module1::printAt(printer, 1234.5, 10, 1.5, 12, QStringLiteral("Arial"), &file, false, false);
    Module1::printAt(printer, 1234.5, 10, 1.5, 12, QString(), &file, false, true);
    Module1::printAt(printer, QStringLiteral("Paid"), 10, 1.5, 12, QString(), &file, false, false);
    file.flush();
    EXPECT_EQ(copy, QStringLiteral("1234.50\r\n1234.5\r\nPaid\r\n"));
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 1.5 * 1440);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 12 * 240);
    EXPECT_DOUBLE_EQ(printer.font().pointSizeF(), 10);
    Module1::printLine(printer, 1, 6, 2);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 1440);
}

TEST(Module1Printing, PrintAtWritesDatesAndValuesAsThePrintoutsAlwaysShowedThem)
{
    QImage image(850, 1100, QImage::Format_RGB32);
    image.fill(Qt::white);
    fuvClsPrintSurface printer(&image);
    struct Case {
        QVariant value;
        bool asIs;
        const char* printed;
    };
    const Case cases[] = {
        {QDate(2024, 3, 15), false, "3/15/2024"},
        {QDate(2024, 3, 15), true, "3/15/2024"},
        {QDateTime(QDate(2024, 3, 15), QTime(18, 30)), true, "3/15/2024 6:30:00 PM"},
        {0.1 + 0.2, true, "0.3"},
        {0.1 + 0.2, false, "0.30"},
        {true, true, "True"},
    };
    for (const Case& c : cases) {
        QString copy;
        QTextStream file(&copy);
        Module1::printAt(printer, c.value, 10, 1, 1, QString(), &file, false, c.asIs);
        file.flush();
        EXPECT_EQ(copy.toStdString(), std::string(c.printed) + "\r\n");
    }
}

TEST(Module1Printing, NumberedCopyTakesTheFirstFreeNumber)
{
    QTemporaryDir folder;
    const auto touch = [&folder](const QString& name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    touch(QStringLiteral("12.bmp"));
    touch(QStringLiteral("120.bmp"));
    Module1::copyToNumberedBmp(folder.filePath(QStringLiteral("12.bmp")));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("121.bmp"))));
    EXPECT_TRUE(Module1::fileExists(folder.filePath(QStringLiteral("12?.bmp"))));
    EXPECT_FALSE(Module1::fileExists(folder.filePath(QStringLiteral("13*.bmp"))));
    // The caller hears of a path without an extension and of a failed copy.
    const struct {
        QString path;
        qint32 number;
    } refused[] = {{QStringLiteral("a.b"), RaisedError::InvalidArgument},
                   {folder.filePath(QStringLiteral("missing.bmp")), RaisedError::PathFileAccess}};
    for (const auto& c : refused) {
        try {
            Module1::copyToNumberedBmp(c.path);
            ADD_FAILURE() << c.path.toStdString();
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), c.number) << c.path.toStdString();
        }
    }
}

TEST(Module1Printing, FileTestIsTheDirectorySearchOfTheFileModule)
{
    QTemporaryDir folder;
    for (const QString& name : {QStringLiteral("savedREC12"), QStringLiteral(".hidden.bmp")}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // The same answer as the directory search, whatever the path's
    // separators and for every file a pattern finds.
    const QString windowsPath = QDir::toNativeSeparators(folder.path()).replace(
                                    QLatin1Char('/'), QLatin1Char('\\')) +
                                QStringLiteral("\\savedREC12");
    for (const QString& path :
         {windowsPath, folder.filePath(QStringLiteral("savedREC*")),
          folder.filePath(QStringLiteral("*.bmp")), folder.filePath(QStringLiteral("none*"))}) {
        EXPECT_EQ(Module1::fileExists(path), !fuvModFile::findFile(path).isEmpty())
            << path.toStdString();
    }
    EXPECT_TRUE(Module1::fileExists(windowsPath));
    EXPECT_FALSE(Module1::fileExists(folder.filePath(QStringLiteral("none*"))));
}

TEST(Module1Printing, MonthEnds)
{
    EXPECT_EQ(Module1::endOfMonth(QDate(2024, 2, 15)), QDate(2024, 2, 29));
    EXPECT_EQ(Module1::endOfMonth(QDate(2023, 12, 31)), QDate(2023, 12, 31));
    EXPECT_EQ(Module1::firstOfNextMonth(QDate(2023, 12, 5)), QDate(2024, 1, 1));
    EXPECT_EQ(Module1::yearOf(QDate(2024, 3, 1)), 2024);
}

TEST(Module1Printing, WrapText)
{
    const QString crlf = QStringLiteral("\r\n");
    EXPECT_EQ(Module1::wrapText(QStringLiteral("aaa bbb ccc ddd"), 10),
              QStringLiteral("aaa bbb ") + crlf + QStringLiteral("ccc ddd ") + crlf);
    EXPECT_EQ(Module1::wrapText(QStringLiteral("short") + crlf + QStringLiteral("aaa bbb ccc"), 10),
              QStringLiteral("short") + crlf + QStringLiteral("aaa bbb ") + crlf +
                  QStringLiteral("ccc ") + crlf);
    // A word longer than the width opening a line comes after an empty line.
    EXPECT_EQ(Module1::wrapText(QStringLiteral("abcdefghijkl x"), 10),
              crlf + QStringLiteral("abcdefghijkl ") + crlf + QStringLiteral("x ") + crlf);
    qevClsErrorMsgs errors;
    errors.Add(QStringLiteral("old"));
    Module1::wrapText(QStringLiteral("aaa bbb ccc ddd"), 10, &errors);
    ASSERT_EQ(errors.Count(), 3);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("aaa bbb "));
    EXPECT_EQ(errors.item(3)->ErrorMsg(), QString());
}

TEST(Module1Printing, WildcardPatterns)
{
    EXPECT_TRUE(Module1::matchesPattern(QStringLiteral("Smith"), QStringLiteral("sm*")));
    EXPECT_TRUE(Module1::matchesPattern(QStringLiteral("A1"), QStringLiteral("?#")));
    EXPECT_FALSE(Module1::matchesPattern(QStringLiteral("AB"), QStringLiteral("?#")));
    EXPECT_TRUE(Module1::matchesPattern(QStringLiteral("b"), QStringLiteral("[a-c]")));
    EXPECT_FALSE(Module1::matchesPattern(QStringLiteral("b"), QStringLiteral("[!a-c]")));
    EXPECT_TRUE(Module1::matchesPattern(QStringLiteral("a.b"), QStringLiteral("a.b")));
    EXPECT_FALSE(Module1::matchesPattern(QStringLiteral("axb"), QStringLiteral("a.b")));
}
