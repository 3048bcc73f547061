#pragma once

#include "accounting/qevClsAccountList.h"

class qevClsErrorMsgs;

// The two accounts that vehicle lines of the register belong on (the first
// account of posting role 1, Inventory Asset, while the vehicle is in stock;
// of role 13, Cost of Goods, once it is sold) and the sale state of a stock
// number, read on the connection of the operation in progress.
class RegisterVehicleRules {
public:
    RegisterVehicleRules();

    const qevClsAccountList::Item& inventory() const { return m_inventory; }
    const qevClsAccountList::Item& costOfGoods() const { return m_costOfGoods; }
    qint32 inventoryId() const;
    qint32 costOfGoodsId() const;
    // Adds the set-up message of each role without an account; true when
    // both have one.
    bool bothSetUp(qevClsErrorMsgs& errmsgs) const;

    enum class Sale { Missing, InStock, Sold };
    // tblDeal.sale_type 0 is in stock; any other value, Null included, sold.
    static Sale saleOf(qint32 stockNumber);

private:
    qevClsAccountList::Item m_inventory;
    qevClsAccountList::Item m_costOfGoods;
};
