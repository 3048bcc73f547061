#include "platform/LikePattern.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

// The bound form is a regular expression anchored by "^" and "$" that both
// engines read alike: SQLite through the program's own regexp function and
// the server through its case-ignoring match. It uses only escaped
// characters, ".", ".*" and bracket lists, which mean the same in both.
namespace {

bool isSpecial(QChar c)
{
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}");
    return special.contains(c);
}

QString literal(QChar c)
{
    return isSpecial(c) ? QString(QLatin1Char('\\')) + c : QString(c);
}

QString literalText(const QString& text)
{
    QString result;
    result.reserve(text.size() * 2);
    for (const QChar c : text)
        result += literal(c);
    return result;
}

// A member of a bracket list, escaped where a list would read it otherwise.
QString listMember(QChar c)
{
    static const QString special = QStringLiteral("\\]^-[");
    return special.contains(c) ? QString(QLatin1Char('\\')) + c : QString(c);
}

// The list between "[" and "]" ("!" already taken off when negated).
QString bracketList(const QString& members, bool negated)
{
    if (members.isEmpty())
        return negated ? literal(QLatin1Char('!')) : QString(); // "[]" stands for no character
    QString result = negated ? QStringLiteral("[^") : QStringLiteral("[");
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QChar first = members.at(i);
        const bool range = i + 2 < members.size() && members.at(i + 1) == QLatin1Char('-');
        if (!range) {
            result += listMember(first);
            continue;
        }
        QChar last = members.at(i + 2);
        QChar low = first;
        if (last < low)
            std::swap(low, last);
        result += listMember(low) + QLatin1Char('-') + listMember(last);
        i += 2;
    }
    return result + QLatin1Char(']');
}

// The expression of a pattern, without its anchors.
QString expressionOf(const QString& pattern)
{
    QString result;
    result.reserve(pattern.size() * 2);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            result += QStringLiteral(".*");
        } else if (c == QLatin1Char('?')) {
            result += QLatin1Char('.');
        } else if (c == QLatin1Char('#')) {
            result += QStringLiteral("[0-9]");
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) { // no list: the bracket is a character
                result += literal(c);
                continue;
            }
            QString members = pattern.mid(i + 1, close - i - 1);
            const bool negated = members.startsWith(QLatin1Char('!'));
            if (negated)
                members.remove(0, 1);
            result += bracketList(members, negated);
            i = close;
        } else {
            result += literal(c);
        }
    }
    return result;
}

QString anchored(const QString& expression)
{
    return QLatin1Char('^') + expression + QLatin1Char('$');
}

// The compiled expressions of the bound forms met so far; a search binds the
// same few forms row after row.
QRegularExpression compiled(const QString& bound)
{
    static QMutex guard;
    static QHash<QString, QRegularExpression> kept;
    const QMutexLocker lock(&guard);
    auto found = kept.find(bound);
    if (found != kept.end())
        return *found;
    if (kept.size() > 256)
        kept.clear();
    QString expression = bound;
    if (expression.startsWith(QLatin1Char('^')))
        expression.remove(0, 1);
    if (expression.endsWith(QLatin1Char('$'))) // every bound form ends with its anchor
        expression.chop(1);
    return *kept.insert(bound, QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::DotMatchesEverythingOption |
                                                      QRegularExpression::DontCaptureOption));
}

} // namespace

QString LikePattern::fromWildcards(const QString& text)
{
    return anchored(expressionOf(text));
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
    return anchored(literalText(text) + QStringLiteral(".*"));
}

QString LikePattern::literalEndsWith(const QString& text)
{
    return anchored(QStringLiteral(".*") + literalText(text));
}

bool LikePattern::matches(const QString& text, const QString& wildcards)
{
    return matchesBound(text, fromWildcards(wildcards));
}

bool LikePattern::matchesBound(const QString& text, const QString& bound)
{
    const QRegularExpression expression = compiled(bound);
    return expression.isValid() && expression.match(text).hasMatch();
}
