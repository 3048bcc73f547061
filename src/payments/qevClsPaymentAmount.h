#pragma once

#include "payments/LazyShared.h"

#include <QString>

class QDomElement;
class qevClsWayPaid;

// An amount of money with the way it was paid.
class qevClsPaymentAmount {
public:
    qevClsPaymentAmount();
    ~qevClsPaymentAmount();

    LazyShared<qevClsWayPaid> wayPaid;
    double amount = 0;

    QDomElement ExportElement(const QString& ElementName) const;
    // A missing "qevClsWayPaid" raises RaisedError ObjectNotSet; a missing
    // "Amount" reads as 0.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
};
