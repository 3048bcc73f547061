#include "accounting/RegisterVehicleRules.h"

#include "accounting/qevClsAccount.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/DealPostingRoles.h"
#include "platform/Recordset.h"

RegisterVehicleRules::RegisterVehicleRules()
    : m_inventory(DealPostingRoles::accountOf(DealPostingRoles::inventory)),
      m_costOfGoods(DealPostingRoles::accountOf(DealPostingRoles::costOfGoods))
{}

qint32 RegisterVehicleRules::inventoryId() const
{
    return m_inventory ? m_inventory->id : -1;
}

qint32 RegisterVehicleRules::costOfGoodsId() const
{
    return m_costOfGoods ? m_costOfGoods->id : -1;
}

bool RegisterVehicleRules::bothSetUp(qevClsErrorMsgs& errmsgs) const
{
    if (!m_inventory)
        errmsgs.Add(QStringLiteral("Inventory Asset has not been set up."));
    if (!m_costOfGoods)
        errmsgs.Add(QStringLiteral("Cost of Goods has not been set up"));
    return m_inventory && m_costOfGoods;
}

RegisterVehicleRules::Sale RegisterVehicleRules::saleOf(qint32 stockNumber)
{
    const Recordset row(Module1::getDatabase(),
                        QStringLiteral("SELECT sale_type FROM tblDeal WHERE stock_number = ?"),
                        {stockNumber}, Recordset::Access::ReadOnly);
    if (row.eof())
        return Sale::Missing;
    const bool inStock =
        !row.isNull(QStringLiteral("sale_type")) && row.toInt(QStringLiteral("sale_type")) == 0;
    return inStock ? Sale::InStock : Sale::Sold;
}
