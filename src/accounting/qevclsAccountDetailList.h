#pragma once

#include <QList>
#include <memory>

class GridSink;
class qevClsAccountDetail;

// The register lines of one account in date order.
class qevclsAccountDetailList {
public:
    using Item = std::shared_ptr<qevClsAccountDetail>;

    // The filters a register request sets (unset: -1, empty dates, empty
    // texts, false).
    qint32 acctid = -1;

    Item Add();
    // By 1-based position; nothing outside the list.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);

    // A heading row, then line n in grid row n with a running balance.
    void addToGrid(GridSink& grid) const;

private:
    QList<Item> m_items;
};
