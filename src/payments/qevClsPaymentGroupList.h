#pragma once

#include <QList>
#include <memory>

class qevClsPaymentGroup;

// Payment groups carried together (the closing payments booked while cars
// are taken in trade).
class qevClsPaymentGroupList {
public:
    void addGroup(std::shared_ptr<qevClsPaymentGroup> group);
    qint32 Count() const { return qint32(m_groups.size()); }
    // 1-based; nullptr outside the list.
    qevClsPaymentGroup* item(qint32 position) const;
    // The plain sum of the groups' totals.
    double total() const;

private:
    QList<std::shared_ptr<qevClsPaymentGroup>> m_groups;
};
