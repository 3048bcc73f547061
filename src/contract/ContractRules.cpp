#include "contract/ContractRules.h"

namespace ContractRules {

namespace {
bool matchesPattern(const QString& text, const QString& pattern)
{
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (pattern.at(i) == u'#' ? !isDigit(text.at(i)) : text.at(i) != pattern.at(i))
            return false;
    }
    return true;
}
} // namespace

bool isPhoneNumber(const QString& text)
{
    return matchesPattern(text, QStringLiteral("(###) ###-####"));
}

bool isSsn(const QString& text)
{
    return matchesPattern(text, QStringLiteral("###-##-####"));
}

} // namespace ContractRules
