#pragma once

#include <QString>

class QDomElement;

// One transaction of the accounting package that is to be deleted: its
// transaction id and the package's type number for it (6 check, 7 credit
// card charge, 10 deposit, 13 invoice, 15 journal entry, 17 received
// payment, 19 sales receipt). The invoice id is sent when the id is empty;
// the deposit id only travels with the item.
class qevClsTxnItem {
public:
    QString invoiceqbid;
    QString depositId;
    qint32 txnType = 0;
    QString qbid;

    QDomElement ExportElement(const QString& ElementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
};
