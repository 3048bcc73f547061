#pragma once

#include <QString>

// Character rules shared by the checks of the contract parties and vehicle:
// a letter is A to Z only, a digit 0 to 9.
namespace ContractRules {

inline bool isLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}
inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
inline bool isLetterDigitOrBlank(QChar c)
{
    return isLetter(c) || isDigit(c) || c == u' ';
}

template <typename Rule>
bool allOf(const QString& text, Rule rule)
{
    for (const QChar c : text)
        if (!rule(c))
            return false;
    return true;
}

// "(###) ###-####"
bool isPhoneNumber(const QString& text);
// "###-##-####"
bool isSsn(const QString& text);

} // namespace ContractRules
