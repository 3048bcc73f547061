#include "reports/QXVclsStatusQuery.h"

#include "common/TextForm.h"
#include "common/ValueText.h"
#include "common/fuvModConstructors.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"
#include "reports/QueryCellText.h"
#include "reports/fuvClsStatusQueryList.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace QXVclsStatusQueryText {

// Main's nine columns that the query returns, the first buyer's names
// under their own names.
const QString columns = QStringLiteral(
    "m.Note_Status, m.Old_System_ID, m.Year_of_Vehicle, m.Model, "
    "m.Vehicle_Identification_Number, m.\"tblbuyer1.last_name\" AS Last_Name, "
    "m.\"tblbuyer1.first_name\" AS First_Name, m.Date_of_Status_Change, m.Our_Sell_Day");

QDateTime zeroDate()
{
    return QDateTime(ValueText::zeroDate(), QTime(0, 0));
}

} // namespace QXVclsStatusQueryText

QXVclsStatusQuery::QXVclsStatusQuery()
    : m_startDate(QXVclsStatusQueryText::zeroDate()),
      m_endDate(QXVclsStatusQueryText::zeroDate()), m_cells{QString()}
{}

void QXVclsStatusQuery::CalculateAll()
{
    using QXVclsStatusQueryText::columns;
    QString statement;
    QVariantList values;
    if (m_currentStatus) {
        // Each vehicle with the row of its latest sale.
        statement = QStringLiteral("SELECT DISTINCT ") + columns +
                    QStringLiteral(" FROM Main m JOIN MostRecentDealByVIN r"
                                   " ON m.Vehicle_Identification_Number = r.VIN"
                                   " AND m.Our_Sell_Day = r.SellDate"
                                   " WHERE m.Our_Sell_Day IS NOT NULL");
    } else {
        statement = QStringLiteral("SELECT ") + columns +
                    QStringLiteral(" FROM Main m WHERE m.Date_of_Status_Change >= ?"
                                   " AND m.Date_of_Status_Change <= ?");
        values << m_startDate.date() << m_endDate.date();
    }
    // Only the chosen statuses. Every piece takes part, the empty one after
    // the last "*" too, which chooses the accounts without a status (shown
    // as "Paid") with any choice; a list without "*" chooses nothing.
    const QStringList pieces = m_statusList.split(QLatin1Char('*'));
    if (pieces.size() > 1) {
        QStringList alternatives;
        for (const QString& status : pieces) {
            alternatives.append(QStringLiteral("COALESCE(m.Note_Status, '') = ?"));
            values.append(status);
        }
        statement +=
            QStringLiteral(" AND (") + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    // Read once, start to end, by position: tens of thousands of rows, each
    // looked up by column name and kept a second time in a record set, took
    // as long as the statement itself.
    const std::shared_ptr<DbConnection> db = Module1::getDatabase();
    QSqlQuery rows = db->run(statement, values);
    // Few distinct days over many rows: each day is made text once.
    QHash<QDate, QString> dayTexts;
    const auto date = [&rows, &dayTexts](int column) {
        const QVariant value = rows.value(column);
        if (DbValue::isNull(value))
            return QString();
        const QDate day = DbValue::toDate(value);
        auto text = dayTexts.constFind(day);
        if (text == dayTexts.constEnd())
            text = dayTexts.insert(day, ValueText::fromDate(day));
        return *text;
    };
    QStringList cells;
    while (rows.next()) {
        const QString status = DbValue::toText(rows.value(0));
        cells << (status.isEmpty() ? QStringLiteral("Paid") : status)
              << DbValue::toText(rows.value(1)) << QueryCellText::value(rows.value(2))
              << DbValue::toText(rows.value(3)) << DbValue::toText(rows.value(4))
              << DbValue::toText(rows.value(5)) << DbValue::toText(rows.value(6))
              << (DbValue::isNull(rows.value(7)) ? date(8) : date(7));
    }
    // SQLite reports a row that fails to compute as the end of the rows.
    if (rows.lastError().isValid())
        throw db->failure(rows.lastError(), statement);
    if (!cells.isEmpty())
        m_cells = std::move(cells);
}

void QXVclsStatusQuery::FillGrid(GridSink& grid) const
{
    for (int r = 0; r < rowCount(); ++r)
        grid.appendRow(row(r));
}

std::unique_ptr<fuvClsStatusQueryList> QXVclsStatusQuery::queryList() const
{
    auto list = std::make_unique<fuvClsStatusQueryList>();
    for (int r = 0; r < rowCount(); ++r) {
        const QStringList c = row(r);
        list->Append(fuvModConstructors::newStatusQueryItem(c.at(0), c.at(1), c.at(2), c.at(3),
                                                            c.at(4), c.at(5), c.at(6), c.at(7)));
    }
    return list;
}

QString QXVclsStatusQuery::ToString() const
{
    const QString separator = TextForm::separator(kSeparatorCode);
    QString text = ValueText::fromBool(m_currentStatus) + separator +
                   ValueText::fromDateTime(m_startDate) + separator +
                   ValueText::fromDateTime(m_endDate) + separator + m_statusList + separator;
    for (const QString& cell : m_cells)
        text += cell + separator;
    return text;
}

void QXVclsStatusQuery::FromString(const QString& text)
{
    const QStringList parts = TextForm::split(text, TextForm::separator(kSeparatorCode));
    const bool current = ValueText::toBool(TextForm::field(parts, 0));
    const QDateTime start = ValueText::toDateTime(TextForm::field(parts, 1));
    const QDateTime end = ValueText::toDateTime(TextForm::field(parts, 2));
    const QString list = TextForm::field(parts, 3);
    m_currentStatus = current;
    m_startDate = start;
    m_endDate = end;
    m_statusList = list;
    m_cells = parts.mid(4);
}
