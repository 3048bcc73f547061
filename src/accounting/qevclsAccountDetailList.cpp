#include "accounting/qevclsAccountDetailList.h"

#include "accounting/qevClsAccountDetail.h"
#include "common/fuvModMath.h"
#include "platform/GridSink.h"

using namespace Qt::Literals::StringLiterals;

qevclsAccountDetailList::Item qevclsAccountDetailList::Add()
{
    m_items.append(std::make_shared<qevClsAccountDetail>());
    return m_items.last();
}

qevclsAccountDetailList::Item qevclsAccountDetailList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_items.at(position - 1);
}

void qevclsAccountDetailList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

void qevclsAccountDetailList::addToGrid(GridSink& grid) const
{
    grid.setRowCount(0);
    grid.setColumnCount(7);
    grid.appendRow({u"Date"_s, u"Number"_s, u"Payee"_s, u"Account"_s, u"Payment"_s, u"Deposit"_s,
                    u"Balance"_s});
    auto money = [](double amount) {
        return QString::number(fuvModMath::roundTo(amount, 2), 'f', 2);
    };
    double balance = 0;
    for (const Item& line : m_items) {
        balance = fuvModMath::roundTo(balance + line->Deposit - line->Payment, 2);
        grid.appendRow({line->tDate.toString(u"M/d/yyyy"_s), line->Number, line->Payee,
                        line->account, line->Payment == 0 ? QString() : money(line->Payment),
                        line->Deposit == 0 ? QString() : money(line->Deposit), money(balance)},
                       line->id);
    }
    // Amounts line up on the right once every row is there.
    for (int column = 4; column < 7; ++column)
        grid.setColumnAlignment(column, GridSink::Alignment::Right);
}
