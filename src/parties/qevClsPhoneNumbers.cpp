#include "parties/qevClsPhoneNumbers.h"

#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "parties/PartyRules.h"

void qevClsPhoneNumbers::setNumber(const QString& number)
{
    if (number == QStringLiteral("(___) ___-____") || number == QStringLiteral("(   ) ___-____"))
        m_number.clear();
    else
        m_number = number;
}

bool qevClsPhoneNumbers::isComplete() const
{
    return PartyRules::isCompletePhone(m_number);
}

bool qevClsPhoneNumbers::verifyClass(qevClsErrorMsgs& errmsgs, const QString& name,
                                     bool required) const
{
    if (isComplete())
        return true;
    if (m_number.isEmpty()) {
        if (!required)
            return true;
        errmsgs.Add(qevModMessages::missingMessage(name, QString()));
        return false;
    }
    errmsgs.Add(qevModMessages::formatMessage(name, QStringLiteral("(###) ###-####")));
    return false;
}
