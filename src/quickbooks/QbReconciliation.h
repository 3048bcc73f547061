#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class qevClsStringList;

// What the reconciliations with the accounting package share: the list of
// the transaction ids the program stored, the comparison of amounts, the
// boxes and the report files.
namespace QbReconciliation {

// Amounts differ when their difference, as the doubles give it, is more
// than 0.01: 100.01 - 100.00 is a little more than 0.01 in binary, so that
// cent is shown.
bool differ(double a, double b);

// Lists a stored record under its transaction id; a record without one,
// or whose id is listed already, adds nothing.
void listRecord(qevClsStringList& list, const QVariant& qbid, qint32 id);

// An OK-only notice under the program's title; the run waits for it.
void box(const QString& text);

// Replaces the clipboard's text with the step a run is at, so whoever
// follows a run can see where it stands.
void traceStep(const QString& text);

// A date or an amount as the package returned it, as the boxes and report
// lines write it (the short date; a plain number).
QDate packageDate(const QString& text);
QString dateText(const QString& packageText);
QString amountText(double amount);

// Appends the lines (each ended by CR LF) to the report file of that name
// in the data folder, created when missing. The file is written anew beside
// itself and renamed over the old, so a failure leaves the old one whole.
// Raises RaisedError when the file cannot be written.
void appendReport(const QString& fileName, const QStringList& lines);

} // namespace QbReconciliation
