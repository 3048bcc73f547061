#include "reports/QXVclsTitleQuery.h"

#include "common/TextForm.h"
#include "common/ValueText.h"
#include "common/fuvModConstructors.h"
#include "db/Module1.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"
#include "reports/QueryCellText.h"
#include "reports/fuvClsTitleQueryList.h"

QXVclsTitleQuery::QXVclsTitleQuery()
    : m_afterDate(ValueText::zeroDate(), QTime(0, 0)),
      m_onOrBeforeDate(ValueText::zeroDate(), QTime(0, 0)), m_cells{QString()}
{}

void QXVclsTitleQuery::CalculateAll()
{
    QString statement = QStringLiteral(
        "SELECT m.Title_Type, m.\"transaction\" AS title_transaction, m.Date_to_be_Completed, "
        "m.Old_System_ID, m.Year_of_Vehicle, m.Model, m.Vehicle_Identification_Number, "
        "m.\"tblbuyer1.first_name\" AS First_Name, m.\"tblbuyer1.last_name\" AS Last_Name "
        "FROM Main m WHERE m.Title_Type IS NOT NULL AND m.Title_Type <> ''");
    QVariantList values;
    const QStringList chosen = QueryCellText::chosen(m_statusList);
    if (!chosen.isEmpty()) {
        QStringList alternatives;
        for (const QString& type : chosen) {
            alternatives.append(QStringLiteral("m.Title_Type = ?"));
            values.append(type);
        }
        statement +=
            QStringLiteral(" AND (") + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    if (rows.isEmpty())
        return;
    QStringList cells;
    for (; !rows.eof(); rows.moveNext())
        cells << rows.text(QStringLiteral("Title_Type"))
              << rows.text(QStringLiteral("title_transaction"))
              << QueryCellText::date(rows, QStringLiteral("Date_to_be_Completed"))
              << rows.text(QStringLiteral("Old_System_ID"))
              << QueryCellText::value(rows.value(QStringLiteral("Year_of_Vehicle")))
              << rows.text(QStringLiteral("Model"))
              << rows.text(QStringLiteral("Vehicle_Identification_Number"))
              << rows.text(QStringLiteral("First_Name")) << rows.text(QStringLiteral("Last_Name"));
    m_cells = cells;
}

void QXVclsTitleQuery::FillGrid(GridSink& grid) const
{
    for (int r = 0; r < rowCount(); ++r)
        grid.appendRow(row(r));
}

std::unique_ptr<fuvClsTitleQueryList> QXVclsTitleQuery::queryList() const
{
    auto list = std::make_unique<fuvClsTitleQueryList>();
    for (int r = 0; r < rowCount(); ++r) {
        const QStringList c = row(r);
        list->Append(fuvModConstructors::newTitleQueryItem(
            c.at(0), c.at(1), c.at(2), c.at(3), c.at(4), c.at(5), c.at(6), c.at(8), c.at(7)));
    }
    return list;
}

QString QXVclsTitleQuery::ToString() const
{
    const QString separator = TextForm::separator(kSeparatorCode);
    QString text = ValueText::fromDateTime(m_onOrBeforeDate) + separator +
                   ValueText::fromDateTime(m_afterDate) + separator + m_statusList + separator;
    for (const QString& cell : m_cells)
        text += cell + separator;
    return text;
}

void QXVclsTitleQuery::FromString(const QString& text)
{
    const QStringList parts = TextForm::split(text, TextForm::separator(kSeparatorCode));
    const QDateTime onOrBefore = ValueText::toDateTime(TextForm::field(parts, 0));
    const QDateTime after = ValueText::toDateTime(TextForm::field(parts, 1));
    const QString list = TextForm::field(parts, 2);
    m_onOrBeforeDate = onOrBefore;
    m_afterDate = after;
    m_statusList = list;
    m_cells = parts.mid(3);
}
