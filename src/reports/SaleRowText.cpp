#include "reports/SaleRowText.h"

#include "common/ValueText.h"
#include "platform/Recordset.h"

namespace SaleRowText {

QString buyerColumns()
{
    return QStringLiteral("m.\"tblbuyer1.social_security_number\" AS ssn, "
                          "m.\"tblbuyer1.companyname\" AS company, "
                          "m.\"tblbuyer1.last_name\" AS lastname, "
                          "m.\"tblbuyer1.first_name\" AS firstname");
}

QString buyerName(const Recordset& row)
{
    // Only a buyer without any number is a company: a zero-length number
    // still names the person.
    if (row.isNull(QStringLiteral("ssn")))
        return row.text(QStringLiteral("company"));
    return row.text(QStringLiteral("lastname")) + QStringLiteral(", ") +
           row.text(QStringLiteral("firstname"));
}

QString date(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? QString() : ValueText::fromDate(row.toDate(column));
}

} // namespace SaleRowText
