#pragma once

#include "common/TableItem.h"
#include "common/TableSource.h"
#include "common/fuvClsCollectionList.h"
#include "common/fuvClsCollectionView.h"

#include <QStringList>
#include <memory>
#include <vector>

// A row of texts that can announce its own change.
class FakeTableItem : public TableItem {
public:
    explicit FakeTableItem(QStringList cells) : cells(std::move(cells)) {}
    QString Column(qint16 column) const override { return cells.value(column); }
    fuvClsCollectionList& CollectionList() const override { return m_collections; }

    QStringList cells;

private:
    mutable fuvClsCollectionList m_collections;
};

// A small collection of rows that tells its views of every change.
class FakeTableSource : public TableSource {
public:
    explicit FakeTableSource(QList<fuvClsColumn> columns) : m_columns(std::move(columns)) {}
    ~FakeTableSource() override
    {
        for (const auto& item : m_items)
            item->CollectionList().Remove(this);
    }
    fuvClsCollectionView& CollectionView() const override { return m_view; }
    QList<fuvClsColumn> Columns() const override { return m_columns; }
    qint32 Count() const override { return qint32(m_items.size()); }
    FakeTableItem& item(qint32 position) const override { return *m_items.at(position - 1); }
    QString CellValue(qint32 position, qint16 column) const override
    {
        return item(position).Column(column);
    }
    void RaiseEvent_ChangeItem(const TableItem& changed) override
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items.at(i).get() == &changed)
                m_view.BroadcastEvent_ChangeItem(int(i + 1));
    }

    // Adds quietly, as a collection fills itself before it is bound.
    void fill(const QStringList& cells) { place(int(m_items.size()), cells); }
    void append(const QStringList& cells)
    {
        fill(cells);
        m_view.BroadcastEvent_AppendItem(Count());
    }
    void insert(int position, const QStringList& cells)
    {
        place(position - 1, cells);
        m_view.BroadcastEvent_InsertItem(position);
    }
    void remove(int position)
    {
        m_items.at(std::size_t(position - 1))->CollectionList().Remove(this);
        m_items.erase(m_items.begin() + (position - 1));
        m_view.BroadcastEvent_RemoveItem(position);
    }

private:
    void place(int at, const QStringList& cells)
    {
        auto item = std::make_unique<FakeTableItem>(cells);
        item->CollectionList().Add(this);
        m_items.insert(m_items.begin() + at, std::move(item));
    }

    QList<fuvClsColumn> m_columns;
    std::vector<std::unique_ptr<FakeTableItem>> m_items;
    mutable fuvClsCollectionView m_view;
};
