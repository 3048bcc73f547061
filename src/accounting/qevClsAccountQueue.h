#pragma once

#include <QList>
#include <QString>
#include <memory>

class qevClsAccount;

// A first-in, first-out queue of accounts (the objects themselves) with
// which account trees are built and walked breadth-first.
class qevClsAccountQueue {
public:
    using Item = std::shared_ptr<qevClsAccount>;

    Item Add(const Item& account);
    // By 1-based position; a position outside the queue raises.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Clear();
    const QList<Item>& NewEnum() const { return m_items; }
    // The accounts' XML texts joined by the character of code 131.
    QString ToString() const;
    void FromString(const QString& text);
    // Takes the oldest account off; an empty queue raises.
    Item Remove();

private:
    QList<Item> m_items;
};
