#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class ComboSink;
class qevClsAddress;
class qevClsCounty;
class qevClsPhoneNumbers;

// The counties in name order, at most one per name (letter case ignored).
class qevClsCounties {
public:
    using Item = std::shared_ptr<qevClsCounty>;

    // A new county of these values appended under its name; the four
    // objects are taken over as they are (a null one leaves the member its
    // own empty object). Nothing when the name is listed already, letter
    // case ignored (then null).
    Item Add(const QString& countyName, const QString& taxAssessor,
             const QString& appraisalDistrict, const QString& appraisalDistrictAccountNumber,
             qint32 id, std::shared_ptr<qevClsPhoneNumbers> appraisalDistrictPhone,
             std::shared_ptr<qevClsPhoneNumbers> taxOfficePhone,
             std::shared_ptr<qevClsAddress> appraisalAddress,
             std::shared_ptr<qevClsAddress> assessorAddress);
    // Add with the county's values; the member shares its address and
    // phone objects.
    Item addCounty(const qevClsCounty& county);
    // By 1-based position (a number) or name (a text, letter case
    // ignored); RaisedError SubscriptOutOfRange for one not in the list.
    Item item(const QVariant& indexOrName) const;
    // Whether a county of that name (letter case ignored) is listed.
    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    qint32 Count() const { return qint32(m_items.size()); }
    // Takes out the county at that position or of that name; RaisedError
    // SubscriptOutOfRange for one not in the list.
    void Remove(const QVariant& indexOrName);
    // Removes the members from the last to the first.
    void Clear();
    const QList<Item>& NewEnum() const { return m_items; }

    // Replaces the members by the stored counties but the reserved row 0,
    // by name; a name repeated in another case is left out.
    void fillList();
    // The members' names in list order, without item data.
    void fillCombo(ComboSink& combo) const;

private:
    qsizetype indexOf(const QVariant& indexOrName) const;
    // The index of a listed member; RaisedError for one not in the list.
    qsizetype listedAt(const QVariant& indexOrName) const;

    QList<Item> m_items;
};
