#pragma once

#include "reports/QXVclsLocReport.h"
#include "reports/ReportItems.h"

#include <QDate>
#include <QList>
#include <QVariant>

class GridSink;

// The monthly location report: one location report per location of the
// dealership (all but "NA") for the month of RDate, laid out in a grid with
// an all-locations block summed afresh at every fill, and written as text.
class QXVclsLocReportList {
public:
    static constexpr int kSeparatorCode = 132;
    using Item = QSharedPointer<QXVclsLocReport>;

    const QDate& RDate() const { return m_rDate; }
    void setRDate(const QDate& value) { m_rDate = value; }

    // Appends the report under its location id; raises RaisedError
    // DuplicateKey when the list holds that location already.
    void Add(const Item& report);
    // By 1-based position or by location id; raises RaisedError
    // InvalidArgument when there is no such item.
    Item item(const QVariant& index) const { return m_items.item(index); }
    qint32 Count() const { return m_items.count(); }
    void Remove(const QVariant& index) { m_items.remove(index); }
    // The items in order, for iteration.
    QList<Item> NewEnum() const { return m_items.items(); }

    // Appends one report per location, computed with the tax-advanced deals.
    void CalculateAll();

    // The items' texts joined by character 132; empty for an empty list.
    QString ToString() const;
    // Appends the reports of a text of ToString, one by one. A malformed
    // piece or a location already held raises RaisedError; the pieces
    // before it stay appended.
    void FromString(const QString& text);

    // Clears the grid and lays out 6·n + 6 rows: five per location, a spacer
    // after each, and the all-locations block; labels in the user's language.
    void addToGrid(GridSink& grid) const;

private:
    QDate m_rDate;
    ReportItems<QXVclsLocReport> m_items;
};
