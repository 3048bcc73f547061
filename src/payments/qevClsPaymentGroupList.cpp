#include "payments/qevClsPaymentGroupList.h"

#include "payments/qevClsPaymentGroup.h"

void qevClsPaymentGroupList::addGroup(std::shared_ptr<qevClsPaymentGroup> group)
{
    if (group)
        m_groups.append(std::move(group));
}

qevClsPaymentGroup* qevClsPaymentGroupList::item(qint32 position) const
{
    if (position < 1 || position > m_groups.size())
        return nullptr;
    return m_groups.at(position - 1).get();
}

double qevClsPaymentGroupList::total() const
{
    double sum = 0;
    for (const auto& group : m_groups)
        sum += group->total();
    return sum;
}
