#include "accounting/CheckSplitRows.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/fuvModMath.h"
#include "deal/qevClsDeal.h"

#include <algorithm>

CheckSplitRows::CheckSplitRows() : m_check(std::make_shared<qevClsTransaction>())
{
    load(1);
}

CheckSplitRows::~CheckSplitRows() = default;

void CheckSplitRows::setCheck(std::shared_ptr<qevClsTransaction> check)
{
    m_check = check ? std::move(check) : std::make_shared<qevClsTransaction>();
    m_editRow = 1;
    load(1);
}

qint32 CheckSplitRows::lineCount() const
{
    return m_check->list().Count();
}

int CheckSplitRows::select(int row)
{
    const int lines = lineCount();
    // Grid rows and lines stay in step: a click far below the lines goes
    // to the first empty row, and so does one on the row after it while an
    // existing line is edited.
    if (row > lines + 2 || (row == lines + 2 && m_editRow <= lines))
        row = lines + 1;
    row = std::clamp(row, 1, maxLines);
    // Clicking the row being edited keeps what its editors hold.
    if (row == m_editRow)
        return m_editRow;
    commit();
    m_editRow = std::min(row, lineCount() + 1);
    load(m_editRow);
    return m_editRow;
}

bool CheckSplitRows::editingIsEmpty() const
{
    return m_editing.account->id == -1 && m_editing.amount == 0 &&
           m_editing.deal->stocknum() == -1 && m_editing.memo.isEmpty();
}

void CheckSplitRows::commit()
{
    qevClsTransactionLineList& lines = m_check->list();
    if (m_editRow > lines.Count()) {
        // An untouched new row makes no line.
        if (editingIsEmpty() || lines.Count() >= maxLines)
            return;
        lines.Add(m_editing.amount, m_editing.memo, m_editing.account, m_editing.deal);
    } else {
        const auto line = lines.item(m_editRow);
        line->account = m_editing.account;
        line->amount = m_editing.amount;
        line->deal = m_editing.deal;
        line->memo = m_editing.memo;
    }
    m_checkTotal = m_check->total();
}

void CheckSplitRows::load(int row)
{
    const qevClsTransactionLineList& lines = m_check->list();
    const auto line = row >= 1 && row <= lines.Count() ? lines.item(row) : nullptr;
    m_editing = Editing();
    if (!line) {
        m_editing.account = std::make_shared<qevClsAccount>();
        m_editing.deal = RegisterLineDeal::none();
        return;
    }
    m_editing.account = std::make_shared<qevClsAccount>();
    m_editing.account->copy(*line->account);
    m_editing.amount = line->amount;
    m_editing.deal = RegisterLineDeal::none();
    m_editing.deal->copy(*line->deal);
    m_editing.memo = line->memo;
}

void CheckSplitRows::setCheckTotal(double total)
{
    m_checkTotal = total;
    qevClsTransactionLineList& lines = m_check->list();
    if (lines.Count() == 0) {
        m_editing.amount = total;
        return;
    }
    const double difference = fuvModMath::roundTo(total - m_check->total(), 2);
    if (difference == 0)
        return;
    if (m_editRow > lines.Count()) {
        m_editing.amount = difference;
        return;
    }
    const auto last = lines.item(lines.Count());
    last->amount = fuvModMath::roundTo(total - (m_check->total() - last->amount), 2);
    if (m_editRow == lines.Count())
        m_editing.amount = last->amount;
}

void CheckSplitRows::voidLines()
{
    for (const auto& line : m_check->list())
        line->amount = 0;
    m_editRow = 1;
    load(1);
    m_checkTotal = 0;
}

qevClsTransactionLineList& CheckSplitRows::getList()
{
    commit();
    return m_check->list();
}

void CheckSplitRows::clear()
{
    m_check = std::make_shared<qevClsTransaction>();
    m_editRow = 1;
    m_checkTotal = 0;
    load(1);
}
