#pragma once

#include <QDate>
#include <QList>
#include <QString>

class GridSink;

// The customer deposits (payment groups of pay type 7 that were not
// removed) held on one stock number, as the vehicle transfer window lists
// them before it asks for the move.
class VehicleDeposits {
public:
    static constexpr int depositPayType = 7;

    struct Row {
        QString carDescription;
        QDate date;
        double amount = 0;
        QString payer;
    };

    // Replaces the rows with the deposits of the stock number; a database
    // failure raises DbException.
    void fill(qint64 stockNumber, const QString& carDescription);
    qint32 Count() const { return qint32(m_rows.size()); }
    const QList<Row>& rows() const { return m_rows; }
    // Heading row "Car description", "Date", "Amount", "Payer", then one
    // row per deposit.
    void addToGrid(GridSink& grid) const;

private:
    QList<Row> m_rows;
};
