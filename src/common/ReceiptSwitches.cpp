#include "common/ReceiptSwitches.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace ReceiptSwitchesValues {

qint16 g_copies = 3;
bool g_print = true;

// A number at the start of the word, as the command line was always read:
// "2" and "2x" are 2, "x2" is 0.
double leadingNumber(const QString& word, bool* found)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = number.match(word);
    *found = match.hasMatch();
    return *found ? match.captured(0).trimmed().toDouble() : 0;
}

} // namespace ReceiptSwitchesValues

void ReceiptSwitches::set(const QStringList& arguments)
{
    const QStringList given = words(arguments);
    ReceiptSwitchesValues::g_copies = given.isEmpty() ? 3 : copiesFrom(given);
    ReceiptSwitchesValues::g_print = given.isEmpty() || printFrom(given);
}

qint16 ReceiptSwitches::receiptCopies()
{
    return ReceiptSwitchesValues::g_copies;
}

bool ReceiptSwitches::printReceipts()
{
    return ReceiptSwitchesValues::g_print;
}

QStringList ReceiptSwitches::words(const QStringList& arguments)
{
    QStringList found;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(QStringLiteral("--"))) {
            if (!argument.contains(QLatin1Char('=')))
                ++i; // its value
            continue;
        }
        // The language and test switches are no receipt words: either alone
        // keeps the receipts' defaults.
        for (const QString& word : argument.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!word.contains(QStringLiteral("/Spanish")) &&
                !word.contains(QStringLiteral("/Debug")))
                found.append(word);
    }
    return found;
}

qint16 ReceiptSwitches::copiesFrom(const QStringList& words)
{
    if (words.isEmpty())
        return 3;
    bool found = false;
    const double value = ReceiptSwitchesValues::leadingNumber(words.first(), &found);
    if (!found || value < std::numeric_limits<qint16>::min() ||
        value > std::numeric_limits<qint16>::max())
        return 0;
    return qint16(std::nearbyint(value));
}

bool ReceiptSwitches::printFrom(const QStringList& words)
{
    if (words.size() < 2)
        return false;
    const QString& word = words.at(1);
    if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool isNumber = false;
    const double value = word.toDouble(&isNumber);
    return isNumber && value != 0;
}
