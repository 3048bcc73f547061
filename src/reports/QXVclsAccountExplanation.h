#pragma once

#include "common/ValueText.h"

#include <QDate>
#include <QList>
#include <QStringList>

class GridSink;

// One note account explained payment by payment: the account's header
// (customer, vehicle, terms, balances) and a statement in which the
// installments and misc charges that fell due up to the view date and every
// payment received stand in date order, with the running amount behind or
// ahead and the running total balance. The caller sets StockNumber,
// ViewDate and DisplaySums on a fresh record and has the facade compute it.
// Each statement row is a list of ten cells, so a tab in a value never
// shifts a row.
class QXVclsAccountExplanation {
public:
    static constexpr int kColumns = 10;
    static constexpr int kSeparatorCode = 128;
    // The cells the text form carries per row: every column but Interest.
    static constexpr int kColumnsCarried = 9;

    QString AccountStatus;
    double PayoffToday = 0;
    double PrincBal = 0;
    double AddOn = 0;
    double sellPrice = 0;
    QDate SellDay = ValueText::zeroDate();
    double Apr = 0;
    double TotalFC = 0;
    QDate ViewDate = ValueText::zeroDate();
    double TotalDeferred = 0;
    bool DisplaySums = false;
    double PmtAmt = 0;
    QString PmtSchedule;
    QString Vin;
    QString VehicleDesc;
    qint32 StockNumber = 0;
    QString StockId;
    QString WorkPhone;
    QString HomePhone;
    QString CityStateZip;
    QString StreetAddress;
    QString CustName;

    // The headings of the statement columns, in order.
    static const QStringList& headings();

    // The day the payoff is figured at; the current date unless a caller (a
    // test) fixes it.
    const QDate& today() const { return m_today; }
    void setToday(const QDate& value) { m_today = value; }

    // Fills the header and appends the statement rows. It only reads;
    // database errors (no deal of the stock number among them) reach the
    // caller with the record partly filled.
    void CalculateAll();

    // Leaves the grid its heading row and appends one row per statement row.
    void FillGrid(GridSink& grid) const;

    const QList<QStringList>& rows() const { return m_rows; }
    qint32 rowCount() const { return qint32(m_rows.size()); }

    // The text form: the class name, the header fields, the row count and
    // the cells of every column but Interest, column by column, each field
    // followed by the character of code 128 (which a value holds escaped).
    QString ToString() const;
    // Reads a text made by ToString; the record then holds exactly the rows
    // the text counts. A text with fields missing or a field that does not
    // convert raises RaisedError with the fields before it read. Empty cells and empty name, address, phone, vehicle and VIN
    // fields come back as one blank; the Interest cells come back empty.
    void FromString(const QString& text);

    static QString separator();

private:
    void addRow(QStringList cells);

    QList<QStringList> m_rows;
    QDate m_today = QDate::currentDate();
};
