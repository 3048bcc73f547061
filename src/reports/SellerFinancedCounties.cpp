#include "reports/SellerFinancedCounties.h"

#include "db/Module1.h"
#include "deal/qevClsTax.h"
#include "platform/Recordset.h"

void SellerFinancedCounties::CalculateAll()
{
    QList<County> counties;
    {
        // By county id, so that the return lists the counties in the same
        // order on every engine and at every printing.
        Recordset rows(Module1::getDatabase(),
                       QStringLiteral("SELECT DISTINCT l.County AS County, c.County AS CName "
                                      "FROM tblLocation l LEFT OUTER JOIN tblCounties c "
                                      "ON l.County = c.ID WHERE l.isActiveLocation = ? "
                                      "ORDER BY 1"),
                       {true}, Recordset::Access::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            counties.append(
                {rows.text(QStringLiteral("County")), rows.text(QStringLiteral("CName"))});
    }
    qevClsTax tax;
    tax.setTypeOfTax(1);
    tax.loadFromCurrentTax();
    m_counties = counties;
    m_carTaxRate = tax.TaxRate();
}
