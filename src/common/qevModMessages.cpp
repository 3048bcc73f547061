#include "common/qevModMessages.h"

#include "common/LanguageSwitch.h"

#include <QString>

namespace {

// First character upper-cased, the rest exactly as passed.
QString capitalised(const QString& subject)
{
    if (subject.isEmpty())
        return subject;
    return subject.left(1).toUpper() + subject.mid(1);
}

// "An " before a vowel (judged on the first character alone), else "A ".
QString article(const QString& subject)
{
    const QString first = subject.left(1).toUpper();
    static const QString vowels = QStringLiteral("AEIOU");
    return !first.isEmpty() && vowels.contains(first) ? QStringLiteral("An ")
                                                      : QStringLiteral("A ");
}

} // namespace

namespace qevModMessages {

QString greaterThanMessage(const QString& field, const QString& number)
{
    return capitalised(field) + QStringLiteral(" must be greater than ") + number +
           QLatin1Char('.');
}

QString missingMessage(const QString& field, const QString& owner)
{
    const bool spanish = LanguageSwitch::isSpanish();
    if (owner.isEmpty())
        return capitalised(field) +
               (spanish ? QStringLiteral(" Esta Perdido.") : QStringLiteral(" is missing."));
    return capitalised(field) +
           (spanish ? QStringLiteral(" Esta Perdido de ") : QStringLiteral(" is missing from ")) +
           owner + QLatin1Char('.');
}

QString tooLongMessage(const QString& field, const QString& length)
{
    return capitalised(field) + QStringLiteral(" must be ") + length +
           QStringLiteral(" characters or less.");
}

QString formatMessage(const QString& field, const QString& format)
{
    return capitalised(field) + QStringLiteral(" must be in format ") + format + QLatin1Char('.');
}

QString chooseToEditMessage(const QString& item)
{
    return QStringLiteral("Please Choose ") + article(item) + capitalised(item) +
           QStringLiteral(" To Edit");
}

QString addedMessage(const QString& item)
{
    return capitalised(item) +
           (LanguageSwitch::isSpanish() ? QStringLiteral(" Incluido.") : QStringLiteral(" Added."));
}

QString chooseMessage(const QString& item)
{
    return QStringLiteral("Please Choose ") + article(item) + capitalised(item) + QLatin1Char('.');
}

QString payWithinDaysMessage(const QString& days)
{
    return QStringLiteral("Payment must be made within ") + days + QStringLiteral(" Days.");
}

QString editedMessage(const QString& item)
{
    return capitalised(item) + QStringLiteral(" Edited.");
}

QString enterMessage(const QString& item)
{
    return QStringLiteral("Please Enter ") + article(item) + capitalised(item) + QLatin1Char('.');
}

QString confirmMessage(const QString& verb, const QString& object, const QString& value)
{
    if (LanguageSwitch::isSpanish())
        return QStringLiteral("Usted desea ") + verb + QLatin1Char(' ') + object +
               QStringLiteral(" [") + value + QStringLiteral("], Correcto?");
    return QStringLiteral("You wish to ") + verb + QLatin1Char(' ') + object +
           QStringLiteral(" [") + value + QStringLiteral("], Correct?");
}

QString confirmChangeMessage(const QString& oldValue, const QString& newValue)
{
    return QStringLiteral("You wish to change [") + oldValue + QStringLiteral("] to\r\n[") +
           newValue + QStringLiteral("], Correct?");
}

} // namespace qevModMessages
