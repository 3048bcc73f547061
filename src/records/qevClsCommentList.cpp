#include "records/qevClsCommentList.h"

#include "records/NoteGrid.h"
#include "records/NoteText.h"
#include "records/StockRemarkStore.h"
#include "records/qevClsComment.h"

#include <QStringList>

qevClsCommentList::Item qevClsCommentList::addComment(const qevClsComment& note)
{
    return Add(note.comment(), note.commentID(), note.commentDate());
}

qevClsCommentList::Item qevClsCommentList::Add(const QString& text, qint32 id,
                                               const QDateTime& date)
{
    auto note = std::make_shared<qevClsComment>();
    note->setcomment(text);
    note->setcommentID(id);
    note->setcommentDate(date);
    m_items.append(note);
    return note;
}

qevClsCommentList::Item qevClsCommentList::item(qint32 position) const
{
    return m_items.at(NoteText::checkedIndex(position, Count()));
}

void qevClsCommentList::Remove(qint32 position)
{
    m_items.removeAt(NoteText::checkedIndex(position, Count()));
}

void qevClsCommentList::addToGrid(GridSink& grid) const
{
    NoteGrid layout(grid, QStringLiteral("Comment"), Count());
    qint32 row = 0;
    for (const Item& note : m_items)
        layout.setRow(++row, note->commentID(), note->commentDate(), note->comment());
}

void qevClsCommentList::fillList()
{
    m_items.clear();
    for (const StockRemarkStore::Row& row :
         StockRemarkStore(StockRemarkStore::Kind::Comment).rowsOf(stocknum)) {
        Add(row.text, row.id, row.date);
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
