#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsErrorMsgs;
class qevClsPerson;

// A received payment as a group of payments (tblPaymentGroup with its
// tblPayment rows). Only what a sale needs so far: the payment taken at the
// sale, the closing payment of a traded car's deal, and their removal.
class qevClsPaymentGroup {
public:
    // One payment of the group.
    struct Payment {
        qint32 id = -1;
        qint32 wayPaid = 1;
        double totalPayment = 0;
        qint32 fromAccount = 0;
        qint32 toAccount = 0;
        qint32 depositId = 0;
        QString qbid;
    };
    // Pay types of tblPaymentTypes that the deal tests.
    enum PayType : qint32 {
        DownType = 1,
        MiscType = 2,
        AccountType = 3,
        WholesaleType = 4,
        RetailType = 5,
        DeferredCashType = 6,
        DepositType = 7,
    };

    qevClsPaymentGroup();
    ~qevClsPaymentGroup();
    qevClsPaymentGroup(const qevClsPaymentGroup&) = delete;
    qevClsPaymentGroup& operator=(const qevClsPaymentGroup&) = delete;

    qint32 id = -1;
    qint32 stocknum = -1;
    qint32 payType = DownType;
    QDate paymentDate;
    QDate postDate;
    qint32 cashier = 0;
    QString placePaid;
    QString remark;
    bool removed = false;
    QList<Payment> paymentList;

    qevClsPerson& cust() const;
    void setCust(std::shared_ptr<qevClsPerson> person);

    double total() const;
    // Loads the group with its payments by id; nothing changes without a row.
    void fromID();
    // Stores the group and its payments under new ids in one transaction.
    // Refuses a group without payments and an amount that is no finite
    // number.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Refuses a group with a deposited payment; otherwise marks it removed
    // and deletes its payments and their accounting rows.
    bool removeFromDB(qevClsErrorMsgs& errmsgs);
    void copy(const qevClsPaymentGroup& other);

    QDomElement ExportElement(const QString& elementName) const;
    // Raises RaisedError TypeMismatch for a value of the wrong kind.
    void ImportElement(const QDomElement& element);

private:
    mutable std::shared_ptr<qevClsPerson> m_cust;
};
