#pragma once

#include "reports/QXVclsSNReport.h"
#include "reports/ReportItems.h"

#include <QDate>
#include <QList>
#include <QVariant>

class GridSink;

// The detailed summary by stock number: one account report per note account
// in progress at any location (all but "NA") in the month of RDate, each
// kept as a copy of the values it carries; laid out in a grid and written
// as text.
class QXVclsSNReportList {
public:
    using Item = QSharedPointer<QXVclsSNReport>;

    // Clears the grid and lays out five rows per account with a spacer
    // between two accounts.
    void FillGrid(GridSink& grid) const;
    // Appends one report per account in progress in the month.
    void CalculateAll();
    // Appends a copy of the report without a key.
    void AddSNRep(const QXVclsSNReport& report);

    // The month's date, then "^^" and each report's text; empty for an
    // empty list.
    QString ToString() const;
    // Sets RDate and appends the reports of a text of ToString. A month that
    // is no date raises RaisedError before anything changes; a malformed
    // report raises it after the month and the reports before it were taken.
    void FromString(const QString& text);

    const QDate& RDate() const { return m_rDate; }
    void setRDate(const QDate& value) { m_rDate = value; }

    // Appends a new report with these values, set in this order (the
    // validity flag is not used; the short interest closed and the
    // down-payment figures stay zero), under the key when it is not empty;
    // raises RaisedError DuplicateKey for a key the list holds.
    Item Add(double RTvsIdealBalZ, double RTvsIdealBalS, double RTvsIdealBalA, double LateFeePmt,
             double LateFeeBalZ, double LateFeeBalS, double LateFeeBalA, double NotePmt,
             double NoteBalZ, double NoteBalS, double NoteBalA, double MiscPmt, double MiscBalZ,
             double MiscBalS, double MiscBalA, double TaxPmt, double TaxBalZ, double TaxBalS,
             double TaxBalA, double ItemPrincPmt, double ItemPrincBalZ, double ItemPrincBalS,
             double ItemPrincBalA, double CarPrincPmt, double CarPrincBalZ, double CarPrincBalS,
             double CarPrincBalA, double IntPmt, double IntBalZ, double IntBalS, double IntBalA,
             double ShortIntPmt, double ShortIntBalZ, double ShortIntBalS, double ShortIntBalA,
             bool valid, qint32 stocknum, const QDate& rDate, bool mainDB, double MiscBalClosed,
             double LateFeeClosed, double IntBalClosed, double CarPrincBalClosed,
             double ItemPrincBalClosed, double TaxClosed, double NoteClosed,
             const QString& custName, const QString& key = {});
    // The same with the values the list carries of the given report.
    Item Add(const QXVclsSNReport& report, const QString& key = {});
    // By 1-based position or by key; raises RaisedError InvalidArgument when
    // there is no such item.
    Item item(const QVariant& index) const { return m_items.item(index); }
    qint32 Count() const { return m_items.count(); }
    void Remove(const QVariant& index) { m_items.remove(index); }
    QList<Item> items() const { return m_items.items(); }
    // The items in order, for iteration.
    QList<Item> NewEnum() const { return m_items.items(); }

private:
    QDate m_rDate;
    ReportItems<QXVclsSNReport> m_items;
};
