#pragma once

#include <QDate>
#include <QString>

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

} // namespace PartyRules
