#pragma once

#include <QDate>
#include <QString>
#include <memory>

class Recordset;
class qevClsPhoneNumbers;

// Small rules shared by the party records.
namespace PartyRules {

// True when the text matches the pattern character for character, where '#'
// stands for one decimal digit and every other character for itself.
bool matchesPattern(const QString& text, const QString& pattern);

// "(###) ###-####"
bool isCompletePhone(const QString& number);

// A date read from a form: "0" (a missing element) reads as no date.
QDate dateFromText(const QString& text);
QString textFromDate(const QDate& date);

// The text without the blanks before and after it; tabs and line breaks
// are kept, as the saves have always trimmed.
QString trimBlanks(const QString& text);

// Writes the value into the row's column unless it is empty (an empty text
// leaves what the row holds).
void setIfNotEmpty(Recordset& row, const QString& column, const QString& value);

// The phone numbers given, or new empty ones: a record never lacks them.
std::shared_ptr<qevClsPhoneNumbers> phoneOrNew(std::shared_ptr<qevClsPhoneNumbers> phone);

} // namespace PartyRules
