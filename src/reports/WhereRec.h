#pragma once

#include <QString>

// One condition of the general query: a column of Main compared with a
// value of a kind ("'" text, "#" date, " " number).
class WhereRec {
public:
    // The id of the window's list entry that owns the term, as decimal text.
    QString key;

    const QString& WData() const { return m_data; }
    void setWData(const QString& value) { m_data = value; }
    const QString& WDelim() const { return m_delim; }
    void setWDelim(const QString& value) { m_delim = value; }
    // One of " = ", " < ", " > ", " LIKE ".
    const QString& WComparison() const { return m_comparison; }
    void setWComparison(const QString& value) { m_comparison = value; }
    const QString& WField() const { return m_field; }
    void setWField(const QString& value) { m_field = value; }

private:
    QString m_data;
    QString m_delim;
    QString m_comparison;
    QString m_field;
};
