#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class QXVclsBadCreditReport;

// The credit bureau export of the bad credit report: the SQLite file
// "CredRep" in the data folder with one table "Credit Report" of 35 columns
// and one record per report row, rebuilt from nothing at every export. It
// is written under a temporary name and put in place only when every record
// was stored, so a failed export leaves the previous file as it was; the file
// is readable by its owner only, since it holds whole Social Security
// numbers.
class CreditReportExport {
public:
    static constexpr int kColumns = 35;

    // The column names in table order.
    static QStringList columnNames();

    // The record of one bad credit report row (its 25 cells), as of the day
    // of the export: a null value for an empty column. A value that does not
    // convert to its column's type raises RaisedError naming the column.
    // frequencyKnown is set false when the payments per year are none of
    // 12, 24, 26 and 52 (the monthly terms then stay empty).
    static QVariantList record(const QStringList& cells, const QDate& today,
                               bool* frequencyKnown = nullptr);

    // The Metro 2 status code of an active account by its first missed
    // payment date: "11" up to 30 days, then 71, 78, 80, 82, 83 and 84.
    static QString daysLateCode(const QDate& firstMissed, const QDate& today);

    // Writes the report's rows to folder/"CredRep"; false with a message in
    // error when the file cannot be written or a value does not convert, the
    // previous file then kept. The "Error" box is shown once for every row
    // whose payments per year have no monthly terms.
    static bool write(const QXVclsBadCreditReport& report, const QString& folder,
                      const QDate& today, QString* error);
    // The same for rows of 25 cells each, as a report grid holds them.
    static bool write(const QList<QStringList>& rows, const QString& folder, const QDate& today,
                      QString* error);

    static QString fileName() { return QStringLiteral("CredRep"); }
};
