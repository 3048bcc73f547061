#pragma once

#include <QList>
#include <memory>

class qevClsHoliday;

// Every stored holiday, by start date.
class qevClsholidays {
public:
    using Item = std::shared_ptr<qevClsHoliday>;

    void fillList();
    // By position from 1; empty when there is no such position.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    const QList<Item>& NewEnum() const { return m_items; }

private:
    QList<Item> m_items;
};
