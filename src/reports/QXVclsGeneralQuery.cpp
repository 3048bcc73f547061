#include "reports/QXVclsGeneralQuery.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "db/modMainForm.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"
#include "platform/SqlDialect.h"
#include "reports/QXVclsWhereCol.h"
#include "reports/QueryCellText.h"

#include <QHash>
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

// A term that a row meets or fails after the statement: a LIKE term matches
// the text its cell shows (a date as its short date, a number as written)
// with the program's pattern; beside one, every other term comes back as a
// column of 1 or 0.
struct RowTerm {
    int column = 0; // position in the record set
    bool like = false;
    QString pattern;
};

struct Statement {
    QString text;
    QVariantList values;
    int shown = 0; // the chosen columns, first in the record set
    QList<RowTerm> rowTerms;
    bool anyTerm = false; // joined by OR

    // Whether the record set's current row belongs to the answer.
    bool meets(const Recordset& rows) const
    {
        if (rowTerms.isEmpty())
            return true;
        for (const RowTerm& term : rowTerms) {
            const QVariant value = rows.valueAt(term.column);
            const bool met = term.like
                                 ? LikePattern::matches(QueryCellText::value(value), term.pattern)
                                 : DbValue::toInt(value) == 1;
            if (met == anyTerm)
                return met;
        }
        return !anyTerm;
    }
};

// The kind of value a column of Main compares with: the kind a typed value
// is read as ("'" text, " " number, "#" date), or nothing where the engine
// names no type (a column Main works out, a yes/no column), which takes any.
using ColumnKinds = QHash<QString, QString>;

QString kindOfType(const QString& declared)
{
    const QString type = declared.toLower();
    if (type.contains(QStringLiteral("char")) || type.contains(QStringLiteral("text")))
        return QStringLiteral("'");
    if (type.contains(QStringLiteral("date")) || type.contains(QStringLiteral("time")))
        return QStringLiteral("#");
    if (type.contains(QStringLiteral("int")) || type.contains(QStringLiteral("double")) ||
        type.contains(QStringLiteral("real")) || type.contains(QStringLiteral("numeric")) ||
        type.contains(QStringLiteral("float")))
        return QStringLiteral(" ");
    return QString();
}

// Main's columns by their lower-case names, each with its kind as the
// engine's catalogue declares it.
ColumnKinds kindsOfMain(DbConnection& connection)
{
    const bool sqlite = connection.dialect().engine() == SqlEngine::Sqlite;
    const QList<QVariantList> rows =
        sqlite ? connection.readRows(QStringLiteral("PRAGMA table_info(Main)"))
               : connection.readRows(
                     QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                    "WHERE table_schema = current_schema() AND table_name = 'main'"));
    ColumnKinds kinds;
    for (const QVariantList& row : rows) {
        const QString name = row.value(sqlite ? 1 : 0).toString().toLower();
        const QString kind = kindOfType(row.value(sqlite ? 2 : 1).toString());
        if (!kind.isEmpty())
            kinds.insert(name, kind);
    }
    return kinds;
}

// One term as a condition with its bound value. A LIKE term has no
// condition: it is matched after the statement with its typed pattern.
struct Condition {
    QString column;
    bool like = false;
    QString text;
    QVariantList values;
};

// Nothing when a piece is off the allow-list, the value cannot be read as
// its kind or its kind is not the column's. The engines differ there (SQLite
// compares any value with any column, the server refuses a text where it
// wants a number): a comparison the column cannot take is refused on both.
std::optional<Condition> conditionOf(const WhereRec& rec, const QStringList& columns,
                                     const ColumnKinds& kinds)
{
    const auto column = columnOf(columns, rec.WField());
    if (!column)
        return std::nullopt;
    const QString comparison = rec.WComparison();
    if (comparison == QStringLiteral(" LIKE "))
        return Condition{columnRef(*column), true, QString(), {rec.WData()}};
    if (comparison != QStringLiteral(" = ") && comparison != QStringLiteral(" < ") &&
        comparison != QStringLiteral(" > "))
        return std::nullopt;
    const QString columnKind = kinds.value(column->toLower());
    if (!columnKind.isEmpty() && columnKind != rec.WDelim())
        return std::nullopt;
    Condition condition{columnRef(*column), false, columnRef(*column) + comparison + QLatin1Char('?'),
                        {}};
    try {
        if (rec.WDelim() == QStringLiteral("'")) {
            condition.values.append(rec.WData());
        } else if (rec.WDelim() == QStringLiteral("#")) {
            const QDateTime when = ValueText::toDateTime(rec.WData());
            condition.values.append(when.time() == QTime(0, 0) ? QVariant(when.date())
                                                               : QVariant(when));
        } else if (rec.WDelim() == QStringLiteral(" ")) {
            condition.values.append(ValueText::toDouble(rec.WData()));
        } else {
            return std::nullopt;
        }
    } catch (const RaisedError&) {
        return std::nullopt;
    }
    return condition;
}

