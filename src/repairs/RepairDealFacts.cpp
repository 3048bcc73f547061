#include "repairs/RepairDealFacts.h"

#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsStatus.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"

RepairDealFacts RepairDealFacts::load(qint32 stockNumber)
{
    RepairDealFacts facts;
    facts.m_stockNumber = stockNumber;
    facts.m_lastPaymentDate = EmptyDates::notSet();
    if (stockNumber == 0)
        return facts;
    const auto db = Module1::getDatabase();
    {
        Recordset deal(db,
                       QStringLiteral("SELECT Sale_Type, Our_Sell_Day, Buyer_1, "
                                      "Vehicle_Identification_Number FROM tblDeal WHERE "
                                      "Stock_Number = ?"),
                       {stockNumber});
        if (deal.eof())
            return facts;
        facts.m_saleType = deal.toInt(QStringLiteral("Sale_Type"));
        facts.m_sellDate = deal.toDate(QStringLiteral("Our_Sell_Day"));
        facts.m_buyer1 =
            deal.isNull(QStringLiteral("Buyer_1")) ? -1 : deal.toInt(QStringLiteral("Buyer_1"));
        facts.m_vin = deal.text(QStringLiteral("Vehicle_Identification_Number"));
    }
    qevClsStatus status;
    status.fromStock(stockNumber);
    facts.m_active = status.Active();
    const QVariant last =
        db->scalar(QStringLiteral("SELECT MAX(\"pmt date\") FROM tblcustaccts WHERE stocknum = ?"),
                   {stockNumber});
    if (!last.isNull() && last.isValid())
        facts.m_lastPaymentDate = DbValue::toDate(last);
    return facts;
}

bool RepairDealFacts::addMiscCharge(qevClsInvoice& invoice, qevClsErrorMsgs& errmsgs) const
{
    if (!clsQevDBLocker::instance().lockBuyerTable(m_stockNumber, errmsgs))
        return false;
    if (m_saleType != Note) {
        const QDate latest = m_sellDate.addDays(20);
        if (m_sellDate.isValid() && invoice.dueDate > latest) {
            errmsgs.Add(QStringLiteral("No misc charges can be due after ") +
                        ValueText::fromDate(latest));
            return false;
        }
    } else if (invoice.dueDate > m_lastPaymentDate) {
        errmsgs.Add(
            QStringLiteral("No misc charges can be due after the last payment is due on the "
                           "account, ") +
            ValueText::fromDate(m_lastPaymentDate));
        return false;
    }
    auto buyer = std::make_shared<qevClsPerson>();
    buyer->setId(m_buyer1);
    invoice.setCust(buyer);
    qevClsMiscTable table;
    table.setStocknum(m_stockNumber);
    return table.postChargeToMisc(invoice, errmsgs);
}
