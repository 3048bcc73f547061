#pragma once

#include "common/GuardedRefList.h"
#include "common/TableSource.h"

// The collections that hold one item. A collection is not kept alive by the
// list: it takes itself out when it lets the item go, and one that is a
// QObject and goes away leaves the list by itself.
class fuvClsCollectionList {
public:
    int Count() const { return m_collections.count(); }
    void Add(TableSource* collection) { m_collections.add(collection); }
    void Remove(TableSource* collection) { m_collections.remove(collection); }

    // Tells every collection holding the item that it changed.
    void BroadcastEvent_Change(const TableItem& item) const
    {
        m_collections.forEach([&item](TableSource& source) { source.RaiseEvent_ChangeItem(item); });
    }

private:
    GuardedRefList<TableSource> m_collections;
};
