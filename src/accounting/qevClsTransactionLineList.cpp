#include "accounting/qevClsTransactionLineList.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransactionLine.h"

qevClsTransactionLineList::qevClsTransactionLineList() = default;
qevClsTransactionLineList::~qevClsTransactionLineList() = default;

std::shared_ptr<qevClsTransactionLine>
qevClsTransactionLineList::Add(double amount, const QString& memo,
                               std::shared_ptr<qevClsAccount> account, qint32 stockNum)
{
    auto line = std::make_shared<qevClsTransactionLine>();
    line->amount = amount;
    line->memo = memo;
    if (account)
        line->account = std::move(account);
    line->stockNum = stockNum;
    m_lines.append(line);
    return line;
}

std::shared_ptr<qevClsTransactionLine>
qevClsTransactionLineList::addLine(const qevClsTransactionLine& line)
{
    return Add(line.amount, line.memo, line.account, line.stockNum);
}

std::shared_ptr<qevClsTransactionLine> qevClsTransactionLineList::item(qint32 index) const
{
    if (index < 1 || index > Count())
        return {};
    return m_lines.at(index - 1);
}

void qevClsTransactionLineList::Remove(qint32 index)
{
    if (index >= 1 && index <= Count())
        m_lines.removeAt(index - 1);
}

double qevClsTransactionLineList::total() const
{
    double sum = 0;
    for (const auto& line : m_lines)
        sum += line->amount;
    return sum;
}
