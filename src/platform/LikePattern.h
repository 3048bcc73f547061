#pragma once

#include <QString>

// The program's patterns: "*" stands for any run of characters, "?" for one
// character, "#" for one digit, and a bracketed list for one character of the
// list ("[abc]", a range "[a-c]", or any character but those, "[!abc]"); any
// other character, "%" and "_" included, stands for itself, and letter case is
// ignored. A statement matches a column with
//     column ILIKE ? ESCAPE '\'
// (the words of escapeClause after "ILIKE ?" or "LIKE ?") and binds the bound
// form made here; the dialect turns that comparison into each engine's own
// match of the bound form, so the four wildcards mean the same on both.
class LikePattern {
public:
    // The bound form of a pattern in the program's wildcards.
    static QString fromWildcards(const QString& text);
    // The text (its own wildcards keep their meaning) with "*" added around,
    // before or after it.
    static QString contains(const QString& text);
    static QString endsWith(const QString& text);
    static QString startsWith(const QString& text);
    // Every character of the text matched literally, followed or preceded by
    // any run of characters.
    static QString literalStartsWith(const QString& text);
    static QString literalEndsWith(const QString& text);
    // The words every comparison with a bound form carries.
    static QString escapeClause() { return QStringLiteral(" ESCAPE '\\'"); }

    // Whether a text matches a pattern in the program's wildcards.
    static bool matches(const QString& text, const QString& wildcards);
    // Whether a text matches a bound form, as the engines compare it.
    static bool matchesBound(const QString& text, const QString& bound);
};
