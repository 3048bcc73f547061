#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class qevClsLaborTrackingEntry;

// The inside-labour log under the filters that are set (empty text, -1,
// 1/1/1900 unset), newest first.
class qevClsLaborTrackingList {
public:
    using Item = std::shared_ptr<qevClsLaborTrackingEntry>;

    QString employee; // display id
    QDate minDate = EmptyDates::noDate();
    QDate maxDate = EmptyDates::noDate();
    double minAmount = -1;
    double maxAmount = -1;
    qint32 stocknum = -1;

    void fillList();
    // By position from 1; empty when there is no such position.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    const QList<Item>& NewEnum() const { return m_items; }

private:
    QList<Item> m_items;
};
