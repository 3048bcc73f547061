#pragma once

#include <QDateTime>
#include <QString>

class QDomElement;

// One received payment (one way paid of a payment group) as a deposit holds
// it: the amount split into cash, check or money order, and credit card,
// with the names the deposit window and its printed record show.
class qevClsAccountDepositItem {
public:
    qint16 waypaidid = 0;
    // The sale's own stock id (not the internal stock number).
    QString stocknum;
    qint32 id = 0;
    QString qbid;
    QString location;
    QString takenBy;
    QString wayPaid;
    // The moment the payment was taken: payments of one day are told apart
    // by their time of day (midnight when the payment has none).
    QDateTime payDate;
    double checkMo = 0;
    double cash = 0;
    double creditCard = 0;
    QString paymentBy;

    // Not rounded.
    double totalPayment() const { return checkMo + cash + creditCard; }

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
};
