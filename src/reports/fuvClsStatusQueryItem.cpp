#include "reports/fuvClsStatusQueryItem.h"

#include "common/fuvClsCollectionList.h"

fuvClsStatusQueryItem::fuvClsStatusQueryItem() = default;
fuvClsStatusQueryItem::~fuvClsStatusQueryItem() = default;

fuvClsStatusQueryItem::fuvClsStatusQueryItem(const fuvClsStatusQueryItem& other)
    : TableItem(other), Status(other.Status), StockId(other.StockId), Year(other.Year),
      Model(other.Model), Vin(other.Vin), BuyerLastName(other.BuyerLastName),
      BuyerFirstName(other.BuyerFirstName), DateOfStatusChange(other.DateOfStatusChange)
{}

fuvClsStatusQueryItem& fuvClsStatusQueryItem::operator=(const fuvClsStatusQueryItem& other)
{
    if (this != &other) {
        Status = other.Status;
        StockId = other.StockId;
        Year = other.Year;
        Model = other.Model;
        Vin = other.Vin;
        BuyerLastName = other.BuyerLastName;
        BuyerFirstName = other.BuyerFirstName;
        DateOfStatusChange = other.DateOfStatusChange;
    }
    return *this;
}

QString fuvClsStatusQueryItem::Column(qint16 column) const
{
    switch (column) {
    case 0:
        return Status;
    case 1:
        return StockId;
    case 2:
        return Year;
    case 3:
        return Model;
    case 4:
        return Vin;
    case 5:
        return BuyerFirstName;
    case 6:
        return BuyerLastName;
    case 7:
        return DateOfStatusChange;
    default:
        return QStringLiteral("*");
    }
}

fuvClsCollectionList& fuvClsStatusQueryItem::CollectionList() const
{
    if (!m_collections)
        m_collections = std::make_unique<fuvClsCollectionList>();
    return *m_collections;
}
