#pragma once

#include "reports/VehicleSold.h"

#include <QList>
#include <QString>

// The keyed, ordered list of the sales of an inventory tax statement.
// Positions run from 1 to Count; a list key, when given, is unique.
class VehiclesSold {
public:
    // The count, then nine fields per item, each followed by "%". A "%" (or
    // the statement's separator) inside a text is escaped, so any text
    // travels.
    QString ToString() const;
    // Replaces the content with the items of a ToString text; raises
    // RaisedError for a text with missing fields or bad values and then
    // leaves the list as it was.
    void FromString(const QString& theString);

    // Appends the item under the list key sKey (none when empty), its key
    // field Key as given; raises RaisedError DuplicateKey for a key already
    // in the list.
    VehicleSold& Add(const QDate& DateOfSale, qint16 Year, const QString& Make, const QString& Vin,
                     const QString& PurchaserName, const QString& TypeOfSale, double SalePrice,
                     double UnitPropertyTax, const QVariant& Key, const QString& sKey);

    // By position (1 to Count) or by list key; raises RaisedError
    // SubscriptOutOfRange when there is none.
    const VehicleSold& item(int position) const;
    const VehicleSold& item(const QString& key) const;
    int Count() const { return int(m_items.size()); }
    void Remove(int position);
    void Remove(const QString& key);
    // The items in list order.
    QList<VehicleSold> NewEnum() const;

    // By type of sale, the types in the order they first occur, and within
    // a type by date of sale, equal dates in list order; then every item is
    // keyed by its new position from "0".
    void SortBySaleTypeAndLastName();

private:
    struct Entry {
        VehicleSold item;
        QString listKey;
    };
    int indexOf(const QString& key) const;
    int indexAt(int position) const;

    QList<Entry> m_items;
};
