#pragma once

#include <QString>

class fuvClsCollectionList;

// One item of an observable collection: the text of each of its cells and
// the collections that hold it, so that it can announce its own change.
class TableItem {
public:
    virtual ~TableItem() = default;

    // The text of the item's cell in a 0-based column.
    virtual QString Column(qint16 column) const = 0;
    // The same list on every call.
    virtual fuvClsCollectionList& CollectionList() const = 0;
};
