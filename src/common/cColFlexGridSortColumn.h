#pragma once

#include "common/cFlexGridSortColumn.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class SortableGrid;

// The click-to-sort columns of one grid. The owner declares its columns from
// 1 upward in order, forwards the grid's mouse presses and calls Sort when a
// heading is double-clicked.
class cColFlexGridSortColumn {
public:
    // The grid to sort (not owned; it must outlive its use here).
    void setGrid(SortableGrid* grid) { m_grid = grid; }

    // Declares a column under its number in decimal. Without an alternate
    // order the default one is used every time. before or after (a key or a
    // 1-based position) places the entry; otherwise it goes last. A column
    // declared twice raises 457.
    void Add(qint32 column, bool isSortable, qint32 defaultSortOrder,
             std::optional<qint32> alternateSortOrder = std::nullopt,
             std::optional<qint32> hiddenSortColumn = std::nullopt, const QVariant& before = {},
             const QVariant& after = {});
    // A text key finds the entry under it, a number the entry at that
    // position; a missing one raises 5.
    cFlexGridSortColumn& item(const QVariant& key) const;
    bool HasItem(const QVariant& key) const;
    // A missing key is ignored.
    void Remove(const QVariant& key);
    qint32 Count() const { return qint32(m_items.size()); }
    // One declared column under its key, in the order of the collection.
    struct Entry {
        QString key;
        std::shared_ptr<cFlexGridSortColumn> column;
    };
    const QList<Entry>& Items() const { return m_items; }
    void Clear() { m_items.clear(); }

    // Where the mouse went down on the grid, in twips.
    void MouseDown(float x, float y);
    // Sorts by the grid's current column when the last press was on the
    // heading row right of the first column.
    void Sort();

private:
    int positionOf(const QVariant& key) const;

    QList<Entry> m_items;
    SortableGrid* m_grid = nullptr;
    bool m_mouseOnHeaderRow = false;
    bool m_mouseOnFirstColumn = false;
};
