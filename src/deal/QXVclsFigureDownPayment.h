#pragma once

#include <QDate>
#include <memory>

class DbConnection;
class QXVclsFigureDealStart;
class QXVclsFigureMiscRows;

// How the down payment and the deferred down payments of a deal split into
// itemized principal (inventory tax first, then title and license, then the
// rest), and car principal with its sales tax in the proportion 1 : rate.
// The date 1/1/1900 asks for the whole history of the deal.
class QXVclsFigureDownPayment {
public:
    using Connection = std::shared_ptr<DbConnection>;

    enum class Portion {
        ItemPrinc,    // itemized principal
        InvTax,       // inventory tax
        TitleLicense, // title, license and inventory tax
        CarPrinc,     // car principal
        Tax,          // car sales tax
    };

    // The portion paid by the down payment of a deal sold in the period of the
    // date (its month; the whole history for 1/1/1900); 0 when not sold then.
    static double down(const Connection& connection, qint64 stockNumber, const QDate& date,
                       Portion portion);
    // The portion paid by the deferred down payments received in the month of
    // the date, or charged in all for 1/1/1900.
    static double deferred(const Connection& connection, qint64 stockNumber, const QDate& date,
                           Portion portion);
    // The same two from rows already read: the day the deal was sold, what
    // it started with and its misc ledger. A report over many accounts reads
    // those once per account instead of once per portion.
    static double down(const QDate& sold, const QXVclsFigureDealStart& start, const QDate& date,
                       Portion portion);
    static double deferred(const QXVclsFigureDealStart& start, const QXVclsFigureMiscRows& misc,
                           const QDate& date, Portion portion);
    static double titleLicenseBalStart(const Connection& connection, qint64 stockNumber);
    static double titleLicensePaidOn(const Connection& connection, qint64 stockNumber,
                                     const QDate& day);
    static double taxDDPOwed(const Connection& connection, qint64 stockNumber);
};
