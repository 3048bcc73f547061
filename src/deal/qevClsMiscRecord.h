#pragma once

#include <QDate>
#include <QString>

class QDomElement;

// One misc-ledger row as a value: what lists, receipts and windows hand
// around. Dates that nothing set hold the date value 0 (12/30/1899).
class qevClsMiscRecord {
public:
    qevClsMiscRecord();

    double miscDueSum = 0;
    QDate paymentDate;
    QDate DatePosted;
    qint32 id = -1;
    qint32 ForID = 0;
    QDate DateDue;
    QString description;
    qint32 Number = -1;
    double amount = 0; // charges below zero, payments above zero

    QDomElement ExportElement(const QString& elementName) const;
    // Raises RaisedError TypeMismatch for a value that does not convert.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
};
