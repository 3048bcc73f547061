#pragma once

#include "common/TableItem.h"

#include <QString>
#include <memory>

class fuvClsCollectionList;

// One row of the status query, filled once when the row is read. A copy is
// held by no collection.
class fuvClsStatusQueryItem : public TableItem {
public:
    fuvClsStatusQueryItem();
    ~fuvClsStatusQueryItem() override;
    fuvClsStatusQueryItem(const fuvClsStatusQueryItem& other);
    fuvClsStatusQueryItem& operator=(const fuvClsStatusQueryItem& other);

    QString Status;
    QString StockId;
    QString Year;
    QString Model;
    QString Vin;
    QString BuyerLastName;
    QString BuyerFirstName;
    QString DateOfStatusChange;

    // 0 status, 1 stock id, 2 year, 3 model, 4 VIN, 5 first name, 6 last
    // name, 7 activity date; "*" for any other column.
    QString Column(qint16 column) const override;
    fuvClsCollectionList& CollectionList() const override;

private:
    mutable std::unique_ptr<fuvClsCollectionList> m_collections;
};