// The statement of the query, or nothing when a piece is off the allow-list
// or a value cannot be read as its kind.
std::optional<Statement> build(const QStringList& fields, const QXVclsWhereCol& terms,
                               const QStringList& columns, const ColumnKinds& kinds)
{
    QStringList select;
    for (const QString& field : fields) {
        const auto column = columnOf(columns, field);
        if (!column)
            return std::nullopt;
        select.append(columnRef(*column) + QStringLiteral(" AS ") + quoted(*column));
    }
    Statement statement;
    statement.shown = int(select.size());
    const QString joiner = terms.Combination.trimmed().toUpper();
    if (terms.Count() > 1 && joiner != QStringLiteral("AND") && joiner != QStringLiteral("OR"))
        return std::nullopt;
    QList<Condition> conditions;
    bool anyLike = false;
    for (const auto& term : terms) {
        auto condition = conditionOf(*term.rec, columns, kinds);
        if (!condition)
            return std::nullopt;
        anyLike = anyLike || condition->like;
        conditions.append(*condition);
    }
    QStringList where;
    for (const Condition& condition : std::as_const(conditions)) {
        if (!anyLike) {
            where.append(condition.text);
            statement.values.append(condition.values);
            continue;
        }
        const int position = int(select.size());
        const QString alias = quoted(QStringLiteral("dxm_term_%1").arg(position));
        if (condition.like) {
            select.append(condition.column + QStringLiteral(" AS ") + alias);
            statement.rowTerms.append({position, true, condition.values.value(0).toString()});
        } else {
            select.append(QStringLiteral("CASE WHEN ") + condition.text +
                          QStringLiteral(" THEN 1 ELSE 0 END AS ") + alias);
            statement.values.append(condition.values);
            statement.rowTerms.append({position, false, QString()});
        }
    }
    statement.anyTerm = joiner == QStringLiteral("OR");
    statement.text = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) +
                     QStringLiteral(" FROM Main");
    if (!where.isEmpty())
        statement.text += QStringLiteral(" WHERE ") +
                          where.join(QLatin1Char(' ') + joiner + QLatin1Char(' '));
    return statement;
}

} // namespace QXVclsGeneralQueryBuild

QXVclsGeneralQuery::QXVclsGeneralQuery() = default;
QXVclsGeneralQuery::~QXVclsGeneralQuery() = default;

QXVclsWhereCol& QXVclsGeneralQuery::QXVclsWhereCol()
{
    if (!m_terms)
        m_terms = std::make_shared<::QXVclsWhereCol>();
    return *m_terms;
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
    const auto statement = build(fields, QXVclsWhereCol(), columns, kindsOfMain(*connection));
    if (!statement) {
        m_fields = refused;
        return;
    }
    try {
        Recordset rows(connection, statement->text, statement->values, Recordset::Access::ReadOnly);
        if (rows.isEmpty())
            return;
        const QStringList names = rows.fieldNames().mid(0, statement->shown);
        QStringList lines{names.join(tab) + tab};
        for (; !rows.eof(); rows.moveNext()) {
            if (!statement->meets(rows))
                continue;
            QString line;
            for (int column = 0; column < statement->shown; ++column)
                line += QueryCellText::value(rows.valueAt(column)) + tab;
            lines.append(line);
        }
        if (lines.size() == 1) // no row met the terms
            return;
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
    const QString terms = m_terms ? m_terms->ToString() : ::QXVclsWhereCol().ToString();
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
    auto terms = std::make_shared<::QXVclsWhereCol>();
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
