#pragma once

#include <QList>
#include <QString>
#include <memory>

class ComboSink;
class qevClsAccountType;

// A list of account types, mostly used as a filter: an account list keeps
// the accounts whose type is any type of the list. Same type may occur twice.
class qevClsAccountTypeList {
public:
    using Item = std::shared_ptr<qevClsAccountType>;

    // Adds a copy of the type.
    void addAccountType(const qevClsAccountType& at);
    Item Add(qint32 accountType, const QString& qbid, qint32 EditSequence);
    // By 1-based position; nothing outside the list.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Clear();
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }

    QString ToString() const;
    void FromString(const QString& text);
    // Refills the list from tblAccountingType, ordered by description.
    void fillList();
    // Adds the types to the box without clearing it; an empty list is
    // filled from the table first.
    void fillCombo(ComboSink& combo);

private:
    QList<Item> m_items;
};
