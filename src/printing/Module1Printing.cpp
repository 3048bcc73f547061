#include "printing/Module1Printing.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModFile.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/LikePattern.h"
#include "printing/fuvClsPrintSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cmath>
#include <stdexcept>

namespace Module1 {

namespace {

constexpr double twipsPerInch = 1440;
constexpr double linesPerInch = 6;
constexpr double largestAmountInWords = 1e9;

const char* const digitWords[] = {"zero", "one", "two",   "three", "four",
                                  "five", "six", "seven", "eight", "nine"};
const char* const teenWords[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                 "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const tensWords[] = {"",      "",      "twenty",  "thirty", "fourty",
                                 "fifty", "sixty", "seventy", "eighty", "ninety"};

// The words of a group of three digits the way the checks have always shown
// them: zero digits are spelled out ("zero hundred zero").
QString hundredsGroup(qint64 group)
{
    const int hundreds = int(group / 100);
    const int tens = int(group / 10 % 10);
    const int ones = int(group % 10);
    return digitInWords(hundreds) + QStringLiteral(" hundred ") + tensInWords(tens, ones);
}

// The leading group, written without the digits it does not have.
QString leadingGroup(qint64 group)
{
    if (group >= 100)
        return hundredsGroup(group);
    return tensInWords(int(group / 10), int(group % 10));
}

QString dollarsInWords(qint64 dollars)
{
    const qint64 millions = dollars / 1000000;
    const qint64 thousands = dollars / 1000 % 1000;
    const qint64 units = dollars % 1000;
    if (millions > 0) {
        return leadingGroup(millions) + QStringLiteral(" million, ") + hundredsGroup(thousands) +
               QStringLiteral(" thousand, ") + hundredsGroup(units);
    }
    if (thousands > 0)
        return leadingGroup(thousands) + QStringLiteral(" thousand, ") + hundredsGroup(units);
    return leadingGroup(units);
}

} // namespace

QString digitInWords(int digit)
{
    if (digit < 0 || digit > 9)
        return QString();
    return QString::fromLatin1(digitWords[digit]);
}

QString tensInWords(int tens, int ones)
{
    if (tens == 0)
        return digitInWords(ones);
    if (tens == 1)
        return ones >= 0 && ones <= 9 ? QString::fromLatin1(teenWords[ones]) : QString();
    if (tens < 2 || tens > 9)
        return QString();
    const QString word = QString::fromLatin1(tensWords[tens]);
    if (ones == 0)
        return word;
    return word + QLatin1Char('-') + digitInWords(ones);
}

QString amountInWords(double amount, bool fractionForm)
{
    if (!(amount > 0))
        return QString();
    if (amount >= largestAmountInWords)
        throw RaisedError(RaisedError::Overflow, QStringLiteral("Overflow"));
    qint64 dollars = static_cast<qint64>(std::floor(amount));
    // The fraction as the amount's decimal text shows it (15 significant digits).
    const double fraction = QString::number(amount, 'g', 15).toDouble() - double(dollars);
    const double roundedFraction = fuvModMath::roundTo(fraction, 2);
    int cents = 0;
    if (roundedFraction >= 1) {
        ++dollars;
    } else {
        cents = static_cast<int>(std::lround(roundedFraction * 100));
    }
    if (dollars >= qint64(largestAmountInWords))
        throw RaisedError(RaisedError::Overflow, QStringLiteral("Overflow"));
    QString words = dollarsInWords(dollars);
    words[0] = words.at(0).toUpper();
    if (fractionForm) {
        return words + QStringLiteral(" dollars and ") +
               QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0')) + QStringLiteral("/100");
    }
    return words + QStringLiteral(" dollars and ") + QString::number(cents) +
           QStringLiteral(" cents");
}

void printAt(fuvClsPrintSurface& printer, const QVariant& value, int fontSize, double x, double y,
             const QString& fontName, QTextStream* file, bool toPrinter, bool asIs)
{
    Q_UNUSED(fontName) // callers set the printer's font themselves
    // Dates, times and numbers as the printouts have always shown them
    // ("3/15/2024", "0.3"), not in the variant's own ISO or shortest form.
    QString text = ValueText::fromVariant(value);
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    if (isNumber && !asIs)
        text = QString::number(fuvModMath::roundTo(number, 2), 'f', 2);
    printer.setFontSize(fontSize);
    printer.setCurrentX(x * twipsPerInch);
    printer.setCurrentY(y * twipsPerInch / linesPerInch);
    if (toPrinter)
        printer.Print(text);
    if (file)
        *file << text << "\r\n";
}

void printLine(fuvClsPrintSurface& printer, double x1, double y, double x2, const QVariant&)
{
    const double height = y * twipsPerInch / linesPerInch;
    printer.Line(x1 * twipsPerInch, height, x2 * twipsPerInch, height);
}

bool fileExists(const QString& path)
{
    // The directory search of the file module answers: the same separators,
    // wildcards and files as every other file test of the program.
    return !fuvModFile::findFile(path).isEmpty();
}

bool copyFile(const QString& source, const QString& target)
{
    if (QFileInfo(target).isFile() && !QFile::remove(target))
        return false;
    return QFile::copy(source, target);
}

void copyToNumberedBmp(const QString& path)
{
    if (path.size() < 4)
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"));
    const QString base = path.left(path.size() - 4);
    for (qint64 n = 0;; ++n) {
        const QString candidate = base + QString::number(n) + QStringLiteral(".bmp");
        if (fileExists(candidate))
            continue;
        if (!copyFile(path, candidate))
            throw RaisedError(RaisedError::PathFileAccess,
                              QStringLiteral("Path/File access error"));
        return;
    }
}

QDate firstOfNextMonth(const QDate& date)
{
    return QDate(date.year(), date.month(), 1).addMonths(1);
}

QDate endOfMonth(const QDate& date)
{
    return firstOfNextMonth(date).addDays(-1);
}

qint16 yearOf(const QDate& date)
{
    return static_cast<qint16>(date.year());
}

QString wrapText(const QString& text, qint32 width, qevClsErrorMsgs* errors)
{
    const QString crlf = QStringLiteral("\r\n");
    QString result;
    for (const QString& line : text.split(crlf)) {
        if (line.size() <= width) {
            result += line + crlf;
            continue;
        }
        qint64 running = 0;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            running += word.size() + 1;
            if (running > width) {
                result += crlf + word + QLatin1Char(' ');
                running = word.size() + 1;
            } else {
                result += word + QLatin1Char(' ');
            }
        }
        result += crlf;
    }
    if (errors) {
        errors->Clear();
        for (const QString& piece : result.split(crlf))
            errors->Add(piece);
    }
    return result;
}

bool matchesPattern(const QString& text, const QString& pattern)
{
    return LikePattern::matches(text, pattern);
}

} // namespace Module1
