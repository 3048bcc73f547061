#include "reports/QXVclsGeneralQuery.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "db/modMainForm.h"
#include "platform/DbException.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"
#include "reports/QXVclsWhereCol.h"
#include "reports/QueryCellText.h"

#include <optional>

namespace QXVclsGeneralQueryBuild {

const QString tab = QStringLiteral("\t");
const QString refused = QStringLiteral("error");

// Main's own spelling of a column, or nothing for a name it does not have.
std::optional<QString> columnOf(const QStringList& columns, const QString& name)
{
    for (const QString& column : columns)
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return column;
    return std::nullopt;
}

QString quoted(const QString& name)
{
    QString text = name;
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// A column of Main as a statement names it. Main's columns are unquoted
// names, which the server folds to lower case, or quoted lower-case names;
// SQLite matches names without regard to case. The lower-case name, quoted,
// is therefore the same column on both engines.
QString columnRef(const QString& column)
{
    return quoted(column.toLower());
}

struct Statement {
    QString text;
    QVariantList values;
};

// The statement of the query, or nothing when a piece is off the allow-list
// or a value cannot be read as its kind.
std::optional<Statement> build(const QStringList& fields, const QXVclsWhereCol& terms,
                               const QStringList& columns)
{
    QStringList select;
    for (const QString& field : fields) {
        const auto column = columnOf(columns, field);
        if (!column)
            return std::nullopt;
        select.append(columnRef(*column) + QStringLiteral(" AS ") + quoted(*column));
    }
    Statement statement{QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) +
                            QStringLiteral(" FROM Main"),
                        {}};
    if (terms.Count() == 0)
        return statement;
    const QString joiner = terms.Combination.trimmed().toUpper();
    if (terms.Count() > 1 && joiner != QStringLiteral("AND") && joiner != QStringLiteral("OR"))
        return std::nullopt;
    QStringList conditions;
    for (const auto& term : terms) {
        const WhereRec& rec = *term.rec;
        const auto column = columnOf(columns, rec.WField());
        if (!column)
            return std::nullopt;
        const QString comparison = rec.WComparison();
        try {
            if (comparison == QStringLiteral(" LIKE ")) {
                // Any column is matched as text, with the program's wildcards.
                conditions.append(QStringLiteral("CAST(") + columnRef(*column) +
                                  QStringLiteral(" AS TEXT) ILIKE ?") +
                                  LikePattern::escapeClause());
                statement.values.append(LikePattern::fromWildcards(rec.WData()));
                continue;
            }
            if (comparison != QStringLiteral(" = ") && comparison != QStringLiteral(" < ") &&
                comparison != QStringLiteral(" > "))
                return std::nullopt;
            conditions.append(columnRef(*column) + comparison + QLatin1Char('?'));
            if (rec.WDelim() == QStringLiteral("'")) {
                statement.values.append(rec.WData());
            } else if (rec.WDelim() == QStringLiteral("#")) {
                const QDateTime when = ValueText::toDateTime(rec.WData());
                statement.values.append(when.time() == QTime(0, 0) ? QVariant(when.date())
                                                                   : QVariant(when));
            } else if (rec.WDelim() == QStringLiteral(" ")) {
                statement.values.append(ValueText::toDouble(rec.WData()));
            } else {
                return std::nullopt;
            }
        } catch (const RaisedError&) {
            return std::nullopt;
        }
    }
    statement.text +=
        QStringLiteral(" WHERE ") + conditions.join(QLatin1Char(' ') + joiner + QLatin1Char(' '));
    return statement;
}

} // namespace QXVclsGeneralQueryBuild

QXVclsGeneralQuery::QXVclsGeneralQuery() = default;
QXVclsGeneralQuery::~QXVclsGeneralQuery() = default;

QXVclsWhereCol& QXVclsGeneralQuery::whereCol()
{
    return *sharedWhereCol();
}

std::shared_ptr<QXVclsWhereCol> QXVclsGeneralQuery::sharedWhereCol()
{
    if (!m_terms)
        m_terms = std::make_shared<QXVclsWhereCol>();
    return m_terms;
}

