#pragma once

#include "common/RaisedError.h"
#include "common/TableSource.h"
#include "common/fuvClsCollectionList.h"
#include "common/fuvClsCollectionView.h"

#include <QList>
#include <memory>
#include <vector>

// The rows of one query answer as a table source: filled completely before
// a table is bound to it, so appending tells no attached view.
template <typename Item>
class QueryRowList : public TableSource {
public:
    QueryRowList() = default;
    ~QueryRowList() override
    {
        for (const auto& row : m_items)
            row->CollectionList().Remove(this);
    }
    QueryRowList(const QueryRowList&) = delete;
    QueryRowList& operator=(const QueryRowList&) = delete;

    fuvClsCollectionView& CollectionView() const override
    {
        if (!m_view)
            m_view = std::make_unique<fuvClsCollectionView>();
        return *m_view;
    }
    void Append(const Item& row)
    {
        m_items.push_back(std::make_unique<Item>(row));
        m_items.back()->CollectionList().Add(this);
    }
    // 1-based; RaisedError SubscriptOutOfRange outside the list.
    Item& item(qint32 position) const override { return *m_items.at(checked(position)); }
    qint32 Count() const override { return qint32(m_items.size()); }
    void Remove(qint32 position)
    {
        const std::size_t index = checked(position);
        m_items.at(index)->CollectionList().Remove(this);
        m_items.erase(m_items.begin() + qsizetype(index));
    }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    // The rows in list order.
    QList<Item*> NewEnum() const
    {
        QList<Item*> rows;
        rows.reserve(qsizetype(m_items.size()));
        for (const auto& row : m_items)
            rows.append(row.get());
        return rows;
    }
    QString CellValue(qint32 position, qint16 column) const override
    {
        return item(position).Column(column);
    }

private:
    std::size_t checked(qint32 position) const
    {
        if (position < 1 || position > Count())
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              QStringLiteral("Subscript out of range"));
        return std::size_t(position - 1);
    }

    mutable std::unique_ptr<fuvClsCollectionView> m_view;
    std::vector<std::unique_ptr<Item>> m_items;
};
