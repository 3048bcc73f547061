#pragma once

#include "inventory/qevClsColor.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class QDomElement;
class qevClsErrorMsgs;

// The colours of one vehicle, each name once (without regard to case), with
// the display text that the vehicle row keeps. Stored per VIN in tblCarColor.
class qevClsColorList {
public:
    using Item = QSharedPointer<qevClsColor>;

    const QString& Colors() const { return m_colors; }
    void setColors(const QString& text) { m_colors = text; }
    // Rebuilds the display text: the names in list order joined by ", ".
    void loadColors();

    void addcolor(const qevClsColor& color);
    // The new colour, or null when the name is in the list already.
    Item Add(const QString& name, qint64 id);
    // By position (from 1) or by name; null when there is none.
    Item item(qint32 position) const;
    Item item(const QString& name) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Clear();
    void Remove(qint32 position);
    void Remove(const QString& name);
    const QList<Item>& NewEnum() const { return m_items; }

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);

    bool verifyClass(qevClsErrorMsgs& errors) const;
    // Adds the stored colours of the vehicle to the list.
    void fromVin(const QString& vin);
    // Replaces the stored colours of the vehicle by the items, all or nothing.
    bool addToDB(const QString& vin, qevClsErrorMsgs& errors) const;
    qevClsColorList getRelatedColors(const QString& colorName) const;
    void copy(const qevClsColorList& other);

private:
    static qint64 colorIdOf(const QString& colorName);
    static bool highestIdReadable();
    qsizetype indexOf(const QString& name) const;

    QList<Item> m_items;
    QString m_colors;
};
