#pragma once

class QString;

// The standard sentence patterns of validation messages and confirmation
// questions. addedMessage, missingMessage and confirmMessage follow the
// language switch; the others are always English.
namespace qevModMessages {

QString greaterThanMessage(const QString& field, const QString& number);
QString missingMessage(const QString& field, const QString& owner);
QString tooLongMessage(const QString& field, const QString& length);
QString formatMessage(const QString& field, const QString& format);
QString chooseToEditMessage(const QString& item);
QString addedMessage(const QString& item);
QString chooseMessage(const QString& item);
QString payWithinDaysMessage(const QString& days);
QString editedMessage(const QString& item);
QString enterMessage(const QString& item);
QString confirmMessage(const QString& verb, const QString& object, const QString& value);
QString confirmChangeMessage(const QString& oldValue, const QString& newValue);

} // namespace qevModMessages
