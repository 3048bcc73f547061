#include "payments/qevClsClosedAmountList.h"

void qevClsClosedAmountList::Add(const QString& description, double amount)
{
    m_amounts.append({description, amount});
}

double qevClsClosedAmountList::total() const
{
    double sum = 0;
    for (const Amount& entry : m_amounts)
        sum += entry.amount;
    return sum;
}
