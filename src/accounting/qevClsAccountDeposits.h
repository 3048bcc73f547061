#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class qevClsAccountDeposit;

// The saved deposits of received payments, newest first, each under its
// deposit number: by location, kind and bank account, as summaries or fully
// loaded.
class qevClsAccountDeposits {
public:
    using Item = std::shared_ptr<qevClsAccountDeposit>;

    qevClsAccountDeposits();
    ~qevClsAccountDeposits();
    qevClsAccountDeposits(const qevClsAccountDeposits&) = delete;
    qevClsAccountDeposits& operator=(const qevClsAccountDeposits&) = delete;

    qint32 acctid = -1;
    QString location;
    bool cashOnly = false;
    bool creditCardOnly = false;

    // Joins the deposits in the text form.
    static QChar separator() { return QChar(142); }

    // A new entry sharing the deposit's accounts, lists and journal entry;
    // null when its number is already in the list.
    Item addaccountDeposit(const qevClsAccountDeposit& deposit);
    Item item(qint32 position) const;
    Item itemByKey(qint32 depositNumber) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Clear()
    {
        m_items.clear();
        m_byNumber.clear();
    }
    void Remove(qint32 position);
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // "Deposit Number", "Deposit Date", "Deposit Location"; row n is deposit n.
    void addToGrid(GridSink& grid) const;
    // Adds the saved deposits the filters select that the list lacks.
    void fillaccountDeposits(bool detailed);
    QString ToString() const;
    void FromString(const QString& text);
    // Appends a plain-text account of the deposits to the file at path,
    // replacing it in one step and readable by its owner only; false (with
    // the reason in error) when it cannot be written.
    bool printToFile(const QString& path, QString* error = nullptr) const;

private:
    QList<Item> m_items;
    QHash<qint32, Item> m_byNumber;
};
