#pragma once

#include <QString>
#include <QStringList>

// The make a VIN's world manufacturer identifier stands for. An installation
// may keep its own prefix database beside its database (the file
// prefixFileName() in the program folder, table tblMake with the columns WMI
// and Make, only ever read); the program's own small table of the makes a
// used-car lot sees answers where there is none. A three-character
// identifier is looked for first, then the first two characters, which some
// makers use for all their plants.
class ManufacturerPrefixes {
public:
    static QString prefixFileName() { return QStringLiteral("testdb.db"); }
    // The make, or an empty text when the prefix is not in the table.
    static QString makeOf(const QString& vin);
    // The make the prefix database in the file gives, an empty text when it
    // holds neither prefix; the program's own table's answer when the file
    // cannot be opened or read.
    static QString makeOf(const QString& vin, const QString& prefixFile);
    // Every make of the table once, in the table's order.
    static QStringList makes();
};
