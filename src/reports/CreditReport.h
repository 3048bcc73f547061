#pragma once

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>

class GridSink;
class Recordset;

// What the bad and good credit reports share: the criteria the criteria
// dialog hands over, the rows as a fixed number of text cells each, the
// accounts chosen per location, and the text form that carries criteria and
// cells, every field followed by "^^".
class CreditReport {
public:
    // Criteria, set by the report window before CalculateAll.
    bool ActiveAccounts = false;
    QDate StartDate = zeroDate();
    QDate EndDate = zeroDate();
    qint16 MinMonths = 0;
    qint16 MaxDaysLAte = 0;
    qint16 MaxPmtsLAte = 0;

    virtual ~CreditReport() = default;

    const QDate& Reportdate() const { return m_reportDate; }
    void setReportdate(const QDate& value) { m_reportDate = value; }

    // The day the rows are computed against; the current date unless a
    // caller (a test) fixes it.
    const QDate& today() const { return m_today; }
    void setToday(const QDate& value) { m_today = value; }

    int perRow() const { return m_perRow; }
    qint32 cellCount() const { return qint32(m_cells.size()); }
    int rows() const { return int(m_cells.size()) / m_perRow; }
    QStringList row(int index) const { return m_cells.mid(index * m_perRow, m_perRow); }

    virtual void CalculateAll() = 0;

    // Appends one grid row per report row, after the rows already there,
    // every cell as the row holds it: the bureau file is written from the
    // grid, and the bureau matches an account by its whole Social Security
    // numbers.
    void FillGrid(GridSink& grid) const;

    QString ToString() const;
    // Reads a text made by ToString. A text with fields missing or a field
    // that does not convert raises RaisedError and leaves the report as it was.
    void FromString(const QString& text);

    static QString separator() { return QStringLiteral("^^"); }
    // The date value that stands for no date (12/30/1899).
    static QDate zeroDate();
    // A date in the report's short form; the zero date as its time,
    // "12:00:00 AM"; no date as the empty text.
    static QString dateText(const QDate& date);

protected:
    explicit CreditReport(int perRow);

    void appendRow(QStringList cells);
    // Drops every row held, so the next one is row 0.
    void dropRows() { m_cells.clear(); }

public:
    // One installment row of an account's note schedule (the opening row
    // first); a missing amount reads as 0, a missing balance stays null.
    struct NoteRow {
        double number = 0;
        QDate due;
        QDate paid; // invalid when not paid
        double amount = 0;
        QVariant intTaxCar;
        double principal = 0;
        double totalTax = 0;
        // The columns read as null, which the figures above hold as 0 or no
        // date: a report that needs one of them as a figure stops there.
        bool nullNumber = false;
        bool nullDue = false;
        bool nullAmount = false;
        bool nullPrincipal = false;
        bool nullTotalTax = false;
    };
    // Raises the failure of a null used as a figure when the column is null.
    static void needValue(bool isNull);
    // What the rows take from an account's Main row.
    struct MainFacts {
        // Cells 0 to 6: location, status, first buyer.
        QStringList buyer;
        // The second buyer's three cells, empty unless the second buyer has
        // a Social Security number.
        QStringList secondBuyer;
        QString sold;
        QDate closed; // invalid when the deal has no closing date
        QString contracted;
        QString perYear;
        QString payment;
    };
    // The schedules, Main rows and misc-ledger presence of the accounts,
    // read a few hundred accounts at a time.
    struct Accounts {
        QHash<qint64, QList<NoteRow>> notes;
        QHash<qint64, MainFacts> main;
        QSet<qint64> withMisc;

        // The account's Main row; a missing one raises the database's
        // no-current-row error.
        const MainFacts& mainOf(qint64 stockNumber) const;
    };
    static Accounts loadAccounts(const QList<qint64>& stockNumbers);
    // A date in the short form; empty for null.
    static QString dateColumn(const Recordset& row, const QString& column);

protected:
    // Calendar months from the date's month to today's, whatever the days.
    static int monthsBetween(const QDate& from, const QDate& to);

    // The stock numbers of the accounts chosen at the location (the current
    // row of tblLocation): those in progress in the period, or the note deals
    // closed in it.
    QList<qint64> chosenAccounts(const Recordset& location) const;

private:
    int m_perRow;
    QDate m_reportDate = zeroDate();
    QDate m_today = QDate::currentDate();
    QStringList m_cells;
};
