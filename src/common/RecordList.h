#pragma once

#include <QList>
#include <memory>

// The records a list class has filled, at 1-based positions, for the lists
// that only fill themselves and hand their records out.
template <typename T>
class RecordList {
public:
    using Item = std::shared_ptr<T>;

    // Empty when there is no such position.
    Item item(qint32 position) const
    {
        if (position < 1 || position > Count())
            return {};
        return m_items.at(position - 1);
    }
    qint32 Count() const { return qint32(m_items.size()); }
    const QList<Item>& NewEnum() const { return m_items; }

protected:
    QList<Item> m_items;
};
