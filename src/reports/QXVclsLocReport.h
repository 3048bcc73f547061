#pragma once

#include "reports/NoteMonthFigureProperties.h"
#include "reports/NoteMonthFigures.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

class GridSink;
class Recordset;

// The month-end figures of the note portfolio of one location: for every
// note account in progress there in the month, the balances preceding,
// started in and ending the month and the money received in it, summed per
// component; the closing balances of the accounts closed in the month; the
// down-payment splits; and the car principal received on cars with a 2.5 %
// or a 1 % surcharge. The figures are never reset: CalculateAll adds to
// them, so another location or month takes a new object.
class QXVclsLocReport : public NoteMonthFigureProperties<QXVclsLocReport> {
public:
    static constexpr int kSeparatorCode = 134;
    static constexpr int kFieldCount = 54;

    double Surcharge25Receipts = 0;
    double Surcharge25Total = 0;
    double Surcharge1Receipts = 0;
    double Surcharge1Total = 0;

    // Adds the figures of locationID in the month of RDate. Valid tells
    // whether the location exists and had accounts in progress. With
    // includeAdvanced false the tax-advanced deals count only in the closed
    // figures. Database errors reach the caller.
    void CalculateAll(bool includeAdvanced);

    // The figures joined by character 134; a location id holding a separator
    // is escaped.
    QString ToString() const;
    // Reads a text of ToString, whatever class its first field names. A
    // malformed text raises RaisedError at its first bad field; the fields
    // before it keep what was read.
    void FromString(const QString& text);

    bool MainDB() const { return m_mainDB; }
    void setMainDB(bool value);
    const QDate& RDate() const { return m_rDate; }
    void setRDate(const QDate& value);
    const QString& locationID() const { return m_locationID; }
    void setlocationID(const QString& value);
    bool Valid() const { return m_valid; }
    void setValid(bool value) { m_valid = value; }
    // The stock numbers of Main with their inventory and car tax rates, as
    // the last CalculateAll opened them; null before the first.
    const Recordset* InvRS() const;

    // The figures, read and written as they stand.
    const NoteMonthFigures& figures() const { return m_figures; }
    NoteMonthFigures& figures() { return m_figures; }

    // The five rows by seven columns of the location from startingRow on.
    void addToGrid(GridSink& grid, int startingRow) const;

private:
    // Adds the account's car principal received to the surcharge its car's
    // rate (as stored; null for none) falls under, if any.
    void addSurcharges(const QVariant& surchargeRate, const NoteMonthFigures& account);

    NoteMonthFigures m_figures;
    QDate m_rDate;
    QString m_locationID;
    bool m_mainDB = false;
    bool m_valid = false;
    mutable std::shared_ptr<Recordset> m_invRS;
};
