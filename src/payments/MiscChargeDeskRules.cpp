#include "payments/MiscChargeDeskRules.h"

#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"

#include <QLocale>

namespace MiscChargeDeskRulesParts {

// Numbers are kept for the misc payments themselves; a description that
// reads as one would be taken for a payment.
bool readsAsNumber(const QString& text)
{
    bool isNumber = false;
    QLocale::c().toDouble(text.trimmed(), &isNumber);
    return isNumber;
}

constexpr qint32 lateFee = 21;
constexpr qint32 miscFee = 23;
constexpr qint32 repoFee = 24;
constexpr qint32 repair = 25;

} // namespace MiscChargeDeskRulesParts

void MiscChargeDeskRules::checkNewCharge(const QString& forText, double amount, bool accountChosen,
                                         qevClsErrorMsgs& errmsgs)
{
    const auto is = [&forText](const char* reserved) {
        return forText.compare(QString::fromLatin1(reserved), Qt::CaseInsensitive) == 0;
    };
    if (MiscChargeDeskRulesParts::readsAsNumber(forText))
        errmsgs.Add(QStringLiteral("All Numbers are reserved as a Miscellaneous  payments. "
                                   "Please change your 'For' entry and try again."));
    if (is("BOS payment"))
        errmsgs.Add(QStringLiteral("BOS payment is reserved, please change what your charge is "
                                   "for and try again"));
    if (is("Late fee"))
        errmsgs.Add(QStringLiteral("Late fees are applied automatically when the account is "
                                   "overdue, please change your charge and try again."));
    if (is("Repo fee"))
        errmsgs.Add(QStringLiteral("Repo fees are applied automatically when an account is "
                                   "repossessed. Please change your charge and try again."));
    if (forText.size() > longestDescription)
        errmsgs.Add(QStringLiteral("The description of the charge to the account is too long, "
                                   "it can be at the most 64 characters in length."));
    if (amount <= 0)
        errmsgs.Add(QStringLiteral("Charge must be greater than 0 "));
    if (!accountChosen)
        errmsgs.Add(QStringLiteral("Please choose an account"));
}

void MiscChargeDeskRules::checkRemoval(const qevClsMiscRecords& rows,
                                       const qevClsMiscRecord* selected, qevClsErrorMsgs& errmsgs)
{
    using namespace MiscChargeDeskRulesParts;
    if (rows.Count() == 0)
        errmsgs.Add(QStringLiteral("This account has no misc charges to remove."));
    if (!selected)
        errmsgs.Add(QStringLiteral("Please choose a misc charge."));
    else if (rows.isPaid(selected->id))
        errmsgs.Add(QStringLiteral("A payment has been applied to this misc charge."));
    if (!selected || rows.Count() == 0)
        return;
    if (selected->ForID == lateFee || selected->ForID == miscFee || selected->ForID == repoFee)
        return;
    errmsgs.Add(QStringLiteral("This misc charge cannot be removed. "));
    errmsgs.Add(selected->ForID == repair
                    ? QStringLiteral("Repairs must be removed from the Remove Repair Screen.")
                    : QStringLiteral("This misc charge is associated with the contract."));
}

void MiscChargeDeskRules::checkSchedule(bool accountChosen, bool noChargesShown,
                                        const qevClsMiscRecord* selected, qevClsErrorMsgs& errmsgs)
{
    if (!accountChosen)
        errmsgs.Add(QStringLiteral("Please choose an account"));
    if (noChargesShown)
        errmsgs.Add(QStringLiteral("There are no misc charges on this account to schedule"));
    if (!selected) {
        errmsgs.Add(QStringLiteral("Please choose a misc charge"));
        return;
    }
    if (selected->amount == 0)
        errmsgs.Add(QStringLiteral("This payment has already been scheduled."));
    if (selected->amount > 0 ||
             (selected->paymentDate.isValid() && selected->paymentDate != ValueText::zeroDate()))
        errmsgs.Add(QStringLiteral("This payment has already been made, it cannot be "
                                   "scheduled."));
}
