#include "payments/PaymentEntryCheck.h"

#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"

#include <QLocale>

namespace PaymentEntryCheckParts {

QString twoDecimals(double amount)
{
    return QString::number(fuvModMath::roundTo(amount, 2), 'f', 2);
}

// Amounts the cashier typed are compared to the cent.
bool sameMoney(double a, double b)
{
    return fuvModMath::roundTo(a - b, 2) == 0;
}

} // namespace PaymentEntryCheckParts

void PaymentEntryCheck::check(const Entry& entry, const QDate& today, qevClsErrorMsgs& errmsgs)
{
    using PaymentEntryCheckParts::sameMoney;
    const double change = entry.cashChange + entry.checkChange;
    if (!sameMoney(entry.linesTotal, entry.applied + change))
        errmsgs.Add(QStringLiteral("Please check total amount, change amount may be wrong"));
    if (!entry.hasLines)
        errmsgs.Add(QStringLiteral("Please add payment amount and way paid"));
    if (entry.hasLines && change > entry.firstPaymentTotal)
        errmsgs.Add(QStringLiteral("Change must be less than ") +
                    ValueText::fromDouble(entry.firstPaymentTotal));
    if (entry.paymentDate > today)
        errmsgs.Add(QStringLiteral("Payments cannot be made in the future."));
    if (!entry.wayPaidChosen)
        errmsgs.Add(QStringLiteral("Please choose way paid"));
    if (entry.wayPaidChosen && entry.creditTotal > 0 && !entry.discountAccountChosen)
        errmsgs.Add(QStringLiteral("Please select a discount account."));
    if (entry.kind == Kind::Other && entry.customer.isEmpty())
        errmsgs.Add(QStringLiteral("Please enter who the payment is from."));
    if (entry.kind == Kind::Deposit && entry.salesperson.isEmpty())
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Salesperson"), QString()));
    if (!sameMoney(entry.changeTotal, change))
        errmsgs.Add(QStringLiteral("Error: Change must be a total of $") +
                    ValueText::fromDouble(entry.changeTotal));
    if (!entry.changeAccountChosen && (entry.checkChange > 0 || entry.cashChange > 0))
        errmsgs.Add(QStringLiteral("Please choose a change account."));
    if (entry.applied <= 0)
        errmsgs.Add(
            qevModMessages::greaterThanMessage(QStringLiteral("Payment"), QStringLiteral("0")));
    if (entry.kind == Kind::Deposit && entry.customer.isEmpty())
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Depositor's name"), QString()));
    if (entry.changeTotal != 0 && entry.changeTotal >= entry.smallestTotal)
        errmsgs.Add(QStringLiteral("Change back must be less than $") +
                    PaymentEntryCheckParts::twoDecimals(entry.smallestTotal));
}

PaymentEntryCheck::Change PaymentEntryCheck::calculateChange(double linesTotal, double applied,
                                                             double smallestTotal,
                                                             double changeShown)
{
    Change result;
    if (PaymentEntryCheckParts::sameMoney(linesTotal, applied)) {
        result.outcome =
            changeShown != 0 ? Change::Outcome::AlreadyCalculated : Change::Outcome::NoChangeDue;
        result.message = changeShown != 0 ? QStringLiteral("Change already calculated.")
                                          : QStringLiteral("No change due.");
        return result;
    }
    result.amount = fuvModMath::roundTo(linesTotal - applied, 2);
    if (result.amount >= smallestTotal) {
        result.outcome = Change::Outcome::Refused;
        result.message = QStringLiteral("Change must be less than $") +
                         PaymentEntryCheckParts::twoDecimals(smallestTotal);
        return result;
    }
    result.outcome = Change::Outcome::Worked;
    return result;
}

QString PaymentEntryCheck::overpaymentQuestion(double applied, double payoff)
{
    if (!(payoff < applied))
        return {};
    return QStringLiteral("This payment will cause an overpayment on the account of ") +
           ValueText::fromDouble(fuvModMath::roundTo(applied - payoff, 2)) +
           QStringLiteral(" a misc charge will be applied to the account to make up the "
                          "difference.\r\nDo you wish to continue?");
}

QString PaymentEntryCheck::requiredAmountMessage(double applied, double required)
{
    if (PaymentEntryCheckParts::sameMoney(applied, required))
        return {};
    return QStringLiteral("Payment must = $") +
           QLocale().toString(fuvModMath::roundTo(required, 2), 'f', 2);
}

QString PaymentEntryCheck::instruction(int passTo, double required, const QString& currentCaption)
{
    QString caption = currentCaption;
    if (passTo == 1)
        caption = QStringLiteral("Please make repair ");
    else if (passTo == 2)
        caption = QStringLiteral("Please make down ");
    else if (passTo == 3)
        caption = QStringLiteral("Please make cash deal ");
    return caption + QStringLiteral("payment for $") +
           PaymentEntryCheckParts::twoDecimals(required);
}

int PaymentEntryCheck::payType(Kind kind)
{
    switch (kind) {
    case Kind::Deposit:
        return 7;
    case Kind::Note:
        return 3;
    case Kind::Other:
        return 12;
    case Kind::Retail:
        return 5;
    case Kind::Wholesale:
        return 4;
    case Kind::Down:
        return 1;
    case Kind::Repair:
        return 13;
    }
    return 3;
}
