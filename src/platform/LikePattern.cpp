#include "platform/LikePattern.h"

namespace {
QString escapedLiteral(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        result += c;
    }
    return result;
}
} // namespace

QString LikePattern::fromWildcards(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('*'))
            result += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            result += QLatin1Char('_');
        else
            result += escapedLiteral(QString(c));
    }
    return result;
}

QString LikePattern::contains(const QString& text)
{
    return fromWildcards(QLatin1Char('*') + text + QLatin1Char('*'));
}

QString LikePattern::endsWith(const QString& text)
{
    return fromWildcards(QLatin1Char('*') + text);
}

QString LikePattern::startsWith(const QString& text)
{
    return fromWildcards(text + QLatin1Char('*'));
}

QString LikePattern::literalStartsWith(const QString& text)
{
    return escapedLiteral(text) + QLatin1Char('%');
}
