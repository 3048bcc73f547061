#include "accounting/RegisterCogsCorrection.h"

#include "accounting/RegisterVehicleRules.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"

#include <QSet>

namespace {

struct SoldVehicle {
    bool sold = false;
    qint32 entryId = -1;
    QDate sellDate;
};

SoldVehicle soldVehicle(qint32 stockNumber)
{
    const Recordset row(Module1::getDatabase(),
                        QStringLiteral("SELECT sale_type, cogsjeid, Our_Sell_Day FROM tblDeal "
                                       "WHERE stock_number = ?"),
                        {stockNumber}, Recordset::Access::ReadOnly);
    SoldVehicle vehicle;
    if (row.eof())
        return vehicle;
    vehicle.sold =
        row.isNull(QStringLiteral("sale_type")) || row.toInt(QStringLiteral("sale_type")) != 0;
    if (!row.isNull(QStringLiteral("cogsjeid")))
        vehicle.entryId = row.toInt(QStringLiteral("cogsjeid"));
    if (!row.isNull(QStringLiteral("Our_Sell_Day")))
        vehicle.sellDate = row.toDate(QStringLiteral("Our_Sell_Day"));
    return vehicle;
}

void setBothAmounts(qevClsJournalEntry& entry, double amount)
{
    for (qint32 position = 1; position <= 2; ++position) {
        if (const auto line = entry.list()->item(position))
            line->amount = amount;
    }
}

} // namespace

RegisterCogsCorrection::RegisterCogsCorrection(const RegisterVehicleRules& rules,
                                               qevClsJournalEntryList& changed,
                                               qevClsErrorMsgs& errmsgs)
    : m_rules(rules), m_changed(changed), m_errmsgs(errmsgs)
{}

bool RegisterCogsCorrection::run(const qevClsTransaction& stored, Rule rule,
                                 const qevClsTransaction* saved)
{
    QSet<qint32> handled;
    for (const auto& line : stored.list()) {
        const qint32 stock = line->stockNum();
        if (stock <= 0 || handled.contains(stock) || m_rules.inventoryId() == -1 ||
            line->account->id != m_rules.inventoryId())
            continue;
        handled.insert(stock);
        if (!correct(stock, stored.invAmountForCar(stock), rule, saved))
            return false;
    }
    return true;
}

bool RegisterCogsCorrection::correct(qint32 stockNumber, double oldInv, Rule rule,
                                     const qevClsTransaction* saved)
{
    const SoldVehicle vehicle = soldVehicle(stockNumber);
    if (!vehicle.sold)
        return true;
    const auto db = Module1::getDatabase();
    qevClsJournalEntry entry;
    if (vehicle.entryId == -1) {
        const double newInv = saved ? saved->invAmountForCar(stockNumber) : 0;
        // Voiding and removal have no entry to take the check off; a save
        // books one from what the check leaves on Inventory Asset.
        if (rule != Rule::Save)
            return true;
        entry.tDate = vehicle.sellDate;
        entry.list()->Add(-1, newInv, false, m_rules.costOfGoods(), nullptr, nullptr, QString());
        entry.list()->Add(-1, newInv, true, m_rules.inventory(), nullptr, nullptr, QString());
        if (!entry.addToDB(m_errmsgs))
            return false;
        db->execute(QStringLiteral("UPDATE tblDeal SET cogsjeid = ? WHERE stock_number = ?"),
                    {entry.id, stockNumber});
        m_changed.AddItem(entry);
        return true;
    }
    entry.fromID(vehicle.entryId);
    const double amount = rule == Rule::Save && saved
                              ? saved->invAmountForCar(stockNumber) + entry.amtAdded()
                              : entry.amtAdded() - oldInv;
    const bool keep = rule == Rule::Save || (rule == Rule::Void ? amount != 0 : amount > 0);
    setBothAmounts(entry, amount);
    if (!entry.removeFromDB(entry.id))
        return false;
    if (keep) {
        if (!entry.addToDB(m_errmsgs) || !entry.updateQBID())
            return false;
    } else {
        db->execute(QStringLiteral("UPDATE tblDeal SET cogsjeid = NULL WHERE stock_number = ?"),
                    {stockNumber});
    }
    m_changed.AddItem(entry);
    return true;
}
