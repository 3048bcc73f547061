#pragma once

#include "db/VehicleSearchFilter.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// Builds the search statement over Main from a filter. Values are bound;
// the column list and the sort column are checked against the columns Main
// really has before they become part of the statement.
class VehicleSearchStatement {
public:
    VehicleSearchStatement(const VehicleSearchFilter& filter, const QStringList& columnsOfMain);

    bool isValid() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    const QString& text() const { return m_text; }
    const QVariantList& values() const { return m_values; }

private:
    QString checkedColumn(const QString& name);
    QString selection(const QString& columnList);
    QString ordering(const QString& sortColumn, bool descending);
    void addLike(const QString& column, const QString& pattern);
    void addFixed(const QString& condition);

    QStringList m_columnsOfMain;
    QStringList m_conditions;
    QVariantList m_values;
    QString m_text;
    QString m_error;
};