QString QXVclsGeneralQuery::kindOf(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("'");
    // A bare number ("0", "2015") is a number, never a day.
    const QString body = text.trimmed().mid(1);
    const bool dayLike = body.contains(QLatin1Char('/')) || body.contains(QLatin1Char('-')) ||
                         body.contains(QLatin1Char(':'));
    try {
        if (dayLike) {
            ValueText::toDateTime(text);
            return QStringLiteral("#");
        }
    } catch (const RaisedError&) {
    }
    try {
        ValueText::toDouble(text);
        return QStringLiteral(" ");
    } catch (const RaisedError&) {
    }
    return QStringLiteral("'");
}

void QXVclsGeneralQuery::CalculateAll()
{
    using namespace QXVclsGeneralQueryBuild;
    QStringList fields = m_fields.split(tab, Qt::SkipEmptyParts);
    if (fields.isEmpty()) {
        m_fields = refused;
        return;
    }
    const auto connection = Module1::getDatabase();
    const QStringList columns = modMainForm::columnsOfMain();
    const auto statement = build(fields, whereCol(), columns);
    if (!statement) {
        m_fields = refused;
        return;
    }
    try {
        Recordset rows(connection, statement->text, statement->values, Recordset::Access::ReadOnly);
        if (rows.isEmpty())
            return;
        const QStringList names = rows.fieldNames();
        QStringList lines{names.join(tab) + tab};
        for (; !rows.eof(); rows.moveNext()) {
            QString line;
            for (const QString& name : names)
                line += QueryCellText::value(rows.value(name)) + tab;
            lines.append(line);
        }
        m_resultRows = lines;
        m_rowCount = qint32(lines.size() - 1);
        m_columnCount = qint32(names.size());
    } catch (const DbException&) {
        m_fields = refused;
    }
}

void QXVclsGeneralQuery::FillGrid(GridSink& grid) const
{
    grid.setColumnCount(m_columnCount);
    grid.setRowCount(1);
    const QStringList headings = m_resultRows.value(0).split(QXVclsGeneralQueryBuild::tab);
    for (int c = 0; c < m_columnCount; ++c) {
        QString heading = headings.value(c);
        grid.setText(0, c, heading.replace(QLatin1Char('_'), QLatin1Char(' ')));
    }
    for (qint32 r = 1; r <= m_rowCount && r < m_resultRows.size(); ++r) {
        QStringList cells = m_resultRows.at(r).split(QXVclsGeneralQueryBuild::tab);
        cells.removeLast();
        grid.appendRow(cells);
    }
}

QString QXVclsGeneralQuery::ToString() const
{
    const QString separator = TextForm::separator(kSeparatorCode);
    const QString terms = m_terms ? m_terms->ToString() : QXVclsWhereCol().ToString();
    QString text = m_fields + separator + terms + separator + QString::number(m_rowCount) +
                   separator + QString::number(m_columnCount) + separator;
    if (m_rowCount > 0)
        for (qint32 r = 0; r <= m_rowCount && r < m_resultRows.size(); ++r)
            text += m_resultRows.at(r) + separator;
    return text;
}

void QXVclsGeneralQuery::FromString(const QString& text)
{
    const QStringList parts = TextForm::split(text, TextForm::separator(kSeparatorCode));
    const QString fields = TextForm::field(parts, 0);
    auto terms = std::make_shared<QXVclsWhereCol>();
    terms->FromString(TextForm::field(parts, 1));
    const qint32 rows = ValueText::toLong(TextForm::field(parts, 2));
    const qint32 columns = ValueText::toLong(TextForm::field(parts, 3));
    if (rows < 0 || columns < 0 || parts.size() < 4 + rows + 1)
        throw RaisedError(RaisedError::TypeMismatch, QStringLiteral("Type mismatch"));
    m_fields = fields;
    m_terms = terms;
    m_rowCount = rows;
    m_columnCount = columns;
    m_resultRows = parts.mid(4, rows + 1);
}
