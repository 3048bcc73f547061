#pragma once

#include <QDate>
#include <QString>

class QDomElement;

// One amount due or paid on a deal's account: an unpaid installment of the
// note (pay type 1), an unpaid misc charge, or the part of a payment
// applied to a misc charge (pay type 2).
class qevClsAccountPayment {
public:
    QString invoiceID;
    qint16 miscID = -1;
    QString description;
    qint32 paymentType = 0;
    QDate DateDue = QDate(1899, 12, 30);
    double amount = 0;

    // -1 when this item is paid before the other as of tDate, 1 after, 0
    // neither: late fees ("21"), then repossession fees ("24"), then misc
    // charges already due, then by due date (a misc charge first on a tie).
    qint32 compareTo(const qevClsAccountPayment& otherAccountPayment, const QDate& tDate) const;

    QDomElement ExportElement(const QString& ElementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
};
