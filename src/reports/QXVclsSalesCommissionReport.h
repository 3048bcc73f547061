#pragma once

#include "reports/SalesCommissionRow.h"

#include <QDate>
#include <QList>
#include <QStringList>

class GridSink;

// The vehicles sold in a period, at one location or all ("*") and of one
// deal type or all ("*"): year, make, model, body, colours, VIN, deal type,
// buyer, price, sell day, down payment, trade credit less payoff and
// salesperson. Serves the sales commission and the vehicles sold reports,
// and is carried as one text form.
class QXVclsSalesCommissionReport {
public:
    static constexpr int kColumns = SalesCommissionRow::kFields;
    static constexpr int kPrice = 8;
    static constexpr int kDownPayment = 10;
    static constexpr int kSalesperson = 12;

    QDate StartDate;
    QDate EndDate;
    // A location id, or "*" for every location (a sale at no location is in
    // none); a pattern of the program's wildcards, matched without regard to
    // case.
    QString location = QStringLiteral("*");
    // "Note", "Retail", "Wholesale", or "*" for every deal type; matched as
    // the location is.
    QString TypeOfSale = QStringLiteral("*");

    struct Location {
        QString id;
        QString name;
    };
    // The locations the dialogs offer, in the table's order; "NA" only when
    // asked for.
    static QList<Location> locations(bool withNA);

    int rowCount() const { return int(m_rows.size()); }
    const SalesCommissionRow& sale(int index) const { return m_rows.at(index); }
    // A sale's 13 cells as the grid shows them.
    QStringList row(int index) const { return m_rows.at(index).cells(); }

    // Reads the sales of the period by stock number; database errors reach
    // the caller.
    void CalulateAll();
    // Replaces the grid's contents by the headings and one row per sale.
    void FillGrid(GridSink& grid) const;

    // Sorts the grid's data rows by salesperson and puts a subtotal row of
    // the prices and down payments after each salesperson's rows, its
    // salesperson followed by " Total". Salespeople are told apart exactly
    // (letter case counts). A grid without data rows stays as it is.
    static void groupBySalesperson(GridSink& grid);

    QString ToString() const;
    // Takes the parameters and rows of a text form; raises RaisedError for a
    // text with missing fields or bad numbers or dates, leaving the report
    // as it was.
    void FromString(const QString& text);

private:
    QList<SalesCommissionRow> m_rows;
};
