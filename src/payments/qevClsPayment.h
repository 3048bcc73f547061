#pragma once

#include "common/EmptyDates.h"
#include "payments/LazyShared.h"

#include <QDate>
#include <QString>
#include <QTime>

class QDomElement;
class qevClsAccount;
class qevClsDeal;
class qevClsEmployee;
class qevClsJournalEntry;
class qevClsPaymentLineList;
class qevClsPaymentType;
class qevClsPerson;
class qevClsTransaction;
class qevClsWayPaid;

// One payment of a payment group (tblPayment): money taken by one way paid
// into one account, with the lines that say which invoices it pays, the
// change given back on it and the bank deposit that later takes it.
class qevClsPayment {
public:
    qevClsPayment();
    ~qevClsPayment();

    LazyShared<qevClsPaymentLineList> list;
    LazyShared<qevClsTransaction> Change;
    LazyShared<qevClsJournalEntry> changeJE;
    LazyShared<qevClsWayPaid> wayPaid;
    LazyShared<qevClsAccount> discountAccount;
    LazyShared<qevClsAccount> fromAccount;
    LazyShared<qevClsPaymentType> paymentType;
    LazyShared<qevClsEmployee> casher;
    LazyShared<qevClsPerson> cust;
    LazyShared<qevClsDeal> deal;

    qint32 depositId = -1;
    QDate paymentDate = QDate(1899, 12, 30);
    // The group's time of day, when its payment carries one.
    QTime paymentTime;
    bool forDeposit = false;
    QString qbid;
    // The amount tendered by this way paid: its total plus the change given
    // back on it.
    double totalPayment = 0;
    bool clientInfoOnly = false;
    qint32 id = -1;

    // The sum of the line amounts in line order, not rounded.
    double total() const;

    QDomElement ExportElement(const QString& ElementName) const;
    // A missing record child raises RaisedError ObjectNotSet; a missing
    // value child reads as 0. The deal's stock number is not taken from the
    // car.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    // Loads the stored row's QuickBooks id, payment date, way paid and
    // tendered amount (the lines stay empty); nothing changes without a row.
    void fromID();
    // A non-empty tqbid becomes the QuickBooks id; stores it (null when
    // empty).
    void updateQBID(const QString& tqbid);
    // Deletes the queued requests that carry this payment's id as their
    // server group id; False when the deletion failed.
    bool Remove();
};
