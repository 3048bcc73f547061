#pragma once

#include <QList>
#include <QString>
#include <memory>

class ComboSink;
class GridSink;
class QDomElement;
class qevClsAccount;
class qevClsBucket;

// Posting roles with their bound accounts, keyed by the role number as text
// and ordered by role; a snapshot of the bindings when it was filled.
class qevClsBucketList {
public:
    using Item = std::shared_ptr<qevClsBucket>;

    void Clear();
    // The first role bound to the account; a new role 0 when none is.
    Item getBucketWithAccountID(qint32 acctid) const;
    void addBucket(const qevClsBucket& bucket);
    // Raises RaisedError DuplicateKey when the list already holds the role.
    Item Add(qint32 bucket, const std::shared_ptr<qevClsAccount>& account);
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    const QList<Item>& NewEnum() const { return m_items; }

    // The listed roles (1 to Max, 24) in ascending order, less those noList
    // holds; associatedOnly keeps the bound roles, unassociatedOnly the
    // unbound ones.
    void fillList(bool associatedOnly, const qevClsBucketList* noList = nullptr,
                  bool unassociatedOnly = false);
    void addToGrid(GridSink& theGrid) const;
    void fillCombo(ComboSink& cbo) const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& ElementName = QStringLiteral("qevClsBucketList"),
                               const QString& ChildName = QStringLiteral("qevClsBucket")) const;
    QString ToString() const;
    void FromString(const QString& tStr);

    // Whether every role a sale, payment or intake needs (1 to 24) has an
    // account; the main window asks this before it lets those start.
    static bool allBucketsAssociated();
    // The roles of 1 to 24 that have no account yet, in ascending order.
    static QList<qint32> unassociatedRequiredRoles();

private:
    qsizetype indexOf(qint32 role) const;

    QList<Item> m_items;
};
