#pragma once

#include <QDate>
#include <QList>
#include <QVariant>
#include <memory>

class DbConnection;

// The misc ledger of one deal in ascending Number order, read once so that
// the ledger figures filter it in memory. A negative amount is a charge, a
// positive one a payment.
class QXVclsFigureMiscRows {
public:
    // The ledger's code for a late fee; contract charges are below it.
    static constexpr int lateFeeCode = 21;

    struct Row {
        bool forIdEmpty = true;
        int forId = 0;
        bool amountEmpty = true;
        double amount = 0;
        QDate posted; // Date Posted
        QDate paid;   // Payment Date
        QDate due;    // Date Due
        double miscTotal = 0;

        bool isLateFee() const { return !forIdEmpty && forId == lateFeeCode; }
        bool isMisc() const { return !forIdEmpty && forId != lateFeeCode; }
    };

    static QXVclsFigureMiscRows read(const std::shared_ptr<DbConnection>& connection,
                                     qint64 stockNumber);
    // The statement (one value: the stock number) and the rows it returned.
    static QString statement();
    // The same from rows already read, in the statement's columns.
    static QXVclsFigureMiscRows fromRows(const QList<QVariantList>& rows);

    const QList<Row>& rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.isEmpty(); }

private:
    QList<Row> m_rows;
};
