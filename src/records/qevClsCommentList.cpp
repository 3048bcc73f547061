#include "records/qevClsCommentList.h"

#include "records/StockRemarkStore.h"
#include "records/qevClsComment.h"

void qevClsCommentList::fillList()
{
    m_items.clear();
    for (const StockRemarkStore::Row& row :
         StockRemarkStore(StockRemarkStore::Kind::Comment).rowsOf(stocknum)) {
        auto remark = std::make_shared<qevClsComment>();
        remark->id = row.id;
        remark->tDate = row.date;
        remark->Comment = row.text;
        m_items.append(std::move(remark));
    }
}
