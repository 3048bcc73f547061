#include "common/fuvClsCollectionView.h"

void fuvClsCollectionView::BroadcastEvent_Clear() const
{
    m_views.forEach([](TableView& view) { view.Clear(); });
}

void fuvClsCollectionView::BroadcastEvent_AppendItem(int index) const
{
    m_views.forEach([index](TableView& view) { view.AppendItem(index); });
}

void fuvClsCollectionView::BroadcastEvent_ChangeItem(int index) const
{
    m_views.forEach([index](TableView& view) { view.ChangeItem(index); });
}

void fuvClsCollectionView::BroadcastEvent_InsertItem(int index) const
{
    m_views.forEach([index](TableView& view) { view.InsertItem(index); });
}

void fuvClsCollectionView::BroadcastEvent_RemoveItem(int index) const
{
    m_views.forEach([index](TableView& view) { view.RemoveItem(index); });
}
