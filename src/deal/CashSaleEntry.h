#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class qevClsDeal;
class qevClsTitle;
class qevClsErrorMsgs;

// The rules of the bill-of-sale window that do not depend on its controls:
// the texts it asks and tells, and what the sale date fixes on the deal.
class CashSaleEntry {
public:
    // The latest due date of a payment owed later, and the editable range of
    // the typed amounts.
    static constexpr int paymentWithinDays = 14;
    static constexpr double largestTypedAmount = 99999.99;
    static constexpr double etagFee = 5.00;

    // "You wish to sell car [year, last six of the VIN, model / trade-ins],
    // Correct?"
    static QString confirmation(const QString& year, const QString& vin, const QString& model,
                                const QStringList& tradeInVins);
    static QString abortedMessage(bool withTradeIns);
    static QString ssnQuestion(int customer, const QString& storedSsn, const QString& newSsn);
    static QString noCustomerFoundMessage(const QString& company, const QString& first,
                                          const QString& last);
    // The checks before a commit or a save: salesperson, then sale type.
    static void checkSalespersonAndType(const QString& salesperson, bool saleTypeChosen,
                                        bool spanishSalesperson, qevClsErrorMsgs& errors);
    // A due date beyond the limit becomes the limit.
    static QDate limitedDueDate(const QDate& chosen, const QDate& today, int days);
    // A trade-in's title as it is added: "No Title" (id 0) done in six days,
    // any other type "Title in" (id 1) done today; entered today.
    static void titleTradeIn(qevClsTitle& title, qint64 titleTypeId, const QDate& today);
    // The trade-ins' title dates counted from the sale date; the transaction
    // set when each was added stays.
    static void dateTradeInTitles(qevClsDeal& deal);
};
