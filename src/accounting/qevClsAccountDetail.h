#pragma once

#include "common/EmptyDates.h"

#include <QDateTime>
#include <QString>

class QDomElement;

// One line of an account's register: what produced it (its kind and the key
// of that record) and what the register shows of it.
class qevClsAccountDetail {
public:
    // The kinds of record a line comes from.
    enum Kind : qint32 {
        AccountDeposit = 1,
        Investment = 2,
        JournalEntry = 3,
        Transaction = 4,
        BankDeposit = 5,
        PaymentGroup = 6,
        CashedCheck = 7,
        // A receivable invoice: listed, but no window opens it from a
        // register line.
        Invoice = 8,
    };

    qint32 tType = 0;
    qint32 id = -1;
    // Kept for callers that mark invoice lines by hand; the register itself
    // gives invoice lines their own kind.
    bool fromInvoice = false;
    // The moment of the movement: a payment taken on its own day keeps its time
    // of day, so rows of one day order by it.
    QDateTime tDate = EmptyDates::noDate().startOfDay();
    QString Number;
    QString Payee;
    QString account;
    double Payment = 0;
    double Deposit = 0;

    // -1, 0 or 1: by date, then number as text (character codes), then kind.
    qint16 compareTo(const qevClsAccountDetail& other) const;

    QDomElement ExportElement(const QString& elementName) const;
    // A missing child reads "0"; a text that does not convert raises the
    // conversion error.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
};
