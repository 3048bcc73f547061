#pragma once

#include <QString>

class QDomElement;

// The payment group that pays a bill paid at once, as far as the repair bill
// carries it: its id (-1 while none was posted). The customer-payment
// classes take its place once they exist, under the same XML element.
class RepairPaymentGroup {
public:
    qint32 id = -1;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
};
