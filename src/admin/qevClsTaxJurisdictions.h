#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class ComboSink;
class qevClsTax;
class qevClsTaxJurisdiction;

// The tax jurisdictions in name order with their inventory tax, at most
// one per name (letter case ignored).
class qevClsTaxJurisdictions {
public:
    using Item = std::shared_ptr<qevClsTaxJurisdiction>;

    // A new jurisdiction of these values appended under its name; the
    // inventory tax object is taken over as it is (null leaves the member
    // its own). Nothing when the name is listed already, letter case
    // ignored (then null).
    Item Add(qint32 id, const QString& jurisdictionName, std::shared_ptr<qevClsTax> invTax);
    // Add with the jurisdiction's values, sharing its inventory tax object.
    Item addTaxJurisdiction(const qevClsTaxJurisdiction& jurisdiction);
    // By 1-based position (a number) or name (a text, letter case
    // ignored); RaisedError SubscriptOutOfRange for one not in the list.
    Item item(const QVariant& indexOrName) const;
    // Whether a jurisdiction of that name (letter case ignored) is listed.
    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    qint32 Count() const { return qint32(m_items.size()); }
    // Takes out the jurisdiction at that position or of that name;
    // RaisedError SubscriptOutOfRange for one not in the list.
    void Remove(const QVariant& indexOrName);
    // Removes the members from the last to the first.
    void Clear();
    const QList<Item>& NewEnum() const { return m_items; }

    // Replaces the members by the stored jurisdictions but the reserved
    // row 0 whose inventory tax row exists, by name.
    void fillList();
    // The members' names in list order, without item data.
    void fillCombo(ComboSink& combo) const;

private:
    qsizetype indexOf(const QVariant& indexOrName) const;
    // The index of a listed member; RaisedError for one not in the list.
    qsizetype listedAt(const QVariant& indexOrName) const;

    QList<Item> m_items;
};
