#include "deal/CashSaleEntry.h"

#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsTitle.h"

QString CashSaleEntry::confirmation(const QString& year, const QString& vin, const QString& model,
                                    const QStringList& tradeInVins)
{
    QString text = year + QLatin1Char(' ') + vin.right(6) + QLatin1Char(' ') + model;
    if (tradeInVins.isEmpty())
        text += QStringLiteral("\r\nWith NO trade in");
    else
        text += QStringLiteral("\r\nWith trade in: ") + tradeInVins.join(QStringLiteral(", "));
    return qevModMessages::confirmMessage(QStringLiteral("sell"), QStringLiteral("car"), text);
}

QString CashSaleEntry::abortedMessage(bool withTradeIns)
{
    return withTradeIns ? QStringLiteral("Deal Aborted.") : QStringLiteral("Aborted.");
}

QString CashSaleEntry::ssnQuestion(int customer, const QString& storedSsn, const QString& newSsn)
{
    return QStringLiteral("Do you wish to change Customer %1's SSN from ").arg(customer) +
           storedSsn + QStringLiteral("\r\nto ") + newSsn +
           QStringLiteral("\r\n\r\nPlease note, this will affect all data with this customer."
                          "\r\nIf you choose NO, then a new customer will be added.");
}

QString CashSaleEntry::noCustomerFoundMessage(const QString& company, const QString& first,
                                              const QString& last)
{
    return QStringLiteral("No Customer Found with name: ") + company + QLatin1Char(' ') + first +
           QLatin1Char(' ') + last;
}

void CashSaleEntry::checkSalespersonAndType(const QString& salesperson, bool saleTypeChosen,
                                            bool spanishSalesperson, qevClsErrorMsgs& errors)
{
    if (salesperson.isEmpty())
        errors.Add(spanishSalesperson ? QStringLiteral("Por favor elija un vendedor.")
                                      : QStringLiteral("Please choose a salesperson."));
    if (!saleTypeChosen)
        errors.Add(QStringLiteral("Please choose Wholesale or Retail deal type."));
}

QDate CashSaleEntry::limitedDueDate(const QDate& chosen, const QDate& today, int days)
{
    const QDate latest = today.addDays(days);
    return chosen > latest ? latest : chosen;
}

void CashSaleEntry::titleTradeIn(qevClsTitle& title, qint64 titleTypeId, const QDate& today)
{
    if (!title.TitleType().isEmpty())
        title.setTitle_ID(titleTypeId);
    const bool noTitle = title.TitleType() == u"No Title";
    title.setTransaction(noTitle ? QStringLiteral("No Title") : QStringLiteral("Title in"));
    title.setTransactionID(noTitle ? 0 : 1);
    title.setTitleCompleteDate(noTitle ? today.addDays(6) : today);
    title.setDateEntered(today);
}

void CashSaleEntry::dateTradeInTitles(qevClsDeal& deal)
{
    const QDate sold = deal.SellDate();
    for (qevClsTradeIn* tradeIn : deal.TradeIn().NewEnum()) {
        qevClsTitle& title = tradeIn->theTradeIn().Title();
        title.setTitleCompleteDate(title.TitleType() == u"No Title" ? sold.addDays(6) : sold);
        title.setDateEntered(sold);
    }
}
