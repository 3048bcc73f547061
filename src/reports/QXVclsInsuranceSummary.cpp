#include "reports/QXVclsInsuranceSummary.h"

#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"
#include "reports/ReportCells.h"

#include <QDate>
#include <array>

namespace QXVclsInsuranceSummaryRules {

// The columns of Main, in item order.
constexpr std::array<const char16_t*, QXVclsInsuranceSummary::kItems> columns = {
    u"Old_System_ID",
    u"tblbuyer1.last_name",
    u"tblbuyer1.first_name",
    u"Vehicle_Identification_Number",
    u"Year_of_Vehicle",
    u"Make",
    u"Model",
    u"Body",
    u"Colors",
    u"License_Plate_Number",
    u"Insurance_Status",
    u"Insurance_Expiration_Date",
    u"Policy_Number",
    u"Agency",
    u"Insurance_Company_Phone",
    u"Agency_Phone",
    u"Location_ID"};

constexpr int kBody = 7;
constexpr int kColors = 8;
constexpr int kExpiration = 11;

constexpr std::array<ReportText, QXVclsInsuranceSummary::kColumns> headings = {{
    {u"Stock ID", u"No. de Almacenaje"},
    {u"Last Name", u"Apellido"},
    {u"First Name", u"Nombre"},
    {u"Vin", u"Vin"},
    {u"Year", u"Año"},
    {u"Make", u"Marca"},
    {u"Model", u"Modelo"},
    {u"License Plate", u"Placas"},
    {u"Insurance", u"Seguro"},
    {u"Expiration", u"Vencimiento"},
    {u"Policy Number", u"No. de Poliza"},
    {u"Agency", u"Agencia"},
    {u"Company Phone", u"Tel. de Compañía"},
    {u"Agency Phone", u"Tel. de Agencia"},
    {u"Location ID", u"Locacion"},
}};

QString select()
{
    QStringList names;
    // Only the buyer's columns have quoted (lower-case, dotted) names.
    for (const char16_t* column : columns) {
        const QString name = QString::fromUtf16(column);
        names.append(name.contains(QLatin1Char('.')) ? QStringLiteral("m.\"%1\"").arg(name)
                                                     : QStringLiteral("m.") + name);
    }
    return QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM Main m LEFT JOIN tblCodes c ON c.Description = m.Note_Status "
                          "WHERE m.Our_Sell_Day IS NOT NULL AND m.Deal_Type = 'Note' "
                          "AND c.ID IN (1, 2)");
}

QString item(const Recordset& row, int index)
{
    const QString column = QString::fromUtf16(columns.at(index));
    if (row.isNull(column))
        return QString();
    if (index == kExpiration)
        return ValueText::fromDate(row.toDate(column));
    return ValueText::fromVariant(row.value(column));
}

} // namespace QXVclsInsuranceSummaryRules

void QXVclsInsuranceSummary::CalculateAll()
{
    using namespace QXVclsInsuranceSummaryRules;
    QString statement = select();
    QVariantList values;
    // The location and the status are patterns of the program's wildcards,
    // matched without regard to case.
    // An account at no location matches no pattern, "*" included.
    if (m_locationID == QStringLiteral("*")) {
        statement += QStringLiteral(" AND m.Location_ID IS NOT NULL");
    } else {
        statement += QStringLiteral(" AND m.Location_ID ILIKE ?") + LikePattern::escapeClause();
        values.append(LikePattern::fromWildcards(m_locationID));
    }
    if (m_insuranceType == QStringLiteral("Cancelled")) {
        statement += QStringLiteral(" AND m.Insurance_Expiration_Date < ?");
        values.append(QDate::currentDate());
    } else if (m_insuranceType == QStringLiteral("*")) {
        statement += QStringLiteral(" AND m.Insurance_Status IS NOT NULL");
    } else {
        statement +=
            QStringLiteral(" AND m.Insurance_Status ILIKE ?") + LikePattern::escapeClause();
        values.append(LikePattern::fromWildcards(m_insuranceType));
    }
    statement += QStringLiteral(" ORDER BY m.Stock_Number");
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    QStringList read;
    for (; !rows.eof(); rows.moveNext())
        for (int index = 0; index < kItems; ++index)
            read.append(item(rows, index));
    if (read.isEmpty())
        return;
    m_itemCount = qint32(read.size());
    read.append(QString());
    m_items = read;
}

void QXVclsInsuranceSummary::FillGrid(GridSink& grid) const
{
    using namespace QXVclsInsuranceSummaryRules;
    ReportCells::writeHeadings(grid, headings.data(), kColumns);
    for (int first = 0; first + kItems <= m_itemCount; first += kItems) {
        QStringList row = m_items.mid(first, kItems);
        row.remove(kBody, kColors - kBody + 1);
        grid.appendRow(row);
    }
}

QString QXVclsInsuranceSummary::ToString() const
{
    const QString separator = ReportCells::separator();
    QString text = QStringLiteral("QXVclsInsuranceSummary") + separator + m_locationID + separator +
                   m_insuranceType + separator + ValueText::fromLong(m_itemCount) + separator;
    if (m_itemCount >= 0)
        for (const QString& item : m_items)
            text += item + separator;
    return text;
}

void QXVclsInsuranceSummary::FromString(const QString& text)
{
    const QStringList fields = TextForm::split(text, ReportCells::separator());
    const QString location = TextForm::field(fields, 1);
    const QString type = TextForm::field(fields, 2);
    const qint32 count = ValueText::toLong(TextForm::field(fields, 3));
    QStringList items;
    if (count >= 0) {
        if (count % kItems != 0 || fields.size() < 4 + qint64(count) + 1)
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              QStringLiteral("The text holds fewer items than its count"));
        items = fields.mid(4, count + 1);
    }
    m_locationID = location;
    m_insuranceType = type;
    m_itemCount = count < 0 ? -1 : count;
    m_items = items;
}
