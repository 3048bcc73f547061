#include "common/fuvModString.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"

#include <QString>
#include <QVariant>

namespace {

[[noreturn]] void stringInvalidArgument()
{
    throw RaisedError(RaisedError::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument"));
}

bool isAsciiAlphaNumeric(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
}

} // namespace

namespace fuvModString {

QString normalizeBlanks(QString& text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QString pair = QStringLiteral("  ");
    while (text.contains(pair))
        text.replace(pair, QStringLiteral(" "));
    if (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString properCase(QString& text)
{
    normalizeBlanks(text);
    QString result;
    result.reserve(text.size());
    QString rest = text;
    while (!rest.isEmpty()) {
        result += rest.left(1).toUpper();
        rest.remove(0, 1);
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        const qsizetype take = blank < 0 ? rest.size() : blank + 1;
        result += rest.left(take).toLower();
        rest.remove(0, take);
    }
    text = result;
    return text;
}

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString cutAtNull(QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QString keepAlphaNumeric(QString& text, bool keepBlanks)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        if (isAsciiAlphaNumeric(c) || (keepBlanks && c == QLatin1Char(' ')))
            kept += c;
    }
    text = kept;
    return text;
}

bool isAlphaNumeric(const QString& character)
{
    return character.size() == 1 && isAsciiAlphaNumeric(character.at(0));
}

QString ascOf(const QVariant& value)
{
    const QString text = ValueText::fromVariant(value);
    if (text.isEmpty())
        stringInvalidArgument();
    const int byte = Windows1252::toByte(text.at(0));
    return QString::number(byte < 0 ? int('?') : byte);
}

QString chrOf(int code)
{
    if (code < 0 || code > 255)
        stringInvalidArgument();
    return QString(Windows1252::toChar(quint8(code)));
}

QString cutLeft(QString& text, int count)
{
    if (count < 0)
        stringInvalidArgument();
    const QString head = text.left(count);
    text = text.mid(head.size());
    return head;
}

QString cutFirstChar(QString& text)
{
    return cutLeft(text, 1);
}

QString cutAtDelimiter(QString& text, const QString& delimiter)
{
    qsizetype position = 0; // 1-based; 0 when there is no occurrence
    if (delimiter.isEmpty())
        position = text.isEmpty() ? 0 : 1;
    else
        position = text.indexOf(delimiter) + 1;
    if (position == 0) {
        const QString whole = text;
        text.clear();
        return whole;
    }
    const qsizetype count = position + qMax<qsizetype>(delimiter.size() - 1, 0);
    return cutLeft(text, int(count));
}

QString cutWord(QString& text)
{
    return cutAtDelimiter(text, QStringLiteral(" "));
}

int countDelimiters(const QString& text, const QString& delimiter)
{
    if (text.isEmpty() || delimiter.isEmpty())
        return 0;
    // The parts of the split, not every (possibly overlapping) match.
    return int(text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive).size() - 1);
}

} // namespace fuvModString
