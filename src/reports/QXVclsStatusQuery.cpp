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

// Main's nine columns that the query returns, read from the tables Main
// reads them from. Every other join of Main is by a key (each deal has at most
// one row of each), so leaving them out neither adds nor drops a row and
// spares their look-ups for every deal.
const QString columns = QStringLiteral(
    "code.Description AS Note_Status, d.Old_System_ID, c.Year_of_Vehicle, "
    "COALESCE(mo.Model, mm.Model) AS Model, d.Vehicle_Identification_Number, "
    "b1.Last_Name AS Last_Name, b1.First_Name AS First_Name, sc.Date_of_Status_Change, "
    "d.Our_Sell_Day");

// The deal's car, model, newest status change, status and first buyer, each
// joined as Main joins it.
const QString joins = QStringLiteral(
    " LEFT JOIN tblCar c ON c.Vehicle_Identification_Number = d.Vehicle_Identification_Number"
    " LEFT JOIN tblMakeModel mm ON mm.ID = c.Make_Model_ID"
    " LEFT JOIN tblModels mo ON mo.ID = mm.Model_ID"
    " LEFT JOIN tblStatusChange sc ON sc.Stock_Number = d.Stock_Number"
    " AND sc.Status_ID = (SELECT MAX(s2.Status_ID) FROM tblStatusChange s2"
    " WHERE s2.Stock_Number = d.Stock_Number)"
    " LEFT JOIN tblCodes code ON code.ID = COALESCE(sc.New_Status_Type, d.Note_Status)"
    " LEFT JOIN tblPerson b1 ON b1.ID = d.Buyer_1");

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
    using QXVclsStatusQueryText::joins;
    QString statement;
    QVariantList values;
    if (m_currentStatus) {
        // Each vehicle with the deal of its latest sale (the sale day of the
        // saved query MostRecentDealByVin, Main having one row per deal with
        // the deal's own day and VIN): a sold deal of a VIN that no deal of
        // the VIN outdates, asked of the deals' index by VIN and sale day
        // instead of grouping every deal first.
        statement =
            QStringLiteral("SELECT DISTINCT ") + columns + QStringLiteral(" FROM tblDeal d") +
            joins +
            QStringLiteral(
                " WHERE d.Our_Sell_Day IS NOT NULL"
                " AND d.Vehicle_Identification_Number IS NOT NULL"
                " AND NOT EXISTS (SELECT 1 FROM tblDeal later"
                " WHERE later.Vehicle_Identification_Number = d.Vehicle_Identification_Number"
                " AND later.Our_Sell_Day > d.Our_Sell_Day)");
    } else {
        statement = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM tblDeal d") +
                    joins +
                    QStringLiteral(" WHERE sc.Date_of_Status_Change >= ?"
                                   " AND sc.Date_of_Status_Change <= ?");
        values << m_startDate.date() << m_endDate.date();
    }
    // Only the chosen statuses. Every piece takes part, the empty one after
    // the last "*" too, which chooses the accounts without a status (shown
    // as "Paid") with any choice; a list without "*" chooses nothing.
    const QStringList pieces = m_statusList.split(QLatin1Char('*'));
    if (pieces.size() > 1) {
        QStringList alternatives;
        for (const QString& status : pieces) {
            alternatives.append(QStringLiteral("COALESCE(code.Description, '') = ?"));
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
