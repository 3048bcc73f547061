#pragma once

#include "common/TableItem.h"

#include <QString>
#include <memory>

class fuvClsCollectionList;

// One row of the title query, filled once when the row is read. A copy is
// held by no collection.
class fuvClsTitleQueryItem : public TableItem {
public:
    fuvClsTitleQueryItem();
    ~fuvClsTitleQueryItem() override;
    fuvClsTitleQueryItem(const fuvClsTitleQueryItem& other);
    fuvClsTitleQueryItem& operator=(const fuvClsTitleQueryItem& other);

    QString TitleType;
    QString Transaction;
    QString DateToBeCompleted;
    QString OldSystemId;
    QString YearOfVehicle;
    QString Model;
    QString Vin;
    QString BuyerLastName;
    QString BuyerFirstName;

    // 0 title type, 1 transaction, 2 activity date, 3 stock id, 4 year,
    // 5 model, 6 VIN, 7 first name, 8 last name; "*" for any other column.
    QString Column(qint16 column) const override;
    fuvClsCollectionList& CollectionList() const override;

private:
    mutable std::unique_ptr<fuvClsCollectionList> m_collections;
};
