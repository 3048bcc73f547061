#include "common/cFlexGridSortColumn.h"

qint32 cFlexGridSortColumn::SortOrder()
{
    if (!m_isSortable)
        return 0;
    const bool alternate = m_lastSortOrder != 0 && m_lastSortOrder == m_defaultSortOrder;
    m_lastSortOrder = alternate ? m_alternateSortOrder : m_defaultSortOrder;
    return m_lastSortOrder;
}
