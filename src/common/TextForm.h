#pragma once

#include <QStringList>

// The text form with separator characters: fields joined with a class's
// separator (an ANSI code such as 128 for a record, 129 for its list), and
// blanks in free-text fields written as the blank marker (code 254).
class TextForm {
public:
    // The separator character of an ANSI code (127 to 254).
    static QString separator(int code);
    // The program-wide blank marker, the character of code 254.
    static QString blankMarker();
    // Every blank replaced by the blank marker, and back.
    static QString markBlanks(const QString& text);
    static QString unmarkBlanks(const QString& text);
    // The fields joined with the separator; nothing before or after.
    static QString join(const QStringList& fields, const QString& separator);
    // The parts between separators (exact comparison, no limit); the empty
    // text gives no parts.
    static QStringList split(const QString& text, const QString& separator);
    // The part at the 0-based index; raises RaisedError SubscriptOutOfRange
    // when the text had fewer parts.
    static QString field(const QStringList& parts, qsizetype index);

    // A free text made safe to stand between separators: each reserved
    // sequence (a separator) it holds, and the escape character itself, is
    // written as the escape character and character codes, so the result
    // holds none of them. A text without either is returned unchanged.
    static QString escape(const QString& text, const QStringList& reserved);
    // The text before escape; raises RaisedError TypeMismatch for an escape
    // character not followed by a code.
    static QString unescape(const QString& text);
};
