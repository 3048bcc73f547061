#pragma once

#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsCompany;
class qevClsJournalEntryLine;
class qevClsPerson;

// The lines of a journal entry in the order they were added.
class qevClsJournalEntryLineList {
public:
    using Item = std::shared_ptr<qevClsJournalEntryLine>;

    void Clear();
    // A new line with the given line's values and its very objects.
    void AddItem(const qevClsJournalEntryLine& line);
    Item Add(qint32 id, double amount, bool subtracted,
             const std::shared_ptr<qevClsAccount>& account,
             const std::shared_ptr<qevClsPerson>& cust, const std::shared_ptr<qevClsCompany>& vend,
             const QString& memo);
    // By 1-based position; nothing outside the list.
    Item item(qint32 position) const;
    // The lines carry no keys: a key is the caller's error (RaisedError 5).
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    const QList<Item>& NewEnum() const { return m_items; }
    // Replaces the lines by copies of the given list's lines.
    void copy(const qevClsJournalEntryLineList& newList);

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);

private:
    QList<Item> m_items;
};
