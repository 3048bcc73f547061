#pragma once

#include <QDate>
#include <QList>
#include <QString>

class GridSink;

// The payments the dealership made (register transactions that were not
// voided), newest first, as the refund window offers them to choose the
// payment a refund comes back on.
class RegisterTransactionList {
public:
    struct Row {
        qint32 id = -1;
        QDate date;
        QString checkNumber;
        QString account;
        QString payee;
        double total = 0;
    };

    // Replaces the rows; a database failure raises DbException.
    void fill();
    qint32 Count() const { return qint32(m_rows.size()); }
    const QList<Row>& rows() const { return m_rows; }
    // Heading row, then row i holds transaction i.
    void addToGrid(GridSink& grid) const;

private:
    QList<Row> m_rows;
};
