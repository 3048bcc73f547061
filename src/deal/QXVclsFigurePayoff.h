#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

class DbConnection;

// What a deal still owes, part by part, and what its misc ledger holds. Each
// figure reads the tables afresh on the connection it is given.
class QXVclsFigurePayoff {
public:
    using Connection = std::shared_ptr<DbConnection>;

    // Interest carried and accrued since the last paid row, at the date;
    // never above the finance charge remaining, not rounded, and below the
    // carried interest (even negative) for a date before the last payment.
    // 0 once every row is paid.
    static double interestOwed(const Connection& connection, qint64 stockNumber, const QDate& date);
    static double taxOwed(const Connection& connection, qint64 stockNumber);
    static double carPrincOwed(const Connection& connection, qint64 stockNumber);
    static std::optional<double> miscOwed(const Connection& connection, qint64 stockNumber,
                                          bool allRows);
    static double payoffByVin(const Connection& connection, const QString& vin, const QDate& date);
    static double miscCharged(const Connection& connection, qint64 stockNumber);
    static double miscPaidInPeriod(const Connection& connection, qint64 stockNumber,
                                   const QDate& start, const QDate& end);
    static double carPrincPaidOn(const Connection& connection, qint64 stockNumber,
                                 const QDate& date);
};
