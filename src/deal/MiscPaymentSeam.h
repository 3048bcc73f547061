#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class qevClsInvoice;

// The items of the due list a payment is spread over, and what a closed
// account still owes on its misc charges, as the deal's accounting reads
// them from the misc ledger. (The payments and the items a payment paid are
// the customer payment classes.)
struct MiscPaymentItem {
    static constexpr qint32 kMiscPaymentType = 2;

    double amount = 0;
    QDate dateDue;
    qint32 paymentType = kMiscPaymentType;
    qint32 miscId = -1;
    QString invoiceId;
    QString description;
};

struct MiscClosedAmount {
    double amount = 0;
    std::shared_ptr<qevClsInvoice> invoice;
};
