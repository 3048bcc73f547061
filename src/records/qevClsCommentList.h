#pragma once

#include <QList>
#include <memory>

class qevClsComment;
class qevClsStringList;

// The comments of one stock number, newest first.
class qevClsCommentList {
public:
    using Item = std::shared_ptr<qevClsComment>;

    qint32 stocknum = -1;

    // Reloads the comments of stocknum.
    void fillList();
    // By position from 1; empty when there is no such position.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    const QList<Item>& NewEnum() const { return m_items; }

private:
    QList<Item> m_items;
};
