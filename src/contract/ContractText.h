#pragma once

#include <QDate>
#include <QString>
#include <optional>

// How the contract model writes numbers, dates and flags into its XML and
// reads them back: always the US-English forms ("1234.5", "3/15/2024",
// "True"), whatever the machine's locale.
namespace ContractText {

QString number(double value);
QString integer(qint64 value);
QString flag(bool value);
QString date(const QDate& value);      // m/d/yyyy
QString monthDate(const QDate& value); // m/1/yyyy

std::optional<double> toNumber(const QString& text);
std::optional<qint64> toInteger(const QString& text);
bool toFlag(const QString& text);
std::optional<QDate> toDate(const QString& text); // m/d/yyyy (time ignored) or ISO

} // namespace ContractText
