#pragma once

#include <QDate>
#include <QList>
#include <QVariant>
#include <memory>

class DbConnection;

// The installment rows of one note, read once in ascending Number order so
// that every figure of the account can choose its rows in memory. Empty
// columns read as 0, with a flag where a figure must tell empty from 0.
class QXVclsFigureNoteRows {
public:
    struct Row {
        double number = 0;
        QDate due;  // Pmt Date
        QDate paid; // Actual Pmt Date; invalid while unpaid
        double pmtAmt = 0;
        double intPmt = 0;
        double princPmt = 0;
        bool princPmtEmpty = true;
        double taxPmt = 0;
        double principal = 0;
        double shortInt = 0;
        bool shortIntEmpty = true;
        double totalTax = 0;
        bool totalTaxEmpty = true;
        double financeChargeRemaining = 0;
        double intTaxCar = 0;
        double idealCumulative = 0;
        bool idealEmpty = true;

        bool isOpening() const { return number == 0; }
        bool isPayment() const { return number > 0; }
        bool isPaid() const { return paid.isValid(); }
    };

    static QXVclsFigureNoteRows read(const std::shared_ptr<DbConnection>& connection,
                                     qint64 stockNumber);
    // The statement (one value: the stock number) and the rows it returned.
    static QString statement();
    // The paid rows only, and the first row whatever it holds so that a note
    // still shows as having rows (two values: the stock number twice). The
    // balances of a month never read an unpaid row.
    static QString paidStatement();
    // The same from rows already read, in the statement's columns.
    static QXVclsFigureNoteRows fromRows(const QList<QVariantList>& rows);

    const QList<Row>& rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.isEmpty(); }

    // The last row in Number order whose Actual Pmt Date is before the day
    // (or on or before it when inclusive); nullptr when there is none.
    const Row* lastPaidBefore(const QDate& day) const;
    const Row* lastPaidOnOrBefore(const QDate& day) const;
    // The first row with an empty Actual Pmt Date; nullptr when all are paid.
    const Row* firstUnpaid() const;
    // The row just before the first unpaid one; nullptr when every row is
    // paid or the opening row itself is unpaid.
    const Row* lastPaidBeforeFirstUnpaid() const;
    // True when, among the rows paid from first to last (inclusive) in
    // Number order, the first is the opening row.
    const Row* openingRowIn(const QDate& first, const QDate& last) const;

    // Sums over the payment rows (Number above 0) paid before the day, or on
    // or before it; `any` tells whether a row qualified.
    double paymentsBefore(const QDate& day, bool* any = nullptr) const;
    double paymentsOnOrBefore(const QDate& day, bool* any = nullptr) const;
    // The principal parts of the rows paid on the day, any Number; `any`
    // tells whether a row paid that day has one.
    double principalPaidOn(const QDate& day, bool* any) const;

private:
    QList<Row> m_rows;
};
