#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The items of the due list a payment is spread over, as the deal's
// accounting gathers them from the note and the misc ledger.
struct MiscPaymentItem {
    static constexpr qint32 kMiscPaymentType = 2;

    double amount = 0;
    QDate dateDue;
    qint32 paymentType = kMiscPaymentType;
    qint32 miscId = -1;
    QString invoiceId;
    QString description;
};
