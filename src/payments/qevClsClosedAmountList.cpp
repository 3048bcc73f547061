#include "payments/qevClsClosedAmountList.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "payments/qevClsClosedAmount.h"

namespace qevClsClosedAmountListText {

RaisedError missingItem()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsClosedAmountList"));
}

} // namespace qevClsClosedAmountListText

void qevClsClosedAmountList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsClosedAmountList::AddItem(const qevClsClosedAmount& closedAmount)
{
    Add(closedAmount.amount, closedAmount.invoice);
}

qevClsClosedAmountList::Item qevClsClosedAmountList::Add(double amount,
                                                         std::shared_ptr<qevClsInvoice> invoice)
{
    auto item = std::make_shared<qevClsClosedAmount>();
    item->amount = amount;
    item->invoice = invoice ? std::move(invoice) : std::make_shared<qevClsInvoice>();
    m_items.append(item);
    return item;
}

qevClsClosedAmountList::Item qevClsClosedAmountList::item(qint32 position) const
{
    if (position < 1 || position > m_items.size())
        throw qevClsClosedAmountListText::missingItem();
    return m_items.at(position - 1);
}

void qevClsClosedAmountList::Remove(qint32 position)
{
    if (position < 1 || position > m_items.size())
        throw qevClsClosedAmountListText::missingItem();
    m_items.removeAt(position - 1);
}

double qevClsClosedAmountList::total() const
{
    double sum = 0;
    for (const Item& item : m_items)
        sum += item->amount;
    return fuvModMath::roundTo(sum, 2);
}

double qevClsClosedAmountList::totalAR(const qevClsAccount& ar) const
{
    double sum = 0;
    for (const Item& item : m_items) {
        if (item->invoice->accountTo()->id == ar.id)
            sum += item->amount;
    }
    return sum;
}

void qevClsClosedAmountList::copy(const qevClsClosedAmountList& newca)
{
    Q_UNUSED(newca)
}
