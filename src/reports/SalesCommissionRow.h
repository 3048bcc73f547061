#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// One sale of the sales commission and vehicles sold reports: the vehicle,
// the deal type, the buyer, the price, the sell day (none when the sale has
// no sell day), the down payment, the trade credit less payoff and the
// salesperson.
struct SalesCommissionRow {
    static constexpr int kFields = 13;

    qint32 year = 0;
    QString make;
    QString model;
    QString body;
    QString colors;
    QString vin;
    QString dealType;
    QString buyerName;
    double price = 0;
    QDate sellDay;
    double downPayment = 0;
    double tradeCredit = 0;
    QString salesperson;

    // The 13 fields as the grid and the text form write them: the year a
    // whole number, the amounts the plain text of the number, the sell day a
    // short date (empty when there is none), the texts as they are.
    QStringList cells() const;
    // A sale from the 13 cells of a text form; raises RaisedError for a year,
    // an amount or a sell day that does not convert.
    static SalesCommissionRow fromCells(const QStringList& cells);
};
