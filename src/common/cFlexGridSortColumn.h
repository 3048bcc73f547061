#pragma once

#include <QtGlobal>
#include <optional>

// How one grid column sorts when its heading is double-clicked: whether it
// may, by which column the rows are really ordered, and the two sort codes
// that alternate on repeated sorts.
class cFlexGridSortColumn {
public:
    bool IsSortable() const { return m_isSortable; }
    void setIsSortable(bool sortable) { m_isSortable = sortable; }
    // The hidden sort column when one is set, else the column itself.
    qint32 SortColumn() const { return m_hiddenSortColumn.value_or(m_sortColumn); }
    void setSortColumn(qint32 column) { m_sortColumn = column; }
    void setHiddenSortColumn(std::optional<qint32> column) { m_hiddenSortColumn = column; }
    void setDefaultSortOrder(qint32 order) { m_defaultSortOrder = order; }
    void setAlternateSortOrder(qint32 order) { m_alternateSortOrder = order; }
    // The next sort code: the default first, then alternate and default in
    // turn; 0 for a column that may not be sorted.
    qint32 SortOrder();

private:
    bool m_isSortable = false;
    qint32 m_sortColumn = 0;
    std::optional<qint32> m_hiddenSortColumn;
    qint32 m_defaultSortOrder = 0;
    qint32 m_alternateSortOrder = 0;
    qint32 m_lastSortOrder = 0;
};
