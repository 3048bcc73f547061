#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class QDomElement;
class qevClsDetailedDealList;

// One car's chain of stays linked by restocking, each stay a deal with its
// money lines.
class qevClsVehicleValueMember {
public:
    qevClsDetailedDealList& detailedDeals();
    const std::shared_ptr<qevClsDetailedDealList>& sharedDetailedDeals();
    void setDetailedDeals(std::shared_ptr<qevClsDetailedDealList> deals)
    {
        m_deals = std::move(deals);
    }

    // The date and time of the last line of the last stay that has lines;
    // 1/1/2075 without lines.
    QDateTime firstDetailDate();
    // The stock number of the last stay; 99999 without stays.
    qint32 firststock();
    // By firstDetailDate, then firststock.
    qint32 compare(qevClsVehicleValueMember& other);

    QDomElement ExportElement(const QString& name);
    void ImportElement(const QDomElement& element);
    QString ToString();
    void FromString(const QString& text);

private:
    std::shared_ptr<qevClsDetailedDealList> m_deals;
};
