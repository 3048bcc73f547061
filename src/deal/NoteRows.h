#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class DbConnection;
class QSqlQuery;

// One row of a note's installment table (tblcustaccts) as the note's
// routines work with it. An empty money column reads as 0 and an empty date
// as a null QDate; a row is unpaid while its Pmt Amt is 0.
struct NoteRow {
    double number = 0;
    QDate pmtDate;
    QDate actualPmtDate;
    double pmtAmt = 0;
    double intPmt = 0;
    double princPmt = 0;
    double taxPmt = 0;
    double principal = 0;
    double totalTax = 0;
    double financeChargeRemaining = 0;
    double intTaxCar = 0;
    double realCumlativeInterest = 0;
    double shortInt = 0;
    double idealInterest = 0;
    double idealCumlativeInterest = 0;

    bool unpaid() const { return pmtAmt == 0; }
    bool paid() const { return actualPmtDate.isValid(); }
    // The installment the row belongs to (the whole part of its number).
    int installment() const;
    bool isExtraRow() const;
};

// The rows of one note in Number order, read in one statement, with the
// positions every reader of the table shares (first unpaid row, last paid
// row) and the writes of the payment routines.
class NoteRows {
public:
    NoteRows(std::shared_ptr<DbConnection> connection, qint64 stockNumber);
    // Rows already read, in Number order (see readEach).
    NoteRows(std::shared_ptr<DbConnection> connection, qint64 stockNumber, QList<NoteRow> rows);

    // The rows of several notes in one statement, each note's in Number
    // order; a stock number without rows has no entry. The caller keeps the
    // list within what the engine binds in one statement.
    static QHash<qint64, QList<NoteRow>> readEach(const std::shared_ptr<DbConnection>& connection,
                                                  const QList<qint64>& stockNumbers);

    // The read of a note's rows (one value: the stock number), in the
    // columns' order: Number, pmt date, actual pmt date, pmt amt, int pmt,
    // princ pmt, tax pmt, Principal, total tax, finance charge remaining,
    // IntTaxCar, real cumlative interest, short int, ideal interest, ideal
    // cumlative interest. Other readers of the rows use the same read, so
    // within one operation it runs once.
    static QString statement();

    const QList<NoteRow>& rows() const { return m_rows; }
    QList<NoteRow>& rows() { return m_rows; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // Position of the first unpaid row, -1 when every row is paid.
    int firstUnpaid() const;
    // The row before the first unpaid row, the opening row at least; the
    // last row when none is unpaid.
    int lastPaid() const;
    // Whether a payment paid the note off: its last paid row leaves no
    // principal, no tax and no interest carried.
    bool paidOff() const;
    // Sum of Pmt Amt over the rows numbered above 0.
    double paidOnNote() const;
    // What the unpaid installments can still take: the rest of the current
    // installment and the whole installment amount (row 0's Pmt Amt) of
    // every later one.
    double capacity() const;
    // The last installment whose rows are all paid (0 before any payment;
    // the last installment when no row is unpaid).
    int lastFullyPaidInstallment() const;

    // Writes the payment columns of the row at the position back.
    void saveRow(int position);
    // Makes the row at the position an installment not yet paid, as the
    // sale wrote it.
    void clearPayment(int position);
    // Inserts an unpaid extra row after the row at the position and returns
    // its position.
    int addExtraRow(int position);
    // Deletes the row at the position.
    void deleteRow(int position);

    // The number of the extra row that follows a row: its number + 0.1 while
    // that stays below the next installment, else halfway there.
    static double extraRowNumber(double number);

private:
    static NoteRow readRow(const QVariantList& values);

    std::shared_ptr<DbConnection> m_connection;
    qint64 m_stock;
    QList<NoteRow> m_rows;
};
