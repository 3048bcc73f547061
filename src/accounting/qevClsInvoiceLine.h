#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsBucket;

// One amount a customer owes on one account of the chart, with the posting
// role it was booked under and, for misc charges, the charge code.
class qevClsInvoiceLine {
public:
    qevClsInvoiceLine();
    ~qevClsInvoiceLine();
    qevClsInvoiceLine(const qevClsInvoiceLine&) = delete;
    qevClsInvoiceLine& operator=(const qevClsInvoiceLine&) = delete;

    const std::shared_ptr<qevClsAccount>& account() const;
    void setAccount(std::shared_ptr<qevClsAccount> account);
    const std::shared_ptr<qevClsBucket>& bucket() const;
    void setBucket(std::shared_ptr<qevClsBucket> bucket);

    QString description;
    qint16 ForID = 0;
    qint32 id = 0;
    double amount = 0;

    QDomElement ExportElement(const QString& ElementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    void copy(const qevClsInvoiceLine& newline);

private:
    mutable std::shared_ptr<qevClsAccount> m_account;
    mutable std::shared_ptr<qevClsBucket> m_bucket;
};
