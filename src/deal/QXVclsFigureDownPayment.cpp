#include "deal/QXVclsFigureDownPayment.h"

#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "deal/QXVclsFigureDealStart.h"
#include "deal/QXVclsFigureMiscRows.h"
#include "deal/QXVclsFigureMonth.h"
#include "deal/QXVclsFigureNoteRows.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"

#include <QSqlQuery>
#include <QVariant>

namespace QXVclsFigureDownPaymentLocal {

double notBelowZero(double value)
{
    return fuvModMath::maxOf(value, 0.0);
}

// What is left over after the itemized part: car principal and its tax.
double carOrTax(double excess, double rate, QXVclsFigureDownPayment::Portion portion)
{
    if (excess <= 0)
        return 0.0;
    return portion == QXVclsFigureDownPayment::Portion::Tax ? excess * rate / (1.0 + rate)
                                                            : excess / (1.0 + rate);
}

// Deferred down payment received in the month (positive rows paid in it), or
// charged in all (negative rows, turned positive) when month is null.
double deferredMoney(const QXVclsFigureMiscRows& misc, const QList<int>& codes,
                     const QXVclsFigureMonth* month)
{
    double sum = 0;
    for (const auto& row : misc.rows()) {
        if (row.forIdEmpty || !codes.contains(row.forId))
            continue;
        if (month == nullptr) {
            if (row.amount < 0)
                sum -= row.amount;
        } else if (row.amount > 0 && row.paid.isValid() && month->contains(row.paid)) {
            sum += row.amount;
        }
    }
    return sum;
}

// Whether the deal was sold in the month of the date (any day for 1/1/1900).
bool soldInPeriod(const QDate& sold, const QDate& date)
{
    QDate first(1900, 1, 1), last(2100, 1, 1);
    if (date != EmptyDates::noDate()) {
        const QXVclsFigureMonth month(date);
        first = month.first();
        last = month.last();
    }
    return sold.isValid() && sold >= first && sold <= last;
}

} // namespace QXVclsFigureDownPaymentLocal

double QXVclsFigureDownPayment::down(const Connection& connection, qint64 stockNumber,
                                     const QDate& date, Portion portion)
{
    using namespace QXVclsFigureDownPaymentLocal;
    const QString statement =
        QStringLiteral("SELECT Our_Sell_Day FROM tblDeal WHERE Stock_Number = ?");
    QSqlQuery deal = connection->run(statement, {stockNumber});
    if (!deal.next())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          statement);
    const QDate sold = DbValue::toDate(deal.value(0));
    deal.finish();
    if (!soldInPeriod(sold, date))
        return 0.0;
    return down(sold, QXVclsFigureDealStart::read(connection, stockNumber), date, portion);
}

double QXVclsFigureDownPayment::down(const QDate& sold, const QXVclsFigureDealStart& start,
                                     const QDate& date, Portion portion)
{
    using namespace QXVclsFigureDownPaymentLocal;
    if (!soldInPeriod(sold, date))
        return 0.0;
    const double paidDown = start.downPayment();
    const double itemized = start.inventoryTax() + start.itemizedCharges() + start.tradeInPayoffs();
    switch (portion) {
    case Portion::ItemPrinc:
        return fuvModMath::minOf(paidDown, itemized);
    case Portion::InvTax:
        return fuvModMath::minOf(paidDown, start.inventoryTax());
    case Portion::TitleLicense:
        return fuvModMath::minOf(paidDown, start.inventoryTax() + start.titleLicense());
    case Portion::CarPrinc:
    case Portion::Tax:
        return carOrTax(paidDown - itemized, start.carSalesTaxRate(), portion);
    }
    return 0.0;
}

double QXVclsFigureDownPayment::deferred(const Connection& connection, qint64 stockNumber,
                                         const QDate& date, Portion portion)
{
    const QXVclsFigureDealStart start = QXVclsFigureDealStart::read(connection, stockNumber);
    const QXVclsFigureMiscRows misc = QXVclsFigureMiscRows::read(connection, stockNumber);
    return deferred(start, misc, date, portion);
}

double QXVclsFigureDownPayment::deferred(const QXVclsFigureDealStart& start,
                                         const QXVclsFigureMiscRows& misc, const QDate& date,
                                         Portion portion)
{
    using namespace QXVclsFigureDownPaymentLocal;
    double money = 0;
    if (date == EmptyDates::noDate()) {
        money = deferredMoney(misc, start.deferredCodes(), nullptr);
    } else {
        const QXVclsFigureMonth month(date);
        money = deferredMoney(misc, start.deferredCodes(), &month);
    }
    const double paidDown = start.downPayment();
    const double tax = start.inventoryTax();
    switch (portion) {
    case Portion::ItemPrinc:
        return fuvModMath::minOf(
            money, notBelowZero(tax + start.itemizedCharges() + start.tradeInPayoffs() - paidDown));
    case Portion::InvTax:
        return fuvModMath::minOf(money, notBelowZero(tax - paidDown));
    case Portion::TitleLicense:
        return fuvModMath::minOf(money, notBelowZero(tax + start.titleLicense() - paidDown));
    case Portion::CarPrinc:
    case Portion::Tax: {
        // The trade-in payoffs are not part of this remainder.
        const double left = notBelowZero(tax + start.itemizedCharges() - paidDown);
        return carOrTax(money - left, start.carSalesTaxRate(), portion);
    }
    }
    return 0.0;
}

double QXVclsFigureDownPayment::titleLicenseBalStart(const Connection& connection,
                                                     qint64 stockNumber)
{
    const QXVclsFigureDealStart start = QXVclsFigureDealStart::read(connection, stockNumber);
    return QXVclsFigureDownPaymentLocal::notBelowZero(fuvModMath::roundTo(start.inventoryTax(), 2) +
                                                      start.titleLicense() - start.deferredTotal() -
                                                      start.downPayment());
}

double QXVclsFigureDownPayment::titleLicensePaidOn(const Connection& connection, qint64 stockNumber,
                                                   const QDate& day)
{
    const QXVclsFigureNoteRows note = QXVclsFigureNoteRows::read(connection, stockNumber);
    const double left = QXVclsFigureDownPaymentLocal::notBelowZero(
        titleLicenseBalStart(connection, stockNumber) - note.paymentsBefore(day));
    if (note.isEmpty())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          QStringLiteral("tblcustaccts"));
    bool any = false;
    const double principal = note.principalPaidOn(day, &any);
    return any ? fuvModMath::minOf(principal, left) : 0.0;
}

double QXVclsFigureDownPayment::taxDDPOwed(const Connection& connection, qint64 stockNumber)
{
    using namespace QXVclsFigureDownPaymentLocal;
    const QXVclsFigureDealStart start = QXVclsFigureDealStart::read(connection, stockNumber);
    const QXVclsFigureMiscRows misc = QXVclsFigureMiscRows::read(connection, stockNumber);
    const double charged = deferredMoney(misc, start.deferredCodes(), nullptr);
    double received = 0;
    for (const auto& row : misc.rows())
        if (!row.forIdEmpty && start.deferredCodes().contains(row.forId) && row.amount > 0)
            received += row.amount;
    const double rate = start.carSalesTaxRate();
    const double left = notBelowZero(start.inventoryTax() + start.itemizedCharges() +
                                     start.tradeInPayoffs() - start.downPayment());
    if (received >= left)
        return (charged - received) * rate / (1.0 + rate);
    if (left >= charged)
        return 0.0;
    return (charged - left) * rate / (1.0 + rate);
}
