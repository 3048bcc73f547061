#pragma once

#include <QString>

// Search texts use the program's wildcards: "*" any run of characters and
// "?" one character. The engines use "%" and "_", so the pattern is
// translated and every other character is matched literally. Statements
// that use the result write:  column ILIKE ? ESCAPE '\'
class LikePattern {
public:
    static QString fromWildcards(const QString& text);
    // The text (its own wildcards keep their meaning) with "*" added around,
    // before or after it.
    static QString contains(const QString& text);
    static QString endsWith(const QString& text);
    static QString startsWith(const QString& text);
    // Every character of the text matched literally ("*", "?", "%" and "_"
    // included), followed by any run of characters.
    static QString literalStartsWith(const QString& text);
    // The ESCAPE clause every LIKE built from these patterns carries.
    static QString escapeClause() { return QStringLiteral(" ESCAPE '\\'"); }
};
