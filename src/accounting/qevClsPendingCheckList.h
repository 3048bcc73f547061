#pragma once

#include <QList>
#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsPendingCheck;
class qevClsTransaction;

// The queued checks, keyed by their id, in the order they were added.
class qevClsPendingCheckList {
public:
    qevClsPendingCheckList();
    ~qevClsPendingCheckList();
    qevClsPendingCheckList(const qevClsPendingCheckList&) = delete;
    qevClsPendingCheckList& operator=(const qevClsPendingCheckList&) = delete;

    // A new item of that id holding the given transaction itself.
    std::shared_ptr<qevClsPendingCheck> Add(qint32 id, std::shared_ptr<qevClsTransaction> check);
    void AddItem(const qevClsPendingCheck& pending);
    std::shared_ptr<qevClsPendingCheck> item(qint32 position) const;
    std::shared_ptr<qevClsPendingCheck> itemByKey(qint32 id) const;
    // By key, the id written as decimal text ("12" for id 12); null when none.
    std::shared_ptr<qevClsPendingCheck> item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    // A position or id not in the list is ignored.
    void Remove(qint32 position);
    void removeKey(qint32 id);
    void Remove(const QString& key);
    void Clear() { m_items.clear(); }
    // Walks the items in the order they were added.
    const QList<std::shared_ptr<qevClsPendingCheck>>& NewEnum() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Adds every stored pending check (the list is not emptied first).
    void fillList();
    QDomElement ExportElements(const QString& elementName, const QString& itemName) const;
    void ImportElements(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    // Headings "Date", "Num", "Name", "Memo", "Amount"; row i is item i.
    void addToGrid(GridSink& grid) const;
    // The rows of tblPendingchecks, counted in the database.
    static qint32 calcCount();

private:
    QList<std::shared_ptr<qevClsPendingCheck>> m_items;
};
