#pragma once

class QString;
class QVariant;

// String helpers. "In place" operations change the caller's text as well as
// returning their result.
namespace fuvModString {

// Normalises blanks, then upper-cases the first character of every word and
// lower-cases the rest of it (in place).
QString properCase(QString& text);
// Tabs to blanks, runs of blanks to one, one leading and one trailing blank
// removed (in place).
QString normalizeBlanks(QString& text);
// The text without the blanks before and after it; tabs and line breaks
// are kept, as the classic trim keeps them.
QString trimBlanks(const QString& text);
// Cuts the text before its first character of code 0 (in place).
QString cutAtNull(QString& text);
// Removes every character that is not A-Z, a-z or 0-9, keeping blanks when
// asked (in place).
QString keepAlphaNumeric(QString& text, bool keepBlanks);
// True for a one-character text holding A-Z, a-z or 0-9.
bool isAlphaNumeric(const QString& character);
// The ANSI code of the first character of the value's text, as decimal text.
// Raises RaisedError InvalidArgument for an empty text.
QString ascOf(const QVariant& value);
// The one-character text of an ANSI code 0 to 255; raises InvalidArgument
// for other codes.
QString chrOf(int code);
// Returns the first count characters and leaves the rest (in place).
QString cutLeft(QString& text, int count);
QString cutFirstChar(QString& text);
// Returns the text up to and including the first delimiter and leaves what
// follows; without one returns the whole text and leaves the empty text.
QString cutAtDelimiter(QString& text, const QString& delimiter);
// The first word with its trailing blank.
QString cutWord(QString& text);
// Occurrences of the delimiter (parts minus one), 0 for an empty text.
int countDelimiters(const QString& text, const QString& delimiter);

} // namespace fuvModString
