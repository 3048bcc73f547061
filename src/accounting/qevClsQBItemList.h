#pragma once

#include <QList>
#include <QString>
#include <memory>

class ComboSink;
class GridSink;
class QDomElement;
class qevClsQBItem;

// QuickBooks item types with their mapped names, keyed by the type as text;
// a snapshot of tblQBItems when it was filled.
class qevClsQBItemList {
public:
    using Item = std::shared_ptr<qevClsQBItem>;

    void Clear();
    // Raises RaisedError DuplicateKey when the list already holds the type.
    Item Add(qint32 itemType, const QString& qbName);
    // A new empty item (type 0) when there is no such position or key.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    const QList<Item>& NewEnum() const { return m_items; }

    void fillList(bool associatedOnly = false, const qevClsQBItemList* noList = nullptr,
                  bool unassociatedOnly = false, qint32 id = -1);
    void addToGrid(GridSink& theGrid) const;
    void fillCombo(ComboSink& cbo) const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& ElementName = QStringLiteral("qevClsQBItemList"),
                               const QString& ChildName = QStringLiteral("qevClsQBItem")) const;
    QString ToString() const;
    void FromString(const QString& tStr);

private:
    qsizetype indexOf(qint32 type) const;
    // The position of the item keyed by the text, -1 for none.
    qsizetype indexOfKey(const QString& key) const;

    QList<Item> m_items;
};
