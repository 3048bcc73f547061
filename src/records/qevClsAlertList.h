#pragma once

#include <QList>
#include <memory>

class qevClsAlert;
class qevClsArray;

// The alerts of one stock number, newest first.
class qevClsAlertList {
public:
    using Item = std::shared_ptr<qevClsAlert>;

    qint32 stocknum = -1;

    // Reloads the alerts of stocknum.
    void fillList();
    // By position from 1; empty when there is no such position.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    const QList<Item>& NewEnum() const { return m_items; }
    // Appends the text of every alert to a warning list.
    void AddToWarning(qevClsArray& warnings) const;

private:
    QList<Item> m_items;
};
