#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsDeal;
class qevClsDealDetailList;

// A deal with its dated money lines. Both are made on first use and may be
// shared with whoever handed them in.
class qevClsDetailedDeal {
public:
    qevClsDeal& deal();
    qevClsDealDetailList& details();
    const std::shared_ptr<qevClsDeal>& sharedDeal();
    const std::shared_ptr<qevClsDealDetailList>& sharedDetails();
    void setDeal(std::shared_ptr<qevClsDeal> deal) { m_deal = std::move(deal); }
    void setDetails(std::shared_ptr<qevClsDealDetailList> details)
    {
        m_details = std::move(details);
    }

    QDomElement ExportElement(const QString& name);
    void ImportElement(const QDomElement& element);
    QString ToString();
    void FromString(const QString& text);

private:
    std::shared_ptr<qevClsDeal> m_deal;
    std::shared_ptr<qevClsDealDetailList> m_details;
};
