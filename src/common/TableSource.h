#pragma once

#include "common/fuvClsColumn.h"

#include <QList>
#include <QString>

class TableItem;
class fuvClsCollectionView;

// An observable collection a table shows: its columns, its items by 1-based
// position, and the views attached to it.
class TableSource {
public:
    virtual ~TableSource() = default;

    // The same view list on every call.
    virtual fuvClsCollectionView& CollectionView() const = 0;
    // Column definitions in the order of their Index, from 0.
    virtual QList<fuvClsColumn> Columns() const = 0;
    virtual qint32 Count() const = 0;
    virtual TableItem& item(qint32 position) const = 0;
    virtual QString CellValue(qint32 position, qint16 column) const = 0;
    // An item announced a change: tell the views its position. A collection
    // whose items never announce anything keeps this default.
    virtual void RaiseEvent_ChangeItem(const TableItem& item) { static_cast<void>(item); }
};
