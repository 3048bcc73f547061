#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class ComboSink;
class qevClsCounty;

// The counties in name order, at most one per name (letter case ignored).
class qevClsCounties {
public:
    using Item = std::shared_ptr<qevClsCounty>;

    // Appends a copy of the county under its name; nothing when a county
    // of that name is listed already (then null).
    Item addCounty(const qevClsCounty& county);
    // By 1-based position (a number) or name (a text); null when none.
    Item item(const QVariant& indexOrName) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(const QVariant& indexOrName);
    void Clear() { m_items.clear(); }
    const QList<Item>& NewEnum() const { return m_items; }

    // Replaces the members by the stored counties but the reserved row 0,
    // by name; a name repeated in another case is left out.
    void fillList();
    // The members' names in list order, without item data.
    void fillCombo(ComboSink& combo) const;

private:
    qsizetype indexOf(const QVariant& indexOrName) const;

    QList<Item> m_items;
};
