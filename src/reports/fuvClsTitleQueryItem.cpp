#include "reports/fuvClsTitleQueryItem.h"

#include "common/fuvClsCollectionList.h"

fuvClsTitleQueryItem::fuvClsTitleQueryItem() = default;
fuvClsTitleQueryItem::~fuvClsTitleQueryItem() = default;

fuvClsTitleQueryItem::fuvClsTitleQueryItem(const fuvClsTitleQueryItem& other)
    : TableItem(other), TitleType(other.TitleType), Transaction(other.Transaction),
      DateToBeCompleted(other.DateToBeCompleted), OldSystemId(other.OldSystemId),
      YearOfVehicle(other.YearOfVehicle), Model(other.Model), Vin(other.Vin),
      BuyerLastName(other.BuyerLastName), BuyerFirstName(other.BuyerFirstName)
{}

fuvClsTitleQueryItem& fuvClsTitleQueryItem::operator=(const fuvClsTitleQueryItem& other)
{
    if (this != &other) {
        TitleType = other.TitleType;
        Transaction = other.Transaction;
        DateToBeCompleted = other.DateToBeCompleted;
        OldSystemId = other.OldSystemId;
        YearOfVehicle = other.YearOfVehicle;
        Model = other.Model;
        Vin = other.Vin;
        BuyerLastName = other.BuyerLastName;
        BuyerFirstName = other.BuyerFirstName;
    }
    return *this;
}

QString fuvClsTitleQueryItem::Column(qint16 column) const
{
    switch (column) {
    case 0:
        return TitleType;
    case 1:
        return Transaction;
    case 2:
        return DateToBeCompleted;
    case 3:
        return OldSystemId;
    case 4:
        return YearOfVehicle;
    case 5:
        return Model;
    case 6:
        return Vin;
    case 7:
        return BuyerFirstName;
    case 8:
        return BuyerLastName;
    default:
        return QStringLiteral("*");
    }
}

fuvClsCollectionList& fuvClsTitleQueryItem::CollectionList() const
{
    if (!m_collections)
        m_collections = std::make_unique<fuvClsCollectionList>();
    return *m_collections;
}
