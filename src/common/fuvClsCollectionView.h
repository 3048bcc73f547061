#pragma once

#include "common/GuardedRefList.h"
#include "common/TableView.h"

// The views attached to one observable collection. A view is not kept alive
// by the list; a view that is a QObject and goes away leaves the list by
// itself, so a broadcast never reaches it.
class fuvClsCollectionView {
public:
    int Count() const { return m_views.count(); }
    void Add(TableView* view) { m_views.add(view); }
    void Remove(TableView* view) { m_views.remove(view); }

    void BroadcastEvent_Clear() const;
    void BroadcastEvent_AppendItem(int index) const;
    void BroadcastEvent_ChangeItem(int index) const;
    void BroadcastEvent_InsertItem(int index) const;
    void BroadcastEvent_RemoveItem(int index) const;

private:
    GuardedRefList<TableView> m_views;
};
