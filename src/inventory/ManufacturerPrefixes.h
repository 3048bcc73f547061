#pragma once

#include <QString>
#include <QStringList>

// The make a VIN's world manufacturer identifier stands for, from a small
// table of the makes a used-car lot sees. A three-character identifier is
// looked for first, then the first two characters, which some makers use
// for all their plants.
class ManufacturerPrefixes {
public:
    // The make, or an empty text when the prefix is not in the table.
    static QString makeOf(const QString& vin);
    // Every make of the table once, in the table's order.
    static QStringList makes();
};
