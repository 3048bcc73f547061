#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class GridSink;
class QXVclsWhereCol;

// The ad-hoc query over Main: the chosen columns and the conditions of a
// shared condition collection. Only Main's own column names and the four
// comparisons ever become statement text, and every value is bound, also
// for a query read from its text form; anything else is refused as
// "error" without running a statement.
class QXVclsGeneralQuery {
public:
    static constexpr int kSeparatorCode = 128;

    QXVclsGeneralQuery();
    ~QXVclsGeneralQuery();

    // The condition collection; an empty one is made when none was set.
    // The query shares it with whoever set it (the window edits its own
    // between runs). The accessors bear the collection's own name, so the
    // type is spelled `class QXVclsWhereCol` inside this class.
    class QXVclsWhereCol& QXVclsWhereCol();
    void QXVclsWhereCol(std::shared_ptr<class QXVclsWhereCol> terms) { m_terms = std::move(terms); }

    // Column names, each followed by a Tab; "error" after a refused query.
    const QString& FieldsToReturn() const { return m_fields; }
    void setFieldsToReturn(const QString& value) { m_fields = value; }

    // Runs the query. A refused statement (no column, a name or comparison
    // off the allow-list, a value its kind or column cannot take) sets
    // FieldsToReturn to "error" and keeps the answer. Raises DbException
    // only when the database cannot be opened.
    void CalculateAll();
    // Headings from line 0 ("_" shown as a blank), then one row per line.
    void FillGrid(GridSink& grid) const;
    void FromString(const QString& text);
    QString ToString() const;

    // The kind of a typed value: "#" when it reads as a date, else " " when
    // it reads as a number, else "'" (also for the empty text).
    static QString kindOf(const QString& text);

    qint32 rowCount() const { return m_rowCount; }
    qint32 columnCount() const { return m_columnCount; }
    const QStringList& resultRows() const { return m_resultRows; }

private:
    std::shared_ptr<class QXVclsWhereCol> m_terms;
    QString m_fields;
    QStringList m_resultRows;
    qint32 m_rowCount = 0;
    qint32 m_columnCount = 0;
};
