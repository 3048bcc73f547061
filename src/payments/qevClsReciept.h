#pragma once

#include <QDateTime>
#include <QString>

class QDomElement;

// One row of the receipt search: what one payment group took in one way paid.
class qevClsReciept {
public:
    qint32 id = 0;
    QString carInfo;
    QString paymentFor;
    QString wayPaid;
    QString payer;
    double amount = 0;
    QDateTime tDate;
    qint32 StockNumber = 0;

    QDomElement ExportElement(const QString& elementName) const;
    // Reads the children by name; a value that is not a number or a date
    // raises RaisedError TypeMismatch.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
};
