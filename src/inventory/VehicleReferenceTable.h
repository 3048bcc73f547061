#pragma once

#include <QString>

class ComboSink;
class qevClsErrorMsgs;

// One of the vehicle reference tables (makes, models, bodies, colours,
// features): an id column and a name column, names unique without regard to
// case. Adding and filling work the same way over each of them.
class VehicleReferenceTable {
public:
    VehicleReferenceTable(QString table, QString idColumn, QString nameColumn);

    // Adds the name, renames the row of the given id, or takes over the id of
    // the one row that already holds the name. Two matching rows (the name is
    // held by another row than the one named by id) refuse with the given
    // message. On success id holds the row's id. The whole step runs in one
    // transaction: a refusal or failure writes nothing. A failure of the
    // database itself is thrown to the caller.
    bool add(const QString& name, qint64& id, const QString& refusal,
             qevClsErrorMsgs& errors) const;

    // Clears the box and adds every row's name with its id as item data,
    // sorted by name when asked.
    void fill(ComboSink& combo, bool sortByName) const;
    // The same into two parallel lists: names into the first, ids into the second.
    void fill(ComboSink& names, ComboSink& ids, bool sortByName) const;

private:
    QString selectAll(bool sortByName) const;

    QString m_table;
    QString m_idColumn;
    QString m_nameColumn;
};
