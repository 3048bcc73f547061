#include "records/qevClsCommentList.h"

#include "records/NoteText.h"
#include "records/StockRemarkStore.h"
#include "records/qevClsComment.h"

#include <QStringList>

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

QString qevClsCommentList::ToString() const
{
    QStringList forms;
    for (const Item& note : m_items)
        forms.append(note->ToString());
    return forms.join(NoteText::itemSeparator());
}

void qevClsCommentList::FromString(const QString& text)
{
    m_items.clear();
    if (text.isEmpty())
        return;
    for (const QString& form : text.split(NoteText::itemSeparator())) {
        auto note = std::make_shared<qevClsComment>();
        note->FromString(form);
        m_items.append(std::move(note));
    }
}
