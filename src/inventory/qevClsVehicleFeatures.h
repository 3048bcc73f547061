#pragma once

#include "inventory/qevClsVehicleFeature.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class QDomElement;
class qevClsErrorMsgs;

// The features of one vehicle, filed under their ids (a feature id is held
// once), with the display text the vehicle row keeps. Stored per VIN in
// tblCarFeature.
class qevClsVehicleFeatures {
public:
    using Item = QSharedPointer<qevClsVehicleFeature>;

    const QString& Features() const { return m_features; }
    void setFeatures(const QString& text) { m_features = text; }
    // Rebuilds the display text: the names in list order joined by ", ".
    void loadFeatures();

    void addVehicleFeature(const qevClsVehicleFeature& feature);
    // The new feature, or null when its id is in the list already.
    Item Add(const QString& name, qint64 id);
    // By position (from 1) or by the id's decimal text.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Clear();
    void Remove(qint32 position);
    void Remove(const QString& key);
    const QList<Item>& NewEnum() const { return m_items; }

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);

    // Replaces the list by the stored features of the vehicle (the VIN
    // compared without regard to case).
    void fromVin(const QString& vin);
    // Replaces the stored features of the vehicle by the items, all or
    // nothing. An empty list leaves the stored features as they are.
    bool addToDB(const QString& vin, qevClsErrorMsgs& errors) const;
    void copy(const qevClsVehicleFeatures& other);

private:
    qsizetype indexOf(const QString& key) const;

    QList<Item> m_items;
    QString m_features;
};
