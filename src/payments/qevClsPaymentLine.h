#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsInvoice;

// An amount of a payment applied to one receivable invoice
// (tblPaymentLines). Several lines may share one invoice object.
class qevClsPaymentLine {
public:
    qevClsPaymentLine();
    ~qevClsPaymentLine();

    // Created empty (id -1) on first use.
    const std::shared_ptr<qevClsInvoice>& invoice() const;
    void setInvoice(std::shared_ptr<qevClsInvoice> invoice);

    double amount = 0;
    qint32 id = -1;

    QDomElement ExportElement(const QString& ElementName) const;
    // A missing "qevClsInvoice" raises RaisedError ObjectNotSet; a missing
    // "id" or "amount" reads as 0.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);

private:
    mutable std::shared_ptr<qevClsInvoice> m_invoice;
};
