#pragma once

#include "common/RecordList.h"

#include <QList>
#include <QString>
#include <memory>

class ComboSink;
class qevClsAddress;
class qevClsCounty;
class qevClsDealer;
class qevClsPhoneNumbers;
class qevClsTax;
class qevClsTaxJurisdiction;

// Every selling location of the dealership with its county, jurisdiction
// and rates, keyed by location id (letter case ignored); the placeholder
// location "NA" left out.
class qevClsLocationList : public RecordList<qevClsDealer> {
public:
    static constexpr int kSeparatorCode = 131;

    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }

    // Replaces the list by the stored locations: one joined read of the
    // location with its county, jurisdiction, inventory, car sales and
    // sales tax rows (a location missing any of them is left out), and the
    // dealership's owner read once for all.
    void fillList();
    // A new location of these values appended under its id, the nested
    // records taken over as they are (a null one leaves the member its
    // own); RaisedError DuplicateKey for an id listed already.
    Item Add(const QString& locationName, const QString& id, const QString& dealerNumber,
             const QString& password, qint32 port, const QString& taxNumber,
             const QString& companyName, bool isActive,
             std::shared_ptr<qevClsTaxJurisdiction> taxJurisdiction,
             std::shared_ptr<qevClsTax> currentSalesTax,
             std::shared_ptr<qevClsTax> currentCarSalesTax, std::shared_ptr<qevClsCounty> county,
             std::shared_ptr<qevClsPhoneNumbers> phone2, std::shared_ptr<qevClsPhoneNumbers> phone1,
             std::shared_ptr<qevClsPhoneNumbers> fax, std::shared_ptr<qevClsAddress> address,
             const QString& companyOwner);
    // Add with the location's values, sharing its nested records.
    void addLocation(const qevClsDealer& location);
    // By 1-based position, or by location id with letter case ignored;
    // RaisedError SubscriptOutOfRange for one not in the list.
    Item item(qint32 position) const;
    Item item(const QString& id) const;
    // Whether a location of that id (letter case ignored) is listed.
    bool contains(const QString& id) const { return find(id) != nullptr; }
    // Takes out the location at that position or of that id; RaisedError
    // SubscriptOutOfRange for one not in the list.
    void Remove(qint32 position);
    void Remove(const QString& id);
    void Clear() { m_items.clear(); }

    // The locations' texts joined by character 131; empty for none.
    QString ToString() const;
    // Replaces the list by the locations of the text.
    void FromString(const QString& text);
    // The ids of the locations in list order.
    void fillCombo(ComboSink& combo) const;

private:
    Item find(const QString& id) const;
    void append(std::shared_ptr<qevClsDealer> location);

    bool m_clientInfoOnly = false;
};
